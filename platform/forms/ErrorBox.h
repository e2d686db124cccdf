// SPDX-License-Identifier: MIT
#pragma once
// The error box: a modal message box with the message and an OK button.

#include <string>

void ShowErrorBox(const std::string& title, const std::string& message);
