// SPDX-License-Identifier: MIT
#include "DateStripAccess.h"

#include "DateStripPrivate.h"
#include "StripWords.h"
#include "access/StripAccessible.h"

namespace calstrip {

namespace {

access::Box boxOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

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
    return FWords;
}

std::string DateStripAccess::DayName(std::chrono::year_month_day date) const
{
    const QLocale locale = FStrip.q->locale();
    if (locale.language() == QLocale::C)
        return access::StripAccess::DayName(date);
    const QDate day(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())));
    return locale.toString(day, QLocale::LongFormat).toStdString();
}

std::string DateStripAccess::Name() const { return FStrip.picture().caption.toStdString(); }

bool DateStripAccess::MultiSelectable() const { return FStrip.mode == DateStrip::MultipleRanges; }

int DateStripAccess::CellCount() const { return FStrip.daysShown(); }

access::DayCell DateStripAccess::Cell(int index) const
{
    const int day = index + 1;
    const QDate date = FStrip.dayShown(day);
    const StripGeometry geometry = FStrip.geometry();
    access::DayCell cell;
    cell.date = std::chrono::year(date.year()) / std::chrono::month(static_cast<unsigned>(date.month()))
        / std::chrono::day(static_cast<unsigned>(day));
    cell.box = boxOf(geometry.dayColumn(day));
    cell.selected = FStrip.q->isSelected(date);
    cell.focused = FStrip.focusDate() == date;
    cell.today = date == QDate::currentDate();
    return cell;
}

void DateStripAccess::ToggleCell(int index) { FStrip.toggle(FStrip.dayShown(index + 1)); }

access::Box DateStripAccess::ArrowBox(access::Arrow arrow) const
{
    const StripGeometry geometry = FStrip.geometry();
    return boxOf(arrow == access::Arrow::Previous ? geometry.previousArrow() : geometry.nextArrow());
}

bool DateStripAccess::ArrowEnabled(access::Arrow arrow) const
{
    if (!FStrip.q->isEnabled())
        return false;
    return arrow == access::Arrow::Previous ? FStrip.canShowPrevious() : FStrip.canShowNext();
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
