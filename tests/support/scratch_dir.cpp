// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scratch_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchDir::ScratchDir()
    : previous_(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "tarbo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
    fs::current_path(path_);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string &name, const std::string &bytes) const
{
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + name);
}

void ScratchDir::remove(const std::string &name) const
{
    fs::remove(path_ / name);
}

void ScratchDir::copyDeliveredCourseFiles() const
{
    for (const char *name : {"leciono.txt", "ekzercoj.txt"})
        fs::copy_file(deliveryDir() / name, path_ / name, fs::copy_options::overwrite_existing);
}

fs::path deliveryDir()
{
    return TARBO_DELIVERY_DIR;
}

fs::path sourceDir()
{
    return TARBO_SOURCE_DIR;
}
