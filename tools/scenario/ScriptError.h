// SPDX-License-Identifier: MIT
#pragma once
// A command that cannot be carried out: the runner stops with this reason.

#include <stdexcept>

class TScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
