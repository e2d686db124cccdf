// SPDX-License-Identifier: MIT
// The property writers: the value held after a write, and whether a repaint was requested.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/rtl/SysUtils.h"
#include "tests/calstrip/StripFixture.h"

class Writers : public StripFixture {
protected:
    // Whether `write` requested a repaint, and that it requested at most one.
    template <typename Write> bool Repaints(Write write)
    {
        // Only the difference counts, so requests left over from the set-up or from earlier writes
        // do not matter.
        int before = Invalidates();
        write();
        int requests = Invalidates() - before;
        // A non-fatal check: a second request fails the test, but the caller still gets its
        // answer.
        EXPECT_LE(requests, 1);
        return requests > 0;
    }
};

TEST_F(Writers, ColoursRepaintOnlyWhenAnyOfTheir32BitsChange)
{
    // Pointers to members let one loop put every colour property through the same steps.
    struct ColourProperty {
        const char* name;
        TColor (TCalstrip::*read)() const;
        void (TCalstrip::*write)(TColor);
    };
    const ColourProperty properties[] = {
        {"Color", &TCalstrip::Color, &TCalstrip::SetColor},
        {"LineColor", &TCalstrip::LineColor, &TCalstrip::SetLineColor},
        {"ShadowColor", &TCalstrip::ShadowColor, &TCalstrip::SetShadowColor},
        {"HighlightColor", &TCalstrip::HighlightColor, &TCalstrip::SetHighlightColor},
        {"DateBoxColor", &TCalstrip::DateBoxColor, &TCalstrip::SetDateBoxColor},
        {"DateColor", &TCalstrip::DateColor, &TCalstrip::SetDateColor},
        {"WeekendColor", &TCalstrip::WeekendColor, &TCalstrip::SetWeekendColor},
        {"WeekdayColor", &TCalstrip::WeekdayColor, &TCalstrip::SetWeekdayColor},
        {"LineSelectColor", &TCalstrip::LineSelectColor, &TCalstrip::SetLineSelectColor},
        {"SelectedColor", &TCalstrip::SelectedColor, &TCalstrip::SetSelectedColor},
    };
    for (const ColourProperty& p : properties) {
        SCOPED_TRACE(p.name);
        TColor held = (Strip.*p.read)();
        EXPECT_FALSE(Repaints([&] { (Strip.*p.write)(held); }));

        // 0x7FFFFFFF and INT32_MIN differ in all 32 bits, so a writer that masked or compared only
        // part of the value would be caught. Ending with the held colour puts the property back as
        // it was.
        for (TColor value : {clMaroon, TColor(0x7FFFFFFF), TColor(INT32_MIN), held}) {
            // Read afresh for each value, because the expected answer depends on what the previous
            // write left.
            TColor before = (Strip.*p.read)();
            EXPECT_EQ(Repaints([&] { (Strip.*p.write)(value); }), value != before);
            EXPECT_EQ((Strip.*p.read)(), value);
        }
    }
}

TEST_F(Writers, DateSlotsComparesBeforeItClamps)
{
    struct Case {
        std::int16_t before, written, held;
        bool repaint;
    };
    // The written number is compared with the held one first and limited to 1..31 afterwards.
    // Writing 40 over 31 therefore repaints although 31 is held before and after, and so does 0
    // over 1. Only an exact match, such as 17 over 17, requests nothing.
    for (Case c : {Case{31, 31, 31, false}, Case{31, 40, 31, true}, Case{31, 32, 31, true}, Case{31, 1000, 31, true},
                   Case{31, 17, 17, true}, Case{31, 0, 1, true}, Case{31, -5, 1, true}, Case{31, INT16_MIN, 1, true},
                   Case{1, 0, 1, true}, Case{17, 17, 17, false}, Case{17, 1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << " <- " << c.written);
        // Sets the starting value outside Repaints, so that its own request is not counted.
        Strip.SetDateSlots(c.before);
        EXPECT_EQ(Repaints([&] { Strip.SetDateSlots(c.written); }), c.repaint);
        EXPECT_EQ(Strip.DateSlots(), c.held);
    }
}

TEST_F(Writers, StartDayOutOfRangeBecomesOne)
{
    struct Case {
        std::int16_t before, written, held;
        bool repaint;
    };
    // An out-of-range day falls back to 1 and not to the nearest bound: 32 over 31 gives 1, where
    // DateSlots would keep 31. The comparison again uses the number as written, so 0 over 1
    // repaints although the held day stays 1.
    for (Case c :
         {Case{1, 1, 1, false}, Case{1, 0, 1, true}, Case{1, -1, 1, true}, Case{1, 32, 1, true}, Case{1, 31, 31, true},
          Case{31, 32, 1, true}, Case{31, INT16_MAX, 1, true}, Case{12, 12, 12, false}, Case{12, 5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << " <- " << c.written);
        Strip.SetStartDay(c.before);
        EXPECT_EQ(Repaints([&] { Strip.SetStartDay(c.written); }), c.repaint);
        EXPECT_EQ(Strip.StartDay(), c.held);
    }
}

TEST_F(Writers, CenterDayRepaintsOnlyWhenItChanges)
{
    // Relies on a new strip having CenterDay off; otherwise this first write would not be a
    // change.
    EXPECT_TRUE(Repaints([&] { Strip.SetCenterDay(true); }));
    EXPECT_TRUE(Strip.CenterDay());
    EXPECT_FALSE(Repaints([&] { Strip.SetCenterDay(true); }));
    EXPECT_TRUE(Repaints([&] { Strip.SetCenterDay(false); }));
    EXPECT_FALSE(Strip.CenterDay());
}

TEST_F(Writers, CurrentDateSetsTheCaptionAndAlwaysRepaints)
{
    struct Case {
        const char* written;
        const char* caption;
    };
    // The text is kept exactly as written, blanks included, while the caption comes from the date
    // it reads as. Years are not padded, so 0001 shows as 1, and an empty text is accepted and
    // gives the prompt instead of a month.
    for (Case c : {Case{"7/3/96", "July 1996"}, Case{"9/9/2000", "September 2000"}, Case{"12/1/96", "December 1996"},
                   Case{"2/29/1996", "February 1996"}, Case{"1/1/0001", "January 1"}, Case{" 5/17/9999 ", "May 9999"},
                   Case{"", "Select Date"}}) {
        SCOPED_TRACE(c.written);
        EXPECT_TRUE(Repaints([&] { Strip.SetCurrentDate(c.written); }));
        EXPECT_EQ(Strip.CurrentDate(), c.written);
        EXPECT_EQ(Strip.MonthCaption(), c.caption);
    }
}

TEST_F(Writers, CurrentDateWrittenAgainDoesNotRebuildTheCaption)
{
    // The caption is built here, while the month still comes first: month 7, day 3.
    Strip.SetCurrentDate("7/3/96");
    // The same text now reads as 7 March; a rebuilt caption would say so.
    SetRegional({"d/m/yy", '/'});
    // Equal text skips the reading but not the repaint.
    EXPECT_TRUE(Repaints([&] { Strip.SetCurrentDate("7/3/96"); }));
    EXPECT_EQ(Strip.MonthCaption(), "July 1996");
    // Exact comparison: a different text for the same date is a change.
    Strip.SetCurrentDate("07/3/96");
    // The added zero makes the text differ, so it is read under the new day-first format: day 7,
    // month 3.
    EXPECT_EQ(Strip.MonthCaption(), "March 1996");
}

TEST_F(Writers, RejectedCurrentDateKeepsTextAndCaptionAndDoesNotRepaint)
{
    Strip.SetCurrentDate("7/3/96");
    // Each text fails in its own way: a day June does not have, no numbers, a month 13, a fourth
    // field, and a year above 9999.
    for (const char* text : {"6/31/1996", "no date", "13/1/96", "7/3/96/1", "7/3/10000"}) {
        SCOPED_TRACE(text);
        int before = Invalidates();
        // A try block in place of EXPECT_THROW, because the message is checked as well as the
        // type.
        try {
            Strip.SetCurrentDate(text);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid date");
        }
        // The text is read before anything is stored, so a failed write leaves the old text, the
        // old caption and no request.
        EXPECT_EQ(Invalidates(), before);
        EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
        EXPECT_EQ(Strip.MonthCaption(), "July 1996");
    }
    // The strip goes on working with the date it kept.
    EXPECT_EQ(Strip.SlotDateText(4), "7/4/1996");
}

// Cut to 255 characters, a longer text could name another date (250 blanks before
// 7/3/1996 would read as 7/3/19, in 2019): each date property refuses it and keeps its value.
TEST_F(Writers, DateTextsOver255CharactersAreRefused)
{
    Strip.SetCurrentDate("7/3/96");
    Strip.SetStartDate("7/1/96");
    Strip.SetEndDate("12/1/96");
    // 250 blanks and 8 characters make 258, three over the limit.
    const std::string longText = std::string(250, ' ') + "7/3/1996";
    // StartDate and EndDate take even text that is no date, so here it is the length that they
    // refuse.
    for (auto write : {&TCalstrip::SetCurrentDate, &TCalstrip::SetStartDate, &TCalstrip::SetEndDate})
        EXPECT_THROW((Strip.*write)(longText), EConvertError);
    EXPECT_EQ(Strip.CurrentDate(), "7/3/96");
    EXPECT_EQ(Strip.StartDate(), "7/1/96");
    EXPECT_EQ(Strip.EndDate(), "12/1/96");
    EXPECT_EQ(Strip.MonthCaption(), "July 1996");

    // 255 characters are still read.
    Strip.SetCurrentDate(std::string(247, ' ') + "8/3/1996");
    // 247 blanks and 8 characters make exactly 255, the longest text accepted, and the leading
    // blanks do not disturb the reading.
    EXPECT_EQ(Strip.MonthCaption(), "August 1996");
}

TEST_F(Writers, RangeBoundsStoreTheirTextOrACopyOfCurrentDate)
{
    struct Bound {
        const char* name;
        const String& (TCalstrip::*read)() const;
        void (TCalstrip::*write)(std::string_view);
    };
    for (Bound b : {Bound{"StartDate", &TCalstrip::StartDate, &TCalstrip::SetStartDate},
                    Bound{"EndDate", &TCalstrip::EndDate, &TCalstrip::SetEndDate}}) {
        SCOPED_TRACE(b.name);
        Strip.SetCurrentDate("7/3/96");
        // Neither parsed nor checked against anything.
        EXPECT_TRUE(Repaints([&] { (Strip.*b.write)("not a date"); }));
        EXPECT_EQ((Strip.*b.read)(), "not a date");
        // The same text again still requests a repaint: the bounds, unlike the colours, are not
        // compared with what they hold.
        EXPECT_TRUE(Repaints([&] { (Strip.*b.write)("not a date"); }));

        // An empty text is replaced by the current date's text at the moment of writing.
        EXPECT_TRUE(Repaints([&] { (Strip.*b.write)(""); }));
        EXPECT_EQ((Strip.*b.read)(), "7/3/96");
        Strip.SetCurrentDate("8/1/96");
        // The bound holds a copy, not a link: moving CurrentDate to August leaves it at 7/3/96.
        EXPECT_EQ((Strip.*b.read)(), "7/3/96");

        Strip.SetCurrentDate("");
        // With CurrentDate empty too, the copy is empty, so the bound really ends up empty.
        EXPECT_TRUE(Repaints([&] { (Strip.*b.write)(""); }));
        EXPECT_EQ((Strip.*b.read)(), "");
    }
    // The last pass of the loop left CurrentDate empty, and writing the bounds does not touch the
    // caption.
    EXPECT_EQ(Strip.MonthCaption(), "Select Date");
}

TEST_F(Writers, DateTextFontCopiesAnotherFontAndIgnoresItsOwn)
{
    TFont given;
    given.SetName("Arial");
    given.SetHeight(-13);
    given.SetStyle(fsItalic);
    given.SetColor(clWhite);
    EXPECT_TRUE(Repaints([&] { Strip.SetDateTextFont(&given); }));
    // The strip copies the values into a font of its own, so the caller keeps ownership and may
    // pass a local, as here.
    EXPECT_NE(Strip.DateTextFont(), &given);
    EXPECT_EQ(*Strip.DateTextFont(), given);

    TFont* own = Strip.DateTextFont();
    // Writing the strip's own font back must neither repaint nor disturb its values, and the
    // object stays the same one.
    EXPECT_FALSE(Repaints([&] { Strip.SetDateTextFont(own); }));
    EXPECT_EQ(Strip.DateTextFont(), own);
    EXPECT_EQ(*own, given);

    // The strip does not watch its font.
    EXPECT_FALSE(Repaints([&] { own->SetColor(clRed); }));
}

TEST_F(Writers, NullFontRaisesBeforeAnythingChanges)
{
    // A copy by value; a pointer would follow the strip's font and the comparison below could
    // never fail.
    TFont before = *Strip.DateTextFont();
    int invalidates = Invalidates();
    EXPECT_THROW(Strip.SetDateTextFont(nullptr), EConvertError);
    EXPECT_EQ(*Strip.DateTextFont(), before);
    EXPECT_EQ(Invalidates(), invalidates);
}

TEST_F(Writers, ListsCopyAnotherListAndAlwaysRepaint)
{
    struct ListProperty {
        const char* name;
        TStringList* list;
        void (TCalstrip::*write)(const TStrings*);
    };
    // The list pointers are fetched once and used after every write, so a writer has to copy into
    // the list the strip already has. Replacing the object would leave these pointers, and those
    // of other callers, out of date.
    const ListProperty properties[] = {
        {"SelectedStartDate", Strip.SelectedStartDate(), &TCalstrip::SetSelectedStartDate},
        {"SelectedEndDate", Strip.SelectedEndDate(), &TCalstrip::SetSelectedEndDate},
        {"SelectedDay", Strip.SelectedDay(), &TCalstrip::SetSelectedDay},
    };
    for (const ListProperty& p : properties) {
        SCOPED_TRACE(p.name);
        TStringList given;
        given.Add("7/4/1996");
        given.Add("anything at all");
        EXPECT_TRUE(Repaints([&] { (Strip.*p.write)(&given); }));
        ASSERT_EQ(p.list->Count(), 2);
        // Entries need not be dates: the lists store whatever text they are given.
        EXPECT_EQ((*p.list)[1], "anything at all");

        // The caller keeps its list: changing it later changes nothing in the strip.
        given.Clear();
        EXPECT_EQ(p.list->Count(), 2);

        // Source and target are the same list here. A writer that emptied the target before
        // copying would lose both entries.
        EXPECT_TRUE(Repaints([&] { (Strip.*p.write)(p.list); }));
        EXPECT_EQ(p.list->Count(), 2);

        // The given list was emptied above, so this write empties the strip's list, and an empty
        // list still requests a repaint.
        EXPECT_TRUE(Repaints([&] { (Strip.*p.write)(&given); }));
        EXPECT_EQ(p.list->Count(), 0);

        // Changing the owned list through the object requests nothing.
        EXPECT_FALSE(Repaints([&] { p.list->Add("7/5/1996"); }));

        int invalidates = Invalidates();
        EXPECT_THROW((Strip.*p.write)(nullptr), EConvertError);
        EXPECT_EQ(Invalidates(), invalidates);
        // The entry added just before survives, so null is rejected before the list is cleared.
        EXPECT_EQ(p.list->Count(), 1);
    }
    EXPECT_EQ(Beeps, 0);
}

TEST_F(Writers, AboutBeepsAndEndsWithItsSixLinesWithoutARepaint)
{
    TStringList empty;
    TStringList other;
    other.Add("someone else's text");
    std::vector<std::string> sixLines;

    int beeps = 0;
    // A list with text, an empty one and the strip's own: the result must not depend on which is
    // given.
    const TStrings* givenLists[] = {&other, &empty, Strip.About()};
    for (const TStrings* given : givenLists) {
        EXPECT_FALSE(Repaints([&] { Strip.SetAbout(given); }));
        // Each write beeps exactly once, and the expected total grows with every pass.
        EXPECT_EQ(Beeps, ++beeps);
        // Fatal on a mismatch, because the lines below index up to entry 5.
        ASSERT_EQ(Strip.About()->Count(), 6);
        EXPECT_EQ((*Strip.About())[4], "");
        std::vector<std::string> lines;
        for (int i = 0; i < 6; ++i)
            lines.push_back((*Strip.About())[i]);
        // The first pass records the six lines and later passes are compared with them, so
        // repeated writes must not add more lines.
        if (sixLines.empty())
            sixLines = lines;
        EXPECT_EQ(lines, sixLines);
    }
    // A new strip starts with four lines, and a write keeps those four at the front. The blank
    // line and the last one come only with the write.
    TCalstrip fresh(nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((*Strip.About())[i], (*fresh.About())[i]);
}

TEST_F(Writers, NullAboutRaisesBeforeTheBeep)
{
    EXPECT_THROW(Strip.SetAbout(nullptr), EConvertError);
    EXPECT_EQ(Beeps, 0);
    // Still the four lines of a new strip: the null check comes before both the beep and the
    // change to the list.
    EXPECT_EQ(Strip.About()->Count(), 4);
}
