// SPDX-License-Identifier: MIT
// A user's smallest program: a strip, two ranges through the API, the list printed through
// the library's QDebug operator, the property system reading them back, and the first in
// its text form, with the ranges' type known by name from the start, as QSettings needs it;
// and a delegate that shows a table's ranges as strips, moved to another month.
#include <QApplication>
#include <QDebug>
#include <QStyleOptionViewItem>
#include <QTextStream>
#include <calstrip/DateStrip.h>
#include <calstrip/DateStripDelegate.h>
#include <calstrip/Version.h>

int main(int argc, char** argv)
{
    // QSettings reads a stored list by its type's name, known once the library is loaded.
    const bool storable = QMetaType::fromName("QList<calstrip::DateRange>").hasRegisteredDataStreamOperators();
    QApplication application(argc, argv);
    calstrip::DateStrip strip;
    int changes = 0;
    QObject::connect(&strip, &calstrip::DateStrip::selectionChanged, [&] { ++changes; });
    strip.addRange({QDate(2026, 3, 2), QDate(2026, 3, 6)});
    strip.addRange({QDate(2026, 3, 20), QDate(2026, 3, 16)});

    calstrip::DateStripDelegate delegate;
    int pages = 0;
    QObject::connect(&delegate, &calstrip::DateStripDelegate::currentPageChanged, [&] { ++pages; });
    delegate.setCurrentPage(2026, 3);
    QStyleOptionViewItem option;
    option.font = strip.font();

    QString text;
    QDebug(&text).noquote() << strip.property("selectedRanges").value<QList<calstrip::DateRange>>();
    QTextStream out(stdout);
    out << "calstrip " << CALSTRIP_VERSION_STRING << '\n'
        << text.trimmed() << '\n'
        << changes << " changes\n"
        << strip.selectedRanges().constFirst().toString() << (storable ? " storable\n" : " not storable\n")
        << "delegate on " << delegate.yearShown() << '-' << delegate.monthShown() << " after " << pages << " change, "
        << (delegate.sizeHint(option, {}) == strip.sizeHint() ? "sized as the strip\n" : "sized otherwise\n");
    return 0;
}
