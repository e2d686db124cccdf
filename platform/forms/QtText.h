// SPDX-License-Identifier: MIT
#pragma once
// Texts and fonts between the platform and Qt. The platform's texts are bytes in
// Windows-1252; a character that code page lacks becomes '?'.

#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/vcl/Font.h"

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// The Qt font of a platform font: the family, the height (a negative one is the character
// height in pixels, a positive one the cell height), bold, italic, underline and strikeout.
QFont ToQFont(const TFont& font);
