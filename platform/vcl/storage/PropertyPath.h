// SPDX-License-Identifier: MIT
#pragma once
// Where a dotted property path (Font.Height, About.Strings) of an object leads, through the
// registry's published properties: each part but the last names an owned object. The form
// reader and the scenario runner walk paths with it and word its problems each in their own
// way.

#include <string>
#include <string_view>

#include "platform/vcl/storage/ClassRegistry.h"

struct TPropertyPath {
    enum TProblem {
        None,
        NoSuchProperty,  // Part names no property of Class
        NoSubProperties,  // Property is a scalar, yet more parts follow
        HoldsNoObject,  // Property is an object property that holds none now
        NotRegistered,  // the object Property holds is of a class the registry does not know
    };
    TProblem Problem = None;
    TPersistent* Target = nullptr;  // the object that has Property
    const TClassInfo* Class = nullptr;  // Target's class
    const TPropertyInfo* Property = nullptr;  // the part reached last (null for NoSuchProperty)
    std::string_view Part;  // the part reached last
    std::string Walked;  // the path up to and with Part
    std::string_view Rest;  // the parts after a list property (About.Strings: Strings)
};

// Walks path from object of class info. A list property ends the walk (what follows it is
// in Rest); an object property as the last part is found like any other.
TPropertyPath FindPropertyPath(TPersistent& object, const TClassInfo& info, std::string_view path);
