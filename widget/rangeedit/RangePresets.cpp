// SPDX-License-Identifier: MIT
#include "RangePresets.h"

#include <calstrip/DateRangeEdit.h>

namespace calstrip {

namespace {

// Reckons named ranges from a given day and cuts them to bounds. The default presets are
// functions, run when presetRange() calls them and not when the list is built, so today and the
// first day of the week are those of that moment. An invalid range stands for no days throughout.
QDate weekStartOf(QDate day, Qt::DayOfWeek firstDay) { return day.addDays(-((day.dayOfWeek() - firstDay + 7) % 7)); }

// Uses only the year and month of day, so it does no harm that addMonths(-1) turns 31 March into
// the end of February.
DateRange monthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// Both ends count: 7 days up to the 10th begin on the 4th.
DateRange lastDays(QDate today, int days) { return {today.addDays(1 - days), today}; }

}  // namespace

QList<RangePreset> defaultRangePresets(std::function<Qt::DayOfWeek()> weekStart)
{
    const auto week = [weekStart](QDate today, int weeksBack) {
        // On a Monday (1) with weeks from Sunday (7), weekStartOf() goes back (1 - 7 + 7) % 7 = 1
        // day; the + 7 keeps the remainder from being negative.
        const QDate first = weekStartOf(today, weekStart()).addDays(-7 * weeksBack);
        return DateRange{first, first.addDays(6)};
    };
    return {
        {DateRangeEdit::tr("Today"),
         [](QDate today) {
             return DateRange{today, today};
         }},
        {DateRangeEdit::tr("Yesterday"),
         [](QDate today) {
             return DateRange{today.addDays(-1), today.addDays(-1)};
         }},
        {DateRangeEdit::tr("This week"), [week](QDate today) { return week(today, 0); }},
        {DateRangeEdit::tr("Last week"), [week](QDate today) { return week(today, 1); }},
        {DateRangeEdit::tr("Last 7 days"), [](QDate today) { return lastDays(today, 7); }},
        {DateRangeEdit::tr("This month"), [](QDate today) { return monthOf(today); }},
        {DateRangeEdit::tr("Last month"), [](QDate today) { return monthOf(today.addMonths(-1)); }},
        {DateRangeEdit::tr("Last 30 days"), [](QDate today) { return lastDays(today, 30); }},
        {DateRangeEdit::tr("This year"),
         [](QDate today) {
             return DateRange{QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
         }},
    };
}

DateRange clippedRange(DateRange range, QDate min, QDate max)
{
    if (!range.first.isValid() || !range.last.isValid())
        return {};
    if (range.last < range.first)
        std::swap(range.first, range.last);
    // A range of the 1st to the 5th with min on the 10th gives first 10th, last 5th, which
    // isValid() refuses.
    const DateRange clipped{std::max(range.first, min), std::min(range.last, max)};
    return clipped.isValid() ? clipped : DateRange();
}

DateRange presetRange(const RangePreset& preset, QDate today, QDate min, QDate max)
{
    try {
        return preset.range ? clippedRange(preset.range(today), min, max) : DateRange();
    } catch (...) {
        // A preset the program gave that fails is shown disabled, as one with no days.
        return {};
    }
}

}  // namespace calstrip
