// SPDX-License-Identifier: MIT
#pragma once
// Writes a root component (a form) and the components it owns as a stored description:
// each object's stored properties in storage order, then the components it holds
// (ParentComponent), in the order the root owns them. Two spaces indent each level.
// Colours with a name are written by name, texts quoted with #n codes for every byte that
// is not printable ASCII, so that any text reads back as it was.
//
// Raises EWriteError for what could not be read back: a class or an owned object's class
// that is not registered, a reference to a component the root does not own.

#include <string>
#include <string_view>

#include "platform/vcl/Classes.h"
#include "platform/vcl/storage/StoredValue.h"

std::string WriteComponent(const TComponent& root);

// A text as it stands in a description: 'it''s', 'tab'#9'bed', ''.
std::string QuoteText(std::string_view text);

// A stored value as it stands after "Name = " on a line indented by indent; the lines of a
// list go one a line, indented by two more.
std::string FormatStoredValue(const TStoredValue& value, const std::string& indent);
