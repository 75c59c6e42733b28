/*
 * Keeps saved files whole across crashes. A save goes to a temporary name in the target's folder,
 * is synced and renamed over the target, and then the folder itself is synced; a failure up to the
 * rename removes the temporary and leaves the target untouched. Filesystem calls take an error
 * code, so their failures come back as results rather than exceptions.
 */
#include "engine/Storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes every byte, going on after short writes and interruptions.
bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A signal cut in before any byte was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAndSync(const std::filesystem::path& file, std::string_view content) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The sync must precede the caller's rename, or a power cut could leave the final name on
    // unfinished content.
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // Close comes first in the expression so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    return ok;
}

// Makes a rename in the folder last through a power cut. Best effort: a folder that
// cannot be synced still holds the new file.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool isTemporaryName(const std::string& name) {
    constexpr std::string_view suffix = ".tmp";
    // Strictly longer: a file called just .tmp is not taken for a temporary.
    return name.size() > suffix.size() &&
           std::string_view(name).substr(name.size() - suffix.size()) == suffix;
}

}  // namespace

std::filesystem::path userDataDir(const AppInfo& app) {
    char* raw = SDL_GetPrefPath(app.organisation.c_str(), app.application.c_str());
    if (raw == nullptr) {
        std::error_code ec;
        std::filesystem::path here = std::filesystem::current_path(ec);
        console(std::string("no user data folder (") + SDL_GetError() +
                "): settings and progress are kept in " + (ec ? "." : here.string()));
        return std::filesystem::path(".");
    }
    // SDL allocated the string, so it is copied into the path before being freed.
    std::filesystem::path dir(raw);
    SDL_free(raw);
    return dir;
}

bool folderWritable(const std::filesystem::path& folder) {
    std::filesystem::path probe = temporaryFor(folder / "probe");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

bool readFile(const std::filesystem::path& file, std::string& out) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) return false;
    std::string text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) text.append(buffer, n);
    if (std::ferror(f.get())) return false;
    // Assigned only after a complete read, so out keeps its old content on failure.
    out = std::move(text);
    return true;
}

std::filesystem::path temporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    // In process 42, save.json becomes save.json.42.tmp. Staying in the same folder lets the
    // rename stay within one filesystem.
    temp += "." + std::to_string(::getpid()) + ".tmp";
    return temp;
}

bool writeFileAtomic(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path temp = temporaryFor(file);
    std::error_code ec;
    if (!writeAndSync(temp, content)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const auto& entry = *it;
        // Kept apart from the loop's own code, so that one entry that fails does not end the
        // sweep.
        std::error_code typeEc;
        if (!isTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(typeEc))
            continue;
        std::error_code removeEc;
        if (std::filesystem::remove(entry.path(), removeEc))
            console("removed " + entry.path().string() + ", left by an interrupted save");
    }
}

bool setAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    // This ending does not match isTemporaryName, so the stale sweep leaves the file alone.
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) return false;
    console("kept the unreadable file as " + aside.string());
    return true;
}

}  // namespace engine
