// SPDX-License-Identifier: MIT
// A drag whose release never reaches the strip: it ends without a selection when the strip
// loses the focus or is hidden, when a modal window blocks the strip's window, and at the
// next left press that starts no drag, so that a later release commits nothing.
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <functional>

#include "StripFixture.h"

using calstrip::DateStrip;

namespace {

class LostRelease;

struct Interruption {
    const char* name;
    // Whether the strip takes the focus. Without it, only the interruption itself can end
    // the drag, not the focus leaving the strip as it often does with it.
    bool takesFocus;
    std::function<void(LostRelease&)> interrupt;
};

void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

class LostRelease : public StripInWindowTest<QWidget>, public ::testing::WithParamInterface<Interruption> {
public:
    LostRelease() { Layout->addWidget(&Other); }

    void Press(QPoint point) { Send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPoint point) { Send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint point) { Send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }
    bool BandShownAt(int day) { return SelectionPixel(Strip.grab().toImage(), day) != Strip.backgroundColor().rgb(); }
    DateStrip& TheStrip() { return Strip; }

    QLineEdit Other;
};

TEST_P(LostRelease, EndsTheDragSoThatALaterReleaseCommitsNothing)
{
    Strip.setMinimumDate(July(3));
    if (GetParam().takesFocus) {
        ShowWithFocus();
    } else {
        Strip.setFocusPolicy(Qt::NoFocus);
        Host.show();
    }
    Press(DayPoint(5));
    Move(DayPoint(8));
    ASSERT_TRUE(BandShownAt(6));
    QSignalSpy changed(&Strip, &DateStrip::selectionChanged);
    QSignalSpy clicked(&Strip, &DateStrip::clicked);

    GetParam().interrupt(*this);
    EXPECT_FALSE(BandShownAt(6));
    Move(DayPoint(9));
    Release(DayPoint(9));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(Strip.selectedRanges().isEmpty());
    EXPECT_FALSE(BandShownAt(6));
}

const Interruption interruptions[] = {
    {"FocusOut", true,
     [](LostRelease& test) {
         test.Other.setFocus(Qt::OtherFocusReason);
         ASSERT_TRUE(test.Other.hasFocus());
     }},
    {"HideAndShowAgain", false,
     [](LostRelease& test) {
         test.TheStrip().hide();
         test.TheStrip().show();
     }},
    {"ModalWindow", false,
     [](LostRelease&) {
         QDialog modal;
         modal.setWindowModality(Qt::ApplicationModal);
         modal.show();
         modal.hide();
     }},
    {"PressOnTheCaption", false, [](LostRelease& test) { test.Press(QPoint(test.TheStrip().width() / 2, 8)); }},
};

INSTANTIATE_TEST_SUITE_P(Widget, LostRelease, ::testing::ValuesIn(interruptions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
