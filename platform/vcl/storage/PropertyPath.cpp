// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/PropertyPath.h"

// Walks the dotted path one part per turn, stepping from an object property into the object it
// holds, and stops at the last part, a list property or a problem. For Font.Height the first turn
// takes Font and moves Target to the font, the second takes Height. Part and Rest are views into
// path, so its text must outlive the result.
TPropertyPath FindPropertyPath(TPersistent& object, const TClassInfo& info, std::string_view path)
{
    TPropertyPath found;
    found.Target = &object;
    found.Class = &info;
    for (std::size_t start = 0;;) {
        std::size_t dot = path.find('.', start);
        bool last = dot == std::string_view::npos;
        found.Part = path.substr(start, last ? std::string_view::npos : dot - start);
        found.Walked = std::string(path.substr(0, last ? path.size() : dot));
        found.Property = found.Class->FindProperty(found.Part);
        if (!found.Property) {
            found.Problem = TPropertyPath::NoSuchProperty;
            return found;
        }
        if (last)
            return found;
        if (found.Property->Kind == TPropertyKind::Strings) {
            found.Rest = path.substr(dot + 1);
            return found;
        }
        if (found.Property->Kind != TPropertyKind::Object) {
            found.Problem = TPropertyPath::NoSubProperties;
            return found;
        }
        TPersistent* owned = found.Property->Object(*found.Target);
        if (!owned) {
            found.Problem = TPropertyPath::HoldsNoObject;
            return found;
        }
        const TClassInfo* ownedClass = TClassRegistry::Instance().Find(owned->ClassName());
        if (!ownedClass) {
            found.Problem = TPropertyPath::NotRegistered;
            // Target is now the unregistered object, while Class and Property still describe its
            // holder.
            found.Target = owned;
            return found;
        }
        found.Target = owned;
        found.Class = ownedClass;
        start = dot + 1;
    }
}
