// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Controls.h"

namespace {

// Records its destruction in a shared log.
class TLogged : public TComponent {
public:
    // The log is kept by reference and must outlive the component, including components that their
    // owner frees later.
    TLogged(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner)
        , FLog(log)
        , FTitle(std::move(name))
    {
    }
    // This body runs before the TComponent destructor, so a component's own entry comes before
    // those of the components it owns.
    ~TLogged() override { FLog.push_back(FTitle); }

private:
    std::vector<std::string>& FLog;
    std::string FTitle;
};

// The owner's own destructor runs first, then its components go, newest first, each with
// the components it owns.
TEST(ComponentOwnership, OwnedComponentsAreFreedWithTheOwnerOnceNewestFirst)
{
    std::vector<std::string> log;
    auto* owner = new TLogged(nullptr, "owner", log);
    auto* first = new TLogged(owner, "first", log);
    new TLogged(owner, "second", log);
    new TLogged(first, "grandchild", log);
    // Only direct components count: "grandchild" belongs to first, not to owner.
    EXPECT_EQ(owner->Components().size(), 2u);
    delete owner;
    // "second" was added last and goes first. "grandchild" follows "first" because first logs
    // itself and only then frees what it owns.
    EXPECT_EQ(log, (std::vector<std::string>{"owner", "second", "first", "grandchild"}));
}

TEST(ComponentOwnership, AComponentFreedFirstLeavesItsOwner)
{
    std::vector<std::string> log;
    auto* owner = new TLogged(nullptr, "owner", log);
    auto* child = new TLogged(owner, "child", log);
    delete child;
    // The child must have left the list by now, or deleting the owner would free it a second time.
    EXPECT_TRUE(owner->Components().empty());
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"child", "owner"}));
}

TEST(ComponentOwnership, FreeingAComponentDropsSiblingReferencesToIt)
{
    // The form is on the stack and frees the control at the end of the test; the menu has already
    // gone by then.
    TComponent form(nullptr);
    auto* menu = new TPopupMenu(&form);
    auto* control = new TControl(&form);
    control->SetPopupMenu(menu);
    delete menu;
    // The control does not own the menu, yet its pointer is cleared when the menu dies, so it
    // cannot dangle.
    EXPECT_EQ(control->PopupMenu(), nullptr);
}

TEST(ComponentNames, FindComponentIgnoresCase)
{
    TComponent owner(nullptr);
    auto* child = new TComponent(&owner);
    child->SetName("Memo1");
    EXPECT_EQ(owner.FindComponent("memo1"), child);
    EXPECT_EQ(owner.FindComponent("Memo2"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(ComponentNames, ANameIsEmptyOrAnIdentifier)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // Digits may not come first, and spaces, dots and non-ASCII letters are refused anywhere. In
    // the last name the bytes C3 A9 are one UTF-8 letter; the escape ends at "m", which is no hex
    // digit.
    const Case cases[] = {
        {"Memo1", true},   {"_x", true},           {"", true}, {"1Memo", false}, {"Memo 1", false},
        {"Memo.1", false}, {"M\xC3\xA9mo", false},
    };
    for (const Case& c : cases) {
        // A new component for each case starts unnamed, so an empty name after the throw shows
        // that the refused one was not stored.
        TComponent component(nullptr);
        if (c.valid) {
            EXPECT_NO_THROW(component.SetName(c.name)) << c.name;
            EXPECT_EQ(component.Name(), c.name);
        } else {
            EXPECT_THROW(component.SetName(c.name), EComponentError) << c.name;
            EXPECT_EQ(component.Name(), "");
        }
    }
}

TEST(ComponentNames, ANameIsUniqueAmongTheOwnersComponents)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    first->SetName("Button1");
    EXPECT_THROW(second->SetName("BUTTON1"), EComponentError);
    // A component is not compared with itself, so changing only the case of its own name is
    // allowed.
    EXPECT_NO_THROW(first->SetName("button1"));
    EXPECT_EQ(first->Name(), "button1");
    // Uniqueness holds within one owner; this component has none, so the same name is free.
    TComponent elsewhere(nullptr);
    EXPECT_NO_THROW(elsewhere.SetName("Button1"));
}

// The message names the source's class first and the target's second, with "nil" in place of a
// missing source. FAIL returns from the test if Assign does not throw.
TEST(PersistentAssign, TheBaseRejectsWithTheClassNames)
{
    TStringList list;
    TComponent component(nullptr);
    try {
        component.Assign(&list);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a TStringList to a TComponent");
    }
    try {
        list.Assign(nullptr);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Cannot assign a nil to a TStringList");
    }
}

}  // namespace
