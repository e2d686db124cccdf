// SPDX-License-Identifier: MIT
#pragma once
// The strip's colours. Eight of them a user may set; one not set comes from the widget's
// palette, or from the classic strip's fixed colours under ClassicColors. The ticks of the
// selection band follow the scheme alone.

#include <QColor>
#include <QPalette>
#include <cstddef>

#include <calstrip/DateStrip.h>

namespace calstrip {

enum class ColorRole { Background, Caption, CaptionText, Line, Day, Weekday, Weekend, Selection };
inline constexpr std::size_t ColorRoleCount = 8;

// The colour of role: set when it is valid, else the scheme's.
QColor resolvedColor(ColorRole role, const QColor& set, DateStrip::ColorScheme scheme, const QPalette& palette);
QColor tickColor(DateStrip::ColorScheme scheme, const QPalette& palette);

// A colour as a disabled strip shows it: its lightness, halfway to the ground.
QColor greyed(const QColor& color, const QColor& ground);
// The colour halfway between two others.
QColor halfway(const QColor& a, const QColor& b);

}  // namespace calstrip
