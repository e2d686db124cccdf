// SPDX-License-Identifier: MIT
#pragma once
// Exceptions and number texts of the runtime library.

#include <cstdint>
#include <stdexcept>
#include <string>

// The base of the platform's exceptions; what() is the message an error box shows.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that cannot be converted: a date text that is no date, an impossible date,
// an object that cannot be assigned.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

std::string IntToStr(std::int64_t value);
