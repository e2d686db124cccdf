// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FormWriter.h"
#include "storage_classes.h"

namespace {

// Feeds damaged form descriptions to TTestForm::Read and checks the exact EReadError message or
// the state of the form after the failure. ReadError turns one reading into a string, while
// FormWith and BoxWith wrap property lines in headers that fix their line numbers, so a case can
// state the line it expects. The last two tests call Read directly, because they look at the form
// once the error is raised. The fixture registers the test classes before each test, so the
// registration has to bear being repeated within one run.
struct MalformedForm : ::testing::Test {
    MalformedForm() { RegisterTestClasses(); }
};

// The message that reading the description into a fresh form raises, or "" for none.
std::string ReadError(const std::string& description)
{
    TTestForm form;
    try {
        form.Read(description);
    } catch (const EReadError& error) {
        return error.what();
    }
    // The empty string stands for a successful reading, so a case that expects "" asserts success,
    // as the deepest permitted nesting does below.
    return "";
}

std::string FormWith(const std::string& lines) { return "object Form1: TTestForm\n" + lines + "end\n"; }

std::string BoxWith(const std::string& lines)
{
    return FormWith("  object PaintBox1: TPaintBox\n" + lines + "  end\n");
}

TEST_F(MalformedForm, IsRejectedWithTheLineAndWhatWasExpected)
{
    struct Case {
        std::string description;
        const char* message;
    };
    const Case cases[] = {
        // syntax
        {"", "Line 1: 'object' expected"},
        {"\n\n  Left = 1\n", "Line 3: 'object' expected"},
        {"object Form1: TTestForm\n  Left = 1\n", "Line 3: 'end' expected"},
        {"object Form1:\n", "Line 2: a class name after 'Form1:' expected"},
        {"object Form1: TTestForm Left = 1\nend\n", "Line 1: end of line expected after the class name TTestForm"},
        {FormWith("  Left 5\n"), "Line 2: '=' expected after Left"},
        {FormWith("  Left =\n  Top = 1\n"), "Line 2: a value expected after 'Left ='"},
        {FormWith("  Left = = 1\n"), "Line 2: a value expected after 'Left ='"},
        {FormWith("  Left = 1 Top = 2\n"), "Line 2: end of line expected after the value of Left"},
        {FormWith("  Font. = 1\n"), "Line 2: a name after 'Font.' expected"},
        {FormWith("  Left = 1%\n"), "Line 2: unexpected character '%'"},
        {FormWith("  Left = \x01\n"), "Line 2: unexpected character #1"},
        {FormWith("  Hint = 'open\n"), "Line 2: a closing quote expected before the end of the line"},
        {FormWith("  Hint = 'a'#256\n"), "Line 2: a character code from 0 to 255 expected after '#'"},
        {FormWith("  Hint = #\n"), "Line 2: a character code from 0 to 255 expected after '#'"},
        {FormWith("  Left = 99999999999999999999\n"), "Line 2: an integer of at most 19 digits expected"},
        {FormWith("  Left = 12ab\n"), "Line 2: an integer expected, found 'a' in it"},
        {FormWith("  Font.Style = [fsBold fsItalic]\n"), "Line 2: ',' or ']' expected in the set Font.Style"},
        {FormWith("  Font.Style = [fsBold,]\n"), "Line 2: a member of the set Font.Style expected"},
        {FormWith("  Lines.Strings = (\n    'a'\n    3)\n"),
         "Line 4: a quoted line or ')' expected in the lines of Lines.Strings"},
        {FormWith("  object PaintBox1: TPaintBox\n  end\n  Left = 3\n"), "Line 4: 'object' or 'end' expected"},
        {FormWith("  3 = 4\n"), "Line 2: a property name, 'object' or 'end' expected"},
        {FormWith("") + "end\n", "Line 3: end of the description expected after 'end'"},
        {"object Form1: TTestForm\nend end\n", "Line 2: end of line expected after 'end'"},
        // names and classes
        {"object Form1: TPaintBox\nend\n", "Line 1: an object of class TTestForm expected, found TPaintBox"},
        {FormWith("  object X: TNothing\n  end\n"), "Line 2: unknown class TNothing"},
        {FormWith("  object X: TControl\n  end\n"), "Line 2: class TControl cannot be created from a description"},
        {FormWith("  object Panel1: TPaintBox\n  end\n"), "Line 2: the field Panel1 cannot hold a TPaintBox"},
        {FormWith("  object PaintBox1: TPaintBox\n  end\n  object PaintBox1: TPaintBox\n  end\n"),
         "Line 4: A component named PaintBox1 already exists"},
        {FormWith("  object form1: TPaintBox\n  end\n"), "Line 2: A component named form1 already exists"},
        {FormWith("  object Menu: TPopupMenu\n    object PaintBox1: TPaintBox\n    end\n  end\n"),
         "Line 3: A TPaintBox cannot be placed on a TPopupMenu"},
        // properties and values
        {FormWith("  Colour = clRed\n"), "Line 2: Colour: TTestForm has no property Colour"},
        {FormWith("  Name = 'Form2'\n"),
         "Line 2: Name: a name stands in the object's header, as in object Name: TClass"},
        {FormWith("  Font.Size = 8\n"), "Line 2: Font.Size: TFont has no property Size"},
        {FormWith("  Font = 8\n"), "Line 2: Font: an object, stored as its properties such as Font.Name"},
        {FormWith("  Left.X = 8\n"), "Line 2: Left: has no properties of its own"},
        {FormWith("  Left = 'abc'\n"), "Line 2: Left: an integer expected, found a text"},
        {FormWith("  Left = 99999999999\n"),
         "Line 2: Left: an integer from -2147483648 to 2147483647 expected, found 99999999999"},
        {FormWith("  Cursor = 40000\n"), "Line 2: Cursor: an integer from -32768 to 32767 expected, found 40000"},
        {FormWith("  Enabled = Yes\n"), "Line 2: Enabled: True or False expected, found Yes"},
        {FormWith("  Color = clPink\n"), "Line 2: Color: a colour name or an integer expected, found clPink"},
        {FormWith("  Color = 4294967295\n"),
         "Line 2: Color: an integer from -2147483648 to 2147483647 expected, found 4294967295"},
        {FormWith("  Align = alMiddle\n"),
         "Line 2: Align: one of alNone, alTop, alBottom, alLeft, alRight, alClient expected, found alMiddle"},
        {FormWith("  Font.Style = [fsBold, fsHuge]\n"),
         "Line 2: Font.Style: a set of fsBold, fsItalic, fsUnderline, fsStrikeOut expected, found fsHuge"},
        {FormWith("  Font.Style = fsBold\n"),
         "Line 2: Font.Style: a set of fsBold, fsItalic, fsUnderline, fsStrikeOut expected, found fsBold"},
        {FormWith("  Hint = 5\n"), "Line 2: Hint: a text expected, found an integer"},
        {FormWith("  object Panel1: TTestPanel\n    Lines = ('a')\n  end\n"),
         "Line 3: Lines: a list, stored as Lines.Strings"},
        {FormWith("  object Panel1: TTestPanel\n    Lines.Strings = 'a'\n  end\n"),
         "Line 3: Lines.Strings: a list of lines expected, found a text"},
        {FormWith("  object Panel1: TTestPanel\n    Lines.Count = 1\n  end\n"),
         "Line 3: Lines: a list, stored as Lines.Strings"},
        // events and references
        {BoxWith("    OnMouseUp = Nothing\n"), "Line 3: OnMouseUp: the form has no handler Nothing"},
        {BoxWith("    OnClick = PaintBox1MouseUp\n"), "Line 3: OnClick: PaintBox1MouseUp is a handler of another type"},
        {BoxWith("    OnClick = 'PaintBox1Paint'\n"), "Line 3: OnClick: a name expected, found a text"},
        {BoxWith("    PopupMenu = Menu1\n"), "Line 3: PopupMenu: no component named Menu1"},
        {BoxWith("    PopupMenu = PaintBox1\n"), "Line 3: PopupMenu: cannot refer to a TPaintBox"},
        {"object TTestForm\n  Name = '1x'\nend\n",
         "Line 2: Name: a name stands in the object's header, as in object Name: TClass"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.description), c.message) << c.description;
}

// A word of a megabyte is quoted by its first characters: the message stays short.
TEST_F(MalformedForm, HugeWordsAreQuotedShortened)
{
    const std::string huge(1 << 20, 'W');
    const std::string shown = std::string(80, 'W') + "...";
    // The long word stands in turn as a class, a property, a part of Font, an enumeration value, a
    // set member, a handler, a reference and an object's name.
    const std::string descriptions[] = {
        FormWith("  object X: " + huge + "\n  end\n"), FormWith("  " + huge + " = 1\n"),
        FormWith("  Font." + huge + " = 1\n"),         FormWith("  Align = " + huge + "\n"),
        FormWith("  Font.Style = [" + huge + "]\n"),   BoxWith("    OnMouseUp = " + huge + "\n"),
        BoxWith("    PopupMenu = " + huge + "\n"),     "object " + huge + ":\n",
    };
    for (const std::string& description : descriptions) {
        std::string message = ReadError(description);
        // Only 200 characters are printed on a mismatch, so an unshortened message does not flood
        // the output. A reading that raised nothing fails here too, as its empty message lacks the
        // quoted word.
        EXPECT_NE(message.find(shown), std::string::npos) << message.substr(0, 200);
        EXPECT_LT(message.size(), 400u) << message.substr(0, 200);
    }
}

TEST_F(MalformedForm, NestingIsLimited)
{
    auto nested = [](int depth) {
        std::string text;
        for (int level = 0; level < depth; ++level)
            text += level == 0 ? "object Form1: TTestForm\n" : "object TTestPanel\n";
        for (int level = 0; level < depth; ++level)
            text += "end\n";
        return text;
    };
    EXPECT_EQ(ReadError(nested(MaxObjectNesting)), "");
    EXPECT_EQ(ReadError(nested(MaxObjectNesting + 1)), "Line 33: objects nested deeper than 32 levels");
    // The reading ends at the first object too deep, so the number of levels beneath it makes no
    // difference to the message.
    EXPECT_EQ(ReadError(nested(100000)), "Line 33: objects nested deeper than 32 levels");
}

TEST_F(MalformedForm, AFailedReadingFreesWhatItCreatedAndResetsTheFields)
{
    TTestForm form;
    // The error comes from an unnamed box inside Panel1, where a text stands for the integer
    // Width. By then Left is applied, PaintBox1 is complete and Panel1 is still open, so the
    // clean-up has to cover finished and half-read components at different depths.
    const std::string description = FormWith("  Left = 4\n"
                                             "  object PaintBox1: TPaintBox\n"
                                             "  end\n"
                                             "  object Panel1: TTestPanel\n"
                                             "    object TPaintBox\n"
                                             "      Width = 'wide'\n"
                                             "    end\n"
                                             "  end\n");
    EXPECT_THROW(form.Read(description), EReadError);
    EXPECT_TRUE(form.Components().empty());
    EXPECT_TRUE(form.Controls().empty());
    // The reader sets these fields by component name; left alone, they would point at freed
    // components.
    EXPECT_EQ(form.PaintBox1, nullptr);
    EXPECT_EQ(form.Panel1, nullptr);
    EXPECT_EQ(form.Left(), 4) << "the root keeps what was applied";
}

// Every prefix of a valid description, and many random damages of it, read or raise
// EReadError; none crashes or leaves components behind.
TEST_F(MalformedForm, DamagedDescriptionsFailCleanly)
{
    TTestForm source;
    source.SetName("Form1");
    auto* box = new TPaintBox(&source);
    box->SetName("PaintBox1");
    box->SetParent(&source);
    box->SetHint("it's a 'box'\t");
    box->Font()->SetStyle(fsBold);
    box->SetParentFont(false);
    // The event is built anew with its handler's name, because the writer stores an event by name;
    // without one, no OnMouseUp line would be there to damage.
    box->SetOnMouseUp(TMouseEvent(*source.Handlers.Find<TMouseEvent>("PaintBox1MouseUp"), "PaintBox1MouseUp"));
    auto* panel = new TTestPanel(&source);
    panel->SetName("Panel1");
    panel->SetParent(&source);
    const std::string valid = WriteComponent(source);

    // The components are examined only after a failure, since damage that leaves the text readable
    // may rightly create some. An exception other than EReadError passes through and fails the
    // test.
    auto check = [](const std::string& text) {
        TTestForm form;
        try {
            form.Read(text);
        } catch (const EReadError&) {
            EXPECT_TRUE(form.Components().empty()) << text;
        }
    };
    for (size_t length = 0; length <= valid.size(); ++length)
        check(valid.substr(0, length));

    // The seed is fixed and the numbers are reduced with % rather than by a standard distribution,
    // whose results may differ between libraries, so a failure recurs with the same texts.
    std::mt19937 random(1996);
    // Holds pieces of the syntax along with a control byte and a byte above 127. The escape \xFF
    // ends before the T, which is no hexadecimal digit.
    const std::string alphabet = "object end = : . , [ ] ( ) ' # 9 - \n\x01\xFFTPaintBox Strings";
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = valid;
        int damages = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < damages; ++i) {
            // The position is below the size, so replacing and erasing hit an existing character
            // and an insertion never lands after the last one. The text must not be empty here;
            // four erasures at most cannot exhaust it.
            size_t at = random() % damaged.size();
            char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                damaged[at] = c;
                break;
            case 1:
                damaged.insert(at, 1, c);
                break;
            default:
                damaged.erase(at, 1);
                break;
            }
        }
        check(damaged);
    }
}

}  // namespace
