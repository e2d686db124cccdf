// SPDX-License-Identifier: MIT
#pragma once
// How a message of the widget quotes what a user typed: in one line and of a size that
// does not follow the input's.

#include <QString>
#include <QStringView>

namespace calstrip {

// The most characters of an input that a message quotes.
inline constexpr qsizetype maxQuotedCharacters = 80;

// The input's first maxQuotedCharacters characters, then "..." when there were more; a
// control character as \t, \n, \r or \xHH, a line or paragraph separator as \uHHHH. Any
// other text stands as it is.
QString quotedText(QStringView input);

}  // namespace calstrip
