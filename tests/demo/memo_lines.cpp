// SPDX-License-Identifier: MIT
// A memo's lines live in its editor: what the user typed reads back line by line, and
// lines written replace the editor's text.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "DemoFixture.h"

namespace {

// Moves text between a memo's line list and the editor widget behind it, in both directions, and
// compares the two sides. A test sets or edits text through Editor() and reads it with Lines(), or
// writes through the list and reads it back. Lines() asks the list again at each call, so a result
// reflects the editor at that moment and not an earlier copy.
class MemoLinesTest : public ApplicationTest {
protected:
    QPlainTextEdit& Editor() { return *static_cast<QPlainTextEdit*>(WidgetOf(Memo)); }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Memo.Lines()->Count(); ++i)
            lines.push_back(Memo.Lines()->Get(i));
        return lines;
    }

    // Built after the base class has made the application and destroyed before it goes, as a Qt
    // widget needs.
    TMemo Memo{nullptr};
};

}  // namespace

TEST_F(MemoLinesTest, TypedTextReadsAsLines)
{
    struct Case {
        QString Typed;
        std::vector<std::string> Lines;
    };
    // A line break ends a line and does not start another: "a\n" is one line, "a\n\n" is two, and
    // "\n" is a single empty line, while empty text has none.
    Case cases[] = {
        {"", {}},
        {"7/10/96", {"7/10/96"}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"tab\there ", {"tab\there "}},
        // Lines with a character beyond ASCII are read the slower way, their breaks alike.
        {QString::fromUtf8("caf\u00e9\nx\n\u00e9"), {"caf\xe9", "x", "\xe9"}},
    };
    for (const Case& row : cases) {
        Editor().setPlainText(row.Typed);
        EXPECT_EQ(Lines(), row.Lines) << row.Typed.toStdString();
    }
}

TEST_F(MemoLinesTest, WrittenLinesReplaceTheText)
{
    Editor().setPlainText("old text");
    TStringList list;
    list.Add("first ");
    list.Add("");
    list.Add("third");
    Memo.Lines()->Assign(&list);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first ", "", "third"}));
    Memo.Lines()->Add("fourth");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first ", "", "third", "fourth"}));
    Memo.Lines()->Clear();
    EXPECT_EQ(Memo.Lines()->Count(), 0);
    Memo.Lines()->Add("");
    EXPECT_EQ(Lines(), std::vector<std::string>{""});

    Editor().setPlainText("typed, no line break");
    // The typed text has no final break, so Add must begin a new line or "added" would join the
    // typed one.
    Memo.Lines()->Add("added");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"typed, no line break", "added"}));
}

// The lines read after each kind of change are the editor's lines of that moment.
TEST_F(MemoLinesTest, EveryEditReadsBack)
{
    Editor().setPlainText("one\ntwo\nthree");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two", "three"}));

    QTextCursor cursor(Editor().document()->findBlockByNumber(1));
    cursor.insertText("typed ");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "typed two", "three"}));
    // The cursor stands just after "typed ", so the break splits that line in two.
    cursor.insertText("\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "typed ", "two", "three"}));
    cursor.movePosition(QTextCursor::End);
    // A line separator breaks the row inside a block, so the list still counts one line and reads
    // the character as '?'.
    cursor.insertText(QString(QChar::LineSeparator) + "soft");
    EXPECT_EQ(Memo.Lines()->Get(3), "three?soft");
    Editor().undo();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "typed ", "two", "three"}));
    Editor().selectAll();
    Editor().cut();
    EXPECT_EQ(Memo.Lines()->Count(), 0);

    QString many;
    for (int i = 0; i < 1000; ++i)
        many += QString::number(i) + '\n';
    Editor().setPlainText(many);
    ASSERT_EQ(Memo.Lines()->Count(), 1000);
    EXPECT_EQ(Memo.Lines()->Get(0), "0");
    EXPECT_EQ(Memo.Lines()->Get(537), "537");
    EXPECT_EQ(Memo.Lines()->Get(999), "999");
}

TEST_F(MemoLinesTest, ReadsAndWritesWindows1252)
{
    Editor().setPlainText(QString::fromUtf8("caf\u00e9 \u20ac5 \u4e2d"));
    // The literal is split because "\x805" would be read as one hex escape. The last character has
    // no Windows-1252 code and becomes '?'.
    EXPECT_EQ(Memo.Lines()->Get(0),
              "caf\xe9 \x80"
              "5 ?");
    TStringList list;
    list.Add("\xe9t\xe9");
    Memo.SetLines(&list);
    // Written lines each end with a break, the last one too.
    EXPECT_EQ(Editor().toPlainText(), QString::fromUtf8("\u00e9t\u00e9\n"));
}

TEST_F(MemoLinesTest, ReadingPastTheLastLineRaises)
{
    Editor().setPlainText("one");
    EXPECT_THROW(Memo.Lines()->Get(1), EListError);
    EXPECT_THROW(Memo.Lines()->Get(-1), EListError);
    // A line longer than a short string is kept whole.
    Editor().setPlainText(QString(300, 'x'));
    EXPECT_EQ(Memo.Lines()->Get(0).size(), 300u);
}
