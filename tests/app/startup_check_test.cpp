// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up check of the two course files on its own: which files it
// reads, in which order, the messages it builds and the end it requests.
#include "app/startup_check.h"

#include "app/author_contact.h"
#include "course/exercise_file.h"
#include "course/file_error.h"
#include "course/lesson_file.h"
#include "tests/app/check_texts.h"
#include "tests/support/box_recorder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/watchdog.h"
#include "toolkit/end_request.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AlteredFileMessage, PutsTheContactBetweenTheTextsAndTheSumAsASigned32BitNumberLast)
{
    struct Case {
        std::uint32_t sum;
        const char *written;
    };
    for (const Case &c : {Case{294, "294"}, Case{0, "0"}, Case{0x7FFFFFFFu, "2147483647"},
             Case{0x80000000u, "-2147483648"}, Case{0xFFFFFFFFu, "-1"}, Case{2167500000u, "-2127467296"}}) {
        EXPECT_EQ(tarbo::alteredFileMessage(QStringLiteral("before ("), QStringLiteral(").##error"), c.sum),
            QStringLiteral("before (") + authorContact() + QStringLiteral(").##error")
                + QString::fromLatin1(c.written))
            << c.sum;
    }
}

TEST(AlteredFileMessage, TheAuthorsContactIsAnEmailAddress)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s()]+@[^@\\s()]+\\.[^@\\s()]+$"));
    EXPECT_TRUE(address.match(authorContact()).hasMatch()) << authorContact().toStdString();
}

// The check run by itself in a folder with the delivered course files; its
// boxes are recorded.
class StartupCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyDeliveredCourseFiles();
        toolkit::EndRequest::reset();
    }
    void TearDown() override { toolkit::EndRequest::reset(); }

    // Delivers what is posted, as the next loop would, and tells whether an
    // end request was among it.
    static bool endRequested()
    {
        QCoreApplication::sendPostedEvents();
        return toolkit::EndRequest::isTaken();
    }

    ScratchDir folder;
    BoxRecorder recorder;
};

TEST_F(StartupCheck, TheDeliveredFilesPassWithoutAWord)
{
    tarbo::checkCourseFiles();
    EXPECT_TRUE(recorder.boxes().empty());
    EXPECT_FALSE(endRequested());
}

TEST_F(StartupCheck, AnAlteredFileGetsItsOwnMessageAndTheEndOfTheProgram)
{
    struct Case {
        std::string alteredFile;
        QString message;
    };
    for (const Case &c : {Case{course::ExerciseFileName(), exerciseFileMessage("294")},
             Case{course::LessonFileName(), lessonFileMessage("294")}}) {
        SCOPED_TRACE(c.alteredFile);
        folder.copyDeliveredCourseFiles();
        folder.write(c.alteredFile, "abc");
        recorder.clear();
        toolkit::EndRequest::reset();

        tarbo::checkCourseFiles();

        EXPECT_EQ(recorder.messages(), std::vector<QString>{c.message});
        EXPECT_TRUE(recorder.errorReports().empty());
        EXPECT_TRUE(endRequested());
    }
}

// A delivered file with NUL bytes appended keeps its sum; made larger than
// any course file can be, it is altered all the same, and refused without
// being read through (20 GiB, sparse, would take over a minute).
TEST_F(StartupCheck, AFileOfImpossibleSizeIsAlteredWithoutBeingRead)
{
    struct Case {
        std::string file;
        std::uint64_t size;
        QString message;
    };
    const std::uint64_t largest = tarbo::kLargestCourseFile;
    for (const Case &c : {Case{course::ExerciseFileName(), largest + 1, exerciseFileMessage("0")},
             Case{course::LessonFileName(), std::uint64_t{20} << 30, lessonFileMessage("0")}}) {
        SCOPED_TRACE(c.file);
        folder.copyDeliveredCourseFiles();
        std::filesystem::resize_file(folder.path() / c.file, c.size);
        recorder.clear();
        toolkit::EndRequest::reset();
        {
            const Watchdog watchdog("the start-up check of a " + std::to_string(c.size) + "-byte file");
            tarbo::checkCourseFiles();
        }
        EXPECT_EQ(recorder.messages(), std::vector<QString>{c.message});
        EXPECT_TRUE(endRequested());
    }

    // Up to the bound, NUL bytes are what they always were: nothing.
    folder.copyDeliveredCourseFiles();
    std::filesystem::resize_file(folder.path() / course::LessonFileName(), largest);
    recorder.clear();
    toolkit::EndRequest::reset();
    tarbo::checkCourseFiles();
    EXPECT_TRUE(recorder.boxes().empty());
    EXPECT_FALSE(endRequested());
}

TEST_F(StartupCheck, TheLessonFileIsCheckedAlsoWhenTheExerciseFileFailed)
{
    folder.write(course::ExerciseFileName(), "abc");
    folder.write(course::LessonFileName(), "abc\n"); // a lone line feed counts

    tarbo::checkCourseFiles();

    // The second box's own loop takes up the end that the first requested,
    // so the learner sees only the first; the second was asked for all the same.
    EXPECT_EQ(recorder.messages(), std::vector<QString>{exerciseFileMessage("294")});
    EXPECT_EQ(recorder.closedAtOnce(), std::vector<QString>{lessonFileMessage("304")});
    EXPECT_TRUE(endRequested());
}

TEST_F(StartupCheck, ASumOf2To31OrMoreIsWrittenAsANegativeNumber)
{
    // 8 500 000 bytes 255 on one line: 2 167 500 000, above 2^31.
    folder.write(course::LessonFileName(), std::string(8'500'000, '\xFF'));

    tarbo::checkCourseFiles();

    EXPECT_EQ(recorder.messages(), std::vector<QString>{lessonFileMessage("-2127467296")});
}

TEST_F(StartupCheck, AMissingExerciseFileEndsTheCheckBeforeTheLessonFileIsRead)
{
    folder.remove(course::ExerciseFileName());
    folder.write(course::LessonFileName(), "abc"); // would give a message if it were read

    try {
        tarbo::checkCourseFiles();
        ADD_FAILURE() << "the check went on without the exercise file";
    } catch (const course::FileError &error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_TRUE(recorder.boxes().empty());
    EXPECT_FALSE(endRequested());
}

TEST_F(StartupCheck, TheEndRequestedForTheExerciseFileStandsWhenTheLessonFileIsMissing)
{
    folder.write(course::ExerciseFileName(), "abc");
    folder.remove(course::LessonFileName());

    EXPECT_THROW(tarbo::checkCourseFiles(), course::FileError);
    EXPECT_EQ(recorder.messages(), std::vector<QString>{exerciseFileMessage("294")});
    EXPECT_TRUE(endRequested());
}

} // namespace
