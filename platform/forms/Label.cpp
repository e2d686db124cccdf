// SPDX-License-Identifier: MIT
#include "platform/forms/Label.h"

#include <QLabel>

#include "platform/forms/QtAccess.h"
#include "platform/forms/QtText.h"

static QLabel& TextLabel(const TLabel& label) { return *static_cast<QLabel*>(WidgetOf(label)); }

TLabel::TLabel(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<TNativeWidget>(new QLabel))
{
    TextLabel(*this).setTextFormat(Qt::PlainText);
    TextLabel(*this).setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetCaption(const String& value)
{
    FCaption = value;
    UpdateWidget();
}

void TLabel::UpdateWidget()
{
    QLabel& label = TextLabel(*this);
    label.setText(ToQString(FCaption));
    TWinControl::UpdateWidget();
    // The stored width is the text's in the font the form was laid out with; the toolkit's
    // rendering may need a few pixels more, and the caption is never cut.
    int textWidth = label.fontMetrics().horizontalAdvance(label.text()) + 1;
    if (textWidth > Width())
        label.resize(textWidth, Height());
}
