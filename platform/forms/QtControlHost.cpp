// SPDX-License-Identifier: MIT
#include "platform/forms/QtControlHost.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"

// The surface's pixels seen as an image of the given device pixel ratio, without a copy.
static QImage View(const TSurface& surface, double ratio)
{
    QImage view(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(), surface.Width() * 4,
                QImage::Format_RGB32);
    view.setDevicePixelRatio(ratio);
    return view;
}

TQtControlHost::TQtControlHost(TGraphicControl& control, QWidget* parent, ErrorHandler onError)
    : QWidget(parent)
    , TSurfaceHost(control, onError ? std::move(onError) : ErrorHandler(::HandleException))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    setVisible(control.Visible());
    FollowScreen();
    FView = View(Surface(), FShownRatio);
    AskForPaint();
}

TQtControlHost* TQtControlHost::Of(const TControl& control) { return dynamic_cast<TQtControlHost*>(control.Host()); }

QImage TQtControlHost::Image() const { return FView.copy(); }

// Only the part asked for is copied: after a mouse event, the boxes its handler drew. At
// another ratio than 1 a logical part's edges may lie between device pixels: there the whole
// image is drawn at the origin and the paint event's clip keeps it to the part, so that every
// device pixel stays where the surface has it.
void TQtControlHost::paintEvent(QPaintEvent* event)
{
    FollowScreen();
    ProcessPending();
    QPainter painter(this);
    if (Scale() != 1) {
        painter.drawImage(QPointF(0, 0), FView);
        return;
    }
    QRect part = event->rect();
    painter.drawImage(part.topLeft(), FView, part);
}

bool TQtControlHost::FollowScreen()
{
    const double ratio = devicePixelRatioF();
    if (DeviceScale(ratio) == DevicePixels())
        return false;
    SetScale(ratio);
    FShownRatio = ShownRatio(ratio);
    FView = View(Surface(), FShownRatio);
    return true;
}

void TQtControlHost::ShowChanged()
{
    TRect box = Changed();
    if (box.Right > box.Left && box.Bottom > box.Top)
        repaint(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

void TQtControlHost::InvalidateControl(TControl& control)
{
    TSurfaceHost::InvalidateControl(control);
    setVisible(control.Visible());
    update();
}

void TQtControlHost::RepaintControl(TControl& control)
{
    TSurfaceHost::RepaintControl(control);
    update();
}

void TQtControlHost::ControlResized(TControl& control)
{
    TSurfaceHost::ControlResized(control);
    FView = View(Surface(), FShownRatio);
    resize(control.Width(), control.Height());
}

void TQtControlHost::ControlMoved(TControl& control) { move(control.Left(), control.Top()); }

void TQtControlHost::ControlDestroyed(TControl& control)
{
    TSurfaceHost::ControlDestroyed(control);
    hide();
}

bool TQtControlHost::event(QEvent* event)
{
    // A move to another screen, or a new ratio of the screen: the surface follows at the
    // next paint, which is asked for here.
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        if (FollowScreen())
            update();
        return QWidget::event(event);
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    TGraphicControl* control = Control();
    if (control && control->ShowHint() && !control->Hint().empty())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToQString(control->Hint()), this);
    else
        QToolTip::hideText();
    return true;
}

static std::int16_t Coordinate(qreal value)
{
    long rounded = std::lround(value);
    return static_cast<std::int16_t>(
        std::clamp<long>(rounded, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

static TShiftState ShiftState(const QMouseEvent* event)
{
    TShiftState shift = 0;
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

static std::optional<TMouseButton> Button(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

// Each mouse event shows what its handler drew at once, unless the handler freed the form
// that holds this host.
void TQtControlHost::PressEvent(QMouseEvent* event, TShiftState extra)
{
    event->accept();
    std::optional<TMouseButton> button = Button(event);
    if (!button)
        return;
    QPointer<TQtControlHost> self(this);
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (Press(*button, ShiftState(event) | extra, x, y) && self)
        ShowChanged();
}

void TQtControlHost::mousePressEvent(QMouseEvent* event) { PressEvent(event, 0); }

void TQtControlHost::mouseDoubleClickEvent(QMouseEvent* event) { PressEvent(event, ssDouble); }

void TQtControlHost::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    QPointer<TQtControlHost> self(this);
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (Move(ShiftState(event), x, y) && self)
        ShowChanged();
}

void TQtControlHost::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    std::optional<TMouseButton> button = Button(event);
    if (!button)
        return;
    QPointer<TQtControlHost> self(this);
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (Release(*button, ShiftState(event), x, y) && self)
        ShowChanged();
}
