// SPDX-License-Identifier: MIT
#pragma once
// Carries out the commands of a script on the demonstration form, along the paths a
// user's input takes: mouse events go to the strip's Qt host as Qt mouse events, clicks to
// the buttons' widgets, lines into the memos' editors.

#include <QMouseEvent>
#include <string>
#include <vector>

#include "demo/Unit1.h"
#include "tools/scenario/ScriptWords.h"

class TScenario {
public:
    // errors: the messages the error box would have shown, oldest first, for the dump.
    TScenario(TForm1& form, const std::vector<std::string>& errors);

    // Carries out one command; raises TScriptError when it cannot be carried out. An
    // exception raised inside the application goes to the application's handling.
    void Run(const std::vector<TWord>& words);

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
};
