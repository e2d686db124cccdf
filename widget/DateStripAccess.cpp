// SPDX-License-Identifier: MIT
#include "DateStripAccess.h"

#include "DateConversion.h"
#include "DateStripPrivate.h"
#include "StripTexts.h"
#include "StripWords.h"
#include "access/StripAccessible.h"
#include "calstrip/access/LaidOutCells.h"

namespace calstrip {

DateStripAccess::DateStripAccess(DateStripPrivate& strip)
    : FStrip(strip)
{
}

const access::DateWords& DateStripAccess::Words() const
{
    const StripWords words = stripWords(FStrip.q->locale());
    for (std::size_t month = 0; month < words.months.size(); ++month)
        FWords.months[month] = words.months[month].toStdString();
    // The look's weekdays start on Monday, the access's on Sunday.
    for (std::size_t day = 0; day < words.weekdays.size(); ++day)
        FWords.weekdays[(day + 1) % 7] = words.weekdays[day].toStdString();
    FWords.previousMonth = words.previousMonth.toStdString();
    FWords.nextMonth = words.nextMonth.toStdString();
    FWords.today = words.today.toStdString();
    FWords.selected = words.selected.toStdString();
    FWords.notSelected = words.notSelected.toStdString();
    return FWords;
}

std::string DateStripAccess::DayName(std::chrono::year_month_day date) const
{
    const QLocale locale = FStrip.q->locale();
    if (locale.language() == QLocale::C)
        return access::StripAccess::DayName(date);
    return locale.toString(toQDate(date), QLocale::LongFormat).toStdString();
}

std::string DateStripAccess::Name() const { return FStrip.caption().toStdString(); }

bool DateStripAccess::MultiSelectable() const { return FStrip.state.Mode() == SelectionMode::Multiple; }

bool DateStripAccess::UserSelectable() const { return FStrip.state.Mode() != SelectionMode::None; }

int DateStripAccess::CellCount() const { return access::CellCount(FStrip.layout(), FStrip.state.Page()); }

access::DayMarks DateStripAccess::Marks() const
{
    const StripState& state = FStrip.state;
    access::DayMarks marks;
    marks.selected = state.SelectedIn(state.Page());
    marks.unavailable = state.UntakableIn(state.Page());
    marks.focus = state.Focus();
    marks.today = toSysDays(today());
    return marks;
}

access::DayCell DateStripAccess::Cell(int index) const
{
    return access::CellAt(FStrip.layout(), FStrip.state.Page(), index, Marks());
}

std::vector<access::DayCell> DateStripAccess::AllCells() const
{
    return access::CellsOf(FStrip.layout(), FStrip.state.Page(), Marks());
}

void DateStripAccess::ToggleCell(int index) { FStrip.apply(FStrip.state.ToggleDay(Cell(index).date)); }

access::Box DateStripAccess::ArrowBox(access::Arrow arrow) const { return access::ArrowBoxOf(FStrip.layout(), arrow); }

bool DateStripAccess::ArrowEnabled(access::Arrow arrow) const
{
    if (!FStrip.q->isEnabled())
        return false;
    return arrow == access::Arrow::Previous ? FStrip.state.CanShowPrevious() : FStrip.state.CanShowNext();
}

void DateStripAccess::PressArrow(access::Arrow arrow)
{
    if (!ArrowEnabled(arrow))
        return;
    if (arrow == access::Arrow::Previous)
        FStrip.q->showPreviousMonth();
    else
        FStrip.q->showNextMonth();
}

QAccessibleInterface* dateStripAccessible(const QString&, QObject* object)
{
    auto* strip = qobject_cast<DateStrip*>(object);
    if (!strip)
        return nullptr;
    return new access::StripAccessible(strip, std::make_unique<DateStripAccess>(*DateStripPrivate::get(strip)));
}

}  // namespace calstrip
