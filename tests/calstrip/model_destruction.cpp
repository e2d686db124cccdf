// SPDX-License-Identifier: MIT
// Destroying the strip frees each owned object exactly once, About first and DateTextFont
// last. The frees are observed through this test program's own operator delete.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/calstrip/StripFixture.h"

namespace {

// Plain storage, so that recording a free allocates nothing.
bool recordingFrees = false;
void* freed[64];
int freedCount = 0;

void RecordFree(void* pointer)
{
    if (recordingFrees && pointer && freedCount < 64)
        freed[freedCount++] = pointer;
}

}  // namespace

// This program's own allocation functions, over malloc and free. The compiler takes the
// malloc in one and the free in the other for a mismatch; here they are the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (void* pointer = std::malloc(size ? size : 1))
        return pointer;
    throw std::bad_alloc();
}

void operator delete(void* pointer) noexcept
{
    RecordFree(pointer);
    std::free(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    RecordFree(pointer);
    std::free(pointer);
}

TEST(Destruction, FreesTheOwnedObjectsOnceEachInOrder)
{
    // A memory checker that brings its own operator delete hides the frees from this one.
    freedCount = 0;
    recordingFrees = true;
    int* volatile probe = new int(0);
    delete probe;
    recordingFrees = false;
    if (freedCount == 0)
        GTEST_SKIP() << "operator delete is not this program's own";

    FixedWorld world(std::chrono::year(1996) / 7 / 3);
    auto* strip = new TCalstrip(nullptr);
    std::vector<void*> owned = {strip->About(), strip->SelectedStartDate(), strip->SelectedEndDate(),
                                strip->SelectedDay(), strip->DateTextFont()};

    freedCount = 0;
    recordingFrees = true;
    delete strip;
    recordingFrees = false;

    std::vector<void*> ownedFrees;
    for (int i = 0; i < freedCount; ++i) {
        if (std::find(owned.begin(), owned.end(), freed[i]) != owned.end())
            ownedFrees.push_back(freed[i]);
    }
    EXPECT_EQ(ownedFrees, owned);
}
