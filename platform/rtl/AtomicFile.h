// SPDX-License-Identifier: MIT
#pragma once
// Stores a file so that a failure or a kill at any moment leaves either the old file whole
// or the new one whole, never a piece of either.

#include <string>
#include <string_view>

// Writes contents as the file at path. A regular file (or one that does not exist yet) is
// written to a temporary file in the same folder, flushed to the disk and renamed over the
// target, which keeps its mode; the folder is flushed after. A file this user may not write
// (mode 0444 for one who is not root) is refused, as writing it in place would be. A
// symbolic link is followed: the file it names is replaced and the link stays. A target that
// is no regular file (a device such as /dev/null) is written in place.
//
// Raises EInOutError "cannot write PATH: REASON" (the system's reason: "No space left on
// device"); then the temporary file is gone and the old file is as it was.
void WriteFileAtomically(const std::string& path, std::string_view contents);
