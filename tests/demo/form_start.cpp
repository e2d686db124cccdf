// SPDX-License-Identifier: MIT
// The demonstration form as the program start builds it: every stored value in force,
// the controls in creation (and stacking) order, the tab order, and the stored description
// written back unchanged.

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "DemoFixture.h"
#include "demo/Unit1Form.h"
#include "platform/vcl/storage/FormWriter.h"

// Checks the form just after the fixture has created, shown and painted it, comparing the stored
// values with both the form's own properties and the Qt widgets behind them. A value can be right
// in the property and still not reach the widget, so geometry, texts, fonts and visibility are
// read on both sides where it matters. Later tests cover the strip's first picture, the writing
// back of the description and the movement of the focus by Tab. The tests are independent, and
// most of them just read.
TEST_F(DemoFormTest, FormHoldsItsStoredValues)
{
    EXPECT_EQ(Form1->Name(), "Form1");
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Left(), 121);
    EXPECT_EQ(Form1->Top(), 149);
    EXPECT_EQ(Form1->Width(), 677);
    EXPECT_EQ(Form1->Height(), 356);
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Font()->Color(), clBlack);
    EXPECT_EQ(Form1->Font()->Height(), -11);
    EXPECT_EQ(Form1->Font()->Name(), "Arial");
    EXPECT_EQ(Form1->Font()->Style(), 0);
    EXPECT_EQ(Form1->PixelsPerInch(), 96);
    EXPECT_EQ(Form1->TextHeight(), 14);

    QWidget& window = *WidgetOf(*Form1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Form1");
    // The Qt window covers the client area, not the whole form: the stored 677 by 356 less 8
    // across and 27 down for the frame gives 669 by 329.
    EXPECT_EQ(window.size(), QSize(Form1->ClientWidth(), Form1->ClientHeight()));
    EXPECT_EQ(window.size(), QSize(669, 329));
}

TEST_F(DemoFormTest, ControlsAreCreatedAndStackedInOrderAndBoundToTheFields)
{
    // The creation order is also the stacking order, so this one list serves for the components,
    // the controls and, below, the widgets.
    std::vector<TComponent*> expected
        = {Form1->Calstrip1, Form1->Label1, Form1->Memo1, Form1->Memo2, Form1->Button1, Form1->Button2};
    std::vector<std::string> names = {"Calstrip1", "Label1", "Memo1", "Memo2", "Button1", "Button2"};
    // Stops the test on a mismatch, since the loop below indexes the components by position.
    ASSERT_EQ(Form1->Components(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->Name(), names[i]);
        EXPECT_EQ(Form1->Controls()[i], expected[i]);
    }

    // Qt keeps a parent's children lowest first.
    std::vector<QWidget*> stacking;
    // The list of children may hold objects that are not widgets; the cast drops them and keeps
    // the order.
    for (QObject* child : WidgetOf(*Form1)->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            stacking.push_back(widget);
    }
    std::vector<QWidget*> expectedStacking = {&StripHost(),
                                              WidgetOf(*Form1->Label1),
                                              WidgetOf(*Form1->Memo1),
                                              WidgetOf(*Form1->Memo2),
                                              WidgetOf(*Form1->Button1),
                                              WidgetOf(*Form1->Button2)};
    EXPECT_EQ(stacking, expectedStacking);
}

TEST_F(DemoFormTest, ControlsStandWhereTheyAreStored)
{
    // Pairs a control with its widget, so that one stored rectangle is checked against both.
    struct Bounds {
        TControl* Control;
        QWidget* Widget;
        QRect Rect;
    };
    Bounds table[] = {
        {Form1->Calstrip1, &StripHost(), {23, 11, 624, 70}},
        {Form1->Memo1, WidgetOf(*Form1->Memo1), {147, 98, 185, 136}},
        {Form1->Memo2, WidgetOf(*Form1->Memo2), {338, 98, 185, 136}},
        {Form1->Button1, WidgetOf(*Form1->Button1), {342, 266, 82, 27}},
        {Form1->Button2, WidgetOf(*Form1->Button2), {245, 266, 82, 27}},
    };
    for (const Bounds& row : table) {
        SCOPED_TRACE(row.Control->Name());
        EXPECT_EQ(QRect(row.Control->Left(), row.Control->Top(), row.Control->Width(), row.Control->Height()),
                  row.Rect);
        // A widget's geometry is relative to its parent, so it equals the stored position only
        // while the widget sits directly in the form's window.
        EXPECT_EQ(row.Widget->geometry(), row.Rect);
        EXPECT_TRUE(row.Widget->isVisible());
    }
    // The label's widget may be wider than its stored width, so that the caption is never cut.
    TLabel& label = *Form1->Label1;
    // The control reports its stored width exactly; the widget is held to the same position but
    // just to a minimum width.
    EXPECT_EQ(QRect(label.Left(), label.Top(), label.Width(), label.Height()), QRect(7, 304, 248, 14));
    EXPECT_EQ(WidgetOf(label)->pos(), QPoint(7, 304));
    EXPECT_GE(WidgetOf(label)->width(), 248);
}

TEST_F(DemoFormTest, MemosButtonsAndLabelHoldTheirStoredTexts)
{
    // The trailing space of the first line is part of the stored text and must survive loading.
    std::vector<std::string> stored = {"This is just a memo box to peek at the ", "TDateList set by the component!"};
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), stored);
    EXPECT_EQ(LinesOf(*Form1->Memo2->Lines()), stored);
    EXPECT_EQ(Form1->Memo1->TabOrder(), 0);
    EXPECT_EQ(Form1->Memo2->TabOrder(), 1);

    EXPECT_EQ(Form1->Label1->Caption(), "Hint: Hold the [Ctrl] key down for multiple selections!");

    TButton& done = *Form1->Button1;
    TButton& setDates = *Form1->Button2;
    EXPECT_EQ(done.Caption(), "Done");
    EXPECT_EQ(setDates.Caption(), "Set Date(s)");
    // Both buttons are stored as default buttons, and both properties keep that value. On the Qt
    // side the check below is for "Done", which comes first in creation and tab order.
    EXPECT_TRUE(done.Default());
    EXPECT_TRUE(setDates.Default());
    EXPECT_EQ(done.TabOrder(), 2);
    EXPECT_EQ(setDates.TabOrder(), 3);
    // The handler is compared by name, because the name is what the stored description holds.
    EXPECT_EQ(done.OnClick().HandlerName(), "Button1Click");
    EXPECT_EQ(setDates.OnClick().HandlerName(), "Button2Click");
    EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(setDates))->text(), "Set Date(s)");
    EXPECT_TRUE(static_cast<QPushButton*>(WidgetOf(done))->isDefault());

    // The memos and buttons follow the form's font.
    EXPECT_EQ(*Form1->Memo1->Font(), *Form1->Font());
    EXPECT_EQ(WidgetOf(*Form1->Memo1)->font().family(), "Arial");
    // A negative font height gives the character size in pixels, so the form's -11 becomes a pixel
    // size of 11.
    EXPECT_EQ(WidgetOf(done)->font().pixelSize(), 11);
}

TEST_F(DemoFormTest, StripHoldsItsStoredValues)
{
    TCalstrip& strip = *Form1->Calstrip1;
    EXPECT_EQ(strip.Hint(), "Hold the [Ctrl] key down for multiple selections!");
    EXPECT_TRUE(strip.ShowHint());
    EXPECT_FALSE(strip.ParentShowHint());
    // The strip does not follow the form's font, so its own height of -9 must hold against the
    // form's -11.
    EXPECT_FALSE(strip.ParentFont());
    EXPECT_EQ(strip.Font()->Color(), clBlack);
    EXPECT_EQ(strip.Font()->Height(), -9);
    EXPECT_EQ(strip.Font()->Name(), "Small Fonts");
    EXPECT_EQ(strip.Font()->Style(), 0);
    EXPECT_EQ(strip.OnMouseUp().HandlerName(), "Calstrip1MouseUp");

    // Carries the property's name along, so that a failure in the loop tells which colour differs.
    struct Colour {
        const char* Name;
        TColor Value;
        TColor Stored;
    };
    Colour colours[] = {
        {"Color", strip.Color(), clBtnFace},
        {"LineColor", strip.LineColor(), clBtnText},
        {"ShadowColor", strip.ShadowColor(), clBtnShadow},
        {"HighlightColor", strip.HighlightColor(), clBtnHighlight},
        {"DateBoxColor", strip.DateBoxColor(), clActiveCaption},
        {"DateColor", strip.DateColor(), clMaroon},
        {"WeekendColor", strip.WeekendColor(), clBlue},
        {"WeekdayColor", strip.WeekdayColor(), clBlack},
        {"LineSelectColor", strip.LineSelectColor(), clGray},
        {"SelectedColor", strip.SelectedColor(), clHighlight},
        {"DateTextFont.Color", strip.DateTextFont()->Color(), clWhite},
    };
    for (const Colour& colour : colours)
        EXPECT_EQ(colour.Value, colour.Stored) << colour.Name;

    EXPECT_EQ(strip.DateTextFont()->Height(), -13);
    EXPECT_EQ(strip.DateTextFont()->Name(), "Arial");
    EXPECT_EQ(strip.DateTextFont()->Style(), fsBold);
    // The dates read back as the stored text, with two-digit years, not in the four-digit form
    // that a drag writes to the memos.
    EXPECT_EQ(strip.CurrentDate(), "7/3/96");
    EXPECT_EQ(strip.StartDate(), "7/1/96");
    EXPECT_EQ(strip.EndDate(), "12/1/96");
    EXPECT_EQ(strip.DateSlots(), 31);
    EXPECT_EQ(strip.StartDay(), 1);
    EXPECT_FALSE(strip.CenterDay());

    // The stored About lines are those of a new strip, loaded without a beep.
    TCalstrip fresh(nullptr);
    // Comparing with a new strip shows that loading added or lost no line; the count below keeps
    // two empty lists from passing.
    EXPECT_EQ(LinesOf(*strip.About()), LinesOf(*fresh.About()));
    EXPECT_EQ(strip.About()->Count(), 4);
    EXPECT_EQ(Application->Beeps(), 0);
}

TEST_F(DemoFormTest, StripShowsJuly1996WithNoRanges)
{
    TCalstrip& strip = *Form1->Calstrip1;
    EXPECT_EQ(strip.MonthCaption(), "July 1996");
    EXPECT_EQ(strip.SelectedStartDate()->Count(), 0);
    EXPECT_EQ(strip.SelectedEndDate()->Count(), 0);
    // Showing the form costs exactly one paint, and loading the stored properties leaves no
    // repaint request counted.
    EXPECT_EQ(StripHost().Paints(), 1);
    EXPECT_EQ(StripHost().Invalidates(), 0);
    // The middle of every slot's selection band shows the strip's colour.
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(StripPixel(20 * day - 8, 58), ColorToPixel(clBtnFace)) << "day " << day;
    EXPECT_TRUE(Errors.empty());
}

// The whole description is compared at once, so a property that is lost, added, reordered or
// written differently on the way out fails here.
TEST_F(DemoFormTest, StoringTheFormWritesItsDescriptionBack) { EXPECT_EQ(WriteComponent(*Form1), Form1Description); }

TEST_F(DemoFormTest, TabRunsFromTheMemosToDoneThenSetDates)
{
    // Qt gives the keyboard focus to a widget in the active window, so the window is activated
    // before Memo1 asks for it.
    WidgetOf(*Form1)->activateWindow();
    Form1->Memo1->SetFocus();
    Application->ProcessMessages();
    ASSERT_TRUE(Form1->Memo1->Focused());
    // The walk starts from Memo1, so the list begins with its successor and ends with Memo1 to
    // show that the order wraps round.
    std::vector<TWinControl*> order = {Form1->Memo2, Form1->Button1, Form1->Button2, Form1->Memo1};
    for (TWinControl* next : order) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The key goes to whichever widget has the focus at that moment, so each step depends on
        // the one before. A plain text editor takes Tab as text by default; here the memos must
        // pass the focus on instead.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
        Application->ProcessMessages();
        EXPECT_TRUE(next->Focused()) << next->Name();
    }
}
