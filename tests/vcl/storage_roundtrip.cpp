// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/storage/FormWriter.h"
#include "storage_classes.h"

namespace {

// Checks that forms survive being stored as text: the tests build or read a TTestForm, write it
// with WriteComponent, and compare the text or the form read back from it. PropertyNames lists a
// class's properties in the order in which their lines are written. Components are made with the
// form as owner and found afterwards through its fields, FindComponent or Components. The fixture
// registers the test classes first, because the property lists and the reader go by class name.
struct StoredForm : ::testing::Test {
    StoredForm() { RegisterTestClasses(); }
};

// The result of Find is used unchecked, so className has to be registered already.
std::vector<std::string> PropertyNames(const char* className)
{
    std::vector<std::string> names;
    for (const TPropertyInfo& property : TClassRegistry::Instance().Find(className)->Properties)
        names.push_back(property.Name);
    return names;
}

TEST_F(StoredForm, APaintBoxPublishesItsPropertiesInStorageOrder)
{
    // Name, Tag and the bounds come first, then Cursor and Hint, then the other properties and
    // lastly the events, both in alphabetical order. Moving an entry changes the stored text. The
    // vector stands in parentheses because the macro would otherwise split its arguments at the
    // commas between the braces.
    EXPECT_EQ(
        PropertyNames("TPaintBox"),
        (std::vector<std::string>{
            "Name",        "Tag",        "Left",           "Top",         "Width",       "Height",    "Cursor",
            "Hint",        "Align",      "Color",          "DragCursor",  "DragMode",    "Enabled",   "Font",
            "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu",   "ShowHint",    "Visible",   "OnClick",
            "OnDblClick",  "OnDragDrop", "OnDragOver",     "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnPaint"}));
}

TEST_F(StoredForm, ADerivedPropertyTakesThePlaceOfTheInheritedOne)
{
    std::vector<std::string> names = PropertyNames("TTestPanel");
    // Had the panel's Color been added beside the inherited one, there would be 30 names. Color
    // keeps position 9, between Align and DragCursor as in the paint box, while Lines comes last.
    ASSERT_EQ(names.size(), 29u);
    EXPECT_EQ(names[8], "Align");
    EXPECT_EQ(names[9], "Color");
    EXPECT_EQ(names[10], "DragCursor");
    EXPECT_EQ(names.back(), "Lines");

    TTestForm form;
    auto* panel = new TTestPanel(&form);
    panel->SetParent(&form);
    panel->SetColor(clBtnFace);
    std::string written = WriteComponent(form);
    EXPECT_NE(written.find("    Color = clBtnFace\n"), std::string::npos) << written;
    EXPECT_TRUE(panel->ParentColor());
}

TEST_F(StoredForm, DefaultsAreNotWritten)
{
    TTestForm form;
    form.SetName("Form1");
    auto* box = new TPaintBox(&form);
    box->SetName("PaintBox1");
    box->SetParent(&form);
    // This handler has no name, so the event has nothing to be stored by and no OnMouseDown line
    // is expected.
    box->SetOnMouseDown(TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {}));
    auto* panel = new TTestPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    panel->Lines()->Clear();
    // The bounds are written even when 0, and the names stand in the headers rather than in Name
    // lines. The paint box shows the 105 it was made with, and the panel writes a Color where the
    // paint box writes none.
    EXPECT_EQ(WriteComponent(form),
              "object Form1: TTestForm\n"
              "  Left = 0\n"
              "  Top = 0\n"
              "  Width = 0\n"
              "  Height = 0\n"
              "  object PaintBox1: TPaintBox\n"
              "    Left = 0\n"
              "    Top = 0\n"
              "    Width = 105\n"
              "    Height = 105\n"
              "  end\n"
              "  object Panel1: TTestPanel\n"
              "    Left = 0\n"
              "    Top = 0\n"
              "    Width = 0\n"
              "    Height = 0\n"
              "    Color = clWhite\n"
              "  end\n"
              "end\n");
}

TEST_F(StoredForm, AListNotStoredKeepsTheLinesItWasMadeWith)
{
    TTestForm form;
    form.Read("object Form1: TTestForm\n"
              "  object Panel1: TTestPanel\n"
              "  end\n"
              "end\n");
    ASSERT_EQ(form.Panel1->Lines()->Count(), 1);
    EXPECT_EQ(form.Panel1->Lines()->Get(0), "made by the constructor");
}

// Serves both as input and as the exact text expected from the writer, so an edit has to keep the
// storage order, the indentation and the absence of default values. PopupMenu names a component
// that is described only after the box, so the reference cannot be settled when its line is read.
// In Hint, '' is one quote, #9 a tab, #13#10 a line break and #195#169 the two bytes C3 A9. Color
// 1193046 is 0x123456.
const char* const PaintBoxDescription = "object Form1: TTestForm\n"
                                        "  Left = 0\n"
                                        "  Top = 0\n"
                                        "  Width = 0\n"
                                        "  Height = 0\n"
                                        "  object PaintBox1: TPaintBox\n"
                                        "    Tag = -7\n"
                                        "    Left = 23\n"
                                        "    Top = 11\n"
                                        "    Width = 624\n"
                                        "    Height = 70\n"
                                        "    Cursor = crCross\n"
                                        "    Hint = 'Hold the [Ctrl] key, it''s'#9'tabbed'#13#10#195#169\n"
                                        "    Align = alTop\n"
                                        "    Color = 1193046\n"
                                        "    DragCursor = -99\n"
                                        "    DragMode = dmAutomatic\n"
                                        "    Enabled = False\n"
                                        "    Font.Color = clBlack\n"
                                        "    Font.Height = -9\n"
                                        "    Font.Name = 'Small Fonts'\n"
                                        "    Font.Style = [fsBold, fsItalic]\n"
                                        "    ParentColor = False\n"
                                        "    ParentFont = False\n"
                                        "    ParentShowHint = False\n"
                                        "    PopupMenu = PopupMenu1\n"
                                        "    ShowHint = True\n"
                                        "    Visible = False\n"
                                        "    OnMouseUp = PaintBox1MouseUp\n"
                                        "    OnPaint = PaintBox1Paint\n"
                                        "  end\n"
                                        "  object PopupMenu1: TPopupMenu\n"
                                        "  end\n"
                                        "end\n";

TEST_F(StoredForm, APaintBoxRoundTrips)
{
    TTestForm form;
    form.Read(PaintBoxDescription);
    TPaintBox* box = form.PaintBox1;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(box->Owner(), &form);
    EXPECT_EQ(box->Parent(), &form);
    EXPECT_EQ(box->Tag(), -7);
    EXPECT_EQ(box->ClientRect(), (TRect{0, 0, 624, 70}));
    EXPECT_EQ(box->Left(), 23);
    EXPECT_EQ(box->Cursor(), crCross);
    EXPECT_EQ(box->Hint(), "Hold the [Ctrl] key, it's\ttabbed\r\n\xC3\xA9");
    EXPECT_EQ(box->Align(), alTop);
    EXPECT_EQ(box->Color(), 0x123456);
    EXPECT_EQ(box->DragCursor(), -99);
    EXPECT_EQ(box->DragMode(), dmAutomatic);
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(box->Font()->Color(), clBlack);
    EXPECT_EQ(box->Font()->Height(), -9);
    EXPECT_EQ(box->Font()->Name(), "Small Fonts");
    EXPECT_EQ(box->Font()->Style(), fsBold | fsItalic);
    EXPECT_FALSE(box->ParentFont());
    EXPECT_EQ(box->PopupMenu(), form.FindComponent("PopupMenu1"));
    EXPECT_TRUE(box->ShowHint());
    EXPECT_FALSE(box->Visible());

    // The handlers were read as mere names; calling them shows that they were bound to this form,
    // which records the sender, the x of 42 and one paint.
    box->PerformMouseUp(mbLeft, 0, 42, 0);
    EXPECT_EQ(form.LastSender, box);
    EXPECT_EQ(form.LastX, 42);
    box->PerformPaint();
    EXPECT_EQ(form.Paints, 1);

    EXPECT_EQ(WriteComponent(form), PaintBoxDescription);
}

TEST_F(StoredForm, ListsAndTextsRoundTripAndNestedControlsKeepTheirHolder)
{
    TTestForm form;
    auto* outer = new TTestPanel(&form);
    outer->SetName("Panel1");
    outer->SetParent(&form);
    // Both panels are owned by the form, but the inner one's parent is the outer. The text nests
    // by parent, and the reader has to restore the two relations separately.
    auto* inner = new TTestPanel(&form);
    inner->SetName("Panel2");
    inner->SetParent(outer);
    inner->Lines()->Clear();
    // Each line tries the quoting: a space at the end, a quote, an empty line, text that looks
    // like a # code, and the bytes 1 and 255, which are written as codes.
    for (const char* line : {"This is just a memo box to peek at the ", "it's", "", "#9 'quoted'", "\x01\xFF"})
        inner->Lines()->Add(line);
    inner->SetCaption("\x7F");
    outer->Lines()->Clear();
    outer->Lines()->Add("outer");
    std::string written = WriteComponent(form);
    EXPECT_NE(written.find("    object Panel2: TTestPanel\n"), std::string::npos) << written;
    // The closing parenthesis follows the last line directly. The line that begins with #9 stays
    // inside quotes, so it is read back as text and not as a tab.
    EXPECT_NE(written.find("      Caption = #127\n"
                           "      Lines.Strings = (\n"
                           "        'This is just a memo box to peek at the '\n"
                           "        'it''s'\n"
                           "        ''\n"
                           "        '#9 ''quoted'''\n"
                           "        #1#255)\n"),
              std::string::npos)
        << written;

    TTestForm loaded;
    loaded.Read(written);
    ASSERT_NE(loaded.Panel1, nullptr);
    auto* loadedInner = dynamic_cast<TTestPanel*>(loaded.FindComponent("Panel2"));
    ASSERT_NE(loadedInner, nullptr);
    EXPECT_EQ(loadedInner->Parent(), loaded.Panel1);
    EXPECT_EQ(loadedInner->Owner(), &loaded);
    EXPECT_EQ(loadedInner->LinesWrites, 0);
    ASSERT_EQ(loadedInner->Lines()->Count(), 5);
    EXPECT_EQ(loadedInner->Lines()->Get(4), "\x01\xFF");
    ASSERT_EQ(loaded.Panel1->Lines()->Count(), 1);
    EXPECT_EQ(loaded.Panel1->Lines()->Get(0), "outer");
    EXPECT_EQ(WriteComponent(loaded), written);
}

TEST_F(StoredForm, ListLinesReplaceTheOwnedListsLines)
{
    TTestForm form;
    form.Read("object Form1: TTestForm\n"
              "  object Panel1: TTestPanel\n"
              "    Lines.Strings = (\n"
              "      'one'\n"
              "      'two'\n"
              "    )\n"
              "  end\n"
              "end\n");
    // Appending to the constructor's line would give 3 lines.
    ASSERT_EQ(form.Panel1->Lines()->Count(), 2);
    EXPECT_EQ(form.Panel1->Lines()->Get(0), "one");
    EXPECT_EQ(form.Panel1->LinesWrites, 0);
}

TEST_F(StoredForm, NamesAndKeywordsIgnoreCaseAndLinesMayEndInCrLf)
{
    TTestForm form;
    // The last line has no line break at all, so the end of the text has to close the final End.
    form.Read("OBJECT form1: ttestform\r\n"
              "  object paintbox1: tpaintbox\r\n"
              "    LEFT = 5\r\n"
              "    enabled = false\r\n"
              "    font.style = [FSBOLD]\r\n"
              "    color = CLRED\r\n"
              "    onmouseup = paintbox1mouseup\r\n"
              "  END\r\n"
              "End");
    ASSERT_NE(form.PaintBox1, nullptr);
    EXPECT_EQ(form.PaintBox1->Left(), 5);
    EXPECT_FALSE(form.PaintBox1->Enabled());
    EXPECT_EQ(form.PaintBox1->Font()->Style(), fsBold);
    EXPECT_EQ(form.PaintBox1->Color(), clRed);
    // The handler's name is kept as the description spells it, not as the form registered it.
    EXPECT_EQ(form.PaintBox1->OnMouseUp().HandlerName(), "paintbox1mouseup");
}

TEST_F(StoredForm, AComponentWithoutANameIsWrittenAndReadUnnamed)
{
    TTestForm form;
    auto* box = new TPaintBox(&form);
    box->SetParent(&form);
    box->SetLeft(9);
    std::string written = WriteComponent(form);
    EXPECT_NE(written.find("  object TPaintBox\n    Left = 9\n"), std::string::npos) << written;
    TTestForm loaded;
    loaded.Read(written);
    ASSERT_EQ(loaded.Components().size(), 1u);
    // Without a name the box is reached by index. The cast needs the size check above and relies
    // on the only component being a control.
    EXPECT_EQ(static_cast<TControl*>(loaded.Components()[0])->Left(), 9);
}

TEST_F(StoredForm, TheWriterRejectsWhatCouldNotBeReadBack)
{
    TTestForm form;
    // The menu's owner is not the form. The text could hold just the name Menu1, which a reader of
    // the form would not find among its components.
    TComponent elsewhere(nullptr);
    auto* foreignMenu = new TPopupMenu(&elsewhere);
    foreignMenu->SetName("Menu1");
    auto* box = new TPaintBox(&form);
    box->SetName("PaintBox1");
    box->SetParent(&form);
    box->SetPopupMenu(foreignMenu);
    EXPECT_THROW(WriteComponent(form), EWriteError);

    // A description names the class of each object, and the reader can create only registered
    // ones.
    struct TUnregistered : TComponent {
        using TComponent::TComponent;
        const char* ClassName() const override { return "TUnregistered"; }
    };
    TUnregistered unregistered(nullptr);
    EXPECT_THROW(WriteComponent(unregistered), EWriteError);
}

TEST(QuoteText, QuotesPrintableTextAndCodesTheRest)
{
    struct Case {
        const char* text;
        const char* quoted;
    };
    // Printable runs stand in quotes and other bytes become # codes, so a tab between two letters
    // closes the quotes and opens them again. Two quotes are doubled and then enclosed, which
    // gives 2 * 2 + 2 = 6.
    const Case cases[] = {
        {"", "''"}, {"it's", "'it''s'"}, {"\t", "#9"}, {"a\tb", "'a'#9'b'"}, {"\xC3\xA9", "#195#169"}, {"''", "''''''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteText(c.text), c.quoted) << c.text;
}

}  // namespace
