// SPDX-License-Identifier: MIT
// A range's text and stream forms, from any bytes.
//
// Input: the text read with DateRange::fromString, and the same bytes read as a stream at
// the stream versions Qt writes dates by (32-bit days before Qt 5, 64-bit days since).
//
// A text is either refused as an invalid range or read as a range that writes back as the
// very same text: the form has one spelling for each range. A stream is read as a range or
// leaves a failed status and an invalid range; what was read writes back as the same bytes.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <calstrip/DateRange.h>

#include "fuzz/FuzzInput.h"

namespace {

void CheckText(const QString& text)
{
    const calstrip::DateRange range = calstrip::DateRange::fromString(text);
    if (!range.isValid())
        return;
    Expect(range.toString() == text, "a range read from a text writes back as that text", text.toStdString());
}

void CheckStream(const QByteArray& bytes, QDataStream::Version version)
{
    QDataStream in(bytes);
    in.setVersion(version);
    calstrip::DateRange range{QDate(2026, 7, 10), QDate(2026, 7, 14)};
    in >> range;
    if (in.status() != QDataStream::Ok) {
        Expect(!range.first.isValid() && !range.last.isValid(), "a failed read leaves an invalid range");
        return;
    }
    QByteArray written;
    QDataStream out(&written, QIODevice::WriteOnly);
    out.setVersion(version);
    out << range;
    Expect(bytes.startsWith(written), "a range read from a stream writes back as its bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckText(QString::fromUtf8(bytes));
    CheckText(QString::fromLatin1(bytes));
    CheckStream(bytes, QDataStream::Qt_4_0);
    CheckStream(bytes, QDataStream::Qt_6_4);
    return 0;
}
