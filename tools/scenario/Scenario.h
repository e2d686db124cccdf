// SPDX-License-Identifier: MIT
#pragma once
// Carries out the commands of a script on the demonstration form, along the paths a
// user's input takes: mouse events go to the strip's Qt host as Qt mouse events, clicks to
// the buttons' widgets, lines into the memos' editors.

#include <QImage>
#include <QMouseEvent>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/Unit1.h"
#include "tools/scenario/ScriptWords.h"

// The command that stopped a script: its line number and the reason.
struct TScriptStop {
    int Line = 0;
    std::string Reason;
};

class TScenario {
public:
    // errors: the messages the error box would have shown, oldest first, for the dump.
    TScenario(TForm1& form, const std::vector<std::string>& errors);

    // Carries out one command; raises TScriptError when it cannot be carried out. An
    // exception raised inside the application goes to the application's handling.
    void Run(const std::vector<TWord>& words);

    // Carries out a script line by line (blank lines and comments skipped; a line may end in
    // CR LF), letting every pending event run after each command, as the message loop would.
    // Stops at the first command that cannot be carried out.
    std::optional<TScriptStop> RunScript(std::string_view script);
    // The number of the script's line being carried out or last carried out; 0 before.
    int Line() const { return FLine; }

    // Releases the mouse buttons that the script's commands left held, outside the strip,
    // as a user letting go would.
    void ReleaseHeldButtons();

    // When set, every file a command writes (shot, store) goes to this path instead.
    std::optional<std::string> FileSink;
    // When set, a shot hands the picture it took to this instead of writing a PNG file.
    std::function<void(const QImage&)> OnShot;

private:
    void Press(const std::vector<TWord>& words);
    void Move(const std::vector<TWord>& words);
    void Release(const std::vector<TWord>& words);
    void Click(const std::vector<TWord>& words);
    void Lines(const std::vector<TWord>& words);
    void Set(const std::vector<TWord>& words);
    void Assign(const std::vector<TWord>& words);
    void Dump(const std::vector<TWord>& words);
    void Shot(const std::vector<TWord>& words);
    void Store(const std::vector<TWord>& words);

    TComponent& Component(const std::string& name) const;
    void SendToStrip(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers);

    TForm1& FForm;
    Qt::MouseButtons FHeld;
    const std::vector<std::string>& FErrors;
    int FLine = 0;
};
