// SPDX-License-Identifier: MIT
#include "platform/rtl/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/rtl/Faults.h"

namespace FileSystem {

// Passes file calls on to the system, each after asking FaultHere whether to fail instead with -1
// and an errno. WriteAll and ReadFile loop over Write and Read, so each piece of a transfer counts
// as a call of its own, and one interrupted by a signal is repeated. ReadFile holds its descriptor
// in a TFileDescriptor, which closes it on return and on a throw alike.
int Open(const char* path, int flags, mode_t mode)
{
    if (FaultHere(TFault::FileOpen)) {
        errno = (flags & O_ACCMODE) == O_RDONLY ? EACCES : ENOSPC;
        return -1;
    }
    return open(path, flags, mode);
}

ssize_t Read(int descriptor, void* buffer, std::size_t size)
{
    if (FaultHere(TFault::FileRead)) {
        errno = EIO;
        return -1;
    }
    return read(descriptor, buffer, size);
}

ssize_t Write(int descriptor, const void* buffer, std::size_t size)
{
    if (FaultHere(TFault::FileWrite)) {
        errno = ENOSPC;
        return -1;
    }
#ifdef CALSTRIP_FAULTS
    // A write cut here returns the smaller count, which WriteAll takes as a short write and
    // follows with the rest.
    size = Faults::BytesBeforeStop(size);
#endif
    ssize_t written = write(descriptor, buffer, size);
#ifdef CALSTRIP_FAULTS
    if (written > 0)
        Faults::CountWritten(written);
#endif
    return written;
}

int Sync(int descriptor)
{
    if (FaultHere(TFault::FileSync)) {
        errno = EIO;
        return -1;
    }
    return fsync(descriptor);
}

bool WriteAll(int descriptor, const void* buffer, std::size_t size)
{
    const char* rest = static_cast<const char*>(buffer);
    while (size > 0) {
        ssize_t written = Write(descriptor, rest, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        rest += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string ReadFile(const std::string& path)
{
    // The error number comes in by value, since building the message may change errno.
    auto fail = [&path](int error) { return EInOutError("cannot read " + path + ": " + std::strerror(error)); };
    TFileDescriptor file(Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen())
        throw fail(errno);
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t count = Read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw fail(errno);
        if (count == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool TFileDescriptor::Close()
{
    if (FDescriptor < 0)
        return true;
    int result = close(FDescriptor);
    // Forgotten even when close fails: the destructor calls Close again, and by then the number
    // may belong to another file.
    FDescriptor = -1;
    return result == 0;
}

}  // namespace FileSystem
