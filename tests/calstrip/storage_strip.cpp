// SPDX-License-Identifier: MIT
// The strip with the form storage: which properties are written and in what order, and
// how a stored description is loaded back.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"
#include "tests/calstrip/StripFixture.h"

namespace {

// Drives the strip through the text form storage in both directions: WriteComponent turns a strip
// or a form into a description, ReadComponent applies one to an existing object, and the getters
// show what arrived. The class is registered before each test body, so the registry can find
// TCalstrip by name and create it when a form is read. Written output is compared by property name
// and order through StoredNames; loading mostly goes through Load into the fixture's own strip.
// That strip starts on 7/3/96 with 31 slots, and the tests of refused values rely on those
// starting values to show that nothing changed.
class Storage : public StripFixture {
protected:
    // gtest builds a new fixture for each test, so this registration runs again every time and has
    // to stay repeatable within one process.
    Storage() { RegisterCalstrip(); }

    // Names come back in the order of the description and with their suffixes, such as
    // About.Strings or DateTextFont.Color, so comparing the result also checks the order and the
    // form in which a property is stored.
    static std::vector<std::string> StoredNames(const std::string& description)
    {
        std::vector<std::string> names;
        for (const TPropertyLine& line : ParseDescription(description).Properties)
            names.push_back(line.Name);
        return names;
    }

    // Copies the list so that two lists compare by content and length, not by address; an empty
    // list gives an empty vector.
    static std::vector<std::string> Lines(const TStrings& list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i)
            lines.push_back(list[i]);
        return lines;
    }

    // Loads the properties into the fixture's strip, as a form's loading does right after
    // the strip's construction.
    void Load(const std::string& properties)
    {
        // The closing end is appended directly, so the caller's text must finish with a newline or
        // the last value would run into it.
        ReadComponent("object Calstrip1: TCalstrip\n" + properties + "end\n", Strip);
    }
};

TEST_F(Storage, PublishesTheInheritedPropertiesThenItsOwnWithItsColorInTheBasesPlace)
{
    const TClassInfo* info = TClassRegistry::Instance().Find("TCalstrip");
    // Stops the test here on a failed lookup, because info is dereferenced below.
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    for (const TPropertyInfo& property : info->Properties)
        names.push_back(property.Name);
    // Color stands between Align and DragCursor, in the inherited part, although the strip
    // publishes its own; the rest of its own properties start at About.
    const std::vector<std::string> expected = {"Name",
                                               "Tag",
                                               "Left",
                                               "Top",
                                               "Width",
                                               "Height",
                                               "Cursor",
                                               "Hint",
                                               "Align",
                                               "Color",
                                               "DragCursor",
                                               "DragMode",
                                               "Enabled",
                                               "Font",
                                               "ParentColor",
                                               "ParentFont",
                                               "ParentShowHint",
                                               "PopupMenu",
                                               "ShowHint",
                                               "Visible",
                                               "OnClick",
                                               "OnDblClick",
                                               "OnDragDrop",
                                               "OnDragOver",
                                               "OnMouseDown",
                                               "OnMouseMove",
                                               "OnMouseUp",
                                               "OnPaint",
                                               "About",
                                               "LineColor",
                                               "ShadowColor",
                                               "HighlightColor",
                                               "DateBoxColor",
                                               "DateColor",
                                               "WeekendColor",
                                               "WeekdayColor",
                                               "LineSelectColor",
                                               "DateTextFont",
                                               "CurrentDate",
                                               "StartDate",
                                               "EndDate",
                                               "DateSlots",
                                               "StartDay",
                                               "CenterDay",
                                               "SelectedStartDate",
                                               "SelectedEndDate",
                                               "SelectedDay",
                                               "SelectedColor"};
    // Vectors compare element by element, so a second Color entry among the strip's own properties
    // would fail as surely as a missing one.
    EXPECT_EQ(names, expected);
}

// Writes the same strip twice: first as constructed, with About filled and the selection lists
// empty, then with those states swapped and the three date texts emptied. The scalars and the font
// appear in both results even where nothing has set them.
TEST_F(Storage, WritesItsOwnPropertiesAlwaysAndTheListsWhenTheyHoldLines)
{
    // Color is written although ParentColor holds: it is the strip's own.
    EXPECT_EQ(StoredNames(WriteComponent(Strip)),
              (std::vector<std::string>{"Left",
                                        "Top",
                                        "Width",
                                        "Height",
                                        "Color",
                                        "About.Strings",
                                        "LineColor",
                                        "ShadowColor",
                                        "HighlightColor",
                                        "DateBoxColor",
                                        "DateColor",
                                        "WeekendColor",
                                        "WeekdayColor",
                                        "LineSelectColor",
                                        "DateTextFont.Color",
                                        "DateTextFont.Height",
                                        "DateTextFont.Name",
                                        "DateTextFont.Style",
                                        "CurrentDate",
                                        "StartDate",
                                        "EndDate",
                                        "DateSlots",
                                        "StartDay",
                                        "CenterDay",
                                        "SelectedColor"}));

    Strip.SelectedStartDate()->Add("7/4/1996");
    Strip.SelectedEndDate()->Add("7/9/1996");
    Strip.SelectedDay()->Add("4");
    Strip.About()->Clear();
    // CurrentDate has to be emptied before the bounds. An empty start date takes a copy of
    // CurrentDate, so with 7/3/96 still there StartDate would hold text again and be written.
    Strip.SetCurrentDate("");
    Strip.SetStartDate("");
    Strip.SetEndDate("");
    // About.Strings and the three dates are gone, and the selection lists appear between CenterDay
    // and SelectedColor, their place in the published order.
    EXPECT_EQ(StoredNames(WriteComponent(Strip)),
              (std::vector<std::string>{"Left",
                                        "Top",
                                        "Width",
                                        "Height",
                                        "Color",
                                        "LineColor",
                                        "ShadowColor",
                                        "HighlightColor",
                                        "DateBoxColor",
                                        "DateColor",
                                        "WeekendColor",
                                        "WeekdayColor",
                                        "LineSelectColor",
                                        "DateTextFont.Color",
                                        "DateTextFont.Height",
                                        "DateTextFont.Name",
                                        "DateTextFont.Style",
                                        "DateSlots",
                                        "StartDay",
                                        "CenterDay",
                                        "SelectedStartDate.Strings",
                                        "SelectedEndDate.Strings",
                                        "SelectedDay.Strings",
                                        "SelectedColor"}));
}

// Writes a form holding one strip, reads it into an empty form and writes that again. The values
// are chosen to be hard to store: a colour given as a number, an unreadable date, an empty line, a
// trailing blank and embedded quotes.
TEST_F(Storage, AStoredStripReadsBackIntoANewOne)
{
    TControl form(nullptr);
    // The form is passed as owner, which under the VCL's ownership rule makes it responsible for
    // freeing the strip; there is no delete here.
    auto* stored = new TCalstrip(&form);
    stored->SetParent(&form);
    stored->SetName("Calstrip1");
    stored->SetWidth(624);
    stored->SetColor(clSilver);
    stored->SetDateColor(clMaroon);
    stored->SetWeekendColor(TColor(0x123456));
    stored->SetCurrentDate("9/9/2000");
    stored->SetStartDate("7/1/96");
    // Unlike CurrentDate, an end date is not checked for being readable when it is set, so this
    // text must survive the storage unchanged.
    stored->SetEndDate("not a date");
    stored->SetDateSlots(12);
    stored->SetStartDay(5);
    stored->SetCenterDay(true);
    stored->DateTextFont()->SetName("Arial");
    stored->DateTextFont()->SetHeight(-13);
    stored->DateTextFont()->SetColor(clWhite);
    stored->DateTextFont()->SetStyle(fsBold | fsItalic);
    stored->SelectedStartDate()->Add("7/4/1996");
    // The starts now hold two lines and the ends one. Storage does not pair the lists, so the
    // unequal lengths and the empty line must both come back.
    stored->SelectedStartDate()->Add("");
    stored->SelectedEndDate()->Add("This is just a memo box to peek at the ");
    // Single quotes also delimit strings in the description, so the writer has to escape these and
    // the reader has to restore them.
    stored->SelectedDay()->Add("it's 'quoted'");
    stored->SetAbout(stored->About());
    std::string description = WriteComponent(form);
    // Taken after the call of the About writer, so that a beep from that call is not counted
    // against the loading.
    int beeps = Beeps;

    TControl loadedForm(nullptr);
    ReadComponent(description, loadedForm);
    // The form started without components, so this one was created by the reader; the count must
    // hold before the first element is used.
    ASSERT_EQ(loadedForm.Components().size(), 1u);
    auto* loaded = dynamic_cast<TCalstrip*>(loadedForm.Components()[0]);
    ASSERT_NE(loaded, nullptr);

    EXPECT_EQ(loaded->Name(), "Calstrip1");
    EXPECT_EQ(loaded->Width(), 624);
    EXPECT_EQ(loaded->Color(), clSilver);
    EXPECT_EQ(loaded->DateColor(), clMaroon);
    EXPECT_EQ(loaded->WeekendColor(), TColor(0x123456));
    EXPECT_EQ(loaded->CurrentDate(), "9/9/2000");
    // The caption is not a published property; it shows that loading CurrentDate also brought the
    // month on show up to date.
    EXPECT_EQ(loaded->MonthCaption(), "September 2000");
    EXPECT_EQ(loaded->StartDate(), "7/1/96");
    EXPECT_EQ(loaded->EndDate(), "not a date");
    EXPECT_EQ(loaded->DateSlots(), 12);
    EXPECT_EQ(loaded->StartDay(), 5);
    EXPECT_TRUE(loaded->CenterDay());
    // Each strip has its own font object, so the fonts are compared by value and not by pointer.
    EXPECT_EQ(*loaded->DateTextFont(), *stored->DateTextFont());
    EXPECT_EQ(Lines(*loaded->SelectedStartDate()), Lines(*stored->SelectedStartDate()));
    EXPECT_EQ(Lines(*loaded->SelectedEndDate()), Lines(*stored->SelectedEndDate()));
    EXPECT_EQ(Lines(*loaded->SelectedDay()), Lines(*stored->SelectedDay()));
    EXPECT_EQ(Lines(*loaded->About()), Lines(*stored->About()));
    // Comparing the two lists alone would also pass if both were empty; the fixed count rules that
    // out.
    EXPECT_EQ(loaded->About()->Count(), 6);
    EXPECT_EQ(Beeps, beeps);

    // Writing the loaded form again must give the same text, which also covers stored properties
    // that have no check of their own above.
    EXPECT_EQ(WriteComponent(loadedForm), description);
}

TEST_F(Storage, LoadingAboutFillsTheListWithoutTheWriter)
{
    // The pointer is kept to show that loading fills the list the strip already owns and does not
    // put another in its place.
    TStringList* about = Strip.About();
    Load("  About.Strings = (\n    'one'\n    'two'\n    'three'\n    'four')\n");
    EXPECT_EQ(Beeps, 0);
    EXPECT_EQ(Strip.About(), about);
    EXPECT_EQ(Lines(*about), (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(Storage, LoadingFontAndListsChangesTheOwnedObjectsWithoutARepaint)
{
    TFont* font = Strip.DateTextFont();
    // Loading replaces the lines and does not append to them: this one must be missing from the
    // result.
    Strip.SelectedStartDate()->Add("from before the loading");
    // Counted after the Add, so that only the loading is measured.
    int invalidates = Invalidates();
    Load("  DateTextFont.Name = 'Arial'\n"
         "  DateTextFont.Height = -13\n"
         "  SelectedStartDate.Strings = (\n    '7/4/1996'\n    '7/20/1996')\n"
         "  SelectedEndDate.Strings = (\n    '7/9/1996'\n    '7/21/1996')\n");
    EXPECT_EQ(Invalidates(), invalidates);
    EXPECT_EQ(Strip.DateTextFont(), font);
    EXPECT_EQ(font->Name(), "Arial");
    EXPECT_EQ(font->Height(), -13);
    // The description does not mention Style, so the font keeps the value it had before.
    EXPECT_EQ(font->Style(), fsBold);
    EXPECT_EQ(Lines(*Strip.SelectedStartDate()), (std::vector<std::string>{"7/4/1996", "7/20/1996"}));
    EXPECT_EQ(Lines(*Strip.SelectedEndDate()), (std::vector<std::string>{"7/9/1996", "7/21/1996"}));
}

TEST_F(Storage, LoadingScalarsGoesThroughTheirWriters)
{
    // Properties are applied in the order of the text, and the empty StartDate depends on
    // CurrentDate having been set before it.
    Load("  Color = clRed\n"
         "  CurrentDate = '12/1/96'\n"
         "  StartDate = ''\n"
         "  DateSlots = 40\n"
         "  StartDay = 32\n");
    EXPECT_EQ(Strip.Color(), clRed);
    // Loading a Color leaves ParentColor on.
    EXPECT_TRUE(Strip.ParentColor());
    EXPECT_EQ(Strip.MonthCaption(), "December 1996");
    // The bound arrives after CurrentDate, whose copy an empty one takes.
    EXPECT_EQ(Strip.StartDate(), "12/1/96");
    // Out-of-range numbers are adjusted, not refused, and in different ways: 40 slots become the
    // maximum of 31, while start day 32 goes back to 1, not down to 31.
    EXPECT_EQ(Strip.DateSlots(), 31);
    EXPECT_EQ(Strip.StartDay(), 1);
}

TEST_F(Storage, EmptyCurrentDateIsNotStoredAndComesBackAsToday)
{
    Strip.SetCurrentDate("");
    Strip.SetStartDate("");
    EXPECT_EQ(Strip.MonthCaption(), "Select Date");
    std::string description = WriteComponent(Strip);

    // The clock moves before the new strip is constructed, so its own date differs from the 7/3/96
    // of the written one. The description has no CurrentDate or StartDate, and the loaded strip
    // keeps the 8/20/97 it took at construction.
    FixClock(ClockReading{std::chrono::year(1997) / 8 / 20, std::chrono::hours(9)});
    TCalstrip loaded(nullptr);
    ReadComponent(description, loaded);
    EXPECT_EQ(loaded.CurrentDate(), "8/20/97");
    EXPECT_EQ(loaded.StartDate(), "8/20/97");
    // EndDate was not emptied, so it was stored and comes back, even though it now lies before
    // StartDate.
    EXPECT_EQ(loaded.EndDate(), "7/3/96");
    EXPECT_EQ(loaded.MonthCaption(), "August 1997");
}

TEST_F(Storage, ABadStoredValueFailsTheLoadWithAClearError)
{
    struct Case {
        const char* line;
        const char* error;
    };
    // The cases are an impossible date, a number too large to be accepted, and values of the wrong
    // kind for a boolean, a colour and a list. Here 40000 slots fail the load, while 40 would only
    // be reduced to 31. The second text need only occur somewhere in the message.
    for (Case c : {Case{"  CurrentDate = '6/31/96'\n", "'6/31/96' is not a valid date"},
                   Case{"  DateSlots = 40000\n", "DateSlots"}, Case{"  CenterDay = 1\n", "CenterDay"},
                   Case{"  DateColor = 'red'\n", "DateColor"}, Case{"  About = 'text'\n", "About"}}) {
        SCOPED_TRACE(c.line);
        try {
            Load(c.line);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        // All cases share one strip, so its values are checked after each failure; a change left
        // behind by one case shows up under that case's trace.
        EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
        EXPECT_EQ(Strip.MonthCaption(), "July 1996");
        EXPECT_EQ(Strip.DateSlots(), 31);
        EXPECT_FALSE(Strip.CenterDay());
        EXPECT_EQ(Strip.DateColor(), clBlack);
    }
    EXPECT_EQ(Beeps, 0);
}

// Cut to 255 characters, 250 blanks and 7/3/1996 would read as 7/3/1, in 2001: a stored
// date text that long is refused whole, with the error its writer gives when code sets it.
TEST_F(Storage, ADateTextOver255CharactersIsRefusedAsWhenCodeSetsIt)
{
    // 250 blanks and 8 characters make 258, three over the limit, so a cut would drop just the
    // last three digits of the year.
    const std::string longText = std::string(250, ' ') + "7/3/1996";
    // Both bounds get texts that differ from CurrentDate, so a refused write that replaced a bound
    // with a copy of it would be noticed.
    Strip.SetStartDate("7/1/96");
    Strip.SetEndDate("12/1/96");
    // The braced list needs one element type, which works because the three writers have the same
    // signature.
    for (auto [name, write] :
         {std::pair{"CurrentDate", &TCalstrip::SetCurrentDate}, std::pair{"StartDate", &TCalstrip::SetStartDate},
          std::pair{"EndDate", &TCalstrip::SetEndDate}}) {
        SCOPED_TRACE(name);
        std::string directError, loadError;
        try {
            (Strip.*write)(longText);
        } catch (const EConvertError& error) {
            directError = error.what();
        }
        try {
            Load("  " + std::string(name) + " = '" + longText + "'\n");
        } catch (const EConvertError& error) {
            loadError = error.what();
        }
        // Both texts start empty and stay so if nothing is thrown. Without this check, two writes
        // that were both accepted would compare as equal.
        EXPECT_NE(directError, "");
        EXPECT_EQ(loadError, directError);
    }
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
    EXPECT_EQ(Strip.MonthCaption(), "July 1996");
    EXPECT_EQ(Strip.StartDate(), "7/1/96");
    EXPECT_EQ(Strip.EndDate(), "12/1/96");
}

}  // namespace

// A form loaded under regional settings that cannot read its stored dates: each rejected
// value is reported with its line and leaves the strip's own value, and the rest loads.
TEST_F(Storage, RejectedValuesCanBeReportedWhileTheRestLoads)
{
    // Set after the strip was constructed, so its 7/3/96 is still in the old format and must stay
    // as it is while the new format rejects the stored date.
    SetRegional({.ShortDateFormat = "d.m.yy", .DateSeparator = '.'});
    std::vector<std::pair<int, std::string>> rejected;
    TReadOptions options;
    // With this handler a value that cannot be converted is reported and skipped; without one the
    // same kind of error ends the load with an exception. The message is copied into a string, so
    // it does not depend on the error object afterwards.
    options.OnValueRejected = [&](const EConvertError& error, int line) { rejected.emplace_back(line, error.what()); };
    ReadComponent("object Calstrip1: TCalstrip\n"
                  "  CurrentDate = '12/1/96'\n"
                  "  DateSlots = 17\n"
                  "end\n",
                  Strip, options);

    using Rejection = std::pair<int, std::string>;
    EXPECT_EQ(rejected, (std::vector<Rejection>{{2, "'12/1/96' is not a valid date"}}));
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
    // DateSlots follows the rejected value, so this shows that reading went on past it.
    EXPECT_EQ(Strip.DateSlots(), 17);
}
