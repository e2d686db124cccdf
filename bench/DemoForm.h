// SPDX-License-Identifier: MIT
#pragma once
// The demonstration form for the benchmarks: built from its stored description as the
// program builds it, and shown (on the benchmark's platform) or left hidden.

#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "demo/Unit1.h"
#include "platform/forms/QtAccess.h"
#include "platform/forms/QtControlHost.h"

class DemoForm {
public:
    enum Showing { Hidden, Shown };

    explicit DemoForm(Showing showing)
    {
        if (showing == Shown) {
            FForm->Show();
            Application->ProcessMessages();
        }
    }

    TForm1& Form() { return *FForm; }
    // The Qt host of the strip; the form must be shown.
    TQtControlHost& StripHost() { return *TQtControlHost::Of(*FForm->Calstrip1); }

    // A mouse event at (x, y) in a widget, as the window system makes it.
    static QMouseEvent MouseEvent(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QPointF position(x, y);
        return QMouseEvent(type, position, position, button, buttons, modifiers);
    }
    static void SendMouse(QWidget& widget, QEvent::Type type, int x, int y, Qt::MouseButton button,
                          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event = MouseEvent(type, x, y, button, buttons, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    }

private:
    std::unique_ptr<TForm1> FForm = std::make_unique<TForm1>(nullptr);
};
