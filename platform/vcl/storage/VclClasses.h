// SPDX-License-Identifier: MIT
#pragma once
// Registers the class library's own classes with the form storage: TComponent, TFont,
// TControl, TGraphicControl, TPaintBox and TPopupMenu. Calling it again does nothing.

#include "platform/vcl/storage/PropertyHelpers.h"

void RegisterVclClasses();
