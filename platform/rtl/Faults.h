// SPDX-License-Identifier: MIT
#pragma once
// Fault injection for tests: in a build with CALSTRIP_FAULTS, a test arms one kind of
// operation so that its Nth call from then on fails, and the code under test meets the
// failure where it would meet a real one (a full disk, a missing font, no memory).
// Without CALSTRIP_FAULTS every hook is a constant false and compiles away.

#include <cstddef>
#include <cstdint>

// FileSync is a flush of a file's data to the disk (fsync), which can report a write error
// that the writes themselves did not. FontLoad stays the last kind (Faults.cpp counts on it).
enum class TFault { Allocation, FileOpen, FileRead, FileWrite, FileSync, FontLoad };

#ifdef CALSTRIP_FAULTS

// True when this call of the kind is the one armed to fail; counts every call.
bool FaultHere(TFault kind);

namespace Faults {

// The nth call of kind from now fails (1 for the next one); 0 disarms it. Arming also
// restarts the count of calls.
void Arm(TFault kind, std::int64_t nth);
void DisarmAll();
// Calls of the kind since it was last armed.
std::int64_t Calls(TFault kind);
// Whether the armed call has come and failed.
bool Fired(TFault kind);

// The process stops itself (SIGSTOP) once this many bytes have been written through the
// file system's write, so that a test can kill it in the middle of a store; 0 turns it off.
void StopAfterBytes(std::int64_t bytes);
// How much of a write of size bytes may go before the stop (all of it when none is set).
std::size_t BytesBeforeStop(std::size_t size);
void CountWritten(std::int64_t bytes);

}  // namespace Faults

#else

constexpr bool FaultHere(TFault) { return false; }

#endif
