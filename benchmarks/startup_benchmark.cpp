// SPDX-License-Identifier: GPL-3.0-or-later
// What a start of the program costs beside a separate bare Qt program with
// the same main window (outer size, inner-window area, four menus) that
// links Qt Widgets alone: the processor time (user and system) of a whole
// process from its start until its event loop first turns after the main
// window is shown, and its peak resident memory. A third program, the bare
// one also linked against the sound libraries (Qt Multimedia, libespeak-ng)
// without using them, shows what their loading would cost at every start:
// the program leaves them to its sound plugin, loaded on the first request
// to hear something.
//
// Each start is a process of its own, in the folder of the delivered course
// files, and the three take turns, so that a busy moment of the machine
// weighs on all alike. A small Qt plugin, loaded by Qt into each of them,
// ends the process at its first idle moment; neither program is changed for
// the measurement. With DISPLAY set the starts use that X display (as a
// learner's would), else Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// A start that has not reached idle by then is taken as hung.
constexpr int kStartTimeoutMs = 120'000;

struct Contender {
    const char *label;
    const char *path;
};

const Contender kProgram{"the program", TARBO_PROGRAM};
const Contender kBareWindow{"bare window (Qt Widgets only)", TARBO_BARE_WINDOW};
const Contender kBareWithSoundLibraries{"bare window + sound libraries", TARBO_BARE_WINDOW_SOUND_LIBRARIES};

struct StartCost {
    double processorMs;
    double peakMiB;
};

bool onX()
{
    const char *display = std::getenv("DISPLAY");
    return display && *display;
}

// The starts' environment: this one's, with the platform fixed and the idle
// witness plugin named.
std::vector<std::string> childEnvironment()
{
    const std::array<std::string_view, 3> replaced{
        "QT_QPA_PLATFORM=", "QT_QPA_GENERIC_PLUGINS=", "QT_PLUGIN_PATH="};
    std::vector<std::string> variables;
    for (char **variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (std::none_of(replaced.begin(), replaced.end(),
                [&](std::string_view name) { return text.starts_with(name); }))
            variables.emplace_back(text);
    }
    variables.emplace_back(std::string("QT_QPA_PLATFORM=") + (onX() ? "xcb" : "offscreen"));
    variables.emplace_back("QT_QPA_GENERIC_PLUGINS=tarboidle");
    variables.emplace_back("QT_PLUGIN_PATH=" TARBO_IDLE_WITNESS_PLUGIN_PATH);
    return variables;
}

// Reads the child's output until it ends; false when it did not end in time.
bool readUntilEnd(int fd, std::string &output)
{
    pollfd watched{fd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&watched, 1, kStartTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        output.append(buffer, static_cast<std::size_t>(n));
    }
}

// Starts one program and measures it; nothing when it did not reach idle.
std::optional<StartCost> timeOneStart(const Contender &contender, const std::vector<std::string> &environment)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> envp;
    for (const std::string &variable : environment)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);
    char *args[] = {const_cast<char *>(contender.path), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, contender.path, &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string output;
    const bool ended = failed == 0 && readUntilEnd(out[0], output);
    close(out[0]);
    if (failed != 0)
        return std::nullopt;
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    if (!ended || output != "idle\n" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    const double seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return StartCost{seconds * 1e3, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

double median(const std::vector<double> &values)
{
    return quantile(values, 0.5);
}

struct Measurements {
    std::vector<double> processorMs;
    std::vector<double> peakMiB;
};

void printLine(const Contender &contender, const Measurements &measured)
{
    std::printf("  %-32s %7.1f ms (quartiles %.1f-%.1f)   %6.1f MiB (quartiles %.1f-%.1f)\n", contender.label,
        median(measured.processorMs), quantile(measured.processorMs, 0.25),
        quantile(measured.processorMs, 0.75), median(measured.peakMiB), quantile(measured.peakMiB, 0.25),
        quantile(measured.peakMiB, 0.75));
}

void startUpSideBySide(benchmark::State &state)
{
    const std::array<const Contender *, 3> contenders{&kBareWindow, &kBareWithSoundLibraries, &kProgram};
    std::array<Measurements, 3> measured;
    const std::vector<std::string> environment = childEnvironment();
    std::size_t round = 0;
    for (auto _ : state) {
        // Who starts first changes from round to round, so that none always
        // follows the same one.
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            const std::size_t which = (round + turn) % contenders.size();
            const std::optional<StartCost> cost = timeOneStart(*contenders[which], environment);
            if (!cost) {
                state.SkipWithError((std::string(contenders[which]->label) + " did not reach idle").c_str());
                return;
            }
            measured[which].processorMs.push_back(cost->processorMs);
            measured[which].peakMiB.push_back(cost->peakMiB);
            if (contenders[which] == &kProgram)
                state.SetIterationTime(cost->processorMs / 1e3);
        }
        ++round;
    }
    const Measurements &bare = measured[0];
    const Measurements &soundLibraries = measured[1];
    const Measurements &program = measured[2];
    const double timeRatio = median(program.processorMs) / median(bare.processorMs);
    const double memoryRatio = median(program.peakMiB) / median(bare.peakMiB);
    const double extraMs = median(program.processorMs) - median(bare.processorMs);
    const double soundLibrariesMs = median(soundLibraries.processorMs) - median(bare.processorMs);
    state.counters["program_ms"] = median(program.processorMs);
    state.counters["bare_ms"] = median(bare.processorMs);
    state.counters["time_ratio"] = timeRatio;
    state.counters["program_MiB"] = median(program.peakMiB);
    state.counters["bare_MiB"] = median(bare.peakMiB);
    state.counters["memory_ratio"] = memoryRatio;

    std::printf(
        "\nFrom start to the first idle moment, medians of %zu starts each (processor time, user + system; "
        "peak resident memory):\n",
        program.processorMs.size());
    printLine(kProgram, program);
    printLine(kBareWindow, bare);
    printLine(kBareWithSoundLibraries, soundLibraries);
    std::printf(
        "Program / bare window: processor time %.2f (at most 1.30 wanted), peak memory %.2f (at most 1.15 "
        "wanted)\n",
        timeRatio, memoryRatio);
    std::printf(
        "Linking the sound libraries (the program loads them only when first asked to speak) would cost: "
        "processor time %.2f, peak memory %.2f of the bare window's; %.1f ms beside the program's %.1f ms "
        "beyond the bare window",
        median(soundLibraries.processorMs) / median(bare.processorMs),
        median(soundLibraries.peakMiB) / median(bare.peakMiB), soundLibrariesMs, extraMs);
    if (extraMs > 0)
        std::printf(" (%.0f %%)", 100.0 * soundLibrariesMs / extraMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    // The program finds its course files in the folder it starts in.
    if (chdir(TARBO_DELIVERY_DIR) != 0) {
        std::perror(TARBO_DELIVERY_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("Platform: %s\n", onX() ? "xcb, the X display in DISPLAY" : "offscreen");
    benchmark::RegisterBenchmark("StartUpToIdle", startUpSideBySide)
        ->UseManualTime()
        ->Iterations(25)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
