// SPDX-License-Identifier: MIT
#pragma once
// The strip's list classes: string lists that differ from TStringList only in their class
// name, which the form storage records as the type of each list property.

#include "platform/vcl/Classes.h"

class TDates : public TStringList {
public:
    const char* ClassName() const override { return "TDates"; }
};

class TDays : public TStringList {
public:
    const char* ClassName() const override { return "TDays"; }
};

class TCopyright : public TStringList {
public:
    const char* ClassName() const override { return "TCopyright"; }
};

class TDateList : public TDates {
public:
    const char* ClassName() const override { return "TDateList"; }
};

class TDayList : public TDays {
public:
    const char* ClassName() const override { return "TDayList"; }
};

class TAbout : public TCopyright {
public:
    const char* ClassName() const override { return "TAbout"; }
};
