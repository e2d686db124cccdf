// SPDX-License-Identifier: MIT
#pragma once
// Readable failures for tests that use DateRange alone: a range as the library's QDebug
// operator writes it.

#include <QDebug>
#include <calstrip/DateRange.h>
#include <ostream>

namespace calstrip {
inline void PrintTo(const DateRange& range, std::ostream* out)
{
    QString text;
    QDebug(&text) << range;
    *out << text.toStdString();
}
}  // namespace calstrip
