// SPDX-License-Identifier: MIT
// The strip keeps nothing of its pictures, and what the program keeps between paints is
// kept for all it depends on: after any change a strip that was painted before shows what a
// new strip in the same state shows, strips of one month in other looks each show their
// own, and a drag repaints only the part of the selection band it changed.

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCharFormat>
#include <functional>
#include <memory>

#include "PaintedRegions.h"
#include "StripFixture.h"

namespace {

// The function is applied to two strips in turn, so it must have the same effect on each and
// depend on nothing but the strip it is given.
struct Change {
    const char* name;
    std::function<void(calstrip::DateStrip&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// The platform's second screen (two-screens.json), as a window moved there meets it.
QScreen* ScreenAtRatioTwo()
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == 2)
            return screen;
    // ADD_FAILURE marks the test as failed but lets it run on, so the primary screen is returned
    // to give the caller a pointer it can use.
    ADD_FAILURE() << "no screen at device pixel ratio 2: run on " CALSTRIP_TEST_PLATFORM;
    return QGuiApplication::primaryScreen();
}

// The strip's slots are 20 pixels wide: in its own font (12 pixels) no two letters fit,
// and the weekdays are the narrow names.
void SetFontPixelSize(calstrip::DateStrip& strip, int pixels)
{
    QFont font = strip.font();
    font.setPixelSize(pixels);
    strip.setFont(font);
}

QDate July(int day) { return QDate(2026, 7, day); }

// The common state from which both strips of a comparison start. The bounds are set before the
// page and the selection, because those are held to the bounds in force when they are set.
void Prepare(calstrip::DateStrip& strip)
{
    strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    strip.setCurrentPage(2026, 7);
    strip.setSelectedRanges({{July(3), July(5)}});
    strip.resize(624, strip.sizeHint().height());
}

class AfterAChange : public ::testing::TestWithParam<Change> { };

TEST_P(AfterAChange, AStripShowsWhatANewStripShows)
{
    calstrip::DateStrip changed;
    Prepare(changed);
    changed.show();
    // This first paint is the point of the test: it fills whatever is kept between paints, so that
    // something out of date could show up after the change.
    const QImage before = changed.grab().toImage();
    GetParam().apply(changed);
    // Some changes act only through posted events, such as a new layout; they have to be delivered
    // before the picture is taken.
    QCoreApplication::sendPostedEvents();

    calstrip::DateStrip fresh;
    Prepare(fresh);
    // The new strip gets the change before it is ever shown or painted, so nothing of the old look
    // can be left in it.
    GetParam().apply(fresh);
    fresh.show();
    QCoreApplication::sendPostedEvents();

    const QImage after = changed.grab().toImage();
    // Guards the comparison below, which would also pass for a change that had no visible effect
    // at all.
    EXPECT_NE(after, before) << "the change shows nothing";
    EXPECT_EQ(after, fresh.grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Widget, AfterAChange,
    ::testing::Values(Change{"other_ranges",
                             [](calstrip::DateStrip& s) {
                                 s.setSelectedRanges({{July(10), July(20)}});
                             }},
                      Change{"no_ranges", [](calstrip::DateStrip& s) { s.clearSelection(); }},
                      Change{"next_month", [](calstrip::DateStrip& s) { s.showNextMonth(); }},
                      Change{"last_month_of_the_bounds", [](calstrip::DateStrip& s) { s.setCurrentPage(2026, 12); }},
                      Change{"bold_font",
                             [](calstrip::DateStrip& s) {
                                 QFont font = s.font();
                                 font.setBold(true);
                                 s.setFont(font);
                             }},
                      Change{"day_colour", [](calstrip::DateStrip& s) { s.setDayColor(Qt::red); }},
                      Change{"caption_colour", [](calstrip::DateStrip& s) { s.setCaptionColor(Qt::darkGreen); }},
                      Change{"marked_day",
                             [](calstrip::DateStrip& s) {
                                 // The bold weight changes the shape of the number as well as its
                                 // colour, so both must come through in the repaint.
                                 QTextCharFormat format;
                                 format.setForeground(Qt::red);
                                 format.setFontWeight(QFont::Bold);
                                 s.setDateTextFormat(July(14), format);
                             }},
                      Change{"disabled", [](calstrip::DateStrip& s) { s.setEnabled(false); }},
                      Change{"dark_palette",
                             [](calstrip::DateStrip& s) {
                                 QPalette dark = s.palette();
                                 dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x34));
                                 dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x12));
                                 s.setPalette(dark);
                             }},
                      Change{"classic_colours", [](calstrip::DateStrip& s) { s.setColorScheme(s.ClassicColors); }},
                      Change{"style",
                             [](calstrip::DateStrip& s) {
                                 // QWidget::setStyle() does not take ownership, so the style must
                                 // outlive the strips; being static, it does, and both strips
                                 // share it. It is chosen as the one that differs from the style
                                 // in use, since setting the same kind again would show nothing.
                                 static const std::unique_ptr<QStyle> other(QStyleFactory::create(
                                     s.style()->name() == QStringLiteral("windows") ? "Fusion" : "Windows"));
                                 s.setStyle(other.get());
                             }},
                      Change{"locale",
                             [](calstrip::DateStrip& s) { s.setLocale(QLocale(QLocale::German, QLocale::Germany)); }},
                      Change{"right_to_left", [](calstrip::DateStrip& s) { s.setLayoutDirection(Qt::RightToLeft); }},
                      Change{"narrower", [](calstrip::DateStrip& s) { s.resize(500, s.height()); }},
                      Change{"font_with_two_letter_weekdays", [](calstrip::DateStrip& s) { SetFontPixelSize(s, 8); }},
                      Change{"font_with_short_weekdays", [](calstrip::DateStrip& s) { SetFontPixelSize(s, 6); }},
                      Change{"moved_to_a_screen_at_ratio_2",
                             [](calstrip::DateStrip& s) {
                                 QScreen* screen = ScreenAtRatioTwo();
                                 // The strip is assigned to the screen and then moved into its
                                 // area. A picture kept at ratio 1 would have too few pixels here.
                                 s.setScreen(screen);
                                 s.move(screen->geometry().topLeft());
                             }},
                      Change{"font_reaching_the_selection_band",
                             [](calstrip::DateStrip& s) {
                                 QFont font = s.font();
                                 // Sized from the strip's own height, so that the text becomes
                                 // large enough to overlap the band.
                                 font.setPixelSize(s.height() / 2);
                                 s.setFont(font);
                             }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Two strips of one month, each in a look of its own, painted in turns: each shows what it
// shows when the program has kept nothing.
TEST(SharedPictures, StripsOfOneMonthInOtherLooksEachShowTheirOwn)
{
    // Declared before the strips, so it is destroyed after them: locals go in reverse order, and
    // setStyle() leaves ownership here.
    const std::unique_ptr<QStyle> other(
        QStyleFactory::create(QApplication::style()->name() == QStringLiteral("windows") ? "Fusion" : "Windows"));
    // The first look changes nothing and stands for the plain strip. The others each differ from
    // it in one thing, so a picture kept without regard to that thing would turn up in the wrong
    // strip.
    const std::function<void(calstrip::DateStrip&)> looks[] = {
        [](calstrip::DateStrip&) {},
        [](calstrip::DateStrip& s) {
            QPalette palette = s.palette();
            palette.setColor(QPalette::Highlight, QColor(0x20, 0x80, 0x20));
            s.setPalette(palette);
        },
        [&](calstrip::DateStrip& s) { s.setStyle(other.get()); },
        [](calstrip::DateStrip& s) { SetFontPixelSize(s, 15); },
        [](calstrip::DateStrip& s) { s.setLocale(QLocale(QLocale::French, QLocale::France)); },
        [](calstrip::DateStrip& s) { s.setEnabled(false); },
    };
    std::vector<std::unique_ptr<calstrip::DateStrip>> strips;
    std::vector<QImage> alone;
    for (const auto& look : looks) {
        auto strip = std::make_unique<calstrip::DateStrip>();
        Prepare(*strip);
        look(*strip);
        // Emptied before each reference picture, so that it is drawn from nothing and cannot
        // borrow from the looks before it.
        QPixmapCache::clear();
        alone.push_back(strip->grab().toImage());
        strips.push_back(std::move(strip));
    }
    // No clearing in between now: each strip paints while pictures of the others may be kept. The
    // second round comes after all looks have been painted in turn, so a picture that one of them
    // replaced or wrongly shares would show.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < strips.size(); ++i)
            EXPECT_EQ(strips[i]->grab().toImage(), alone[i]) << "look " << i << ", round " << round;
}

TEST_F(StripTest, ADragThatGrowsByADayRepaintsOnlyTheSelectionBandOverTheDaysItChanged)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Strip));
    QTest::qWait(50);
    // Wherever the platform's pointer stands, it is off the arrows.
    QHoverEvent away(QEvent::HoverMove, DayPoint(5), Strip.mapToGlobal(DayPoint(5)), QPointF(-1, -1));
    QCoreApplication::sendEvent(&Strip, &away);
    // The drag is begun and grown to the 6th before recording starts, so its larger first repaint
    // is not counted.
    Send(QEvent::MouseButtonPress, DayPoint(5), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, DayPoint(6), Qt::NoButton, Qt::LeftButton);
    // Lets the paints still pending from these steps run, as they would otherwise be recorded with
    // the next one.
    QTest::qWait(50);
    PaintedRegions regions(Strip);
    Send(QEvent::MouseMove, DayPoint(7), Qt::NoButton, Qt::LeftButton);
    // A repaint comes later, through the event loop. Without one, the bounding rectangle would be
    // empty and the checks below would mean nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !regions.painted.isEmpty(); }));
    const QRect painted = regions.painted.boundingRect();
    // The range grows from the 6th to the 7th. The 6th may be repainted too, as it was the end of
    // the band until now, but nothing before it or after the 7th.
    EXPECT_GE(painted.left(), Columns(July(6))->first);
    EXPECT_LE(painted.right(), Columns(July(7))->second);
    // Only the lower third may be touched: in a strip 60 pixels high, 60 * 2 / 3 - 1 is 39, so the
    // repaint may start at row 40 at the highest.
    EXPECT_GT(painted.top(), Strip.height() * 2 / 3 - 1);
}

}  // namespace
