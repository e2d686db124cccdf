// SPDX-License-Identifier: MIT
// A leave planner for a team. The leave is kept with QSettings between runs. With
// --self-test it plans leave for 2026 through the API, prints each person's leave and ends;
// with --picture FILE it saves a picture of that plan instead.
#include <QApplication>
#include <QSettings>
#include <QTextStream>
#include <calstrip/DateStrip.h>

#include "PlannerWindow.h"

namespace {

const QStringList team = {QStringLiteral("Ana"), QStringLiteral("Ben"), QStringLiteral("Chloé"), QStringLiteral("Dev"),
                          QStringLiteral("Emil")};

// Two weeks across the end of July for Ana, the days around Christmas for Ben, a week in
// August for Dev. Weekends and holidays in those ranges are not taken.
void planExample(PlannerWindow& window)
{
    calstrip::DateStrip& detail = window.detailStrip();
    window.choosePerson(0);
    detail.addRange({QDate(2026, 7, 27), QDate(2026, 8, 7)});
    window.choosePerson(1);
    detail.addRange({QDate(2026, 12, 21), QDate(2026, 12, 31)});
    window.choosePerson(3);
    detail.addRange({QDate(2026, 8, 10), QDate(2026, 8, 14)});
    window.choosePerson(0);
    detail.setCurrentPage(2026, 7);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setOrganizationName(QStringLiteral("calstrip"));
    application.setApplicationName(QStringLiteral("leave-planner"));
    const QStringList arguments = application.arguments();

    if (arguments.contains(QStringLiteral("--self-test"))) {
        PlannerWindow window(2026, team);
        planExample(window);
        QTextStream out(stdout);
        for (const QString& line : window.summaryLines())
            out << line << '\n';
        return 0;
    }
    const qsizetype picture = arguments.indexOf(QStringLiteral("--picture"));
    if (picture >= 0) {
        if (picture + 1 >= arguments.size()) {
            QTextStream(stderr) << "leave-planner: --picture needs a file name\n";
            return 2;
        }
        PlannerWindow window(2026, team);
        planExample(window);
        window.resize(1620, 660);
        window.show();
        if (!window.grab().save(arguments.at(picture + 1))) {
            QTextStream(stderr) << "leave-planner: cannot write " << arguments.at(picture + 1) << '\n';
            return 1;
        }
        return 0;
    }

    PlannerWindow window(QDate::currentDate().year(), team);
    QSettings settings;
    window.load(settings);
    window.resize(1620, 660);
    window.show();
    const int status = application.exec();
    window.save(settings);
    return status;
}
