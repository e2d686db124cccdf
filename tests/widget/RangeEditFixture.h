// SPDX-License-Identifier: MIT
#pragma once
// A range field on a form under a locale (en_US or de_DE): a label that names it, the
// field, and a line edit to move the focus to; typing reaches the field's text as the
// window system's keys do, through the widget that has the focus.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <calstrip/DateRangeEdit.h>
#include <memory>
#include <ostream>

// The range from first to last, as a macro's argument takes it.
inline calstrip::DateRange Days(QDate first, QDate last) { return {first, last}; }

inline void PrintTo(const QLocale& locale, std::ostream* out) { *out << locale.name().toStdString(); }

class RangeEditTest : public ::testing::TestWithParam<QLocale> {
protected:
    RangeEditTest()
        : Form(std::make_unique<QWidget>())
        , Edit(new calstrip::DateRangeEdit)
        , Other(new QLineEdit)
        , Changed(Edit, &calstrip::DateRangeEdit::rangeChanged)
        , Finished(Edit, &calstrip::DateRangeEdit::editingFinished)
    {
        Form->setLocale(GetParam());
        auto* layout = new QFormLayout(Form.get());
        auto* label = new QLabel(QStringLiteral("&Report period:"));
        label->setBuddy(Edit);
        layout->addRow(label, Edit);
        layout->addRow(QStringLiteral("Other"), Other);
        const QDate today = QDate::currentDate();
        Edit->setDateRange(today.addYears(-1), today.addYears(1));
        Form->resize(480, 120);
    }

    void SetUp() override
    {
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Field()->hasFocus(); }));
    }

    QLocale Locale() const { return GetParam(); }
    QString Date(QDate date) const { return Locale().toString(date, Locale().dateFormat(QLocale::ShortFormat)); }
    QString Text(QDate first, QDate last) const { return Date(first) + QStringLiteral(" – ") + Date(last); }

    // The field's text, as the field's focus proxy.
    QLineEdit* Field() const { return qobject_cast<QLineEdit*>(Edit->focusProxy()); }
    // Replaces the field's text by typing, as a user does: select all, then the keys (a
    // character beyond ASCII, such as the en dash, as a key of its own text).
    void Type(const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(focus, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The field's button (the text's own warning icon is a tool button inside the text).
    QToolButton* Button() const { return Edit->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly); }
    static QString Accessible(QObject* object, QAccessible::Text text)
    {
        return QAccessible::queryAccessibleInterface(object)->text(text);
    }
    // The warning the field shows for a text it refused.
    bool Warned() const
    {
        for (const QAction* action : Field()->actions())
            if (action->isVisible())
                return true;
        return false;
    }

    std::unique_ptr<QWidget> Form;
    calstrip::DateRangeEdit* Edit;
    QLineEdit* Other;
    QSignalSpy Changed;
    QSignalSpy Finished;
};

inline std::string LocaleName(const ::testing::TestParamInfo<QLocale>& info) { return info.param.name().toStdString(); }
