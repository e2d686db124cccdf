// SPDX-License-Identifier: MIT
#include "platform/forms/Memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/forms/QtAccess.h"
#include "platform/forms/QtText.h"

static QPlainTextEdit& Editor(const TMemo& memo) { return *static_cast<QPlainTextEdit*>(WidgetOf(memo)); }

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<TNativeWidget>(new QPlainTextEdit))
    , FLines(*this)
{
    Editor(*this).setTabChangesFocus(true);
    SetBounds(0, 0, 185, 89);
}

int TMemoLines::Count() const
{
    const QTextDocument& document = *Editor(FMemo).document();
    int blocks = document.blockCount();
    return document.lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

std::string TMemoLines::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FromQString(Editor(FMemo).document()->findBlockByNumber(index).text());
}

void TMemoLines::Clear() { Editor(FMemo).clear(); }

void TMemoLines::Add(std::string_view line)
{
    QPlainTextEdit& editor = Editor(FMemo);
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    QString text = ToQString(line) + '\n';
    if (!editor.document()->lastBlock().text().isEmpty())
        text.prepend('\n');
    cursor.insertText(text);
}

void TMemoLines::Assign(const TPersistent* Source)
{
    auto* source = dynamic_cast<const TStrings*>(Source);
    if (!source) {
        TStrings::Assign(Source);
        return;
    }
    if (source == this)
        return;
    QString text;
    for (int i = 0; i < source->Count(); ++i)
        text += ToQString(source->Get(i)) + '\n';
    Editor(FMemo).setPlainText(text);
}
