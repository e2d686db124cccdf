// SPDX-License-Identifier: MIT
// The delegate in a table: each row drawn as a DateStrip of the row's size with the row's
// ranges draws itself, whatever the row holds; the month for every row, its signal and the
// views' repaint; an arrow of a row stepping it; and a row edited in place with the mouse
// and committed or dropped as Qt's editors are.
#include <QHeaderView>
#include <QHoverEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <calstrip/DateStripDelegate.h>
#include <functional>
#include <vector>

#include "PaintedRegions.h"
#include "StripFixture.h"

using calstrip::DateRange;
using calstrip::DateStrip;
using calstrip::DateStripDelegate;

namespace {

QDate July(int day) { return QDate(2026, 7, day); }
// Qt numbers the days from Monday, 1, to Sunday, 7. An invalid date gives 0 and would pass too.
bool IsWeekday(QDate date) { return date.dayOfWeek() <= 5; }
// The variant holds the typed list. A QVariantList of the same ranges is another type, and a row
// holding one draws no range.
QVariant Ranges(const QList<DateRange>& ranges) { return QVariant::fromValue(ranges); }

// A window with a one-column table of the delegate on July 2026 within the year 2026, and
// beside it a strip that draws what a row should look like.
class DelegateTest : public ::testing::Test {
protected:
    // The window deletes the view and the sample as its children, and the view deletes the
    // delegate, so the fixture needs no destructor.
    DelegateTest()
        : View(new QTableView)
        , Sample(new DateStrip)
        , Delegate(new DateStripDelegate(View))
    {
        View->setParent(&Window);
        View->setGeometry(0, 0, 660, 300);
        Sample->setParent(&Window);
        Sample->move(680, 0);
        View->setModel(&Model);
        View->setItemDelegate(Delegate);
        View->horizontalHeader()->hide();
        View->verticalHeader()->hide();
        // Neither widget can take the focus by default, so no focus mark gets into the compared
        // pictures. Tests about focus or keys set the policy back.
        View->setFocusPolicy(Qt::NoFocus);
        Sample->setFocusPolicy(Qt::NoFocus);
        // The bounds come before the page because the delegate holds a page to its bounds.
        Delegate->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
        Delegate->setCurrentPage(2026, 7);
        Window.resize(1400, 320);
    }

    // Replaces all rows with one for each value, in order. The row heights are taken last because
    // they come from the delegate's size hint for the rows that exist by then.
    void Fill(const QList<QVariant>& values)
    {
        Model.setRowCount(0);
        Model.setColumnCount(1);
        for (const QVariant& value : values) {
            auto* item = new QStandardItem;
            item->setData(value, Qt::EditRole);
            Model.appendRow(item);
        }
        View->setColumnWidth(0, 624);
        View->resizeRowsToContents();
    }

    // A failed assertion here ends this function alone; the calling test records the failure and
    // runs on.
    void Show()
    {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    // The row as the view draws it, and the sample strip at the row's size with ranges.
    QImage Row(int row) const
    {
        // Scrolling comes first: visualRect depends on the scroll position, and a row outside the
        // viewport would not be in the grab.
        View->scrollTo(Model.index(row, 0));
        return View->viewport()
            ->grab(View->visualRect(Model.index(row, 0)))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Takes the bounds and the page from the delegate at the time of the call, so a picture made
    // before a page change is out of date after it. The selectable rule is not copied: a test that
    // sets one has to set it on the sample too. Both pictures are converted to one format because
    // QImages of different formats do not compare equal.
    QImage SampleWith(const QList<DateRange>& ranges, QSize size) const
    {
        Sample->setDateRange(Delegate->minimumDate(), Delegate->maximumDate());
        Sample->setCurrentPage(Delegate->yearShown(), Delegate->monthShown());
        Sample->setFixedSize(size);
        Sample->setSelectedRanges(ranges);
        return Sample->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The point is in the strip's own coordinates, so a caller aiming at a row adds the cell's top
    // left corner. The widget has to be a DateStrip, as the cast does not check it. A day without
    // a slot fails the test but still gives a point, with x at 0, rather than reading an empty
    // optional.
    QPoint DayPointIn(const QWidget& strip, QDate day) const
    {
        const auto columns = DayColumns(static_cast<const DateStrip&>(strip), day);
        EXPECT_TRUE(columns) << "no slot for " << day.toString(Qt::ISODate).toStdString();
        return QPoint(columns ? (columns->first + columns->second) / 2 : 0, strip.height() / 2);
    }
    // Null while no editor is open. The sample is a child of the window, not of the viewport, so
    // it is never found here.
    DateStrip* Editor() const { return View->viewport()->findChild<DateStrip*>(); }

    // Declared before the window so that it is destroyed after it: the view goes while its model
    // still exists.
    QStandardItemModel Model;
    QWidget Window;
    // View has to stay declared ahead of Delegate, since members are initialised in this order and
    // the delegate is given the view as its parent.
    QTableView* View;
    DateStrip* Sample;
    DateStripDelegate* Delegate;
};

struct RowCase {
    const char* name;
    QVariant value;  // what the row's EditRole holds
    QList<DateRange> drawn;  // the ranges a strip given them draws as the row
};

std::vector<RowCase> RowCases()
{
    // One date is missing in each. Neither counts as open-ended, so nothing is drawn for them.
    const QList<DateRange> invalid = {{QDate(), July(4)}, {July(9), QDate()}};
    // A row's ranges are drawn merged and cut to the month: 3 to 8 and 6 to 10 July overlap, 11
    // July follows at once, and one bar from 3 to 12 results. 20 June to 2 August shows as 1 to 31
    // July. A range turned round is drawn the right way, although DateRange itself counts no days
    // in it. July 2025 checks that the year matters as well as the month.
    return {
        {"no value", QVariant(), {}},
        {"two ranges", Ranges({{July(3), July(8)}, {July(20), July(22)}}), {{July(3), July(8)}, {July(20), July(22)}}},
        {"overlapping and touching",
         Ranges({{July(3), July(8)}, {July(6), July(10)}, {July(11), July(12)}}),
         {{July(3), July(12)}}},
        {"across both month ends", Ranges({{QDate(2026, 6, 20), QDate(2026, 8, 2)}}), {{July(1), July(31)}}},
        {"turned round", Ranges({{July(14), July(10)}}), {{July(10), July(14)}}},
        {"outside the bounds", Ranges({{QDate(2025, 7, 1), QDate(2025, 7, 31)}}), {}},
        {"other months only", Ranges({{QDate(2026, 8, 1), QDate(2026, 8, 5)}}), {}},
        {"invalid dates", Ranges(invalid), {}},
        {"a text", QStringLiteral("2026-07-03/2026-07-08"), {}},
        {"a number", 42, {}},
        {"one range, not a list", QVariant::fromValue(DateRange{July(3), July(8)}), {}},
        {"a variant list", QVariantList{QVariant::fromValue(DateRange{July(3), July(8)})}, {}},
    };
}

TEST_F(DelegateTest, EachRowIsDrawnAsAStripWithItsRangesWhateverItHolds)
{
    const std::vector<RowCase> cases = RowCases();
    QList<QVariant> values;
    for (const RowCase& rowCase : cases)
        values.append(rowCase.value);
    Fill(values);
    Show();
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        const QImage drawn = Row(row);
        EXPECT_EQ(drawn.height(), Sample->sizeHint().height()) << "rows are as high as a strip asks";
        EXPECT_TRUE(drawn == SampleWith(cases[static_cast<std::size_t>(row)].drawn, drawn.size()))
            << cases[static_cast<std::size_t>(row)].name;
    }
}

// Weekends cannot be taken and the year ends on 20 July; in a right-to-left view.
TEST_F(DelegateTest, DaysThatCannotBeTakenAreDrawnDisabledAndLeftOutOfTheRows)
{
    // The same rule goes to both, since SampleWith copies only the bounds and the page.
    Delegate->setSelectablePredicate(IsWeekday);
    Sample->setSelectablePredicate(IsWeekday);
    Delegate->setDateRange(QDate(2026, 1, 1), July(20));
    Window.setLayoutDirection(Qt::RightToLeft);
    // Right to left, the table paints a cell one pixel off the box visualRect gives while it
    // draws its grid; without the grid the two agree.
    View->setShowGrid(false);
    // Of these days only 2 to 3, 6 to 10, 13 to 17 and 20 July can be taken: the rest are weekends
    // or lie past the last day.
    const QList<DateRange> ranges = {{July(2), July(28)}};
    Fill({Ranges(ranges), QVariant()});
    Show();
    // 4 July 2026 is a Saturday. The 21st is a Tuesday, which the rule allows, but it is past the
    // bound. The 6th is a Monday within it.
    EXPECT_FALSE(Delegate->isDateSelectable(July(4)));
    EXPECT_FALSE(Delegate->isDateSelectable(July(21)));
    EXPECT_TRUE(Delegate->isDateSelectable(July(6)));
    // The second row holds no value, so it shows that disabled days are drawn without any range
    // too.
    for (int row = 0; row < 2; ++row) {
        const QImage drawn = Row(row);
        EXPECT_TRUE(drawn == SampleWith(row == 0 ? ranges : QList<DateRange>{}, drawn.size())) << "row " << row;
    }
    // An empty function removes the rule. The bound at 20 July stays, and SampleWith still passes
    // it on.
    Delegate->setSelectablePredicate({});
    Sample->setSelectablePredicate({});
    QApplication::processEvents();
    const QImage drawn = Row(0);
    EXPECT_TRUE(drawn == SampleWith(ranges, drawn.size())) << "the rule is cleared";
}

TEST_F(DelegateTest, ADisabledViewDrawsDisabledStrips)
{
    const QList<DateRange> ranges = {{July(6), July(9)}};
    Fill({Ranges(ranges)});
    View->setEnabled(false);
    // The sample is the view's sibling, so disabling the view does not reach it.
    Sample->setEnabled(false);
    Show();
    const QImage drawn = Row(0);
    EXPECT_TRUE(drawn == SampleWith(ranges, drawn.size()));
}

TEST_F(DelegateTest, RowsTakeTheColoursOfTheirWindowsStateAsAStripDoes)
{
    QPalette palette = Window.palette();
    // The two highlights have to differ, or the active and inactive pictures would be the same and
    // the last check would fail.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x20, 0x60, 0xc0));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x90, 0x90, 0x90));
    Window.setPalette(palette);
    const QList<DateRange> ranges = {{July(6), July(9)}};
    Fill({Ranges(ranges)});
    Show();
    // A second top-level window, there to take the activation away from the first.
    QWidget other;
    other.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    const QImage active = Row(0);
    // The sample sits in the same window as the view, so both change state together. Each pair of
    // pictures has to be taken before the activation moves on.
    EXPECT_TRUE(active == SampleWith(ranges, active.size()));

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window.isActiveWindow(); }));
    const QImage inactive = Row(0);
    EXPECT_TRUE(inactive == SampleWith(ranges, inactive.size()));
    EXPECT_FALSE(inactive == active) << "the palette's inactive colours show";
}

// Items of any size, down to none, are drawn inside their box and nowhere else.
TEST_F(DelegateTest, AnItemOfAnySizePaintsOnlyItsOwnBox)
{
    Fill({Ranges({{July(3), July(8)}})});
    // The option is filled by hand and the delegate paints straight into an image, so no viewport
    // clips what it draws outside its box.
    QStyleOptionViewItem option;
    option.initFrom(View);
    option.font = View->font();
    // The image is large enough for every box: from (7, 9) the widest ends before x = 2007 and the
    // tallest before y = 309, within 2020 by 320. Paint that spills over therefore lands on pixels
    // that are counted.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(5, 300), QSize(300, 5), QSize(2000, 40)}) {
        const QRect box(QPoint(7, 9), size);
        option.rect = box;
        QImage image(2020, 320, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        Delegate->paint(&painter, option, Model.index(0, 0));
        painter.end();
        // Magenta marks the untouched pixels, so each one outside the box with another colour was
        // painted by the item.
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                outside += !box.contains(x, y) && image.pixel(x, y) != QColor(Qt::magenta).rgb();
        }
        EXPECT_EQ(outside, 0) << size.width() << "x" << size.height();
        // An empty box has no pixel of its own to look at; for it only the count outside matters.
        if (!size.isEmpty()) {
            EXPECT_NE(image.pixel(box.center()), QColor(Qt::magenta).rgb()) << "the item is drawn";
        }
    }
}

// A model that answers DisplayRole alone, as many read-only models do.
class DisplayOnlyModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The edit role gets an invalid variant, which is what has to send the delegate on to the
        // display role.
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return Ranges({{July(13), July(17)}});
    }
};

TEST_F(DelegateTest, ARowWhoseEditRoleIsEmptyShowsItsDisplayRole)
{
    DisplayOnlyModel model;
    // The view leaves the fixture's model here, so Fill and Row, which work on that model, do not
    // apply. The column width and row heights are set again for the new one.
    View->setModel(&model);
    View->setColumnWidth(0, 624);
    View->resizeRowsToContents();
    Show();
    const QImage drawn
        = View->viewport()->grab(View->visualRect(model.index(0))).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(drawn == SampleWith({{July(13), July(17)}}, drawn.size()));
}

TEST_F(DelegateTest, TheCurrentRowOfAFocusedViewShowsTheFocusOnItsFirstDay)
{
    const QList<DateRange> ranges = {{July(14), July(16)}, {July(24), July(25)}};
    Fill({Ranges(ranges)});
    View->setFocusPolicy(Qt::StrongFocus);
    Show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Tab brings the focus in, so that every style shows its focus rect.
    QTest::keyClick(&Window, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View->hasFocus(); }));
    View->setCurrentIndex(Model.index(0, 0));
    // Taken while the view still has the focus; the sample takes it away further down.
    const QImage drawn = Row(0);
    // The sample cannot take the focus yet, so this picture shows the same ranges without the
    // focus mark.
    const QImage unfocused = SampleWith(ranges, drawn.size());

    Sample->setFocusPolicy(Qt::StrongFocus);
    Sample->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sample->hasFocus(); }));
    // The delegate marks the first day of the row's ranges, here the 14th, so the sample's focus
    // is put on that day.
    Sample->setFocusDate(July(14));
    EXPECT_TRUE(drawn == Sample->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(drawn == unfocused) << "the focus shows";
}

// Where the view lights the item under the pointer (its viewport takes hover events, as
// some styles have it), the item lights what a strip lights there: a day, an arrow.
TEST_F(DelegateTest, TheItemUnderThePointerLightsWhatAStripLights)
{
    const QList<DateRange> ranges = {{July(3), July(8)}};
    Fill({Ranges(ranges), Ranges(ranges)});
    View->viewport()->setAttribute(Qt::WA_Hover);
    Show();
    const QRect cell = View->visualRect(Model.index(1, 0));
    // This also gives the sample the cell's size, which has to happen before DayPointIn measures
    // the sample below.
    const QImage plain = SampleWith(ranges, cell.size());
    // Sends the event straight to the widget, so the real pointer need not move. The old position
    // (-1, -1) lies outside the widget.
    const auto hoverAt = [](QWidget& widget, QPoint point) {
        QHoverEvent event(QEvent::HoverMove, point, widget.mapToGlobal(point), QPointF(-1, -1));
        QCoreApplication::sendEvent(&widget, &event);
    };
    // The first point is a day outside the drawn range, the second the forward arrow at the right
    // end of the caption. Both are in strip coordinates: the sample takes them as they are, the
    // viewport with the cell's corner added.
    for (const QPoint point : {DayPointIn(*Sample, July(10)), QPoint(cell.width() - 14, 14)}) {
        hoverAt(*View->viewport(), cell.topLeft() + point);
        hoverAt(*Sample, point);
        const QImage drawn = Row(1);
        EXPECT_TRUE(drawn == Sample->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << point.x() << "," << point.y();
        EXPECT_FALSE(drawn == plain) << "the hover shows at " << point.x() << "," << point.y();
        // Both rows hold the same ranges, so the unlit picture serves for the other row as well.
        EXPECT_TRUE(Row(0) == plain) << "the other row is not lit";
    }

    // A move to another day of the same item repaints it, which the view alone would not.
    QApplication::processEvents();
    // Set up after the pending events have run, so that a repaint seen from here on comes from the
    // move below.
    PaintedRegions painted(*View->viewport());
    hoverAt(*View->viewport(), cell.topLeft() + DayPointIn(*Sample, July(20)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return painted.painted.contains(cell); }));
}

TEST_F(DelegateTest, APageChangeSignalsOnceAndRepaintsTheView)
{
    // The range crosses the month end: July shows 28 to 31, August 1 to 4, so a row still drawn
    // for July cannot pass for August.
    const QList<DateRange> ranges = {{July(28), QDate(2026, 8, 4)}};
    Fill({Ranges(ranges)});
    Show();
    QSignalSpy pages(Delegate, &DateStripDelegate::currentPageChanged);
    Delegate->setCurrentPage(2026, 8);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0), (QList<QVariant>{2026, 8}));
    EXPECT_EQ(Delegate->yearShown(), 2026);
    EXPECT_EQ(Delegate->monthShown(), 8);

    // No call of the user's asks the view to paint: the page change alone does, and what the
    // window shows then is the row in August.
    PaintedRegions painted(*View->viewport());
    const QRect cell = View->visualRect(Model.index(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.painted.contains(cell); }));
    const QPoint at = View->viewport()->mapTo(&Window, cell.topLeft());
    // Reads the pixels already on the screen. Grabbing the widget would make it paint afresh and
    // so hide a repaint that never came.
    const QImage shown
        = Window.screen()->grabWindow(Window.winId(), at.x(), at.y(), cell.width(), cell.height()).toImage();
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) == SampleWith(ranges, cell.size()));

    Delegate->setCurrentPage(2026, 8);
    Delegate->setCurrentPage(2026, 13);
    Delegate->setCurrentPage(2030, 1);
    // From August, the first call changes nothing and month 13 is ignored. January 2030 is held to
    // the last month within the bounds, December 2026, and gives the second signal.
    ASSERT_EQ(pages.count(), 2) << "the same month, an invalid one, one past the bounds held to them";
    EXPECT_EQ(pages.at(1), (QList<QVariant>{2026, 12}));
}

TEST_F(DelegateTest, APressOnARowsArrowStepsTheMonthAndEditsNothing)
{
    Fill({Ranges({{July(3), July(8)}})});
    // With every trigger on, a press that reached the view's own handling would open an editor, so
    // the missing editor below shows that the arrow used the press up.
    View->setEditTriggers(QAbstractItemView::AllEditTriggers);
    Show();
    const QRect cell = View->visualRect(Model.index(0, 0));
    Sample->setFixedSize(cell.size());
    Sample->setCurrentPage(2026, 7);
    // The arrows' boxes are the strip's: the right end of the caption steps forward.
    const QPoint next = cell.topLeft() + QPoint(cell.width() - 8, 8);
    const QPoint previous = cell.topLeft() + QPoint(8, 8);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, next);
    EXPECT_EQ(Delegate->monthShown(), 8);
    // The second of two quick clicks comes as a double click: it steps too.
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, previous);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, previous);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, previous);
    // One step forward from July gives August; three steps back then pass July and June and end in
    // May. A lost double click would leave it at June.
    EXPECT_EQ(Delegate->monthShown(), 5);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Model.index(0, 0).data(Qt::EditRole), Ranges({{July(3), July(8)}}));
}

// How an edit ends: what the row holds after it.
struct EndCase {
    const char* name;
    std::function<void(DelegateTest&, QLineEdit&, DateStrip&)> end;
    // True if the row then holds the editor's ranges, false if it keeps those from before the
    // edit.
    bool commits;
};

// The parameter is an index into EndCases().
class EditInPlace : public DelegateTest, public ::testing::WithParamInterface<int> { };

std::vector<EndCase> EndCases()
{
    return {
        {"Return", [](DelegateTest&, QLineEdit&, DateStrip& editor) { QTest::keyClick(&editor, Qt::Key_Return); },
         true},
        {"Enter", [](DelegateTest&, QLineEdit&, DateStrip& editor) { QTest::keyClick(&editor, Qt::Key_Enter); }, true},
        {"focus out",
         [](DelegateTest&, QLineEdit& other, DateStrip&) {
             // The line edit is in the same window, so the editor loses the focus while its window
             // stays active.
             other.setFocus(Qt::TabFocusReason);
             EXPECT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }));
         },
         true},
        {"Escape", [](DelegateTest&, QLineEdit&, DateStrip& editor) { QTest::keyClick(&editor, Qt::Key_Escape); },
         false},
    };
}

TEST_P(EditInPlace, ADragOnTheEditorIsWrittenBackAsTheRowsRanges)
{
    const EndCase end = EndCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(end.name);
    auto* other = new QLineEdit(&Window);
    other->move(680, 200);
    View->setFocusPolicy(Qt::StrongFocus);
    Delegate->setSelectablePredicate(IsWeekday);
    // The September range is not in the month shown. It has to come through an edit made in July.
    const QList<DateRange> before = {{July(1), July(3)}, {QDate(2026, 9, 1), QDate(2026, 9, 4)}};
    Fill({Ranges({{July(20), July(21)}}), Ranges(before)});
    Show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));

    const QRect cell = View->visualRect(Model.index(1, 0));
    View->setFocus(Qt::OtherFocusReason);
    // The click makes the second row current without opening an editor, as a single click is not
    // among the view's default triggers. F2 then edits the current row.
    QTest::mouseClick(View->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(View, Qt::Key_F2);
    DateStrip* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));
    EXPECT_EQ(editor->geometry(), cell);
    EXPECT_EQ(editor->yearShown(), 2026);
    EXPECT_EQ(editor->monthShown(), 7);
    EXPECT_EQ(editor->focusDate(), July(1)) << "the editor opens on the row's first day";
    EXPECT_FALSE(editor->isDateSelectable(July(11))) << "the editor takes the delegate's rule";

    // A Ctrl drag from a Monday to the Friday after the weekend adds the weekdays.
    const QPoint from = DayPointIn(*editor, July(6));
    const QPoint to = DayPointIn(*editor, July(17));
    // Ctrl adds the drag to what is selected, so the ranges already in the row stay. The events go
    // to the editor itself, in its own coordinates.
    SendMouse(*editor, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    SendMouse(*editor, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    SendMouse(*editor, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    SendMouse(*editor, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    end.end(*this, *other, *editor);

    // The view does not delete a closed editor at once, so the test has to let events run until it
    // is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; })) << "the editor closes";
    // The drag covers 6 to 17 July. The weekend of the 11th and 12th drops out, which leaves 6 to
    // 10 and 13 to 17. The weekend of the 4th and 5th likewise keeps 1 to 3 July a range apart.
    const QList<DateRange> edited
        = {{July(1), July(3)}, {July(6), July(10)}, {July(13), July(17)}, {QDate(2026, 9, 1), QDate(2026, 9, 4)}};
    EXPECT_EQ(Model.index(1, 0).data(Qt::EditRole), Ranges(end.commits ? edited : before));
    EXPECT_EQ(Model.index(0, 0).data(Qt::EditRole), Ranges({{July(20), July(21)}})) << "the other row is untouched";
}

// Range leaves out its upper end, so the indices are 0 to 3. A case added to EndCases() runs only
// once this bound is raised with it.
INSTANTIATE_TEST_SUITE_P(Delegate, EditInPlace, ::testing::Range(0, 4), [](const ::testing::TestParamInfo<int>& info) {
    std::string name = EndCases()[static_cast<std::size_t>(info.param)].name;
    // GoogleTest allows only letters, digits and underscores in these names, so "focus out"
    // becomes "focus_out".
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// A row that holds days the editor cannot show (outside the bounds), edited from the keyboard.
class KeyEdit : public DelegateTest {
protected:
    // The rows are filled before the current index is set, because F2 edits the current row and
    // clearing the model would lose it. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        Fill({Ranges(Before)});
        View->setFocusPolicy(Qt::StrongFocus);
        Show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        View->setCurrentIndex(Model.index(0, 0));
    }
    // The editor F2 opens, with the keyboard focus.
    QPointer<DateStrip> Open()
    {
        QTest::keyClick(View, Qt::Key_F2);
        // A QPointer turns null when the view deletes the editor, so tests can go on asking about
        // it after it has closed.
        QPointer<DateStrip> editor = Editor();
        EXPECT_TRUE(editor && QTest::qWaitFor([&] { return editor->hasFocus(); }));
        return editor;
    }
    // Counts a hidden editor as closed, since its deletion may come later.
    bool Closes(const QPointer<DateStrip>& editor)
    {
        return QTest::qWaitFor([&] { return !editor || !editor->isVisible(); });
    }
    QVariant Held() const { return Model.index(0, 0).data(Qt::EditRole); }

    // The days in March 2025 lie before the delegate's first day, 1 January 2026. They are what
    // shows whether a commit has rewritten the row.
    const QList<DateRange> Before = {{QDate(2025, 3, 1), QDate(2025, 3, 2)}, {July(1), July(2)}};
};

TEST_F(KeyEdit, EscapeDropsAPendingRangeFirstAndThenClosesTheEditorUnchanged)
{
    const QPointer<DateStrip> editor = Open();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Escape);
    // Lets a close that is only queued take effect, so that the check below cannot pass too early.
    QApplication::processEvents();
    EXPECT_TRUE(editor && editor->isVisible()) << "Escape dropped the pending range alone";
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(Closes(editor));
    EXPECT_EQ(Held(), Ranges(Before));
}

TEST_F(KeyEdit, AnEditorCommittedWithNoChangeLeavesTheRowAsItWas)
{
    QPointer<DateStrip> editor = Open();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(Closes(editor));
    // The editor holds only 1 to 2 July. Writing that back would lose the days of March 2025, so a
    // commit without a change must leave the model alone.
    EXPECT_EQ(Held(), Ranges(Before)) << "even the days the editor could not hold are kept";

    // Return with a range pending selects it in the editor, then commits.
    editor = Open();
    ASSERT_TRUE(editor);
    // Shift+End stretches the pending range to the last day of the month.
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(Closes(editor));
    // This time the selection did change, so the editor's ranges replace the whole row: 1 to 31
    // July goes in, and the days of March 2025 are gone.
    EXPECT_EQ(Held(), Ranges({{July(1), July(31)}}));
}

TEST_F(DelegateTest, TheEditorsArrowsStepTheMonthOfEveryRow)
{
    Fill({QVariant(), QVariant()});
    Show();
    QSignalSpy pages(Delegate, &DateStripDelegate::currentPageChanged);
    View->setCurrentIndex(Model.index(0, 0));
    QTest::keyClick(View, Qt::Key_F2);
    DateStrip* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->showNextMonth();
    EXPECT_EQ(Delegate->monthShown(), 8);
    // The editor and the delegate follow each other's page, yet one step gives one signal.
    EXPECT_EQ(pages.count(), 1);
    Delegate->setCurrentPage(2026, 10);
    EXPECT_EQ(editor->monthShown(), 10) << "an open editor follows the delegate";
}

}  // namespace
