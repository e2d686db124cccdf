// SPDX-License-Identifier: MIT
#include "platform/forms/WinControl.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/forms/QtAccess.h"
#include "platform/forms/QtControlHost.h"
#include "platform/forms/QtText.h"

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<TNativeWidget> native)
    : TControl(AOwner)
    , FNative(std::move(native))
{
}

TWinControl::~TWinControl() = default;

void TWinControl::SetTabOrder(int value)
{
    FTabOrder = std::max(value, -1);
    if (auto* parent = dynamic_cast<TWinControl*>(Parent()))
        parent->SetTabChain();
}

void TWinControl::SetFocus() { WidgetOf(*this)->setFocus(Qt::OtherFocusReason); }

bool TWinControl::Focused() const { return WidgetOf(*this)->hasFocus(); }

void TWinControl::Invalidate() { UpdateWidget(); }

void TWinControl::ParentChanged()
{
    TControl::ParentChanged();
    UpdateWidget();
}

void TWinControl::UpdateWidget()
{
    QWidget* widget = WidgetOf(*this);
    if (!widget)
        return;
    auto* parent = dynamic_cast<TWinControl*>(Parent());
    QWidget* parentWidget = parent ? WidgetOf(*parent) : widget->parentWidget();
    // A widget without a parent would be a window of its own: it waits for one, and so does
    // its font, which is never shown before: each font a widget takes costs the toolkit one
    // to load. The font goes first, so that the widget does not take its parent's on the way.
    if (!parentWidget) {
        widget->setEnabled(Enabled());
        return;
    }
    widget->setFont(ToQFont(*Font()));
    widget->setEnabled(Enabled());
    if (widget->parentWidget() != parentWidget)
        widget->setParent(parentWidget);
    widget->setGeometry(Left(), Top(), Width(), Height());
    widget->setVisible(Visible());
}

void TWinControl::PlaceControls()
{
    QWidget* widget = WidgetOf(*this);
    for (TControl* control : Controls()) {
        QWidget* placed = nullptr;
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            windowed->UpdateWidget();
            windowed->PlaceControls();
            placed = WidgetOf(*windowed);
        } else if (auto* graphic = dynamic_cast<TGraphicControl*>(control)) {
            placed = TQtControlHost::Of(*graphic);
            if (!placed)
                placed = new TQtControlHost(*graphic, widget);
        }
        // Raised in turn, the controls stack in their order, the first lowest.
        if (placed)
            placed->raise();
    }
    SetTabChain();
}

void TWinControl::SetTabChain()
{
    std::vector<TWinControl*> chain;
    for (TControl* control : Controls()) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        if (windowed && WidgetOf(*windowed)->focusPolicy() & Qt::TabFocus)
            chain.push_back(windowed);
    }
    auto rank = [](const TWinControl* control) {
        return control->TabOrder() < 0 ? std::numeric_limits<int>::max() : control->TabOrder();
    };
    std::stable_sort(chain.begin(), chain.end(),
                     [&](const TWinControl* a, const TWinControl* b) { return rank(a) < rank(b); });
    // Until the form is shown the widgets may stand in different windows; showing it sets
    // the chain again.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget* first = WidgetOf(*chain[i - 1]);
        QWidget* second = WidgetOf(*chain[i]);
        if (first->window() == second->window())
            QWidget::setTabOrder(first, second);
    }
}
