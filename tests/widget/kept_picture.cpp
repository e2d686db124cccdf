// SPDX-License-Identifier: MIT
// The strip keeps what it painted between paints: after any change a strip that was painted
// before shows what a new strip in the same state shows.

#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextCharFormat>
#include <functional>

#include "StripFixture.h"

namespace {

// The test runs apply on a strip already painted and on one not yet shown, so it must lead to the
// same state on both and depend on nothing but what Prepare sets.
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
    // Records the failure and goes on, as a fatal assertion cannot be used in a function that
    // returns a value; the primary screen gives the caller something to go on with.
    ADD_FAILURE() << "no screen at device pixel ratio 2: run on " CALSTRIP_TEST_PLATFORM;
    return QGuiApplication::primaryScreen();
}

// The strip's slots are 20 pixels wide: in its own font (12 pixels) no two letters fit,
// and the weekdays are the narrow names.
void SetFontPixelSize(calstrip::DateStrip& strip, int pixels)
{
    // Starts from the strip's own font, so the size is the one thing that changes.
    QFont font = strip.font();
    font.setPixelSize(pixels);
    strip.setFont(font);
}

QDate July(int day) { return QDate(2026, 7, day); }

// The common start of both strips. The bounds come before the ranges, since days outside the
// bounds would be clipped.
void Prepare(calstrip::DateStrip& strip)
{
    strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    strip.setCurrentPage(2026, 7);
    strip.setSelectedRanges({{July(3), July(5)}});
    strip.resize(624, strip.sizeHint().height());
}

class KeptPicture : public ::testing::TestWithParam<Change> { };

TEST_P(KeptPicture, AfterAChangeIsWhatANewStripShows)
{
    calstrip::DateStrip changed;
    Prepare(changed);
    changed.show();
    // Grabbing paints the strip, so from here on it has a picture to keep; without this the
    // changed strip might be as new as the fresh one.
    const QImage before = changed.grab().toImage();
    GetParam().apply(changed);
    // Delivers what the change may have posted, such as update or layout requests, before the next
    // grab.
    QCoreApplication::sendPostedEvents();

    calstrip::DateStrip fresh;
    Prepare(fresh);
    // Changed before it is shown or grabbed, so its first painting already has the final state.
    GetParam().apply(fresh);
    fresh.show();
    QCoreApplication::sendPostedEvents();

    const QImage after = changed.grab().toImage();
    // Guards the comparison below: a change with no visible effect would pass it even if the old
    // picture were kept.
    EXPECT_NE(after, before) << "the change shows nothing";
    EXPECT_EQ(after, fresh.grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(
    Widget, KeptPicture,
    ::testing::Values(Change{"other_ranges",
                             [](calstrip::DateStrip& s) {
                                 // The old range, 3 to 5, and the new one share no day, so the
                                 // picture has days to clear as well as days to fill.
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
                                 QTextCharFormat format;
                                 format.setForeground(Qt::red);
                                 format.setFontWeight(QFont::Bold);
                                 s.setDateTextFormat(July(14), format);
                             }},
                      Change{"disabled", [](calstrip::DateStrip& s) { s.setEnabled(false); }},
                      Change{"locale",
                             [](calstrip::DateStrip& s) { s.setLocale(QLocale(QLocale::German, QLocale::Germany)); }},
                      Change{"right_to_left", [](calstrip::DateStrip& s) { s.setLayoutDirection(Qt::RightToLeft); }},
                      Change{"narrower", [](calstrip::DateStrip& s) { s.resize(500, s.height()); }},
                      Change{"font_with_two_letter_weekdays", [](calstrip::DateStrip& s) { SetFontPixelSize(s, 8); }},
                      Change{"font_with_short_weekdays", [](calstrip::DateStrip& s) { SetFontPixelSize(s, 6); }},
                      Change{"moved_to_a_screen_at_ratio_2",
                             [](calstrip::DateStrip& s) {
                                 // Moving the strip's top left corner to the screen's origin makes
                                 // its position agree with the screen just set.
                                 QScreen* screen = ScreenAtRatioTwo();
                                 s.setScreen(screen);
                                 s.move(screen->geometry().topLeft());
                             }},
                      Change{"font_reaching_the_selection_band",
                             [](calstrip::DateStrip& s) {
                                 QFont font = s.font();
                                 // Taken from the height Prepare gave, so both strips get the same
                                 // font size: a height of 90 would give 45 pixels.
                                 font.setPixelSize(s.height() / 2);
                                 s.setFont(font);
                             }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
