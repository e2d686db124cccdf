// SPDX-License-Identifier: MIT
// The date strip in a small application. With --self-test it adds ranges through the API,
// prints the list the window shows, and ends.
#include <QApplication>
#include <QTextStream>
#include <calstrip/DateStrip.h>

#include "RangesWindow.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    RangesWindow window;
    if (application.arguments().contains(QStringLiteral("--self-test"))) {
        calstrip::DateStrip& strip = window.strip();
        strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        strip.setCurrentPage(2026, 7);
        strip.addRange({QDate(2026, 7, 10), QDate(2026, 7, 12)});
        strip.addRange({QDate(2026, 7, 24), QDate(2026, 7, 20)});
        strip.addRange({QDate(2026, 7, 31), QDate(2026, 7, 31)});
        QTextStream out(stdout);
        for (const QString& line : window.rangeLines())
            out << line << '\n';
        return 0;
    }
    window.resize(720, 320);
    window.show();
    return application.exec();
}
