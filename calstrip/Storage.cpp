// SPDX-License-Identifier: MIT
// The strip's published properties for the form storage, after the paint box's own. The
// strip's Color takes the place of the inherited one.

#include "calstrip/Calstrip.h"
#include "platform/vcl/storage/PropertyHelpers.h"
#include "platform/vcl/storage/VclClasses.h"

// Describes TCalstrip to the form storage as a table that ties each stored name to the strip's
// accessors. Colours, texts, numbers and the boolean come with a getter and a setter, so a loaded
// value passes through the same setter as one assigned in code. The string lists and DateTextFont
// have a getter alone and are reached through what it returns. The three date texts also carry the
// StoredNotEmpty condition.
void RegisterCalstrip()
{
    // Goes first because the registration below names its parent class, TPaintBox, only by a
    // string, which the compiler can't check.
    RegisterVclClasses();
    // The quoted names are the ones the storage knows the properties by, independent of the C++
    // identifiers. Renaming a method needs only its pointer changed here, while changing a string
    // cuts off forms stored under the old one.
    RegisterComponentClass<TCalstrip>(
        "TCalstrip", "TPaintBox",
        {
            ColorProperty<TCalstrip>("Color", &TCalstrip::Color, &TCalstrip::SetColor),
            StringsProperty<TCalstrip>("About", &TCalstrip::About),
            ColorProperty<TCalstrip>("LineColor", &TCalstrip::LineColor, &TCalstrip::SetLineColor),
            ColorProperty<TCalstrip>("ShadowColor", &TCalstrip::ShadowColor, &TCalstrip::SetShadowColor),
            ColorProperty<TCalstrip>("HighlightColor", &TCalstrip::HighlightColor, &TCalstrip::SetHighlightColor),
            ColorProperty<TCalstrip>("DateBoxColor", &TCalstrip::DateBoxColor, &TCalstrip::SetDateBoxColor),
            ColorProperty<TCalstrip>("DateColor", &TCalstrip::DateColor, &TCalstrip::SetDateColor),
            ColorProperty<TCalstrip>("WeekendColor", &TCalstrip::WeekendColor, &TCalstrip::SetWeekendColor),
            ColorProperty<TCalstrip>("WeekdayColor", &TCalstrip::WeekdayColor, &TCalstrip::SetWeekdayColor),
            ColorProperty<TCalstrip>("LineSelectColor", &TCalstrip::LineSelectColor, &TCalstrip::SetLineSelectColor),
            ObjectProperty<TCalstrip>("DateTextFont", &TCalstrip::DateTextFont),
            TextProperty<TCalstrip>("CurrentDate", &TCalstrip::CurrentDate, &TCalstrip::SetCurrentDate, StoredNotEmpty),
            TextProperty<TCalstrip>("StartDate", &TCalstrip::StartDate, &TCalstrip::SetStartDate, StoredNotEmpty),
            TextProperty<TCalstrip>("EndDate", &TCalstrip::EndDate, &TCalstrip::SetEndDate, StoredNotEmpty),
            IntegerProperty<TCalstrip>("DateSlots", &TCalstrip::DateSlots, &TCalstrip::SetDateSlots),
            IntegerProperty<TCalstrip>("StartDay", &TCalstrip::StartDay, &TCalstrip::SetStartDay),
            BooleanProperty<TCalstrip>("CenterDay", &TCalstrip::CenterDay, &TCalstrip::SetCenterDay),
            StringsProperty<TCalstrip>("SelectedStartDate", &TCalstrip::SelectedStartDate),
            StringsProperty<TCalstrip>("SelectedEndDate", &TCalstrip::SelectedEndDate),
            StringsProperty<TCalstrip>("SelectedDay", &TCalstrip::SelectedDay),
            ColorProperty<TCalstrip>("SelectedColor", &TCalstrip::SelectedColor, &TCalstrip::SetSelectedColor),
        });
}
