// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program started in a folder whose course files are delivered,
// altered or missing: what the learner is told and whether the program
// ends by itself or runs.
#include "app/UKurso.h"
#include "app/URegistro.h"
#include "app/program.h"
#include "app/startup_check.h"
#include "course/exercise_file.h"
#include "course/lesson_file.h"
#include "dictionary/Uvortaro.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/app/check_texts.h"
#include "tests/support/learner_actions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/watchdog.h"
#include "toolkit/end_request.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

// Fifo: a named pipe that nothing writes to; DeviceLink: a link to a device
// that never ends. Neither is a course file.
enum class FileState { Delivered, Altered, Missing, Fifo, DeviceLink };

// The check's number for a delivered file with "abc" added at its end.
QString alteredSum(std::uint32_t delivered)
{
    return QString::number(static_cast<std::int32_t>(delivered + 294u));
}

class ProgramStartBase : public ProgramTest {
protected:
    ProgramStartBase() { startAutomatically = false; }

    void prepare(const std::string &name, FileState state)
    {
        if (state == FileState::Missing) {
            folder->remove(name);
        } else if (state == FileState::Fifo) {
            folder->remove(name);
            ASSERT_EQ(mkfifo((folder->path() / name).c_str(), 0600), 0);
        } else if (state == FileState::DeviceLink) {
            folder->remove(name);
            std::filesystem::create_symlink("/dev/zero", folder->path() / name);
        } else if (state == FileState::Altered) {
            // As a learner who "corrects" the text: three more letters.
            std::ofstream file(folder->path() / name, std::ios::binary | std::ios::app);
            file << "abc";
        }
    }

    // Lets everything posted at start-up be taken up, as the main loop's
    // first turns would; true when no end was among it.
    static bool keepsRunning()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return !toolkit::EndRequest::isTaken();
    }

    // Start-up went through to the end: five windows, moved and minimised,
    // the main window shown.
    static void expectStartUpCompleted()
    {
        ASSERT_TRUE(frmKurso && frmLeciono && frmEkzerco && frmRegistro && frmVortaro);
        EXPECT_TRUE(frmKurso->isVisible());
        EXPECT_TRUE(frmLeciono->isMinimized());
        EXPECT_TRUE(frmEkzerco->isMinimized());
        EXPECT_TRUE(frmVortaro->isMinimized());
        EXPECT_FALSE(frmRegistro->isMinimized());
        EXPECT_EQ(frmRegistro->pos(), QPoint(39, 40));
    }
};

struct StartCase {
    const char *name;
    FileState exercises;
    FileState lessons;
    bool exerciseMessage;
    bool lessonMessage;
    std::vector<QString> errorReports;
    bool ends;
};

void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramStart : public ProgramStartBase, public ::testing::WithParamInterface<StartCase> { };

TEST_P(ProgramStart, TellsTheLearnerWhatIsWrongAndEndsOnlyAfterAnAlteredFile)
{
    const StartCase &c = GetParam();
    prepare(course::ExerciseFileName(), c.exercises);
    prepare(course::LessonFileName(), c.lessons);

    {
        // A FIFO or a device in place of a course file must not hold start-up.
        const Watchdog watchdog("start-up with " + std::string(c.name));
        startProgram();
    }

    std::vector<QString> messages;
    if (c.exerciseMessage)
        messages.push_back(exerciseFileMessage(alteredSum(tarbo::kExpectedExerciseFileSum)));
    if (c.lessonMessage)
        messages.push_back(lessonFileMessage(alteredSum(tarbo::kExpectedLessonFileSum)));
    EXPECT_EQ(recorder->messages(), messages);
    // Start-up itself reads no course file beyond the check's: a missing
    // lesson file is reported once, by the check.
    EXPECT_EQ(recorder->errorReports(), c.errorReports);
    expectStartUpCompleted();
    if (c.ends) {
        EXPECT_TRUE(endsByItself());
    } else {
        EXPECT_TRUE(keepsRunning());
    }
}

const std::vector<QString> kNoReports;
const std::vector<QString> kFileNotFound{QStringLiteral("File not found.")};
const std::vector<QString> kAccessDenied{QStringLiteral("File access denied.")};

INSTANTIATE_TEST_SUITE_P(CourseFiles, ProgramStart,
    ::testing::Values(StartCase{"BothDelivered", FileState::Delivered, FileState::Delivered, false, false,
                          kNoReports, false},
        StartCase{
            "ExercisesAltered", FileState::Altered, FileState::Delivered, true, false, kNoReports, true},
        StartCase{"LessonsAltered", FileState::Delivered, FileState::Altered, false, true, kNoReports, true},
        // The lesson file is altered too, but it is never read.
        StartCase{
            "ExercisesMissing", FileState::Missing, FileState::Altered, false, false, kFileNotFound, false},
        StartCase{
            "LessonsMissing", FileState::Delivered, FileState::Missing, false, false, kFileNotFound, false},
        // Not regular files: refused at once, without waiting for a writer
        // or reading without end.
        StartCase{"ExercisesFifo", FileState::Fifo, FileState::Altered, false, false, kAccessDenied, false},
        StartCase{"LessonsFifo", FileState::Delivered, FileState::Fifo, false, false, kAccessDenied, false},
        StartCase{"ExercisesDeviceLink", FileState::DeviceLink, FileState::Delivered, false, false,
            kAccessDenied, false},
        // The report of the missing lesson file comes after the end was
        // requested: its box closes at once, and the program ends.
        StartCase{"ExercisesAlteredLessonsMissing", FileState::Altered, FileState::Missing, true, false,
            kNoReports, true}),
    [](const ::testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

// Started as main() starts it: nothing lets events through between the
// start-up and the main loop, so the loop itself takes up the end request.
class ProgramStartAsMainDoes : public ProgramStartBase { };

TEST_F(ProgramStartAsMainDoes, AnAlteredFileEndsTheProgramFromTheMainLoop)
{
    for (const std::string &name : {course::ExerciseFileName(), course::LessonFileName()}) {
        SCOPED_TRACE(name);
        folder->copyDeliveredCourseFiles();
        prepare(name, FileState::Altered);
        toolkit::EndRequest::reset();

        tarbo::createWindows();
        EXPECT_FALSE(toolkit::EndRequest::isTaken()) << "requested, not yet taken up";
        EXPECT_TRUE(endsByItself([] { tarbo::showAndRun(); }));
        EXPECT_EQ(recorder->messages().size(), 1u);

        tarbo::destroyWindows();
        recorder->clear();
    }
}

// Closes the program's real boxes as a learner does, with Enter, and keeps
// what each showed.
class Learner {
public:
    struct SeenBox {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    std::vector<SeenBox> seen;

private:
    void answer(QMessageBox *box)
    {
        seen.push_back({box->icon(), box->windowTitle(), box->text()});
        QTest::keyClick(box, Qt::Key_Return);
    }

    ModalBoxAnswerer answerer_{[this](QMessageBox *box) { answer(box); }, ModalBoxAnswerer::Boxes::Every};
};

class ProgramStartWithRealBoxes : public ProgramStartBase {
protected:
    void SetUp() override
    {
        ProgramStartBase::SetUp();
        recorder.reset(); // the boxes really open
    }
};

TEST_F(ProgramStartWithRealBoxes, BothFilesAlteredTheLearnerSeesOnlyTheFirstMessageAndTheProgramEnds)
{
    prepare(course::ExerciseFileName(), FileState::Altered);
    prepare(course::LessonFileName(), FileState::Altered);
    Learner learner;

    startProgram();

    EXPECT_TRUE(endsByItself());
    ASSERT_EQ(learner.seen.size(), 1u);
    EXPECT_EQ(learner.seen[0].text, exerciseFileMessage(alteredSum(tarbo::kExpectedExerciseFileSum)));
    EXPECT_EQ(learner.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(learner.seen[0].title, QStringLiteral("Tarbo - Pelmira Kurso de Esperanto"));
    expectStartUpCompleted();
}

TEST_F(ProgramStartWithRealBoxes, AMissingExerciseFileIsReportedAndTheProgramRunsOn)
{
    prepare(course::ExerciseFileName(), FileState::Missing);
    Learner learner;

    startProgram();

    ASSERT_EQ(learner.seen.size(), 1u);
    EXPECT_EQ(learner.seen[0].text, QStringLiteral("File not found."));
    EXPECT_EQ(learner.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(learner.seen[0].title, QStringLiteral("Tarbo - Pelmira Kurso de Esperanto"));
    EXPECT_TRUE(keepsRunning());
    expectStartUpCompleted();
}

TEST_F(ProgramStartWithRealBoxes, AFifoInPlaceOfTheExerciseFileIsReportedAndTheProgramRunsOn)
{
    prepare(course::ExerciseFileName(), FileState::Fifo);
    Learner learner;

    {
        const Watchdog watchdog("start-up with a FIFO as the exercise file", std::chrono::seconds(30));
        startProgram();
    }

    ASSERT_EQ(learner.seen.size(), 1u);
    EXPECT_EQ(learner.seen[0].text, QStringLiteral("File access denied."));
    EXPECT_EQ(learner.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(learner.seen[0].title, QStringLiteral("Tarbo - Pelmira Kurso de Esperanto"));
    EXPECT_TRUE(keepsRunning());
    expectStartUpCompleted();
}

} // namespace
