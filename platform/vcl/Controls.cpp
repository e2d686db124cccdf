// SPDX-License-Identifier: MIT
#include "platform/vcl/Controls.h"

#include <algorithm>
#include <limits>

#include "platform/vcl/Host.h"

// Keeps the tree of controls, their bounds and the font, colour and hint setting a control may
// take from its parent, and tells the host, when there is one, what changed. A parent pointer and
// the parent's child list are always changed together. A new attribute travels down the tree:
// NotifyControls asks each child, and ParentChanged copies what that child follows and passes it
// on only if something differed. The Perform methods let outside code reach the paint and mouse
// handlers.
static int ClampCoordinate(int value)
{
    return std::clamp(value, int(std::numeric_limits<std::int16_t>::min()),
                      int(std::numeric_limits<std::int16_t>::max()));
}

// A negative size becomes 0 and a large one stops at 32767.
static int ClampSize(int value) { return std::clamp(value, 0, int(std::numeric_limits<std::int16_t>::max())); }

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TControl::~TControl()
{
    // The host is told first, while the control still has its parent and children.
    if (FHost)
        FHost->ControlDestroyed(*this);
    // Children are let go, not freed. The base destructor runs after this one and deletes the
    // owned components; a child among them must not reach for this control's list, which is gone
    // by then.
    for (TControl* control : FControls)
        control->FParent = nullptr;
    if (FParent)
        std::erase(FParent->FControls, this);
}

void TControl::SetParent(TControl* parent)
{
    if (parent == FParent)
        return;
    // Walks from the new parent up to the root, starting with the parent itself. The check comes
    // before any change, so a refused move leaves the tree as it was.
    for (TControl* ancestor = parent; ancestor; ancestor = ancestor->FParent) {
        if (ancestor == this)
            throw EComponentError("A control cannot be placed on itself or on one of its children");
    }
    if (FParent)
        std::erase(FParent->FControls, this);
    FParent = parent;
    if (FParent) {
        FParent->FControls.push_back(this);
        // Takes over the new parent's attributes at once. A control taken off its parent keeps the
        // values it last had.
        ParentChanged();
    }
}

void TControl::SetParentComponent(TComponent* parent)
{
    auto* control = dynamic_cast<TControl*>(parent);
    // The cast gives null for a null parent and for a component that is no control; only the
    // second is an error, while the first removes the control from its parent.
    if (parent && !control)
        throw EComponentError(std::string("A ") + ClassName() + " cannot be placed on a " + parent->ClassName());
    SetParent(control);
}

void TControl::SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }

void TControl::SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }

void TControl::SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }

void TControl::SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Clamped before the comparison, so asking for 40000 when the value is already 32767 counts as
    // no change and the host hears nothing.
    left = ClampCoordinate(left);
    top = ClampCoordinate(top);
    width = ClampSize(width);
    height = ClampSize(height);
    bool moved = left != FLeft || top != FTop;
    bool resized = width != FWidth || height != FHeight;
    if (!moved && !resized)
        return;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // The fields are all set by now, so a host that reads the bounds in these calls sees the new
    // ones.
    if (FHost && moved)
        FHost->ControlMoved(*this);
    if (FHost && resized)
        FHost->ControlResized(*this);
    Invalidate();
}

void TControl::Invalidate()
{
    if (FHost)
        FHost->InvalidateControl(*this);
}

void TControl::Repaint()
{
    if (FHost)
        FHost->RepaintControl(*this);
}

void TControl::SetFont(const TFont* font)
{
    FFont.Assign(font);
    // A font of its own ends the following of the parent's.
    FParentFont = false;
    Invalidate();
    NotifyControls();
}

void TControl::SetParentFlag(bool& flag, bool value)
{
    if (value == flag)
        return;
    flag = value;
    // Turning a flag on fetches the parent's value now; turning it off keeps the current one.
    if (flag)
        ParentChanged();
}

void TControl::SetParentFont(bool value) { SetParentFlag(FParentFont, value); }

void TControl::SetColor(TColor value)
{
    // Cleared before the comparison: setting the colour the control already shows still detaches
    // it from its parent.
    FParentColor = false;
    if (value == FColor)
        return;
    FColor = value;
    Invalidate();
    NotifyControls();
}

void TControl::SetParentColor(bool value) { SetParentFlag(FParentColor, value); }

void TControl::SetShowHint(bool value)
{
    // Detaches even when the value stays the same, as for the colour; a hint setting changes
    // nothing visible, so no repaint follows.
    FParentShowHint = false;
    if (value == FShowHint)
        return;
    FShowHint = value;
    NotifyControls();
}

void TControl::SetParentShowHint(bool value) { SetParentFlag(FParentShowHint, value); }

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    // Needed in both directions, since hiding a control uncovers what lies beneath it.
    Invalidate();
}

void TControl::ParentChanged()
{
    if (!FParent)
        return;
    bool repaint = false;
    bool changed = false;
    // Copying only on a difference is what ends the walk: a child that already agrees does not
    // disturb its own children.
    if (FParentFont && !(FFont == *FParent->Font())) {
        FFont.Assign(FParent->Font());
        repaint = true;
    }
    if (FParentColor && FColor != FParent->Color()) {
        FColor = FParent->Color();
        repaint = true;
    }
    if (FParentShowHint && FShowHint != FParent->ShowHint()) {
        FShowHint = FParent->ShowHint();
        changed = true;
    }
    if (repaint)
        Invalidate();
    // Passed on once, after all three attributes are settled, so the children do not run through
    // intermediate states.
    if (repaint || changed)
        NotifyControls();
}

void TControl::NotifyControls()
{
    for (TControl* control : FControls)
        control->ParentChanged();
}

void TControl::Notification(TComponent* component)
{
    // Drops the pointer before the menu is gone, or it would dangle.
    if (component == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::PerformPaint()
{
    TWMPaint message;
    WMPaint(message);
}

void TControl::PerformMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    MouseDown(button, shift, x, y);
}

void TControl::PerformMouseMove(TShiftState shift, int x, int y) { MouseMove(shift, x, y); }

void TControl::PerformMouseUp(TMouseButton button, TShiftState shift, int x, int y) { MouseUp(button, shift, x, y); }

// A plain control paints nothing of its own; TGraphicControl turns the message into a call of
// Paint.
void TControl::WMPaint(TWMPaint&) { }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    FOnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { FOnMouseMove(this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { FOnMouseUp(this, button, shift, x, y); }

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner)
{
}

void TGraphicControl::WMPaint(TWMPaint&) { Paint(); }
