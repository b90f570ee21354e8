// SPDX-License-Identifier: GPL-3.0-or-later
// Practice when its plugin is missing or cannot be loaded: each request to
// practise tells the learner why in one message and the course goes on; the
// command line's exports write nothing and fail, saying why.
#include "app/UKurso.h"
#include "app/command_line.h"
#include "app/practice_wiring.h"
#include "exercises/UEkzerco.h"
#include "lessons/ULeciono.h"
#include "tests/support/program_fixture.h"
#include "tests/support/qstring_printer.h"
#include "toolkit/end_request.h"
#include "toolkit/plugin_library.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

namespace {

// Runs the program against a temporary plugin folder that is either empty or holds a text file
// under the library's name, and checks the reason given on screen and on the command line. Each
// row of kFolders pairs the file's bytes with a predicate for that reason, and each test runs once
// per row. The fixture sets the folder before the program comes up and resets it after the program
// is torn down. Requests go in as signals of the windows or as a call, and their messages come
// back through the recorder, which is emptied after each check.
struct PluginFolder {
    const char *name;
    // What the folder holds under the plugin's name; null: nothing.
    const char *pluginBytes;
    // What the message says after "A prática não está disponível: ".
    std::function<bool(const QString &why, const QString &folder)> explains;
};

// GoogleTest finds this function by argument type and prints the row's name in its reports instead
// of the struct's raw bytes.
void PrintTo(const PluginFolder &folder, std::ostream *out)
{
    *out << folder.name;
}

const PluginFolder kFolders[] = {
    {"Empty", nullptr,
        [](const QString &why, const QString &) {
            return why == QStringLiteral("libtarbo_practice.so não foi encontrada");
        }},
    // The loader's own words name the file it could not load.
    {"DamagedPlugin", "not a library",
        [](const QString &why, const QString &folder) {
            return why.contains(QDir(folder).filePath(QStringLiteral("libtarbo_practice.so")));
        }},
};

class PracticeUnavailable : public ProgramTest, public ::testing::WithParamInterface<PluginFolder> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(plugins.isValid());
        if (GetParam().pluginBytes) {
            // The file object lives only in this block, so its destructor has flushed and closed
            // the file before the program starts.
            QFile plugin(QDir(plugins.path()).filePath(QStringLiteral("libtarbo_practice.so")));
            ASSERT_TRUE(plugin.open(QIODevice::WriteOnly));
            plugin.write(GetParam().pluginBytes);
        }
        toolkit::setPluginFolderForTests(plugins.path());
        ProgramTest::SetUp();
    }

    void TearDown() override
    {
        // The program goes first, while the folder it was told to use is still set and still on
        // disk.
        ProgramTest::TearDown();
        toolkit::setPluginFolderForTests({});
    }

    // The one message a request showed, with its reason checked.
    void expectOneMessageSayingWhy()
    {
        const std::vector<QString> messages = recorder->messages();
        ASSERT_EQ(messages.size(), 1u);
        const QString prefix = QStringLiteral("A prática não está disponível: ");
        const QString suffix = QStringLiteral(". O curso continua sem ela.");
        // Fatal, because the slice below relies on both ends being there.
        ASSERT_TRUE(messages[0].startsWith(prefix) && messages[0].endsWith(suffix))
            << messages[0].toStdString();
        // With the empty folder the message has 97 characters: 31 of prefix, 39 of reason and 27
        // of suffix, so the slice starts at 31 and takes 97 - 31 - 27 = 39.
        const QString why
            = messages[0].sliced(prefix.size(), messages[0].size() - prefix.size() - suffix.size());
        // A wrong reason is reported without leaving the method, so the recorder is still emptied
        // for the next request.
        EXPECT_TRUE(GetParam().explains(why, plugins.path())) << why.toStdString();
        EXPECT_TRUE(recorder->errorReports().empty());
        recorder->clear();
    }

    // The course goes on as before the request.
    static void expectTheCourseGoesOn()
    {
        // Handles what the request may have posted, so that a late end of the program or a late
        // window would show in the checks below.
        QCoreApplication::processEvents();
        EXPECT_FALSE(toolkit::EndRequest::isTaken());
        EXPECT_TRUE(frmKurso->isVisible());
        EXPECT_EQ(find<QWidget>("frmPratica"), nullptr);
    }

    QTemporaryDir plugins;
};

TEST_P(PracticeUnavailable, EachRequestTellsWhyInOneMessageAndTheCourseGoesOn)
{
    {
        SCOPED_TRACE("this lesson");
        // Nothing waits between the signal and the check: the message must have been shown by the
        // time emit returns.
        emit frmLeciono->lessonPracticeAsked(3);
        expectOneMessageSayingWhy();
        expectTheCourseGoesOn();
    }
    {
        SCOPED_TRACE("today's reviews, from an information page");
        emit frmLeciono->lessonPracticeAsked(0);
        expectOneMessageSayingWhy();
        expectTheCourseGoesOn();
    }
    {
        SCOPED_TRACE("a drill's sequence");
        emit frmEkzerco->sequencePracticeAsked(1, 1);
        expectOneMessageSayingWhy();
        expectTheCourseGoesOn();
    }
    {
        SCOPED_TRACE("--practice");
        tarbo::openPracticeWhenStarted();
        // This request may be answered later from the event loop, so the test waits for a box
        // before it counts the messages.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !recorder->boxes().empty(); }));
        expectOneMessageSayingWhy();
        expectTheCourseGoesOn();
    }
}

TEST_P(PracticeUnavailable, ExportsWriteNothingAndFailSayingWhy)
{
    const QTemporaryDir output;
    for (const char *option : {"--export-progress", "--export-overrides"}) {
        SCOPED_TRACE(option);
        // Both options get the same path, so the check at the end of the first pass also proves
        // that the second starts without the file.
        const QString path = QDir(output.path()).filePath(QStringLiteral("progresso.csv"));
        std::ostringstream out;
        std::ostringstream err;
        const std::optional<int> status = tarbo::runCommandLine(
            {QStringLiteral("tarbo"), QString::fromLatin1(option), path}, tarbo::programTasks(), out, err);
        // An optional without a value never equals 1, so this also fails if the command line was
        // not taken as a task.
        EXPECT_EQ(status, 1);
        EXPECT_EQ(out.str(), "");
        const QString said = QString::fromStdString(err.str());
        const QString prefix
            = QStringLiteral("tarbo: nada foi gravado em \"%1\": a prática não está disponível: ").arg(path);
        ASSERT_TRUE(said.startsWith(prefix) && said.endsWith(u'\n')) << said.toStdString();
        // Takes off the prefix and the final newline, leaving the bare reason that the same
        // predicate judges for the on-screen message.
        EXPECT_TRUE(GetParam().explains(said.sliced(prefix.size()).chopped(1), plugins.path()))
            << said.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The row's name becomes the end of the test's name, as in
// EachRequestTellsWhyInOneMessageAndTheCourseGoesOn/Empty, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(PluginFolders, PracticeUnavailable, ::testing::ValuesIn(kFolders),
    [](const ::testing::TestParamInfo<PluginFolder> &info) { return std::string(info.param.name); });

} // namespace
