// SPDX-License-Identifier: MIT
// Storing as a property: random strips (every published property, random lists) under short
// date formats that hold a year are stored and read back into a new strip, which stores the
// same text and paints the same pixels. And read then store of what the reader accepts is
// stable after one round.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "calstrip/Calstrip.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/HeadlessHost.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"
#include "platform/vcl/storage/VclClasses.h"

namespace {

// Checks that a strip survives being written as text and read back, under four short date formats.
// StandIn gives the reader a root and a field table, Random and Randomise fill a strip with drawn
// values, and Pixels paints a strip on a headless host so that two strips can be compared by their
// surfaces. The fixture fixes the clock and sets the date format before a strip is made, because
// DateToStr writes the drawn dates in that format.
struct StandIn {
    // The name has to equal the component's name in the description. The constructor body runs
    // after the members are initialised, so Strip is already null when it is bound.
    StandIn() { Fields.Add("Calstrip1", Strip); }
    TPaintBox Root{nullptr};
    TCalstrip* Strip = nullptr;
    TFieldTable Fields;

    void Read(const std::string& text) { ReadComponent(text, Root, {.Fields = &Fields, .OnValueRejected = {}}); }
};

// One engine feeds all draws, so adding or moving a draw changes every value after it. The same
// seed repeats within one build only: C++ leaves open how the distribution maps numbers and in
// which order function arguments are drawn.
class Random {
public:
    explicit Random(unsigned seed)
        : FEngine(seed)
    {
    }
    // Both ends are included, and low must not exceed high.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FEngine); }
    bool Coin() { return Between(0, 1) == 1; }

    std::string Date()
    {
        // The day stops at 28 so that it exists in every month; EncodeDate throws for a date such
        // as 2/30.
        return DateToStr(EncodeDate(static_cast<std::uint16_t>(Between(1990, 2030)),
                                    static_cast<std::uint16_t>(Between(1, 12)),
                                    static_cast<std::uint16_t>(Between(1, 28))));
    }
    // A list entry: mostly dates, sometimes text that is none.
    std::string Entry()
    {
        static const char* const others[] = {"", "garbage", "6/31/1996", " 7/3/96", "it's", "a\tb"};
        // Five draws in six give a date; a draw of 0 picks one of the six other texts. The
        // apostrophe and the tab have to come through the stored text unchanged.
        return Between(0, 5) ? Date() : others[Between(0, 5)];
    }
    TColor Color()
    {
        static const TColor named[] = {clBtnFace, clBlack, clBlue, clHighlight, clGray};
        // Half the colours are named constants, half are plain 24-bit values.
        return Coin() ? named[Between(0, 4)] : static_cast<TColor>(Between(0, 0xffffff));
    }

private:
    std::mt19937 FEngine;
};

std::vector<std::uint32_t> Pixels(TCalstrip& strip)
{
    THeadlessHost host(strip, [](std::exception_ptr) {});
    strip.Invalidate();
    host.ProcessUntilIdle();
    const TSurface& surface = host.Surface();
    // The pixels are copied out because the host is a local and ends with this function. The cast
    // makes the product a size_t: 700 by 120 gives 84000 pixels.
    return {surface.Data(), surface.Data() + static_cast<std::size_t>(surface.Width()) * surface.Height()};
}

void Randomise(TCalstrip& strip, Random& random)
{
    strip.SetBounds(random.Between(0, 40), random.Between(0, 40), random.Between(100, 700), random.Between(30, 120));
    strip.SetCurrentDate(random.Date());
    strip.SetStartDate(random.Date());
    strip.SetEndDate(random.Date());
    strip.SetDateSlots(static_cast<std::int16_t>(random.Between(1, 31)));
    strip.SetStartDay(static_cast<std::int16_t>(random.Between(1, 31)));
    strip.SetCenterDay(random.Coin());
    for (auto setter :
         {&TCalstrip::SetColor, &TCalstrip::SetLineColor, &TCalstrip::SetShadowColor, &TCalstrip::SetHighlightColor,
          &TCalstrip::SetDateBoxColor, &TCalstrip::SetDateColor, &TCalstrip::SetWeekendColor,
          &TCalstrip::SetWeekdayColor, &TCalstrip::SetLineSelectColor, &TCalstrip::SetSelectedColor})
        (strip.*setter)(random.Color());
    strip.DateTextFont()->SetHeight(-random.Between(8, 16));
    strip.DateTextFont()->SetColor(random.Color());
    // Through the control's font writer, which also takes the font off its parent's.
    TFont font;
    // Starting from the strip's own font leaves the height as the only change.
    font.Assign(strip.Font());
    font.SetHeight(-random.Between(6, 12));
    strip.SetFont(&font);
    strip.SetHint(random.Coin() ? "" : "pick 'some' days");
    strip.SetShowHint(random.Coin());
    int ranges = random.Between(0, 6);
    // Starts and ends are added in pairs, so both lists have the same length; SelectedDay gets an
    // entry in about half the rounds and may be shorter. With no ranges all three stay as they
    // were.
    for (int i = 0; i < ranges; ++i) {
        strip.SelectedStartDate()->Add(random.Entry());
        strip.SelectedEndDate()->Add(random.Entry());
        if (random.Coin())
            strip.SelectedDay()->Add(random.Entry());
    }
}

class StoreRoundTrip : public ::testing::TestWithParam<RegionalSettings> {
protected:
    StoreRoundTrip()
    {
        FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
        SetRegional(GetParam());
        RegisterVclClasses();
        RegisterCalstrip();
        // Beeps are silenced for the test; the destructor puts the earlier handler back.
        PreviousBeep = SetBeepHandler([](unsigned) {});
    }
    ~StoreRoundTrip() override
    {
        SetBeepHandler(std::move(PreviousBeep));
        FixClock(std::nullopt);
        // The format is global state, so the default is restored for the tests that follow.
        SetRegional(RegionalSettings{});
    }
    TBeepHandler PreviousBeep;
};

TEST_P(StoreRoundTrip, StoreThenReadGivesTheSameStateAndPixels)
{
    // Made once, outside the loop, so that the 150 rounds differ while a failing round comes back
    // on the next run.
    Random random(17);
    for (int round = 0; round < 150; ++round) {
        StandIn form;
        form.Strip = new TCalstrip(&form.Root);
        // The reader binds the field by this name, so the copy's Strip stays null if it differs
        // from the one in StandIn.
        form.Strip->SetName("Calstrip1");
        form.Strip->SetParentComponent(&form.Root);
        Randomise(*form.Strip, random);
        std::string stored = WriteComponent(form.Root);

        StandIn again;
        // The fatal checks come first because the lines below dereference again.Strip.
        ASSERT_NO_THROW(again.Read(stored)) << stored;
        ASSERT_NE(again.Strip, nullptr);
        EXPECT_EQ(WriteComponent(again.Root), stored) << "round " << round;
        EXPECT_EQ(Pixels(*again.Strip), Pixels(*form.Strip)) << "round " << round << "\n" << stored;
    }
}

// Descriptions the reader accepts, with what a strip leaves out of its store (an empty
// CurrentDate, a DateSlots the writer clamps): after one round the text no longer changes.
TEST_P(StoreRoundTrip, ReadThenStoreIsStableAfterOneRound)
{
    const char* const descriptions[] = {
        "object Form1: TPaintBox\n  object Calstrip1: TCalstrip\n    CurrentDate = ''\n  end\nend\n",
        "object Form1: TPaintBox\n  object Calstrip1: TCalstrip\n    DateSlots = 40\n    StartDay = 0\n  end\nend\n",
        "object Form1: TPaintBox\n  object Calstrip1: TCalstrip\n    StartDate = ''\n    EndDate = 'x'\n  end\nend\n",
        "object Form1: TPaintBox\n  Width = -5\n  object Calstrip1: TCalstrip\n    Width = 99999\n  end\nend\n",
    };
    for (const char* description : descriptions) {
        StandIn first;
        try {
            first.Read(description);
        } catch (const Exception&) {
            continue;  // a value this profile cannot read: nothing to store
        }
        // This text may differ from the description, since defaults and clamped values are settled
        // here. Only the next one, twice, has to be a fixed point.
        std::string once = WriteComponent(first.Root);
        StandIn second;
        // Outside the try block on purpose: what the writer stored must be readable, so an
        // exception here fails the test.
        second.Read(once);
        std::string twice = WriteComponent(second.Root);
        StandIn third;
        third.Read(twice);
        EXPECT_EQ(WriteComponent(third.Root), twice) << description;
    }
}

INSTANTIATE_TEST_SUITE_P(ShortDateFormats, StoreRoundTrip,
                         ::testing::Values(RegionalSettings{"m/d/yy", '/'}, RegionalSettings{"m/d/yyyy", '/'},
                                           RegionalSettings{"dd.mm.yyyy", '.'}, RegionalSettings{"yyyy-mm-dd", '-'}),
                         [](const ::testing::TestParamInfo<RegionalSettings>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "dd.mm.yyyy" becomes "dd_mm_yyyy".
                             std::string name;
                             for (char c : info.param.ShortDateFormat)
                                 name += std::isalpha(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
