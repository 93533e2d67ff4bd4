// layer/PENDING.md lists every placeholder that the pending.cpp files trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A trace name "A.B" is listed as `A.B`, `A::B`, or as a call of B on a line that names A:: (a
// singleton's method, `A::getSingleton()->B(...)`); any other name as itself.
bool listed(const std::string& list, const std::string& name) {
    if (list.find('`' + name) != std::string::npos) return true;
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string owner = name.substr(0, dot), method = name.substr(dot + 1);
    if (list.find('`' + owner + "::" + method) != std::string::npos) return true;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);)
        if (line.find(owner + "::") != std::string::npos && line.find(method + '(') != std::string::npos) return true;
    return false;
}

TEST(PendingList, EveryTracedPlaceholderIsListed) {
    const fs::path root = LAYER_SOURCE_DIR;
    const std::string list = readFile(root / "layer/PENDING.md");
    ASSERT_FALSE(list.empty()) << "layer/PENDING.md";
    const std::regex traced(R"re(pending::called\("([^"]+)")re");
    std::vector<std::string> missing;
    size_t names = 0, files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "layer")) {
        if (!entry.is_regular_file() || entry.path().filename() != "pending.cpp") continue;
        ++files;
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), traced); it != std::sregex_iterator(); ++it) {
            ++names;
            const std::string name = (*it)[1];
            if (!listed(list, name)) missing.push_back(fs::relative(entry.path(), root).generic_string() + ": " + name);
        }
    }
    // While the list names stand-ins, their files must have been found and read.
    if (list.find("\n- ") != std::string::npos) {
        EXPECT_GT(files, 0u) << "the pending files were found";
        EXPECT_GT(names, 0u) << "their traced names were read";
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
