// SPDX-License-Identifier: MIT
#include "platform/forms/Application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/forms/ErrorBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtText.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr)
{
    if (Application)
        throw Exception("There is an application already");
    FToolkit = new QApplication(argc, argv);
    FToolkit->setQuitOnLastWindowClosed(false);
    Application = this;
    FPreviousBeep = SetBeepHandler([this](unsigned) {
        ++FBeeps;
        QApplication::beep();
    });
}

TApplication::~TApplication()
{
    DestroyComponents();
    SetBeepHandler(std::move(FPreviousBeep));
    Application = nullptr;
    delete FToolkit;
}

bool TApplication::DisplayAvailable()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM")) {
        std::string_view platform = std::getenv("QT_QPA_PLATFORM");
        if (!platform.starts_with("xcb") && !platform.starts_with("wayland"))
            return true;
    }
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void TApplication::FormCreated(TForm& form)
{
    if (!FMainForm)
        FMainForm = &form;
}

int TApplication::Run()
{
    if (!FMainForm)
        return 1;
    FMainForm->Show();
    if (!FTerminated)
        FToolkit->exec();
    return 0;
}

void TApplication::Terminate()
{
    FTerminated = true;
    QCoreApplication::quit();
}

void TApplication::ProcessMessages()
{
    // A paint may ask for another one (a control that changes its own size): a few rounds
    // let such chains settle.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void TApplication::HandleException(std::exception_ptr exception)
{
    std::string message = ExceptionMessage(exception);
    if (FOnException)
        FOnException(this, message);
    else
        ShowException(message);
}

void TApplication::ShowException(const std::string& message) { ShowErrorBox(Title(), message); }

std::string TApplication::Title() const { return FromQString(QCoreApplication::applicationName()); }

void TApplication::Notification(TComponent* component)
{
    if (component == FMainForm)
        FMainForm = nullptr;
}

std::string ExceptionMessage(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unknown error occurred";
    }
}

void HandleException(std::exception_ptr exception)
{
    try {
        if (Application)
            Application->HandleException(exception);
        else
            ShowErrorBox(FromQString(QCoreApplication::applicationName()), ExceptionMessage(exception));
    } catch (...) {
        // The error handling itself failed; the error must still not reach the toolkit.
        std::fprintf(stderr, "%s\n", ExceptionMessage(exception).c_str());
    }
}
