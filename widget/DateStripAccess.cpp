// SPDX-License-Identifier: MIT
#include "DateStripAccess.h"

#include <stdexcept>

#include "DateConversion.h"
#include "DateStripPrivate.h"
#include "StripTexts.h"
#include "StripWords.h"
#include "access/StripAccessible.h"
#include "calstrip/access/LaidOutCells.h"

namespace calstrip {

// Answers the accessibility layer's questions about a strip from the strip's current state and
// laid-out segments, so the only thing held between calls is the set of words. The cells of the
// months shown share one running index: FirstCellOf, CellCount and Cell all add up the cell counts
// segment by segment and must go on counting alike. Toggles and arrow presses go back through the
// strip itself rather than changing anything here. The strip is held by reference and has to
// outlive this object.
DateStripAccess::DateStripAccess(DateStripPrivate& strip)
    : FStrip(strip)
{
}

const access::DateWords& DateStripAccess::Words() const
{
    // Read anew on each call, so a changed locale shows at once. The reference returned is to the
    // one member, whose strings the next call overwrites.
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

// With several months shown, the first and the last month's captions.
std::string DateStripAccess::Name() const
{
    const StripState& state = FStrip.state;
    if (state.MonthsShown() == 1)
        return FStrip.caption().toStdString();
    return (FStrip.caption() + QStringLiteral(" – ") + FStrip.caption(state.LastShown())).toStdString();
}

bool DateStripAccess::MultiSelectable() const { return FStrip.state.Mode() == SelectionMode::Multiple; }

bool DateStripAccess::UserSelectable() const { return FStrip.state.Mode() != SelectionMode::None; }

int DateStripAccess::TableCount() const { return FStrip.state.MonthsShown(); }

std::string DateStripAccess::TableName(int table) const
{
    return FStrip.caption(FStrip.state.ShownMonth(table)).toStdString();
}

int DateStripAccess::FirstCellOf(int table) const
{
    const StripSegments shape = FStrip.segments();
    int first = 0;
    // Adds up the segments before table: with counts of 31 and 30, table 1 starts at 31 and table
    // 2 at 61. The second bound stops the sum at the last segment.
    for (int segment = 0; segment < table && segment < shape.count(); ++segment)
        first += access::CellCount(shape.model().Layout(segment), shape.month(segment));
    return first;
}

// The index one past the last table sums every segment, which is the total.
int DateStripAccess::CellCount() const { return FirstCellOf(TableCount()); }

access::DayMarks DateStripAccess::Marks(std::chrono::year_month month) const
{
    const StripState& state = FStrip.state;
    access::DayMarks marks;
    marks.selected = state.SelectedIn(month);
    marks.unavailable = state.UntakableIn(month);
    marks.focus = state.Focus();
    marks.today = toSysDays(today());
    return marks;
}

std::vector<access::DayCell> DateStripAccess::CellsOf(const StripSegments& shape, int segment) const
{
    const std::chrono::year_month month = shape.month(segment);
    std::vector<access::DayCell> cells = access::CellsOf(shape.model().Layout(segment), month, Marks(month));
    // The layout places cells within their own segment; adding the segment's left edge puts them
    // in the strip's coordinates.
    for (access::DayCell& cell : cells)
        cell.box.left += shape.model().Left(segment);
    return cells;
}

access::DayCell DateStripAccess::Cell(int index) const
{
    const StripSegments shape = FStrip.segments();
    for (int segment = 0; segment < shape.count(); ++segment) {
        const int count = access::CellCount(shape.model().Layout(segment), shape.month(segment));
        // Each segment passed takes its count off the index: with counts of 31 and 30, index 35
        // becomes 4, the fifth cell of the second month.
        if (index < count) {
            const std::chrono::year_month month = shape.month(segment);
            access::DayCell cell = access::CellAt(shape.model().Layout(segment), month, index, Marks(month));
            cell.box.left += shape.model().Left(segment);
            return cell;
        }
        index -= count;
    }
    // Reached when the index is at or past the total, or when there are no segments.
    throw std::out_of_range("no such cell");
}

std::vector<access::DayCell> DateStripAccess::AllCells() const
{
    const StripSegments shape = FStrip.segments();
    std::vector<access::DayCell> cells;
    for (int segment = 0; segment < shape.count(); ++segment) {
        // Months are appended in segment order, the order in which Cell and FirstCellOf count.
        const std::vector<access::DayCell> month = CellsOf(shape, segment);
        cells.insert(cells.end(), month.begin(), month.end());
    }
    return cells;
}

// Cell throws for an index past the end before the state is asked to toggle, so such a call
// changes nothing.
void DateStripAccess::ToggleCell(int index) { FStrip.apply(FStrip.state.ToggleDay(Cell(index).date)); }

access::Box DateStripAccess::ArrowBox(access::Arrow arrow) const
{
    return access::BoxOf(FStrip.segments().model().ArrowHitBox(arrow));
}

bool DateStripAccess::ArrowEnabled(access::Arrow arrow) const
{
    // A disabled strip has neither arrow usable, whatever its bounds would allow.
    if (!FStrip.q->isEnabled())
        return false;
    return arrow == access::Arrow::Previous ? FStrip.state.CanShowPrevious() : FStrip.state.CanShowNext();
}

void DateStripAccess::PressArrow(access::Arrow arrow)
{
    // The same test that reports an arrow unusable also stops its press.
    if (!ArrowEnabled(arrow))
        return;
    if (arrow == access::Arrow::Previous)
        FStrip.q->showPreviousMonth();
    else
        FStrip.q->showNextMonth();
}

QAccessibleInterface* dateStripAccessible(const QString&, QObject* object)
{
    // Goes by the object's type, not the class name, so subclasses of DateStrip are served too.
    // Null tells Qt that this factory does not handle the object.
    auto* strip = qobject_cast<DateStrip*>(object);
    if (!strip)
        return nullptr;
    return new access::StripAccessible(strip, std::make_unique<DateStripAccess>(*DateStripPrivate::get(strip)));
}

}  // namespace calstrip
