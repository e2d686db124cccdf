// SPDX-License-Identifier: MIT
// A window that shows one date strip of three months, July to September 1996, within that
// year, for a screen reader to read.
#include <QApplication>
#include <calstrip/DateStrip.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    calstrip::DateStrip strip;
    strip.setWindowTitle(QStringLiteral("Three months"));
    strip.setDateRange(QDate(1996, 1, 1), QDate(1996, 12, 31));
    strip.setMonthsShown(3);
    strip.setCurrentPage(1996, 7);
    strip.resize(960, 90);
    strip.show();
    return application.exec();
}
