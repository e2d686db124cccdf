// SPDX-License-Identifier: MIT
#include "tools/scenario/FormSnapshot.h"

#include "platform/forms/Application.h"

namespace {

// Walks a form's registered properties once, keeping scalar values and copies of lists, and later
// writes back those that differ. The constructor hands the form and its components to Take, which
// recurses into owned objects and fills two vectors in visiting order; Restore replays them in
// that order, scalars before lists. The entries hold raw pointers to the objects and lists, so
// these must outlive every call of Restore.
bool SameValue(const TStoredValue& a, const TStoredValue& b)
{
    return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.items == b.items;
}

bool SameLines(const TStrings& a, const TStrings& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a.Get(i) != b.Get(i))
            return false;
    }
    return true;
}

}  // namespace

TFormSnapshot::TFormSnapshot(TForm& form)
{
    const TClassRegistry& registry = TClassRegistry::Instance();
    if (const TClassInfo* info = registry.Find(form.ClassName()))
        Take(form, *info);
    for (TComponent* component : form.Components()) {
        // A component whose class is not registered is passed over without an error, so none of
        // its state is put back.
        if (const TClassInfo* info = registry.Find(component->ClassName()))
            Take(*component, *info);
    }
}

void TFormSnapshot::Take(TPersistent& object, const TClassInfo& info)
{
    for (const TPropertyInfo& property : info.Properties) {
        switch (property.Kind) {
        case TPropertyKind::Object:
            if (TPersistent* owned = property.Object(object)) {
                if (const TClassInfo* ownedInfo = TClassRegistry::Instance().Find(owned->ClassName()))
                    Take(*owned, *ownedInfo);
            }
            break;
        case TPropertyKind::Strings:
            if (auto* list = dynamic_cast<TStrings*>(property.Object(object))) {
                auto saved = std::make_unique<TStringList>();
                saved->Assign(list);
                FLists.push_back({list, std::move(saved)});
            }
            break;
        case TPropertyKind::Event:
        case TPropertyKind::Reference:
            // Bound when the form was read; a script cannot change them.
            break;
        default:
            FScalars.push_back({&object, &property, property.Read(object)});
            break;
        }
    }
}

void TFormSnapshot::Restore() const
{
    // Example: 10 and 20 were saved as start and end, and 1 and 5 are in force. Writing start 10
    // is refused against end 5, end 20 is accepted, and the second pass then writes start 10.
    std::vector<const TScalar*> refused;
    for (const TScalar& scalar : FScalars) {
        if (SameValue(scalar.Property->Read(*scalar.Target), scalar.Value))
            continue;
        try {
            scalar.Property->Write(*scalar.Target, scalar.Value);
        } catch (const std::exception&) {
            refused.push_back(&scalar);
        }
    }
    for (const TScalar* scalar : refused)
        CallHandler([&] { scalar->Property->Write(*scalar->Target, scalar->Value); });
    for (const TLines& lines : FLists) {
        if (!SameLines(*lines.List, *lines.Saved))
            CallHandler([&] { lines.List->Assign(lines.Saved.get()); });
    }
}
