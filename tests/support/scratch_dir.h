// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

// A fresh folder that is the current directory while the object lives; the
// program opens its course files by bare name there.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::filesystem::path &path() const { return path_; }
    // Writes `bytes` as the file `name` in the folder.
    void write(const std::string &name, const std::string &bytes) const;
    void remove(const std::string &name) const;
    // Copies the delivered course files (from the build) into the folder.
    void copyDeliveredCourseFiles() const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The folder of the built program and its course files.
std::filesystem::path deliveryDir();
// The source tree.
std::filesystem::path sourceDir();
