// SPDX-License-Identifier: MIT
// The strip's look by what it shows, under Fusion and under Windows, rendered into images of
// device pixel ratio 1, 1.5, 2 and 3: the selection in the palette's highlight, the arrows as
// the style draws a tool button of their box and state, the style's focus rect on the focus
// day, the palette's colours light and dark, a disabled strip greyed, a right-to-left strip
// mirrored; and the same strip on a screen of each ratio, in a PDF, and from the picture the
// program keeps.
#include <gtest/gtest.h>

#include <QFrame>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <calstrip/DateStrip.h>
#include <cmath>
#include <memory>
#include <tuple>

#include "../../widget/SharedPart.h"
#include "../../widget/SharedPicture.h"
#include "../../widget/StripGeometry.h"

using calstrip::DateStrip;
using calstrip::StripGeometry;

namespace {

QDate July(int day) { return QDate(2026, 7, day); }

// The device pixels whose centres lie in a logical box: those a fill of the box paints.
QRect DevicePixels(const QRect& box, double ratio)
{
    const auto first = [ratio](int edge) { return static_cast<int>(std::ceil(edge * ratio - 0.5)); };
    const int left = first(box.left());
    const int top = first(box.top());
    return QRect(left, top, first(box.left() + box.width()) - left, first(box.top() + box.height()) - top);
}

// The device pixel in the middle of a logical one.
QPoint DevicePixel(QPoint logical, double ratio)
{
    return QPoint(static_cast<int>(std::floor((logical.x() + 0.5) * ratio)),
                  static_cast<int>(std::floor((logical.y() + 0.5) * ratio)));
}

// Where two images differ inside a box of device pixels, or nothing.
std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b, const QRect& pixels)
{
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// The platform's screen at a device pixel ratio.
QScreen* ScreenAt(double ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    ADD_FAILURE() << "no screen at ratio " << ratio << ": run on " CALSTRIP_TEST_PLATFORM;
    return QGuiApplication::primaryScreen();
}

// A tool button that shows the options it gives the style.
class ProbeButton : public QToolButton {
public:
    using QToolButton::initStyleOption;
};

using LookCase = std::tuple<const char*, double>;

class StripLook : public testing::TestWithParam<LookCase> {
protected:
    StripLook()
        : Style(QStyleFactory::create(QString::fromLatin1(std::get<0>(GetParam()))))
        , Ratio(std::get<1>(GetParam()))
    {
        Strip.setStyle(Style.get());
        Strip.setPalette(Style->standardPalette());
        Strip.setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        Strip.setCurrentPage(2026, 7);
        Strip.resize(624, Strip.sizeHint().height());
        // On a screen of the ratio it is rendered at: a style draws for the ratio of the
        // widget's own screen.
        QScreen* screen = ScreenAt(Ratio);
        Strip.setScreen(screen);
        Strip.move(screen->geometry().topLeft());
        Strip.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Strip.devicePixelRatio() == Ratio; }));
        Strip.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Strip));
        // Wherever the platform's pointer stands, it is off the arrows.
        Hover(QPoint(Strip.width() / 2, Strip.height() / 2));
    }

    QImage Rendered()
    {
        QImage image(static_cast<int>(std::ceil(Strip.width() * Ratio)),
                     static_cast<int>(std::ceil(Strip.height() * Ratio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(Ratio);
        image.fill(Qt::magenta);
        Strip.render(&image);
        return image;
    }

    StripGeometry Geometry() const
    {
        return StripGeometry(Strip.size(), QDate(Strip.yearShown(), Strip.monthShown(), 1).daysInMonth(),
                             Strip.layoutDirection() == Qt::RightToLeft, StripGeometry::arrowSide(Strip.fontMetrics()));
    }

    QColor At(const QImage& image, QPoint logical) const { return image.pixelColor(DevicePixel(logical, Ratio)); }
    QColor Role(QPalette::ColorRole role) const { return Strip.palette().color(role); }

    // What the style draws for a tool button in box with an arrow, in the state given, onto
    // the strip's caption band: drawn onto a copy of image there.
    QImage StylesButton(const QImage& image, const QRect& box, Qt::ArrowType arrow, bool enabled, bool hovered,
                        bool pressed) const
    {
        ProbeButton button;
        button.setStyle(Style.get());
        button.setArrowType(arrow);
        button.setAutoRaise(true);
        button.setFont(Strip.font());
        button.resize(box.size());
        button.setEnabled(enabled);
        QPalette palette = Strip.palette();
        // On the caption band, as QCalendarWidget's navigation buttons: in the band's text
        // colour until hovered or pressed.
        if (!hovered && !pressed) {
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, QPalette::ButtonText, palette.color(QPalette::HighlightedText));
                palette.setColor(group, QPalette::WindowText, palette.color(QPalette::HighlightedText));
            }
        }
        button.setPalette(palette);
        button.setAttribute(Qt::WA_UnderMouse, hovered);
        button.setDown(pressed);
        QStyleOptionToolButton option;
        button.initStyleOption(&option);
        option.rect = box;
        // A button of the strip's active window, not a window of its own.
        option.state |= QStyle::State_Active;
        option.state &= ~QStyle::State_Window;

        QImage expected = image.copy();
        QPainter painter(&expected);
        painter.fillRect(box, Role(QPalette::Highlight));
        Style->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
        return expected;
    }

    // The strip as rendered now shows, in box, what the style draws for that button.
    void ExpectStylesButton(const char* state, const QRect& box, Qt::ArrowType arrow, bool enabled = true,
                            bool hovered = false, bool pressed = false)
    {
        const QImage image = Rendered();
        const QImage expected = StylesButton(image, box, arrow, enabled, hovered, pressed);
        const std::optional<QPoint> difference = FirstDifference(image, expected, DevicePixels(box, Ratio));
        EXPECT_FALSE(difference) << state << ": at (" << difference->x() << ", " << difference->y() << ")";
    }

    void Hover(QPoint point)
    {
        QHoverEvent event(QEvent::HoverMove, point, Strip.mapToGlobal(point), QPointF(-1, -1));
        QCoreApplication::sendEvent(&Strip, &event);
    }
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, point, Strip.mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&Strip, &event);
    }

    const std::unique_ptr<QStyle> Style;
    const double Ratio;
    DateStrip Strip;
};

std::string LookName(const testing::TestParamInfo<LookCase>& info)
{
    std::string name = std::string(std::get<0>(info.param)) + "_at_" + std::to_string(std::get<1>(info.param));
    name.resize(name.find_last_not_of('0') + 1);
    for (char& c : name)
        if (c == '.')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Widget, StripLook,
                         testing::Combine(testing::Values("Fusion", "Windows"), testing::Values(1.0, 1.5, 2.0, 3.0)),
                         LookName);

// The frame is the style's own: where a sunken StyledPanel QFrame of the strip's size draws
// its frame, the strip shows those pixels.
TEST_P(StripLook, TheFrameIsTheStylesPanelFrame)
{
    const QImage image = Rendered();
    QFrame frame;
    frame.setStyle(Style.get());
    frame.setPalette(Strip.palette());
    frame.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame.resize(Strip.size());
    frame.setScreen(Strip.screen());
    QImage drawn(image.size(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(Ratio);
    drawn.fill(Qt::magenta);
    frame.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    int framePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (drawn.pixel(x, y) == QColor(Qt::magenta).rgb())
                continue;
            ++framePixels;
            ASSERT_EQ(image.pixel(x, y), drawn.pixel(x, y)) << "at (" << x << ", " << y << ")";
        }
    EXPECT_GT(framePixels, image.width() + image.height());
}

TEST_P(StripLook, SelectedDaysAreInTheHighlightColourEachRunOneBlock)
{
    Strip.setSelectedRanges({{July(3), July(5)}, {July(20), July(20)}});
    const QImage image = Rendered();
    const StripGeometry geometry = Geometry();
    for (int day = 1; day <= 31; ++day) {
        const bool selected = (day >= 3 && day <= 5) || day == 20;
        const QColor expected = selected ? Role(QPalette::Highlight) : Role(QPalette::Button);
        EXPECT_EQ(At(image, geometry.selectionBox(day).center()), expected) << "July " << day;
    }
    const QRect run = DevicePixels(geometry.selectionBox(3).united(geometry.selectionBox(5)), Ratio);
    QImage block(run.size(), QImage::Format_RGB32);
    block.fill(Role(QPalette::Highlight));
    EXPECT_EQ(image.copy(run), block);
}

TEST_P(StripLook, TheArrowsAreTheStylesAutoRaisedToolButtonsInEachState)
{
    const StripGeometry geometry = Geometry();
    const QRect previous = geometry.previousArrow();
    const QRect next = geometry.nextArrow();
    ExpectStylesButton("previous", previous, Qt::LeftArrow, true, false, false);
    ExpectStylesButton("next", next, Qt::RightArrow, true, false, false);

    Hover(next.center());
    ExpectStylesButton("next hovered", next, Qt::RightArrow, true, true, false);
    ExpectStylesButton("previous while next is hovered", previous, Qt::LeftArrow, true, false, false);
    Mouse(QEvent::MouseButtonPress, next.center(), Qt::LeftButton);
    EXPECT_EQ(Strip.monthShown(), 8);
    ExpectStylesButton("next pressed", next, Qt::RightArrow, true, true, true);
    Mouse(QEvent::MouseMove, next.center() + QPoint(0, 30), Qt::LeftButton);
    ExpectStylesButton("next held with the pointer off it", next, Qt::RightArrow, true, false, false);
    Mouse(QEvent::MouseMove, next.center(), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, next.center(), Qt::NoButton);
    ExpectStylesButton("next released", next, Qt::RightArrow, true, true, false);
    Hover(QPoint(Strip.width() / 2, Strip.height() / 2));
    ExpectStylesButton("next left", next, Qt::RightArrow, true, false, false);

    Strip.setCurrentPage(2026, 12);
    ExpectStylesButton("next at the last month", next, Qt::RightArrow, false, false, false);
    Strip.setCurrentPage(2026, 1);
    ExpectStylesButton("previous at the first month", previous, Qt::LeftArrow, false, false, false);
}

// A larger font gives larger arrows, which the style draws at their size.
TEST_P(StripLook, TheArrowsGrowWithTheFont)
{
    const int side = Geometry().nextArrow().width();
    QFont large = Strip.font();
    large.setPixelSize(Strip.fontMetrics().height() * 2);
    Strip.setFont(large);
    Strip.resize(Strip.sizeHint());
    const StripGeometry geometry = Geometry();
    EXPECT_GT(geometry.nextArrow().width(), side);
    EXPECT_GE(geometry.nextArrow().top(), 4);
    EXPECT_LE(geometry.nextArrow().bottom(), geometry.captionBottom() - 4);
    ExpectStylesButton("previous", geometry.previousArrow(), Qt::LeftArrow);
    ExpectStylesButton("next", geometry.nextArrow(), Qt::RightArrow);
}

// Right to left the previous arrow stands at the right and points there.
TEST_P(StripLook, RightToLeftTheArrowsPointOutwardsFromTheirEnds)
{
    Strip.setLayoutDirection(Qt::RightToLeft);
    const StripGeometry geometry = Geometry();
    ASSERT_GT(geometry.previousArrow().left(), geometry.nextArrow().left());
    ExpectStylesButton("previous", geometry.previousArrow(), Qt::RightArrow);
    ExpectStylesButton("next", geometry.nextArrow(), Qt::LeftArrow);
}

// The focus day's mark is the style's focus rect 3 pixels inside its slot, as an item view
// asks for it on a cell, and nothing else changes. As for any widget, the style hears whether
// the window's focus has moved by keys: Fusion shows the rect only then, Windows always.
// Keys that work the strip count as such a move.
TEST_P(StripLook, TheFocusDayCarriesTheStylesFocusRect)
{
    const QPoint dayTen = Geometry().dayBox(10).center();
    Mouse(QEvent::MouseButtonPress, dayTen, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, dayTen, Qt::NoButton);
    Strip.clearFocus();
    const QImage unfocused = Rendered();
    Strip.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Strip.hasFocus(); }));
    ASSERT_FALSE(Strip.window()->testAttribute(Qt::WA_KeyboardFocusChange));
    const auto withFocusRect = [&](QStyle::State keyboard) {
        QImage expected = unfocused.copy();
        QPainter painter(&expected);
        QStyleOptionFocusRect option;
        option.rect = Geometry().dayBox(10).adjusted(3, 3, -3, -3);
        option.palette = Strip.palette();
        option.fontMetrics = Strip.fontMetrics();
        option.state
            = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_Item | keyboard;
        option.backgroundColor = Role(QPalette::Button);
        Style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &Strip);
        return expected;
    };
    EXPECT_EQ(Rendered(), withFocusRect(QStyle::State_None)) << "focused by the mouse";

    QTest::keyClick(&Strip, Qt::Key_Right);
    QTest::keyClick(&Strip, Qt::Key_Left);
    EXPECT_TRUE(Strip.window()->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage byKeys = withFocusRect(QStyle::State_KeyboardFocusChange);
    ASSERT_NE(byKeys, unfocused);
    EXPECT_EQ(Rendered(), byKeys) << "worked by keys";
}

// A mark in the day colour and the strip's weight draws the number as the plain one.
TEST_P(StripLook, AMarkInTheDayColourDrawsTheNumberAsThePlainOne)
{
    const QImage plain = Rendered();
    QTextCharFormat format;
    format.setForeground(Role(QPalette::Text));
    Strip.setDateTextFormat(July(10), format);
    const QImage marked = Rendered();
    const std::optional<QPoint> difference
        = FirstDifference(plain, marked, DevicePixels(Geometry().numberBox(10), Ratio));
    EXPECT_FALSE(difference) << "at (" << difference->x() << ", " << difference->y() << ")";
}

TEST_P(StripLook, ADarkPaletteGivesItsGroundCaptionLinesTicksAndSelection)
{
    QPalette dark = Strip.palette();
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x34));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x5C, 0xAA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x66));
    dark.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x12));
    Strip.setPalette(dark);
    Strip.setSelectedRanges({{July(3), July(5)}});
    const QImage image = Rendered();
    const StripGeometry geometry = Geometry();
    const int fillRow = geometry.selectionBox(1).center().y();
    EXPECT_EQ(At(image, geometry.selectionBox(20).center()), QColor(0x30, 0x30, 0x34)) << "ground";
    EXPECT_EQ(At(image, QPoint(geometry.previousArrow().right() + 3, geometry.captionBottom() / 2)),
              QColor(0x2A, 0x5C, 0xAA))
        << "caption";
    EXPECT_EQ(At(image, QPoint(Strip.width() / 2, geometry.captionBottom())), QColor(0x10, 0x10, 0x12)) << "band line";
    EXPECT_EQ(At(image, QPoint(geometry.separatorX(20), geometry.dayBox(20).center().y())), QColor(0x10, 0x10, 0x12))
        << "day line";
    EXPECT_EQ(At(image, QPoint(geometry.separatorX(20), fillRow)), QColor(0x60, 0x60, 0x66)) << "tick";
    EXPECT_EQ(At(image, geometry.selectionBox(4).center()), QColor(0x2A, 0x5C, 0xAA)) << "selection";
}

TEST_P(StripLook, ADisabledStripIsGreyed)
{
    Strip.setWeekendColor(QColor(0, 0, 255));
    Strip.setSelectionColor(QColor(255, 0, 0));
    Strip.setSelectedRanges({{July(1), July(31)}});
    Strip.setEnabled(false);
    const QImage image = Rendered();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ASSERT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 40)
                << "at (" << x << ", " << y << ")";
        }
}

// Right to left, all but the texts, the arrows and the style's frame is the picture seen in
// a mirror (at a fractional ratio, within a device pixel: an edge on half a pixel falls on
// the other pixel in the mirror); the days' labels stand in the mirrored slots and read
// forwards.
TEST_P(StripLook, RightToLeftTheStripIsMirroredWithItsTextsReadingForwards)
{
    Strip.setSelectedRanges({{July(3), July(5)}, {July(20), July(24)}});
    const QImage forwards = Rendered();
    Strip.setLayoutDirection(Qt::RightToLeft);
    const QImage mirrored = Rendered();
    const QImage seenInAMirror = forwards.mirrored(true, false);
    const StripGeometry geometry = Geometry();
    QRegion skipped = QRegion(DevicePixels(QRect(QPoint(), Strip.size()), Ratio))
                          .subtracted(DevicePixels(QRect(QPoint(), Strip.size()).adjusted(2, 2, -2, -2), Ratio));
    for (const QRect& box : {geometry.captionBox(), geometry.previousArrow(), geometry.nextArrow()})
        skipped += DevicePixels(box, Ratio);
    for (int day = 1; day <= 31; ++day)
        skipped += DevicePixels(geometry.numberBox(day).united(geometry.weekdayBox(day)), Ratio);
    const int slack = Ratio == std::floor(Ratio) ? 0 : 1;
    const auto inTheMirror = [&](int x, int y) {
        for (int near = std::max(x - slack, 0); near <= std::min(x + slack, mirrored.width() - 1); ++near)
            if (mirrored.pixel(x, y) == seenInAMirror.pixel(near, y))
                return true;
        return false;
    };
    int compared = 0;
    for (int y = 0; y < mirrored.height(); ++y)
        for (int x = 0; x < mirrored.width(); ++x) {
            if (skipped.contains(QPoint(x, y)))
                continue;
            ++compared;
            ASSERT_TRUE(inTheMirror(x, y)) << "at (" << x << ", " << y << ")";
        }
    EXPECT_GT(compared, mirrored.width() * mirrored.height() / 3);

    // Day 12's number stands in the twelfth slot from the right, as far from its edges as
    // forwards (on the same fraction of a device pixel at a whole ratio).
    const QRect number = DevicePixels(geometry.numberBox(12), Ratio);
    ASSERT_GT(number.left(), mirrored.width() / 2);
    QImage ground(number.size(), QImage::Format_RGB32);
    ground.fill(Role(QPalette::Button));
    EXPECT_NE(mirrored.copy(number), ground) << "no ink";
    Strip.setLayoutDirection(Qt::LeftToRight);
    if (Ratio == std::floor(Ratio)) {
        EXPECT_EQ(mirrored.copy(number), forwards.copy(DevicePixels(Geometry().numberBox(12), Ratio)));
    }
}

// The strip on a screen of the ratio shows what rendering it into an image of that ratio gives.
TEST_P(StripLook, OnAScreenOfTheRatioItShowsWhatAnImageOfThatRatioGets)
{
    Strip.setSelectedRanges({{July(3), July(5)}});
    const QImage shown = Strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.devicePixelRatio(), Ratio);
    EXPECT_EQ(shown, Rendered());
}

// Everywhere but on a raster image the shared part is drawn directly, so it must be what
// the kept picture shows, at any ratio and at any whole-pixel offset.
TEST_P(StripLook, TheKeptPictureIsWhatDrawingDirectlyGives)
{
    const StripGeometry geometry = Geometry();
    calstrip::StripPicture picture;
    picture.palette = Strip.palette();
    calstrip::StripColors& c = picture.colors;
    c.background = Role(QPalette::Button);
    c.caption = Role(QPalette::Highlight);
    c.captionText = Role(QPalette::HighlightedText);
    c.line = Role(QPalette::Dark);
    c.tick = Role(QPalette::Mid);
    c.day = c.weekday = Role(QPalette::Text);
    c.weekend = Role(QPalette::Link);
    picture.font = Strip.font();
    picture.captionFont = Strip.font();
    picture.captionFont.setBold(true);
    picture.dayCount = 31;
    for (int day = 1; day <= 31; ++day)
        picture.days[static_cast<std::size_t>(day - 1)]
            = {QLocale::c().dayName(July(day).dayOfWeek(), QLocale::ShortFormat).left(2), July(day).dayOfWeek() > 5};
    const QRect whole(QPoint(), Strip.size());
    const auto painted = [&](bool kept) {
        QImage image(static_cast<int>(std::ceil((geometry.width() + 4) * Ratio)),
                     static_cast<int>(std::ceil((geometry.height() + 8) * Ratio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(Ratio);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        painter.translate(2, 4);
        if (!kept)
            calstrip::paintSharedPart(painter, whole, geometry, picture, *Style, &Strip);
        else if (!calstrip::drawSharedPicture(painter, whole, geometry, picture, *Style, &Strip))
            ADD_FAILURE() << "no kept picture on an image";
        return image;
    };
    // As on a widget, the painting is clipped to the strip: a style's frame may reach half a
    // pixel out of its box.
    const QRect strip = DevicePixels(QRect(QPoint(2, 4), Strip.size()), Ratio);
    // A second caption over the same days shares their ground. A look's first paint is its
    // ground's picture with the texts drawn over it, the second makes its own picture, the
    // third draws that.
    for (const QString& caption : {QStringLiteral("July 2026"), QStringLiteral("Mai 2037")}) {
        picture.caption = caption;
        const QImage direct = painted(false).copy(strip);
        for (const char* paint : {"first", "second", "third"})
            EXPECT_EQ(painted(true).copy(strip), direct) << caption.toStdString() << ", " << paint << " paint";
    }
}

}  // namespace

// A strip rendered into a PDF keeps its texts as text: a PDF reader finds them.
TEST(StripInAPdf, KeepsItsTextsAsText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("strip.pdf"));
    DateStrip strip;
    strip.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    strip.setDateRange(QDate(1996, 7, 1), QDate(1996, 12, 31));
    strip.setCurrentPage(1996, 7);
    strip.resize(strip.sizeHint());
    {
        QPdfWriter pdf(file);
        QPainter painter(&pdf);
        strip.render(&painter);
    }
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished()) << "pdftotext (poppler-utils) did not run";
    ASSERT_EQ(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("July 1996"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("We"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("31"))) << text.toStdString();
}
