// SPDX-License-Identifier: MIT
// What the widget tells Qt's accessibility bridge, recorded in the program as the bridge is
// sent it: each day selected or no longer selected, with the change of its description that
// says so, and the focus day when the strip takes the focus and at each move. It runs on the screen reader tests'
// private desktop (in_session.py), where the bridge is active: Qt's offscreen platform has none.
#include <QAccessible>
#include <utility>
#include <vector>

#include "tests/widget/StripFixture.h"

// The events recorded by name, in failures; found by argument lookup beside QAccessible.
static void PrintTo(QAccessible::Event type, std::ostream* out)
{
    *out << (type == QAccessible::Focus                    ? "Focus"
                 : type == QAccessible::SelectionAdd       ? "SelectionAdd"
                 : type == QAccessible::SelectionRemove    ? "SelectionRemove"
                 : type == QAccessible::DescriptionChanged ? "DescriptionChanged"
                                                           : "another event");
}

namespace {

// An event on a day's cell: its type and the cell's name.
using Told = std::pair<QAccessible::Event, QString>;
std::vector<Told> Heard;

void Hear(QAccessibleEvent* event)
{
    const QAccessible::Event type = event->type();
    if (type != QAccessible::SelectionAdd && type != QAccessible::SelectionRemove && type != QAccessible::Focus
        && type != QAccessible::DescriptionChanged)
        return;
    QAccessibleInterface* source = event->accessibleInterface();
    if (source && source->role() == QAccessible::Cell)
        Heard.emplace_back(type, source->text(QAccessible::Name));
}

class StripEvents : public StripTest {
protected:
    StripEvents()
    {
        Strip.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QAccessible::queryAccessibleInterface(&Strip);
        QTest::keyClick(&Strip, Qt::Key_Home);
        QCoreApplication::processEvents();
        // The bridge turns active once it has reached the accessibility bus.
        EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) << "the bridge is not active";
        QAccessible::installUpdateHandler(Hear);
        Heard.clear();
    }
    ~StripEvents() override { QAccessible::installUpdateHandler(nullptr); }

    // The events told once the strip has painted and looked at itself again: at least count
    // of them, with any that follow within a moment.
    std::vector<Told> Next(std::size_t count)
    {
        if (QTest::qWaitFor([&] { return Heard.size() >= count; }, 2000))
            QTest::qWait(Moment);
        return std::exchange(Heard, {});
    }
    std::vector<Told> Nothing() { return Next(0); }

    static constexpr int Moment = 150;  // milliseconds
};

TEST_F(StripEvents, EachDayThatIsSelectedOrNoLongerSelectedIsTold)
{
    Strip.setSelectedRanges({{July(3), July(5)}});
    EXPECT_EQ(Next(6),
              std::vector<Told>({{QAccessible::SelectionAdd, "Friday, July 3, 2026"},
                                 {QAccessible::SelectionAdd, "Saturday, July 4, 2026"},
                                 {QAccessible::SelectionAdd, "Sunday, July 5, 2026"},
                                 {QAccessible::DescriptionChanged, "Friday, July 3, 2026"},
                                 {QAccessible::DescriptionChanged, "Saturday, July 4, 2026"},
                                 {QAccessible::DescriptionChanged, "Sunday, July 5, 2026"}}));
    Strip.setSelectedRanges({{July(5), July(6)}});
    EXPECT_EQ(Next(6),
              std::vector<Told>({{QAccessible::SelectionAdd, "Monday, July 6, 2026"},
                                 {QAccessible::SelectionRemove, "Friday, July 3, 2026"},
                                 {QAccessible::SelectionRemove, "Saturday, July 4, 2026"},
                                 {QAccessible::DescriptionChanged, "Monday, July 6, 2026"},
                                 {QAccessible::DescriptionChanged, "Friday, July 3, 2026"},
                                 {QAccessible::DescriptionChanged, "Saturday, July 4, 2026"}}));
    // A day that stays selected across a change is not told again.
    Strip.addRange({July(5), July(5)});
    EXPECT_EQ(Nothing(), std::vector<Told>());
    Strip.clearSelection();
    EXPECT_EQ(Next(4),
              std::vector<Told>({{QAccessible::SelectionRemove, "Sunday, July 5, 2026"},
                                 {QAccessible::SelectionRemove, "Monday, July 6, 2026"},
                                 {QAccessible::DescriptionChanged, "Sunday, July 5, 2026"},
                                 {QAccessible::DescriptionChanged, "Monday, July 6, 2026"}}));
}

TEST_F(StripEvents, TheFocusDayIsToldWhenTheStripTakesTheFocusAndAtEachMove)
{
    // The window active first, so that the strip takes the focus once.
    Strip.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Strip));
    Strip.clearFocus();
    Nothing();
    Strip.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Next(1), std::vector<Told>({{QAccessible::Focus, "Wednesday, July 1, 2026"}}));
    QTest::keyClick(&Strip, Qt::Key_End);
    EXPECT_EQ(Next(1), std::vector<Told>({{QAccessible::Focus, "Friday, July 31, 2026"}}));
    QTest::keyClick(&Strip, Qt::Key_Left);
    EXPECT_EQ(Next(1), std::vector<Told>({{QAccessible::Focus, "Thursday, July 30, 2026"}}));
    // No focus is told of a strip without the keyboard focus.
    Strip.clearFocus();
    QTest::keyClick(&Strip, Qt::Key_Home);
    EXPECT_EQ(Nothing(), std::vector<Told>());
}

}  // namespace
