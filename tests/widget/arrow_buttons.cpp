// SPDX-License-Identifier: MIT
// The arrows repeat as a QToolButton with autoRepeat does: a press steps once, a held arrow
// steps again after 300 ms and then every 100 ms, not while the pointer is off it, and not
// after the release, a hide, or the bound.
#include <QElapsedTimer>
#include <QSignalSpy>

#include "StripFixture.h"

using calstrip::DateStrip;

namespace {

class HeldArrow : public StripTest {
protected:
    QPoint NextArrow() const { return QPoint(Strip.width() - 12, 10); }
    void Press() { Send(QEvent::MouseButtonPress, NextArrow(), Qt::LeftButton, Qt::LeftButton); }
    void Release() { Send(QEvent::MouseButtonRelease, NextArrow(), Qt::LeftButton, Qt::NoButton); }
    // The steps a wait of ms brings.
    qsizetype StepsIn(int ms)
    {
        const qsizetype before = Pages.count();
        QTest::qWait(ms);
        return Pages.count() - before;
    }

    QSignalSpy Pages{&Strip, &DateStrip::currentPageChanged};
};

TEST_F(HeldArrow, StepsOnThePressThenRepeatsAfterADelayUntilTheRelease)
{
    QElapsedTimer held;
    held.start();
    Press();
    EXPECT_EQ(Pages.count(), 1);
    QTest::qWait(200);
    if (held.elapsed() < 280) {  // a repeat may come up to 5% early, never sooner
        EXPECT_EQ(Pages.count(), 1) << "repeated before the delay";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pages.count() >= 4; }, 5000)) << "no repeat";
    Release();
    EXPECT_EQ(StepsIn(400), 0);
    EXPECT_EQ(Strip.monthShown(), 7 + Pages.count());
}

TEST_F(HeldArrow, PausesWhileThePointerIsOffItAndResumesOnIt)
{
    Press();
    Send(QEvent::MouseMove, NextArrow() + QPoint(0, Strip.height()), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(StepsIn(500), 0);
    Send(QEvent::MouseMove, NextArrow(), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pages.count() >= 2; }, 5000));
    Release();
}

TEST_F(HeldArrow, StopsAtTheBoundAndWhenTheStripIsHidden)
{
    Strip.setCurrentPage(2026, 11);
    Pages.clear();
    Press();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Strip.monthShown() == 12; }, 5000));
    EXPECT_EQ(StepsIn(500), 0);
    EXPECT_EQ(Pages.count(), 1);
    Release();

    Strip.setCurrentPage(2026, 1);
    Pages.clear();
    Press();
    Strip.hide();
    EXPECT_EQ(StepsIn(500), 0);
    Strip.show();
    EXPECT_EQ(StepsIn(500), 0);
    Release();
}

}  // namespace
