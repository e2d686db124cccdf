// SPDX-License-Identifier: MIT
// The strip in a dialog with a default button: the keys it takes and the keys it leaves to
// the dialog. Return with no range pending is the dialog's (the button fires, the ranges a
// drag made stay); Escape with nothing pending closes it.
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;

namespace {

class InADialog : public StripInWindowTest<QDialog> {
protected:
    InADialog()
        : Ok(new QPushButton(QStringLiteral("OK")))
    {
        Ok->setDefault(true);
        Layout->addWidget(Ok);
        // Makes a fired default button visible to the tests: the dialog is hidden and its result
        // becomes Accepted.
        QObject::connect(Ok, &QPushButton::clicked, &Host, &QDialog::accept);
    }

    // Sent to the strip and not to the dialog: a key reaches the dialog when the strip ignores the
    // event and Qt passes it on to the parent.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&Strip, key, modifiers);
    }

    QPushButton* Ok;
};

TEST_F(InADialog, ReturnAfterADragKeepsItsRangeAndFiresTheDefaultButton)
{
    ShowWithFocus();
    DragDays(10, 12);
    // The spies start after the drag, so they record the Return alone.
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy activated(&Strip, &DateStrip::activated);
    Press(Qt::Key_Return);
    EXPECT_EQ(Host.result(), QDialog::Accepted);
    EXPECT_FALSE(Host.isVisible());
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(12)}}));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(activated.count(), 1);
    // The drag began on the 10th and the focus stayed there, so that is the day activated, not the
    // 12th where the drag ended.
    EXPECT_EQ(activated.at(0).at(0).toDate(), July(10));
}

TEST_F(InADialog, ReturnWithAPendingRangeCommitsItAndLeavesTheDialogOpen)
{
    ShowWithFocus();
    Press(Qt::Key_Home);
    // Home puts the focus on the 1st and this extends to the 2nd, so 1 to 2 July is pending.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Host.isVisible());
    EXPECT_NE(Host.result(), QDialog::Accepted);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(1), July(2)}}));
}

TEST_F(InADialog, EscapeDropsAPendingRangeFirstAndThenClosesTheDialog)
{
    ShowWithFocus();
    Press(Qt::Key_Home);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Host.isVisible());
    // Escape dropped the range but left the focus on the 2nd, so Space selects that one day.
    Press(Qt::Key_Space);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(2), July(2)}}));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Host.isVisible());
    EXPECT_EQ(Host.result(), QDialog::Rejected);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(2), July(2)}}));
}

TEST_F(InADialog, SpaceAfterADragSelectsTheFocusDayAndKeepsTheDialogOpen)
{
    ShowWithFocus();
    DragDays(10, 12);
    Press(Qt::Key_Space);
    EXPECT_TRUE(Host.isVisible());
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(10)}}));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    // Two steps from the 10th reach the 12th; Ctrl adds it, where the plain Space above replaced
    // the dragged range.
    Press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Strip.selectedRanges(), QList<DateRange>({{July(10), July(10)}, {July(12), July(12)}}));
}

}  // namespace
