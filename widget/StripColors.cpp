// SPDX-License-Identifier: MIT
#include "StripColors.h"

#include <array>

namespace calstrip {

namespace {

// The classic strip's colours as its system colours are by default: a grey face, a navy
// caption with white text, black lines and days, blue weekends and a navy selection.
constexpr std::array<QRgb, ColorRoleCount> ClassicColors = {
    0xC0C0C0,  // Background
    0x000080,  // Caption
    0xFFFFFF,  // CaptionText
    0x000000,  // Line
    0x000000,  // Day
    0x000000,  // Weekday
    0x0000FF,  // Weekend
    0x000080,  // Selection
};
constexpr QRgb ClassicTick = 0x808080;

QPalette::ColorRole paletteRole(ColorRole role)
{
    switch (role) {
    case ColorRole::Background:
        return QPalette::Button;
    case ColorRole::Caption:
        return QPalette::Highlight;
    case ColorRole::CaptionText:
        return QPalette::HighlightedText;
    case ColorRole::Line:
        return QPalette::Dark;
    case ColorRole::Day:
    case ColorRole::Weekday:
        return QPalette::Text;
    case ColorRole::Weekend:
        return QPalette::Link;
    case ColorRole::Selection:
        break;
    }
    return QPalette::Highlight;
}

}  // namespace

QColor resolvedColor(ColorRole role, const QColor& set, DateStrip::ColorScheme scheme, const QPalette& palette)
{
    if (set.isValid())
        return set;
    if (scheme == DateStrip::ClassicColors)
        return QColor(ClassicColors[static_cast<std::size_t>(role)]);
    return palette.color(paletteRole(role));
}

QColor tickColor(DateStrip::ColorScheme scheme, const QPalette& palette)
{
    return scheme == DateStrip::ClassicColors ? QColor(ClassicTick) : palette.color(QPalette::Mid);
}

QColor greyed(const QColor& color, const QColor& ground)
{
    const int grey = (qGray(color.rgb()) + qGray(ground.rgb())) / 2;
    return QColor(grey, grey, grey);
}

QColor halfway(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace calstrip
