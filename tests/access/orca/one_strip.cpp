// SPDX-License-Identifier: MIT
// A window that shows one date strip with the keyboard focus, for a screen reader to read:
// the month of today, today the focus day, as a user first meets the strip.
#include <QApplication>
#include <calstrip/DateStrip.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    calstrip::DateStrip strip;
    strip.setWindowTitle(QStringLiteral("One strip"));
    strip.resize(720, 90);
    strip.show();
    return application.exec();
}
