// Start-up: the loader module, which the host runs once before the first scene.
//
// It reads the module list (common/kodu/koducfg_res1.ini; koducfg_res2.ini for client versions
// up to 325) and runs each listed module in order, each under the error handler, so that a
// module that fails keeps what it defined before the failure and the next one still loads.
//
// A list line is a path below common/kodu/; the file there stands for the module whose name is
// the file's base name without its extension ("framework/global000.mod" runs global000). Its
// content is not read.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kModuleFolder = "common/kodu/";
inline constexpr const char* kModuleList = "common/kodu/koducfg_res1.ini";
inline constexpr const char* kModuleListOld = "common/kodu/koducfg_res2.ini";  // versions up to 325

// The loader's entry, called by the host at start-up.
void setRequireSearchPath();
// The error handler each module runs under: it swallows the error and does nothing else.
void __G__TRACKBACK__(const std::string& message);
// The module name a module file stands for (a view of the path).
std::string_view moduleNameIn(std::string_view path);
std::string moduleNameOfPath(const std::string& path);
