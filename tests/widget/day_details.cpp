// SPDX-License-Identifier: MIT
// The details of the days: a date's format gives its number's colour, background, font and
// tool tip; the focus day is a property of its own; Escape or a right press drops a drag.
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTextCharFormat>
#include <QToolTip>
#include <functional>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// The box of day's number: its slot's columns, from the caption band's line to the middle of
// the day band, a pixel inside each edge.
QRect NumberArea(const DateStrip& strip, QDate day)
{
    const auto columns = DayColumns(strip, day);
    const int top = strip.height() / 3 + 2;
    return QRect(QPoint(columns->first + 2, top), QPoint(columns->second - 2, strip.height() / 2 - 2));
}

TEST_F(StripTest, AFormatsBackgroundFillsBehindItsDayNumber)
{
    QTextCharFormat format;
    format.setBackground(QColor(0xff, 0xe0, 0xe0));
    Strip.setDateTextFormat(July(14), format);
    const QImage image = Strip.grab().toImage();
    const QRect area = NumberArea(Strip, July(14));
    EXPECT_EQ(image.pixel(area.topLeft()), qRgb(0xff, 0xe0, 0xe0));
    EXPECT_EQ(image.pixel(NumberArea(Strip, July(15)).topLeft()), Strip.backgroundColor().rgb());
}

// The format's italic over the strip's own font: the number comes out as in the strip with
// an italic font, its size and family kept.
TEST_F(StripTest, AFormatsFontSetsOnlyWhatItSetsOverTheStripsFont)
{
    QFont font = Strip.font();
    font.setPixelSize(15);
    Strip.setFont(font);
    const QRect area = NumberArea(Strip, July(14));
    const QImage plain = Strip.grab().toImage().copy(area);
    QTextCharFormat format;
    format.setFontItalic(true);
    Strip.setDateTextFormat(July(14), format);
    const QImage marked = Strip.grab().toImage().copy(area);
    EXPECT_NE(marked, plain);

    // The same number marked by its colour alone, in the strip's italic font.
    QTextCharFormat coloured;
    coloured.setForeground(Strip.dayColor());
    Strip.setDateTextFormat(July(14), coloured);
    font.setItalic(true);
    Strip.setFont(font);
    EXPECT_EQ(Strip.grab().toImage().copy(area), marked);
}

TEST_F(StripTest, AFormatsToolTipIsShownOverItsDayAndTheStripsElsewhere)
{
    QTextCharFormat holiday;
    holiday.setForeground(Qt::red);
    holiday.setToolTip("Assumption Day");
    Strip.setDateTextFormat(July(14), holiday);
    Strip.setToolTip("Leave");
    const auto ask = [&](QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, Strip.mapToGlobal(point));
        QCoreApplication::sendEvent(&Strip, &help);
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000) ? QToolTip::text() : QString();
    };
    EXPECT_EQ(ask(DayPoint(14)), "Assumption Day");
    EXPECT_EQ(ask(DayPoint(15)), "Leave");
    QToolTip::hideText();
}

TEST_F(StripTest, TheFocusDateShowsItsMonthWithinTheBoundsAndSignalsItsMoves)
{
    QSignalSpy focus(&Strip, &DateStrip::focusDateChanged);
    QSignalSpy pages(&Strip, &DateStrip::currentPageChanged);
    Strip.setFocusDate(QDate(2026, 9, 20));
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 9, 20));
    EXPECT_EQ(Strip.monthShown(), 9);
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).toDate(), QDate(2026, 9, 20));
    EXPECT_EQ(pages.count(), 1);

    Strip.setFocusDate(QDate());
    Strip.setFocusDate(QDate(2026, 9, 20));
    EXPECT_EQ(focus.count(), 1) << "an invalid date or the same day";
    Strip.setFocusDate(QDate(2031, 5, 1));
    EXPECT_EQ(Strip.focusDate(), QDate(2026, 12, 31));
    QTest::keyClick(&Strip, Qt::Key_Left);
    EXPECT_EQ(Strip.property("focusDate").toDate(), QDate(2026, 12, 30));
    Strip.setProperty("focusDate", July(4));
    Click(DayPoint(9));
    EXPECT_EQ(focus.count(), 5);
    EXPECT_EQ(focus.last().at(0).toDate(), July(9));
}

struct Cancel {
    const char* name;
    std::function<void(StripTest&, DateStrip&)> cancel;
};

void PrintTo(const Cancel& cancel, std::ostream* out) { *out << cancel.name; }

class CancelledDrag : public StripTest, public ::testing::WithParamInterface<Cancel> {
public:
    using StripTest::DayPoint;
};

// The drag comes back to its first day before it is dropped, so that its release there would
// click it.
TEST_P(CancelledDrag, SelectsNothingAndItsReleaseClicksNothing)
{
    Strip.setSelectedRanges({{July(20), July(22)}});
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);
    const QImage before = Strip.grab().toImage();
    Send(QEvent::MouseButtonPress, DayPoint(5), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(8), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(5), Qt::NoButton, Qt::LeftButton);
    GetParam().cancel(*this, Strip);
    EXPECT_EQ(SelectionPixel(Strip.grab().toImage(), 5), SelectionPixel(before, 5));
    Send(QEvent::MouseMove, DayPoint(9), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, DayPoint(5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(20), July(22)}}));
}

const Cancel cancels[] = {
    {"Escape", [](StripTest&, DateStrip& s) { QTest::keyClick(&s, Qt::Key_Escape); }},
    {"RightPress",
     [](StripTest& t, DateStrip& s) {
         const QPoint point = static_cast<CancelledDrag&>(t).DayPoint(5);
         SendMouse(s, QEvent::MouseButtonPress, point, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
         SendMouse(s, QEvent::MouseButtonRelease, point, Qt::RightButton, Qt::LeftButton);
     }},
};

INSTANTIATE_TEST_SUITE_P(Widget, CancelledDrag, ::testing::ValuesIn(cancels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
