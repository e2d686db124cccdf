// SPDX-License-Identifier: MIT
// "Set Date(s)" on the demonstration form with 100,000 lines in each memo: the button's
// handler alone, from the memos as the user left them to the strip's lists and the
// invalidate. Filling the memos is not measured.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QString>

#include "DemoForm.h"

namespace {

// Dates over ten years, each range three days long.
QString MemoText(int lines, int lengthInDays)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        int year = 1990 + i / 336 % 10;
        int month = 1 + i % 12;
        int day = 1 + i % 25;
        text += QString::number(month) + '/' + QString::number(day + lengthInDays) + '/' + QString::number(year) + '\n';
    }
    return text;
}

void SetDates(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const QString starts = MemoText(lines, 0);
    const QString ends = MemoText(lines, 3);
    DemoForm demo(DemoForm::Shown);
    TForm1& form = demo.Form();
    auto* memo1 = static_cast<QPlainTextEdit*>(WidgetOf(*form.Memo1));
    auto* memo2 = static_cast<QPlainTextEdit*>(WidgetOf(*form.Memo2));
    for (auto _ : state) {
        state.PauseTiming();
        // As if typed: the memos' text changed since the last press.
        memo1->setPlainText(starts);
        memo2->setPlainText(ends);
        Application->ProcessMessages();
        state.ResumeTiming();
        form.Button2Click(form.Button2);
    }
    if (form.Calstrip1->SelectedStartDate()->Count() != lines || form.Calstrip1->SelectedEndDate()->Count() != lines)
        state.SkipWithError("the lists did not take the memos' lines");
}
BENCHMARK(SetDates)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
