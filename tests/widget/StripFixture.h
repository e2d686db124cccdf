// SPDX-License-Identifier: MIT
#pragma once
// A strip shown at a fixed size on July 2026 within the year 2026, and mouse input sent to
// it as the window system would: presses, moves and releases at the middle of a day's slot.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <calstrip/DateStrip.h>
#include <optional>
#include <ostream>

// Readable failures: dates, texts and ranges as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QColor& color, std::ostream* out) { *out << color.name().toStdString(); }
inline void PrintTo(QDate date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }
namespace calstrip {
inline void PrintTo(const DateRange& range, std::ostream* out)
{
    *out << range.first.toString(Qt::ISODate).toStdString() << ".." << range.last.toString(Qt::ISODate).toStdString();
}
}  // namespace calstrip

// The columns of day's slot in strip, found through dateAt along the middle of the strip.
inline std::optional<std::pair<int, int>> DayColumns(const calstrip::DateStrip& strip, QDate day)
{
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < strip.width(); ++x) {
        if (strip.dateAt(QPoint(x, strip.height() / 2)) != day)
            continue;
        if (!columns)
            columns = std::pair(x, x);
        columns->second = x;
    }
    return columns;
}

// A mouse event sent to widget as the window system sends it.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPointF point, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, buttons, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

class StripTest : public ::testing::Test {
protected:
    StripTest()
    {
        Strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        Strip.setCurrentPage(2026, 7);
        Strip.resize(624, Strip.sizeHint().height());
        Strip.show();
    }

    std::optional<std::pair<int, int>> Columns(QDate day) const { return DayColumns(Strip, day); }

    QPoint DayPoint(int day) const
    {
        const auto columns = Columns(QDate(Strip.yearShown(), Strip.monthShown(), day));
        EXPECT_TRUE(columns) << "no slot for day " << day;
        return QPoint(columns ? (columns->first + columns->second) / 2 : 0, Strip.height() / 2);
    }

    void Send(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SendMouse(Strip, type, point, button, buttons, modifiers);
    }

    // A left-button drag from one point to another, with modifiers held at the release.
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, atRelease);
    }
    void DragDays(int from, int to, Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        Drag(DayPoint(from), DayPoint(to), atRelease);
    }
    void Click(QPointF point, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, point, button, button);
        Send(QEvent::MouseButtonRelease, point, button, Qt::NoButton);
    }

    // The colour in the middle of day's slot low in the selection band.
    QRgb SelectionPixel(const QImage& image, int day) const
    {
        return image.pixel(DayPoint(day).x(), Strip.height() - 6);
    }

    static QDate July(int day) { return QDate(2026, 7, day); }

    calstrip::DateStrip Strip;
};

// The fixture's strip inside a window of its own (a dialog, say), at the top of its layout,
// with room below for other widgets. The strip leaves the window before either is
// destroyed, as the window does not own it.
template <typename Window> class StripInWindowTest : public StripTest {
protected:
    StripInWindowTest()
        : Layout(new QVBoxLayout(&Host))
    {
        Layout->addWidget(&Strip);
    }
    ~StripInWindowTest() override { Strip.setParent(nullptr); }

    // Shows the window, active, with the keyboard focus on the strip.
    void ShowWithFocus()
    {
        Host.show();
        Host.activateWindow();
        Strip.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Strip.hasFocus(); }));
    }

    Window Host;
    QVBoxLayout* Layout;
};
