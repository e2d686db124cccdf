// SPDX-License-Identifier: MIT
// Exceptions that leave the strip while it handles a message: they reach the application's
// handling once each, the program runs on, and by default the message shows in an error box.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "DemoFixture.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/RegionalSettings.h"

namespace {

// Short dates with full stops: the stored "7/3/96" no longer reads as a date.
class UnreadableDateTest : public DemoFormTest {
protected:
    UnreadableDateTest()
        : FSaved(Regional())
    {
        SetRegional({"d.m.yy", '.'});
    }
    ~UnreadableDateTest() override { SetRegional(FSaved); }

private:
    RegionalSettings FSaved;
};

}  // namespace

TEST_F(UnreadableDateTest, AFailingPaintIsReportedOnceAndNotRepeated)
{
    int paints = StripHost().Paints();
    Form1->Calstrip1->Invalidate();
    for (int round = 0; round < 5; ++round) {
        StripHost().update();
        Application->ProcessMessages();
    }
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "'7/3/96' is not a valid date");
    EXPECT_EQ(StripHost().Paints(), paints + 1);
    EXPECT_FALSE(StripHost().PaintPending());

    // The program runs on: a new request paints (and fails) again, once.
    Form1->Calstrip1->Invalidate();
    Application->ProcessMessages();
    EXPECT_EQ(Errors.size(), 2u);
}

TEST_F(UnreadableDateTest, AFailingCommitLeavesTheMemosAlone)
{
    Drag(65, 130);
    // The commit fails, and so does the repaint it asks for; each is reported once.
    ASSERT_FALSE(Errors.empty());
    for (const std::string& error : Errors)
        EXPECT_EQ(error, "'7/3/96' is not a valid date");
    std::size_t reported = Errors.size();
    Application->ProcessMessages();
    EXPECT_EQ(Errors.size(), reported);
    EXPECT_FALSE(Form1->Calstrip1->Dragging());
    EXPECT_EQ(Form1->Calstrip1->SelectedStartDate()->Count(), 0);
    // OnMouseUp was not raised: the memos keep their stored lines.
    EXPECT_EQ(Form1->Memo1->Lines()->Count(), 2);
    EXPECT_EQ(Form1->Memo2->Lines()->Count(), 2);

    // The form still works: "Set Date(s)" takes the memo lines.
    ClickButton(*Form1->Button2);
    EXPECT_EQ(Form1->Calstrip1->SelectedStartDate()->Count(), 2);
}

TEST_F(ApplicationTest, WithoutAHandlerTheMessageShowsInAnErrorBox)
{
    Application->SetOnException({});
    QString shownText;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownTitle = box->windowTitle();
        box->accept();
    });
    Application->HandleException(std::make_exception_ptr(EConvertError("'x' is not a valid date")));
    EXPECT_EQ(shownText, "'x' is not a valid date");
    EXPECT_EQ(shownTitle.toStdString(), Application->Title());
}

// Under settings that read day.month.year the stored date texts cannot be read: the
// rejected one is reported, the strip keeps its own date, and the form still starts.
TEST_F(ApplicationTest, StoredDatesTheSettingsCannotReadAreReportedAndTheFormStillStarts)
{
    RegionalSettings saved = Regional();
    SetRegional({"d.m.yy", '.'});
    TForm1* form = nullptr;
    Application->CreateForm(form);
    std::string today = DateToStr(Now());
    SetRegional(saved);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    EXPECT_EQ(Errors, std::vector<std::string>{"'7/3/96' is not a valid date"});
    EXPECT_EQ(form->Calstrip1->CurrentDate(), today);
    EXPECT_EQ(form->Calstrip1->Width(), 624);
    EXPECT_EQ(form->Calstrip1->DateColor(), clMaroon);
}
