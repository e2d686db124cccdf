// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/FormWriter.h"

#include "platform/vcl/storage/ClassRegistry.h"
#include "platform/vcl/storage/DescriptionParser.h"
#include "platform/vcl/storage/FilerErrors.h"

// Turns a component tree into description text, appended piece by piece to one string.
// WriteComponent runs a TWriter, whose WriteObject emits the object line, has WriteProperties and
// WriteProperty add the property lines, and then calls itself for the components held. Values pass
// through FormatStoredValue, which quotes texts with QuoteText. An EWriteError raised for a
// property gains the property's path on its way out, and no partial text is returned.
std::string QuoteText(std::string_view text)
{
    std::string quoted;
    bool inQuotes = false;
    for (char c : text) {
        // Where char is signed, bytes above 127 would be negative and give codes such as #-61. As
        // unsigned values, the two UTF-8 bytes of an accented e become #195#169.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            if (!inQuotes)
                quoted += '\'';
            inQuotes = true;
            quoted += c == '\'' ? "''" : std::string(1, c);
        } else {
            if (inQuotes)
                quoted += '\'';
            inQuotes = false;
            quoted += '#' + std::to_string(byte);
        }
    }
    if (inQuotes)
        quoted += '\'';
    return quoted.empty() ? "''" : quoted;
}

namespace {

const TClassInfo& ClassOf(const TPersistent& object)
{
    const TClassInfo* info = TClassRegistry::Instance().Find(object.ClassName());
    if (!info)
        throw EWriteError(std::string("Class ") + object.ClassName() + " is not registered");
    return *info;
}

// The separator goes between items only: two items a and b give "a, b", and an empty list gives an
// empty text, so an empty set is written as [].
std::string Join(const std::vector<std::string>& items, std::string_view separator)
{
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty())
            joined += separator;
        joined += item;
    }
    return joined;
}

class TWriter {
public:
    explicit TWriter(const TComponent& root)
        : FRoot(root)
    {
    }

    // Call it once per writer: the text is moved out, and FOut is not reset for a second run.
    std::string Write()
    {
        WriteObject(FRoot, 0);
        return std::move(FOut);
    }

private:
    void WriteObject(const TComponent& component, int depth)
    {
        if (depth >= MaxObjectNesting)
            throw EWriteError("Components nested deeper than " + std::to_string(MaxObjectNesting) + " levels");
        std::string indent(2 * depth, ' ');
        FOut += indent + "object ";
        if (!component.Name().empty())
            FOut += component.Name() + ": ";
        FOut += std::string(component.ClassName()) + "\n";
        WriteProperties(component, ClassOf(component), "", indent + "  ", 0);
        // The root's list is flat, so each object picks out of it the components that name it as
        // holder. One without a holder, such as a menu, is written directly under the root.
        for (const TComponent* child : FRoot.Components()) {
            const TComponent* holder = child->ParentComponent();
            if (holder == &component || (!holder && &component == &FRoot))
                WriteObject(*child, depth + 1);
        }
        FOut += indent + "end\n";
    }

    void WriteProperties(const TPersistent& object, const TClassInfo& info, const std::string& prefix,
                         const std::string& indent, int depth)
    {
        // Counts owned objects inside owned objects, apart from the nesting of components. The
        // limit also ends the recursion if an object leads back to itself.
        if (depth >= MaxObjectNesting)
            throw EWriteError("Objects nested deeper than " + std::to_string(MaxObjectNesting) + " levels in "
                              + prefix);
        for (const TPropertyInfo& property : info.Properties) {
            // A property without a stored rule is written in every case.
            if (property.Stored && !property.Stored(object))
                continue;
            std::string path = prefix + property.Name;
            try {
                WriteProperty(object, property, path, indent, depth);
            } catch (const EWriteError& error) {
                throw EWriteError(path + ": " + error.what());
            }
        }
    }

    void WriteProperty(const TPersistent& object, const TPropertyInfo& property, const std::string& path,
                       const std::string& indent, int depth)
    {
        switch (property.Kind) {
        case TPropertyKind::Object: {
            // Writing only reads the owned object.
            const TPersistent* owned = property.Object(const_cast<TPersistent&>(object));
            if (owned)
                WriteProperties(*owned, ClassOf(*owned), path + ".", indent, depth + 1);
            return;
        }
        case TPropertyKind::Reference: {
            const TComponent* target = property.Referenced(object);
            if (!target)
                return;
            // The reader looks for a target by name, among the root and the components it owns. A
            // target outside that circle, or one without a name, could not be found again, so
            // writing stops.
            if (target != &FRoot && target->Owner() != &FRoot)
                throw EWriteError("refers to a component that the form does not own");
            if (target->Name().empty())
                throw EWriteError("refers to a component without a name");
            FOut += indent + path + " = " + target->Name() + "\n";
            return;
        }
        case TPropertyKind::Strings:
            FOut += indent + path + ".Strings = " + FormatStoredValue(property.Read(object), indent) + "\n";
            return;
        default:
            FOut += indent + path + " = " + FormatStoredValue(property.Read(object), indent) + "\n";
        }
    }

    const TComponent& FRoot;
    std::string FOut;
};

}  // namespace

std::string WriteComponent(const TComponent& root) { return TWriter(root).Write(); }

std::string FormatStoredValue(const TStoredValue& value, const std::string& indent)
{
    switch (value.kind) {
    case TStoredValue::Integer:
        return std::to_string(value.integer);
    case TStoredValue::Identifier:
        return value.text;
    case TStoredValue::Text:
        return QuoteText(value.text);
    case TStoredValue::Set:
        return "[" + Join(value.items, ", ") + "]";
    // With an indent of two spaces, the lines a and b give "(", then 'a' and 'b' on lines of their
    // own indented by four, with ")" straight after 'b'. An empty list gives ().
    case TStoredValue::Lines: {
        std::string lines = "(";
        for (const std::string& line : value.items)
            lines += "\n" + indent + "  " + QuoteText(line);
        return lines + ")";
    }
    }
    return {};
}
