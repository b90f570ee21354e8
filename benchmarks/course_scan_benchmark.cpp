// SPDX-License-Identifier: GPL-3.0-or-later
// The course readers against a plain read of the same file in blocks, on
// three files: lesson-like records (about 24 MB), one line of 300 MB without
// a line end, and the largest course file the start-up check lets through
// (64 MiB: the lesson-like records with NUL bytes appended, which keep the
// sum). A lookup of an absent key, the exercise scan and the course sum each
// pass over the whole file; after the run, a table gives each one's speed as
// a share of the plain read, and on the largest file the time a learner
// waits for a page or an exercise (at most 100 ms wanted).
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "course/line_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Discard : course::TextLines, course::TextField, course::ExerciseReceiver {
    void clear() override { }
    void appendLine(const course::CourseText &) override { }
    void setText(const course::CourseText &) override { }
    void readingBegins() override { }
    void blockRead(const course::ExerciseBlock &) override { }
};

// A folder of this run's own, removed at the end.
class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tarbo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path file(const char *name) const { return path_ / name; }

private:
    fs::path path_;
};

// 12 lessons x 11 pages of 70 lines, 40 times over.
void writeLessonLikeFile(const fs::path &path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string line = "Mi vidas la grandan domon de mia amiko. Eu vejo a casa grande.\r\n";
    for (int copy = 0; copy < 40; ++copy) {
        for (int lesson = 1; lesson <= 12; ++lesson) {
            for (int page = 0; page <= 10; ++page) {
                out << "*" << course::twoDigits(lesson) << course::twoDigits(page) << "\r\n-x-Titolo\r\n";
                for (int i = 0; i < 70; ++i)
                    out << line;
                out << "@\r\n";
            }
        }
    }
}

// The lesson-like records padded with NUL bytes to `size`.
void writePaddedFile(const fs::path &path, std::uintmax_t size)
{
    writeLessonLikeFile(path);
    fs::resize_file(path, size);
}

// 300 MB of text without a single line end.
void writeOneLineFile(const fs::path &path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string chunk(1024 * 1024, ' ');
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = "La lingvo internacia. "[i % 22];
    for (int i = 0; i < 300; ++i)
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

void lessonLookupAbsentKey(benchmark::State &state, const std::string &file)
{
    Discard displays;
    for (auto _ : state)
        course::loadLessonRecordFrom(file, displays, displays, "*9999");
}

void exerciseScanAbsentKey(benchmark::State &state, const std::string &file)
{
    Discard receiver;
    for (auto _ : state)
        course::readExerciseBlocksFrom(file, "*9999", receiver);
}

void courseFileSum(benchmark::State &state, const std::string &file)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(course::courseFileSum(file));
}

// The bytes read in blocks of the reader's size, and nothing done with them.
void plainBlockRead(benchmark::State &state, const std::string &file)
{
    std::vector<char> block(64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        std::size_t total = 0;
        ssize_t n;
        while ((n = ::read(fd, block.data(), block.size())) > 0)
            total += static_cast<std::size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

using Reading = void (*)(benchmark::State &, const std::string &);

const char *const kPlainRead = "PlainBlockRead";

// Shows the runs as the console does and keeps each one's bytes per second.
class ShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (rate != run.counters.end() && (single || run.aggregate_name == "median")) {
                speeds_[run.run_name.function_name] = rate->second.value;
                milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    // Each reader's speed as a share of the plain read of the same file.
    void printShares(const std::vector<std::string> &files, const std::vector<std::string> &readers) const
    {
        std::printf("\nShare of the plain block read's speed (at least 0.50 wanted):\n");
        for (const std::string &file : files) {
            const auto plain = speeds_.find(std::string(kPlainRead) + "/" + file);
            if (plain == speeds_.end())
                continue;
            for (const std::string &reader : readers) {
                const auto speed = speeds_.find(reader + "/" + file);
                if (speed != speeds_.end())
                    std::printf(
                        "  %-24s %-16s %.2f\n", reader.c_str(), file.c_str(), speed->second / plain->second);
            }
        }
    }

    // The time each reader takes over one file, in milliseconds.
    void printTimes(const std::string &file, const std::vector<std::string> &readers) const
    {
        std::printf("\nMilliseconds a learner waits on %s (at most 100 wanted):\n", file.c_str());
        for (const std::string &reader : readers) {
            const auto time = milliseconds_.find(reader + "/" + file);
            if (time != milliseconds_.end())
                std::printf("  %-24s %.1f\n", reader.c_str(), time->second);
        }
    }

private:
    std::map<std::string, double> speeds_;
    std::map<std::string, double> milliseconds_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    BenchFolder folder;
    const std::vector<std::pair<std::string, fs::path>> files{{"lesson_file", folder.file("lessons.txt")},
        {"one_300MB_line", folder.file("one-line.txt")}, {"largest_64MiB", folder.file("largest.txt")}};
    writeLessonLikeFile(files[0].second);
    writeOneLineFile(files[1].second);
    // As large as a course file may be (the start-up check's bound).
    writePaddedFile(files[2].second, std::uintmax_t{64} * 1024 * 1024);

    const std::vector<std::pair<std::string, Reading>> readers{
        {"LessonLookupAbsentKey", lessonLookupAbsentKey}, {"ExerciseScanAbsentKey", exerciseScanAbsentKey},
        {"CourseFileSum", courseFileSum}, {kPlainRead, plainBlockRead}};
    for (const auto &[fileName, path] : files) {
        const auto bytes = static_cast<std::int64_t>(fs::file_size(path));
        for (const auto &[readerName, reading] : readers) {
            benchmark::RegisterBenchmark((readerName + "/" + fileName).c_str(),
                [reading = reading, file = path.string(), bytes](benchmark::State &state) {
                    reading(state, file);
                    state.SetBytesProcessed(state.iterations() * bytes);
                })
                ->Unit(benchmark::kMillisecond);
        }
    }

    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printShares({files[0].first, files[1].first, files[2].first},
        {"LessonLookupAbsentKey", "ExerciseScanAbsentKey", "CourseFileSum"});
    reporter.printTimes(files[2].first, {"LessonLookupAbsentKey", "ExerciseScanAbsentKey", "CourseFileSum"});
    benchmark::Shutdown();
    return 0;
}
