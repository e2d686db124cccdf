// SPDX-License-Identifier: MIT
// Program start to the first frame, as whole processes under the X server that DISPLAY
// names: the demonstration program PROJECT1 itself, against the same form built plainly
// from Qt's stock widgets without the strip, and with a QCalendarWidget in its place. Each
// program runs with the first-frame hook preloaded (FirstFrameExit.cpp), which reports the
// moment its first window has been painted and ends it; the time runs from the spawn to
// that moment. The peak resident memory up to then is reported as peak_rss_mb, the processor
// time the program took (user and system) as cpu_ms.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The folder of this executable, which holds the programs measured and the hook.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::int64_t Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct Start {
    double Seconds = 0;
    double PeakResidentMiB = 0;
    double ProcessorSeconds = 0;
};

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// Runs a program with the hook preloaded, its output thrown away, until it reports its
// first frame and ends; none when it ends otherwise.
std::optional<Start> RunToFirstFrame(std::vector<std::string> arguments, const std::string& hook)
{
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The write end is handed on as descriptor 3, without close-on-exec.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);

    std::vector<std::string> environment = {"FIRST_FRAME_FD=3", "LD_PRELOAD=" + hook};
    for (char** variable = environ; *variable; ++variable) {
        std::string_view entry = *variable;
        if (!entry.starts_with("FIRST_FRAME_FD=") && !entry.starts_with("LD_PRELOAD="))
            environment.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    std::int64_t spawned = Now();
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::int64_t firstFrame = 0;
    bool reported = !failed && read(pipe[0], &firstFrame, sizeof firstFrame) == sizeof firstFrame;
    close(pipe[0]);
    if (failed)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !reported)
        return std::nullopt;
    return Start{static_cast<double>(firstFrame - spawned) * 1e-9, static_cast<double>(usage.ru_maxrss) / 1024.0,
                 Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

void MeasureStart(benchmark::State& state, std::vector<std::string> arguments)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs an X server in DISPLAY (bench/run.sh starts one)");
        return;
    }
    const std::string hook = ProgramFolder() / "libfirst_frame_exit.so";
    for (const std::string& file : {arguments.front(), hook}) {
        if (!std::filesystem::exists(file)) {
            state.SkipWithError((file + " is not built").c_str());
            return;
        }
    }
    double peak = 0;
    double processor = 0;
    for (auto _ : state) {
        std::optional<Start> start = RunToFirstFrame(arguments, hook);
        if (!start) {
            state.SkipWithError((arguments.front() + " did not reach its first frame").c_str());
            return;
        }
        state.SetIterationTime(start->Seconds);
        peak = std::max(peak, start->PeakResidentMiB);
        processor += start->ProcessorSeconds;
    }
    state.counters["peak_rss_mb"] = peak;
    state.counters["cpu_ms"] = processor * 1e3 / static_cast<double>(state.iterations());
}

void StartProject1(benchmark::State& state) { MeasureStart(state, {ProgramFolder() / "PROJECT1"}); }

void StartStockForm(benchmark::State& state) { MeasureStart(state, {ProgramFolder() / "stock_form"}); }

void StartStockFormWithCalendar(benchmark::State& state)
{
    MeasureStart(state, {ProgramFolder() / "stock_form", "calendar"});
}

void Configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(40)
        ->DisplayAggregatesOnly(true);
}

BENCHMARK(StartProject1)->Apply(Configure);
BENCHMARK(StartStockForm)->Apply(Configure);
BENCHMARK(StartStockFormWithCalendar)->Apply(Configure);

}  // namespace
