// SPDX-License-Identifier: MIT
#pragma once
// Loads a stored description into an existing root component (a form) and the components
// it describes.
//
// The root block's class must be the root's class. Its properties are applied first, in
// the order they stand: scalars through their writers, sub-properties (Font.Height) onto
// the owned object, lines of a list property into the owned list (cleared, then each line
// appended), events bound to the form's handlers by name. Then each child block, in order:
// the class is created through the registry with the root as owner, named, bound to the
// root's field of that name, handed to the component that holds its block
// (SetParentComponent), given its properties, and its own children follow. References to
// components (PopupMenu = PopupMenu1) are resolved last, among the root's components.
//
// Anything malformed or unknown raises EReadError naming the line; an exception from a
// property's writer (EConvertError for a date text) passes unchanged, unless the options
// take rejected values: then the property keeps the value it had and loading goes on. On any failure the
// components created so far are freed and their fields reset to null; the root keeps the
// properties already applied.

#include <functional>
#include <string_view>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/storage/BindingTables.h"

struct TReadOptions {
    const THandlerTable* Handlers = nullptr;
    const TFieldTable* Fields = nullptr;
    // Takes the conversion error of a stored value that a property's writer rejected (a date
    // text the regional settings cannot read, say), with the value's line.
    std::function<void(const EConvertError& error, int line)> OnValueRejected;
};

void ReadComponent(std::string_view description, TComponent& root, const TReadOptions& options = {});
