// SPDX-License-Identifier: MIT
#pragma once
// The component model: objects, persistent objects, components with an owner, string lists,
// and bindable events.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rtl/ShortString.h"
#include "platform/rtl/SysUtils.h"

// A list index out of range.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A component name that is no identifier or that another component of the owner bears, or
// a control placed where it cannot be.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A letter or underscore, then letters, digits and underscores (ASCII only).
bool IsValidIdent(std::string_view name);
// Identifiers compare without regard to the case of ASCII letters.
bool SameIdent(std::string_view a, std::string_view b);
struct TIdentLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class TObject {
public:
    virtual ~TObject() = default;
    virtual const char* ClassName() const { return "TObject"; }
};

// An object whose contents can be copied from another one of a kind it knows.
class TPersistent : public TObject {
public:
    const char* ClassName() const override { return "TPersistent"; }
    // Copies Source's contents into this object; raises EConvertError when Source is null
    // or of a kind this object cannot copy from.
    virtual void Assign(const TPersistent* Source);
};

// A component: owned components are freed with their owner, newest first. A name is empty
// or an identifier, unique among the owner's components regardless of case.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    const char* ClassName() const override { return "TComponent"; }

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    // The owned component of that name, regardless of case, or null.
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const { return FName; }
    void SetName(std::string_view name);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t value) { FTag = value; }

    // The component that holds this one in a stored description: none for a plain
    // component, the parent for a control.
    virtual TComponent* ParentComponent() const { return nullptr; }
    // Called by the form storage with the component that holds this one in the
    // description; a plain component is only owned and ignores it.
    virtual void SetParentComponent(TComponent*) { }

protected:
    // Frees the owned components now, newest first; a derived class whose parts its
    // components use calls this in its own destructor.
    void DestroyComponents();
    // A component of the same owner, or the owner itself, is going away: references
    // to it must be dropped.
    virtual void Notification(TComponent*) { }

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    std::int32_t FTag = 0;
};

// An ordered list of lines, each kept whole.
class TStrings : public TPersistent {
public:
    const char* ClassName() const override { return "TStrings"; }
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;  // raises EListError out of range
    virtual void Clear() = 0;
    virtual void Add(std::string_view line) = 0;
    std::string operator[](int index) const { return Get(index); }
    // Replaces all lines with copies of a TStrings' lines; a list assigned to itself
    // keeps its lines.
    void Assign(const TPersistent* Source) override;
};

// Not sorted, duplicates allowed.
class TStringList : public TStrings {
public:
    const char* ClassName() const override { return "TStringList"; }
    int Count() const override { return static_cast<int>(FLines.size()); }
    std::string Get(int index) const override;
    const std::string& Line(int index) const;  // the line itself, without a copy
    void Clear() override { FLines.clear(); }
    void Add(std::string_view line) override { FLines.emplace_back(line); }

protected:
    // Exchanges the lines of two lists; it cannot fail.
    void SwapLines(TStringList& other) noexcept { FLines.swap(other.FLines); }
    // Removes the last line, which must be there; it cannot fail.
    void RemoveLastLine() noexcept { FLines.pop_back(); }

private:
    std::vector<std::string> FLines;
};

// A bindable event: a handler and the name of the method it was bound by (empty when bound
// from code), which the form storage writes.
template <typename... Args> class TEvent {
public:
    using Handler = std::function<void(Args...)>;
    TEvent() = default;
    TEvent(Handler handler, std::string name = {})
        : FHandler(std::move(handler))
        , FName(std::move(name))
    {
    }
    explicit operator bool() const { return static_cast<bool>(FHandler); }
    void operator()(Args... args) const
    {
        if (FHandler)
            FHandler(args...);
    }
    const std::string& HandlerName() const { return FName; }

private:
    Handler FHandler;
    std::string FName;
};

using TNotifyEvent = TEvent<TObject*>;
