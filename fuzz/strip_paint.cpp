// SPDX-License-Identifier: MIT
// The strip painting arbitrary list entries under an arbitrary CurrentDate, slot count,
// start day, size and fonts, on the headless host.
//
// Input lines:
//   1. CurrentDate, written through its writer
//   2. numbers separated by blanks, each optional: DateSlots, StartDay, Width (taken modulo
//      640), Height (modulo 80), Font.Height, DateTextFont.Height (each modulo 128). Every
//      slot rule shows within these sizes; surfaces up to the surface's limit and fonts
//      beyond reason are the form target's (a fresh large surface or a new huge glyph size
//      each run would spend the run on page faults and rasterising).
//   3. the font of both fonts: its first byte picks one of a few names (the defaults when
//      empty). Any name takes the same path through fontconfig's nearest match; a new name
//      each run would only time fontconfig's ranking of every installed face.
//   4. the profile's sShortDate, 5. its sDate: the regional settings come from the
//      profile's reader, as a user's do
//   6... list entries: one for SelectedStartDate, one for SelectedEndDate, in turn
//
// The paint ends, and the paint it schedules by snapping the width leaves the host idle.
// The only error is EConvertError, and only while CurrentDate is not readable.
//
// Each input makes its strip; one host paints them all in turn, in the surface it keeps. A
// surface of its own for each (over 128 KiB) was fresh pages from the system every time
// under AddressSanitizer, a third of the run; the surface kept has the bounds of its pixels
// all the same.

#include <chrono>
#include <iterator>
#include <sanitizer/lsan_interface.h>
#include <sstream>
#include <string>

#include "calstrip/Calstrip.h"
#include "fuzz/FuzzInput.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"
#include "platform/vcl/HeadlessHost.h"

namespace {

THeadlessHost* Host = nullptr;
int PaintErrors = 0;

struct Numbers {
    int dateSlots = 31, startDay = 1, width = 624, height = 70, fontHeight = -9, captionHeight = -13;
};

Numbers ReadNumbers(std::string_view line)
{
    Numbers numbers;
    std::istringstream words{std::string(line)};
    int* fields[] = {&numbers.dateSlots, &numbers.startDay,   &numbers.width,
                     &numbers.height,    &numbers.fontHeight, &numbers.captionHeight};
    for (int* field : fields) {
        long long value;
        if (!(words >> value))
            break;
        *field = static_cast<int>(value);
    }
    numbers.width %= 640;
    numbers.height %= 80;
    numbers.fontHeight %= 128;
    numbers.captionHeight %= 128;
    return numbers;
}

std::string FontName(std::string_view line)
{
    static constexpr const char* names[]
        = {"MS Sans Serif", "Small Fonts", "Arial", "DejaVu Sans", "Liberation Serif", "No Such Face", ""};
    if (line.empty())
        return "";
    return names[static_cast<unsigned char>(line[0]) % std::size(names)];
}

bool Readable(const String& text)
{
    try {
        StrToDate(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FixClock(ClockReading{std::chrono::year{1996} / 7 / 3, std::chrono::hours{12}});
    // The first text drawn sets fontconfig up, which loses a few bytes while it reads its
    // configuration: do that here, with leak checking off for it alone.
    __lsan::ScopedDisabler fontconfigSetUp;
    TCalstrip strip(nullptr);
    Host = new THeadlessHost(strip, [](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const EConvertError&) {
            ++PaintErrors;
        }
    });
    strip.Invalidate();
    Host->ProcessUntilIdle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLines input(data, size);
    std::string currentDate(input.Next());
    Numbers numbers = ReadNumbers(input.Next());
    std::string fontName = FontName(input.Next());
    std::string profile = "[intl]\nsShortDate=" + std::string(input.Next());
    profile += "\nsDate=" + std::string(input.Next()) + "\n";
    std::string warning;
    SetRegional(ParseProfile(profile, warning));

    TCalstrip strip(nullptr);
    strip.SetDateSlots(static_cast<std::int16_t>(numbers.dateSlots));
    strip.SetStartDay(static_cast<std::int16_t>(numbers.startDay));
    strip.SetWidth(numbers.width);
    strip.SetHeight(numbers.height);
    strip.Font()->SetHeight(numbers.fontHeight);
    strip.DateTextFont()->SetHeight(numbers.captionHeight);
    if (!fontName.empty()) {
        strip.Font()->SetName(fontName);
        strip.DateTextFont()->SetName(fontName);
    }
    try {
        strip.SetCurrentDate(currentDate);
    } catch (const EConvertError&) {
    }
    TStringList starts, ends;
    for (bool start = true; !input.AtEnd(); start = !start)
        (start ? starts : ends).Add(input.Next());
    strip.SelectedStartDate()->Assign(&starts);
    strip.SelectedEndDate()->Assign(&ends);

    // Hosted once it has its size: the surface takes that size once.
    PaintErrors = 0;
    Host->Host(strip);
    strip.Invalidate();
    Expect(Host->ProcessUntilIdle(3), "a paint and the one its width snap asks for leave the host idle");
    if (Readable(strip.CurrentDate()) || strip.CurrentDate().empty())
        Expect(PaintErrors == 0, "a strip whose CurrentDate reads paints without an error", strip.CurrentDate());
    return 0;
}
