// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin loader: from the folder it is given, once for the run, a
// missing or broken plugin gives nothing and a reason to tell, and code
// linked in stands in for a plugin.
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/plugin_library.h"

#include <QCoreApplication>
#include <QDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Calls = int();

class PluginLibrary : public ::testing::Test {
protected:
    void TearDown() override { toolkit::setPluginFolderForTests({}); }
};

TEST_F(PluginLibrary, LoadsFromTheGivenFolderOnceForTheRun)
{
    toolkit::setPluginFolderForTests(QStringLiteral(TARBO_TEST_PLUGIN_DIR));
    EXPECT_EQ(toolkit::pluginFolders(), QStringList{QStringLiteral(TARBO_TEST_PLUGIN_DIR)});
    QString why;
    Calls *calls = toolkit::pluginFunction<Calls>(
        QStringLiteral("tarbo_test_plugin"), "tarbo_test_plugin_calls", &why);
    ASSERT_NE(calls, nullptr) << why.toStdString();
    EXPECT_EQ(calls(), 1);
    // The same library, not a second copy with its own state.
    Calls *again
        = toolkit::pluginFunction<Calls>(QStringLiteral("tarbo_test_plugin"), "tarbo_test_plugin_calls");
    EXPECT_EQ(again, calls);
    EXPECT_EQ(again(), 2);
}

TEST_F(PluginLibrary, AMissingPluginOrEntryGivesNothingAndSaysWhy)
{
    ScratchDir empty;
    toolkit::setPluginFolderForTests(QString::fromStdString(empty.path().string()));
    QString why;
    EXPECT_EQ(
        toolkit::pluginFunction<Calls>(QStringLiteral("tarbo_test_plugin"), "tarbo_test_plugin_calls", &why),
        nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("libtarbo_test_plugin.so"))) << why.toStdString();

    toolkit::setPluginFolderForTests(QStringLiteral(TARBO_TEST_PLUGIN_DIR));
    why.clear();
    EXPECT_EQ(
        toolkit::pluginFunction<Calls>(QStringLiteral("tarbo_test_plugin"), "no_such_entry", &why), nullptr);
    EXPECT_FALSE(why.isEmpty());
}

int linkedCalls()
{
    return 42;
}

// Code linked into the program stands in for its plugin, which is then not
// looked for (the folder is empty); taking it back finds the plugin again.
TEST_F(PluginLibrary, ALinkedInEntryStandsInForThePluginUntilTakenBack)
{
    ScratchDir empty;
    toolkit::setPluginFolderForTests(QString::fromStdString(empty.path().string()));
    const QString name = QStringLiteral("tarbo_linked_test_plugin");
    toolkit::linkPluginIn<Calls>(name, &linkedCalls);
    QString why;
    Calls *calls = toolkit::pluginFunction<Calls>(name, "tarbo_test_plugin_calls", &why);
    ASSERT_EQ(calls, &linkedCalls) << why.toStdString();
    EXPECT_EQ(calls(), 42);

    toolkit::linkPluginIn<Calls>(name, nullptr);
    EXPECT_EQ(toolkit::pluginFunction<Calls>(name, "tarbo_test_plugin_calls", &why), nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("libtarbo_linked_test_plugin.so"))) << why.toStdString();
}

TEST_F(PluginLibrary, ABrokenPluginGivesNothingAndTheLoadersWords)
{
    ScratchDir folder;
    std::ofstream(folder.path() / "libtarbo_broken.so") << "not a library";
    toolkit::setPluginFolderForTests(QString::fromStdString(folder.path().string()));
    QString why;
    EXPECT_EQ(toolkit::pluginFunction<Calls>(QStringLiteral("tarbo_broken"), "tarbo_test_plugin_calls", &why),
        nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("libtarbo_broken.so"))) << why.toStdString();
}

TEST_F(PluginLibrary, TheProgramLooksInItsInstalledFolderThenBesideItself)
{
    const QStringList folders = toolkit::pluginFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[1], QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[0].endsWith(QStringLiteral("/tarbo"))) << folders[0].toStdString();
}

} // namespace
