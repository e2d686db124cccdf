// SPDX-License-Identifier: MIT
#include "platform/forms/Form.h"

#include <QCloseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/QtAccess.h"
#include "platform/forms/QtText.h"
#include "platform/forms/Registration.h"
#include "platform/vcl/storage/FormReader.h"

// The form's window: its client area is the form's, and closing it closes the form.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form)
        : FForm(form)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        CallHandler([&] { FForm.WindowClosed(); });
    }

private:
    TForm& FForm;
};

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<TNativeWidget>(new TFormWindow(*this)))
{
    RegisterFormClasses();
    SetVisible(false);
    SetColor(clBtnFace);
    WidgetOf(*this)->setAutoFillBackground(true);
}

TForm::~TForm()
{
    // The controls' widgets stand on the window: they go first.
    DestroyComponents();
}

void TForm::SetCaption(const String& value)
{
    FCaption = value;
    UpdateWidget();
}

int TForm::ClientWidth() const { return std::max(0, Width() - 2 * FrameWidth); }

int TForm::ClientHeight() const { return std::max(0, Height() - 2 * FrameWidth - CaptionHeight); }

void TForm::UpdateWidget()
{
    QWidget* window = WidgetOf(*this);
    window->setWindowTitle(ToQString(FCaption));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(ColorToPixel(Color()))));
    window->setPalette(palette);
    window->setFont(ToQFont(*Font()));
    window->move(Left(), Top());
    window->resize(ClientWidth(), ClientHeight());
    TWinControl::UpdateWidget();
    window->setVisible(Visible());
}

void TForm::ReadDescription(std::string_view description, const TFieldTable& fields, const THandlerTable& handlers)
{
    // A stored value the regional settings cannot read (a date text in another order or with
    // another separator) is shown as an error and leaves the value the control had.
    auto rejected = [](const EConvertError& error, int) { HandleException(std::make_exception_ptr(error)); };
    ReadComponent(description, *this, {.Handlers = &handlers, .Fields = &fields, .OnValueRejected = rejected});
    UpdateWidget();
}

void TForm::Show()
{
    PlaceControls();
    SetVisible(true);
    UpdateWidget();
    WidgetOf(*this)->activateWindow();
}

void TForm::Close() { WidgetOf(*this)->close(); }

void TForm::WindowClosed()
{
    SetVisible(false);
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}
