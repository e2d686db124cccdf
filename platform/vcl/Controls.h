// SPDX-License-Identifier: MIT
#pragma once
// Controls: position and size, the inherited font and colour, hints, and the mouse and paint
// handlers that a host calls. A graphic control is windowless: its host owns the surface
// its canvas draws on and delivers its events.

#include <cstdint>
#include <vector>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Types.h"

class TControlHost;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
// A set of TShiftFlag flags.
using TShiftState = std::uint8_t;

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSize = -5;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;

// The paint message; it carries nothing the controls read.
struct TWMPaint { };

// A popup menu that controls name in their PopupMenu property; showing it and its items
// is the forms layer's.
class TPopupMenu : public TComponent {
public:
    using TComponent::TComponent;
    const char* ClassName() const override { return "TPopupMenu"; }
};

// Coordinates and sizes are 16-bit: Left and Top are clamped to -32768..32767, Width and
// Height to 0..32767. Every change of the bounds requests a repaint.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    const char* ClassName() const override { return "TControl"; }

    // The control's parent, whose Font, Color and ShowHint the Parent* flags follow.
    // Raises EComponentError for a parent that is the control itself or one of its children.
    TControl* Parent() const { return FParent; }
    void SetParent(TControl* parent);
    // The controls whose parent this is, in the order they were parented (lowest first).
    const std::vector<TControl*>& Controls() const { return FControls; }
    TComponent* ParentComponent() const override { return FParent; }
    // A stored control is placed on the control that holds it in the description.
    void SetParentComponent(TComponent* parent) override;

    int Left() const { return FLeft; }
    void SetLeft(int value);
    int Top() const { return FTop; }
    void SetTop(int value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    virtual void SetBounds(int left, int top, int width, int height);
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    // Marks the control for a later paint.
    virtual void Invalidate();
    // Paints the control before returning.
    virtual void Repaint();

    // Changing the font through this object neither clears ParentFont nor requests a repaint.
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    // Copies the font (raising EConvertError for none), clears ParentFont.
    void SetFont(const TFont* font);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    // Setting the colour clears ParentColor, setting ShowHint clears ParentShowHint.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& value) { FHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value) { FAlign = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* value) { FPopupMenu = value; }

    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent value) { FOnClick = std::move(value); }
    const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TNotifyEvent value) { FOnDblClick = std::move(value); }
    const TDragDropEvent& OnDragDrop() const { return FOnDragDrop; }
    void SetOnDragDrop(TDragDropEvent value) { FOnDragDrop = std::move(value); }
    const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
    void SetOnDragOver(TDragOverEvent value) { FOnDragOver = std::move(value); }
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent value) { FOnMouseDown = std::move(value); }
    const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent value) { FOnMouseMove = std::move(value); }
    const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TMouseEvent value) { FOnMouseUp = std::move(value); }

    // The host that shows this control and delivers its events, or none.
    TControlHost* Host() const { return FHost; }
    void SetHost(TControlHost* host) { FHost = host; }

    // Entry points of the host's delivery: they run the handlers below.
    void PerformPaint();
    void PerformMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void PerformMouseMove(TShiftState shift, int x, int y);
    void PerformMouseUp(TMouseButton button, TShiftState shift, int x, int y);

protected:
    // The handlers: the platform's own raise the published events.
    virtual void WMPaint(TWMPaint& message);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // Called when the parent's font, colour or ShowHint changes: adopts them where the
    // Parent* flags hold.
    virtual void ParentChanged();
    void Notification(TComponent* component) override;

private:
    void NotifyControls();
    // Sets one of the Parent* flags; setting it adopts the parent's value at once.
    void SetParentFlag(bool& flag, bool value);

    TControl* FParent = nullptr;
    std::vector<TControl*> FControls;
    TControlHost* FHost = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TFont FFont;
    bool FParentFont = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FEnabled = true;
    bool FVisible = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TAlign FAlign = alNone;
    TDragMode FDragMode = dmManual;
    TPopupMenu* FPopupMenu = nullptr;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TDragDropEvent FOnDragDrop;
    TDragOverEvent FOnDragOver;
    TMouseEvent FOnMouseDown;
    TMouseMoveEvent FOnMouseMove;
    TMouseEvent FOnMouseUp;
};

// A windowless control that draws on a canvas over its host's surface.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    const char* ClassName() const override { return "TGraphicControl"; }
    TCanvas* Canvas() { return &FCanvas; }

protected:
    // Runs Paint.
    void WMPaint(TWMPaint& message) override;
    virtual void Paint() { }

private:
    TCanvas FCanvas;
};
