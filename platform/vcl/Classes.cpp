// SPDX-License-Identifier: MIT
#include "platform/vcl/Classes.h"

#include <algorithm>
#include <string>

#include "platform/rtl/AsciiCase.h"
#include "platform/rtl/InputExcerpt.h"
#include "platform/rtl/SysUtils.h"

// Implements ownership, naming and assignment for components, and copying between string lists.
// Ownership is held on both sides, as the component's owner pointer and as an entry in the owner's
// list, and construction and destruction keep the two in step. Assign works as a chain: a class
// copies from the kinds it knows and hands the rest up to TPersistent, which throws.
void TPersistent::Assign(const TPersistent* Source)
{
    if (!Source)
        throw EConvertError(std::string("Cannot assign a nil to a ") + ClassName());
    throw EConvertError(std::string("Cannot assign a ") + Source->ClassName() + " to a " + ClassName());
}

bool SameIdent(std::string_view a, std::string_view b) { return SameAsciiText(a, b); }

bool TIdentLess::operator()(std::string_view a, std::string_view b) const { return AsciiTextLess(a, b); }

bool IsValidIdent(std::string_view name)
{
    if (name.empty())
        return false;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isLetter(name[0]))
        return false;
    return std::ranges::all_of(name, [&](char c) { return isLetter(c) || isDigit(c); });
}

TComponent::TComponent(TComponent* AOwner)
    : FOwner(AOwner)
{
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    // Owned components go first, while this one is still in its owner's list.
    DestroyComponents();
    if (!FOwner)
        return;
    // Taken off the list before the notifications, so the loop below does not reach the dying
    // component. The derived parts are already destroyed by now, so receivers may compare the
    // pointer but not use the object behind it.
    std::erase(FOwner->FComponents, this);
    FOwner->Notification(this);
    for (TComponent* sibling : FOwner->FComponents)
        sibling->Notification(this);
}

void TComponent::DestroyComponents()
{
    // The list is read anew each turn, so a component may delete a sibling in its destructor.
    // Popping the entry and clearing FOwner before the delete keeps that destructor from searching
    // this list and notifying the siblings.
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        FComponents.pop_back();
        component->FOwner = nullptr;
        delete component;
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    // Unnamed components hold an empty name, and the first of them would match.
    if (name.empty())
        return nullptr;
    for (TComponent* component : FComponents) {
        if (SameIdent(component->FName, name))
            return component;
    }
    return nullptr;
}

void TComponent::SetName(std::string_view name)
{
    // An exact comparison, so that a change of case alone is still stored.
    if (FName == name)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + InputExcerpt(name) + "' is not a valid component name");
    if (FOwner && !name.empty()) {
        TComponent* other = FOwner->FindComponent(name);
        // The lookup ignores case, so renaming button1 to Button1 finds the component itself,
        // which is no clash.
        if (other && other != this)
            throw EComponentError("A component named " + std::string(name) + " already exists");
    }
    FName = name;
}

void TStrings::Assign(const TPersistent* Source)
{
    auto* source = dynamic_cast<const TStrings*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    // Must come before Clear, which would empty the source as well.
    if (source == this)
        return;
    Clear();
    for (int i = 0; i < source->Count(); ++i)
        Add(source->Get(i));
}

const std::string& TStringList::Line(int index) const
{
    // Negative indexes are refused before the cast, which would turn them into huge ones.
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FLines[static_cast<std::size_t>(index)];
}

std::string TStringList::Get(int index) const { return Line(index); }
