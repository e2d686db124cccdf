// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/rtl/AtomicFile.h"
#include "platform/rtl/FileSystem.h"
#include "tests/rtl/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for each test, removed after it.
class StoreFixture : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the contents are in
    // the file before the path is returned.
    fs::path Put(const std::string& name, const std::string& contents)
    {
        fs::path path = Folder / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // Sorted because a directory is listed in no particular order. A temporary file left behind by
    // a store shows up as an extra name.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder Temp;
    // Refers into Temp, so it has to be declared after it.
    const fs::path& Folder = Temp.Path();
};

mode_t Mode(const fs::path& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Under the umask 022 a new file could not have the group's or others' write bit: the replaced
// file keeps its own mode all the same.
TEST_F(StoreFixture, ReplacesTheFileAndKeepsItsMode)
{
    mode_t old = umask(022);
    for (mode_t mode : {0640, 0664, 0666, 0602}) {
        fs::path path = Put("form.txt", "old");
        chmod(path.c_str(), mode);
        WriteFileAtomically(path, "new contents");
        EXPECT_EQ(Contents(path), "new contents");
        EXPECT_EQ(Mode(path), mode) << std::oct << mode;
        EXPECT_EQ(Names(), std::vector<std::string>{"form.txt"});
        fs::remove(path);
    }
    umask(old);
}

TEST_F(StoreFixture, CreatesAMissingFileUnderTheUmask)
{
    mode_t old = umask(022);
    WriteFileAtomically(Folder / "new.txt", "text");
    umask(old);
    EXPECT_EQ(Contents(Folder / "new.txt"), "text");
    EXPECT_EQ(Mode(Folder / "new.txt"), 0644u);
}

TEST_F(StoreFixture, FollowsASymbolicLinkAndKeepsIt)
{
    fs::path target = Put("target.txt", "old");
    // The link's target is relative and resolves against the link's own folder, not the current
    // directory.
    fs::create_symlink("target.txt", Folder / "link.txt");
    WriteFileAtomically(Folder / "link.txt", "through the link");
    EXPECT_TRUE(fs::is_symlink(Folder / "link.txt"));
    EXPECT_EQ(Contents(target), "through the link");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.txt", "target.txt"}));
}

TEST_F(StoreFixture, WritesADeviceInPlace)
{
    // Renaming a temporary file over the device would turn it into a regular file; the check below
    // shows it is still a character device.
    EXPECT_NO_THROW(WriteFileAtomically("/dev/null", "discarded"));
    struct stat status;
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST_F(StoreFixture, AFailureNamesThePathAndTheReason)
{
    struct TCase {
        std::string Path;
        std::string Message;
    };
    fs::create_directory(Folder / "folder");
    std::vector<TCase> cases = {
        {(Folder / "missing" / "form.txt").string(), "No such file or directory"},
        {(Folder / "folder").string(), "Is a directory"},
    };
    for (const TCase& test : cases) {
        try {
            WriteFileAtomically(test.Path, "text");
            ADD_FAILURE() << test.Path << " was written";
        } catch (const EInOutError& error) {
            EXPECT_EQ(std::string(error.what()), "cannot write " + test.Path + ": " + test.Message);
        }
    }
}

// A child stores under a file-size limit: the store fails with the system's reason, and the
// old file is there byte for byte, with no temporary file beside it.
TEST_F(StoreFixture, AStoreOverTheFileSizeLimitKeepsTheOldFile)
{
    std::string old(3000, 'o');
    fs::path path = Put("form.txt", old);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills the process. Ignored, it lets the write fail with an error
        // that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit lies above the 3000 bytes of the old file and below the 100000 of the new one,
        // so the store fails partway.
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteFileAtomically(path, std::string(100000, 'n'));
            // _exit skips destructors and the test runner's own ending in the child, which would
            // otherwise remove the folder the parent still checks.
            _exit(1);
        } catch (const EInOutError& error) {
            _exit(std::string(error.what()) == "cannot write " + path.string() + ": File too large" ? 0 : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the store succeeded, 2: another message";
    EXPECT_EQ(Contents(path), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"form.txt"});
}

constexpr int CannotChangeUser = 77;

// Runs check in a child process as a user who is not root: the tests' own user, or nobody
// (65534) when they run as root, with the folder handed over to it. Returns the child's exit
// status, or nullopt when the user cannot be changed here.
std::optional<int> ExitStatusAsUserNotRoot(const fs::path& folder, const std::function<int()>& check)
{
    pid_t child = fork();
    if (child < 0)
        return 3;
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0
            && (chown(folder.c_str(), Nobody, Nobody) != 0 || setgroups(0, nullptr) != 0 || setgid(Nobody) != 0
                || setuid(Nobody) != 0))
            _exit(CannotChangeUser);
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 3;
    if (WEXITSTATUS(status) == CannotChangeUser)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// The rename would need only the folder's permission; the file's own is what a store obeys.
TEST_F(StoreFixture, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    fs::path path = Folder / "form.txt";
    std::optional<int> status = ExitStatusAsUserNotRoot(Folder, [&] {
        std::ofstream(path, std::ios::binary) << "old";
        chmod(path.c_str(), 0444);
        try {
            WriteFileAtomically(path, "new");
            return 1;
        } catch (const EInOutError& error) {
            return std::string(error.what()) == "cannot write " + path.string() + ": Permission denied" ? 0 : 2;
        }
    });
    if (!status)
        GTEST_SKIP() << "cannot run as a user who is not root here";
    EXPECT_EQ(status, 0) << "1: the file was replaced, 2: another message";
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Mode(path), 0444u);
    EXPECT_EQ(Names(), std::vector<std::string>{"form.txt"});
}

// Root may write any file in place, so a store replaces a read-only one for it, keeping its mode.
TEST_F(StoreFixture, AReadOnlyFileIsReplacedForRoot)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "not root";
    fs::path path = Put("form.txt", "old");
    chmod(path.c_str(), 0444);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(Contents(path), "new");
    EXPECT_EQ(Mode(path), 0444u);
}

}  // namespace
