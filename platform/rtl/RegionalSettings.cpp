// SPDX-License-Identifier: MIT
#include "platform/rtl/RegionalSettings.h"

#include "platform/rtl/InputExcerpt.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/FileSystem.h"

namespace {

// A warning names the profile's file by its whole path, so that the file can be found; only
// a path longer than any file's can be is cut.
std::string QuotedPath(const std::string& path) { return InputExcerpt(path, PATH_MAX); }

// A profile is a few lines; anything bigger is no profile, and reading it could take
// as long as the file is.
constexpr off_t MaximumProfileSize = 1 << 20;

std::optional<RegionalSettings> SettingsInForce;
unsigned SettingsVersion = 0;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The file's text, or nullopt with the reason in `problem` (empty for a missing file).
std::optional<std::string> ReadProfileText(const std::string& path, std::string& problem)
{
    // Non-blocking, so that a FIFO named as the profile cannot stall the start.
    FileSystem::TFileDescriptor file(FileSystem::Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.IsOpen()) {
        if (errno != ENOENT && errno != ENOTDIR)
            problem = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status;
    if (fstat(file.Get(), &status) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "not a regular file";
        return std::nullopt;
    }
    if (status.st_size > MaximumProfileSize) {
        problem = "larger than 1 MiB";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        ssize_t count = FileSystem::Read(file.Get(), text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    text.resize(filled);
    return text;
}

}  // namespace

std::string ProfilePath()
{
    std::string named = Environment("CALSTRIP_PROFILE");
    if (!named.empty())
        return named;
    // Only an absolute XDG_CONFIG_HOME counts, as the XDG base directory rules say.
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.starts_with('/'))
        return config + "/calstrip/profile.ini";
    std::string home = Environment("HOME");
    if (home.empty())
        return "";
    return home + "/.config/calstrip/profile.ini";
}

namespace {

// The settings of the profile file at `path`, its text as read (none, with the reason in
// `problem`, when it could not be; an empty reason for a missing file).
RegionalSettings SettingsFrom(const std::string& path, const std::optional<std::string>& text,
                              const std::string& problem, std::string& warning)
{
    warning.clear();
    if (!text) {
        if (!problem.empty())
            warning = QuotedPath(path) + ": cannot read the profile (" + problem + "); using the default date settings";
        return {};
    }
    std::string parseWarning;
    RegionalSettings settings = ParseProfile(*text, parseWarning);
    if (!parseWarning.empty())
        warning = QuotedPath(path) + ": " + parseWarning;
    return settings;
}

}  // namespace

RegionalSettings ReadProfile(const std::string& path, std::string& warning)
{
    warning.clear();
    if (path.empty())
        return {};
    std::string problem;
    const std::optional<std::string> text = ReadProfileText(path, problem);
    return SettingsFrom(path, text, problem, warning);
}

const ProfileFile& ProgramProfile()
{
    static const ProfileFile file = [] {
        ProfileFile read{ProfilePath(), std::nullopt, {}};
        if (!read.Path.empty())
            read.Text = ReadProfileText(read.Path, read.Problem);
        return read;
    }();
    return file;
}

const RegionalSettings& Regional()
{
    if (!SettingsInForce) {
        std::string warning;
        const ProfileFile& file = ProgramProfile();
        SettingsInForce
            = file.Path.empty() ? RegionalSettings{} : SettingsFrom(file.Path, file.Text, file.Problem, warning);
        if (!warning.empty())
            std::fprintf(stderr, "calstrip: %s\n", warning.c_str());
    }
    return *SettingsInForce;
}

void SetRegional(const RegionalSettings& settings)
{
    SettingsInForce = settings;
    ++SettingsVersion;
}

unsigned RegionalVersion() { return SettingsVersion; }

std::optional<std::string> ReadProfileFile(const std::string& path, std::string& problem)
{
    return ReadProfileText(path, problem);
}

std::string ProfileWarning(const std::string& path, const std::string& problem)
{
    return QuotedPath(path) + ": " + problem;
}
