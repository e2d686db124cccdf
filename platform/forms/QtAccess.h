// SPDX-License-Identifier: MIT
#pragma once
// For code that works with Qt directly (tools, tests, programs that mix the platform's
// controls with Qt widgets): the widget behind a windowed control.

#include <QPointer>
#include <QWidget>

#include "platform/forms/WinControl.h"

// Owns the widget of a windowed control; a widget that Qt has already deleted with its
// parent is not deleted twice.
class TNativeWidget {
public:
    explicit TNativeWidget(QWidget* widget)
        : FWidget(widget)
    {
    }
    ~TNativeWidget() { delete FWidget.data(); }
    TNativeWidget(const TNativeWidget&) = delete;
    TNativeWidget& operator=(const TNativeWidget&) = delete;

    QWidget* Widget() const { return FWidget.data(); }

private:
    QPointer<QWidget> FWidget;
};

inline QWidget* WidgetOf(const TWinControl& control) { return control.Native().Widget(); }
