// SPDX-License-Identifier: MIT
#pragma once
// Errors of the form storage.

#include <string>

#include "platform/rtl/SysUtils.h"

class EFilerError : public Exception {
public:
    using Exception::Exception;
};

// A description that cannot be read: its message names the line and what was expected.
class EReadError : public EFilerError {
public:
    using EFilerError::EFilerError;
};

// Raises EReadError "Line <line>: <message>".
[[noreturn]] inline void FailAtLine(int line, const std::string& message)
{
    throw EReadError("Line " + std::to_string(line) + ": " + message);
}

// A component that cannot be written, for instance a reference to a component of
// another owner.
class EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
};
