// SPDX-License-Identifier: MIT
#include "QuotedText.h"

namespace calstrip {

namespace {

// Makes a bounded, one-line quotation of typed text: quotedText() cuts the input first, then sends
// control and separator characters through escaped() and copies the rest.
QString escaped(QChar c)
{
    switch (c.unicode()) {
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    const bool small = c.unicode() <= 0xFF;
    return (small ? QStringLiteral("\\x") : QStringLiteral("\\u"))
        + QString::number(c.unicode(), 16).toUpper().rightJustified(small ? 2 : 4, u'0');
}

}  // namespace

QString quotedText(QStringView input)
{
    QString quoted;
    // The cut counts input characters, not output: 80 tabs still give 160 characters.
    const QStringView shown = input.first(std::min(input.size(), maxQuotedCharacters));
    for (const QChar c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            quoted += escaped(c);
        else
            quoted += c;
    }
    if (input.size() > shown.size())
        quoted += QStringLiteral("...");
    return quoted;
}

}  // namespace calstrip
