// SPDX-License-Identifier: MIT
#pragma once
// What a form offers the reader of its description: its handlers, to bind events to by
// name, and its fields, to bind the components it creates to by name. Names compare
// without regard to case.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/vcl/Classes.h"

class THandlerTable {
public:
    // Offers a handler of an event type under a name, for instance
    //   handlers.Add<TMouseEvent>("Calstrip1MouseUp", std::bind_front(&TForm1::Calstrip1MouseUp, this));
    template <typename Event> void Add(std::string name, typename Event::Handler handler)
    {
        FHandlers.insert_or_assign(std::move(name), std::any(std::move(handler)));
    }
    // The handler of that name if it is of the event's type, else null.
    template <typename Event> const typename Event::Handler* Find(std::string_view name) const
    {
        auto found = FHandlers.find(name);
        return found == FHandlers.end() ? nullptr : std::any_cast<typename Event::Handler>(&found->second);
    }
    bool Contains(std::string_view name) const { return FHandlers.contains(name); }

private:
    std::map<std::string, std::any, TIdentLess> FHandlers;
};

class TFieldTable {
public:
    // Binds a field to the component of its name, for instance fields.Add("Memo1", Memo1)
    // for a field TMemo* Memo1. The field is set when the component is created and reset
    // to null if the reading fails.
    template <typename Component> void Add(std::string name, Component*& field)
    {
        FBinders.insert_or_assign(std::move(name), [&field](TComponent* component) {
            auto* typed = dynamic_cast<Component*>(component);
            if (component && !typed)
                return false;
            field = typed;
            return true;
        });
    }
    // Sets the field of that name to the component (or null); false when the field's
    // class cannot hold the component. A name without a field binds nothing.
    bool Bind(std::string_view name, TComponent* component) const
    {
        auto found = FBinders.find(name);
        return found == FBinders.end() || found->second(component);
    }

private:
    std::map<std::string, std::function<bool(TComponent*)>, TIdentLess> FBinders;
};
