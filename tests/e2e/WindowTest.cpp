// SPDX-License-Identifier: MIT
// The demonstration program in a real X server: starts its own Xvfb, starts PROJECT1,
// finds its window, drags across the strip and clicks "Set Date(s)" with xdotool, checks
// the pixels of the selected range and of the strip's frame on a screenshot, clicks "Done"
// and sees the program exit with status 0. Whatever happens, both processes are stopped.
// With a RATIO of 2 the program runs on a screen of that device pixel ratio
// (QT_SCALE_FACTOR): every place is twice as far, and each line of the frame two pixels wide.
//
//   e2e_window PATH_TO_PROJECT1 [DIRECTORY_FOR_SCREENSHOTS [RATIO]]
//
// Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/vcl/Colors.h"

namespace {

constexpr int SkipStatus = 77;

// The form's layout as stored: the strip's place in the client area, the buttons' centres.
constexpr int StripLeft = 23;
constexpr int StripTop = 11;
constexpr int StripWidth = 624;
constexpr int StripHeight = 70;
constexpr QPoint SetDatesCentre(245 + 41, 266 + 13);
constexpr QPoint DoneCentre(342 + 41, 266 + 13);

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& what)
        : std::runtime_error(what.toStdString())
    {
    }
};

void Log(const QString& text)
{
    std::printf("e2e: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// A process that is stopped when it goes out of scope.
class Child {
public:
    Child(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        FProcess.setProcessEnvironment(environment);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(name, arguments);
        if (!FProcess.waitForStarted(10000))
            throw Failure(name + " does not start: " + FProcess.errorString());
    }
    ~Child()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.terminate();
        if (!FProcess.waitForFinished(5000)) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    QProcess& Process() { return FProcess; }

private:
    QProcess FProcess;
};

// Runs a tool to its end and returns its standard output.
QString Run(const QString& name, const QStringList& arguments, const QProcessEnvironment& environment,
            int timeoutMs = 15000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(name, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw Failure(name + " " + arguments.join(' ') + " did not finish in time");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Failure(name + " " + arguments.join(' ') + " failed");
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Starts Xvfb on a display it picks itself (-displayfd) and waits until it serves.
QString StartServer(Child*& server, const QProcessEnvironment& environment)
{
    server = new Child("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, environment);
    QProcess& process = server->Process();
    QDeadlineTimer deadline(15000);
    QByteArray output;
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            throw Failure("Xvfb did not report its display");
        process.waitForReadyRead(200);
        output += process.readAllStandardOutput();
    }
    return ":" + QString::fromLatin1(output.trimmed());
}

std::map<QString, int> WindowGeometry(const QString& window, const QProcessEnvironment& environment)
{
    std::map<QString, int> values;
    for (const QString& line : Run("xdotool", {"getwindowgeometry", "--shell", window}, environment).split('\n')) {
        int equals = line.indexOf('=');
        if (equals > 0)
            values[line.left(equals)] = line.mid(equals + 1).toInt();
    }
    return values;
}

// Takes screenshots until the check holds or the time is up; returns the last one.
QImage ScreenshotWhen(const std::function<bool(const QImage&)>& check, const QString& file,
                      const QProcessEnvironment& environment)
{
    QDeadlineTimer deadline(10000);
    QImage shot;
    do {
        Run("import", {"-window", "root", file}, environment);
        shot = QImage(file);
        if (!shot.isNull() && check(shot))
            return shot;
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    return shot;
}

QRgb Rgb(TColor colour) { return 0xFF000000 | ColorToPixel(colour); }

int Test(const QString& program, const QString& shotDirectory, int ratio)
{
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            Log(QString("%1 is not installed (packages.txt, set e2e): skipped").arg(tool));
            return SkipStatus;
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Child* server = nullptr;
    QString display;
    try {
        display = StartServer(server, environment);
    } catch (...) {
        delete server;
        throw;
    }
    std::unique_ptr<Child> serverGuard(server);
    Log("X server on display " + display);
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("CALSTRIP_PROFILE", "/nonexistent");
    environment.insert("QT_SCALE_FACTOR", QString::number(ratio));
    environment.remove("WAYLAND_DISPLAY");

    Child demo(program, {}, environment);
    QString window
        = Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Form1$"}, environment).split('\n').first();
    std::map<QString, int> geometry = WindowGeometry(window, environment);
    QPoint client(geometry["X"], geometry["Y"]);
    Log(QString("window %1 at %2,%3, %4 x %5")
            .arg(window)
            .arg(client.x())
            .arg(client.y())
            .arg(geometry["WIDTH"])
            .arg(geometry["HEIGHT"]));
    QPoint strip = client + QPoint(StripLeft, StripTop) * ratio;
    auto screen = [&](QPoint point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    auto mouse = [&](const QStringList& command) {
        Run("xdotool", command, environment);
        QThread::msleep(100);
    };

    // A drag from the 4th to the 7th (slots 20 pixels wide from x = 2), then "Set Date(s)"
    // pushes the memos (which the release filled) back into the strip.
    mouse(QStringList{"mousemove"} + screen(strip + QPoint(65, 40) * ratio));
    mouse({"mousedown", "1"});
    mouse(QStringList{"mousemove"} + screen(strip + QPoint(100, 40) * ratio));
    mouse(QStringList{"mousemove"} + screen(strip + QPoint(130, 40) * ratio));
    mouse({"mouseup", "1"});
    mouse(QStringList{"mousemove"} + screen(client + SetDatesCentre * ratio));
    mouse({"click", "1"});

    auto daySelected = [&](const QImage& shot, int day) {
        QPoint middle = strip + QPoint(20 * day - 8, 58) * ratio;
        return shot.pixel(middle) == Rgb(clHighlight);
    };
    QString shotFile
        = QDir(shotDirectory).filePath(ratio == 1 ? "e2e_window.png" : QString("e2e_window_ratio_%1.png").arg(ratio));
    QImage shot = ScreenshotWhen([&](const QImage& image) { return daySelected(image, 4) && daySelected(image, 7); },
                                 shotFile, environment);
    if (shot.isNull())
        throw Failure("no screenshot");

    int failures = 0;
    auto expect = [&](bool condition, const QString& what) {
        if (!condition) {
            Log("FAILED: " + what);
            ++failures;
        }
    };
    for (int day = 1; day <= 31; ++day) {
        bool selected = day >= 4 && day <= 7;
        expect(daySelected(shot, day) == selected,
               QString("day %1 %2").arg(day).arg(selected ? "shows the selection colour" : "is not selected"));
    }
    // Each device pixel of the logical pixel (x, y) of the strip.
    auto pixelAt = [&](int x, int y) {
        const QRgb first = shot.pixel(strip + QPoint(x, y) * ratio);
        for (int v = 0; v < ratio; ++v)
            for (int u = 0; u < ratio; ++u)
                if (shot.pixel(strip + QPoint(x, y) * ratio + QPoint(u, v)) != first)
                    return QRgb(0);
        return first;
    };
    expect(pixelAt(StripWidth / 2, 0) == Rgb(clBtnShadow), "the frame's top edge is the shadow colour");
    expect(pixelAt(1, StripHeight / 2) == Rgb(clBtnShadow), "the frame's left edge is the shadow colour");
    expect(pixelAt(StripWidth - 1, StripHeight / 2) == Rgb(clBtnHighlight),
           "the frame's right edge is the highlight colour");
    expect(pixelAt(StripWidth / 2, StripHeight - 1) == Rgb(clBtnHighlight),
           "the frame's bottom edge is the highlight colour");
    expect(pixelAt(30, 12) == Rgb(clActiveCaption), "the caption band is the date box colour");

    mouse(QStringList{"mousemove"} + screen(client + DoneCentre * ratio));
    mouse({"click", "1"});
    QProcess& process = demo.Process();
    if (!process.waitForFinished(10000))
        throw Failure("PROJECT1 did not end after Done");
    expect(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
           QString("PROJECT1 ended with status %1").arg(process.exitCode()));

    if (failures) {
        Log("screenshot kept in " + shotFile);
        return 1;
    }
    QFile::remove(shotFile);
    Log("passed");
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: e2e_window PATH_TO_PROJECT1 [DIRECTORY_FOR_SCREENSHOTS [RATIO]]\n");
        return 2;
    }
    const int ratio = argc > 3 ? QString(argv[3]).toInt() : 1;
    if (ratio < 1 || ratio > 4) {
        std::fprintf(stderr, "e2e_window: RATIO is a whole number from 1 to 4\n");
        return 2;
    }
    try {
        return Test(argv[1], argc > 2 ? argv[2] : QDir::currentPath(), ratio);
    } catch (const Failure& failure) {
        Log(QString("FAILED: ") + failure.what());
        return 1;
    }
}
