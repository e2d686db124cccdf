// SPDX-License-Identifier: MIT
// Stores that fail in the middle: every file call of a store failing in turn, and a store
// stopped after some bytes and killed. Each time the old file is there byte for byte, unless
// the failure came after the new file took its place.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/rtl/AtomicFile.h"
#include "platform/rtl/FileSystem.h"
#include "tests/faults/FaultSweep.h"
#include "tests/rtl/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class StoreFaults : public ::testing::Test {
protected:
    StoreFaults()
    {
        Path = Folder / "form.txt";
        std::ofstream(Path, std::ios::binary) << Old;
    }

    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), {})); }

    const std::string Old = std::string(5000, 'o') + "\nend\n";
    const std::string New = std::string(200000, 'n');
    TempFolder Temp;
    const fs::path& Folder = Temp.Path();
    fs::path Path;
};

TEST_F(StoreFaults, AFailedOpenOrWriteKeepsTheOldFileAndNamesTheReason)
{
    // A large store takes several writes only when the system cuts them short; one write
    // call fails here, whichever it is.
    for (TFault kind : {TFault::FileOpen, TFault::FileWrite}) {
        bool stored = false;
        std::int64_t failed = SweepFaults(
            kind,
            [&](std::int64_t) {
                stored = false;
                try {
                    WriteFileAtomically(Path, New);
                    stored = true;
                } catch (const EInOutError& error) {
                    EXPECT_EQ(std::string(error.what()), "cannot write " + Path.string() + ": No space left on device");
                }
            },
            [&](std::int64_t nth, bool fired) {
                EXPECT_EQ(stored, !fired) << "call " << nth;
                EXPECT_EQ(Contents(Path), stored ? New : Old) << "call " << nth;
                EXPECT_EQ(Entries(), 1u) << "call " << nth << ": the temporary file is left";
                std::ofstream(Path, std::ios::binary) << Old;
            });
        EXPECT_GE(failed, 1) << "no call of the kind was made";
    }
}

// The temporary file's flush to the disk fails (a write error that only the flush reports):
// the store fails and the old file stays. The folder's flush after the rename fails too: the
// new file has taken the old one's place by then, and the store succeeds.
TEST_F(StoreFaults, AFailedFlushOfTheNewFileKeepsTheOldFile)
{
    bool stored = false;
    std::int64_t failed = SweepFaults(
        TFault::FileSync,
        [&](std::int64_t) {
            stored = false;
            try {
                WriteFileAtomically(Path, New);
                stored = true;
            } catch (const EInOutError& error) {
                EXPECT_EQ(std::string(error.what()), "cannot write " + Path.string() + ": Input/output error");
            }
        },
        [&](std::int64_t nth, bool) {
            EXPECT_EQ(stored, nth != 1) << "flush " << nth;
            EXPECT_EQ(Contents(Path), stored ? New : Old) << "flush " << nth;
            EXPECT_EQ(Entries(), 1u) << "flush " << nth << ": the temporary file is left";
            std::ofstream(Path, std::ios::binary) << Old;
        });
    EXPECT_EQ(failed, 2) << "the file and its folder are flushed";
}

// A child stops itself after some bytes of a large store and is killed there: the old file
// is whole. Only the temporary file beside it is left, as a kill leaves it.
TEST_F(StoreFaults, AStoreKilledInTheMiddleKeepsTheOldFile)
{
    for (std::int64_t bytes : {1, 4096, 1 << 20}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Faults::StopAfterBytes(bytes);
            WriteFileAtomically(Path, std::string(4 << 20, 'n'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the child ended before " << bytes << " bytes";
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(Contents(Path), Old) << "killed after " << bytes << " bytes";
    }
}

}  // namespace
