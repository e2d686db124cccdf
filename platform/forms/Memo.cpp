// SPDX-License-Identifier: MIT
#include "platform/forms/Memo.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <cstring>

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

TMemoLines::TMemoLines(TMemo& memo)
    : FMemo(memo)
    , FWatcher(std::make_unique<QObject>())
{
    QObject::connect(Editor(FMemo).document(), &QTextDocument::contentsChange, FWatcher.get(), [this](int, int, int) {
        FCurrent = false;
        ++FChanges;
    });
}

TMemoLines::~TMemoLines() = default;

// Most texts are ASCII: their characters are copied a byte each in one pass that the
// compiler vectorises, and the line starts found after it. False, with nothing kept, for a
// text with other characters.
bool TMemoLines::CopyAscii(const QString& text) const
{
    const auto size = static_cast<std::size_t>(text.size());
    FText.resize(size);
    const auto* units = text.utf16();
    char* bytes = FText.data();
    // Counted without a branch, so that the loop runs on many characters at once.
    unsigned others = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned unit = units[i];
        const bool separator = unit == QChar::ParagraphSeparator;
        // A line feed inside a line stays a character of the line: the other way keeps it.
        others |= static_cast<unsigned>(unit >= 0x80 && !separator) | static_cast<unsigned>(unit == '\n');
        bytes[i] = static_cast<char>(separator ? '\n' : unit);
    }
    if (others)
        return false;
    FStarts.clear();
    FStarts.push_back(0);
    for (const char* end = bytes; (end = static_cast<const char*>(std::memchr(end, '\n', size - (end - bytes))));)
        FStarts.push_back(static_cast<std::size_t>(++end - bytes));
    return true;
}

void TMemoLines::CopyAnyText(const QString& text) const
{
    FText.clear();
    FStarts.clear();
    FStarts.push_back(0);
    for (const QChar character : text) {
        if (character == QChar::ParagraphSeparator) {
            FText.push_back('\n');
            FStarts.push_back(FText.size());
        } else if (character.unicode() < 0x80) {
            FText.push_back(static_cast<char>(character.unicode()));
        } else {
            FText += FromQString(QString(character));
        }
    }
}

void TMemoLines::Read() const
{
    if (FCurrent)
        return;
    // The raw text is every line's characters with a paragraph separator between lines.
    // Each character becomes one byte: ASCII as it is, any other as FromQString maps it.
    const QString text = Editor(FMemo).document()->toRawText();
    if (!CopyAscii(text))
        CopyAnyText(text);
    // The end of the last line, as if a line break followed it; an empty last line is
    // only the end of the line before it.
    FStarts.push_back(FText.size() + 1);
    if (FStarts[FStarts.size() - 2] == FText.size())
        FStarts.pop_back();
    FCurrent = true;
}

int TMemoLines::Count() const
{
    Read();
    return static_cast<int>(FStarts.size()) - 1;
}

std::string TMemoLines::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    std::size_t start = FStarts[static_cast<std::size_t>(index)];
    std::size_t end = FStarts[static_cast<std::size_t>(index) + 1] - 1;
    return FText.substr(start, end - start);
}

void TMemoLines::Clear() { Editor(FMemo).clear(); }

// A line written, like a text written whole, leaves no step to undo: the user's undo
// history ends where code wrote the text.
void TMemoLines::Add(std::string_view line)
{
    QTextDocument& document = *Editor(FMemo).document();
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QString text = ToQString(line) + '\n';
    if (!document.lastBlock().text().isEmpty())
        text.prepend('\n');
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    cursor.insertText(text);
    document.setUndoRedoEnabled(undoable);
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
