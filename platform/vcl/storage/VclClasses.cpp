// SPDX-License-Identifier: MIT
#include "platform/vcl/storage/VclClasses.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Font.h"

namespace {

// Describes the class library's own classes to the form storage by name, parent class and
// published properties, with the accessors of each property and, where one is given, the rule for
// writing it. RegisterVclClasses is the way in: it runs the three registering functions once, and
// a parent class goes in before the classes that name it. The tables ahead of them pair the
// identifiers for cursors, alignments, drag modes and font styles with their values. This first
// one serves both Cursor and DragCursor, which differ only in their default.
constexpr TIdentName CursorTable[] = {
    {"crDefault", crDefault},   {"crNone", crNone},     {"crArrow", crArrow},       {"crCross", crCross},
    {"crIBeam", crIBeam},       {"crSize", crSize},     {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},
    {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE}, {"crUpArrow", crUpArrow},   {"crHourGlass", crHourGlass},
    {"crDrag", crDrag},         {"crNoDrop", crNoDrop}, {"crHSplit", crHSplit},     {"crVSplit", crVSplit},
};

constexpr TIdentName AlignTable[] = {
    {"alNone", alNone}, {"alTop", alTop},     {"alBottom", alBottom},
    {"alLeft", alLeft}, {"alRight", alRight}, {"alClient", alClient},
};

constexpr TIdentName DragModeTable[] = {{"dmManual", dmManual}, {"dmAutomatic", dmAutomatic}};

// Style is a set, so these are the names of its members, and a value may hold several of them at
// once.
constexpr TIdentName FontStyleTable[] = {
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
};

// Stands in as the setter of Name, so that assigning Name as a property ends in EReadError. Both
// arguments are ignored: no value is acceptable here.
void RefuseName(TComponent&, const std::string&)
{
    throw EReadError("a name stands in the object's header, as in object Name: TClass");
}

void RegisterComponent()
{
    // Name can be read through its property but StoredNever keeps it out of the written
    // properties, which matches the refusing setter: a written Name could not be read back. Tag is
    // written only when it is not 0.
    RegisterAbstractClass(
        "TComponent", "",
        {
            TextProperty<TComponent>("Name", &TComponent::Name, RefuseName, StoredNever),
            IntegerProperty<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, DefaultValue{0}),
        });
}

void RegisterFont()
{
    // TFont has no parent class and is reached as the object in a control's Font property.
    // FindPropertyPath looks up the class of that object to get from Font to Height, so without
    // this entry such a path would end in NotRegistered.
    RegisterAbstractClass("TFont", "",
                          {
                              ColorProperty<TFont>("Color", &TFont::Color, &TFont::SetColor),
                              IntegerProperty<TFont>("Height", &TFont::Height, &TFont::SetHeight),
                              TextProperty<TFont>("Name", &TFont::Name, &TFont::SetName),
                              SetProperty<TFont>("Style", &TFont::Style, &TFont::SetStyle, FontStyleTable),
                          });
}

void RegisterControls()
{
    // Color, Font and ShowHint are written only while the matching Parent flag is false; otherwise
    // the value is the parent's concern. The flags default to true, so a control with ParentFont
    // false has both ParentFont and Font written, and one with ParentFont true has neither. A
    // DefaultValue here has to agree with what a newly made control holds, because a value equal
    // to it is left out of the description.
    RegisterAbstractClass(
        "TControl", "TComponent",
        {
            IntegerProperty<TControl>("Left", &TControl::Left, &TControl::SetLeft),
            IntegerProperty<TControl>("Top", &TControl::Top, &TControl::SetTop),
            IntegerProperty<TControl>("Width", &TControl::Width, &TControl::SetWidth),
            IntegerProperty<TControl>("Height", &TControl::Height, &TControl::SetHeight),
            NamedIntegerProperty<TControl>("Cursor", &TControl::Cursor, &TControl::SetCursor, CursorTable,
                                           DefaultValue{crDefault}),
            TextProperty<TControl>("Hint", &TControl::Hint, &TControl::SetHint, StoredNotEmpty),
            EnumProperty<TControl>("Align", &TControl::Align, &TControl::SetAlign, AlignTable, DefaultValue{alNone}),
            ColorProperty<TControl>("Color", &TControl::Color, &TControl::SetColor,
                                    [](const TControl& control) { return !control.ParentColor(); }),
            NamedIntegerProperty<TControl>("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, CursorTable,
                                           DefaultValue{crDrag}),
            EnumProperty<TControl>("DragMode", &TControl::DragMode, &TControl::SetDragMode, DragModeTable,
                                   DefaultValue{dmManual}),
            BooleanProperty<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled, DefaultValue{true}),
            ObjectProperty<TControl>("Font", &TControl::Font,
                                     [](const TControl& control) { return !control.ParentFont(); }),
            BooleanProperty<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor,
                                      DefaultValue{true}),
            BooleanProperty<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont,
                                      DefaultValue{true}),
            BooleanProperty<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint,
                                      DefaultValue{true}),
            ReferenceProperty<TControl>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
            BooleanProperty<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint,
                                      [](const TControl& control) { return !control.ParentShowHint(); }),
            BooleanProperty<TControl>("Visible", &TControl::Visible, &TControl::SetVisible, DefaultValue{true}),
            EventProperty<TControl>("OnClick", &TControl::OnClick, &TControl::SetOnClick),
            EventProperty<TControl>("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick),
            EventProperty<TControl>("OnDragDrop", &TControl::OnDragDrop, &TControl::SetOnDragDrop),
            EventProperty<TControl>("OnDragOver", &TControl::OnDragOver, &TControl::SetOnDragOver),
            EventProperty<TControl>("OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown),
            EventProperty<TControl>("OnMouseMove", &TControl::OnMouseMove, &TControl::SetOnMouseMove),
            EventProperty<TControl>("OnMouseUp", &TControl::OnMouseUp, &TControl::SetOnMouseUp),
        });
    // Adds no properties of its own, but TPaintBox names it as its parent class, so the entry
    // keeps the chain to TControl whole.
    RegisterAbstractClass("TGraphicControl", "TControl", {});
    RegisterComponentClass<TPaintBox>(
        "TPaintBox", "TGraphicControl",
        {
            EventProperty<TPaintBox>("OnPaint", &TPaintBox::OnPaint, &TPaintBox::SetOnPaint),
        });
    // A popup menu descends from TComponent directly, so the properties listed for TControl are
    // not among its own.
    RegisterComponentClass<TPopupMenu>("TPopupMenu", "TComponent", {});
}

}  // namespace

void RegisterVclClasses()
{
    RegisterOnce([] {
        RegisterComponent();
        RegisterFont();
        RegisterControls();
    });
}
