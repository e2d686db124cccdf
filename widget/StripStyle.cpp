// SPDX-License-Identifier: MIT
#include "StripStyle.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace calstrip {

namespace {

// What QStyleOption::initFrom takes from a widget, from the picture instead.
void takeWidgetState(QStyleOption& option, const QRect& rect, const StripPicture& picture, bool enabled)
{
    option.rect = rect;
    option.direction = picture.direction;
    option.palette = picture.palette;
    option.fontMetrics = QFontMetrics(picture.font);
    // Starts the flags afresh, so callers add theirs only after this call.
    option.state = QStyle::State_None;
    // An enabled part keeps the palette's current group; a disabled one, such as a single arrow of
    // an enabled strip, takes the Disabled colours.
    if (enabled)
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (picture.active)
        option.state |= QStyle::State_Active;
}

}  // namespace

StyleLook styleLookOf(const StripPicture& picture, const QStyle& style)
{
    // The palette counts by its cache key, not colour by colour. The colour group stands beside
    // it, so one palette gives different looks in the Active and the Inactive group.
    return {&style,          style.name(),  picture.palette.cacheKey(), picture.palette.currentColorGroup(),
            picture.enabled, picture.active};
}

void drawFrame(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
               const QWidget* widget)
{
    QStyleOptionFrame option;
    takeWidgetState(option, rect, picture, picture.enabled);
    option.state |= QStyle::State_Sunken;
    option.frameShape = QFrame::StyledPanel;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    style.drawControl(QStyle::CE_ShapedFrame, &option, &painter, widget);
}

void drawArrowButton(QPainter& painter, const QRect& box, Qt::ArrowType arrow, const ArrowLook& look,
                     const StripPicture& picture, const QStyle& style, const QWidget* widget)
{
    QStyleOptionToolButton option;
    const bool enabled = picture.enabled && look.enabled;
    takeWidgetState(option, box, picture, enabled);
    // A disabled arrow never looks pressed: with look.pressed set and look.enabled false, down is
    // false and the button is drawn raised.
    const bool down = enabled && look.pressed;
    if (!look.hovered && !down) {
        // The Disabled group is left out, so an arrow that can't be used keeps the palette's own
        // disabled text colour.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            option.palette.setColor(group, QPalette::ButtonText, picture.colors.captionText);
            option.palette.setColor(group, QPalette::WindowText, picture.colors.captionText);
        }
    }
    option.state |= QStyle::State_AutoRaise | (down ? QStyle::State_Sunken : QStyle::State_Raised);
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    if (look.hovered) {
        option.state |= QStyle::State_MouseOver;
        option.activeSubControls = QStyle::SC_ToolButton;
    }
    if (down)
        option.activeSubControls |= QStyle::SC_ToolButton;
    option.features = QStyleOptionToolButton::Arrow | QStyleOptionToolButton::PopupDelay;
    option.arrowType = arrow;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    const int icon = style.pixelMetric(QStyle::PM_ButtonIconSize, nullptr, widget);
    option.iconSize = QSize(icon, icon);
    option.font = picture.font;
    style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, widget);
}

namespace {

// Whether the style draws anything for the item of option, tried on an image of its size.
bool drawsItem(const QStyle& style, QStyleOptionViewItem option, const QWidget* widget)
{
    // The option is a copy, so moving its rectangle leaves the caller's alone. The size must not
    // be empty, as a null image can't be painted on; drawHoveredItem returns early for an empty
    // cell.
    QImage probe(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which the alpha test below would take for drawing.
    probe.fill(Qt::transparent);
    // A cell at (120, 40) would otherwise be drawn outside an image of the cell's own size, and
    // the probe would find nothing.
    option.rect.moveTo(0, 0);
    QPainter painter(&probe);
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, widget);
    painter.end();
    for (int y = 0; y < probe.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}

}  // namespace

void drawHoveredItem(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
                     const QWidget* widget)
{
    if (rect.isEmpty())
        return;
    QStyleOptionViewItem option;
    takeWidgetState(option, rect, picture, picture.enabled);
    option.state |= QStyle::State_MouseOver;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.features = QStyleOptionViewItem::HasDisplay;
    // The probe runs before a background is set, so that it answers for the style's own hover
    // alone.
    if (!drawsItem(style, option, widget)) {
        QColor lit = picture.palette.color(QPalette::Highlight);
        // 64 of 255 is about a quarter opaque, so what is already painted shows through.
        lit.setAlpha(64);
        option.backgroundBrush = lit;
    }
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, widget);
}

void drawFocusRect(QPainter& painter, const QRect& rect, const StripPicture& picture, const QStyle& style,
                   const QWidget* widget)
{
    QStyleOptionFocusRect option;
    takeWidgetState(option, rect, picture, picture.enabled);
    option.state |= QStyle::State_HasFocus | QStyle::State_Item;
    // Some styles draw the focus rectangle only when this flag is set.
    if (picture.keyboardFocusChange)
        option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = picture.colors.background;
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

}  // namespace calstrip
