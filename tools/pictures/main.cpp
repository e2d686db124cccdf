// SPDX-License-Identifier: MIT
// Saves a picture of the date strip for the documentation:
//     strip-pictures OUT.png [--dark] [--locale NAME] [--selected]
// at the device pixel ratio of the screen (QT_SCALE_FACTOR sets it on Qt's offscreen
// platform), with July 1996 on show and a week selected; with --range-edit, a range field
// on a form with its popup open on that week.
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTextStream>
#include <calstrip/DateStrip.h>

#include "RangeEditPicture.h"

namespace {

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x30));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x36));
    dark.setColor(QPalette::ButtonText, QColor(0xD8, 0xD8, 0xDC));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x5C, 0xAA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x7A, 0xB0, 0xFF));
    dark.setColor(QPalette::Mid, QColor(0x5A, 0x5A, 0x62));
    dark.setColor(QPalette::Dark, QColor(0x14, 0x14, 0x18));
    dark.setColor(QPalette::Light, QColor(0x4A, 0x4A, 0x52));
    return dark;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: strip-pictures OUT.png [--dark] [--locale NAME] [--range-edit]\n";
        return 2;
    }
    if (arguments.contains(QStringLiteral("--range-edit"))) {
        if (saveRangeEditPicture(arguments[1]))
            return 0;
        QTextStream(stderr) << "strip-pictures: cannot write " << arguments[1] << '\n';
        return 1;
    }
    calstrip::DateStrip strip;
    if (arguments.contains(QStringLiteral("--dark")))
        strip.setPalette(DarkPalette());
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--locale")); at > 0 && at + 1 < arguments.size()) {
        const QLocale locale(arguments[at + 1]);
        strip.setLocale(locale);
        strip.setLayoutDirection(locale.textDirection());
    }
    strip.setDateRange(QDate(1996, 7, 1), QDate(1996, 12, 31));
    strip.setCurrentPage(1996, 7);
    strip.addRange({QDate(1996, 7, 8), QDate(1996, 7, 12)});
    strip.resize(strip.sizeHint());
    // The picture shows no focus frame.
    strip.setFocusPolicy(Qt::NoFocus);
    strip.show();
    QApplication::processEvents();
    if (!strip.grab().save(arguments[1])) {
        QTextStream(stderr) << "strip-pictures: cannot write " << arguments[1] << '\n';
        return 1;
    }
    return 0;
}
