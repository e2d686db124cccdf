// SPDX-License-Identifier: MIT
#pragma once
// Makes the classic strips of a program readable by screen readers: from now on, the Qt
// host of a TCalstrip answers Qt's accessibility bridges as a table of days (see
// StripAccessible.h). Call it once the application object is made and before the forms
// are, since Qt keeps the interface it first made for a widget; a second call changes nothing.

namespace calstrip::access {

void InstallClassicAccessibility();

}  // namespace calstrip::access
