// SPDX-License-Identifier: MIT
#include "tools/scenario/Scenario.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "platform/forms/QtAccess.h"
#include "platform/forms/QtControlHost.h"
#include "platform/forms/QtText.h"
#include "platform/rtl/AtomicFile.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/vcl/Surface.h"
#include "platform/vcl/raster/Scale.h"
#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/FormWriter.h"
#include "platform/vcl/storage/PropertyPath.h"
#include "tools/scenario/Dump.h"

namespace {

// Runs application code as the message loop would: what it raises goes to the
// application's handling.
template <typename Code> void AsApplication(Code&& code)
{
    try {
        // A TScriptError raised in here would end in the application's handling too and the script
        // would run on, so callers check their words before the call.
        code();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

// The reason is built by the caller even when the condition holds, so it must not read a word that
// might be absent.
void Expect(bool condition, const std::string& reason)
{
    if (!condition)
        throw TScriptError(reason);
}

// Takes a whole decimal number from -32768 to 32767. The word must be used up to its end, so "12x"
// is refused, and so is "+5", since from_chars takes no plus sign.
int Coordinate(const TWord& word)
{
    int value = 0;
    const char* end = word.Text.data() + word.Text.size();
    auto [rest, error] = std::from_chars(word.Text.data(), end, value);
    Expect(!word.Text.empty() && error == std::errc() && rest == end, "bad number '" + InputExcerpt(word.Text) + "'");
    // 40000 fits an int and is refused here; a number too large for an int already failed above as
    // a plain bad number.
    Expect(value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max(),
           "bad number '" + InputExcerpt(word.Text) + "': coordinates are 16-bit");
    return value;
}

// The button, keys and buttons held that follow X and Y in a mouse command.
struct TMouseWords {
    Qt::MouseButton Button = Qt::NoButton;
    // Filled for a move only; a press or release names its one button in Button instead.
    Qt::MouseButtons Held;
    Qt::KeyboardModifiers Modifiers;
    bool Double = false;
};

enum class TMouseCommand { Press, Move, Release };

// Must run before the coordinates are read: its first check is what guarantees that words[1] and
// words[2] exist. The words after them may come in any order. For example, "press 10 20 ctrl"
// gives the left button with Control, and "move 10 20 left shift" gives no button, left held and
// Shift.
TMouseWords ReadMouseWords(const std::vector<TWord>& words, TMouseCommand command)
{
    static const std::map<std::string, Qt::MouseButton> buttons
        = {{"left", Qt::LeftButton}, {"middle", Qt::MiddleButton}, {"right", Qt::RightButton}};
    static const std::map<std::string, Qt::KeyboardModifier> keys
        = {{"ctrl", Qt::ControlModifier}, {"shift", Qt::ShiftModifier}, {"alt", Qt::AltModifier}};
    Expect(words.size() >= 3, words[0].Text + " needs X and Y");
    TMouseWords result;
    for (std::size_t i = 3; i < words.size(); ++i) {
        const std::string& word = words[i].Text;
        if (auto key = keys.find(word); key != keys.end()) {
            Expect(!(result.Modifiers & key->second), word + " given twice");
            result.Modifiers |= key->second;
        } else if (auto button = buttons.find(word); button != buttons.end()) {
            // In a move, button names say what is held, so several may be given; a press or
            // release is about a single button.
            if (command == TMouseCommand::Move) {
                Expect(!(result.Held & button->second), word + " given twice");
                result.Held |= button->second;
            } else {
                Expect(result.Button == Qt::NoButton, words[0].Text + " takes one button");
                result.Button = button->second;
            }
        } else if (word == "double" && command == TMouseCommand::Press) {
            Expect(!result.Double, "double given twice");
            result.Double = true;
        } else {
            throw TScriptError(InputExcerpt(words[0].Text) + " does not take '" + InputExcerpt(word) + "'");
        }
    }
    // A press or release that names no button means the left one. A move keeps NoButton, as Qt
    // expects of move events.
    if (command != TMouseCommand::Move && result.Button == Qt::NoButton)
        result.Button = Qt::LeftButton;
    return result;
}

// NAME.PROP split at its first full stop.
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    std::size_t dot = path.find('.');
    // Refuses a path without a full stop, ".Width" and "Calstrip1.". "Calstrip1.Font.Height"
    // becomes "Calstrip1" and "Font.Height"; the second full stop is left for the property lookup.
    Expect(dot != std::string::npos && dot > 0 && dot + 1 < path.size(),
           "NAME.PROP expected, found '" + InputExcerpt(path) + "'");
    return {path.substr(0, dot), path.substr(dot + 1)};
}

// Gives an empty list when no words follow, which lets a command clear a list.
std::vector<std::string> Texts(const std::vector<TWord>& words, std::size_t from)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < words.size(); ++i)
        texts.push_back(words[i].Text);
    return texts;
}

// A value for a property of that kind, read as the form storage reads a stored value; a
// text property takes the text as it stands.
TStoredValue ReadValue(TPropertyKind kind, const std::string& path, const std::string& text)
{
    if (kind == TPropertyKind::Text)
        return TStoredValue::OfText(text);
    // The runner also takes +5 for 5, which a stored description never holds.
    bool plus = text.size() >= 2 && text[0] == '+' && text[1] >= '0' && text[1] <= '9';
    try {
        // Only a plus sign with a digit behind it is dropped: "+5" is parsed as "5", while "+x"
        // reaches the parser whole.
        return ParseStoredValue(plus ? std::string_view(text).substr(1) : std::string_view(text));
    } catch (const EReadError& error) {
        if (kind == TPropertyKind::Set)
            throw TScriptError("a set like [fsBold] expected, found '" + InputExcerpt(text) + "'");
        // Judged by the first character alone, to choose the message: "-x" is reported as a bad
        // number, "x" with the parser's own reason.
        bool numeric = !text.empty() && (text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'));
        if (numeric)
            throw TScriptError("bad number '" + InputExcerpt(text) + "'");
        throw TScriptError("bad value for " + path + ": " + error.what());
    }
}

// The list properties that the runner writes through their writers.
struct TListProperty {
    std::function<TStrings*(TComponent&)> Owned;
    std::function<void(TComponent&, const TStrings*)> Write;
};

// Binds a getter and a setter of class C into one entry. The casts throw std::bad_cast for a
// component of another class, so an entry may be used only with the class it was made for;
// FindListProperty sees to that.
template <typename C, typename List> TListProperty ListOf(List* (C::*get)() const, void (C::*set)(const TStrings*))
{
    return {[get](TComponent& c) -> TStrings* { return (dynamic_cast<C&>(c).*get)(); },
            [set](TComponent& c, const TStrings* value) { (dynamic_cast<C&>(c).*set)(value); }};
}

// Returns null when the component has no such list. The entries are static, so the pointer stays
// valid and the caller must not free it.
const TListProperty* FindListProperty(TComponent& component, const std::string& name)
{
    static const std::map<std::string, TListProperty, TIdentLess> strip = {
        {"About", ListOf(&TCalstrip::About, &TCalstrip::SetAbout)},
        {"SelectedStartDate", ListOf(&TCalstrip::SelectedStartDate, &TCalstrip::SetSelectedStartDate)},
        {"SelectedEndDate", ListOf(&TCalstrip::SelectedEndDate, &TCalstrip::SetSelectedEndDate)},
        {"SelectedDay", ListOf(&TCalstrip::SelectedDay, &TCalstrip::SetSelectedDay)},
    };
    static const TListProperty memoLines
        = {[](TComponent& c) -> TStrings* { return dynamic_cast<TMemo&>(c).Lines(); },
           [](TComponent& c, const TStrings* value) { dynamic_cast<TMemo&>(c).SetLines(value); }};
    if (dynamic_cast<TCalstrip*>(&component)) {
        auto found = strip.find(name);
        return found == strip.end() ? nullptr : &found->second;
    }
    if (dynamic_cast<TMemo*>(&component) && SameIdent(name, "Lines"))
        return &memoLines;
    return nullptr;
}

// Turns a failed write into a script error. RunScript catches nothing else, so an EInOutError let
// through would leave it without a line number.
void WriteFile(const std::string& path, std::string_view contents)
{
    try {
        WriteFileAtomically(path, contents);
    } catch (const EInOutError& error) {
        throw TScriptError(error.what());
    }
}

}  // namespace

// Keeps references only: the form and the error list must outlive the scenario, and Dump sees the
// list as it is at that moment.
TScenario::TScenario(TForm1& form, const std::vector<std::string>& errors)
    : FForm(form)
    , FErrors(errors)
{
}

// Carries out one command per line and stops at the first script error, returning its line and
// reason; what earlier lines did stays done. An empty result means that the script ran to its end.
// FHeld is not reset here, so buttons left held carry over into the next script.
std::optional<TScriptStop> TScenario::RunScript(std::string_view script)
{
    FLine = 0;
    while (!script.empty()) {
        std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        // A last line without a newline has end == npos; adding 1 to that would wrap to 0 and the
        // loop would never finish. For "dump\r\nshot" the line is "dump\r" and six characters are
        // removed.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        // Counted before the line is split, so blank lines count too and the reported number
        // matches the script's text.
        ++FLine;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        try {
            std::vector<TWord> words = SplitWords(line);
            if (words.empty())
                continue;
            Run(words);
        } catch (const TScriptError& error) {
            return TScriptStop{FLine, error.what()};
        }
        // Lets what the command queued take effect before the next one runs, so that a dump sees
        // the settled state.
        Application->ProcessMessages();
    }
    return std::nullopt;
}

// Looks the first word up, case and all, and calls the matching method. The words must not be
// empty; RunScript skips such lines.
void TScenario::Run(const std::vector<TWord>& words)
{
    using Command = void (TScenario::*)(const std::vector<TWord>&);
    static const std::map<std::string, Command> commands = {
        {"press", &TScenario::Press},   {"move", &TScenario::Move},   {"release", &TScenario::Release},
        {"click", &TScenario::Click},   {"lines", &TScenario::Lines}, {"set", &TScenario::Set},
        {"assign", &TScenario::Assign}, {"dump", &TScenario::Dump},   {"shot", &TScenario::Shot},
        {"store", &TScenario::Store},
    };
    auto command = commands.find(words[0].Text);
    // Has to throw before the call below, which would otherwise go through the end iterator.
    Expect(command != commands.end(), "unknown command '" + InputExcerpt(words[0].Text) + "'");
    (this->*command->second)(words);
}

// The form answers to its own name as well as giving access to its components, so set, assign and
// shot can address it. The result is never null and still belongs to the form.
TComponent& TScenario::Component(const std::string& name) const
{
    if (SameIdent(name, FForm.Name()))
        return FForm;
    TComponent* component = FForm.FindComponent(name);
    Expect(component != nullptr, "Form1 has no control " + name);
    return *component;
}

// The position is in the host widget's own coordinates. sendEvent delivers at once, so the strip
// has handled the event when this returns and the event can live on the stack.
void TScenario::SendToStrip(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers modifiers)
{
    TQtControlHost* host = TQtControlHost::Of(*FForm.Calstrip1);
    Expect(host != nullptr, "Calstrip1 is not on the form's window");
    QPointF position(x, y);
    QMouseEvent event(type, position, host->mapToGlobal(position), button, buttons, modifiers);
    QCoreApplication::sendEvent(host, &event);
}

void TScenario::Press(const std::vector<TWord>& words)
{
    TMouseWords mouse = ReadMouseWords(words, TMouseCommand::Press);
    int x = Coordinate(words[1]);
    int y = Coordinate(words[2]);
    // Added before sending, because Qt's buttons() includes the button just pressed: with left
    // held, pressing right sends left and right. The words are read first, so a malformed line
    // leaves FHeld unchanged.
    FHeld |= mouse.Button;
    // The double-click event takes the place of a press. A script that wants the full sequence
    // writes the first press and release itself.
    SendToStrip(mouse.Double ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, x, y, mouse.Button, FHeld,
                mouse.Modifiers);
}

void TScenario::Move(const std::vector<TWord>& words)
{
    TMouseWords mouse = ReadMouseWords(words, TMouseCommand::Move);
    int x = Coordinate(words[1]);
    int y = Coordinate(words[2]);
    // Replaces the held buttons instead of adding to them. After "press 5 5", a drag has to say
    // "move 9 5 left"; a plain "move 9 5" means that nothing is held any more.
    FHeld = mouse.Held;
    SendToStrip(QEvent::MouseMove, x, y, Qt::NoButton, mouse.Held, mouse.Modifiers);
}

void TScenario::Release(const std::vector<TWord>& words)
{
    TMouseWords mouse = ReadMouseWords(words, TMouseCommand::Release);
    int x = Coordinate(words[1]);
    int y = Coordinate(words[2]);
    // Removed before sending, because Qt's buttons() no longer includes the button being released.
    FHeld &= ~mouse.Button;
    SendToStrip(QEvent::MouseButtonRelease, x, y, mouse.Button, FHeld, mouse.Modifiers);
}

// Sends one release for each button still in FHeld, at a point just outside the strip's corner.
// With left and right held, the left release still reports right as held, and the right release
// reports none. With nothing held it sends nothing.
void TScenario::ReleaseHeldButtons()
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        if (FHeld & button) {
            FHeld &= ~button;
            SendToStrip(QEvent::MouseButtonRelease, -1, -1, button, FHeld, Qt::NoModifier);
        }
    }
}

// Sends a left press and release to the button's own widget, both at its centre, since a button
// counts as clicked only when the release is over it too. FHeld plays no part, so buttons held on
// the strip stay held.
void TScenario::Click(const std::vector<TWord>& words)
{
    Expect(words.size() == 2, "click takes one button's name");
    auto* button = dynamic_cast<TButton*>(&Component(words[1].Text));
    Expect(button != nullptr, words[1].Text + " is no button");
    QWidget* widget = WidgetOf(*button);
    QPointF center = QRectF(widget->rect()).center();
    QPointF global = widget->mapToGlobal(center);
    QMouseEvent press(QEvent::MouseButtonPress, center, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, center, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Puts the text straight into the memo's edit widget, where assign goes through the property's
// writer. Without any lines the memo is emptied.
void TScenario::Lines(const std::vector<TWord>& words)
{
    Expect(words.size() >= 2, "lines takes a memo's name and its lines");
    auto* memo = dynamic_cast<TMemo*>(&Component(words[1].Text));
    Expect(memo != nullptr, words[1].Text + " is no memo");
    QStringList lines;
    for (const std::string& line : Texts(words, 2))
        lines.append(ToQString(line));
    // The cast is unchecked: it relies on a memo's widget being a QPlainTextEdit.
    static_cast<QPlainTextEdit*>(WidgetOf(*memo))->setPlainText(lines.join('\n'));
}

// Resolves the path, refuses kinds that take no single value, then reads the value and writes it
// to the object the path ends at. For "Calstrip1.Font.Height" that target is the font, not the
// strip.
void TScenario::Set(const std::vector<TWord>& words)
{
    Expect(words.size() == 3, "set takes NAME.PROP and one value (quote a value with blanks)");
    auto [name, path] = SplitPath(words[1].Text);
    TComponent& component = Component(name);
    const TClassInfo* info = TClassRegistry::Instance().Find(component.ClassName());
    Expect(info != nullptr, std::string("class ") + component.ClassName() + " is not registered");
    TPropertyPath found = FindPropertyPath(component, *info, path);
    std::string head(found.Part);
    switch (found.Problem) {
    case TPropertyPath::NoSuchProperty:
        throw TScriptError(name + " has no property " + path);
    case TPropertyPath::NoSubProperties:
        throw TScriptError(head + " of " + name + " has no properties of its own");
    case TPropertyPath::HoldsNoObject:
        throw TScriptError(head + " of " + name + " holds no object");
    case TPropertyPath::NotRegistered:
        throw TScriptError(std::string("class ") + found.Target->ClassName() + " is not registered");
    case TPropertyPath::None:
        break;
    }
    const TPropertyInfo* property = found.Property;
    switch (property->Kind) {
    case TPropertyKind::Object:
        throw TScriptError(path + " is an object: set one of its properties, as " + path + ".Name");
    case TPropertyKind::Strings:
        // Text is left over when the path goes on behind the list, which is a different mistake
        // from setting the list itself.
        if (!found.Rest.empty())
            throw TScriptError(head + " of " + name + " has no properties of its own");
        throw TScriptError(path + " is a list: use assign");
    case TPropertyKind::Event:
    case TPropertyKind::Reference:
        throw TScriptError(path + " cannot be set by the runner");
    default:
        break;
    }
    // Read outside the try below: a value that cannot be read is the script's mistake and stops it
    // before anything is written.
    TStoredValue value = ReadValue(property->Kind, path, words[2].Text);
    // AsApplication would not do here. An EReadError means that the value does not suit the
    // property and stops the script, so it is caught first; anything else a writer raises goes to
    // the application's handling, and the script goes on.
    try {
        property->Write(*found.Target, value);
    } catch (const EReadError& error) {
        throw TScriptError("bad value for " + path + ": " + error.what());
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

// Writes a whole list through the component's writer, replacing line by line nothing itself. With
// no words after the path the writer gets an empty list.
void TScenario::Assign(const std::vector<TWord>& words)
{
    Expect(words.size() >= 2, "assign takes NAME.PROP and the lines");
    auto [name, path] = SplitPath(words[1].Text);
    TComponent& component = Component(name);
    const TListProperty* list = FindListProperty(component, path);
    Expect(list != nullptr, name + " has no list property " + path);
    // A lone unquoted self hands the writer the component's own list, to try assigning a list to
    // itself. Quoted, or with more words, it is ordinary text.
    if (words.size() == 3 && words[2].Text == "self" && !words[2].Quoted) {
        AsApplication([&] { list->Write(component, list->Owned(component)); });
        return;
    }
    TStringList lines;
    for (const std::string& line : Texts(words, 2))
        lines.Add(line);
    AsApplication([&] { list->Write(component, &lines); });
}

void TScenario::Dump(const std::vector<TWord>& words)
{
    Expect(words.size() == 1, "dump takes no words");
    std::fputs((DumpState(FForm, FErrors) + "\n").c_str(), stdout);
    // Flushed after each dump, so that a reader on the other end of a pipe has the line before the
    // next command runs.
    std::fflush(stdout);
}

void TScenario::Shot(const std::vector<TWord>& words)
{
    Expect(words.size() == 3, "shot takes a control's name and a file");
    TComponent& component = Component(words[1].Text);
    QImage image;
    // Controls with a widget of their own are grabbed from it; others are drawn by a host, whose
    // image is taken instead. Whatever has neither is refused.
    if (auto* windowed = dynamic_cast<TWinControl*>(&component)) {
        image = WidgetOf(*windowed)->grab().toImage();
    } else if (auto* control = dynamic_cast<TControl*>(&component); control && TQtControlHost::Of(*control)) {
        const TQtControlHost& host = *TQtControlHost::Of(*control);
        // A surface holds only the rows that fit within its limit: a picture of them would
        // not be the control's Width x Height.
        std::int64_t width = host.DevicePixels().Edge(control->Width());
        std::int64_t height = host.DevicePixels().Edge(control->Height());
        // Compared in device pixels, the unit of the surface, not in the control's own Width and
        // Height.
        Expect(host.Surface().Width() == width && host.Surface().Height() == height,
               "cannot take a shot of " + words[1].Text + ": " + std::to_string(width) + " x " + std::to_string(height)
                   + " pixels are more than the " + std::to_string(TSurface::MaximumPixels) + " a surface holds");
        image = host.Image();
    } else {
        throw TScriptError(words[1].Text + " is not shown on the form");
    }
    // With OnShot set the picture goes to it and no file is written; the file's name then serves
    // only for the message.
    if (OnShot) {
        Expect(!image.isNull(), "cannot write " + words[2].Text + ": the picture cannot be encoded");
        OnShot(image);
        return;
    }
    // Encoded in memory first, so a failed encoding never touches the file.
    QByteArray png;
    QBuffer buffer(&png);
    Expect(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"),
           "cannot write " + words[2].Text + ": the picture cannot be encoded");
    // FileSink, when set, takes the place of the file the script names, here and in Store.
    WriteFile(FileSink.value_or(words[2].Text),
              std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void TScenario::Store(const std::vector<TWord>& words)
{
    Expect(words.size() == 2, "store takes a file");
    std::string description;
    try {
        // The whole form is written to text before the file is opened, so a form that cannot be
        // stored leaves an existing file as it was.
        description = WriteComponent(FForm);
    } catch (const EWriteError& error) {
        throw TScriptError(std::string("cannot store Form1: ") + error.what());
    }
    WriteFile(FileSink.value_or(words[1].Text), description);
}
