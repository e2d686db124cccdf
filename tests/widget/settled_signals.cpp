// SPDX-License-Identifier: MIT
// Every signal comes once the whole change is done: a slot of any of them sees the bounds,
// the month on show, the mode and the ranges as they are when the change is over.
#include <QSignalSpy>
#include <functional>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

// A copy of the strip's state at one moment. It holds values, so a snapshot taken inside a slot
// stays as it was when the strip changes further.
struct Seen {
    QDate minimum;
    QDate maximum;
    int year;
    int month;
    DateStrip::SelectionMode mode;
    QList<DateRange> ranges;

    // Compares member by member, so a field added to the struct is compared without further work.
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.minimum.toString(Qt::ISODate).toStdString() << ".." << seen.maximum.toString(Qt::ISODate).toStdString()
         << " showing " << seen.year << '-' << seen.month << ", mode " << seen.mode << ", " << seen.ranges.size()
         << " ranges";
}

// The count covers the six signals that RecordEverySignal connects. A bound that pushes the other
// bound and the month along and leaves selected days out sends four: minimum, maximum, page and
// selection.
struct Change {
    const char* name;
    std::function<void(DateStrip&)> make;
    int emitted;  // how many signals the change sends
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class SettledSignals : public StripTest, public ::testing::WithParamInterface<Change> {
protected:
    Seen Now() const
    {
        return {Strip.minimumDate(), Strip.maximumDate(),   Strip.yearShown(),
                Strip.monthShown(),  Strip.selectionMode(), Strip.selectedRanges()};
    }
    // The lambda is connected without a context object, so it runs directly within each emission
    // and Now() reads what a slot would see at that moment. A signal not connected here is neither
    // checked nor counted in Change::emitted.
    void RecordEverySignal()
    {
        const auto record = [this] { Recorded.push_back(Now()); };
        QObject::connect(&Strip, &DateStrip::minimumDateChanged, record);
        QObject::connect(&Strip, &DateStrip::maximumDateChanged, record);
        QObject::connect(&Strip, &DateStrip::currentPageChanged, record);
        QObject::connect(&Strip, &DateStrip::selectionModeChanged, record);
        QObject::connect(&Strip, &DateStrip::selectionChanged, record);
        QObject::connect(&Strip, &DateStrip::clicked, record);
    }

    std::vector<Seen> Recorded;
};

TEST_P(SettledSignals, ShowTheStateAfterTheWholeChange)
{
    // Set before the recording starts, so that its own signal is not counted. Three runs give
    // SingleRange something to cut and the new bounds something to leave out.
    Strip.setSelectedRanges({{July(1), July(2)}, {July(5), July(6)}, {July(9), July(9)}});
    RecordEverySignal();
    GetParam().make(Strip);
    // Without the count, a change that sends no signal would pass the loop below unchecked.
    ASSERT_EQ(Recorded.size(), static_cast<std::size_t>(GetParam().emitted));
    // Now() is read here after the change has returned, so a signal sent halfway through would
    // hold an older state and differ.
    for (const Seen& seen : Recorded)
        EXPECT_EQ(seen, Now());
}

// A change of the bounds that leaves selected days out signals the selection too.
const Change changes[] = {
    {"AMinimumThatMovesTheMonthAndTheMaximum", [](DateStrip& s) { s.setMinimumDate(QDate(2027, 3, 10)); }, 4},
    {"AMaximumThatMovesTheMonthAndTheMinimum", [](DateStrip& s) { s.setMaximumDate(QDate(2025, 3, 10)); }, 4},
    {"ADateRangeThatMovesTheMonth", [](DateStrip& s) { s.setDateRange(QDate(2030, 5, 1), QDate(2030, 1, 1)); }, 4},
    {"ANarrowerDateRange", [](DateStrip& s) { s.setDateRange(QDate(2026, 8, 1), QDate(2026, 9, 30)); }, 4},
    {"SingleRangeThatCutsTheRanges", [](DateStrip& s) { s.setSelectionMode(DateStrip::SingleRange); }, 2},
    {"NoSelectionThatDropsTheRanges", [](DateStrip& s) { s.setSelectionMode(DateStrip::NoSelection); }, 2},
    {"AClick",
     [](DateStrip& s) {
         // The middle of the day's columns is clicked. The 20th is not among the days selected
         // beforehand, so the click sends selectionChanged as well as clicked.
         const auto columns = DayColumns(s, QDate(2026, 7, 20));
         QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint((columns->first + columns->second) / 2, s.height() / 2));
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Widget, SettledSignals, ::testing::ValuesIn(changes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
