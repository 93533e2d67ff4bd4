/*
 * Writes one formatted line to a log file, opening the file anew for each call and closing it on
 * return. The name is checked first, then the mode, then the host's resource folder, and a failure
 * at any of these steps returns before a file is opened. The log folder is reached from the
 * resource folder through "..".
 */
#include "layer/framework/log_file.h"

#include "host/sys/resources.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// How a standard open mode opens the file for writing; nothing for a mode that writes nothing
// ("r", "rb") or is no standard mode.
std::optional<std::ios::openmode> writeMode(std::string_view mode) {
    if (mode.empty()) return std::nullopt;
    std::string rest(mode.substr(1));
    bool plus = false, binary = false;
    for (char c : rest) {
        // A flag already set means a repeated letter: "a+b" passes, "w+b+" fails at its second
        // plus.
        bool& flag = c == '+' ? plus : binary;
        if ((c != '+' && c != 'b') || flag) return std::nullopt;  // unknown or repeated
        flag = true;
    }
    const std::ios::openmode bin = binary ? std::ios::binary : std::ios::openmode{};
    switch (mode[0]) {
        case 'w': return std::ios::out | std::ios::trunc | bin;
        case 'a': return std::ios::out | std::ios::app | bin;
        // With in and out together the file is neither created nor emptied, so "r+" needs an
        // existing one.
        case 'r': return plus ? std::optional(std::ios::in | std::ios::out | bin) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

bool isLogFileName(std::string_view fileName) {
    if (fileName.empty() || fileName == ".") return false;
    // The length 3 keeps the NUL in the set; without it the literal would end before the NUL.
    if (fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return fileName.find("..") == std::string_view::npos;
}

void luaLogFileArgs(std::string_view fileName, std::string_view mode, std::string_view format,
                    std::span<const TextArg> args) {
    if (!isLogFileName(fileName)) return;
    const std::optional<std::ios::openmode> openMode = writeMode(mode);
    if (!openMode) return;
    ZUPath* paths = ZUPath::getSingleton();
    const std::string resources = paths ? paths->getResourcePath() : std::string();
    if (resources.empty()) return;

    const std::filesystem::path file =
        std::filesystem::path(resources) / ".." / kLogFolder / std::string(fileName);
    std::fstream out(file, *openMode);
    if (!out) return;
    out << formatTextArgs(format, args) << '\n';
}
