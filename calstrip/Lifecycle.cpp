// SPDX-License-Identifier: MIT
// Construction and destruction of the strip, and the text of its About list.

#include "calstrip/Calstrip.h"
#include "platform/rtl/DateTime.h"

TCalstrip::TCalstrip(TComponent* AOwner)
    : TPaintBox(AOwner)
{
    SetHeight(70);
    SetWidth(434);

    FColor = clBtnFace;
    FShadowColor = clBtnShadow;
    FSelectedColor = clHighlight;
    FHighlightColor = clBtnHighlight;
    FLineColor = clBtnText;
    FDateBoxColor = clActiveCaption;
    FLineSelectColor = clGray;
    FDateColor = clBlack;
    FWeekendColor = clBlue;
    FWeekdayColor = clBlack;

    FDateSlots = 31;
    FStartDay = 1;

    Font()->SetName("Small Fonts");
    Font()->SetSize(6);

    FDateTextFont = std::make_unique<TFont>();
    FDateTextFont->SetStyle(fsBold);
    FDateTextFont->SetColor(clCaptionText);

    FSelectedStartDate = std::make_unique<TDateList>();
    FSelectedEndDate = std::make_unique<TDateList>();
    FSelectedDay = std::make_unique<TDayList>();

    // Each text takes its own reading of the clock.
    FCurrentDate = DateToStr(Now());
    FStartDate = DateToStr(Now());
    FEndDate = DateToStr(Now());

    // Regional settings whose short date format cannot be read back make today's text
    // unreadable: the construction fails with the conversion error.
    ReadAll();
    FMonthCaption = CaptionOf(ShownDate());
    FSelectedStartDate->SetOnChange([this](int first) { ReadEntries(*FSelectedStartDate, first); });
    FSelectedEndDate->SetOnChange([this](int first) { ReadEntries(*FSelectedEndDate, first); });

    FAbout = std::make_unique<TAbout>();
    FillAboutText();
}

TCalstrip::~TCalstrip() = default;

void TCalstrip::FillAboutText()
{
    FAbout->Clear();
    FAbout->Add("TCalstrip: a month of days in a strip, for picking ranges of dates");
    FAbout->Add("Version 1.0");
    FAbout->Add("Copyright (c) the calstrip developers");
    FAbout->Add("Free to use, copy and change, with this notice kept");
}
