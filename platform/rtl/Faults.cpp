// SPDX-License-Identifier: MIT
#include "platform/rtl/Faults.h"

#ifdef CALSTRIP_FAULTS

#include <algorithm>
#include <array>
#include <csignal>

namespace {

// Keeps a call count and an armed call number for each kind of fault and, apart from them, a byte
// limit for writes. A write asks BytesBeforeStop how much may go, then reports what went to
// CountWritten, which stops the process at the limit.
struct TArming {
    std::int64_t Nth = 0;
    std::int64_t Calls = 0;
    bool Fired = false;
};

// One arming a kind; FontLoad is the last kind.
constexpr std::size_t FaultKinds = static_cast<std::size_t>(TFault::FontLoad) + 1;

// Plain globals: the allocation hook runs before and after every static object's life.
constinit std::array<TArming, FaultKinds> Armings{};
constinit std::int64_t StopAt = 0;
constinit std::int64_t Written = 0;

TArming& Of(TFault kind) { return Armings[static_cast<std::size_t>(kind)]; }

}  // namespace

bool FaultHere(TFault kind)
{
    TArming& arming = Of(kind);
    ++arming.Calls;
    // The count runs on past Nth, so an armed fault fires once and later calls succeed.
    if (arming.Nth == 0 || arming.Calls != arming.Nth)
        return false;
    arming.Fired = true;
    return true;
}

namespace Faults {

void Arm(TFault kind, std::int64_t nth) { Of(kind) = TArming{nth, 0, false}; }

void DisarmAll()
{
    Armings.fill(TArming{});
    StopAt = 0;
    Written = 0;
}

std::int64_t Calls(TFault kind) { return Of(kind).Calls; }

bool Fired(TFault kind) { return Of(kind).Fired; }

void StopAfterBytes(std::int64_t bytes)
{
    StopAt = bytes;
    Written = 0;
}

std::size_t BytesBeforeStop(std::size_t size)
{
    if (StopAt <= 0)
        return size;
    // With a stop at 100 and 60 bytes written, a write of 64 is cut to 40.
    return std::min(size, static_cast<std::size_t>(StopAt - Written));
}

void CountWritten(std::int64_t bytes)
{
    Written += bytes;
    if (StopAt > 0 && Written >= StopAt) {
        // Cleared before the signal, so that a resumed process writes on without a limit.
        StopAt = 0;
        std::raise(SIGSTOP);
    }
}

}  // namespace Faults

#endif
