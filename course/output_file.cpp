// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace course {

namespace {

// Tries before giving up on a name that others keep taking.
constexpr int kTries = 16;
// Of a long file name, the part the temporary file's name keeps.
constexpr std::size_t kNameKept = 64;

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "é uma pasta";
    if (S_ISFIFO(mode))
        return "é um FIFO (pipe com nome)";
    if (S_ISSOCK(mode))
        return "é um soquete";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "é um dispositivo";
    return "não é um arquivo comum";
}

std::string refusal(mode_t mode)
{
    return kindOf(mode) + ", não um arquivo comum; ficou como estava";
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string randomSuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string suffix(8, ' ');
    for (char &ch : suffix)
        ch = kLetters[letter(pick)];
    return suffix;
}

// Writes all of `bytes` at the descriptor's position, or at `offset` when
// given; the error number of a failure, else 0.
int writeAll(int fd, std::string_view bytes, const off_t *offset = nullptr)
{
    off_t at = offset != nullptr ? *offset : 0;
    while (!bytes.empty()) {
        const ssize_t n = offset != nullptr ? ::pwrite(fd, bytes.data(), bytes.size(), at)
                                            : ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // a write that takes nothing: no room
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return 0;
}

} // namespace

std::string writeFailureCause(int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
        return "o disco está cheio";
    case EDQUOT:
        return "a cota de disco foi excedida";
    case EFBIG:
        return "o arquivo ficaria maior do que o sistema permite";
    case EACCES:
    case EPERM:
        return "permissão negada";
    case EROFS:
        return "o sistema de arquivos só permite leitura";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "uma parte do caminho não é uma pasta";
    case EISDIR:
        return "é uma pasta";
    case ENAMETOOLONG:
        return "o nome é longo demais";
    case ELOOP:
        return "links simbólicos demais no caminho";
    case EIO:
        return "erro de leitura ou gravação no dispositivo";
    case EPIPE:
        return "a saída foi fechada antes do fim";
    case EMFILE:
    case ENFILE:
        return "arquivos abertos demais";
    case ENXIO:
    case ENODEV:
        return "o dispositivo não existe";
    case EBADF:
        return "a saída não está aberta para gravação";
    default:
        return "erro do sistema número " + std::to_string(errnoValue);
    }
}

OutputFile::OutputFile(const std::string &path, int standardOutput)
{
    if (path == kStandardOutputName) {
        shownName_ = "a saída padrão";
        fd_ = standardOutput;
        // Standard output sent to a file (not to be appended to) can be
        // written over, which a pipe cannot.
        struct stat status { };
        const int flags = ::fcntl(fd_, F_GETFL);
        const off_t at = ::lseek(fd_, 0, SEEK_CUR);
        if (::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) && flags >= 0 && (flags & O_APPEND) == 0
            && at >= 0) {
            canRewrite_ = true;
            start_ = static_cast<std::uint64_t>(at);
        }
        return;
    }

    shownName_ = "\"" + path + "\"";
    target_ = path;
    struct stat status { };
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        char *resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            if (errno == ENOENT)
                fail("é um link simbólico para um arquivo que não existe");
            failWithErrno(errno);
        }
        target_ = resolved;
        std::free(resolved);
    }
    mode_t mode = 0;
    if (::lstat(target_.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            fail(refusal(status.st_mode));
        replaces_ = true;
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        failWithErrno(errno);
    }

    const std::string stem = folderOf(target_) + "/." + nameOf(target_).substr(0, kNameKept) + ".tarbo-";
    for (int tried = 0; fd_ < 0; ++tried) {
        temporary_ = stem + randomSuffix();
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || tried == kTries)) {
            temporary_.clear();
            failWithErrno(errno);
        }
    }
    ownsFd_ = true;
    canRewrite_ = true;
    // A file written over keeps who may read it; a new one is made as any.
    if (replaces_)
        (void)::fchmod(fd_, mode);
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard()
{
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

void OutputFile::write(std::string_view bytes)
{
    if (const int error = writeAll(fd_, bytes))
        failWithErrno(error);
}

void OutputFile::rewrite(std::uint64_t offset, std::string_view bytes)
{
    const auto at = static_cast<off_t>(start_ + offset);
    if (const int error = writeAll(fd_, bytes, &at))
        failWithErrno(error);
}

void OutputFile::commit()
{
    if (target_.empty())
        return;
    // A disk that fills as the data reaches it says so here.
    if (::fsync(fd_) != 0 && errno != EINVAL)
        failWithErrno(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR)
        failWithErrno(errno);

    // The temporary file takes the name only where no file stands, or a
    // regular one; a target that became something else is left alone.
    for (int tried = 0;; ++tried) {
        struct stat status { };
        if (::lstat(target_.c_str(), &status) == 0) {
            if (!S_ISREG(status.st_mode))
                fail(refusal(status.st_mode));
            if (::rename(temporary_.c_str(), target_.c_str()) != 0)
                failWithErrno(errno);
            break;
        }
        if (errno != ENOENT)
            failWithErrno(errno);
        if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0)
            break;
        int error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system without renames that keep what is there: a
            // second name, which fails the same way, then the first one goes.
            if (::link(temporary_.c_str(), target_.c_str()) == 0) {
                ::unlink(temporary_.c_str());
                break;
            }
            error = errno;
        }
        if (error != EEXIST || tried == kTries)
            failWithErrno(error);
    }
    temporary_.clear();
}

void OutputFile::fail(const std::string &cause) const
{
    throw OutputError(shownName_, cause);
}

void OutputFile::failWithErrno(int errnoValue) const
{
    fail(writeFailureCause(errnoValue));
}

} // namespace course
