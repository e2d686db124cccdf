// SPDX-License-Identifier: MIT
#include "tools/scenario/Scenario.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "platform/forms/QtAccess.h"
#include "platform/forms/QtControlHost.h"
#include "platform/forms/QtText.h"
#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/FormWriter.h"
#include "tools/scenario/Dump.h"

namespace {

// Runs application code as the message loop would: what it raises goes to the
// application's handling.
template <typename Code> void AsApplication(Code&& code)
{
    try {
        code();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

void Expect(bool condition, const std::string& reason)
{
    if (!condition)
        throw TScriptError(reason);
}

int Coordinate(const TWord& word)
{
    int value = 0;
    const char* end = word.Text.data() + word.Text.size();
    auto [rest, error] = std::from_chars(word.Text.data(), end, value);
    Expect(!word.Text.empty() && error == std::errc() && rest == end, "bad number '" + word.Text + "'");
    Expect(value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max(),
           "bad number '" + word.Text + "': coordinates are 16-bit");
    return value;
}

// The button, keys and buttons held that follow X and Y in a mouse command.
struct TMouseWords {
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Held;
    Qt::KeyboardModifiers Modifiers;
    bool Double = false;
};

enum class TMouseCommand { Press, Move, Release };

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
            throw TScriptError(words[0].Text + " does not take '" + word + "'");
        }
    }
    if (command != TMouseCommand::Move && result.Button == Qt::NoButton)
        result.Button = Qt::LeftButton;
    return result;
}

// NAME.PROP split at its first full stop.
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    std::size_t dot = path.find('.');
    Expect(dot != std::string::npos && dot > 0 && dot + 1 < path.size(), "NAME.PROP expected, found '" + path + "'");
    return {path.substr(0, dot), path.substr(dot + 1)};
}

std::vector<std::string> Texts(const std::vector<TWord>& words, std::size_t from)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < words.size(); ++i)
        texts.push_back(words[i].Text);
    return texts;
}

// A value for a property of that kind, read as a stored description writes it.
TStoredValue ReadValue(TPropertyKind kind, const std::string& text)
{
    if (kind == TPropertyKind::Text)
        return TStoredValue::OfText(text);
    if (kind == TPropertyKind::Set) {
        Expect(text.size() >= 2 && text.front() == '[' && text.back() == ']',
               "a set like [fsBold] expected, found '" + text + "'");
        std::vector<std::string> members;
        std::string inner = text.substr(1, text.size() - 2);
        if (inner.find_first_not_of(' ') == std::string::npos)
            return TStoredValue::OfSet(members);
        std::size_t from = 0;
        for (;;) {
            std::size_t comma = inner.find(',', from);
            std::string member = inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            std::size_t first = member.find_first_not_of(' ');
            Expect(first != std::string::npos, "bad set '" + text + "'");
            members.push_back(member.substr(first, member.find_last_not_of(' ') - first + 1));
            if (comma == std::string::npos)
                return TStoredValue::OfSet(std::move(members));
            from = comma + 1;
        }
    }
    bool numeric = !text.empty() && (text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'));
    if (!numeric)
        return TStoredValue::OfIdentifier(text);
    std::int64_t value = 0;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(begin, end, value);
    Expect(error == std::errc() && rest == end, "bad number '" + text + "'");
    return TStoredValue::OfInteger(value);
}

// The list properties that the runner writes through their writers.
struct TListProperty {
    std::function<TStrings*(TComponent&)> Owned;
    std::function<void(TComponent&, const TStrings*)> Write;
};

template <typename C, typename List> TListProperty ListOf(List* (C::*get)() const, void (C::*set)(const TStrings*))
{
    return {[get](TComponent& c) -> TStrings* { return (dynamic_cast<C&>(c).*get)(); },
            [set](TComponent& c, const TStrings* value) { (dynamic_cast<C&>(c).*set)(value); }};
}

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

}  // namespace

TScenario::TScenario(TForm1& form, const std::vector<std::string>& errors)
    : FForm(form)
    , FErrors(errors)
{
}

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
    Expect(command != commands.end(), "unknown command '" + words[0].Text + "'");
    (this->*command->second)(words);
}

TComponent& TScenario::Component(const std::string& name) const
{
    if (SameIdent(name, FForm.Name()))
        return FForm;
    TComponent* component = FForm.FindComponent(name);
    Expect(component != nullptr, "Form1 has no control " + name);
    return *component;
}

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
    FHeld |= mouse.Button;
    SendToStrip(mouse.Double ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, x, y, mouse.Button, FHeld,
                mouse.Modifiers);
}

void TScenario::Move(const std::vector<TWord>& words)
{
    TMouseWords mouse = ReadMouseWords(words, TMouseCommand::Move);
    int x = Coordinate(words[1]);
    int y = Coordinate(words[2]);
    FHeld = mouse.Held;
    SendToStrip(QEvent::MouseMove, x, y, Qt::NoButton, mouse.Held, mouse.Modifiers);
}

void TScenario::Release(const std::vector<TWord>& words)
{
    TMouseWords mouse = ReadMouseWords(words, TMouseCommand::Release);
    int x = Coordinate(words[1]);
    int y = Coordinate(words[2]);
    FHeld &= ~mouse.Button;
    SendToStrip(QEvent::MouseButtonRelease, x, y, mouse.Button, FHeld, mouse.Modifiers);
}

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

void TScenario::Lines(const std::vector<TWord>& words)
{
    Expect(words.size() >= 2, "lines takes a memo's name and its lines");
    auto* memo = dynamic_cast<TMemo*>(&Component(words[1].Text));
    Expect(memo != nullptr, words[1].Text + " is no memo");
    QStringList lines;
    for (const std::string& line : Texts(words, 2))
        lines.append(ToQString(line));
    static_cast<QPlainTextEdit*>(WidgetOf(*memo))->setPlainText(lines.join('\n'));
}

void TScenario::Set(const std::vector<TWord>& words)
{
    Expect(words.size() == 3, "set takes NAME.PROP and one value (quote a value with blanks)");
    auto [name, path] = SplitPath(words[1].Text);
    TPersistent* target = &Component(name);
    const TPropertyInfo* property = nullptr;
    std::string rest = path;
    for (;;) {
        const TClassInfo* info = TClassRegistry::Instance().Find(target->ClassName());
        Expect(info != nullptr, std::string("class ") + target->ClassName() + " is not registered");
        std::size_t dot = rest.find('.');
        std::string head = rest.substr(0, dot);
        property = info->FindProperty(head);
        Expect(property != nullptr, name + " has no property " + path);
        if (dot == std::string::npos)
            break;
        Expect(property->Kind == TPropertyKind::Object, head + " of " + name + " has no properties of its own");
        target = property->Object(*target);
        Expect(target != nullptr, head + " of " + name + " holds no object");
        rest = rest.substr(dot + 1);
    }
    switch (property->Kind) {
    case TPropertyKind::Object:
        throw TScriptError(path + " is an object: set one of its properties, as " + path + ".Name");
    case TPropertyKind::Strings:
        throw TScriptError(path + " is a list: use assign");
    case TPropertyKind::Event:
    case TPropertyKind::Reference:
        throw TScriptError(path + " cannot be set by the runner");
    default:
        break;
    }
    TStoredValue value = ReadValue(property->Kind, words[2].Text);
    try {
        property->Write(*target, value);
    } catch (const EReadError& error) {
        throw TScriptError("bad value for " + path + ": " + error.what());
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

void TScenario::Assign(const std::vector<TWord>& words)
{
    Expect(words.size() >= 2, "assign takes NAME.PROP and the lines");
    auto [name, path] = SplitPath(words[1].Text);
    TComponent& component = Component(name);
    const TListProperty* list = FindListProperty(component, path);
    Expect(list != nullptr, name + " has no list property " + path);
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
    std::fflush(stdout);
}

void TScenario::Shot(const std::vector<TWord>& words)
{
    Expect(words.size() == 3, "shot takes a control's name and a file");
    TComponent& component = Component(words[1].Text);
    QImage image;
    if (auto* windowed = dynamic_cast<TWinControl*>(&component)) {
        image = WidgetOf(*windowed)->grab().toImage();
    } else if (auto* control = dynamic_cast<TControl*>(&component); control && TQtControlHost::Of(*control)) {
        image = TQtControlHost::Of(*control)->Image();
    } else {
        throw TScriptError(words[1].Text + " is not shown on the form");
    }
    Expect(image.save(QString::fromLocal8Bit(words[2].Text.c_str()), "PNG"), "cannot write " + words[2].Text);
}

void TScenario::Store(const std::vector<TWord>& words)
{
    Expect(words.size() == 2, "store takes a file");
    std::string description;
    try {
        description = WriteComponent(FForm);
    } catch (const EWriteError& error) {
        throw TScriptError(std::string("cannot store Form1: ") + error.what());
    }
    std::ofstream file(words[1].Text, std::ios::binary);
    file << description;
    file.close();
    Expect(static_cast<bool>(file), "cannot write " + words[1].Text);
}
