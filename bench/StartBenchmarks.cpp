// SPDX-License-Identifier: MIT
// Program start to first paint, as whole processes on Qt's offscreen platform: the
// demonstration form, built by the scenario runner and left as soon as its first paint is
// done, against a bare Qt program that shows one window with one widget.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The folder of this executable, which holds the programs measured.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Runs a program to its end with its output thrown away (the offscreen platform's warnings
// included); returns its exit status, or -1.
int RunProgram(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void MeasureStart(benchmark::State& state, const std::vector<std::string>& arguments)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::filesystem::exists(arguments.front())) {
        state.SkipWithError((arguments.front() + " is not built").c_str());
        return;
    }
    for (auto _ : state) {
        int status = RunProgram(arguments);
        if (status != 0) {
            state.SkipWithError((arguments.front() + " ended with status " + std::to_string(status)).c_str());
            break;
        }
    }
}

// The scenario runner with an empty script: it builds the form, lets every pending event
// run (the first paint included) and ends.
void StartToFirstPaint(benchmark::State& state) { MeasureStart(state, {ProgramFolder() / "scenario", "/dev/null"}); }

void StartBareQtWindow(benchmark::State& state) { MeasureStart(state, {ProgramFolder() / "bare_qt_window"}); }

void Configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(20)
        ->DisplayAggregatesOnly(true);
}

BENCHMARK(StartToFirstPaint)->Apply(Configure);
BENCHMARK(StartBareQtWindow)->Apply(Configure);

}  // namespace
