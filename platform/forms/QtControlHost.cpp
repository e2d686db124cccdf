#include "platform/forms/QtControlHost.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"

TQtControlHost::TQtControlHost(TGraphicControl& control, QWidget* parent, ErrorHandler onError)
    : QWidget(parent)
    , FControl(&control)
    , FOnError(onError ? std::move(onError) : ErrorHandler(::HandleException))
    , FSurface(control.Width(), control.Height())
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
    setVisible(control.Visible());
    control.SetHost(this);
    control.Canvas()->SetSurface(&FSurface);
}

TQtControlHost::~TQtControlHost()
{
    if (!FControl)
        return;
    FControl->SetHost(nullptr);
    FControl->Canvas()->SetSurface(nullptr);
}

TQtControlHost* TQtControlHost::Of(const TControl& control)
{
    return dynamic_cast<TQtControlHost*>(control.Host());
}

// The surface's pixels seen as an image, without a copy.
static QImage View(const TSurface& surface)
{
    return QImage(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
        surface.Width() * 4, QImage::Format_RGB32);
}

QImage TQtControlHost::Image() const
{
    return View(FSurface).copy();
}

void TQtControlHost::Paint()
{
    if (!FControl || !FControl->Visible())
        return;
    ++FPaints;
    FPainting = true;
    try {
        FControl->PerformPaint();
    } catch (...) {
        FPainting = false;
        FPaintPending = false;
        FOnError(std::current_exception());
        return;
    }
    FPainting = false;
}

void TQtControlHost::paintEvent(QPaintEvent*)
{
    if (FPaintPending) {
        FPaintPending = false;
        Paint();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, View(FSurface));
}

void TQtControlHost::InvalidateControl(TControl& control)
{
    ++FInvalidates;
    FPaintPending = true;
    setVisible(control.Visible());
    update();
}

void TQtControlHost::RepaintControl(TControl&)
{
    ++FRepaints;
    if (FPainting) {
        FPaintPending = true;
        update();
        return;
    }
    FPaintPending = false;
    Paint();
    update();
}

void TQtControlHost::ControlResized(TControl& control)
{
    FSurface.Resize(control.Width(), control.Height());
    resize(control.Width(), control.Height());
}

void TQtControlHost::ControlMoved(TControl& control)
{
    move(control.Left(), control.Top());
}

void TQtControlHost::ControlDestroyed(TControl&)
{
    FControl = nullptr;
    FCaptured = false;
    FPaintPending = false;
    hide();
}

bool TQtControlHost::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    if (FControl && FControl->ShowHint() && !FControl->Hint().empty())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToQString(FControl->Hint()), this);
    else
        QToolTip::hideText();
    return true;
}

static std::int16_t Coordinate(qreal value)
{
    long rounded = std::lround(value);
    return static_cast<std::int16_t>(std::clamp<long>(rounded, std::numeric_limits<std::int16_t>::min(),
        std::numeric_limits<std::int16_t>::max()));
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

bool TQtControlHost::Receives(int x, int y) const
{
    if (!FControl || !FControl->Enabled() || !FControl->Visible())
        return false;
    if (FCaptured)
        return true;
    return x >= 0 && y >= 0 && x < FControl->Width() && y < FControl->Height();
}

template <typename Delivery>
void TQtControlHost::Deliver(Delivery delivery)
{
    // A handler may free the form that holds this host.
    QPointer<TQtControlHost> self(this);
    try {
        delivery(*FControl);
    } catch (...) {
        FOnError(std::current_exception());
    }
    if (self)
        update();
}

void TQtControlHost::Press(QMouseEvent* event, TShiftState extra)
{
    event->accept();
    std::optional<TMouseButton> button = Button(event);
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (!button || !Receives(x, y))
        return;
    if (*button == mbLeft)
        FCaptured = true;
    TShiftState shift = ShiftState(event) | extra;
    Deliver([&](TControl& control) { control.PerformMouseDown(*button, shift, x, y); });
}

void TQtControlHost::mousePressEvent(QMouseEvent* event)
{
    Press(event, 0);
}

void TQtControlHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    Press(event, ssDouble);
}

void TQtControlHost::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (!Receives(x, y))
        return;
    TShiftState shift = ShiftState(event);
    Deliver([&](TControl& control) { control.PerformMouseMove(shift, x, y); });
}

void TQtControlHost::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    std::optional<TMouseButton> button = Button(event);
    std::int16_t x = Coordinate(event->position().x());
    std::int16_t y = Coordinate(event->position().y());
    if (!button)
        return;
    bool receives = Receives(x, y);
    if (*button == mbLeft)
        FCaptured = false;
    if (!receives)
        return;
    TShiftState shift = ShiftState(event);
    Deliver([&](TControl& control) { control.PerformMouseUp(*button, shift, x, y); });
}
