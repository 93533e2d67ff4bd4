// The include rules of the tree, checked on the sources themselves:
//   - host/ never includes layer/;
//   - no file of layer/framework/ includes anything of layer/ outside layer/framework/: the
//     framework is the floor, and reaches a feature only through a slot of neighbours.h;
//   - outside layer/<folder>/, a header of that folder is included only through its face
//     layer/<folder>/<folder>.h (the framework, the shared base, excepted);
//   - a face, and every framework header, includes only host/ and layer/framework/ headers, so
//     that the headers never form a loop however the subsystems call each other;
//   - every folder of layer/ has its face;
//   - quoted includes are written from the top of the tree, so that none slips past these rules.
// Beside them, the one door to lookups over paths from the UI root: outside layer/framework/, no
// code of the layer calls the host's lookups by text path (ZUFunction::getUiNodeByIdlist...), looks
// a path constant up from the root itself (kPath.find()) or finds a child of the root by its tag
// (runningUiRoot()->getChildByTag(tag)); it goes through the framework's uiFind, getNewNode, or a
// Screen's, an Overlay's or a node's at/find.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const kTopFolders[] = {"host", "layer", "app", "tests", "bench", "fuzz"};

// "a/b/c.h" as its parts.
std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> out;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) out.push_back(part);
    return out;
}

// The subsystem folder a path of the tree lies in ("layer/hud/bars.cpp": "hud"); nothing for a
// path outside layer/<folder>/.
std::optional<std::string> folderOf(const std::string& path) {
    const auto p = partsOf(path);
    if (p.size() >= 3 && p[0] == "layer") return p[1];
    return std::nullopt;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isFace(const std::string& path) {
    const auto p = partsOf(path);
    return p.size() == 3 && p[0] == "layer" && p[2] == p[1] + ".h";
}

// The breaches of the rules by one file of the tree (its path from the top, its text), one line
// each: "<file>: <include>: <why>".
std::vector<std::string> breaches(const std::string& file, const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> out;
    const auto from = folderOf(file);
    const bool face = isFace(file);
    const bool frameworkHeader = from == "framework" && file.ends_with(".h");
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string inc = m[1];
        auto breach = [&](const char* why) { out.push_back(file + ": " + inc + ": " + why); };
        if (std::none_of(std::begin(kTopFolders), std::end(kTopFolders),
                         [&](const char* top) { return startsWith(inc, top) && inc[std::string(top).size()] == '/'; })) {
            breach("not written from the top of the tree");
            continue;
        }
        if (startsWith(file, "host/") && startsWith(inc, "layer/")) breach("host/ includes layer/");
        if (from == "framework" && startsWith(inc, "layer/") && !startsWith(inc, "layer/framework/"))
            breach("the framework includes a header of layer/ outside layer/framework/");
        if ((face || frameworkHeader) && !startsWith(inc, "host/") && !startsWith(inc, "layer/framework/"))
            breach(face ? "a face includes more than host/ and layer/framework/"
                        : "a framework header includes more than host/ and layer/framework/");
        const auto to = folderOf(inc);
        if (to && *to != "framework" && to != from && !isFace(inc)) breach("a private header of another folder");
    }
    return out;
}

// The lookups of one file of the layer that pass by the framework, one line each:
// "<file>:<line>: <what>". Tests and the framework itself may use the host's lookups.
std::vector<std::string> lookupBreaches(const std::string& file, const std::string& text) {
    static const std::regex hostLookup(R"(ZUFunction::getUiNodeByIdlist(AndParent)?\b)");
    // A path constant, indexed or not, and any steps added with then(), looked up with find().
    static const std::regex rootLookup(
        R"(\bk\w*(\[[^\]]*\])?(\s*\.\s*then\s*\(([^()]|\([^()]*\))*\))*\s*(\.|->)\s*find\s*\(\s*(\)|\{))");
    // The UI root taken into a name (`ZUNode* root = runningUiRoot();`), and any later assignment
    // to a name, which makes it something else.
    static const std::regex rootTaken(R"(\b(\w+)\s*=\s*runningUiRoot\s*\(\s*\))");
    static const std::regex assigned(R"(\b(\w+)\s*=(?!=))");
    std::vector<std::string> out;
    if (!startsWith(file, "layer/") || startsWith(file, "layer/framework/") || file.ends_with("_test.cpp") ||
        file.ends_with("_fixture.h"))
        return out;
    // A child of the UI root found by its tag, on the root itself or on a name that holds it.
    const auto childOfRoot = [](const std::vector<std::string>& names) {
        std::string root = R"(runningUiRoot\s*\(\s*\))";
        for (const std::string& name : names) root += "|" + name;
        return std::regex(R"(\b()" + root + R"()\s*(->|\.)\s*(getChildByTag|childByTag|getChildrenByTag|childAs)\b)");
    };
    std::vector<std::string> roots;  // the names that hold the UI root, as the file reads so far
    std::regex childLookup = childOfRoot(roots);
    std::stringstream lines(text);
    size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string code = line.substr(0, line.find("//"));
        const auto at = file + ":" + std::to_string(number) + ": ";
        if (std::regex_search(code, hostLookup)) out.push_back(at + "the host's lookup by text path");
        if (std::regex_search(code, rootLookup)) out.push_back(at + "a path looked up from the UI root by hand");
        if (code.find("runningUiRoot") == std::string::npos && roots.empty()) continue;
        if (std::regex_search(code, childLookup)) out.push_back(at + "a child of the UI root looked up by hand");
        const std::vector<std::string> before = roots;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), assigned); it != std::sregex_iterator(); ++it)
            std::erase(roots, (*it)[1].str());
        for (auto it = std::sregex_iterator(code.begin(), code.end(), rootTaken); it != std::sregex_iterator(); ++it)
            roots.push_back((*it)[1].str());
        if (roots != before) childLookup = childOfRoot(roots);
    }
    return out;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IncludeRules, TheCheckSeesEveryKindOfBreach) {
    struct Case {
        const char* file;
        const char* include;
        bool breach;
    };
    const Case cases[] = {
        {"layer/guide/gift_arrow.cpp", "layer/hud/unlock_tip.h", true},
        {"layer/guide/gift_arrow.cpp", "layer/hud/hud.h", false},
        {"layer/guide/gift_arrow.cpp", "layer/guide/guide_point.h", false},
        {"layer/guide/gift_arrow.cpp", "layer/framework/commands.h", false},
        {"layer/world/map_hooks.cpp", "layer/login/loading_screen.h", true},
        {"layer/world/map_hooks.cpp", "layer/login/login.h", false},
        {"layer/world/world.h", "layer/login/login.h", true},
        {"layer/framework/loader.cpp", "layer/login/login.h", true},
        {"layer/framework/loader.cpp", "layer/framework/layer.h", false},
        {"layer/framework/map_hooks.h", "layer/login/login.h", true},
        {"host/kit/node.cpp", "layer/hud/hud.h", true},
        {"layer/hud/hud.h", "layer/guide/guide.h", true},
        {"layer/hud/hud.h", "layer/hud/main_screen.h", true},
        {"layer/hud/hud.h", "layer/framework/module.h", false},
        {"layer/hud/hud.h", "host/kit/node.h", false},
        {"layer/hud/main_screen.h", "layer/guide/guide.h", false},
        {"tests/support/main_screen_fixture.h", "layer/hud/main_screen.h", true},
        {"bench/friend_bench.cpp", "layer/friend/new_friends.h", true},
        {"app/driver.cpp", "layer/hud/hud.h", false},
        {"host/host.cpp", "layer/framework/layer.h", true},
        {"layer/hud/bars.cpp", "unlock.h", true},
        {"layer/hud/bars.cpp", "../guide/guide_point.h", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!breaches(c.file, std::string("#include \"") + c.include + "\"\n").empty(), c.breach)
            << c.file << " including " << c.include;
    EXPECT_TRUE(breaches("layer/hud/bars.cpp", "#include <vector>\n// #include layer/guide/guide_point.h\n").empty());
    EXPECT_EQ(breaches("layer/hud/bars.cpp", "  #  include \"layer/guide/guide_point.h\"\n").size(), 1u);
}

// Every source of the tree, with its path from the top; the count of files.
template <class F>
size_t forEachSource(const fs::path& root, F&& f) {
    size_t files = 0;
    for (const char* top : kTopFolders) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
            ++files;
            f(fs::relative(p, root).generic_string(), readFile(p));
        }
    }
    return files;
}

TEST(IncludeRules, TheTreeKeepsThem) {
    const fs::path root = LAYER_SOURCE_DIR;
    std::vector<std::string> found;
    const size_t files = forEachSource(root, [&](const std::string& rel, const std::string& text) {
        for (auto& b : breaches(rel, text)) found.push_back(std::move(b));
    });
    EXPECT_GT(files, 100u) << "the sources were not found under " << root;
    std::string list;
    for (const auto& b : found) list += "\n  " + b;
    EXPECT_TRUE(found.empty()) << found.size() << " include(s) break the rules:" << list;

    std::vector<std::string> faceless;
    for (const auto& entry : fs::directory_iterator(root / "layer"))
        if (entry.is_directory() && !fs::exists(entry.path() / (entry.path().filename().string() + ".h")) &&
            entry.path().filename() != "framework")
            faceless.push_back(entry.path().filename().string());
    EXPECT_TRUE(faceless.empty()) << "folders of layer/ without their face layer/<folder>/<folder>.h: "
                                  << testing::PrintToString(faceless);
}

TEST(LookupRules, TheCheckSeesALookupThatPassesByTheFramework) {
    struct Case {
        const char* file;
        const char* line;
        bool breach;
    };
    const Case cases[] = {
        {"layer/hud/show_off.cpp", "auto e = ZUFunction::getUiNodeByIdlist(\"9000-21-7\");", true},
        {"layer/guide/guide_runners.cpp", "return ZUFunction::getUiNodeByIdlistAndParent(path, parent);", true},
        {"layer/lottery/money_tree.cpp", "NodePtr panel = kPanel.find();", true},
        {"layer/hud/unlock.cpp", "entry = paths.kGroupList.find({type, 1});", true},
        {"layer/gift/hall_window.cpp", "if (auto l = ZUTypeCast::as<ZUListBox>(kLists[i]->find())) {", true},
        {"layer/dungeon/copy_entries.cpp", "auto row = ZUTypeCast::castNodeToDragNode(kTeamStageRows.then(itemTag).find());", true},
        {"layer/guild/guild_list.cpp", "auto b = kRows.then({row, 2}).then(tagOf(id)).find();", true},
        {"layer/dungeon/copy_entries.cpp", "auto row = uiFind<ZUDragNode>(kTeamStageRows.then(itemTag));", false},
        {"layer/hud/show_off.cpp", "auto e = uiFind<ZUEdit>(kShowOffChatInputPath);", false},
        {"layer/hud/show_off.cpp", "auto it = kinds.find(kind);", false},
        {"layer/hud/show_off.cpp", "// once ZUFunction::getUiNodeByIdlist(path)", false},
        {"layer/framework/screen.h", "return ZUTypeCast::as<T>(ZUFunction::getUiNodeByIdlist(path));", false},
        {"layer/hud/show_off_test.cpp", "node(ZUFunction::getUiNodeByIdlist(\"9000\"));", false},
        {"app/driver.cpp", "ZUFunction::getUiNodeByIdlist(path)", false},
        {"layer/wing/give_wing.cpp", "ZUNode* root = runningUiRoot();\nreturn root ? root->getChildByTag(kGiveWingTag) : nullptr;", true},
        {"layer/hud/unlock_tip.cpp", "const ZUNode* ui = runningUiRoot();\nreturn ui && ui->childByTag(8004);", true},
        {"layer/guide/guide_runners.cpp", "auto stamina = runningUiRoot()->getChildByTag(5);", true},
        {"layer/wing/give_wing.cpp", "ZUNode* root = runningUiRoot();\nroot = wnd.get();\nreturn root->getChildByTag(3);", false},
        {"layer/wing/give_wing.cpp", "ZUNode* root = runningUiRoot();\nif (root) root->removeChildByTag(kGiveWingTag);", false},
        {"layer/wing/give_wing.cpp", "return uiFind(TagPath{kGiveWingTag});", false},
        {"layer/treasurehunt/hunt_exchange.cpp", "NodePtr root = getHuntPage();\nif (!root->getChildByTag(kPanel1Tag)) return;", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!lookupBreaches(c.file, std::string(c.line) + "\n").empty(), c.breach) << c.file << ": " << c.line;
}

TEST(LookupRules, TheLayerLooksPathsUpThroughTheFramework) {
    std::vector<std::string> found;
    forEachSource(LAYER_SOURCE_DIR, [&](const std::string& rel, const std::string& text) {
        for (auto& b : lookupBreaches(rel, text)) found.push_back(std::move(b));
    });
    std::string list;
    for (const auto& b : found) list += "\n  " + b;
    EXPECT_TRUE(found.empty()) << found.size() << " lookup(s) pass by the framework:" << list;
}

}  // namespace
