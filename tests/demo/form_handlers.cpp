// SPDX-License-Identifier: MIT
// The form's three handlers: a release on the strip copies both date lists into the memos,
// "Set Date(s)" copies the memo lines back and repaints the strip, "Done" closes the form.

#include <QPlainTextEdit>

#include "DemoFixture.h"

namespace {

// Drives the shown form with mouse events and compares three views of the same state: the memo
// lines, the strip's date lists and the pixels last drawn. A drag carries dates from the strip to
// the memos, and "Set Date(s)" carries them back. Drag and ClickButton process messages before
// they return, so a pixel check after them sees the finished repaint. Each test gets its own
// application and form, so no selection passes from one test to the next.
const std::vector<std::string> StoredLines
    = {"This is just a memo box to peek at the ", "TDateList set by the component!"};

// Goes to the editor widget directly, as typing would, and replaces its whole text. The cast
// relies on a memo's widget being a QPlainTextEdit.
void Type(TMemo& memo, const QString& text) { static_cast<QPlainTextEdit*>(WidgetOf(memo))->setPlainText(text); }

}  // namespace

class HandlersTest : public DemoFormTest {
protected:
    // Whether the middle of day d's slot in the selection band shows the selection colour.
    bool DayPainted(int day) { return StripPixel(20 * day - 8, 58) == ColorToPixel(clHighlight); }
    // Samples one pixel per day of the month: day 4 is read at x = 72, day 31 at x = 612. It reads
    // the last drawn picture, so a pending repaint has to run first.
    std::vector<int> PaintedDays()
    {
        std::vector<int> days;
        for (int day = 1; day <= 31; ++day) {
            if (DayPainted(day))
                days.push_back(day);
        }
        return days;
    }
};

TEST_F(HandlersTest, ADragShowsItsRangeInBothMemos)
{
    // Slots are 20 pixels apart with day 4 centred on 72 and day 7 on 132, so 65 to 130 spans the
    // 4th to the 7th.
    Drag(65, 130);
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), std::vector<std::string>{"7/4/1996"});
    EXPECT_EQ(LinesOf(*Form1->Memo2->Lines()), std::vector<std::string>{"7/7/1996"});
    EXPECT_EQ(PaintedDays(), (std::vector<int>{4, 5, 6, 7}));

    // This drag runs backwards, from day 13 (centre 252) to day 11 (centre 212), yet its range is
    // listed with the earlier date first. Ctrl is held at the release alone, and that is enough to
    // add the range to the first.
    Drag(250, 210, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), (std::vector<std::string>{"7/4/1996", "7/11/1996"}));
    EXPECT_EQ(LinesOf(*Form1->Memo2->Lines()), (std::vector<std::string>{"7/7/1996", "7/13/1996"}));
    EXPECT_EQ(PaintedDays(), (std::vector<int>{4, 5, 6, 7, 11, 12, 13}));

    // Without Ctrl the new range replaces both earlier ones. Press and release on one spot give a
    // single day, with equal start and end.
    Drag(302, 302);
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), std::vector<std::string>{"7/16/1996"});
    EXPECT_EQ(LinesOf(*Form1->Memo2->Lines()), std::vector<std::string>{"7/16/1996"});
    EXPECT_TRUE(Errors.empty());
}

TEST_F(HandlersTest, AReleaseWithoutASelectionEmptiesTheMemos)
{
    // A press in the caption band between the arrows starts no drag; the release still
    // copies the (empty) lists.
    SendMouse(StripHost(), QEvent::MouseButtonPress, 300, 10, Qt::LeftButton, Qt::LeftButton);
    // Sent events are handled before the call returns, so the memos can be checked without
    // processing messages.
    SendMouse(StripHost(), QEvent::MouseButtonRelease, 300, 10, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Form1->Memo1->Lines()->Count(), 0);
    EXPECT_EQ(Form1->Memo2->Lines()->Count(), 0);
    EXPECT_EQ(Form1->Calstrip1->CurrentDate(), "7/3/96");
}

TEST_F(HandlersTest, SetDatesWithTheStoredLinesPaintsNoRange)
{
    // The form has already painted while starting, so the counts are compared as differences.
    int paints = StripHost().Paints();
    int invalidates = StripHost().Invalidates();
    ClickButton(*Form1->Button2);
    EXPECT_EQ(LinesOf(*Form1->Calstrip1->SelectedStartDate()), StoredLines);
    EXPECT_EQ(LinesOf(*Form1->Calstrip1->SelectedEndDate()), StoredLines);
    EXPECT_EQ(StripHost().Invalidates(), invalidates + 1);
    EXPECT_EQ(StripHost().Paints(), paints + 1);
    // The stored lines are not dates: they are copied unchanged and neither select a day nor raise
    // a reported error.
    EXPECT_TRUE(PaintedDays().empty());
    EXPECT_TRUE(Errors.empty());
}

TEST_F(HandlersTest, SetDatesWithDateLinesPaintsTheirRanges)
{
    struct Case {
        QString Starts;
        QString Ends;
        std::vector<int> Painted;
    };
    // Starts and ends pair up by line number. In the fourth row the August pair leaves no mark and
    // the second pair still paints 2 and 3; in the fifth, two starts against one end paint
    // nothing, not even 10 to 12.
    Case cases[] = {
        {"7/10/1996", "7/12/1996", {10, 11, 12}},
        {"7/10/96", "7/12/96", {10, 11, 12}},
        {"7/10/96\n7/30/1996", "7/12/96\n7/31/96", {10, 11, 12, 30, 31}},
        // Another month is kept but not painted; a different number of lines paints nothing.
        {"8/1/96\n7/2/96", "8/3/96\n7/3/96", {2, 3}},
        {"7/10/96\n7/20/96", "7/12/96", {}},
        {"", "", {}},
    };
    // The rows share one form, so each click must also clear what the row before it painted.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Starts.toStdString());
        Type(*Form1->Memo1, row.Starts);
        Type(*Form1->Memo2, row.Ends);
        ClickButton(*Form1->Button2);
        EXPECT_EQ(Form1->Calstrip1->SelectedStartDate()->Count(), Form1->Memo1->Lines()->Count());
        EXPECT_EQ(Form1->Calstrip1->SelectedEndDate()->Count(), Form1->Memo2->Lines()->Count());
        EXPECT_EQ(PaintedDays(), row.Painted);
    }
    EXPECT_TRUE(Errors.empty());
}

TEST_F(HandlersTest, ADragAfterSetDatesReplacesTheRanges)
{
    Type(*Form1->Memo1, "7/10/96\n7/20/96");
    Type(*Form1->Memo2, "7/12/96\n7/22/96");
    ClickButton(*Form1->Button2);
    // One day without Ctrl: both ranges that came from the memos must go, from the lists as well
    // as from the picture.
    Drag(65, 65);
    EXPECT_EQ(LinesOf(*Form1->Memo1->Lines()), std::vector<std::string>{"7/4/1996"});
    EXPECT_EQ(LinesOf(*Form1->Calstrip1->SelectedEndDate()), std::vector<std::string>{"7/4/1996"});
    EXPECT_EQ(PaintedDays(), std::vector<int>{4});
}

TEST_F(HandlersTest, DoneClosesTheFormAndEndsTheApplication)
{
    ClickButton(*Form1->Button1);
    EXPECT_TRUE(Application->Terminated());
    // Closing hides the form but leaves the object alive, so it can still be queried here.
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(WidgetOf(*Form1)->isVisible());
}

TEST_F(HandlersTest, ClosingTheWindowEndsTheApplication)
{
    // Takes the window system's route, with no button handler involved, and must end in the same
    // state as "Done".
    WidgetOf(*Form1)->close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form1->Visible());
}
