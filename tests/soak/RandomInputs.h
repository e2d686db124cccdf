// SPDX-License-Identifier: MIT
#pragma once
// What a user and a program throw at a strip, drawn from a seeded generator: date texts good
// and bad, numbers in and far out of range, pointer positions inside the strip and anywhere
// in the 16-bit plane, buttons and shift keys.

#include <cstdint>
#include <random>
#include <string>

#include "platform/vcl/Controls.h"

class RandomInputs {
public:
    explicit RandomInputs(std::uint64_t seed)
        : FEngine(seed)
    {
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FEngine); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(FEngine); }
    std::int16_t AnyInt16() { return static_cast<std::int16_t>(Between(-32768, 32767)); }

    // Mostly near the month on show (July 1996), sometimes at the ends of the calendar.
    int Year()
    {
        switch (Between(0, 9)) {
        case 0:
            return Between(1, 9999);
        case 1:
            return Chance(0.5) ? 1 : 9999;
        default:
            return Between(1995, 1997);
        }
    }

    // A date text as a user might type one, or as a program might write one.
    std::string DateText()
    {
        int month = Chance(0.9) ? Between(1, 12) : Between(0, 99);
        int day = Chance(0.9) ? Between(1, 31) : Between(0, 99);
        int year = Year();
        std::string m = std::to_string(month), d = std::to_string(day);
        switch (Between(0, 11)) {
        case 0:
            return m + "/" + d + "/" + std::to_string(year % 100);  // short date
        case 1:
            return m + "/" + d;  // no year
        case 2:
            return " " + m + " / " + d + " / " + std::to_string(year) + " ";  // blanks
        case 3:
            return "";
        case 4:
            return Garbage();
        case 5:
            return std::string(static_cast<std::size_t>(Between(256, 400)), '7');  // too long
        case 6:
            return m + "-" + d + "-" + std::to_string(year);  // wrong separator
        case 7:
            return m + "/" + d + "/" + std::to_string(year) + "x";  // trailing text
        default:
            return m + "/" + d + "/" + std::to_string(year);  // list entry
        }
    }

    std::string Garbage()
    {
        std::string text;
        int length = Between(0, 40);
        for (int i = 0; i < length; ++i)
            text += static_cast<char>(Chance(0.1) ? Between(1, 255) : Between(' ', '~'));
        return text;
    }

    TMouseButton Button()
    {
        switch (Between(0, 5)) {
        case 0:
            return mbRight;
        case 1:
            return mbMiddle;
        default:
            return mbLeft;
        }
    }

    TShiftState Keys()
    {
        TShiftState shift = 0;
        if (Chance(0.4))
            shift |= ssCtrl;
        if (Chance(0.2))
            shift |= ssShift;
        if (Chance(0.05))
            shift |= ssAlt;
        return shift;
    }

    TShiftState HeldButtons()
    {
        TShiftState held = 0;
        if (Chance(0.5))
            held |= ssLeft;
        if (Chance(0.1))
            held |= ssRight;
        if (Chance(0.1))
            held |= ssMiddle;
        return held;
    }

    // Mostly on and around the strip, on its bands and arrows; sometimes anywhere.
    std::int16_t X(int width) { return Chance(0.9) ? static_cast<std::int16_t>(Between(-8, width + 8)) : AnyInt16(); }
    std::int16_t Y(int height) { return Chance(0.9) ? static_cast<std::int16_t>(Between(-8, height + 8)) : AnyInt16(); }

private:
    std::mt19937_64 FEngine;
};
