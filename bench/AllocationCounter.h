// SPDX-License-Identifier: MIT
#pragma once
// Counts the heap allocations the program makes through operator new, so that a benchmark
// can report how many a measured operation makes.

#include <cstdint>

// The allocations through operator new that this thread has made.
std::uint64_t AllocationCount();
