// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the first sound of a request exists: the voice in the program's
// own process beside the espeak-ng program run on the same text (what a
// program that runs it per request would wait for). Also how long the whole
// sound takes, which is what playback waits for before it starts.
#include "speech/speakable_text.h"
#include "speech/voice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kHeadword = "lingvo";
const std::string kSentence = "Mi lernas Esperanton ĉar ĝi estas facila kaj bela lingvo."; // ten words

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the request to the first piece of sound; the voice is stopped there.
void firstSampleInProcess(benchmark::State &state, const std::string &written)
{
    const std::string text = speech::speakableText(QString::fromStdString(written)).toStdString();
    if (!speech::voiceAvailable()) {
        state.SkipWithError("the Esperanto voice of espeak-ng is missing");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        double first = 0;
        speech::synthesize(text, speech::Pace::Normal, [&](std::span<const std::int16_t> samples) {
            if (!samples.empty() && first == 0)
                first = secondsSince(start);
            return false;
        });
        state.SetIterationTime(first);
    }
}

// The whole sound of the text in memory.
void wholeSoundInProcess(benchmark::State &state, const std::string &written)
{
    const std::string text = speech::speakableText(QString::fromStdString(written)).toStdString();
    std::size_t samples = 0;
    for (auto _ : state) {
        const auto pcm = speech::synthesize(text, speech::Pace::Normal);
        samples = pcm ? pcm->samples.size() : 0;
        benchmark::DoNotOptimize(samples);
    }
    state.counters["sound_s"]
        = speech::voiceSampleRate() > 0 ? double(samples) / speech::voiceSampleRate() : 0;
}

std::string espeakProgram()
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t begin = 0;
    while (begin <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', begin), folders.size());
        const std::string candidate = folders.substr(begin, end - begin) + "/espeak-ng";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        begin = end + 1;
    }
    return {};
}

// `espeak-ng -v eo --stdout TEXT` from its start to the first sample after
// the WAV header on its output; its output is read to the end afterwards.
void firstSampleOfTheProgram(benchmark::State &state, const std::string &text)
{
    static const std::string program = espeakProgram();
    constexpr std::size_t kWavHeader = 44;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char *argv[] = {program.c_str(), "-v", "eo", "--stdout", text.c_str(), nullptr};

        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        const int spawned
            = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("espeak-ng could not be started");
            return;
        }
        std::size_t received = 0;
        double first = 0;
        char buffer[65536];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
            received += std::size_t(n);
            if (first == 0 && received >= kWavHeader + 2)
                first = secondsSince(start);
        }
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (first == 0) {
            state.SkipWithError("espeak-ng gave no sound");
            return;
        }
        state.SetIterationTime(first);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The first request of a run also sets the voice up (once per process).
    const Clock::time_point start = Clock::now();
    double firstEver = 0;
    speech::synthesize(kHeadword, speech::Pace::Normal, [&](std::span<const std::int16_t>) {
        firstEver = secondsSince(start);
        return false;
    });
    std::printf("First request of the run, set-up included: %.1f ms to the first sample\n", firstEver * 1000);

    const bool program = !espeakProgram().empty();
    for (const auto &[name, text] :
        {std::pair{"Headword", kHeadword}, std::pair{"TenWordSentence", kSentence}}) {
        benchmark::RegisterBenchmark(
            ("FirstSample/InProcess/" + std::string(name)).c_str(), firstSampleInProcess, text)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (program)
            benchmark::RegisterBenchmark(
                ("FirstSample/EspeakNgProgram/" + std::string(name)).c_str(), firstSampleOfTheProgram, text)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("WholeSound/InProcess/" + std::string(name)).c_str(), wholeSoundInProcess, text)
            ->Unit(benchmark::kMillisecond);
    }
    if (!program)
        std::printf("The espeak-ng program is not installed: its comparison is left out.\n");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
