// SPDX-License-Identifier: MIT
// A slot that deletes the strip with plain delete, from each signal of each path that
// emits: the strip sends nothing more and touches nothing of itself after it. The strip's
// memory is scrambled as it is freed, so that a read of it afterwards crashes in any build,
// not only under AddressSanitizer.
#include <QAccessible>
#include <QPointer>
#include <QWheelEvent>
#include <cstddef>
#include <functional>
#include <new>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

class ScrambledStrip : public DateStrip {
public:
    // A delete of a ScrambledStrip ends here once its destructors have run, and size covers the
    // whole object but not what it allocated elsewhere. The memory came from the global operator
    // new, so the global operator delete must give it back.
    static void operator delete(void* memory, std::size_t size)
    {
        // Through a volatile pointer the writes must be carried out; plain stores to memory about
        // to be freed could be dropped as dead by an optimizing build.
        auto* bytes = static_cast<volatile unsigned char*>(memory);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = 0xA5;
        ::operator delete(memory);
    }
};

// Connects a slot to one of the strip's signals, whatever its arguments.
using Connect = std::function<void(DateStrip&, std::function<void()>)>;

template <typename Signal> Connect On(Signal signal)
{
    return [signal](DateStrip& strip, std::function<void()> slot) {
        // A functor may take fewer arguments than the signal sends, so this one drops them all.
        // With no receiver given, the slot runs directly inside the emission, so the deletion
        // happens in the middle of the strip's own code.
        QObject::connect(&strip, signal, [slot = std::move(slot)] { slot(); });
    };
}

// The middle of a day's columns at half the strip's height: columns 100 to 119 give x = 109. A day
// without columns falls back to x = 0.
QPoint DayPoint(const DateStrip& strip, int day)
{
    const auto columns = DayColumns(strip, QDate(strip.yearShown(), strip.monthShown(), day));
    return QPoint(columns ? (columns->first + columns->second) / 2 : 0, strip.height() / 2);
}

// Each action ends with the one event whose handling deletes the strip: nothing may be
// sent to it after that.
void Click(DateStrip& strip, QPoint point)
{
    SendMouse(strip, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    // In the click cases the slot is expected to run within this send. A strip deleted by the
    // press already would leave this line sending to freed memory.
    SendMouse(strip, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// Sends the press alone. QTest::keyClick would follow it with a release, which would go to a strip
// the press has deleted.
void PressKey(DateStrip& strip, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&strip, &event);
}

void Turn(DateStrip& strip, int angle)
{
    const QPointF point(strip.width() / 2, strip.height() / 2);
    // The empty pixel delta leaves the angle as the amount turned, in eighths of a degree: -120 *
    // 3 is three notches of a common mouse wheel, turned in a single event.
    QWheelEvent event(point, strip.mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&strip, &event);
}

void DoAction(DateStrip& strip, int child, const QString& action)
{
    // The child must exist and offer actions, as no step of the chain is checked. Nothing is used
    // again after doAction.
    QAccessible::queryAccessibleInterface(&strip)->child(child)->actionInterface()->doAction(action);
}

// A drag held past the last day, which steps the month after a pause.
void HoldPastTheEnd(DateStrip& strip)
{
    SendMouse(strip, QEvent::MouseButtonPress, DayPoint(strip, 27), Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own; the last argument says the left one is held. No release
    // follows, so the drag is still under way when the wait begins.
    SendMouse(strip, QEvent::MouseMove, QPoint(strip.width() + 30, strip.height() / 2), Qt::NoButton, Qt::LeftButton);
}

void WaitForTheDeletion(DateStrip& strip)
{
    // Taken while the strip still lives. The wait looks at this pointer alone, which Qt clears
    // when the strip is destroyed, and not at the reference.
    const QPointer<DateStrip> alive(&strip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 3000)) << "no step came";
}

// The test runs prepare before it connects the signal and act after it, so what prepare emits
// neither counts nor deletes.
struct DeletingCase {
    const char* name;
    Connect signal;
    std::function<void(DateStrip&)> prepare;
    std::function<void(DateStrip&)> act;
};

void PrintTo(const DeletingCase& c, std::ostream* out) { *out << c.name; }

class DeletingSlot : public ::testing::TestWithParam<DeletingCase> { };

TEST_P(DeletingSlot, EndsThePathThatEmitted)
{
    auto* strip = new ScrambledStrip;
    // Some cases lean on these bounds: a minimum of March 2027 lies after this maximum, and a
    // maximum of March 2025 before this minimum, so the other bound has to move too.
    strip->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    strip->setCurrentPage(2026, 7);
    strip->resize(624, strip->sizeHint().height());
    strip->show();
    GetParam().prepare(*strip);
    const QPointer<DateStrip> alive(strip);
    int calls = 0;
    GetParam().signal(*strip, [&] {
        ++calls;
        delete strip;
    });
    GetParam().act(*strip);
    // Zero would mean that the path never emitted. A failed EXPECT goes on, so the cleanup below
    // still runs.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(alive.isNull());
    // If the signal never came, the strip is still the test's to free; after the slot has run the
    // raw pointer dangles, so the QPointer decides.
    if (alive)
        delete strip;
}

// A real no-op, because calling an empty std::function throws std::bad_function_call.
const auto nothing = [](DateStrip&) {};

const DeletingCase deletingCases[] = {
    {"SelectionChangedOfAClick", On(&DateStrip::selectionChanged), nothing,
     [](DateStrip& s) { Click(s, DayPoint(s, 5)); }},
    {"ClickedOfAClick", On(&DateStrip::clicked), nothing, [](DateStrip& s) { Click(s, DayPoint(s, 5)); }},
    {"ActivatedOfADoubleClick", On(&DateStrip::activated), nothing,
     [](DateStrip& s) { SendMouse(s, QEvent::MouseButtonDblClick, DayPoint(s, 5), Qt::LeftButton, Qt::LeftButton); }},
    {"CurrentPageChangedOfAnArrow", On(&DateStrip::currentPageChanged), nothing,
     [](DateStrip& s) {
         // At a width of 624 this is x = 612. The press alone must turn the page, as no release
         // follows.
         SendMouse(s, QEvent::MouseButtonPress, QPoint(s.width() - 12, 10), Qt::LeftButton, Qt::LeftButton);
     }},
    {"CurrentPageChangedOfAWheelTurnOfManyNotches", On(&DateStrip::currentPageChanged), nothing,
     [](DateStrip& s) { Turn(s, -120 * 3); }},
    {"CurrentPageChangedOfAFocusMoveAcrossTheMonthEnd", On(&DateStrip::currentPageChanged),
     [](DateStrip& s) { QTest::keyClick(&s, Qt::Key_End); }, [](DateStrip& s) { PressKey(s, Qt::Key_Right); }},
    {"CurrentPageChangedOfPageDown", On(&DateStrip::currentPageChanged), nothing,
     [](DateStrip& s) { PressKey(s, Qt::Key_PageDown); }},
    {"SelectionChangedOfSpace", On(&DateStrip::selectionChanged), nothing,
     [](DateStrip& s) { PressKey(s, Qt::Key_Space); }},
    {"ActivatedOfReturn", On(&DateStrip::activated), nothing, [](DateStrip& s) { PressKey(s, Qt::Key_Return); }},
    {"SelectionChangedOfDelete", On(&DateStrip::selectionChanged),
     [](DateStrip& s) {
         // Gives Delete something to clear; the slot is not yet connected, so this change does not
         // reach it.
         s.setSelectedRanges({{QDate(2026, 7, 1), QDate(2026, 7, 31)}});
     },
     [](DateStrip& s) { PressKey(s, Qt::Key_Delete); }},
    {"MinimumDateChangedOfAMinimumThatMovesTheMaximum", On(&DateStrip::minimumDateChanged), nothing,
     [](DateStrip& s) { s.setMinimumDate(QDate(2027, 3, 1)); }},
    {"MaximumDateChangedOfAMinimumThatMovesTheMaximum", On(&DateStrip::maximumDateChanged), nothing,
     [](DateStrip& s) { s.setMinimumDate(QDate(2027, 3, 1)); }},
    {"MinimumDateChangedOfAMaximumThatMovesTheMinimum", On(&DateStrip::minimumDateChanged), nothing,
     [](DateStrip& s) { s.setMaximumDate(QDate(2025, 3, 1)); }},
    {"MinimumDateChangedOfADateRange", On(&DateStrip::minimumDateChanged), nothing,
     [](DateStrip& s) { s.setDateRange(QDate(2030, 1, 1), QDate(2030, 5, 1)); }},
    {"SelectionModeChangedThatCutsTheRanges", On(&DateStrip::selectionModeChanged),
     [](DateStrip& s) {
         // Two ranges, so that the change to SingleRange has something to cut.
         s.setSelectedRanges({{QDate(2026, 7, 1), QDate(2026, 7, 2)}, {QDate(2026, 7, 5), QDate(2026, 7, 6)}});
     },
     [](DateStrip& s) { s.setSelectionMode(DateStrip::SingleRange); }},
    {"SelectionChangedOfAnAccessibleToggle", On(&DateStrip::selectionChanged), nothing,
     [](DateStrip& s) { DoAction(s, 2 + 4, QAccessibleActionInterface::toggleAction()); }},
    {"CurrentPageChangedOfAnAccessiblePress", On(&DateStrip::currentPageChanged), nothing,
     [](DateStrip& s) { DoAction(s, 1, QAccessibleActionInterface::pressAction()); }},
    {"CurrentPageChangedOfADragHeldPastTheLastDay", On(&DateStrip::currentPageChanged), HoldPastTheEnd,
     WaitForTheDeletion},
    {"FocusDateChangedOfADragHeldPastTheLastDay", On(&DateStrip::focusDateChanged), HoldPastTheEnd, WaitForTheDeletion},
    {"FocusDateChangedOfAPress", On(&DateStrip::focusDateChanged), nothing,
     [](DateStrip& s) { SendMouse(s, QEvent::MouseButtonPress, DayPoint(s, 5), Qt::LeftButton, Qt::LeftButton); }},
    {"FocusDateChangedOfAShiftPress", On(&DateStrip::focusDateChanged), nothing,
     [](DateStrip& s) {
         SendMouse(s, QEvent::MouseButtonPress, DayPoint(s, 5), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"FocusDateChangedOfAKey", On(&DateStrip::focusDateChanged), nothing,
     [](DateStrip& s) { PressKey(s, Qt::Key_Left); }},
};

INSTANTIATE_TEST_SUITE_P(Widget, DeletingSlot, ::testing::ValuesIn(deletingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
