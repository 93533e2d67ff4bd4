#include "host/sys/files.h"

#include "host/host.h"
#include "host/sys/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void countCall() {
    if (Host* host = Host::current()) host->resources().countFileSystemCall();
}

bool isRegularFile(const std::string& path) {
    countCall();
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Syncs the folder that holds `path` (the current folder for a bare name).
bool syncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool ZUFile::isFileExists(std::string_view path) { return !path.empty() && isRegularFile(std::string(path)); }

ZUInputStream::ZUInputStream(std::vector<uint8_t> content) : m_reader(0, std::move(content)) {}

std::shared_ptr<ZUInputStream> ZUInputStream::streamWithFile(std::string_view path) {
    const std::string p(path);
    if (p.empty()) return nullptr;
    countCall();
    const WholeFile file = readWholeFile(p);
    if (!file.refused.empty()) hostTrace("streamWithFile " + p + ": " + file.refused + "; read as absent");
    if (!file.text) return nullptr;
    return std::make_shared<ZUInputStream>(std::vector<uint8_t>(file.text->begin(), file.text->end()));
}

std::shared_ptr<ZUOutputStream> ZUOutputStream::stream() { return std::make_shared<ZUOutputStream>(); }

bool ZUOutputStream::saveToFile(std::string_view path) const {
    const std::string target(path);
    if (target.empty()) return false;
    const std::string temp = target + ".tmp";
    countCall();
    // A temporary file left by an earlier save goes first (a link goes as a link: unlink never
    // follows it); the new one is made afresh, never through a link planted in between.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        hostTrace("saveToFile " + target + ": cannot remove the old temporary file (" + std::strerror(errno) + ")");
        return false;
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        hostTrace("saveToFile " + target + ": cannot write the temporary file (" + std::strerror(errno) + ")");
        return false;
    }
    const bool written = writeAll(fd, bytes()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        hostTrace("saveToFile " + target + ": not written (" + std::strerror(errno) + ")");
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lasts a power loss only once the folder holding the name is on the disk too.
    if (!syncFolderOf(target)) {
        hostTrace("saveToFile " + target + ": the folder was not synced (" + std::strerror(errno) + ")");
        return false;
    }
    return true;
}
