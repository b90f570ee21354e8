// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tools {

namespace {

// Takes the error code as a value, so a caller can save errno before cleanup changes it.
[[noreturn]] void fail(const std::string &path, int error)
{
    throw UnreadableFile(path + ": cannot be read: " + std::strerror(error));
}

} // namespace

std::string readWholeFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(path, errno);
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal came before any byte was read, so the same read is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno; // a folder gives EISDIR here
            ::close(fd);
            fail(path, error);
        }
        if (got == 0)
            break;
        // Appending by count keeps zero bytes and handles short reads: 70000 bytes may arrive as
        // 65536, then 4464.
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

} // namespace tools
