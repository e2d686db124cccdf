// SPDX-License-Identifier: MIT
#pragma once
// The one way the platform and the tools open, read and write files: thin wrappers of the
// system calls (the same results and errno), in which a test build can make a call fail
// (Faults.h).

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <utility>

#include "platform/rtl/SysUtils.h"

// A file that cannot be read or written; the message names the path and the system's reason.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

namespace FileSystem {

int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Read(int descriptor, void* buffer, std::size_t size);
ssize_t Write(int descriptor, const void* buffer, std::size_t size);
// fsync: the file's data (or a folder's entries) on the disk; 0, or -1 with errno set.
int Sync(int descriptor);

// Writes all of the bytes, going on after a short write or a signal; false with errno set
// at the first failure.
bool WriteAll(int descriptor, const void* buffer, std::size_t size);

// The whole content of the file; raises EInOutError "cannot read PATH: REASON".
std::string ReadFile(const std::string& path);

// A descriptor that is closed when it goes.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor = -1)
        : FDescriptor(descriptor)
    {
    }
    ~TFileDescriptor() { Close(); }
    TFileDescriptor(TFileDescriptor&& other) noexcept
        : FDescriptor(std::exchange(other.FDescriptor, -1))
    {
    }
    TFileDescriptor& operator=(TFileDescriptor&&) = delete;

    int Get() const { return FDescriptor; }
    bool IsOpen() const { return FDescriptor >= 0; }
    // Closes the descriptor; false with errno set when the system reports an error (a
    // delayed write error of a network file system, say).
    bool Close();

private:
    int FDescriptor;
};

}  // namespace FileSystem
