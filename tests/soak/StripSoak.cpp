// SPDX-License-Identifier: MIT
// A soak of the strip on the headless host: a seeded stream of mouse events (every button,
// Ctrl and Shift, positions inside and far outside, second presses, releases outside),
// property writes (bad date texts, DateSlots and StartDay out of range, size changes),
// "Set Date(s)" with edited memo lines, the strip stored and read back through the form
// storage (now and then through a file), and regional settings changed mid-run, with the
// pending paints run after each event.
//
// After every release: the release left the two lists' counts as far apart as they were (and
// equal after a commit without Ctrl); the pair a commit wrote reads back as the first and
// last day of a stretch of the month on show; no earlier entry was lost or changed, also when
// the commit failed. A stored strip reads back into a new one, whose store is stable from
// the second round on, and a store through a file reads back as it was written. The only exceptions are the conversion
// errors the strip names: a rejected CurrentDate text, a month step from an unreadable date or past the calendar's
// ends, a commit while no month is on show.
//
// CALSTRIP_SOAK_EVENTS sets the number of events (100000), CALSTRIP_SOAK_SEED the seed (1).

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "calstrip/Calstrip.h"
#include "platform/rtl/AtomicFile.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/Beep.h"
#include "platform/vcl/HeadlessHost.h"
#include "platform/vcl/storage/FormReader.h"
#include "platform/vcl/storage/FormWriter.h"
#include "platform/vcl/storage/VclClasses.h"
#include "tests/soak/RandomInputs.h"

namespace {

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

bool Readable(std::string_view text)
{
    try {
        StrToDate(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i));
    return lines;
}

std::string ButtonName(TMouseButton button)
{
    return button == mbLeft ? "left" : button == mbRight ? "right" : "middle";
}

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the allocator has handed out and not had back. The resident size says less: the
// allocator keeps freed pages of the large surfaces for later.
long AllocatedKiB()
{
    struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// The clock at 3 July 1996 and the default regional settings, from before the strip is
// made (its constructor reads both) until after it is gone; the beep silent.
struct FixedWorld {
    FixedWorld()
    {
        FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
        SetRegional(RegionalSettings{});
        PreviousBeep = SetBeepHandler([](unsigned) {});
        RegisterVclClasses();
        RegisterCalstrip();
    }
    ~FixedWorld()
    {
        SetBeepHandler(std::move(PreviousBeep));
        FixClock(std::nullopt);
        SetRegional(RegionalSettings{});
    }
    TBeepHandler PreviousBeep;
};

// A file of the soak's own in the temporary folder, removed at the end.
struct TempFile {
    TempFile()
    {
        char pattern[] = "/tmp/calstrip-soak-XXXXXX";
        int descriptor = mkstemp(pattern);
        if (descriptor >= 0)
            close(descriptor);
        Path = pattern;
    }
    ~TempFile() { unlink(Path.c_str()); }
    std::string Path;
};

enum class Phase { Paint, Press, Move, Release };

class StripSoak {
public:
    explicit StripSoak(std::uint64_t seed)
        : FRandom(seed)
    {
        FStrip.SetWidth(624);
        FStrip.SetCurrentDate("7/3/96");
        FStrip.SetStartDate("7/1/96");
        FStrip.SetEndDate("12/1/96");
        // The demonstration form's Calstrip1MouseUp: both lists into the memos.
        FStrip.SetOnMouseDown(TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { ++FMouseDowns; }));
        FStrip.SetOnMouseUp(TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) {
            ++FMouseUps;
            FMemo1.Assign(FStrip.SelectedStartDate());
            FMemo2.Assign(FStrip.SelectedEndDate());
        }));
    }

    // Runs the events; false at the first broken expectation, which the failure names.
    bool Run(std::uint64_t events)
    {
        for (FEvent = 0; FEvent < events && !FFailed; ++FEvent) {
            if (FEvent == events / 10)
                FSettledKiB = HeldKiB();
            int kind = FRandom.Between(0, 99);
            if (kind < 30)
                Press();
            else if (kind < 62)
                Move();
            else if (kind < 90)
                Release();
            else if (kind < 96)
                WriteProperty();
            else if (kind < 99)
                SetDates();
            else if (FRandom.Chance(0.9))
                StoreAndRead();
            else
                ChangeRegionalSettings();
            ProcessPending();
        }
        return !FFailed;
    }

    void Report() const
    {
        std::printf("soak: %llu events: %d presses, %d releases (%d commits), %d property writes, %d Set Date(s); "
                    "%d stores, %d profile changes; "
                    "conversion errors: %d rejected texts, %d presses, %d releases, %d paints\n",
                    static_cast<unsigned long long>(FEvent), FPresses, FReleases, FCommits, FWrites, FSetDates, FStores,
                    FProfileChanges, FRejectedTexts, FErrors[int(Phase::Press)], FErrors[int(Phase::Release)],
                    FErrors[int(Phase::Paint)]);
        std::printf("soak: allocated %ld KiB after a tenth of the events, %ld KiB at the end (without the "
                    "surface); peak resident size %ld KiB\n",
                    FSettledKiB, HeldKiB(), PeakResidentKiB());
    }

    long GrowthKiB() const { return HeldKiB() - FSettledKiB; }

private:
    void Fail(const std::string& what)
    {
        std::string recent;
        for (const std::string& line : FRecent)
            recent += "\n  " + line;
        ADD_FAILURE() << "event " << FEvent << ": " << what << "\nlast events:" << recent;
        FFailed = true;
    }

    void Note(std::string event)
    {
        FRecent.push_back(std::to_string(FEvent) + " " + std::move(event));
        if (FRecent.size() > 24)
            FRecent.pop_front();
    }

    // The memory allocated without the strip's surface, whose size the soak keeps changing.
    long HeldKiB() const { return AllocatedKiB() - static_cast<long>(FStrip.Width()) * FStrip.Height() * 4 / 1024; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < FStrip.Width() && y < FStrip.Height(); }

    // The conversion errors the strip names, for what was being delivered.
    bool ErrorExpected(Phase phase) const
    {
        const String& current = FStrip.CurrentDate();
        bool currentReadable = !current.empty() && Readable(current);
        switch (phase) {
        case Phase::Paint:
            return !current.empty() && !currentReadable;
        case Phase::Release:
            return !currentReadable;
        case Phase::Press: {
            auto unreadable = [](const String& text) { return !text.empty() && !Readable(text); };
            if (unreadable(current) || unreadable(FStrip.StartDate()) || unreadable(FStrip.EndDate()))
                return true;
            std::uint16_t year, month, day;
            DecodeDate(current.empty() ? Date() : StrToDate(current), year, month, day);
            return (year == 1 && month == 1) || (year == 9999 && month == 12);
        }
        case Phase::Move:
            return false;
        }
        return false;
    }

    void HostError(std::exception_ptr error)
    {
        try {
            std::rethrow_exception(error);
        } catch (const EConvertError& conversion) {
            if (!ErrorExpected(FPhase))
                Fail(std::string("unexpected conversion error: ") + conversion.what());
            ++FErrors[int(FPhase)];
            FPhaseFailed = true;
        } catch (const std::exception& other) {
            Fail(std::string("an exception other than a conversion error: ") + other.what());
        }
    }

    void ProcessPending()
    {
        FPhase = Phase::Paint;
        if (!FHost.ProcessUntilIdle())
            Fail("the pending paints do not end");
    }

    void Press()
    {
        TMouseButton button = FRandom.Button();
        TShiftState shift = FRandom.Keys() | FRandom.HeldButtons() | (FRandom.Chance(0.1) ? ssDouble : 0);
        std::int16_t x = FRandom.X(FStrip.Width()), y = FRandom.Y(FStrip.Height());
        Note("press " + ButtonName(button) + " shift " + std::to_string(shift) + " at " + std::to_string(x) + ","
             + std::to_string(y));
        bool delivered = FHost.Captured() || Inside(x, y);
        int downs = FMouseDowns;
        Deliver(Phase::Press, [&] { FHost.Press(button, shift, x, y); });
        ++FPresses;
        if (delivered && !FPhaseFailed && FMouseDowns != downs + 1)
            Fail("a press that raised nothing did not reach OnMouseDown once");
    }

    void Move()
    {
        TShiftState shift = FRandom.Keys() | FRandom.HeldButtons();
        std::int16_t x = FRandom.X(FStrip.Width()), y = FRandom.Y(FStrip.Height());
        Note("move shift " + std::to_string(shift) + " to " + std::to_string(x) + "," + std::to_string(y));
        Deliver(Phase::Move, [&] { FHost.Move(shift, x, y); });
    }

    void Release()
    {
        TMouseButton button = FRandom.Button();
        TShiftState shift = FRandom.Keys();
        std::int16_t x = FRandom.X(FStrip.Width()), y = FRandom.Y(FStrip.Height());
        Note("release " + ButtonName(button) + " shift " + std::to_string(shift) + " at " + std::to_string(x) + ","
             + std::to_string(y));
        bool delivered = FHost.Captured() || Inside(x, y);
        bool commits = delivered && FStrip.Dragging();
        bool ctrl = (shift & ssCtrl) != 0;
        // A strip narrower than DateSlots has no slots to snap to: its commit only ends the drag.
        bool noSlots = FStrip.Width() / FStrip.DateSlots() == 0;
        auto starts = Lines(*FStrip.SelectedStartDate()), ends = Lines(*FStrip.SelectedEndDate());
        int ups = FMouseUps;
        Deliver(Phase::Release, [&] { FHost.Release(button, shift, x, y); });
        ++FReleases;

        if (delivered && FStrip.Dragging())
            Fail("a release that reached the strip left a drag in progress");
        if (delivered && !FPhaseFailed && FMouseUps != ups + 1)
            Fail("a release that raised nothing did not reach OnMouseUp once");
        // A commit that fails loses nothing: the lists stay as they were.
        if (commits && !FPhaseFailed && !noSlots) {
            ++FCommits;
            CheckCommit(starts, ends, ctrl);
            if (!ctrl)
                FImbalance = 0;
        } else {
            CheckUnchanged(starts, ends);
        }
        int difference = FStrip.SelectedStartDate()->Count() - FStrip.SelectedEndDate()->Count();
        if (difference != FImbalance)
            Fail("the lists' counts drifted apart: " + std::to_string(difference));
    }

    template <typename Delivery> void Deliver(Phase phase, Delivery delivery)
    {
        FPhase = phase;
        FPhaseFailed = false;
        try {
            delivery();
        } catch (const std::exception& error) {
            Fail(std::string("an exception passed the host: ") + error.what());
        }
    }

    // A commit keeps (with Ctrl) or clears (without) the earlier entries and adds at most one
    // pair: the first and the last day of a stretch of the month on show.
    void CheckCommit(const std::vector<std::string>& starts, const std::vector<std::string>& ends, bool ctrl)
    {
        auto nowStarts = Lines(*FStrip.SelectedStartDate()), nowEnds = Lines(*FStrip.SelectedEndDate());
        std::size_t keptStarts = ctrl ? starts.size() : 0, keptEnds = ctrl ? ends.size() : 0;
        if (nowStarts.size() < keptStarts || nowEnds.size() < keptEnds
            || nowStarts.size() - keptStarts != nowEnds.size() - keptEnds || nowStarts.size() > keptStarts + 1)
            return Fail("a commit did not add one pair or none");
        if (!std::equal(starts.begin(), starts.begin() + keptStarts, nowStarts.begin())
            || !std::equal(ends.begin(), ends.begin() + keptEnds, nowEnds.begin()))
            return Fail("a commit with Ctrl changed earlier entries");
        if (nowStarts.size() > keptStarts)
            CheckWrittenPair(nowStarts.back(), nowEnds.back());
    }

    void CheckWrittenPair(const std::string& start, const std::string& end)
    {
        if (!Readable(start) || !Readable(end))
            return Fail("an entry the strip wrote does not read back: " + start + " " + end);
        // The strip itself says which texts lie in the month on show: CurrentDate's text may be
        // written without the century or the year, which the strip keeps, and its caption stays
        // as written when the regional settings change.
        std::uint16_t y1, m1, d1, y2, m2, d2;
        DecodeDate(StrToDate(start), y1, m1, d1);
        DecodeDate(StrToDate(end), y2, m2, d2);
        if (FStrip.DateTextToSlotDay(start) != d1 || FStrip.DateTextToSlotDay(end) != d2 || y2 != y1 || m2 != m1
            || d1 > d2)
            Fail("the strip wrote a range that is not one stretch of the month on show: " + start + " " + end
                 + " while CurrentDate is '" + FStrip.CurrentDate().str() + "'");
    }

    void CheckUnchanged(const std::vector<std::string>& starts, const std::vector<std::string>& ends)
    {
        if (Lines(*FStrip.SelectedStartDate()) != starts || Lines(*FStrip.SelectedEndDate()) != ends)
            Fail("a release that committed nothing changed the lists");
    }

    // "Set Date(s)": the memos, as the last release left them or edited, into the lists.
    void SetDates()
    {
        for (TStringList* memo : {&FMemo1, &FMemo2}) {
            if (FRandom.Chance(0.5))
                continue;
            TStringList edited;
            for (int i = 0; i < memo->Count(); ++i) {
                if (FRandom.Chance(0.8))
                    edited.Add(FRandom.Chance(0.8) ? memo->Get(i) : FRandom.DateText());
            }
            for (int extra = FRandom.Between(0, 3); extra > 0; --extra)
                edited.Add(FRandom.DateText());
            memo->Assign(&edited);
        }
        Note("Set Date(s) with " + std::to_string(FMemo1.Count()) + " and " + std::to_string(FMemo2.Count())
             + " lines");
        FStrip.SelectedStartDate()->Assign(&FMemo1);
        FStrip.SelectedEndDate()->Assign(&FMemo2);
        FStrip.Invalidate();
        FImbalance = FMemo1.Count() - FMemo2.Count();
        ++FSetDates;
    }

    // The strip stored as a description and read into a new strip, which takes the stored
    // values through its writers; a value the settings in force reject is counted, as the
    // program start would show it. From the second store on, the text does not change.
    void StoreAndRead()
    {
        ++FStores;
        Note("store and read");
        try {
            std::string stored = WriteComponent(FStrip);
            if (FStores % 100 == 0) {
                WriteFileAtomically(FStorePath, stored);
                if (FileSystem::ReadFile(FStorePath) != stored)
                    return Fail("a stored file does not read back as written");
            }
            std::string again = StoreOfRead(stored);
            if (!again.empty() && StoreOfRead(again) != again)
                Fail("a store read back does not store the same text:\n" + again);
        } catch (const std::exception& error) {
            Fail(std::string("storing and reading raised: ") + error.what());
        }
    }

    // The store of a new strip read from the text; empty when a value was rejected.
    std::string StoreOfRead(const std::string& text)
    {
        TCalstrip strip(nullptr);
        bool rejected = false;
        ReadComponent(text, strip, {.OnValueRejected = [&](const EConvertError&, int) { rejected = true; }});
        return rejected ? std::string() : WriteComponent(strip);
    }

    // Another profile in force: the strip's texts stay, and what they now mean is read from
    // them as the strip paints, steps and commits. The profiles keep the month first and the
    // separator '/', so that the entries written under one still read under the next.
    void ChangeRegionalSettings()
    {
        static const char* const profiles[] = {
            "[intl]\nsShortDate=m/d/yy\nsDate=/\n",
            "[intl]\nsShortDate=m/d/yyyy\nsDate=/\n",
            "[intl]\nsShortDate=mm/dd/yy\nsDate=/\n",
            "[intl]\nsShortDate=mm/dd/yyyy\nsDate=/\n",
        };
        const char* profile = profiles[FRandom.Between(0, 3)];
        Note(std::string("profile ") + profile);
        std::string warning;
        SetRegional(ParseProfile(profile, warning));
        ++FProfileChanges;
        FStrip.Invalidate();
    }

    void WriteProperty()
    {
        ++FWrites;
        try {
            WriteOneProperty();
        } catch (const std::exception& error) {
            Fail(std::string("a property writer raised: ") + error.what());
        }
        std::int16_t slots = FStrip.DateSlots(), startDay = FStrip.StartDay();
        if (slots < 1 || slots > 31 || startDay < 1 || startDay > 31)
            Fail("DateSlots or StartDay left 1 to 31");
    }

    void WriteOneProperty()
    {
        switch (FRandom.Between(0, 19)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return WriteCurrentDate(FRandom.DateText());
        case 5:
            return Write("StartDate", [&](const std::string& text) { FStrip.SetStartDate(text); });
        case 6:
            return Write("EndDate", [&](const std::string& text) { FStrip.SetEndDate(text); });
        case 7:
        case 8: {
            std::int16_t slots
                = FRandom.Chance(0.3) ? FRandom.AnyInt16() : static_cast<std::int16_t>(FRandom.Between(-5, 40));
            Note("DateSlots " + std::to_string(slots));
            return FStrip.SetDateSlots(slots);
        }
        case 9:
        case 10: {
            std::int16_t day
                = FRandom.Chance(0.3) ? FRandom.AnyInt16() : static_cast<std::int16_t>(FRandom.Between(-5, 40));
            Note("StartDay " + std::to_string(day));
            return FStrip.SetStartDay(day);
        }
        case 11:
        case 12:
            return Resize(true);
        case 13:
            return Resize(false);
        case 14: {
            TColor color = static_cast<TColor>(FRandom.Between(-30, 0xFFFFFF));
            Note("colours " + std::to_string(color));
            FStrip.SetSelectedColor(color);
            return FStrip.SetColor(FRandom.Chance(0.5) ? color : clBtnFace);
        }
        case 15: {
            int height = FRandom.Between(-40, 40);
            Note("font heights " + std::to_string(height));
            FStrip.Font()->SetHeight(height);
            FStrip.DateTextFont()->SetHeight(-height);
            return FStrip.Invalidate();
        }
        case 16: {
            Note("About");
            TStringList lines;
            lines.Add(FRandom.Garbage());
            return FStrip.SetAbout(&lines);
        }
        case 17:
            return FStrip.SetCenterDay(FRandom.Chance(0.5));
        default:
            return WriteCurrentDate(FRandom.Chance(0.5) ? "7/3/96" : "1/1/1");
        }
    }

    // A bound takes any text but one too long to hold, which it refuses.
    template <typename Writer> void Write(const char* property, Writer writer)
    {
        std::string text = FRandom.DateText();
        Note(std::string(property) + " '" + text + "'");
        try {
            writer(text);
        } catch (const EConvertError&) {
            ++FRejectedTexts;
            if (text.size() <= String::capacity)
                Fail(std::string(property) + " rejected a text it can hold: " + text);
        }
    }

    // A text the platform cannot read is rejected with a conversion error that leaves the
    // caption as it was; any other text is taken.
    void WriteCurrentDate(const std::string& text)
    {
        Note("CurrentDate '" + text + "'");
        std::string caption = FStrip.MonthCaption().str();
        try {
            FStrip.SetCurrentDate(text);
        } catch (const EConvertError&) {
            ++FRejectedTexts;
            if (text.empty() || (text.size() <= String::capacity && Readable(String(text))))
                Fail("CurrentDate rejected a readable text: " + text);
            if (FStrip.MonthCaption().str() != caption)
                Fail("a rejected CurrentDate changed the caption");
        }
    }

    // Sizes far out of range are tried along one edge, with the other made small first, so
    // that the surface stays a few million pixels.
    void Resize(bool width)
    {
        int value = FRandom.Chance(0.9) ? FRandom.Between(-4, width ? 1300 : 160) : FRandom.AnyInt16();
        Note(std::string(width ? "Width " : "Height ") + std::to_string(value));
        if (width) {
            if (value > 1300 || FStrip.Height() > 160)
                FStrip.SetHeight(FRandom.Between(0, 70));
            FStrip.SetWidth(value);
        } else {
            if (value > 160 || FStrip.Width() > 1300)
                FStrip.SetWidth(FRandom.Between(0, 440));
            FStrip.SetHeight(value);
        }
    }

    FixedWorld FWorld;
    TempFile FStoreFile;
    std::string FStorePath = FStoreFile.Path;
    RandomInputs FRandom;
    TCalstrip FStrip{nullptr};
    THeadlessHost FHost{FStrip, [this](std::exception_ptr error) { HostError(error); }};
    TStringList FMemo1, FMemo2;
    // How many more entries the start list should hold than the end list.
    int FImbalance = 0;

    Phase FPhase = Phase::Paint;
    bool FPhaseFailed = false;
    bool FFailed = false;
    std::uint64_t FEvent = 0;
    std::deque<std::string> FRecent;
    long FSettledKiB = 0;
    int FMouseDowns = 0, FMouseUps = 0;
    int FPresses = 0, FReleases = 0, FCommits = 0, FWrites = 0, FSetDates = 0, FRejectedTexts = 0;
    int FStores = 0, FProfileChanges = 0;
    int FErrors[4] = {};
};

}  // namespace

TEST(StripSoak, RandomEventsKeepTheListsSound)
{
    std::uint64_t events = EnvironmentNumber("CALSTRIP_SOAK_EVENTS", 100000);
    std::uint64_t seed = EnvironmentNumber("CALSTRIP_SOAK_SEED", 1);
    StripSoak soak(seed);
    bool completed = soak.Run(events);
    soak.Report();
    ASSERT_TRUE(completed) << "seed " << seed;
#ifndef __SANITIZE_ADDRESS__
    // The lists and the glyph caches come and go by a few MiB; a leak of a hundred bytes an
    // event would not. AddressSanitizer's allocator is not the one these counts see.
    EXPECT_LT(soak.GrowthKiB(), 8 * 1024) << "memory grew while the strip ran";
#endif
}
