// SPDX-License-Identifier: MIT
#pragma once
// A fresh application per test on Qt's offscreen platform, the demonstration form built
// and shown as the program start does, and input along the window system's path: Qt mouse
// events sent to the strip's host and to the buttons' widgets.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "platform/forms/QtAccess.h"
#include "platform/forms/QtControlHost.h"

// Collects what the error box would show instead of opening it.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FApplication = std::make_unique<TApplication>(FArgc, FArgv);
        Application->SetOnException(
            TExceptionEvent([this](TObject*, const std::string& message) { Errors.push_back(message); }));
    }

    std::vector<std::string> Errors;

private:
    int FArgc = 1;
    char FName[10] = "tests";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<TApplication> FApplication;
};

class DemoFormTest : public ApplicationTest {
protected:
    DemoFormTest()
        : DemoFormTest([] {})
    {
    }
    // Runs beforeForm once the application is made, before the form is.
    explicit DemoFormTest(const std::function<void()>& beforeForm)
    {
        beforeForm();
        Application->CreateForm(Form1);
        Form1->Show();
        Application->ProcessMessages();
    }
    ~DemoFormTest() override { Form1 = nullptr; }

    TQtControlHost& StripHost() { return *TQtControlHost::Of(*Form1->Calstrip1); }

    void SendMouse(QWidget& widget, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QPointF position(x, y);
        QMouseEvent event(type, position, widget.mapToGlobal(position), button, buttons, modifiers);
        QCoreApplication::sendEvent(&widget, &event);
    }

    // A left-button drag across the strip from x0 to x1 in the day band, released with
    // those keys held.
    void Drag(int x0, int x1, Qt::KeyboardModifiers atRelease = Qt::NoModifier)
    {
        SendMouse(StripHost(), QEvent::MouseButtonPress, x0, 40, Qt::LeftButton, Qt::LeftButton);
        SendMouse(StripHost(), QEvent::MouseMove, x1, 40, Qt::NoButton, Qt::LeftButton);
        SendMouse(StripHost(), QEvent::MouseButtonRelease, x1, 40, Qt::LeftButton, Qt::NoButton, atRelease);
        Application->ProcessMessages();
    }

    void ClickButton(TButton& button)
    {
        QWidget& widget = *WidgetOf(button);
        QPoint center = widget.rect().center();
        SendMouse(widget, QEvent::MouseButtonPress, center.x(), center.y(), Qt::LeftButton, Qt::LeftButton);
        SendMouse(widget, QEvent::MouseButtonRelease, center.x(), center.y(), Qt::LeftButton, Qt::NoButton);
        Application->ProcessMessages();
    }

    static std::vector<std::string> LinesOf(const TStrings& list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i)
            lines.push_back(list.Get(i));
        return lines;
    }

    // The strip's pixel as last drawn, 0x00RRGGBB.
    std::uint32_t StripPixel(int x, int y) { return StripHost().Surface().Pixel(x, y); }
};
