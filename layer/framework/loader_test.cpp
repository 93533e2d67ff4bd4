#include "host/host.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"
#include "layer/framework/loader.h"
#include "tests/support/bounded_child.h"
#include "tests/support/contained.h"
#include "tests/support/pack_index.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Modules that record what they did, for the loader tests.
std::vector<std::string>* g_log = nullptr;

struct Recorder : Module {
    void load() override { g_log->push_back(moduleName()); }
};

// Defines a global, registers a handler, then fails.
struct FailsAtThirdStep : Module {
    void load() override {
        Layer::current()->setGlobal("FAILS_STEP1", int64_t{1});
        ZUMessageCenter::getSingleton()->luaRegistCommand([] { g_log->push_back("handler"); }, 1234);
        throw std::runtime_error("third step fails");
        // NOLINTNEXTLINE: never reached
        Layer::current()->setGlobal("FAILS_STEP4", int64_t{4});
    }
};

template <int64_t kValue>
struct DefinesWinSize : Module {
    void load() override { Layer::current()->setGlobal("SHARED", kValue); }
};

class Loader : public ::testing::Test {
protected:
    Loader() {
        g_log = &log;
        dir = fs::temp_directory_path() /
              ("loader-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "common/kodu/sub");
        fs::create_directories(dir / "text");
        std::ofstream(dir / "text/strings.json") << "{}";
        for (const char* name : {"abc", "modA", "modB", "sub/modC.mod", "fails", "first", "second", "old.mod"})
            std::ofstream(dir / "common/kodu" / name) << "-- module file\n";
        for (const char* name : {"abc", "modA", "modB", "modC", "old"})
            registry.add<Recorder>(name);
        registry.add<FailsAtThirdStep>("fails");
        registry.add<DefinesWinSize<1>>("first");
        registry.add<DefinesWinSize<2>>("second");
    }
    ~Loader() override {
        g_log = nullptr;
        fs::remove_all(dir);
        fs::remove(dir.string() + ".index");
    }
    void writeList(const std::string& file, const std::string& text) {
        std::ofstream(dir / "common/kodu" / file, std::ios::binary) << text;
    }
    std::vector<std::string> run(int version = 400) {
        Host host;
        trace.clear();
        host.settings().loadAni = version + 175;
        host.loadResourcePack(dir.string());
        Layer layer(host, registry);
        layer.start();
        globals.clear();
        for (const char* g : {"FAILS_STEP1", "FAILS_STEP4", "SHARED"}) {
            const GlobalValue* v = layer.global(g);
            globals[g] = v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -1;
        }
        handlers = ZUMessageCenter::getSingleton()->handlerCount(1234);
        if (handlers) host.deliverReply(1234, {});
        for (const std::string& line : host.traceLog())
            if (line.rfind("loader: ", 0) == 0 || line.rfind("module ", 0) == 0) trace.push_back(line);
        return log;
    }
    // A start in a child bounded in time and memory (tests/support/bounded_child.h): the modules
    // loaded, then the host's trace. It is the child's first start on the pack: this process
    // never starts on it in a test that asks this, so no child shares it.
    ChildRun startInAChild(unsigned seconds, size_t moreBytes = size_t{256} << 20) {
        return runBoundedChild(
            [&] {
                Host host;
                host.settings().loadAni = 400 + 175;
                host.loadResourcePack(dir.string());
                Layer layer(host, registry);
                layer.start();
                std::string out = "loaded:";
                for (const std::string& module : layer.loadedModules()) out += " " + module;
                out += "\n";
                for (const std::string& line : host.traceLog()) out += line + "\n";
                return out;
            },
            seconds, moreBytes);
    }

    fs::path dir;
    ModuleRegistry registry;
    std::vector<std::string> log;
    std::map<std::string, int64_t> globals;
    size_t handlers = 0;
    std::vector<std::string> trace;  // the loader's and the layer's module lines of the host's trace
};

TEST_F(Loader, CrLfAndLfListsLoadTheSameModules) {
    writeList("koducfg_res1.ini", "modA\nsub/modC.mod\nmodB\n");
    EXPECT_EQ(run(), (std::vector<std::string>{"modA", "modC", "modB"}));
    log.clear();
    writeList("koducfg_res1.ini", "modA\r\nsub/modC.mod\r\nmodB\r\n");
    EXPECT_EQ(run(), (std::vector<std::string>{"modA", "modC", "modB"}));
}

TEST_F(Loader, ShortLinesAreSkippedAsReadSoACarriageReturnCounts) {
    writeList("koducfg_res1.ini", "abc\n\n\r\nabc\r\nmissing\nmodA");  // last line without LF
    EXPECT_EQ(run(), (std::vector<std::string>{"abc", "modA"}));
}

TEST_F(Loader, VersionUpTo325UsesTheSecondList) {
    writeList("koducfg_res1.ini", "modA\n");
    writeList("koducfg_res2.ini", "old.mod\n");
    EXPECT_EQ(run(325), (std::vector<std::string>{"old"}));
    log.clear();
    EXPECT_EQ(run(326), (std::vector<std::string>{"modA"}));
}

// The list is resolved once for the hosts on the pack; a host that added files of its own
// resolves it for itself.
TEST_F(Loader, AModuleFileTheHostAddedIsFoundOnTheList) {
    writeList("koducfg_res1.ini", "modA\nadded/modB.mod\n");
    for (int i = 0; i < 2; ++i) {
        log.clear();
        EXPECT_EQ(run(), (std::vector<std::string>{"modA"})) << i;
    }
    Host host;
    host.settings().loadAni = 400 + 175;
    ASSERT_TRUE(host.loadResourcePack(dir.string()));
    host.resources().addVirtualFile("common/kodu/added/modB.mod");
    log.clear();
    {
        Layer layer(host, registry);
        layer.start();
        EXPECT_EQ(layer.loadedModules(), (std::vector<std::string>{"modA", "modB"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"modA", "modB"}));
}

TEST_F(Loader, NoListLoadsNothing) {
    EXPECT_TRUE(run().empty());
}

TEST_F(Loader, FailingModuleKeepsWhatItDidAndTheNextStillLoads) {
    writeList("koducfg_res1.ini", "fails\nmodA\n");
    ExpectContained thrown;
    EXPECT_EQ(run(), (std::vector<std::string>{"modA", "handler"}));
    EXPECT_EQ(thrown.lines(), (std::vector<std::string>{"loader: common/kodu/koducfg_res1.ini line 1 (fails): third step fails"}));
    EXPECT_EQ(globals["FAILS_STEP1"], 1);
    EXPECT_EQ(globals["FAILS_STEP4"], -1);
    EXPECT_EQ(handlers, 1u);
}

TEST_F(Loader, LaterDefinitionOfASharedGlobalWins) {
    writeList("koducfg_res1.ini", "first\nsecond\n");
    run();
    EXPECT_EQ(globals["SHARED"], 2);
    writeList("koducfg_res1.ini", "second\nfirst\n");
    run();
    EXPECT_EQ(globals["SHARED"], 1);
}

TEST_F(Loader, ModuleListedTwiceRunsOnceAndSaysSoOnce) {
    writeList("koducfg_res1.ini", "modA\nmodA\n");
    EXPECT_EQ(run(), (std::vector<std::string>{"modA"}));
    EXPECT_EQ(trace, (std::vector<std::string>{"module modA is listed twice; it runs once"}));
}

TEST_F(Loader, EveryLineThatLoadsNothingSaysWhyAndTheRestStillLoad) {
    writeList("koducfg_res1.ini", std::string("modA\nmodd\nmodB\nnosuch\nfails\nab\n\nmo\0dC\nsub/modC.mod", 50));
    ExpectContained thrown;
    EXPECT_EQ(run(), (std::vector<std::string>{"modA", "modB", "modC", "handler"}));
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "loader: common/kodu/koducfg_res1.ini line 2 \"common/kodu/modd\" is not in the pack; skipped",
                         "loader: common/kodu/koducfg_res1.ini line 4 \"common/kodu/nosuch\" is not in the pack; skipped",
                         "loader: common/kodu/koducfg_res1.ini line 5 (fails): third step fails",
                         "loader: common/kodu/koducfg_res1.ini line 6 \"ab\" is shorter than 4 bytes; skipped",
                         "loader: common/kodu/koducfg_res1.ini line 8 \"common/kodu/mo\\x00dC\" is not in the pack; skipped",
                     }));
    EXPECT_EQ(thrown.lines(), (std::vector<std::string>{"loader: common/kodu/koducfg_res1.ini line 5 (fails): third step fails"}))
        << "only the module that threw is a contained failure";
}

TEST_F(Loader, AFileThatIsNoModuleAndAMissingOrEmptyListAreTraced) {
    std::ofstream(dir / "common/kodu/stray.mod") << "-- no module of that name\n";
    writeList("koducfg_res1.ini", "stray.mod\n");
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(trace, (std::vector<std::string>{"loader: common/kodu/koducfg_res1.ini line 1 (stray): no such module"}));
    writeList("koducfg_res1.ini", "\n\r\n");
    run();
    EXPECT_EQ(trace, (std::vector<std::string>{"loader: the module list common/kodu/koducfg_res1.ini names no module"}));
    fs::remove(dir / "common/kodu/koducfg_res1.ini");
    run();
    EXPECT_EQ(trace, (std::vector<std::string>{"loader: no module list common/kodu/koducfg_res1.ini in the pack; no module is loaded"}));
}

// A module list that the pack's index, rightly signed, calls a plain file but that is a FIFO, a
// link to an endless device, or a file over the 16777216 bytes a file read whole may hold, is
// refused with one trace line, and the start goes on as with no list: within a second, no module
// loaded (each start runs in a child stopped after one second or 256 MB more).
TEST_F(Loader, AListThatIsNoRegularFileOrTooLargeLoadsNothingAndIsTracedOnce) {
    const fs::path list = dir / "common/kodu/koducfg_res1.ini";
    const fs::path index = dir.string() + ".index";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string trace;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); },
         "resources: common/kodu/koducfg_res1.ini: not a regular file; read as absent"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", list); },
         "resources: common/kodu/koducfg_res1.ini: not a regular file; read as absent"},
        {"a file of 16777217 bytes", [&] { writeList("koducfg_res1.ini", "modA\n"); fs::resize_file(list, 16777217); },
         "resources: common/kodu/koducfg_res1.ini: larger than 16777216 bytes; read as absent"},
    };
    for (const Case& c : cases) {
        fs::remove(list);
        c.make();
        std::string error;
        ASSERT_TRUE(Resources::writeIndex(dir.string(), error, std::chrono::system_clock::now() + std::chrono::hours(1))) << error;
        std::ifstream written(index);
        const std::string plain = retypedIndex(std::string(std::istreambuf_iterator<char>(written), {}), "koducfg_res1.ini", 8);
        ASSERT_FALSE(plain.empty()) << c.what;
        std::ofstream(index) << plain;
        const ChildRun start = startInAChild(1);
        EXPECT_TRUE(start.finished) << c.what << ": " << start.why;
        EXPECT_EQ(start.text, "loaded:\n" + c.trace + "\n") << c.what;
    }
}

// A list of the 16777216 bytes a file read whole may hold is read within a few times its size
// whatever its lines (each start runs in a child stopped after a minute or 64 MiB more), and
// its lines that load nothing are traced: the first ten that name no module of the pack each with
// its number, and the first ten that name a module again as a module listed twice is, the rest of
// each kind in one line with their count.
TEST_F(Loader, AListOfMillionsOfLinesIsReadWithinAFewTimesItsSizeAndItsBadLinesTracedTenThenCounted) {
    constexpr size_t kList = 16777216;
    const auto between = [](const std::string& line) {  // modA, then `line` over and over, then modB
        const size_t n = (kList - 10) / line.size();
        std::string list = "modA\n";
        list.reserve(kList);
        for (size_t i = 0; i < n; ++i) list += line;
        return list + std::string(kList - 10 - n * line.size(), '\n') + "modB\n";
    };
    const auto shortLine = [](int number) {
        return "loader: common/kodu/koducfg_res1.ini line " + std::to_string(number) + " \"x\" is shorter than 4 bytes; skipped\n";
    };
    std::string tenShort;
    for (int number = 2; number <= 11; ++number) tenShort += shortLine(number);
    struct Case {
        const char* what;
        std::string list;
        std::string want;
    };
    const Case cases[] = {
        {"empty lines", between("\n"), "loaded: modA modB\n"},
        {"lines of two bytes", between("x\n"),
         "loaded: modA modB\n" + tenShort +
             "loader: common/kodu/koducfg_res1.ini: 8388593 more lines skipped, shorter than 4 bytes or not in the pack\n"},
        {"lines of a module missing from the pack", between("nosuchmod\n"),
         "loaded: modA modB\n" + [] {
             std::string out;
             for (int number = 2; number <= 11; ++number)
                 out += "loader: common/kodu/koducfg_res1.ini line " + std::to_string(number) +
                        " \"common/kodu/nosuchmod\" is not in the pack; skipped\n";
             return out;
         }() + "loader: common/kodu/koducfg_res1.ini: 1677710 more lines skipped, shorter than 4 bytes or not in the pack\n"},
        {"lines that name a module", between("modA\n"),
         "loaded: modA modB\n" + [] {
             std::string out;
             for (int i = 0; i < 10; ++i) out += "module modA is listed twice; it runs once\n";
             return out;
         }() + "loader: common/kodu/koducfg_res1.ini: 3355431 more lines skipped, naming a module file an earlier line named\n"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.list.size(), kList) << c.what;
        writeList("koducfg_res1.ini", c.list);
        const ChildRun start = startInAChild(60, size_t{64} << 20);
        EXPECT_TRUE(start.finished) << c.what << ": " << start.why;
        EXPECT_EQ(start.text, c.want) << c.what;
    }
}

TEST(ModulePath, NameIsTheBaseNameWithoutExtension) {
    EXPECT_EQ(moduleNameOfPath("/r/common/kodu/ServerDefine/Commands.mod"), "Commands");
    EXPECT_EQ(moduleNameOfPath("abc"), "abc");
    EXPECT_EQ(moduleNameOfPath("a/.hidden"), ".hidden");
}

}  // namespace
