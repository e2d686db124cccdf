// SPDX-License-Identifier: MIT
#pragma once
// The application object: it owns the forms, makes the first form created the main form,
// runs the message loop until the main form is closed, and handles the exceptions that
// leave the handlers the toolkit calls: by default it shows the message in an error box
// and lets the program run on.

#include <exception>
#include <memory>
#include <string>

#include "platform/vcl/Beep.h"
#include "platform/vcl/Classes.h"

class QApplication;
class TForm;

// The handler of an exception in place of the error box, given the message the box would
// show.
using TExceptionEvent = TEvent<TObject*, const std::string&>;

class TApplication : public TComponent {
public:
    // Starts the toolkit with the program's arguments (which must outlive the application)
    // and installs the desktop's beep as the default beep. There is one application at a
    // time: the global Application.
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    const char* ClassName() const override { return "TApplication"; }

    // Makes a form of class Form, owned by the application, into reference; Form's
    // constructor builds it from its stored description. The first form created becomes
    // the main form.
    // An exception while the form is built goes to HandleException and leaves reference
    // null.
    template <typename Form> void CreateForm(Form*& reference);

    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and dispatches messages until it is closed. Returns the program's
    // exit code: 0, or 1 when there is no main form to run (its creation failed).
    int Run();
    // Ends the message loop; closing the main form calls it.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Dispatches every pending message, repaints included, and returns.
    void ProcessMessages();

    // Hands an exception to OnException when it is set, else shows it in an error box.
    void HandleException(std::exception_ptr exception);
    void ShowException(const std::string& message);
    const TExceptionEvent& OnException() const { return FOnException; }
    void SetOnException(TExceptionEvent value) { FOnException = std::move(value); }

    // The title of error boxes: the program's name.
    std::string Title() const;
    // The default beeps sounded so far.
    int Beeps() const { return FBeeps; }

protected:
    void Notification(TComponent* component) override;

private:
    void FormCreated(TForm& form);

    std::unique_ptr<QApplication> FToolkit;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    TExceptionEvent FOnException;
    TBeepHandler FPreviousBeep;
    int FBeeps = 0;
};

extern TApplication* Application;

// The message of an exception as an error box shows it.
std::string ExceptionMessage(std::exception_ptr exception);

// Hands an exception to the application's handling, or shows it in an error box when
// there is no application.
void HandleException(std::exception_ptr exception);

// Runs a handler that the toolkit calls: an exception that leaves it goes to the
// application's handling and never into the toolkit's event loop.
template <typename Handler> void CallHandler(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// The form is owned by the application as its component, and freed with it.
template <typename Form> void TApplication::CreateForm(Form*& reference)
{
    reference = nullptr;
    CallHandler([&] {
        auto* form = new Form(this);
        reference = form;
        FormCreated(*form);
    });
}
