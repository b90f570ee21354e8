// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/private_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::perror(what);
    std::abort();
}

struct PrivateFile {
    PrivateFile()
        : fd(memfd_create("tarbo-fuzz-input", MFD_CLOEXEC))
    {
        if (fd < 0)
            fail("memfd_create");
        name = "/proc/self/fd/" + std::to_string(fd);
    }
    int fd;
    std::string name;
};

} // namespace

const std::string &holdInPrivateFile(std::string_view bytes)
{
    static const PrivateFile file;
    if (ftruncate(file.fd, 0) != 0)
        fail("ftruncate");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n
            = pwrite(file.fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (n <= 0)
            fail("pwrite");
        written += static_cast<std::size_t>(n);
    }
    return file.name;
}

void expectSame(bool same, const char *what)
{
    if (!same) {
        std::fprintf(stderr, "%s differs from the plain rules\n", what);
        std::abort();
    }
}
