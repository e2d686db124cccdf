// SPDX-License-Identifier: MIT
// 1,000 strips, 1,000 QCalendarWidgets and none, each population in a fresh process of its
// own (widget_population, at this program's pixel ratio), so that no population's heap hides
// another's. The time is the population's creating, showing and painting; rss_kb the resident
// memory after. Less what the population of none takes, that is what its widgets cost.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "MeasuredWidgets.h"

extern char** environ;

namespace {

struct Measure {
    double seconds = 0;
    long residentKiB = 0;
};

// Runs widget_population, beside this program, for one population and reads what it printed.
std::optional<Measure> RunPopulation(const char* population)
{
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "widget_population";
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(population), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    char output[128] = {};
    const ssize_t length = failed ? 0 : read(pipe[0], output, sizeof output - 1);
    close(pipe[0]);
    int status = 0;
    if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || length <= 0)
        return std::nullopt;
    Measure measure;
    if (std::sscanf(output, "seconds %lf rss_kb %ld", &measure.seconds, &measure.residentKiB) != 2)
        return std::nullopt;
    return measure;
}

void MeasurePopulation(benchmark::State& state, const char* population)
{
    for (auto _ : state) {
        const std::optional<Measure> measure = RunPopulation(population);
        if (!measure) {
            state.SkipWithError("widget_population did not report its population");
            return;
        }
        state.SetIterationTime(measure->seconds);
        state.counters["rss_kb"] = static_cast<double>(measure->residentKiB);
    }
}

void StripPopulation(benchmark::State& state) { MeasurePopulation(state, "strips"); }
void CalendarPopulation(benchmark::State& state) { MeasurePopulation(state, "calendars"); }
void EmptyPopulation(benchmark::State& state) { MeasurePopulation(state, "none"); }

void RegisterPopulation(const char* name, void (*benchmark)(benchmark::State&), const std::string& suffix)
{
    benchmark::RegisterBenchmark((name + suffix).c_str(), benchmark)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void RegisterPopulationBenchmarks(const std::string& suffix)
{
    RegisterPopulation("StripPopulation", StripPopulation, suffix);
    RegisterPopulation("CalendarPopulation", CalendarPopulation, suffix);
    RegisterPopulation("EmptyPopulation", EmptyPopulation, suffix);
}
