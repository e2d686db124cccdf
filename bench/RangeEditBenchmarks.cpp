// SPDX-License-Identifier: MIT
// The range field taking a typed range at Return, and refusing at Return the longest text
// its line edit holds (a paste of 10 MB leaves 32,767 characters): the refusal costs no more
// than a text that reads, whatever the text's length.

#include <QKeyEvent>
#include <QLineEdit>
#include <calstrip/DateRangeEdit.h>

#include "MeasuredWidgets.h"

namespace {

struct ShownRangeEdit {
    ShownRangeEdit()
    {
        edit.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        edit.show();
        QApplication::processEvents();
    }
    QLineEdit& text() { return *qobject_cast<QLineEdit*>(edit.focusProxy()); }
    void pressReturn()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&text(), &press);
    }
    calstrip::DateRangeEdit edit;
};

// Two ranges taken in turn, so that each Return changes the range.
void DateRangeEditTakeText(benchmark::State& state)
{
    ShownRangeEdit shown;
    const QString texts[] = {QStringLiteral("7/10/26 – 7/14/26"), QStringLiteral("8/3/26 to 8/9/26")};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.text().setText(texts[turn++ % 2]);
        state.ResumeTiming();
        shown.pressReturn();
    }
    if (!shown.edit.range().isValid())
        state.SkipWithError("the field took no range");
}
BENCHMARK(DateRangeEditTakeText);

void DateRangeEditRefuseLongestText(benchmark::State& state)
{
    ShownRangeEdit shown;
    const QString huge = QStringLiteral("7/10/26 – ") + QString(10 * 1024 * 1024, u'7');
    for (auto _ : state) {
        state.PauseTiming();
        shown.text().setText(huge);
        state.ResumeTiming();
        shown.pressReturn();
    }
    if (shown.text().text().size() < 32767 || shown.edit.range().isValid())
        state.SkipWithError("the field did not refuse the longest text");
}
BENCHMARK(DateRangeEditRefuseLongestText);

}  // namespace
