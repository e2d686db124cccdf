// SPDX-License-Identifier: MIT
#include "platform/forms/QtText.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/rtl/CodePage.h"

// Converts texts byte by byte through the code page, one byte to one UTF-16 unit each way, and
// builds a Qt font whose family name goes through the same conversion.
QString ToQString(std::string_view text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text)
        result.append(QChar(static_cast<char16_t>(CharacterOfByte(static_cast<unsigned char>(byte)))));
    return result;
}

std::string FromQString(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (QChar character : text)
        result.push_back(ByteOfCharacter(character.unicode()));
    return result;
}

QFont ToQFont(const TFont& font)
{
    QFont result(ToQString(font.Name()));
    result.setBold(font.Style() & fsBold);
    result.setItalic(font.Style() & fsItalic);
    result.setUnderline(font.Style() & fsUnderline);
    result.setStrikeOut(font.Style() & fsStrikeOut);
    int height = font.Height();
    // A height of 0 matches neither branch and leaves Qt's default size.
    if (height < 0) {
        result.setPixelSize(-height);
    } else if (height > 0) {
        // A cell height: scale the character height so that ascent plus descent fits it.
        result.setPixelSize(height);
        // For height 16 with a measured cell of 20, the size becomes 256 / 20 = 12.
        int cell = QFontMetrics(result).height();
        if (cell > height)
            result.setPixelSize(std::max(1, height * height / cell));
    }
    return result;
}
