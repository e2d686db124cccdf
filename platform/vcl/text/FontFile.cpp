// SPDX-License-Identifier: MIT
#include "platform/vcl/text/FontFile.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The stream FreeType reads the face from, and the file behind it.
struct FileStream {
    FT_StreamRec Stream{};
    int Descriptor = -1;
};

// FreeType's read callback: count bytes at offset, or a seek alone when count is 0 (0 on
// success).
unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    const auto* file = static_cast<const FileStream*>(stream->descriptor.pointer);
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read = pread(file->Descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

void Close(FT_Stream stream)
{
    std::unique_ptr<FileStream> file(static_cast<FileStream*>(stream->descriptor.pointer));
    close(file->Descriptor);
}

}  // namespace

FT_Error OpenFontFile(FT_Library library, const std::string& file, int index, FT_Face* face)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat status { };
    if (fstat(descriptor, &status) != 0 || status.st_size <= 0) {
        close(descriptor);
        return FT_Err_Cannot_Open_Stream;
    }
    auto stream = std::make_unique<FileStream>();
    stream->Descriptor = descriptor;
    stream->Stream.size = static_cast<unsigned long>(status.st_size);
    stream->Stream.descriptor.pointer = stream.get();
    stream->Stream.read = Read;
    stream->Stream.close = Close;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream->Stream;
    // From here FreeType owns the stream: it closes it with the face, or at once on an error.
    stream.release();
    return FT_Open_Face(library, &args, index, face);
}
