// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/FormReader.h"

#include <memory>
#include <vector>

#include "platform/rtl/InputExcerpt.h"
#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FilerErrors.h"
#include "platform/vcl/storage/PropertyPath.h"

namespace {

// Builds a live component tree from a parsed description in two passes. ReadRoot and ReadChild
// walk the blocks: ReadContents hands a block's property lines to Apply, then its child blocks
// back to ReadChild. Apply settles where a value belongs, and ApplyLines or ApplyValue stores it,
// except for references, which are only queued. ResolveReferences works through that queue once
// the tree stands. Creations and field bindings are recorded as they happen, so that Read can undo
// them through Discard when either pass throws. An instance serves a single reading.
class TReader {
public:
    TReader(TComponent& root, const TReadOptions& options)
        : FRoot(root)
        , FHandlers(options.Handlers ? *options.Handlers : FNoHandlers)
        , FFields(options.Fields)
        , FOnValueRejected(options.OnValueRejected)
    {
    }

    void Read(const TObjectBlock& block)
    {
        try {
            ReadRoot(block);
            ResolveReferences();
        } catch (...) {
            // Runs for exceptions of any type, including those thrown by property writers or by
            // the callback for rejected values; the same exception then goes on to the caller.
            Discard();
            throw;
        }
    }

private:
    // A reference waiting for its target. Object and Property are borrowed pointers, so both must
    // stay valid until the second pass; Path and Line serve the error messages alone.
    struct TReference {
        TPersistent* Object;
        const TPropertyInfo* Property;
        std::string Path;
        std::string Target;
        int Line;
    };

    void ReadRoot(const TObjectBlock& block)
    {
        if (!SameIdent(block.ClassName, FRoot.ClassName()))
            FailAtLine(block.Line,
                       "an object of class " + std::string(FRoot.ClassName()) + " expected, found "
                           + InputExcerpt(block.ClassName));
        const TClassInfo* info = TClassRegistry::Instance().Find(FRoot.ClassName());
        if (!info)
            FailAtLine(block.Line, "class " + InputExcerpt(block.ClassName) + " is not registered");
        // A block without a name leaves the root's own name in place. Naming comes before the
        // contents, because ReadChild compares child names with the root's new name.
        if (!block.Name.empty())
            Name(FRoot, block);
        ReadContents(FRoot, *info, block);
    }

    void ReadChild(TComponent& holder, const TObjectBlock& block)
    {
        const TClassInfo* info = TClassRegistry::Instance().Find(block.ClassName);
        if (!info)
            FailAtLine(block.Line, "unknown class " + InputExcerpt(block.ClassName));
        if (!info->Create)
            FailAtLine(block.Line, "class " + InputExcerpt(block.ClassName) + " cannot be created from a description");
        // Room in the lists first: a list that could not grow after the component exists (no
        // memory) would leave it out of the clean-up.
        FCreated.push_back(nullptr);
        // The root is the owner however deep the block lies, so ResolveReferences can find the
        // component with one look-up on the root.
        TComponent* component = info->Create(&FRoot);
        FCreated.back() = component;
        if (!block.Name.empty()) {
            // Names resolve references among the root and its components alike.
            if (SameIdent(block.Name, FRoot.Name()))
                FailAtLine(block.Line, "A component named " + InputExcerpt(block.Name) + " already exists");
            Name(*component, block);
            // Noted before the binding is tried, so that Discard resets this field even if Bind
            // fails.
            FBoundFields.push_back(block.Name);
            if (FFields && !FFields->Bind(block.Name, component))
                FailAtLine(block.Line,
                           "the field " + InputExcerpt(block.Name) + " cannot hold a " + InputExcerpt(block.ClassName));
        }
        try {
            component->SetParentComponent(&holder);
        } catch (const EComponentError& error) {
            FailAtLine(block.Line, error.what());
        }
        ReadContents(*component, *info, block);
    }

    void Name(TComponent& component, const TObjectBlock& block)
    {
        try {
            component.SetName(block.Name);
        } catch (const EComponentError& error) {
            FailAtLine(block.Line, error.what());
        }
    }

    void ReadContents(TComponent& component, const TClassInfo& info, const TObjectBlock& block)
    {
        for (const TPropertyLine& property : block.Properties)
            Apply(component, info, property);
        for (const TObjectBlock& child : block.Children)
            ReadChild(component, child);
    }

    void Apply(TPersistent& object, const TClassInfo& info, const TPropertyLine& property)
    {
        TPropertyPath found = FindPropertyPath(object, info, property.Name);
        const std::string& path = found.Walked;
        switch (found.Problem) {
        case TPropertyPath::NoSuchProperty:
            FailAtLine(property.Line,
                       InputExcerpt(path) + ": " + found.Class->Name + " has no property " + InputExcerpt(found.Part));
        case TPropertyPath::NoSubProperties:
            FailAtLine(property.Line, InputExcerpt(path) + ": has no properties of its own");
        case TPropertyPath::HoldsNoObject:
            FailAtLine(property.Line, InputExcerpt(path) + ": holds no object");
        case TPropertyPath::NotRegistered:
            FailAtLine(property.Line,
                       InputExcerpt(path) + ": class " + found.Target->ClassName() + " is not registered");
        case TPropertyPath::None:
            break;
        }
        // For Items.Strings the walk ends at the list property Items and leaves Strings as the
        // rest; any other rest is refused.
        if (found.Property->Kind == TPropertyKind::Strings) {
            if (!SameIdent(found.Rest, "Strings"))
                FailAtLine(property.Line,
                           InputExcerpt(path) + ": a list, stored as " + InputExcerpt(path) + ".Strings");
            ApplyLines(*found.Target, *found.Property, path + ".Strings", property);
            return;
        }
        // A path that ends on the object itself, as in Font = 1, is refused; Font.Height goes on
        // to a property of the font and passes.
        if (found.Property->Kind == TPropertyKind::Object)
            FailAtLine(property.Line,
                       InputExcerpt(path) + ": an object, stored as its properties such as " + InputExcerpt(path)
                           + ".Name");
        ApplyValue(*found.Target, *found.Property, path, property);
    }

    void ApplyLines(TPersistent& object, const TPropertyInfo& info, const std::string& path,
                    const TPropertyLine& property)
    {
        if (property.Value.kind != TStoredValue::Lines)
            FailAtLine(property.Line,
                       InputExcerpt(path) + ": a list of lines expected, found " + DescribeKind(property.Value.kind));
        auto* list = dynamic_cast<TStrings*>(info.Object(object));
        if (!list)
            FailAtLine(property.Line, InputExcerpt(path) + ": holds no list");
        // Clearing waits until the value's kind and the list are checked, so a refused value
        // leaves the old lines in place.
        list->Clear();
        for (const std::string& line : property.Value.items)
            list->Add(line);
    }

    void ApplyValue(TPersistent& object, const TPropertyInfo& info, const std::string& path,
                    const TPropertyLine& property)
    {
        const TStoredValue& value = property.Value;
        bool byName = info.Kind == TPropertyKind::Event || info.Kind == TPropertyKind::Reference;
        if (byName && value.kind != TStoredValue::Identifier)
            FailAtLine(property.Line, InputExcerpt(path) + ": a name expected, found " + DescribeKind(value.kind));
        try {
            if (info.Kind == TPropertyKind::Event)
                info.Bind(object, value.text, FHandlers);
            else if (info.Kind == TPropertyKind::Reference)
                FReferences.push_back({&object, &info, path, value.text, property.Line});
            else
                info.Write(object, value);
        } catch (const EReadError& error) {
            FailAtLine(property.Line, InputExcerpt(path) + ": " + error.what());
        } catch (const EComponentError& error) {
            FailAtLine(property.Line, InputExcerpt(path) + ": " + error.what());
        } catch (const EConvertError& error) {
            // Without a callback the conversion error leaves with its own type, and the reading
            // fails. With one, ReadContents carries on with the next property line.
            if (!FOnValueRejected)
                throw;
            FOnValueRejected(error, property.Line);
        }
    }

    // Runs after the whole tree is built, so that a component can refer to one whose block comes
    // later: PopupMenu = PopupMenu1 works even if PopupMenu1 is the last block.
    void ResolveReferences()
    {
        for (const TReference& reference : FReferences) {
            TComponent* target
                = SameIdent(FRoot.Name(), reference.Target) ? &FRoot : FRoot.FindComponent(reference.Target);
            if (!target)
                FailAtLine(reference.Line,
                           InputExcerpt(reference.Path) + ": no component named " + InputExcerpt(reference.Target));
            try {
                // A target of the wrong class is refused with an EReadError that knows neither
                // path nor line; both are added here.
                reference.Property->Assign(*reference.Object, target);
            } catch (const EReadError& error) {
                FailAtLine(reference.Line, InputExcerpt(reference.Path) + ": " + error.what());
            }
        }
    }

    // Undoes the creations of a failed reading, newest first.
    void Discard()
    {
        // Fields are reset while the components still exist, so that none of them points at freed
        // memory in between.
        if (FFields) {
            for (const std::string& name : FBoundFields)
                FFields->Bind(name, nullptr);
        }
        // A holder is created before its children, so going backwards frees the children first. An
        // entry still null, left when a creation threw, makes delete do nothing.
        while (!FCreated.empty()) {
            delete FCreated.back();
            FCreated.pop_back();
        }
    }

    TComponent& FRoot;
    // FHandlers refers to this member when the options bring no table, so binding an event needs
    // no null check.
    THandlerTable FNoHandlers;
    const THandlerTable& FHandlers;
    const TFieldTable* FFields;
    std::function<void(const EConvertError&, int)> FOnValueRejected;
    std::vector<TComponent*> FCreated;
    std::vector<std::string> FBoundFields;
    std::vector<TReference> FReferences;
};

}  // namespace

void ReadComponent(std::string_view description, TComponent& root, const TReadOptions& options)
{
    // Parsing ends before the reader touches the root, so a description that does not parse leaves
    // the root unchanged.
    TObjectBlock block = ParseDescription(description);
    TReader(root, options).Read(block);
}
