// SPDX-License-Identifier: MIT
#pragma once
// One form for many scripts, each carried out as on the form just built: before each, the
// form is put back as it was when the runs began. Building, showing, first painting and
// freeing a form cost several times what a short script does; a run of many scripts (the
// fuzz target) keeps one.
//
// What a script changes and what is put back: the mouse buttons it left held are let go,
// every published property and list of the form and its components (owned objects such as
// fonts included) is written back, a closed form is shown again, and the error list is
// emptied. What counts from the start of the program stays counted: the strip's paints and
// invalidates, the beeps, and the application's end once the main form was closed.

#include <string>
#include <string_view>
#include <vector>

#include "demo/Unit1.h"
#include "tools/scenario/FormSnapshot.h"
#include "tools/scenario/Scenario.h"

class TRepeatedRuns {
public:
    // form: shown, as the runs begin; errors: the list the application's handling fills.
    TRepeatedRuns(TForm1& form, std::vector<std::string>& errors);

    // Puts the form back, then carries out the script.
    std::optional<TScriptStop> Run(std::string_view script);

    TScenario& Scenario() { return FScenario; }

private:
    void PutBack();

    TForm1& FForm;
    std::vector<std::string>& FErrors;
    TFormSnapshot FBuilt;
    TScenario FScenario;
};
