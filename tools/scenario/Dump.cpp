// SPDX-License-Identifier: MIT
#include "tools/scenario/Dump.h"

#include "platform/forms/QtControlHost.h"
#include "tools/scenario/Json.h"

namespace {

// The members of an object, "key": value, in the order added, written straight into one
// text: the dump follows every script line that asks for it and every fuzzed script.
class TJsonMembers {
public:
    // The opening brace goes in at once, and Key relies on it to tell whether a member came
    // before.
    TJsonMembers() { FJson += '{'; }

    // The value goes in as it is, without quotes or escapes, so it must already be valid JSON,
    // such as a nested object.
    TJsonMembers& Add(const char* key, const std::string& json)
    {
        Key(key);
        FJson += json;
        return *this;
    }
    TJsonMembers& Add(const char* key, int value) { return Add(key, std::to_string(value)); }
    // A char pointer passed as the value would pick this overload, since pointer to bool is a
    // standard conversion and std::string needs a constructor. Plain text therefore has its own
    // method, AddText.
    TJsonMembers& Add(const char* key, bool value)
    {
        Key(key);
        FJson += value ? "true" : "false";
        return *this;
    }
    TJsonMembers& AddText(const char* key, std::string_view text)
    {
        Key(key);
        AppendJsonString(FJson, text);
        return *this;
    }
    template <typename Lines> TJsonMembers& AddLines(const char* key, const Lines& lines)
    {
        Key(key);
        AppendJsonList(FJson, lines);
        return *this;
    }
    // Closes the object and hands its text over; nothing is added after.
    std::string Object()
    {
        FJson += '}';
        // FJson is a member, so without the move the return would copy it.
        return std::move(FJson);
    }

private:
    void Key(const char* key)
    {
        // A size of 1 means the brace alone, so the first key gets no comma: {"a": 1 and then ,
        // "b": 2.
        if (FJson.size() > 1)
            FJson += ", ";
        AppendJsonString(FJson, key);
        FJson += ": ";
    }

    std::string FJson;
};

std::string StripState(const TCalstrip& strip)
{
    // The host may be null; both counters are then written as 0, so the members stay the same
    // either way.
    TQtControlHost* host = TQtControlHost::Of(strip);
    return TJsonMembers()
        .AddText("CurrentDate", strip.CurrentDate())
        .AddText("StartDate", strip.StartDate())
        .AddText("EndDate", strip.EndDate())
        .AddText("caption", strip.MonthCaption())
        .Add("Width", strip.Width())
        .Add("Height", strip.Height())
        .Add("DateSlots", int(strip.DateSlots()))
        .Add("StartDay", int(strip.StartDay()))
        .Add("CenterDay", strip.CenterDay())
        .AddLines("SelectedStartDate", *strip.SelectedStartDate())
        .AddLines("SelectedEndDate", *strip.SelectedEndDate())
        .AddLines("SelectedDay", *strip.SelectedDay())
        .AddLines("About", *strip.About())
        .Add("dragging", strip.Dragging())
        .Add("paints", host ? host->Paints() : 0)
        .Add("invalidates", host ? host->Invalidates() : 0)
        .Object();
}

}  // namespace

std::string DumpState(const TForm1& form, const std::vector<std::string>& errors)
{
    // The strip's state is already JSON and goes through Add; AddText would turn it into a quoted
    // string. The beeps and the closed flag come from the global Application, not from the form
    // passed in.
    return TJsonMembers()
        .Add("Calstrip1", StripState(*form.Calstrip1))
        .AddLines("Memo1", *form.Memo1->Lines())
        .AddLines("Memo2", *form.Memo2->Lines())
        .AddLines("errors", errors)
        .Add("beeps", Application->Beeps())
        .Add("closed", Application->Terminated())
        .Object();
}
