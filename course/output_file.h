// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program writes a file it makes (a recording, an export): a regular file,
// written whole or not at all, or standard output ("-").
//
// A file is written to a temporary file in the same folder, which takes the
// file's name only when all of it is written; the target itself is never
// opened. An existing target that is not a regular file (a device, a FIFO,
// a socket, a folder) is refused and left as it is. A symbolic link is
// followed to the file it names.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace course {

// A failed or refused write. Its text names the file and says why, in
// Portuguese, ready for the command line ("não foi possível gravar ...").
class OutputError : public std::runtime_error {
public:
    OutputError(const std::string &shownName, const std::string &cause)
        : std::runtime_error("não foi possível gravar " + shownName + ": " + cause)
        , cause_(cause)
    {
    }
    // Why, without the output's name ("o disco está cheio").
    const std::string &cause() const { return cause_; }

private:
    std::string cause_;
};

// Why a write failed, in Portuguese, for a system error number ("o disco
// está cheio" for ENOSPC).
std::string writeFailureCause(int errnoValue);

class OutputFile {
public:
    static constexpr std::string_view kStandardOutputName = "-";

    // Opens `path` for writing; "-" writes to the descriptor
    // `standardOutput`. Raises OutputError when the target is refused or the
    // temporary file cannot be made.
    explicit OutputFile(const std::string &path, int standardOutput = 1);
    // An output not committed leaves nothing behind (a stream keeps what it
    // was given).
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // How the output is named in messages: the path in quotes, or "a saída
    // padrão".
    const std::string &shownName() const { return shownName_; }

    void write(std::string_view bytes);
    // True when bytes written can be written over again (a file, or a
    // standard output that is one).
    bool canRewrite() const { return canRewrite_; }
    // Writes `bytes` over those at `offset` from the first byte written.
    void rewrite(std::uint64_t offset, std::string_view bytes);
    // Makes the file whole: it takes its name now.
    void commit();

    // Raises OutputError naming the output with `cause`.
    [[noreturn]] void fail(const std::string &cause) const;

private:
    [[noreturn]] void failWithErrno(int errnoValue) const;
    void discard();

    std::string target_; // the file that takes the name; empty for a stream
    std::string temporary_; // being written; empty once committed or for a stream
    std::string shownName_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool replaces_ = false; // the target existed as a regular file
    bool canRewrite_ = false;
    std::uint64_t start_ = 0; // where the first byte went
};

} // namespace course
