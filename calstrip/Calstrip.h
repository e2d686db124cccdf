// SPDX-License-Identifier: MIT
#pragma once
// The date strip: one month as a row of day slots under a caption band with arrow buttons,
// over a selection band in which the ranges held in two date lists are painted.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "calstrip/CalendarTables.h"
#include "calstrip/DateLists.h"
#include "calstrip/model/MonthSteps.h"
#include "calstrip/model/RubberBand.h"
#include "calstrip/model/StoredRanges.h"
#include "calstrip/model/StripLayout.h"
#include "calstrip/paint/StripPainting.h"
#include "platform/rtl/ShortString.h"
#include "platform/vcl/ExtCtrls.h"

class TCalstrip : public TPaintBox {
public:
    explicit TCalstrip(TComponent* AOwner);
    ~TCalstrip() override;
    const char* ClassName() const override { return "TCalstrip"; }

    // Published properties: reader Name(), writer SetName(), field FName.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TAbout* About() const { return FAbout.get(); }
    void SetAbout(const TStrings* value);
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor value);
    TColor DateBoxColor() const { return FDateBoxColor; }
    void SetDateBoxColor(TColor value);
    TColor DateColor() const { return FDateColor; }
    void SetDateColor(TColor value);
    TColor WeekendColor() const { return FWeekendColor; }
    void SetWeekendColor(TColor value);
    TColor WeekdayColor() const { return FWeekdayColor; }
    void SetWeekdayColor(TColor value);
    TColor LineSelectColor() const { return FLineSelectColor; }
    void SetLineSelectColor(TColor value);
    TFont* DateTextFont() const { return FDateTextFont.get(); }
    void SetDateTextFont(const TFont* value);
    // A date text over 255 characters is refused with the conversion error, as any text
    // that is no date is by CurrentDate's writer.
    const String& CurrentDate() const { return FCurrentDate; }
    void SetCurrentDate(std::string_view value);
    const String& StartDate() const { return FStartDate; }
    void SetStartDate(std::string_view value);
    const String& EndDate() const { return FEndDate; }
    void SetEndDate(std::string_view value);
    std::int16_t DateSlots() const { return FDateSlots; }
    void SetDateSlots(std::int16_t value);
    std::int16_t StartDay() const { return FStartDay; }
    void SetStartDay(std::int16_t value);
    bool CenterDay() const { return FCenterDay; }
    void SetCenterDay(bool value);
    TDateList* SelectedStartDate() const { return FSelectedStartDate.get(); }
    void SetSelectedStartDate(const TStrings* value);
    TDateList* SelectedEndDate() const { return FSelectedEndDate.get(); }
    void SetSelectedEndDate(const TStrings* value);
    TDayList* SelectedDay() const { return FSelectedDay.get(); }
    void SetSelectedDay(const TStrings* value);
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor value);

    // State without a property, for tests and tools.
    const ShortString<20>& MonthCaption() const { return FMonthCaption; }
    bool Dragging() const { return FDragging; }
    const TRect& DragRect() const { return FDragRect; }
    const TRect& SelRect() const { return FSelRect; }

    // Calendar arithmetic and date texts of the month on show.
    static bool IsLeapYear(std::uint16_t year);
    static std::int16_t DaysInMonth(std::uint16_t month, std::uint16_t year);
    // The list-entry text of a day of the month on show (0 taken as 1): its month, day and
    // whole year in the order and with the separator of the regional settings, so that it
    // reads back as that day (7/15/1996 under the defaults); raises EConvertError for an
    // empty or unreadable CurrentDate.
    String SlotDateText(std::int16_t day) const;
    // The day of a text that lies in the month on show, else -1.
    std::int16_t DateTextToSlotDay(std::string_view text) const;

    // The arrow buttons' rectangles, as drawn; a press on their right column or bottom row
    // hits them too.
    TRect PrevButtonRect() const;
    TRect NextButtonRect() const;
    // What a mouse press on an arrow button does: steps the month within the bounds and
    // repaints at once. Raises EConvertError as the press does.
    void PressPrevButton();
    void PressNextButton();

    // The model, read-only, for readers of the strip such as screen readers.
    // The date on show, or none while CurrentDate is empty or no date.
    std::optional<std::chrono::year_month_day> ShownMonth() const { return Current().shownDate; }
    // The days of the month on show that the stored ranges cover, as painted.
    calstrip::DayMask SelectedDaysOnShow() const;
    // Where the parts lie at the strip's size, the slots labelled for the month on show (as
    // for a 31-day month while none is on show).
    calstrip::StripLayout Layout() const;

protected:
    void WMPaint(TWMPaint& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    // What the texts and lists say, as values: read when they are written, and all again when
    // the regional settings they were read under are replaced.
    struct Model {
        std::optional<std::chrono::year_month_day> shownDate;  // none: CurrentDate empty or no date
        std::optional<std::chrono::sys_days> startBound;
        std::optional<std::chrono::sys_days> endBound;
        calstrip::StoredRanges ranges;
        unsigned regionalVersion = 0;
    };

    void SetColorField(TColor& field, TColor value);
    // The day or date a text names under the regional settings in force, or nullopt for a
    // text that is no date.
    static std::optional<std::chrono::sys_days> ReadDay(std::string_view text);
    static std::optional<std::chrono::year_month_day> ReadDate(std::string_view text);
    // The model, read again first when the regional settings changed since it was read.
    const Model& Current() const;
    void ReadAll() const;
    void ReadEntries(const TDateList& list, int first) const;
    // The date CurrentDate names; raises EConvertError for an empty or unreadable text.
    std::chrono::year_month_day ShownDate() const;
    // Shows the month of a date the strip computed itself: CurrentDate is written from it,
    // and nothing reads that text back.
    void ShowDate(std::chrono::sys_days date);
    // "July 1996" for a date in July 1996.
    static ShortString<20> CaptionOf(std::chrono::year_month_day date);
    // The number of days of date's month.
    static int MonthLength(std::chrono::year_month_day date);
    // About's four lines: the control, its version, copyright and licence.
    void FillAboutText();

    calstrip::paint::Colors Colors() const;
    void FillSelection(TRect rect);
    void PaintTickMarks(const calstrip::StripLayout& layout);
    void PaintStoredSelections(const calstrip::StripLayout& layout);

    void StepShownMonth(calstrip::StepDirection direction);
    void StartDrag(int x, int y);
    // The rubber band drawn by inversion, leaving the canvas's attributes as they were.
    void InvertBand();
    void CommitDrag(bool ctrlHeld);
    void EraseBand();
    // Draws the tick boundaries' lines the snap passes and moves the band's edges to the
    // snapped ones.
    void SnapDragRect(const calstrip::StripLayout& layout, const calstrip::SnappedBand& band);
    void RecordRange(bool ctrlHeld, const String& startText, const String& endText);
    void AppendRange(const String& startText, const String& endText);

    // Declared in the reverse of the order they are freed in: About, the lists, the font.
    std::unique_ptr<TFont> FDateTextFont;
    std::unique_ptr<TDayList> FSelectedDay;
    std::unique_ptr<TDateList> FSelectedEndDate;
    std::unique_ptr<TDateList> FSelectedStartDate;
    std::unique_ptr<TAbout> FAbout;
    String FCurrentDate;
    String FStartDate;
    String FEndDate;
    ShortString<20> FMonthCaption;
    TColor FColor = 0;
    TColor FSelectedColor = 0;
    TColor FLineColor = 0;
    TColor FShadowColor = 0;
    TColor FHighlightColor = 0;
    TColor FDateBoxColor = 0;
    TColor FLineSelectColor = 0;
    TColor FDateColor = 0;
    TColor FWeekendColor = 0;
    TColor FWeekdayColor = 0;
    std::int16_t FDateSlots = 0;
    std::int16_t FStartDay = 0;
    bool FCenterDay = false;
    bool FDragging = false;
    TRect FDragRect;
    TRect FSelRect;
    mutable Model FModel;
};

// Registers TCalstrip and its published properties with the form storage.
void RegisterCalstrip();
