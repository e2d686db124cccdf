// SPDX-License-Identifier: MIT
#include "tools/scenario/RepeatedRuns.h"

// Puts one form back to its starting state before each script, then runs the script on it.
TRepeatedRuns::TRepeatedRuns(TForm1& form, std::vector<std::string>& errors)
    : FForm(form)
    , FErrors(errors)
    , FBuilt(form)
    , FScenario(form, errors)
{
}

std::optional<TScriptStop> TRepeatedRuns::Run(std::string_view script)
{
    PutBack();
    return FScenario.RunScript(script);
}

void TRepeatedRuns::PutBack()
{
    FScenario.ReleaseHeldButtons();
    FBuilt.Restore();
    if (!FForm.Visible())
        FForm.Show();
    Application->ProcessMessages();
    // Emptied last, because restoring and the pending events can add messages too.
    FErrors.clear();
}
