// SPDX-License-Identifier: MIT
#pragma once
// Registers the class library's own classes with the form storage: TComponent, TFont,
// TControl, TGraphicControl, TPaintBox and TPopupMenu. Calling it again does nothing.

#include <span>

#include "platform/vcl/storage/PropertyHelpers.h"

void RegisterVclClasses();

// The name tables of the library's enumerations and sets, for classes that publish them.
extern const std::span<const TIdentName> CursorNames;
extern const std::span<const TIdentName> AlignNames;
extern const std::span<const TIdentName> DragModeNames;
extern const std::span<const TIdentName> FontStyleNames;
