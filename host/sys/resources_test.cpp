#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"
#include "tests/support/bounded_child.h"
#include "tests/support/pack_index.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace fs = std::filesystem;

class ResourcePack : public ::testing::Test {
protected:
    ResourcePack() {
        // A folder of its own each run: a pack at a path that an earlier run in this process set
        // as a root would be shared (and watched) from the first host on.
        static int runs = 0;
        dir = fs::temp_directory_path() / ("pack-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "img");
        fs::create_directories(dir / "layouts");
        fs::create_directories(dir / "text");
        write("img/a.png", "png");
        write("img/b.jpg", "jpg");
        write("manifest.txt", "# virtual\nimg/virtual.png\r\nani/walk\n");
        write("text/strings.json", R"({"str0468": "Mail box", "str0001": "Open"})");
        write("layouts/8006.json", R"({"window": {"kind": "window", "size": [200, 100], "text": "str0468",
            "children": [{"kind": "button", "tag": 1, "text": "str0001"},
                         {"kind": "multipage", "tag": 2, "children": [{"kind": "node"}, {"kind": "node"}]}]}})");
        write("layouts/101.json", R"({"package": [{"kind": "label", "tag": 7, "text": "plain"}]})");
        write("layouts/9.json", "{ not json");
        host.loadResourcePack(dir.string());
    }
    ~ResourcePack() override { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    fs::path dir;
    Host host;
};

TEST_F(ResourcePack, ResolvesPresentAndListedFilesAndNothingElse) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    struct Case {
        const char* path;
        std::string want;  // "" = missing
    };
    const Case cases[] = {
        {"img/a.png", root + "/img/a.png"},
        {"img/a.pn", root + "/img/a.png"},
        {"img/b.jp", root + "/img/b.jpg"},
        {"img/virtual.png", root + "/img/virtual.png"},
        {"img/../img/a.png", root + "/img/a.png"},
        {"./img/a.png", root + "/img/a.png"},
        {"img/missing.png", ""},
        {"img/c.pn", ""},
        {"../pack/img/a.png", ""},
        {"img/../../etc/passwd", ""},
        {"/etc/passwd", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        auto got = getRealUIResourcePath(c.path);
        EXPECT_EQ(got ? got->getData() : std::string(), c.want) << c.path;
        EXPECT_EQ(RES(c.path), c.want) << c.path;
    }
    EXPECT_TRUE(ZUPath::getSingleton()->getResourceFile(nullptr, "manifest.txt"));
    EXPECT_TRUE(host.resources().hasAnimation("walk", 0, 0));
}

// A shortened name stands only for its ".png" or ".jpg" name, and a name of its own comes first;
// names that differ in a last letter are each their own, long or short.
TEST_F(ResourcePack, AShortenedNameStandsForItsPictureOnly) {
    for (const char* file : {"img/bag", "img/e.pn", "img/e.png", "x.png", "img/a-long-name-of-a-picture-0001.jpg"}) write(file, "x");
    Host h;
    ASSERT_TRUE(h.loadResourcePack(dir.string()));
    const std::string root = fs::absolute(dir).lexically_normal().string();
    struct Case {
        const char* path;
        std::string want;  // "" = missing
    };
    const Case cases[] = {
        {"img/bag", root + "/img/bag"},
        {"img/ba", ""},
        {"img/e.pn", root + "/img/e.pn"},
        {"img/e.png", root + "/img/e.png"},
        {"x.png", root + "/x.png"},
        {"x.pn", root + "/x.png"},
        {"x.p", ""},
        {"img/a-long-name-of-a-picture-0001.jp", root + "/img/a-long-name-of-a-picture-0001.jpg"},
        {"img/a-long-name-of-a-picture-0001.j", ""},
        {"img/a.pngg", ""},
        {"img/a.pnG", ""},
        {"img/b.pn", ""},
        {"img/a.jp", ""},
    };
    for (const Case& c : cases) {
        const std::string* got = h.resources().lookup(c.path);
        EXPECT_EQ(got ? *got : std::string(), c.want) << c.path;
    }
}

TEST_F(ResourcePack, AResolvedPathResolvesToItselfAndStaysInsideTheRoot) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    EXPECT_EQ(RES(RES("img/a.pn")), root + "/img/a.png");
    EXPECT_NE(ZUImage::imageWithFile(RES("img/a.png")), nullptr);
    EXPECT_EQ(RES(root + "/img/missing.png"), "");
    EXPECT_EQ(RES(root + "/../pack/img/a.png"), "");
    EXPECT_EQ(RES(root + "x/img/a.png"), "");
}

// The pack is indexed when it loads, so lookups ask the file system nothing, hit or miss.
TEST_F(ResourcePack, LookupsMakeNoFileSystemCall) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    const size_t before = host.resources().fileSystemCalls();
    for (const char* path : {"img/a.png", "img/a.pn", "img/b.jp", "img/virtual.pn", "img/missing.png", "img/c.pn",
                             "./img//a.png", "../x.png", "ani/walk"}) {
        RES(path);
        getRealUIResourcePath(path);
        ZUImage::imageWithFile(path);
    }
    RES(root + "/img/a.png");
    host.resources().hasAnimation("walk", 0, 0);
    EXPECT_EQ(host.resources().fileSystemCalls(), before);
    EXPECT_EQ(RES("img/virtual.pn"), root + "/img/virtual.png");
}

TEST_F(ResourcePack, TheIndexHoldsWhatWasThereWhenThePackLoaded) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    // A file of the shortened name itself comes before the file it would stand for.
    write("img/d.pn", "pn");
    write("img/d.png", "png");
    // A folder linked into the pack counts as its own.
    const fs::path outside = dir.string() + "-linked";
    fs::create_directories(outside);
    std::ofstream(outside / "x.jpg") << "jpg";
    fs::create_directory_symlink(outside, dir / "linked");
    EXPECT_EQ(RES("img/d.pn"), "") << "put there after the pack loaded";
    ASSERT_TRUE(host.resources().setRoot(dir.string()));
    EXPECT_EQ(RES("img/d.pn"), root + "/img/d.pn");
    EXPECT_EQ(RES("img/d.png"), root + "/img/d.png");
    EXPECT_EQ(RES("linked/x.jp"), root + "/linked/x.jpg");
    EXPECT_EQ(host.resources().readText("img/d.pn"), "pn");
    EXPECT_EQ(host.resources().readText("img/virtual.png"), std::nullopt) << "a manifest name has no text";
    fs::remove_all(outside);
}

TEST_F(ResourcePack, LinksToFoldersAlreadyWalkedAreNotWalkedAgain) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    fs::create_directory_symlink(".", dir / "a");
    fs::create_directory_symlink(".", dir / "b");
    fs::create_directory_symlink("img", dir / "pictures");
    fs::create_directory_symlink("img", dir / "images");
    host.traceLog().clear();
    ASSERT_TRUE(host.resources().setRoot(dir.string()));
    auto count = [&](const std::string& line) { return std::count(host.traceLog().begin(), host.traceLog().end(), line); };
    EXPECT_EQ(count("resources: the folder link a leads to a folder above it; not walked"), 1);
    EXPECT_EQ(count("resources: the folder link b leads to a folder above it; not walked"), 1);
    EXPECT_EQ(count("resources: 2 folders reached again through links, indexed once"), 1)
        << "img is walked once, under its own name";
    EXPECT_EQ(RES("img/a.png"), root + "/img/a.png");
    EXPECT_EQ(RES("a/img/a.png"), "");
    EXPECT_EQ(RES("pictures/a.png"), "");
}

// What a pack's index (written beside it) stands for: the answers of a host that lists every folder.
class IndexedPack : public ResourcePack {
protected:
    IndexedPack() {
        fs::create_directories(outside());
        std::ofstream(outside() / "x.jpg") << "jpg";
        fs::create_directory_symlink(outside(), dir / "linked");
        fs::create_directory_symlink(".", dir / "loop");
    }
    ~IndexedPack() override {
        fs::remove_all(outside());
        fs::remove(index());
    }
    fs::path outside() const { return dir.string() + "-linked"; }
    fs::path index() const { return dir.string() + ".index"; }
    // Writes the index with every folder in it, however lately it changed.
    void writeIndex() {
        std::string error;
        ASSERT_TRUE(Resources::writeIndex(dir.string(), error, std::chrono::system_clock::now() + std::chrono::hours(1))) << error;
    }
    // Sets every folder's modification time an hour back, so that any change to one moves it.
    void ageFolders() {
        for (const fs::path& folder : {dir, dir / "img", dir / "layouts", dir / "text", outside()})
            fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // A file below the root written again as it was: the pack is dropped, no folder changes.
    void dropShared() { write("img/a.png", "png"); }
    // What a host on the pack answers, each path a line: its lookup, and whether it reads a text.
    static std::string answers(Host& h) {
        std::string out;
        for (const char* path : {"img/a.png", "img/a.pn", "img/b.jp", "img/c.png", "img/virtual.png", "img/virtual.pn",
                                 "linked/x.jpg", "linked/x.jp", "loop/img/a.png", "manifest.txt", "text/strings.json",
                                 "text/other.json", "layouts/9.json", "sounds/s.mp3", "img/missing.png"}) {
            const std::string* full = h.resources().lookup(path);
            out += std::string(path) + " " + (full ? *full : "-") + (h.resources().readText(path) ? " text" : "") + "\n";
        }
        for (const std::string& line : h.traceLog())
            if (line.rfind("resources:", 0) == 0) out += line + "\n";
        return out;
    }
    std::string writtenIndex() const {
        std::ifstream file(index());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    // The line a refused index leaves in the trace.
    std::string refusedLine(const std::string& why) const {
        return "resources: the pack's index " + fs::absolute(dir).lexically_normal().string() + ".index: " + why +
               "; its folders are listed";
    }
    static size_t callsToLoad(Host& h, const fs::path& root) {
        const size_t before = h.resources().fileSystemCalls();
        EXPECT_TRUE(h.loadResourcePack(root.string()));
        return h.resources().fileSystemCalls() - before;
    }
};

// The pack's index stands in for listing its folders, its own and those linked in: the same
// names, the same trace lines, and no folder listed.
TEST_F(IndexedPack, GivesWhatListingEveryFolderGives) {
    Host listing;
    const size_t listingCalls = callsToLoad(listing, dir);
    writeIndex();
    const std::string written = writtenIndex();
    EXPECT_EQ(written, signedIndex(written.substr(written.find('\n') + 1)));
    EXPECT_EQ(written.substr(written.size() - 4), "end\n");
    dropShared();
    Host indexed;
    const size_t indexedCalls = callsToLoad(indexed, dir);
    EXPECT_EQ(answers(indexed), answers(listing));
    EXPECT_NE(answers(indexed).find("resources: the folder link loop leads to a folder above it; not walked"), std::string::npos);
    EXPECT_EQ(listingCalls - indexedCalls, 5u) << "the root, img, layouts, text and the folder linked in are not listed";
}

// A folder changed after the index was written is listed as it is now: a name made in it or
// removed from it, a folder made, a folder made again under its old name.
TEST_F(IndexedPack, AFolderChangedSinceTheIndexWasWrittenIsListedAsItIsNow) {
    ageFolders();
    writeIndex();
    write("img/c.png", "png");
    fs::remove(dir / "layouts/9.json");
    fs::create_directories(dir / "sounds");
    write("sounds/s.mp3", "mp3");
    fs::remove_all(dir / "text");
    fs::create_directories(dir / "text");
    write("text/other.json", "{}");
    Host indexed;
    const size_t indexedCalls = callsToLoad(indexed, dir);
    fs::remove(index());
    dropShared();
    Host listing;
    const size_t listingCalls = callsToLoad(listing, dir);
    EXPECT_EQ(answers(indexed), answers(listing));
    EXPECT_NE(answers(indexed).find("img/c.png " + fs::absolute(dir).lexically_normal().string() + "/img/c.png text"),
              std::string::npos);
    EXPECT_EQ(listingCalls - indexedCalls, 1u) << "only the folder linked in is as the index has it";
}

// A folder whose times are those of the last seconds may change again within one tick of the file
// system's clock without its times moving: it is left out of the index, and listed at every load.
TEST_F(IndexedPack, AFolderChangedInTheLastSecondsIsLeftOut) {
    ageFolders();  // its modification time: a change time cannot be set back
    std::string error;
    ASSERT_TRUE(Resources::writeIndex(dir.string(), error)) << error;
    std::ifstream file(index());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "pack index 2 4 912543605d90f000\nend\n");
}

// An index whose body does not read whole holds nothing, though its head is right: every folder
// is listed, and the refusal is traced once.
TEST_F(IndexedPack, AMalformedIndexHoldsNothing) {
    Host listing;
    const size_t listingCalls = callsToLoad(listing, dir);
    writeIndex();
    const std::string written = writtenIndex();
    const std::string body = written.substr(written.find('\n') + 1);
    const size_t firstName = body.find('\n', body.find("folder ")) + 1;  // "<type> <length> <name>"
    const size_t nameLength = body.find(' ', body.find(' ', firstName) + 1) + 1 - firstName;
    struct Case {
        const char* what;
        std::string text;
        std::string why;
    };
    const std::string unread = "a body that does not read as folder listings";
    const Case cases[] = {
        {"cut short", written.substr(0, written.size() - 4),
         "a body of " + std::to_string(body.size() - 4) + " bytes where its head says " + std::to_string(body.size())},
        {"another version", "pack index 3" + written.substr(written.find(' ', 11)),
         "a head other than \"pack index 2 <length> <checksum>\""},
        {"a name longer than the file", signedIndex(body.substr(0, firstName) + "8 99999 x\nend\n"), unread},
        {"a name with a slash", signedIndex(body.substr(0, firstName) + body.substr(firstName, nameLength) + "a/" +
                                            body.substr(firstName + nameLength + 2)), unread},
        {"a folder of fewer names than it says", signedIndex(body.substr(0, body.find('\n', firstName) + 1) + "end\n"), unread},
        {"a body that does not end", signedIndex(body.substr(0, body.size() - 4)), unread},
    };
    for (const Case& c : cases) {
        std::ofstream(index()) << c.text;
        dropShared();
        Host h;
        EXPECT_EQ(callsToLoad(h, dir), listingCalls) << c.what;
        EXPECT_EQ(answers(h), answers(listing) + refusedLine(c.why) + "\n") << c.what;
    }
}

// An index proves its own content: one whose body is not what its head line says, one of the
// version before, and one whose body does not read though its head is right, is refused with one
// trace line, and the pack loads as with no index.
TEST_F(IndexedPack, AnIndexThatIsNotWhatItsHeadSaysIsRefusedOnceAndThePackLoadsAsWithNone) {
    Host listing;
    const size_t listingCalls = callsToLoad(listing, dir);
    writeIndex();
    const std::string written = writtenIndex();
    const std::string body = written.substr(written.find('\n') + 1);
    ASSERT_EQ(written, signedIndex(body));
    const size_t strings = written.find(" strings.json\n");
    ASSERT_NE(strings, std::string::npos);
    std::string renamed = written;
    renamed[strings + 1] = 'X';  // "Xtrings.json": the text table would not be found
    std::string slashed = body;
    slashed[body.find(" strings.json\n") + 1] = '/';
    struct Case {
        const char* what;
        std::string text;
        std::string trace;
    };
    const Case cases[] = {
        {"a name changed", renamed, refusedLine("a body whose checksum is not its head's")},
        {"the version before", "pack index 1\n" + body, refusedLine("a head other than \"pack index 2 <length> <checksum>\"")},
        {"a checksum in capitals", "pack index 2 " + written.substr(13, written.find('\n') - 13 - 16) +
                                       [&] {
                                           std::string sum = written.substr(written.find('\n') - 16, 16);
                                           for (char& c : sum) c = static_cast<char>(std::toupper(c));
                                           return sum;
                                       }() + "\n" + body,
         refusedLine("a head other than \"pack index 2 <length> <checksum>\"")},
        {"a body grown", written + "end\n",
         refusedLine("a body of " + std::to_string(body.size() + 4) + " bytes where its head says " + std::to_string(body.size()))},
        {"a name with a slash, signed", signedIndex(slashed), refusedLine("a body that does not read as folder listings")},
    };
    for (const Case& c : cases) {
        { std::ofstream(index()) << c.text; }
        dropShared();
        Host h;
        EXPECT_EQ(callsToLoad(h, dir), listingCalls) << c.what;
        EXPECT_EQ(h.text().get("str0468"), "Mail box") << c.what;
        EXPECT_EQ(std::count(h.traceLog().begin(), h.traceLog().end(), c.trace), 1) << c.what;
        EXPECT_EQ(answers(h), answers(listing) + c.trace + "\n") << c.what;
    }
}

// No name of an index leads out of its folder: an index, rightly signed, that names "." or ".."
// (the root's parent, or a folder's above it) is refused with one trace line, and the pack loads
// as with no index, no folder above the root listed.
TEST_F(IndexedPack, AnIndexThatNamesAFolderByDotOrDotDotIsRefused) {
    Host listing;
    const size_t listingCalls = callsToLoad(listing, dir);
    writeIndex();
    const std::string body = indexBody(writtenIndex());
    // The body with one more name in the listing of its `nth` folder (the root's is the first).
    const auto withName = [&](size_t nth, const std::string& line) {
        size_t at = 0;
        for (size_t i = 0; i <= nth; ++i) at = body.find("folder ", at + (i > 0));
        const size_t countAt = body.rfind(' ', body.find('\n', at)) + 1;
        const size_t count = std::stoul(body.substr(countAt));
        return signedIndex(body.substr(0, countAt) + std::to_string(count + 1) + "\n" + line + "\n" +
                           body.substr(body.find('\n', at) + 1));
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"the root's parent", withName(0, "4 2 ..")},
        {"the parent of a folder below the root", withName(1, "4 2 ..")},
        {"the root itself", withName(0, "4 1 .")},
        {"a plain file named \"..\"", withName(0, "8 2 ..")},
    };
    for (const Case& c : cases) {
        { std::ofstream(index()) << c.text; }
        dropShared();
        Host h;
        EXPECT_EQ(callsToLoad(h, dir), listingCalls) << c.what;
        EXPECT_EQ(answers(h), answers(listing) + refusedLine("a body that does not read as folder listings") + "\n") << c.what;
    }
}

// The index is read only when it is a regular file of at most 16777216 bytes: a FIFO, a link to an
// endless device and a larger file are each refused with one trace line, and the start neither
// blocks nor grows (each load runs in a child stopped after ten seconds or 256 MB more; this
// process never shares the pack, so that no child takes it as it stood before the index changed).
TEST_F(IndexedPack, AnIndexThatIsNoRegularFileOrTooLargeIsRefusedWithoutReadingIt) {
    const auto load = [&] {
        return runBoundedChild([&] {
            Host h;
            return h.loadResourcePack(dir.string()) ? answers(h) : std::string("not loaded");
        });
    };
    const ChildRun listing = load();
    ASSERT_TRUE(listing.finished) << listing.why;
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string trace;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(index().c_str(), 0644), 0); }, refusedLine("not a regular file")},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", index()); }, refusedLine("not a regular file")},
        {"a folder", [&] { fs::create_directory(index()); }, refusedLine("not a regular file")},
        {"a file of 16777217 bytes", [&] { std::ofstream(index()) << signedIndex("end\n"); fs::resize_file(index(), 16777217); },
         refusedLine("larger than 16777216 bytes")},
        {"a file of 16777216 bytes", [&] { std::ofstream(index()) << signedIndex("end\n"); fs::resize_file(index(), 16777216); },
         refusedLine("a body of " + std::to_string(16777216 - 32) + " bytes where its head says 4")},
    };
    for (const Case& c : cases) {
        fs::remove_all(index());
        c.make();
        const ChildRun run = load();
        EXPECT_TRUE(run.finished) << c.what << ": " << run.why;
        EXPECT_EQ(run.text, listing.text + c.trace + "\n") << c.what;
    }
    fs::remove_all(index());
}

// A file of the pack read whole is read only when it is a regular file: a text table linked in
// from outside that has become a FIFO, or a link to an endless device, after the pack was shared
// is absent for the next host, traced, and neither blocks nor grows its start. (All of it in a
// child bounded in time: a child shares no pack of its parent's.)
TEST_F(ResourcePack, AFileOfThePackThatIsNoLongerARegularFileIsReadAsAbsent) {
    const fs::path outside = dir.string() + "-strings.json";
    fs::remove(dir / "text/strings.json");
    fs::create_symlink(outside, dir / "text/strings.json");
    const std::string trace = "resources: text/strings.json: not a regular file; read as absent";
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a FIFO", [&] { return ::mkfifo(outside.c_str(), 0644) == 0; }},
        {"a link to an endless device", [&] {
             std::error_code ec;
             fs::create_symlink("/dev/zero", outside, ec);
             return !ec;
         }},
    };
    for (const Case& c : cases) {
        std::ofstream(outside) << R"({"str0468": "Mail box"})";
        const ChildRun run = runBoundedChild([&] {
            Host first, second;  // the second shares the pack: its folders are not listed again
            if (!first.loadResourcePack(dir.string()) || !second.loadResourcePack(dir.string())) return std::string("not loaded");
            if (second.text().get("str0468") != "Mail box") return std::string("not read");
            fs::remove(outside);
            if (!c.make()) return std::string("not made");
            Host h;
            if (!h.loadResourcePack(dir.string())) return std::string("not loaded");
            std::string out = h.text().get("str0468") + "\n";
            for (const std::string& line : h.traceLog()) out += line + "\n";
            return out;
        });
        EXPECT_TRUE(run.finished) << c.what << ": " << run.why;
        EXPECT_EQ(run.text, "str0468\n" + trace + "\n") << c.what;
        fs::remove(outside);
    }
}

// A file the host needs that the pack lacks says so, naming it, once for each host that starts on
// the pack: the text table (without it every window shows its text keys) and a data table (when it
// is first asked for), missing, or with something other than a regular file in its place.
TEST_F(ResourcePack, AMissingTextTableOrDataTableIsTracedOnceForEachHost) {
    fs::create_directories(dir / "tables");
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> make;
        std::string trace;
    };
    const auto none = [](const fs::path&) {};
    const auto folder = [](const fs::path& p) { fs::create_directory(p); };
    const Case cases[] = {
        {"no text table", "text/strings.json", none, "resources: text/strings.json is missing; texts show their keys"},
        {"a folder for the text table", "text/strings.json", folder,
         "resources: text/strings.json is not a regular file; texts show their keys"},
        {"a FIFO for the text table", "text/strings.json", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "resources: text/strings.json is not a regular file; texts show their keys"},
        {"a broken link for the text table", "text/strings.json",
         [](const fs::path& p) { fs::create_symlink(p.string() + "-gone", p); },
         "resources: text/strings.json is not a regular file; texts show their keys"},
        {"no item table", "tables/item.json", none, "resources: tables/item.json is missing; the table has no rows"},
        {"a folder for the item table", "tables/item.json", folder,
         "resources: tables/item.json is not a regular file; the table has no rows"},
    };
    for (const Case& c : cases) {
        write("text/strings.json", R"({"str0468": "Mail box"})");
        write("tables/item.json", R"([{"id": 7, "name": "Iron Sword"}])");
        fs::remove(dir / c.file);
        c.make(dir / c.file);
        for (const char* which : {"first host", "second host"}) {  // the second shares the pack
            Host h;
            ASSERT_TRUE(h.loadResourcePack(dir.string()));
            h.text().get("str0468");
            TableParser& tables = h.facility<TableParser>();
            for (int asked = 0; asked < 2; ++asked) tables.getItemInfoByKey(7);
            std::vector<std::string> traced;
            for (const std::string& line : h.traceLog())
                if (line.find(".json") != std::string::npos) traced.push_back(line);
            EXPECT_EQ(traced, std::vector<std::string>{c.trace}) << c.what << ", " << which;
        }
        fs::remove_all(dir / c.file);
    }
}

namespace {

// A file that grows while it is read: the reader's descriptor (the one it will open) and one to
// grow the file through, set before the timer starts.
volatile sig_atomic_t g_readerFd = -1, g_growFd = -1, g_grown = 0;

// Grows the file to 32 MiB once the reader has read from it, and so has taken its size.
void growOnceReadFrom(int) {
    const int saved = errno;
    if (!g_grown && ::lseek(g_readerFd, 0, SEEK_CUR) > 0 && ::ftruncate(g_growFd, off_t{32} << 20) == 0) g_grown = 1;
    errno = saved;
}

}  // namespace

// A file of 16777216 bytes when it is opened that grows while it is read is refused at the
// 16777217th byte: its text is not taken, cut short or whole (the read runs in a child, its
// timer growing the file every 100 microseconds until the reader has read from it).
TEST(WholeFile, AFileThatGrowsPastTheLimitWhileItIsReadIsRefused) {
    const fs::path file = fs::temp_directory_path() / ("growing-" + std::to_string(::getpid()));
    std::ofstream(file) << "";
    fs::resize_file(file, 16777216);
    const ChildRun run = runBoundedChild([&] {
        g_growFd = ::open(file.c_str(), O_WRONLY);
        const int next = ::open("/dev/null", O_RDONLY);  // the descriptor the reader's open takes
        ::close(next);
        g_readerFd = next;
        struct sigaction grow {};
        grow.sa_handler = growOnceReadFrom;
        grow.sa_flags = SA_RESTART;
        ::sigaction(SIGUSR1, &grow, nullptr);
        struct sigevent event {};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGUSR1;
        timer_t timer;
        if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return std::string("no timer");
        const struct itimerspec every100us {{0, 100000}, {0, 100000}};
        ::timer_settime(timer, 0, &every100us, nullptr);
        const WholeFile read = readWholeFile(file.string());
        ::timer_delete(timer);
        return std::string(g_grown ? "grown; " : "not grown; ") +
               (read.text ? std::to_string(read.text->size()) + " bytes read" : "refused: " + read.refused);
    });
    EXPECT_TRUE(run.finished) << run.why;
    EXPECT_EQ(run.text, "grown; refused: larger than 16777216 bytes");
    fs::remove(file);
}

// A file linked into the pack from outside (a symbolic or a hard link) can change where no watch
// on the pack sees it: what a host makes of it is that host's alone, and the next host reads the
// file as it is.
TEST_F(ResourcePack, AFileLinkedInFromOutsideIsReadAsItIsByEachHost) {
    const fs::path outside = dir.string() + "-strings.json";
    for (const bool hard : {false, true}) {
        const char* kind = hard ? "hard link" : "symbolic link";
        std::ofstream(outside) << R"({"str0468": "Mail box"})";
        fs::remove(dir / "text/strings.json");
        if (hard) fs::create_hard_link(outside, dir / "text/strings.json");
        else fs::create_symlink(outside, dir / "text/strings.json");
        Host first, second;
        ASSERT_TRUE(first.loadResourcePack(dir.string()));
        ASSERT_TRUE(second.loadResourcePack(dir.string()));
        EXPECT_EQ(second.text().get("str0468"), "Mail box") << kind;
        std::ofstream(outside) << R"({"str0468": "Letters"})";
        Host third;
        ASSERT_TRUE(third.loadResourcePack(dir.string()));
        EXPECT_EQ(third.text().get("str0468"), "Letters") << kind;
        EXPECT_EQ(second.text().get("str0468"), "Mail box") << kind << ": a host keeps what it read";
    }
    fs::remove(outside);
}

TEST_F(ResourcePack, TextTableGivesTextsForKeysAndAnythingElseUnchanged) {
    EXPECT_EQ(_LTParser("str0468"), "Mail box");
    EXPECT_EQ(_LTParser("str9999"), "str9999");
    EXPECT_EQ(_LTParser("plain words"), "plain words");
}

TEST_F(ResourcePack, LayoutsBuildWindowsAndPackageNodes) {
    auto w = ZUFunction::getUiById(8006);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getTag(), 8006);
    EXPECT_EQ(w->getTitle(), "Mail box");
    EXPECT_EQ(ZUTypeCast::castNodeToButton(w->getChildByTag(1))->getTitle(), "Open");
    EXPECT_EQ(ZUTypeCast::castNodeToMultiPage(w->getChildByTag(2))->pageCount(), 2);
    EXPECT_EQ(ZUFunction::getUiById(8006)->getChildrenCount(), 2u);  // a fresh copy each time

    auto label = ZUTypeCast::castNodeToLabel(ZUFunction::getUiByZipAndId(101, 7));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "plain");
    EXPECT_EQ(ZUFunction::getUiByZipAndId(101, 8), nullptr);
    EXPECT_EQ(ZUFunction::getUiById(101), nullptr);  // a package is no window
    EXPECT_EQ(ZUFunction::getUiById(9), nullptr);    // malformed
    EXPECT_EQ(ZUFunction::getUiById(4444), nullptr); // missing
}

TEST_F(ResourcePack, AFieldOfTheWrongTypeLeavesItsNodeOutAndSaysWhere) {
    auto traced = [&](const std::string& part) {
        for (const auto& line : host.traceLog())
            if (line.find(part) != std::string::npos) return true;
        return false;
    };
    write("layouts/61.json", R"({"window": {"kind": "window", "children": [
        {"kind": 5, "tag": 1}, {"kind": "label", "tag": 2, "z": "top"}, {"kind": "button", "tag": 3},
        {"kind": "node", "tag": 4, "children": [{"kind": "label", "tag": 9, "pos": "left"}]}]}})");
    write("layouts/62.json", R"({"window": {"kind": "window", "visible": "yes"}})");
    write("layouts/63.json", R"({"package": [{"kind": "label", "tag": "7"}, {"kind": "label", "tag": 8, "text": 3}, {"kind": "label", "tag": 9}]})");
    ASSERT_TRUE(host.loadResourcePack(dir.string()));  // the pack is indexed when it loads
    auto w = ZUFunction::getUiById(61);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getChildByTag(1), nullptr);
    EXPECT_EQ(w->getChildByTag(2), nullptr);
    EXPECT_NE(w->getChildByTag(3), nullptr);
    ASSERT_NE(w->getChildByTag(4), nullptr);
    EXPECT_EQ(w->getChildByTag(4)->getChildByTag(9), nullptr);
    EXPECT_TRUE(traced("layouts/61.json: node 61-1: field \"kind\" is a number, not a string"));
    EXPECT_TRUE(traced("layouts/61.json: node 61-2: field \"z\" is a string, not an integer"));
    EXPECT_TRUE(traced("layouts/61.json: node 61-4-9: field \"pos\" is a string, not an array of numbers"));

    // A window whose own node is malformed does not open.
    EXPECT_EQ(ZUFunction::getUiById(62), nullptr);
    EXPECT_TRUE(traced("layouts/62.json: node 62: field \"visible\" is a string, not a boolean"));

    // A package node with a text tag is passed over; the others are still found.
    EXPECT_NE(ZUFunction::getUiByZipAndId(63, 9), nullptr);
    EXPECT_TRUE(traced("layouts/63.json: package node 0: field \"tag\" is a string, not an integer"));
    EXPECT_EQ(ZUFunction::getUiByZipAndId(63, 8), nullptr);
    EXPECT_TRUE(traced("layouts/63.json: node 8: field \"text\" is a number, not a string"));
}

TEST_F(ResourcePack, ValuesOutOfRangeAndFilesOfTheWrongShapeAreTracedOnce) {
    write("layouts/64.json", R"({"window": {"kind": "window", "children": [
        {"kind": "label", "tag": 4294967306}, {"kind": "button", "tag": 2, "z": -3000000000}, {"kind": "button", "tag": 3}]}})");
    write("layouts/65.json", R"({"window": [1, 2, 3]})");
    write("layouts/66.json", R"({"window": {"kind": "window", "tag": 1)");
    std::string deep = R"({"kind": "node", "tag": 1})";
    for (int i = 0; i < 70; ++i) deep = R"({"kind": "node", "tag": 1, "children": [)" + deep + "]}";
    write("layouts/67.json", R"({"window": {"kind": "window", "children": [)" + deep + "]}}");
    fs::create_directory(dir / "layouts/68.json");
    write("text/strings.json", R"({"str0468": "Mail box", "str0002": 7})");
    host.traceLog().clear();
    ASSERT_TRUE(host.loadResourcePack(dir.string()));
    for (int i = 0; i < 2; ++i) {
        auto w = ZUFunction::getUiById(64);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getChildByTag(10), nullptr) << "4294967306 is no tag 10";
        EXPECT_EQ(w->getChildByTag(2), nullptr);
        EXPECT_NE(w->getChildByTag(3), nullptr) << "the rest builds";
        EXPECT_EQ(ZUFunction::getUiById(65), nullptr);
        EXPECT_EQ(ZUFunction::getUiById(66), nullptr);
        EXPECT_NE(ZUFunction::getUiById(67), nullptr);
        EXPECT_EQ(ZUFunction::getUiById(68), nullptr);
    }
    const std::vector<std::string> want = {
        "text/strings.json: the text of str0002 is a number, not a string; the key is left out",
        "layouts/64.json: node 64-4294967306: field \"tag\" is 4294967306, outside the range of an int; the node is left out",
        "layouts/64.json: node 64-2: field \"z\" is -3000000000, outside the range of an int; the node is left out",
        "layouts/65.json: the window is an array, not an object",
        "layouts/66.json does not parse: syntax error while parsing object - unexpected end of input; expected '}' (at byte 39)",
        "layouts/67.json: node 67-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1: nodes deeper than 64 are left out",
        "layouts/68.json is not a regular file; no layout 68",
    };
    EXPECT_EQ(host.traceLog(), want);
}

TEST_F(ResourcePack, AKeyGivenTwiceIsTracedOnceWithItsFileAndTheOneThatStoodStands) {
    write("layouts/70.json", R"({"window": {"kind": "window", "children": [
        {"kind": "label", "tag": 1, "text": "first", "text": "second"}]},
        "package": [{"kind": "label", "tag": 5, "text": "one"}, {"kind": "label", "tag": 5, "text": "two"}]})");
    write("text/strings.json", R"({"str0468": "Mail box", "str0001": "Open", "str0468": "Letters"})");
    host.traceLog().clear();
    ASSERT_TRUE(host.loadResourcePack(dir.string()));
    auto w = ZUFunction::getUiById(70);
    ASSERT_TRUE(w);
    auto label = ZUTypeCast::castNodeToLabel(w->getChildByTag(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "second") << "the last of an object's keys";
    auto packaged = ZUTypeCast::castNodeToLabel(ZUFunction::getUiByZipAndId(70, 5));
    ASSERT_TRUE(packaged);
    EXPECT_EQ(packaged->getString(), "one") << "the first of a package's tags";
    EXPECT_EQ(host.text().get("str0468"), "Letters");
    const std::vector<std::string> want = {
        "text/strings.json: key \"str0468\" given twice; the last stands",
        "layouts/70.json: key \"text\" at /window/children/0 given twice; the last stands",
        "layouts/70.json: package node tag 5 given twice; the first stands",
    };
    EXPECT_EQ(host.traceLog(), want);
}

TEST(ShippedLayouts, EveryNodeIsWellTyped) {
    Host host;
    ASSERT_TRUE(host.loadResourcePack(LAYER_DEFAULT_RESOURCES));
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LAYER_DEFAULT_RESOURCES) / "layouts")) {
        const int id = std::stoi(entry.path().stem().string());
        const auto* j = host.resources().layoutJson(id);
        ASSERT_TRUE(j) << entry.path();
        if (j->contains("window")) {
            EXPECT_TRUE(ZUFunction::getUiById(id)) << id;
        }
        if (auto package = j->find("package"); package != j->end()) {
            for (const auto& node : *package) {
                EXPECT_TRUE(ZUFunction::getUiByZipAndId(id, node.at("tag").get<int>())) << id;
            }
        }
        ++checked;
    }
    EXPECT_GE(checked, 1);
    EXPECT_EQ(host.traceLog(), std::vector<std::string>{});
}

namespace {

// A node and everything below it, one node a line: kind, tag, z-order, place, size, anchor, shown
// and text.
std::string tree(const ZUNode& n, int depth = 0) {
    const ZUPoint p = n.getPosition(), a = n.getAnchorPoint();
    const ZUSize s = n.getContentSize();
    std::string out = std::string(static_cast<size_t>(depth) * 2, ' ') + nodeKindName(n.kind()) + " " +
                      std::to_string(n.getTag()) + " z" + std::to_string(n.getZOrder()) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) + " " +
                      std::to_string(a.x) + "," + std::to_string(a.y) + (n.getIsVisible() ? "" : " hidden") + " " +
                      n.displayText() + "\n";
    for (const auto& c : n.getChildren()) out += tree(*c, depth + 1);
    return out;
}

}  // namespace

// Every shipped window and package node built twice gives two equal trees (the template is not
// changed by an instance, nor an instance by the next build).
TEST(ShippedLayouts, TheSameWindowBuiltTwiceGivesEqualTrees) {
    Host host;
    ASSERT_TRUE(host.loadResourcePack(LAYER_DEFAULT_RESOURCES));
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(LAYER_DEFAULT_RESOURCES) / "layouts")) {
        const int id = std::stoi(entry.path().stem().string());
        const auto* j = host.resources().layoutJson(id);
        ASSERT_TRUE(j) << entry.path();
        if (j->contains("window")) {
            auto first = ZUFunction::getUiById(id);
            ASSERT_TRUE(first) << id;
            first->setTag(1);  // a change to the first build stays there
            first->removeAllChildrenWithCleanup();
            auto second = ZUFunction::getUiById(id), third = ZUFunction::getUiById(id);
            ASSERT_TRUE(second && third) << id;
            EXPECT_EQ(second->getTag(), id);
            EXPECT_EQ(tree(*second), tree(*third)) << id;
            ++compared;
        }
        if (auto package = j->find("package"); package != j->end()) {
            for (const auto& node : *package) {
                const int tag = node.at("tag").get<int>();
                auto first = ZUFunction::getUiByZipAndId(id, tag), second = ZUFunction::getUiByZipAndId(id, tag);
                ASSERT_TRUE(first && second) << id << " node " << tag;
                EXPECT_NE(first, second);
                EXPECT_EQ(tree(*first), tree(*second)) << id << " node " << tag;
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 20);
}

TEST(Documents, FolderIsMadeOnFirstUseAndRemovedWithTheHost) {
    std::string dir;
    {
        Host host;
        dir = ZUPath::getSingleton()->getDocumentPath();
        ASSERT_FALSE(dir.empty());
        EXPECT_TRUE(fs::is_directory(dir));
    }
    EXPECT_FALSE(fs::exists(dir));
}

// From the second time a root is set in the process, the hosts on it share its index and what is
// made from its files, until a file below it changes.
TEST_F(ResourcePack, HostsOnOnePackShareWhatIsMadeFromItUntilAFileBelowItChanges) {
    int made = 0;
    const auto make = [&] { return std::make_shared<const int>(++made); };
    Host second;
    ASSERT_TRUE(second.loadResourcePack(dir.string()));
    EXPECT_EQ(*second.resources().shared<int>("answer", make), 1);
    {
        Host third;
        ASSERT_TRUE(third.loadResourcePack(dir.string()));
        EXPECT_EQ(*third.resources().shared<int>("answer", make), 1);
        EXPECT_EQ(made, 1) << "made once for both hosts";
    }
    write("img/new.png", "png");
    EXPECT_EQ(*second.resources().shared<int>("answer", make), 2) << "set before the change: made for it alone";
    EXPECT_EQ(second.resources().lookup("img/new.png"), nullptr) << "its index is what was there when it loaded";
    Host fourth;
    ASSERT_TRUE(fourth.loadResourcePack(dir.string()));
    EXPECT_NE(fourth.resources().lookup("img/new.png"), nullptr);
    EXPECT_EQ(*fourth.resources().shared<int>("answer", make), 3);
    EXPECT_EQ(*fourth.resources().shared<int>("answer", make), 3);
}

// A child the process forks (a test's bounded run) while a pack is shared, after a change below its
// root that the parent has not looked at yet, sees the change, and leaves it to the parent too:
// the next host on the pack in the parent indexes it again, and so on after the child's own change.
TEST_F(ResourcePack, AForkedChildLeavesThePacksChangesToItsParent) {
    int made = 0;
    const auto make = [&] { return std::make_shared<const int>(++made); };
    Host second;
    ASSERT_TRUE(second.loadResourcePack(dir.string()));
    EXPECT_EQ(*second.resources().shared<int>("answer", make), 1);
    write("img/new.png", "png");
    const ChildRun run = runBoundedChild([&] {
        Host child;
        if (!child.loadResourcePack(dir.string())) return std::string("no pack");
        write("img/from-child.png", "png");
        Host again;
        again.loadResourcePack(dir.string());
        return std::string(child.resources().lookup("img/new.png") ? "found" : "none") + ", " +
               (again.resources().lookup("img/from-child.png") ? "found" : "none");
    });
    ASSERT_TRUE(run.finished) << run.why;
    EXPECT_EQ(run.text, "found, found");
    Host third;
    ASSERT_TRUE(third.loadResourcePack(dir.string()));
    EXPECT_NE(third.resources().lookup("img/new.png"), nullptr) << "the change is the parent's to see";
    EXPECT_NE(third.resources().lookup("img/from-child.png"), nullptr) << "and so is the child's";
    EXPECT_EQ(*third.resources().shared<int>("answer", make), 2);
    fs::remove(dir / "img/from-child.png");
    Host fourth;
    ASSERT_TRUE(fourth.loadResourcePack(dir.string()));
    EXPECT_EQ(fourth.resources().lookup("img/from-child.png"), nullptr) << "the parent's watches stand";
}

// The process shares at most 32 packs: sharing a 33rd lets go of the one used longest ago (not the
// one shared first), and the others stay shared, what was made from them not made again.
TEST(SharedPacks, AtMost32AreSharedAndTheOneUsedLongestAgoGoesFirst) {
    const fs::path base = fs::temp_directory_path() / ("shared-packs-" + std::to_string(::getpid()));
    int made = 0;
    // The value a new host on the pack takes: the one made when the pack was shared, while it is.
    const auto valueOn = [&](int pack) {
        Host h;
        EXPECT_TRUE(h.loadResourcePack((base / std::to_string(pack)).string())) << pack;
        return *h.resources().shared<int>("made", [&] { return std::make_shared<const int>(++made); });
    };
    std::vector<int> kept;
    const auto share = [&](int pack) {
        fs::create_directories(base / std::to_string(pack));
        std::ofstream(base / std::to_string(pack) / "a.txt") << "a";
        valueOn(pack);  // a pack is shared from the second time its root is set
        kept.push_back(valueOn(pack));
    };
    for (int pack = 0; pack < 32; ++pack) share(pack);
    EXPECT_EQ(valueOn(0), kept[0]) << "the first pack shared, used again";
    share(32);
    for (int pack = 0; pack <= 32; ++pack) {
        if (pack != 1) {
            EXPECT_EQ(valueOn(pack), kept[pack]) << pack << " is still shared";
        }
    }
    EXPECT_NE(valueOn(1), kept[1]) << "the pack used longest ago is no longer shared";
    fs::remove_all(base);
}

TEST_F(ResourcePack, ATextTableChangedBelowTheRootIsReadAgainAndItsFaultsTracedForEveryHost) {
    write("text/strings.json", R"({"str0468": "Mailbox", "str0002": 7})");
    const std::string fault = "text/strings.json: the text of str0002 is a number, not a string; the key is left out";
    for (int i = 0; i < 3; ++i) {
        Host h;
        ASSERT_TRUE(h.loadResourcePack(dir.string()));
        EXPECT_EQ(h.text().get("str0468"), "Mailbox") << i;
        EXPECT_EQ(std::count(h.traceLog().begin(), h.traceLog().end(), fault), 1) << i;
    }
    EXPECT_EQ(host.text().get("str0468"), "Mail box") << "the host that loaded it before keeps its texts";
}

TEST_F(ResourcePack, ATextSetOnAHostStaysThatHostsOwn) {
    Host first, second;
    ASSERT_TRUE(first.loadResourcePack(dir.string()));
    ASSERT_TRUE(second.loadResourcePack(dir.string()));
    first.text().set("str0468", "Post");
    first.text().set("str9000", "New");
    EXPECT_EQ(first.text().get("str0468"), "Post");
    EXPECT_EQ(second.text().get("str0468"), "Mail box");
    EXPECT_FALSE(second.text().has("str9000"));
    EXPECT_EQ(second.text().size(), 2u);
    EXPECT_EQ(first.text().size(), 3u) << "a key set again is counted once";
    ASSERT_TRUE(first.text().loadJson(R"({"str0001": "Shut"})"));
    EXPECT_EQ(first.text().get("str0468"), "str0468") << "loading replaces what was set";
    EXPECT_EQ(first.text().size(), 1u);
}

// A virtual file is the host's own, and comes after the pack's names as the manifest's do.
TEST_F(ResourcePack, AVirtualFileIsItsHostsOwnAndStandsAsAManifestNameWould) {
    const std::string root = fs::absolute(dir).lexically_normal().string();
    Host second, third;
    ASSERT_TRUE(second.loadResourcePack(dir.string()));
    ASSERT_TRUE(third.loadResourcePack(dir.string()));
    third.resources().addVirtualFile("img/a.pn");   // a name of its own comes before a shortened one
    third.resources().addVirtualFile("img/c.png");  // with the shortened name it stands for
    third.resources().addVirtualFile("img/b.jpg");  // a file of the pack stays a file
    ASSERT_NE(third.resources().lookup("img/a.pn"), nullptr);
    EXPECT_EQ(*third.resources().lookup("img/a.pn"), root + "/img/a.pn");
    EXPECT_EQ(*second.resources().lookup("img/a.pn"), root + "/img/a.png");
    ASSERT_NE(third.resources().lookup("img/c.pn"), nullptr);
    EXPECT_EQ(*third.resources().lookup("img/c.pn"), root + "/img/c.png");
    EXPECT_EQ(second.resources().lookup("img/c.pn"), nullptr);
    EXPECT_EQ(third.resources().readText("img/b.jpg"), "jpg");
    EXPECT_EQ(third.resources().readText("img/a.pn"), std::nullopt) << "a virtual file has no text";
    ASSERT_TRUE(third.resources().setRoot(dir.string()));
    EXPECT_EQ(*third.resources().lookup("img/a.pn"), root + "/img/a.png") << "setting the root drops them";
}

// The text table's common form (plain strings) is read apart from the JSON parser; every other
// form still reads as the parser reads it.
TEST(TextTableJson, EachFormReadsAsTheJsonParserReadsIt) {
    Host host;
    struct Case {
        const char* json;
        std::vector<std::pair<std::string, std::string>> texts;  // what the table holds after
        size_t size;
        bool loads;
    };
    const Case cases[] = {
        {R"({"str0001": "Open", "str0002": "Shut"})", {{"str0001", "Open"}, {"str0002", "Shut"}}, 2, true},
        {" \r\n\t{ }\n", {}, 0, true},
        {R"({"str0001": "tab\tand \"quote\" \u00e9"})", {{"str0001", "tab\tand \"quote\" \xc3\xa9"}}, 1, true},
        {"{\"str0001\": \"caf\xc3\xa9\"}", {{"str0001", "caf\xc3\xa9"}}, 1, true},
        {R"({"str0001": "first", "str0001": "last"})", {{"str0001", "last"}}, 1, true},
        {R"({"str0001": 7, "str0002": "kept"})", {{"str0002", "kept"}}, 1, true},
        {R"({"str0001": "Open"} trailing)", {}, 0, false},
        {R"({"str0001": "Open",})", {}, 0, false},
        {R"(["str0001"])", {}, 0, false},
        {"{\"str0001\": \"line\nbreak\"}", {}, 0, false},
    };
    for (const Case& c : cases) {
        TextTable table;
        EXPECT_EQ(table.loadJson(c.json), c.loads) << c.json;
        EXPECT_EQ(table.size(), c.size) << c.json;
        for (const auto& [key, text] : c.texts) EXPECT_EQ(table.get(key), text) << c.json;
    }
}
