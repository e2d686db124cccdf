// SPDX-License-Identifier: MIT
#pragma once
// The published state of a form and of the components it owns, taken once and put back at
// will: every property a script can write (scalars through their writers, the lines of
// every list), the owned objects' properties (Font.Height) included. A run that keeps one
// form for many scripts puts it back before each, so that no script sees what an earlier
// one changed.

#include <memory>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/vcl/storage/ClassRegistry.h"

class TFormSnapshot {
public:
    // Takes the state of form and of its components as they are now.
    explicit TFormSnapshot(TForm& form);

    // Writes every value taken that differs now back, in the order the form storage writes
    // them (one that is the same is left alone: its writer would only repaint). A value
    // may be refused while another still differs (a start date after the end date in
    // force): what was refused is written again once the others are back.
    void Restore() const;

private:
    struct TScalar {
        TPersistent* Target;
        const TPropertyInfo* Property;
        TStoredValue Value;
    };
    struct TLines {
        TStrings* List;
        std::unique_ptr<TStringList> Saved;
    };

    void Take(TPersistent& object, const TClassInfo& info);

    std::vector<TScalar> FScalars;
    std::vector<TLines> FLists;
};
