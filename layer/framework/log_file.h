// A log of lines in the folder "SysLog" beside the resource folder. Nothing in the layer writes
// to it; it is there for a developer.
#pragma once

#include "layer/framework/text_functions.h"

#include <array>
#include <span>
#include <string_view>

inline constexpr const char* kLogFolder = "SysLog";

// A log file's name: a plain file name inside the log folder. Empty names, names with a path
// separator ("/" or "\"), with ".." or with a NUL byte are refused, so a caller's text cannot
// reach a file outside the folder.
bool isLogFileName(std::string_view fileName);

// Appends (mode "a") or writes (mode "w") one line to the log file: format filled with the values
// by the layer's formatter (a value is never read as a format), then a line feed. Modes are the
// standard file-open modes "r", "w", "a", with "+" and "b" as they allow; "r" opens the file for
// reading only, so nothing is written. A refused name or mode, a missing folder or a file that
// cannot be opened: nothing happens, and nothing is reported.
void luaLogFileArgs(std::string_view fileName, std::string_view mode, std::string_view format,
                    std::span<const TextArg> args);

template <class... Args>
void luaLogFile(std::string_view fileName, std::string_view mode, std::string_view format, const Args&... args) {
    const std::array<TextArg, sizeof...(Args)> list{TextArg(args)...};
    luaLogFileArgs(fileName, mode, format, list);
}
