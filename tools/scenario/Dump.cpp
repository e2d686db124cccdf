// SPDX-License-Identifier: MIT
#include "tools/scenario/Dump.h"

#include "platform/forms/QtControlHost.h"
#include "tools/scenario/Json.h"

namespace {

std::vector<std::string> LinesOf(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Get(i));
    return lines;
}

// The members of an object: "key": value, in the order added.
class TJsonMembers {
public:
    TJsonMembers& Add(const char* key, const std::string& json)
    {
        if (!FJson.empty())
            FJson += ", ";
        FJson += JsonString(key);
        FJson += ": ";
        FJson += json;
        return *this;
    }
    TJsonMembers& Add(const char* key, int value) { return Add(key, std::to_string(value)); }
    TJsonMembers& Add(const char* key, bool value) { return Add(key, std::string(value ? "true" : "false")); }
    std::string Object() const { return "{" + FJson + "}"; }

private:
    std::string FJson;
};

std::string StripState(const TCalstrip& strip)
{
    TQtControlHost* host = TQtControlHost::Of(strip);
    return TJsonMembers()
        .Add("CurrentDate", JsonString(strip.CurrentDate()))
        .Add("StartDate", JsonString(strip.StartDate()))
        .Add("EndDate", JsonString(strip.EndDate()))
        .Add("caption", JsonString(strip.MonthCaption()))
        .Add("Width", strip.Width())
        .Add("Height", strip.Height())
        .Add("DateSlots", int(strip.DateSlots()))
        .Add("StartDay", int(strip.StartDay()))
        .Add("CenterDay", strip.CenterDay())
        .Add("SelectedStartDate", JsonList(LinesOf(*strip.SelectedStartDate())))
        .Add("SelectedEndDate", JsonList(LinesOf(*strip.SelectedEndDate())))
        .Add("SelectedDay", JsonList(LinesOf(*strip.SelectedDay())))
        .Add("About", JsonList(LinesOf(*strip.About())))
        .Add("dragging", strip.Dragging())
        .Add("paints", host ? host->Paints() : 0)
        .Add("invalidates", host ? host->Invalidates() : 0)
        .Object();
}

}  // namespace

std::string DumpState(const TForm1& form, const std::vector<std::string>& errors)
{
    return TJsonMembers()
        .Add("Calstrip1", StripState(*form.Calstrip1))
        .Add("Memo1", JsonList(LinesOf(*form.Memo1->Lines())))
        .Add("Memo2", JsonList(LinesOf(*form.Memo2->Lines())))
        .Add("errors", JsonList(errors))
        .Add("beeps", Application->Beeps())
        .Add("closed", Application->Terminated())
        .Object();
}
