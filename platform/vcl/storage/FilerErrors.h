// SPDX-License-Identifier: MIT
#pragma once
// Errors of the form storage.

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

// A component that cannot be written, for instance a reference to a component of
// another owner.
class EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
};
