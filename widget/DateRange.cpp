// SPDX-License-Identifier: MIT
#include <calstrip/DateRange.h>

#include <QDebug>

namespace calstrip {

// Writes a range as DateRange(1996-07-03, 1996-07-05) for debug output; the saver then gives the
// stream its own formatting back.
QDebug operator<<(QDebug debug, const DateRange& range)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "DateRange(" << range.first.toString(Qt::ISODate) << ", "
                              << range.last.toString(Qt::ISODate) << ')';
    return debug;
}

}  // namespace calstrip
