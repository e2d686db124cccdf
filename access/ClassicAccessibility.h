// SPDX-License-Identifier: MIT
#pragma once
// Makes the classic strips of a program readable by screen readers: from now on, the Qt
// host of a TCalstrip answers Qt's accessibility bridges as a table of days (see
// StripAccessible.h). Call once after the application object is made.

namespace calstrip::access {

void InstallClassicAccessibility();

}  // namespace calstrip::access
