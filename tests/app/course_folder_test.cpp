// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the program takes its course files from: the first of the
// current folder, its own folder, the data folder beside it and the XDG
// data folders that holds both files.
#include "app/course_folder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/scratch_dir.h"

#include <QDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of a made-up machine, relative to a scratch folder: where the
// learner starts the program, the program's folder, the data folder beside
// it, and two XDG data folders.
const char *const kHere = "here";
const char *const kProgram = "prefix/bin";
// What "../share/tarbo" leads to from kProgram; the two must stay in step with the relative path
// in candidates().
const char *const kBesideProgram = "prefix/share/tarbo";
const char *const kUserData = "home-data/tarbo";
const char *const kSystemData = "system-data/tarbo";

// A folder named in none of the three lists exists but stays empty.
struct FolderCase {
    const char *name;
    std::vector<const char *> holdingBoth;
    std::vector<const char *> holdingLessonsOnly;
    std::vector<const char *> holdingExercisesOnly;
    const char *chosen; // nullptr: none
};

void PrintTo(const FolderCase &c, std::ostream *out)
{
    *out << c.name;
}

class CourseFolderChoice : public ::testing::TestWithParam<FolderCase> {
protected:
    // The content is a mere "x": the choice depends on the files being there, not on what they
    // say.
    void put(const char *folder, const char *file) const
    {
        fs::create_directories(scratch.path() / folder);
        std::ofstream(scratch.path() / folder / file) << "x";
    }

    QString at(const char *folder) const
    {
        return QString::fromStdString((scratch.path() / folder).string());
    }

    // The XDG folders are passed without "tarbo", while kUserData and kSystemData end in it: the
    // function under test has to add that part itself.
    QStringList candidates() const
    {
        return tarbo::courseFolderCandidates(
            at(kHere), at(kProgram), QStringLiteral("../share/tarbo"), {at("home-data"), at("system-data")});
    }

    // GoogleTest makes a new fixture for each case, so files put by one case cannot decide
    // another.
    ScratchDir scratch;
};

TEST_P(CourseFolderChoice, TakesTheFirstFolderThatHoldsBothFiles)
{
    const FolderCase &c = GetParam();
    // Every candidate exists in every case, so a folder can be passed over only for the files it
    // lacks.
    for (const char *folder : {kHere, kProgram, kBesideProgram, kUserData, kSystemData})
        fs::create_directories(scratch.path() / folder);
    for (const char *folder : c.holdingBoth) {
        put(folder, "leciono.txt");
        put(folder, "ekzercoj.txt");
    }
    for (const char *folder : c.holdingLessonsOnly)
        put(folder, "leciono.txt");
    for (const char *folder : c.holdingExercisesOnly)
        put(folder, "ekzercoj.txt");

    const QString chosen = tarbo::chooseCourseFolder(candidates(), tarbo::holdsCourseFiles);

    // With no folder expected, the result has to be an empty string.
    EXPECT_EQ(chosen, c.chosen ? at(c.chosen) : QString());
}

// InstalledLayout puts one half in each of the first two folders, and both are passed over for the
// third. HalvesInDifferentFolders has both files on the machine but never together, so nothing is
// chosen: halves are not combined.
INSTANTIATE_TEST_SUITE_P(Folders, CourseFolderChoice,
    ::testing::Values(
        FolderCase{"AllHoldThem", {kHere, kProgram, kBesideProgram, kUserData, kSystemData}, {}, {}, kHere},
        FolderCase{"CurrentFolderHalfFull", {kProgram, kBesideProgram}, {kHere}, {}, kProgram},
        FolderCase{
            "InstalledLayout", {kBesideProgram, kUserData, kSystemData}, {kProgram}, {kHere}, kBesideProgram},
        FolderCase{"UserDataBeforeSystemData", {kUserData, kSystemData}, {kBesideProgram}, {}, kUserData},
        FolderCase{"SystemDataOnly", {kSystemData}, {kHere, kUserData}, {kProgram}, kSystemData},
        FolderCase{"HalvesInDifferentFolders", {}, {kHere, kBesideProgram}, {kProgram, kSystemData}, nullptr},
        FolderCase{"Nowhere", {}, {}, {}, nullptr}),
    [](const ::testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

TEST(CourseFolderHoldsFiles, OnlyFilesCountNotFoldersOfTheSameName)
{
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path().string());
    // The name is right and the other file is present, so the refusal can come only from this
    // being a folder.
    fs::create_directory(scratch.path() / "leciono.txt");
    std::ofstream(scratch.path() / "ekzercoj.txt") << "x";
    EXPECT_FALSE(tarbo::holdsCourseFiles(folder));

    // The folder has to go first, since a link cannot be made where something already stands. A
    // link that leads to a regular file counts as a file.
    fs::remove(scratch.path() / "leciono.txt");
    fs::create_symlink(scratch.path() / "ekzercoj.txt", scratch.path() / "leciono.txt");
    EXPECT_TRUE(tarbo::holdsCourseFiles(folder));
}

} // namespace
