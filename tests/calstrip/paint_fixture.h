// SPDX-License-Identifier: MIT
#pragma once
// A strip painted on the headless host in colours that tell every part of the picture
// apart, and ways to read it back: pixels of a colour in an area, and whether a text stands
// at a place, judged against the same text drawn by the same canvas on a scratch surface.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vcl/Canvas.h"
#include "tests/calstrip/StripFixture.h"

inline int CountPixels(const TSurface& surface, TRect area, TColor color)
{
    const std::uint32_t pixel = ColorToPixel(color);
    int count = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (surface.Pixel(x, y) == pixel)
                ++count;
    return count;
}

inline bool AllPixels(const TSurface& surface, TRect area, TColor color)
{
    return CountPixels(surface, area, color) == (area.Right - area.Left) * (area.Bottom - area.Top);
}

inline int TextWidthIn(const TFont& font, std::string_view text)
{
    TCanvas canvas;
    canvas.Font().Assign(&font);
    return canvas.TextWidth(text);
}

// Checks that `area` of the surface shows exactly `text` drawn at (x, y) in `font` (its
// colour included) on `background`, and nothing else. Returns a description of the first
// difference, or "" when they agree.
inline std::string TextMismatch(const TSurface& surface, TRect area, const TFont& font, TColor background,
                                std::string_view text, int x, int y)
{
    TSurface scratch(area.Right - area.Left, area.Bottom - area.Top, ColorToPixel(background));
    TCanvas canvas;
    canvas.SetSurface(&scratch);
    canvas.Font().Assign(&font);
    canvas.Brush.Color = background;
    canvas.Brush.Style = bsSolid;
    canvas.TextOut(x - area.Left, y - area.Top, text);

    const std::uint32_t blank = ColorToPixel(background);
    bool inked = false;
    for (int py = area.Top; py < area.Bottom; ++py) {
        for (int px = area.Left; px < area.Right; ++px) {
            const std::uint32_t expected = scratch.Pixel(px - area.Left, py - area.Top);
            if (expected != blank)
                inked = true;
            if (surface.Pixel(px, py) != expected)
                return "pixel (" + std::to_string(px) + ", " + std::to_string(py) + ") differs from \""
                    + std::string(text) + "\" at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return inked ? "" : "\"" + std::string(text) + "\" leaves no ink in the area";
}

inline TFont Colored(const TFont& font, TColor color)
{
    TFont copy;
    copy.Assign(&font);
    copy.SetColor(color);
    return copy;
}

// The two-letter weekday of a day, as the slots show it.
inline const char* WeekdayText(std::chrono::year_month_day date)
{
    static const char* const names[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    return names[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()];
}

inline bool IsWeekend(std::chrono::year_month_day date)
{
    const unsigned day = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
    return day == 0 || day == 6;
}

// The demonstration's strip (624 x 70, 31 slots of 20 pixels, July 1996) in distinct colours.
// With H = 70 the day numbers stand at y 24 and the weekdays at y 36; the day band ends at
// y 47, and the ranges fill y 49 to 66.
class PaintFixture : public StripFixture {
protected:
    static constexpr TColor Background = clTeal;
    static constexpr TColor Lines = clLime;
    static constexpr TColor Shadow = clPurple;
    static constexpr TColor Highlight = clYellow;
    static constexpr TColor DateBox = clNavy;
    static constexpr TColor Selected = clAqua;
    static constexpr TColor Ticks = clOlive;
    static constexpr TColor Numbers = clRed;
    static constexpr TColor Weekend = clBlue;
    static constexpr TColor Weekday = clGreen;
    static constexpr TColor Caption = clFuchsia;

    PaintFixture()
    {
        ApplyDemoValues();
        Strip.SetColor(Background);
        Strip.SetLineColor(Lines);
        Strip.SetShadowColor(Shadow);
        Strip.SetHighlightColor(Highlight);
        Strip.SetDateBoxColor(DateBox);
        Strip.SetSelectedColor(Selected);
        Strip.SetLineSelectColor(Ticks);
        Strip.SetDateColor(Numbers);
        Strip.SetWeekendColor(Weekend);
        Strip.SetWeekdayColor(Weekday);
        Strip.DateTextFont()->SetColor(Caption);
    }

    void Paint()
    {
        Strip.Invalidate();
        ProcessPending();
    }
    const TSurface& Screen() { return Host.Surface(); }
    int SlotWidth() const { return Strip.Width() / Strip.DateSlots(); }
    int SlotX(int slot) const { return 2 + slot * SlotWidth(); }

    // Checks the labels of a slot: the day number over the weekday of that day of the
    // month on show, or, with no month on show, the day number alone.
    std::string LabelMismatch(int slot, int day, std::chrono::year_month month)
    {
        const int x = SlotX(slot);
        const int numberX = day < 9 ? x + 4 : x + 1;
        const TFont numbers = Colored(*Strip.Font(), Numbers);
        if (!month.ok())
            return TextMismatch(Screen(), {x + 1, 24, x + SlotWidth(), 47}, numbers, Background, std::to_string(day),
                                numberX, 35);
        const auto date = month / std::chrono::day(day);
        std::string mismatch = TextMismatch(Screen(), {x + 1, 24, x + SlotWidth(), 36}, numbers, Background,
                                            std::to_string(day), numberX, 24);
        if (!mismatch.empty())
            return mismatch;
        const TFont weekday = Colored(*Strip.Font(), IsWeekend(date) ? Weekend : Weekday);
        return TextMismatch(Screen(), {x + 1, 36, x + SlotWidth(), 47}, weekday, Background, WeekdayText(date), x + 1,
                            36);
    }

    bool SlotBlank(int slot)
    {
        const int x = SlotX(slot);
        return AllPixels(Screen(), {x + 1, 24, x + SlotWidth(), 47}, Background);
    }

    // The middle of a day's slot in the selection band, where a range fills it.
    std::uint32_t DayFill(int day) { return Pixel(SlotX(day - 1) + SlotWidth() / 2, 57); }
};
