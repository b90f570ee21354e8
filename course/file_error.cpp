// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/file_error.h"

#include <cerrno>

namespace course {

std::string fileErrorText(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    // What is there is no file to read: a socket, a device without a driver.
    case ENXIO:
    case ENODEV:
        return "File access denied";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(errnoValue);
    }
}

FileError FileError::fromErrno(int errnoValue)
{
    return FileError(fileErrorText(errnoValue));
}

} // namespace course
