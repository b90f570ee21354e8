// SPDX-License-Identifier: GPL-3.0-or-later
// The first "Ouvir" after a start: loading the sound plugin, setting up the
// voice and making the first piece of sound of a short course word, each
// time in a fresh process (first_sound_driver), since all of that happens
// once per run. The time is the driver's own, from the request to the first
// piece; the start of the process is not part of it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the driver once; its figure in seconds (`loading`: the plugin's part
// of it), or a negative one with the reason in `failure`.
double oneFirstSound(std::string &failure, double &loading)
{
    // On the platform the program would use here.
    const char *display = std::getenv("DISPLAY");
    const std::string command = std::string(display && *display ? "" : "QT_QPA_PLATFORM=offscreen ")
        + TARBO_FIRST_SOUND_DRIVER + " 2>/dev/null";
    FILE *driver = popen(command.c_str(), "r");
    if (!driver) {
        failure = "the driver could not be started";
        return -1;
    }
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), driver))
        output += buffer.data();
    const int status = pclose(driver);
    if (status != 0 || output.empty() || output[0] < '0' || output[0] > '9') {
        failure = output.empty() ? "the driver failed" : output;
        return -1;
    }
    char *rest = nullptr;
    const double total = std::strtod(output.c_str(), &rest) / 1e6;
    loading = std::strtod(rest, nullptr) / 1e6;
    return total;
}

void BM_FirstOuvirAfterStart(benchmark::State &state)
{
    double loadingSum = 0;
    for (auto _ : state) {
        std::string failure;
        double loading = 0;
        const double seconds = oneFirstSound(failure, loading);
        if (seconds < 0) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(seconds);
        loadingSum += loading;
    }
    // The mean time of loading the plugin and what it links, in ms.
    state.counters["loading_ms"] = 1e3 * loadingSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstOuvirAfterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
