// SPDX-License-Identifier: MIT
#include "platform/rtl/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/FileSystem.h"

using FileSystem::TFileDescriptor;

namespace {

// As many links as the system itself follows before it gives ELOOP.
constexpr int MaxLinks = 40;

class TWriteFailure {
public:
    explicit TWriteFailure(int error)
        : Error(error)
    {
    }
    int Error;
};

[[noreturn]] void FailWithErrno() { throw TWriteFailure(errno); }

std::string Folder(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path the chain of symbolic links starting at path ends in (path itself when it is no
// link); that file may not exist yet.
std::string FollowLinks(std::string path)
{
    for (int links = 0;; ++links) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (links == MaxLinks)
            throw TWriteFailure(ELOOP);
        std::string target(PATH_MAX, '\0');
        ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            FailWithErrno();
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : Folder(path) + "/" + target;
    }
}

void WriteInPlace(const std::string& path, std::string_view contents)
{
    // Non-blocking to open, so that a FIFO without a reader fails instead of waiting.
    TFileDescriptor file(FileSystem::Open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen())
        FailWithErrno();
    int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        FailWithErrno();
    if (!FileSystem::WriteAll(file.Get(), contents.data(), contents.size()) || !file.Close())
        FailWithErrno();
}

// A new file beside the target, named .NAME.XXXXXX, created with mode (less the umask).
TFileDescriptor CreateTemporary(const std::string& target, mode_t mode, std::string& name)
{
    std::size_t slash = target.rfind('/');
    std::string prefix
        = slash == std::string::npos ? "." + target : target.substr(0, slash + 1) + "." + target.substr(slash + 1);
    std::random_device seed;
    std::minstd_rand random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, ".%06x", static_cast<unsigned>(random() & 0xffffff));
        name = prefix + suffix;
        TFileDescriptor file(FileSystem::Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode));
        if (file.IsOpen())
            return file;
        if (errno != EEXIST)
            FailWithErrno();
    }
    FailWithErrno();
}

void FlushFolder(const std::string& folder) noexcept
{
    // The rename is done; a folder that cannot be flushed (some file systems refuse it)
    // leaves it to the system's own writeback.
    TFileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        FileSystem::Sync(handle.Get());
}

void ReplaceRegularFile(const std::string& path, const struct stat* old, std::string_view contents)
{
    // The rename needs only the folder's permission: a file this user could not write in
    // place is refused, with the reason writing it would have met.
    if (old && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        FailWithErrno();
    mode_t mode = old ? old->st_mode & 07777 : 0666;
    // Taken before the rename, after which nothing may fail.
    std::string folder = Folder(path);
    std::string temporary;
    TFileDescriptor file = CreateTemporary(path, mode, temporary);
    try {
        // The umask has had its say on a new file; a replaced one keeps its mode exactly.
        if (old && fchmod(file.Get(), mode) != 0)
            FailWithErrno();
        if (!FileSystem::WriteAll(file.Get(), contents.data(), contents.size()))
            FailWithErrno();
        if (FileSystem::Sync(file.Get()) != 0 || !file.Close())
            FailWithErrno();
        if (rename(temporary.c_str(), path.c_str()) != 0)
            FailWithErrno();
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    FlushFolder(folder);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    try {
        std::string target = FollowLinks(path);
        struct stat status;
        if (stat(target.c_str(), &status) == 0) {
            if (S_ISREG(status.st_mode))
                ReplaceRegularFile(target, &status, contents);
            else if (S_ISDIR(status.st_mode))
                throw TWriteFailure(EISDIR);
            else
                WriteInPlace(target, contents);
        } else if (errno == ENOENT) {
            ReplaceRegularFile(target, nullptr, contents);
        } else {
            FailWithErrno();
        }
    } catch (const TWriteFailure& failure) {
        throw EInOutError("cannot write " + path + ": " + std::strerror(failure.Error));
    }
}
