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
// property's writer (EConvertError for a date text) passes unchanged. On any failure the
// components created so far are freed and their fields reset to null; the root keeps the
// properties already applied.

#include <string_view>

#include "platform/vcl/Classes.h"
#include "platform/vcl/storage/BindingTables.h"

struct TReadOptions {
    const THandlerTable* Handlers = nullptr;
    const TFieldTable* Fields = nullptr;
};

void ReadComponent(std::string_view description, TComponent& root, const TReadOptions& options = {});
