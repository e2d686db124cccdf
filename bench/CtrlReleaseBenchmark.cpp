// SPDX-License-Identifier: MIT
// A Ctrl release on the demonstration form's strip with 100,000 ranges stored: the release
// event sent to the strip's widget, through the commit and OnMouseUp, which shows the lists
// in the memos, and the updates it posted. The press and the move before it are not
// measured.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "DemoForm.h"

namespace {

void CtrlRelease(benchmark::State& state)
{
    const int ranges = static_cast<int>(state.range(0));
    DemoForm demo(DemoForm::Shown);
    TForm1& form = demo.Form();
    TQtControlHost& host = demo.StripHost();
    // One-day ranges over a hundred years, none of them in July 1996, which is on show.
    for (int i = 0; i < ranges; ++i) {
        const std::string day
            = std::to_string(1 + i % 12) + '/' + std::to_string(1 + i % 28) + '/' + std::to_string(1800 + i % 100);
        form.Calstrip1->SelectedStartDate()->Add(day);
        form.Calstrip1->SelectedEndDate()->Add(day);
    }
    auto drag = [&] {
        DemoForm::SendMouse(host, QEvent::MouseButtonPress, 65, 40, Qt::LeftButton, Qt::LeftButton);
        DemoForm::SendMouse(host, QEvent::MouseMove, 130, 40, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    };
    auto release = [&] {
        DemoForm::SendMouse(host, QEvent::MouseButtonRelease, 130, 40, Qt::LeftButton, Qt::NoButton,
                            Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
    };
    // The first release shows the lists in the memos, which then hold what the strip wrote.
    drag();
    release();
    for (auto _ : state) {
        state.PauseTiming();
        drag();
        state.ResumeTiming();
        release();
    }
    const int stored = form.Calstrip1->SelectedStartDate()->Count();
    if (stored != ranges + 1 + static_cast<int>(state.iterations()))
        state.SkipWithError("a release added no range");
    else if (form.Memo1->Lines()->Count() != stored || form.Memo2->Lines()->Count() != stored)
        state.SkipWithError("the memos do not show the lists");
}
BENCHMARK(CtrlRelease)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
