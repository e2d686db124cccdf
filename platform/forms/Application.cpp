// SPDX-License-Identifier: MIT
#include "platform/forms/Application.h"

#include <QApplication>
#include <cstdio>

#include "platform/forms/ErrorBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtText.h"

// Runs the program's message loop around one global object and gives errors a single way out. The
// first form created becomes the main form; Run shows it and dispatches messages until Terminate.
// Exceptions caught at toolkit callbacks reach the free HandleException, which passes them to the
// OnException handler or the error box, and to stderr if that fails too.
TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr)
{
    // Thrown before anything is changed; as the destructor of a half-built object does not run,
    // the existing application stays registered.
    if (Application)
        throw Exception("There is an application already");
    FToolkit = std::make_unique<QApplication>(argc, argv);
    FToolkit->setQuitOnLastWindowClosed(false);
    Application = this;
    FPreviousBeep = SetBeepHandler([this](unsigned) {
        ++FBeeps;
        QApplication::beep();
    });
}

TApplication::~TApplication()
{
    // The forms' widgets must go while the QApplication still exists; FToolkit is destroyed only
    // after this body.
    DestroyComponents();
    SetBeepHandler(std::move(FPreviousBeep));
    Application = nullptr;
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
    // A quit before exec has no effect, so a Terminate called earlier, say while the form is being
    // shown, is caught by the flag.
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

namespace {

std::string ProgramTitle() { return FromQString(QCoreApplication::applicationName()); }

}  // namespace

std::string TApplication::Title() const { return ProgramTitle(); }

void TApplication::Notification(TComponent* component)
{
    // Keeps MainForm from pointing at a freed form; Run then returns 1.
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
            ShowErrorBox(ProgramTitle(), ExceptionMessage(exception));
    } catch (...) {
        // The error handling itself failed; the error must still not reach the toolkit.
        std::fprintf(stderr, "%s\n", ExceptionMessage(exception).c_str());
    }
}
