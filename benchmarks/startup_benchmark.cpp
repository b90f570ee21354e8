// SPDX-License-Identifier: GPL-3.0-or-later
// What a start of the program costs, beside a bare Qt window: the processor
// time of a whole process from its start until its event loop first goes
// idle, for the program as main() starts it (five windows, the course check)
// and for a plain main window with the same layout (menu bar and inner-window
// area) and nothing else. Each start is a process of its own, made from this
// program, in the folder of the delivered course files; the two take turns,
// and the medians and their ratio come after the run. With DISPLAY set the
// starts use that X display (as a learner's would), else Qt's offscreen
// platform.
#include "app/program.h"

#include "ui_kurso.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

const char *const kChildOption = "--start=";
const char *const kProgram = "tarbo";
const char *const kBareWindow = "bare_window";

double processorSeconds(const rusage &usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// In the started process: set up what was asked for, and when the event loop
// first has nothing to do, write the processor time spent so far and end.
int startAndReport(const std::string &what, int argc, char **argv)
{
    if (!getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QMainWindow bare;
    Ui::frmKurso layout;
    if (what == kProgram) {
        tarbo::createWindows();
        tarbo::showMainWindow();
    } else {
        layout.setupUi(&bare);
        bare.show();
    }
    QTimer::singleShot(0, [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.6f\n", processorSeconds(usage));
        std::fflush(stdout);
        std::_Exit(0);
    });
    return application.exec();
}

// Starts this program as a child that reports its start-up's processor time.
double timeOneStart(const std::string &what)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string option = kChildOption + what;
    char self[] = "/proc/self/exe";
    char *args[] = {self, const_cast<char *>(option.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[64];
    ssize_t n;
    while (failed == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (failed == 0)
        waitpid(child, &status, 0);
    return failed == 0 && !report.empty() ? std::atof(report.c_str()) : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The two kinds of start take turns, so that a busy moment of the machine
// weighs on both alike; the medians and their ratio are reported.
void startUpSideBySide(benchmark::State &state)
{
    std::vector<double> bare, program;
    for (auto _ : state) {
        bare.push_back(timeOneStart(kBareWindow));
        program.push_back(timeOneStart(kProgram));
        if (bare.back() < 0 || program.back() < 0) {
            state.SkipWithError("a start did not report");
            return;
        }
        state.SetIterationTime(program.back());
    }
    state.counters["bare_window_ms"] = median(bare) * 1e3;
    state.counters["program_ms"] = median(program) * 1e3;
    state.counters["ratio"] = median(program) / median(bare);
    std::printf(
        "\nProcessor time to idle (medians): the program %.1f ms, a bare window with the same menu bar "
        "%.1f ms; ratio %.2f (at most 1.30 wanted)\n",
        median(program) * 1e3, median(bare) * 1e3, median(program) / median(bare));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strncmp(argv[1], kChildOption, std::strlen(kChildOption)) == 0)
        return startAndReport(argv[1] + std::strlen(kChildOption), argc, argv);

    // The program finds its course files in the folder it starts in.
    if (chdir(TARBO_DELIVERY_DIR) != 0) {
        std::perror(TARBO_DELIVERY_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::printf("Platform: %s\n", getenv("DISPLAY") ? "xcb, the X display in DISPLAY" : "offscreen");
    benchmark::RegisterBenchmark("StartUpToIdle", startUpSideBySide)
        ->UseManualTime()
        ->Iterations(25)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
