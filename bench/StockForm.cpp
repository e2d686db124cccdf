// SPDX-License-Identifier: MIT
// What a developer would build instead of the demonstration form: the same layout from
// Qt's stock widgets, plainly. With the argument "calendar" a QCalendarWidget stands where
// the strip is; without it the place stays empty, which is the form without the strip.

#include <QApplication>
#include <QCalendarWidget>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Form1");
    QFont font("Arial");
    font.setPixelSize(11);
    window.setFont(font);
    // The demonstration form's client area: 677 x 356 less its frame and caption.
    window.resize(669, 329);

    if (argc > 1 && std::strcmp(argv[1], "calendar") == 0) {
        auto* calendar = new QCalendarWidget(&window);
        calendar->setGeometry(23, 11, 624, 70);
    }
    auto* hint = new QLabel("Hint: Hold the [Ctrl] key down for multiple selections!", &window);
    hint->setGeometry(7, 304, 248, 14);
    const QString lines = "This is just a memo box to peek at the \nTDateList set by the component!\n";
    auto* starts = new QPlainTextEdit(lines, &window);
    starts->setGeometry(147, 98, 185, 136);
    auto* ends = new QPlainTextEdit(lines, &window);
    ends->setGeometry(338, 98, 185, 136);
    auto* done = new QPushButton("Done", &window);
    done->setGeometry(342, 266, 82, 27);
    auto* setDates = new QPushButton("Set Date(s)", &window);
    setDates->setGeometry(245, 266, 82, 27);

    window.show();
    return application.exec();
}
