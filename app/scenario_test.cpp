/*
 * Plays small scripts through the scenario player and checks the exit status, the printed report
 * and the host state left behind. A probe module compiled into the tests gives the scripts
 * requests to send, replies to receive and a window to touch, and a throwaway pack on disk names
 * that module for the loader. Most tests use a fixture whose runs start from a fresh host; tests
 * of host state keep one player and read its host between scripts. The last tests start the real
 * program as a child process or play the shipped pack, so they depend on the paths compiled in for
 * both.
 */
#include "app/scenario.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/drag_button.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "layer/framework/layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A module of the tests only, so that scenarios have requests, replies and a window to work on.
constexpr uint16_t _MSG_SCENARIO_PROBE = 4001;
// Registered below as a name within message 4001, so reports print the first field of such a
// request as PROBE_ACTION_HELLO instead of 3.
constexpr uint16_t PROBE_ACTION_HELLO = 3;
// Not registered as a name, so the script that presses the button has to write the number:
// `u16:4`.
constexpr uint16_t PROBE_ACTION_PRESSED = 4;
// 4002 is 0x0FA2, which is why the wire frames below carry it low byte first as `a20f`.
constexpr uint16_t _MSG_PROBE_ECHO = 4002;
// Also the first step of the node paths in the scripts: `900-2` is the child with tag 2 of this
// window.
constexpr int PROBE_WINDOW_TAG = 900;

// Writes the body as u16, u32, string. The expect-sent lines have to list their fields in this
// order and with these widths, since a request is compared field by field: after `recall uid=7
// text=hi`, demoSend gives `u16:3 u32:7 str:"hi"`.
void sendProbe(uint16_t action, uint32_t value, const std::string& text) {
    auto s = ZUDataTransStream::streamWithCommand(_MSG_SCENARIO_PROBE);
    if (!s) return;
    s->writeShort(action);
    s->writeInt(value);
    s->writeString(text);
    ZUDataTransThread::getSingleton()->transData(s);
}

// Its entries are what `call` reaches by name and its message handler is what `reply` and `wire`
// reach. Results come back as requests or as shown messages, because a script can check those with
// expect-sent and expect-message.
class ScenarioProbe : public Module {
public:
    // Runs at start-up, not when the player is made, so a script whose version selects the empty
    // module list finds none of these names or functions.
    void load() override {
        LAYER_MESSAGE_TYPE(_MSG_SCENARIO_PROBE);
        LAYER_MESSAGE_TYPE(_MSG_PROBE_ECHO);
        // The name is tied to one message type for printing: 3 as the first field of 4001 is shown
        // by name, while in a 4002 request it stays `u16:3`.
        LAYER_NAME_IN(PROBE_ACTION_HELLO, _MSG_SCENARIO_PROBE);
        // Lets a script write `expect-stack PROBE_WINDOW_TAG` in place of 900.
        LAYER_NAME(PROBE_WINDOW_TAG);
        Host* host = Host::current();
        host->registerEntry("demoSend", [] {
            // The values are read at call time from the state that a `recall` line sets. Sending
            // does not use them up, so two calls in a row send the same request twice; without a
            // recall line they are 0 and the empty text.
            const LuaReCall* rc = LuaReCall::getSingleton();
            sendProbe(PROBE_ACTION_HELLO, rc->getuID(), rc->getText());
        });
        // The entry captures this, so it may be called only while the module object lives.
        host->registerEntry("demoOpen", [this] { open(); });
        // A function the host calls with a stream: what it reads, or that it got none.
        host->registerEntry("demoRead", std::function<void(ZUDataTransStream*)>([](ZUDataTransStream* s) {
            // A `call` line without fields passes null, which must be handled before the first
            // read.
            if (!s) {
                showMessage("no stream");
                return;
            }
            // The read order is the contract with the script: a u16, then a text.
            const uint32_t value = s->readShort();
            const std::string text = s->readText();
            // Asked after both reads, so it covers either of them running out of bytes. With
            // `u16:0x102` alone the text comes back empty and the message is "258  short", with
            // two spaces around the empty text.
            showMessage(std::to_string(value) + " " + text + (s->isShort() ? " short" : ""));
        }));
        // A picture of the pack on the UI root, as a resolved path.
        host->registerEntry("demoPicture", [] {
            // Nothing is added when no image comes back, so the dump then has no node 901.
            if (auto picture = ZUImage::imageWithFile("img/probe.png")) getRunningScene()->getUINode()->addChild(picture, 0, 901);
        });
        // The handler takes no argument; it fetches the stream of the message being delivered from
        // the message center itself.
        ZUMessageCenter::getSingleton()->luaRegistCommand(
            [] {
                // Used without a null check: the handler relies on being run only while a message
                // is being delivered.
                auto* s = ZUMessageCenter::getSingleton()->getDataTransStream();
                const uint32_t action = s->readShort();
                // Read as signed, so `u32:4294967295` and `u32:-1` are the same four bytes and
                // both show as -1.
                const int32_t value = s->readSignedInt();
                showMessage(std::to_string(action) + " " + std::to_string(value) + " " + s->readText());
            },
            _MSG_PROBE_ECHO);
    }

private:
    // Window 900: button 1 sends, label 2 shows the edit's text (and "later" after 2 s),
    // label 3 is hidden, edit 4 takes input; drag node 5 and drag button 6 (drag tag 77) tell where
    // they were let go, drag node 7 cannot be dragged.
    void open() {
        // Built completely before it is pushed at the end. The child tags given here are the last
        // step of the paths in the scripts, so changing one breaks the tests that name it.
        auto wnd = ZUWindow::window();
        wnd->setTag(PROBE_WINDOW_TAG);
        auto button = ZUButton::button();
        button->setTitle("Send");
        // Sends action 4 with value 0 and an empty text, so a press can be told apart from a
        // demoSend call, which sends action 3.
        button->luaSetSelectorOnClicked([](int) { sendProbe(PROBE_ACTION_PRESSED, 0, ""); });
        wnd->addChild(button, 0, 1);
        auto label = std::make_shared<ZULabel>();
        label->setString("ready");
        wnd->addChild(label, 0, 2);
        auto hidden = std::make_shared<ZULabel>();
        // Present but not visible, which gives the scripts a node for `expect-node ... hidden` and
        // for a press that is refused because its target is hidden.
        hidden->setIsVisible(false);
        wnd->addChild(hidden, 0, 3);
        auto edit = ZUEdit::edit();
        // The callbacks hold node references instead of using the local pointers directly, and
        // test them on each use, because they run after this function has returned.
        NodeRef<ZULabel> shown = label;
        edit->luaSetSelectorOnEndInput([shown, e = NodeRef<ZUEdit>(edit)](int) {
            if (auto l = shown.get(); l && e.get()) l->setString(e.get()->getContentText());
        });
        wnd->addChild(edit, 0, 4);
        // Shared by the three drag children. The point is multiplied by ten and cut to a whole
        // number, so one decimal survives without printing a fraction: 12.5 and -3 are shown as
        // 125 and -30.
        auto dropped = [](int tag, double x, double y) {
            showMessage("dropped " + std::to_string(tag) + " " + std::to_string(static_cast<int>(x * 10)) + " " +
                        std::to_string(static_cast<int>(y * 10)));
        };
        auto dragNode = ZUDragNode::node();
        // Needed for the drag to be accepted; node 7 below leaves this call out and its drag is
        // refused.
        dragNode->setDragEnabled(true);
        dragNode->luaSetSelectorOnDragEnd(dropped);
        wnd->addChild(dragNode, 0, 5);
        auto dragButton = DragButton::newDragButton();
        // Sets the tag that the end of the drag reports, while the begin still reports the
        // button's own tag. One drag of button 6 therefore shows "begin 6" and then "dropped 77
        // ...".
        dragButton->setChildDragNodeTag(77);
        dragButton->luaSetSelectorOnDragBegin([](int tag) { showMessage("begin " + std::to_string(tag)); });
        dragButton->luaSetSelectorOnDragEnd(dropped);
        wnd->addChild(dragButton, 0, 6);
        // Has an end callback but is never enabled for dragging, so a refusal comes from the
        // missing permission and not from a missing handler.
        auto fixed = ZUDragNode::node();
        fixed->luaSetSelectorOnDragEnd(dropped);
        wnd->addChild(fixed, 0, 7);
        // Counts in the host's scheduler, so a `tick` line moves it and no real time passes: after
        // ticks of 1.5 and 0.5 the text changes, after the first alone it does not.
        Host::current()->scheduler().scheduleScriptFunc([shown] {
            if (auto l = shown.get()) l->setString("later");
        }, 2.0, false, true);
        // Puts the window on the stack that expect-stack prints, which is then `stack: 900`.
        getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(wnd));
    }
};
// Makes the class known to the loader under the name that the fixture's module list gives.
LAYER_MODULE(ScenarioProbe);

// A resource pack of its own whose current module list runs only the probe (the old list, for
// versions up to 325, runs nothing).
// A line of a scenario and what the run reports for it.
struct LineReport {
    // One script line without its newline; expectReports adds that.
    std::string line;
    // The start of the text after `line N: `. It is searched for, not compared whole, so it may
    // stop early when the rest is long or of no interest.
    std::string report;
};

// Each test gets its own pack folder, and each call of play a fresh player on it, so no host state
// passes from one played script to the next.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name are both in the path, so test processes running at
        // the same time do not share or delete each other's pack.
        m_dir = fs::temp_directory_path() /
                ("scenario_test_" + std::to_string(getpid()) + "_" + info->name());
        fs::create_directories(m_dir / "common/kodu/probe");
        // The list read for versions above 325, such as the 400 and 410 used below. Its entry has
        // to match the folder and the file made here and the class name given to LAYER_MODULE.
        std::ofstream(m_dir / "common/kodu/koducfg_res1.ini") << "probe/ScenarioProbe.mod\n";
        // The list for older versions is present but empty, so a run with `version 300` starts
        // with 0 modules instead of lacking a list.
        std::ofstream(m_dir / "common/kodu/koducfg_res2.ini") << "";
        // An empty file is enough, as the module's code is the class above.
        std::ofstream(m_dir / "common/kodu/probe/ScenarioProbe.mod") << "";
    }
    ~ScenarioTest() override {
        // The error code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Empties the output first, so afterwards it holds this run alone. The player is destroyed on
    // return, so a test that needs the host afterwards makes its own Scenario.
    int play(const std::string& script, Scenario::Mode mode = Scenario::Mode::Script) {
        output.str("");
        Scenario s(output, m_dir.string());
        return s.playText(script, mode);
    }

    // Plays `prefix` and then each case's line, each in a fresh run, and expects `status` with the
    // case's report under the line's number, and nothing played after it.
    void expectReports(const std::string& prefix, std::span<const LineReport> cases, int status) {
        const auto lineNo = std::count(prefix.begin(), prefix.end(), '\n') + 1;
        for (const auto& c : cases) {
            // The `dump` after the case is a marker: were the run to go on, it would print the UI
            // tree.
            EXPECT_EQ(play(prefix + c.line + "\ndump\n"), status) << c.line;
            EXPECT_NE(output.str().find("line " + std::to_string(lineNo) + ": " + c.report), std::string::npos)
                << output.str();
            // "ui root" is text of the dump, so its absence shows that the run ended at the case's
            // line.
            EXPECT_EQ(output.str().find("ui root"), std::string::npos) << "a run stops at " << c.line;
        }
    }

    // Shared by the runs of a test and declared before the test body makes a player, so it
    // outlives every player that writes to it.
    std::ostringstream output;
    fs::path m_dir;
};

// Two equal requests are sent and each check takes one, first with names and then with plain
// numbers, so expect-none-sent passes only because both were used up. In the C++ text, `\\\"` is
// the script's `\"`.
TEST_F(ScenarioTest, ExpectSentMatchesTheOldestRequestByName) {
    EXPECT_EQ(play("recall uid=7 text=\"hi \\\"you\\\"\"\n"
                   "call demoSend\n"
                   "call demoSend\n"
                   "expect-sent _MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO u32:7 str:\"hi \\\"you\\\"\"\n"
                   "expect-sent 4001 u16:3 u32:7 str:\"hi \\\"you\\\"\"\n"
                   "expect-none-sent\n"),
              Scenario::kPassed)
        << output.str();
    EXPECT_NE(output.str().find("start-up: 1 modules loaded: ScenarioProbe\n"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("sent: _MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO u32:7 str:\"hi \\\"you\\\"\"\n"),
              std::string::npos)
        << output.str();
    // Counts the three expect lines; the recall and call lines are no checks.
    EXPECT_NE(output.str().find("passed: 3 checks"), std::string::npos) << output.str();
}

// A call's fields are the body of the stream the function reads; without fields it gets none.
TEST_F(ScenarioTest, ACallHandsItsFieldsToTheFunctionAsAStream) {
    // The last call passes a field to a function that takes no stream: the field is ignored and
    // the request still goes out with the recall defaults 0 and "".
    EXPECT_EQ(play("call demoRead u16:5 str:\"hi\"\n"
                   "expect-message \"5 hi\"\n"
                   "call demoRead u16:0x102\n"
                   "expect-message \"258  short\"\n"
                   "call demoRead\n"
                   "expect-message \"no stream\"\n"
                   "call demoSend u8:1\n"
                   "expect-sent 4001 u16:3 u32:0 str:\"\"\n"),
              Scenario::kPassed)
        << output.str();
    // Both are found while the fields are read, before the function is called, so they are
    // malformed lines (status 2) and not failed calls (status 1).
    const LineReport malformed[] = {{"call demoRead u16:70000", "70000 is out of range (0 to 65535)"},
                                    {"call demoRead x:1", "bad field x:1"}};
    expectReports("", malformed, Scenario::kMalformed);
}

// In a failure both sides are printed with names where the number has one, so a script written in
// numbers is still reported as `_MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO`.
TEST_F(ScenarioTest, ExpectSentThatDoesNotMatchFailsWithBothSides) {
    const std::string actual = " / actual sent: _MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO u32:7 str:\"hi\"\n";
    const std::string named = "expected sent: _MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO ";
    // Each case departs from the sent request in one way: a value, a missing field, an extra
    // field, a width, a trailing space, the split into fields, the message type.
    const LineReport cases[] = {
        {"expect-sent 4001 u16:3 u32:8 str:\"hi\"", named + "u32:8 str:\"hi\"" + actual},
        {"expect-sent 4001 u16:3 u32:7", named + "u32:7" + actual},
        {"expect-sent 4001 u16:3 u32:7 str:\"hi\" u8:0", named + "u32:7 str:\"hi\" u8:0" + actual},
        {"expect-sent 4001 u16:3 u16:7 str:\"hi\"", named + "u16:7 str:\"hi\"" + actual},
        {"expect-sent 4001 u16:3 u32:7 str:\"hi \"", named + "u32:7 str:\"hi \"" + actual},
        // The same bytes written as other fields are another request.
        {"expect-sent 4001 u8:3 u8:0 u32:7 str:\"hi\"",
         "expected sent: _MSG_SCENARIO_PROBE u8:PROBE_ACTION_HELLO u8:0 u32:7 str:\"hi\"" + actual},
        {"expect-sent 4002 u16:3 u32:7 str:\"hi\"", "expected sent: _MSG_PROBE_ECHO u16:3 u32:7 str:\"hi\"" + actual},
    };
    expectReports("recall uid=7 text=hi\ncall demoSend\n", cases, Scenario::kFailed);
}

// These lines can be read but do not hold, so the status is 1. Calling an unknown function and
// pressing a missing node belong here too, unlike an unknown command.
TEST_F(ScenarioTest, FailedChecksSayWhatWasExpectedAndWhatWasThere) {
    // Type 1000 has no registered name, so the report keeps the number.
    const LineReport cases[] = {
        {"expect-sent 1000 u16:1", "expected sent: 1000 u16:1 / actual nothing was sent"},
        {"expect-indicator shown", "expected indicator shown / actual indicator closed"},
        {"expect-stack 5", "expected stack: 5 / actual stack: (empty)"},
        {"expect-message \"x\"", "expected message \"x\" / actual no message shown"},
        {"expect-text 1-2 \"x\"", "expected text 1-2 \"x\" / actual no node at 1-2"},
        {"expect-node 1", "expected node 1 present / actual node 1 absent"},
        {"call nothingHere", "expected call nothingHere / actual no function nothingHere"},
        {"press 1", "expected press 1 / actual no node at 1"},
    };
    expectReports("# a check\n\n", cases, Scenario::kFailed);
}

// The cases go through the ways a line can be unreadable: command, field, number, range, constant,
// quoting, key and argument count. The ranges are inclusive, so `u8:256` is the first value
// refused after 255.
TEST_F(ScenarioTest, MalformedLineStopsWithStatusTwoAndItsLineNumber) {
    const LineReport cases[] = {
        {"frobnicate", "unknown command frobnicate"},
        {"reply 4002 x:1", "bad field x:1"},
        {"reply 4002 u16", "bad field u16"},
        {"reply 4002 u16:12z", "bad number \"12z\""},
        {"reply 4002 u8:256", "256 is out of range (0 to 255)"},
        {"reply 4002 u32:4294967296", "4294967296 is out of range"},
        {"reply 4002 u16:-1", "-1 is out of range"},
        {"reply 4002 u16:NO_SUCH_NAME", "unknown constant NO_SUCH_NAME"},
        {"reply NO_SUCH_TYPE u16:1", "unknown constant NO_SUCH_TYPE"},
        {"expect-sent NO_SUCH_TYPE", "unknown constant NO_SUCH_TYPE"},
        {"reply 4002 str:\"open", "unterminated quoted text"},
        {"reply 4002 str:\"a\\tb\"", "unknown escape \\t"},
        {"reply 4002 str:\"a\"b", "text after the closing quote"},
        {"hero lvl=3", "unknown key lvl for hero (id, name, level, vip, stamina, profession, battle, money, emoney, "
                       "crystals, maxlife, firsthunt, firsteatfast, merit, lookface, horse, weapon, look, insight, hufu, teamleader, teammember, "
                       "tribe, rank)"},
        {"hero battle=2", "2 is out of range (0 to 1)"},
        {"unlock 5 maybe", "expected on|off, got maybe"},
        {"press", "usage: press PATH"},
        {"tick -1", "bad number of seconds -1"},
        {"wire 123", "odd number of hex digits"},
        {"expect-node 1 shiny", "expected visible|hidden|absent, got shiny"},
    };
    expectReports("version 400\n# comment\n\n", cases, Scenario::kMalformed);
}

// An echoed word is limited to 40 bytes plus "...", so a huge line cannot flood the output.
TEST_F(ScenarioTest, AMalformedLineEchoesALongWordCut) {
    const std::string huge(1'000'000, '9');
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // The 40 bytes include what precedes the digits in the word: "q" leaves room for 39 nines and
    // "1" for 39 zeros. The two long tick values fail differently: a million digits are no
    // readable number, while a 1 with 300 zeros is one and breaks the limit of a day. In the last
    // case byte 40 falls inside the thirteenth character, so the cut moves back to 2 + 12 * 3 = 38
    // bytes.
    const LineReport cases[] = {
        {"reply 4002 u16:" + huge, "bad number \"" + std::string(40, '9') + "...\"\n"},
        {"reply 4002 q" + huge, "bad field q" + std::string(39, '9') + "... (u8:V"},
        {huge, "unknown command " + std::string(40, '9') + "... (help lists them)"},
        {"tick " + huge + "0", "bad number of seconds " + std::string(40, '9') + "...\n"},
        {"tick 1" + std::string(300, '0'), "tick: at most 86400 seconds at a time, got 1" + std::string(39, '0') + "...\n"},
        // A cut never splits a character: "fr" and 13 three-byte characters are 41 bytes.
        {"fr" + repeat("\xE5\xAD\x97", 13), "unknown command fr" + repeat("\xE5\xAD\x97", 12) + "... (help"},
    };
    expectReports("version 400\n", cases, Scenario::kMalformed);
    // play empties the output each time, so this bounds the run of the last case alone.
    EXPECT_LT(output.str().size(), 2000u);
}

// The same cut applies to failed checks, where the long text can stand on either side of the
// report, as in the `call` case, which shows it twice.
TEST_F(ScenarioTest, AFailedCheckEchoesALongWordCut) {
    const std::string huge(1'000'000, 'x');
    const LineReport cases[] = {
        {"expect-text 1-2 \"" + huge + "\"", "expected text 1-2 \"" + std::string(40, 'x') + "...\" / actual no node at 1-2"},
        {"expect-message \"" + huge + "\"", "expected message \"" + std::string(40, 'x') + "...\" / actual no message shown"},
        {"expect-trace \"" + huge + "\"", "expected trace \"" + std::string(40, 'x') + "...\" / actual no such trace"},
        {"call " + huge, "expected call " + std::string(40, 'x') + "... / actual no function " + std::string(40, 'x') + "..."},
        {"expect-sent 1000 str:\"" + huge + "\"", "expected sent: 1000 str:\""},
    };
    expectReports("version 400\n", cases, Scenario::kFailed);
    // Bounds the last case, expect-sent, whose listed report stops at the opening quote; this size
    // check is what shows that its million characters were cut.
    EXPECT_LT(output.str().size(), 5000u);
}

// The mark is the three bytes EF BB BF. It is dropped before the first line is read, whether that
// line is a command or a comment.
TEST_F(ScenarioTest, AByteOrderMarkAtTheStartIsSkipped) {
    EXPECT_EQ(play("\xEF\xBB\xBFversion 400\nexpect-stack\n"), Scenario::kPassed) << output.str();
    EXPECT_EQ(play("\xEF\xBB\xBF# a comment first\nexpect-stack\n"), Scenario::kPassed) << output.str();
    // Only at the very start: elsewhere it is part of the word.
    EXPECT_EQ(play("version 400\n\xEF\xBB\xBF" "expect-stack\n"), Scenario::kMalformed) << output.str();
    // The literal is split because `e` is a hex digit: written in one piece, the escape `\xBF`
    // would run on into "expect-stack".
    EXPECT_NE(output.str().find("line 2: unknown command \xEF\xBB\xBF" "expect-stack"), std::string::npos) << output.str();
}

// Frames are little-endian: a u32 length that counts the type and the body, the u16 type, then the
// fields, a string as a u16 length and its bytes. So `fbffffff` is -5 and `0100 77` is "w". Spaces
// between the hex digits do not matter.
TEST_F(ScenarioTest, RepliesCarryNamedAndNegativeFieldsAndWireFrames) {
    // _MSG_PROBE_ECHO u16:7 u32:-5 str:"w" as one wire frame: length 2+2+4+3 = 11.
    EXPECT_EQ(play("reply _MSG_PROBE_ECHO u16:PROBE_ACTION_HELLO u32:-2 str:\"a b\\nc\"\n"
                   "expect-message \"3 -2 a b\\nc\"\n"
                   "reply 4002 u16:0x10 u32:4294967295 str:\"\"\n"
                   "expect-message \"16 -1 \"\n"
                   "wire 0b000000 a20f 0700 fbffffff 0100 77\n"
                   "expect-message \"7 -5 w\"\n"),
              Scenario::kPassed)
        << output.str();

    // A message is matched once; the same text again needs a new showing.
    EXPECT_EQ(play("reply 4002 u16:1 u32:1 str:\"x\"\nexpect-message \"1 1 x\"\nexpect-message \"1 1 x\"\n"),
              Scenario::kFailed);
    // The first expect-message used up the only message, so the identical third line finds none.
    EXPECT_NE(output.str().find("line 3: expected message \"1 1 x\" / actual no message shown"), std::string::npos)
        << output.str();
}

// The 7 bytes left are the whole length field (4), the type (2) and one byte of the body, since
// the frame announces 11 and brings 3. It is a trace and no check, so the status stays passed.
TEST_F(ScenarioTest, AFrameCutOffAtTheEndOfAScenarioIsReported) {
    EXPECT_EQ(play("wire 0b000000 a20f 07\n"), Scenario::kPassed) << output.str();
    EXPECT_NE(output.str().find("trace: connection: truncated frame: 7 bytes left at the end\n"), std::string::npos)
        << output.str();
    // The complete frame leaves nothing over, so no such trace appears.
    EXPECT_EQ(play("wire 0b000000 a20f 0700 fbffffff 0100 77\n"), Scenario::kPassed) << output.str();
    EXPECT_EQ(output.str().find("truncated"), std::string::npos) << output.str();
}

// Typing runs the edit's end-of-input callback, which copies the text to label 2. The ticks add up
// to exactly the timer's 2 seconds; the check after 1.5 shows that it does not fire early.
TEST_F(ScenarioTest, TouchesAndScreenChecks) {
    EXPECT_EQ(play("call demoOpen\n"
                   "expect-stack PROBE_WINDOW_TAG\n"
                   "expect-node 900-1 visible kind=button\n"
                   "expect-node 900-3 hidden kind=label\n"
                   "expect-node 900-9 absent\n"
                   "expect-text 900-2 \"ready\"\n"
                   "press 900-1\n"
                   "expect-sent _MSG_SCENARIO_PROBE u16:4 u32:0 str:\"\"\n"
                   "type 900-4 \"new \\\"text\\\"\"\n"
                   "expect-text 900-2 \"new \\\"text\\\"\"\n"
                   "tick 1.5\n"
                   "expect-text 900-2 \"new \\\"text\\\"\"\n"
                   "tick 0.5\n"
                   "expect-text 900-2 \"later\"\n"),
              Scenario::kPassed)
        << output.str();

    // A refused touch is a failed check whose report names what stands at the path. With kind= or
    // absent the actual side gives both the kind and the visibility of the node.
    const LineReport cases[] = {
        {"press 900-3", "expected press 900-3 / actual node 900-3 is hidden"},
        {"press 900-2", "expected press 900-2 / actual node 900-2 is a label, not a button"},
        {"select 900-1 0", "expected select 900-1 / actual node 900-1 is no list box"},
        {"expect-node 900-3 visible", "expected node 900-3 visible / actual node 900-3 label hidden"},
        {"expect-node 900-1 kind=label", "expected node 900-1 kind=label / actual node 900-1 button visible"},
        {"expect-node 900-1 absent", "expected node 900-1 absent / actual node 900-1 button visible"},
        {"expect-stack", "expected stack: (empty) / actual stack: 900"},
    };
    expectReports("call demoOpen\n", cases, Scenario::kFailed);
}

// The folder is made here because only this test needs a picture.
TEST_F(ScenarioTest, TheDumpShowsAPicturesPathRelativeToThePack) {
    fs::create_directories(m_dir / "img");
    std::ofstream(m_dir / "img/probe.png") << "";
    EXPECT_EQ(play("call demoPicture\ndump\n"), Scenario::kPassed) << output.str();
    EXPECT_NE(output.str().find("901 image \"img/probe.png\""), std::string::npos) << output.str();
    // The absolute pack folder must not appear at all, or dumps would differ from one machine to
    // another.
    EXPECT_EQ(output.str().find(fs::absolute(m_dir).lexically_normal().string()), std::string::npos) << output.str();
}

// A matching expect-trace moves a mark past the line it found, and later searches begin there.
// Finding the line for 4998 therefore also passes over the earlier one for 4999.
TEST_F(ScenarioTest, ExpectTraceMatchesALineOnceAndAWindowTakesItsTouch) {
    EXPECT_EQ(play("reply 4999 u16:1\n"
                   "reply 4998 u16:1\n"
                   "expect-trace \"reply type 4998 has no handler\"\n"),
              Scenario::kPassed)
        << output.str();
    // The second case is about touches: the window itself is at path 900 but cannot be pressed,
    // only its children can.
    const LineReport cases[] = {
        // The match moved past the earlier line as well.
        {"expect-trace \"reply type 4999 has no handler\"",
         "expected trace \"reply type 4999 has no handler\" / actual no such trace line since the last match"},
        {"press 900", "expected press 900 / actual window 900 takes no touches"},
    };
    expectReports("call demoOpen\nreply 4999 u16:1\nreply 4998 u16:1\nexpect-trace \"reply type 4998 has no handler\"\n",
                  cases, Scenario::kFailed);
}

// The tag may be given as a number or a name. A window that is not there is a failed touch (status
// 1), a missing tag a malformed line (status 2).
TEST_F(ScenarioTest, ATouchOutsideAWindowNeedsTheWindow) {
    // The probe's window does not close on outside touches: it stays.
    EXPECT_EQ(play("call demoOpen\n"
                   "touch-outside PROBE_WINDOW_TAG\n"
                   "expect-stack 900\n"),
              Scenario::kPassed)
        << output.str();
    const LineReport cases[] = {
        {"touch-outside 901", "expected touch-outside 901 / actual no window 901"},
    };
    expectReports("call demoOpen\n", cases, Scenario::kFailed);
    const LineReport malformed[] = {
        {"touch-outside", "usage: touch-outside TAG"},
    };
    expectReports("", malformed, Scenario::kMalformed);
}

// Dragging button 6 shows two messages, and each expect-message takes one, in the order begin,
// then dropped.
TEST_F(ScenarioTest, DragsAreLetGoAtScreenPoints) {
    EXPECT_EQ(play("call demoOpen\n"
                   "drag 900-5 12.5 -3\n"
                   "expect-message \"dropped 5 125 -30\"\n"
                   "drag 900-6 0 300\n"
                   "expect-message \"begin 6\"\n"
                   "expect-message \"dropped 77 0 3000\"\n"),
              Scenario::kPassed)
        << output.str();

    // Three refusals: a drag node not enabled, a node of another kind, and no node at the path.
    const LineReport refused[] = {
        {"drag 900-7 1 1", "expected drag 900-7 / actual drag node 900-7 cannot be dragged"},
        {"drag 900-1 1 1", "expected drag 900-1 / actual node 900-1 is a button, not a drag node or drag button"},
        {"drag 900-8 1 1", "expected drag 900-8 / actual no node at 900-8"},
    };
    expectReports("call demoOpen\n", refused, Scenario::kFailed);
    // `inf` can be read as a floating-point number but is no usable point, so it is refused like
    // `x`.
    const LineReport malformed[] = {
        {"drag 900-5 1", "usage: drag PATH X Y"},
        {"drag 900-5 x 1", "bad coordinate x"},
        {"drag 900-5 1 inf", "bad coordinate inf"},
    };
    expectReports("call demoOpen\n", malformed, Scenario::kMalformed);
}

// The version has to be set before the loader picks a list. It does so here because start-up waits
// for the first line that is not host state, the call.
TEST_F(ScenarioTest, HostStateBeforeTheFirstOtherCommandAppliesBeforeStartUp) {
    // Version 300 reads the old module list, which names no module.
    EXPECT_EQ(play("version 300\ncall demoSend\n"), Scenario::kFailed);
    EXPECT_NE(output.str().find("start-up: 0 modules loaded\n"), std::string::npos) << output.str();

    // This part makes its own player without play, so it has to empty the output itself.
    output.str("");
    // Stays alive to the end of the test, so that the host can be read after the script and more
    // lines played on the same state.
    Scenario s(output, m_dir.string());
    EXPECT_EQ(s.playText("version 410\nplatform IMPORT_VORM\nhero level=33 vip=4 battle=1 name=\"Ann Lee\"\nmap kind=5|2 id=12 pvp=1\n"
                         "bag add id=9 type=70001 amount=4\nunlock 17\nunlock 18 off\n"
                         "unlock 19 photo=5006 flag=1 data=2 countdown=30\n"),
              Scenario::kPassed)
        << output.str();
    // The script holds only host state, so no line has triggered start-up; it ran before playText
    // returned.
    EXPECT_TRUE(s.started());
    EXPECT_EQ(s.host().settings().loadAni, 410 + 175);
    EXPECT_EQ(s.host().settings().platformType, "IMPORT_VORM");
    EXPECT_EQ(s.host().hero().getLevel(), 33);
    EXPECT_EQ(s.host().hero().getVipLev(), 4);
    EXPECT_TRUE(s.host().hero().getBatter());
    EXPECT_EQ(s.host().hero().getName(), "Ann Lee");
    // The values joined by `|` are combined as bits: 5|2 is 7.
    EXPECT_EQ(s.host().mapInfo().getMapKind(), 7u);
    EXPECT_EQ(s.host().mapInfo().getMapID(), 12u);
    EXPECT_TRUE(s.host().mapInfo().getIsPvpMap());
    EXPECT_EQ(s.host().bag().getItemQuantityWithTypeID(70001), 4u);
    EXPECT_TRUE(s.host().mapLayerState().isUnlock(17));
    EXPECT_FALSE(s.host().mapLayerState().isUnlock(18));
    // The pointer stays null for a type without a record, so it is checked with ASSERT before it
    // is read.
    const UnlockInfo* record = s.host().mapLayerState().getUnlockInfoWithType(19);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(s.host().mapLayerState().isUnlock(19));
    EXPECT_EQ(record->nPhoto, 5006);
    EXPECT_EQ(record->byFlag, 1);
    EXPECT_EQ(record->usData, 2u);
    EXPECT_EQ(record->dwTimeCountDown, 30u);

    // A line that fails part way applies none of its keys.
    EXPECT_EQ(s.playText("hero level=50 vip=oops\n"), Scenario::kMalformed);
    // `level=50` could be read and stands before the bad `vip=oops`, yet the level is still 33:
    // the whole line is read before anything is changed.
    EXPECT_EQ(s.host().hero().getLevel(), 33);
    EXPECT_EQ(s.playText("unlock 20 photo=7 colour=3\n"), Scenario::kMalformed);
    EXPECT_FALSE(s.host().mapLayerState().isUnlock(20));
    EXPECT_EQ(s.host().mapLayerState().getUnlockInfoWithType(20), nullptr);
}

// One player is used throughout, so each script builds on the state left by the ones before, and
// the expected counts depend on that order.
TEST_F(ScenarioTest, TheHerosMoneyWornItemsAndPartnersAreHostState) {
    Scenario s(output, m_dir.string());
    ASSERT_EQ(s.playText("hero money=120000 emoney=35 merit=40 lookface=1001 horse=7 weapon=12 look=2001 insight=300\n"
                         "bag add id=11 type=100010105 owner=1 position=1 level=28 star=2\n"
                         "partner add id=501 name=Ann level=40 fighter=1 place=3\n"
                         "partner add id=502 level=41 fighter=1 speed=9 rows=23 look=2002 face=20002\n"
                         "partner add id=503 level=42\n"),
              Scenario::kPassed)
        << output.str();
    Host& host = s.host();
    EXPECT_EQ(host.hero().getMoney(), 120000u);
    EXPECT_EQ(host.hero().getEmoney(), 35u);
    // `lookface` and `look` are separate values: 1001 is read here, while 2001 is in the hero
    // info's dwLookFace below.
    EXPECT_EQ(host.hero().getLookFace(), 1001u);
    EXPECT_EQ(host.hero().getHorsePhotoId(), 7u);
    EXPECT_EQ(host.hero().getSuperWeaponId(), 12u);
    const BagItem* sword = host.bag().getItem(11);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getusUpLev(), 28);
    EXPECT_EQ(sword->getStarLevel(), 2);
    EXPECT_EQ(sword->getPostion(), 1);
    // The partners keep the order in which they were added, so position 0 is 501 and position 2 is
    // 503.
    ASSERT_EQ(host.hero().partnerSize(), 3);
    EXPECT_EQ(host.hero().getPartnerWithPos(0)->strName, "Ann");
    EXPECT_EQ(host.hero().getPartnerWithPos(2)->usLevel, 42);
    // The pointer is kept and read again after later scripts, so the line-up has to be changed in
    // place, not replaced.
    const FormationInfo* lineUp = s.host().mapLayerState().getFormationInfo();
    EXPECT_EQ(lineUp->posInfo[3].idRole, 501u);
    // 502 fights but was given no place, so it gets place 0, although 501 already stands at 3.
    EXPECT_EQ(lineUp->posInfo[0].idRole, 502u);
    EXPECT_EQ(lineUp->posInfo[0].nSpeed, 9);
    // Counts the free places: 9 with nobody placed, 7 with these two fighters. 503 is no fighter
    // and takes none.
    EXPECT_EQ(lineUp->nPlayer_num, 7);
    const PartnerInfo* bo = host.hero().getPartner(502);
    EXPECT_EQ(bo->ucAgrle, 23);
    EXPECT_EQ(bo->dwLookFace, 2002u);
    EXPECT_EQ(bo->nFacePhoto, 20002);
    EXPECT_EQ(host.hero().getHeroInfo()->dwBattleHonor, 40u);
    EXPECT_EQ(host.hero().getHeroInfo()->dwLookFace, 2001u);
    EXPECT_EQ(host.hero().getExperience(), 300u);

    // Fate grids: their data words and icon, the temporary bag's list, the hero's crystals and flags.
    ASSERT_EQ(s.playText("bag add id=21 type=1800100007 place=500 icon=77 data1=30 data2=4\nbag tmp 21\n"
                         "hero crystals=9 firsthunt=0 firsteatfast=0\n"),
              Scenario::kPassed)
        << output.str();
    ASSERT_NE(host.bag().getItem(21), nullptr);
    EXPECT_EQ(host.bag().getItem(21)->getIconID(), 77u);
    EXPECT_EQ(host.bag().getItem(21)->getData().dwData1, 30u);
    EXPECT_EQ(host.bag().getItem(21)->getData().dwData2, 4u);
    ASSERT_EQ(host.bag().getTmpHunterItemSize(), 1u);
    EXPECT_EQ(host.bag().getTmpHunterItemByPos(0), 21u);
    // One position past the end gives 0 instead of failing.
    EXPECT_EQ(host.bag().getTmpHunterItemByPos(1), 0u);
    EXPECT_EQ(host.hero().getHeroInfo()->dwCurrency6, 9u);
    EXPECT_FALSE(host.hero().getFirstHuntFlag());
    EXPECT_FALSE(host.hero().getFirstHuntEatfastFlag());

    // A piece's extra attribute lines, in the order given; past the last, type 0 and value 0.
    ASSERT_EQ(s.playText("bag add id=31 type=2510000004 attr=4211:40 attr=0x7DB:-3\n"), Scenario::kPassed) << output.str();
    const BagItem* piece = host.bag().getItem(31);
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->getAttrAmount(), 2);
    EXPECT_EQ(piece->getAttrTypeValue(0), 4211u);
    EXPECT_EQ(piece->getAttrData(0), 40);
    // 0x7DB is 2011: the type may be written in hex. The value after the colon is signed.
    EXPECT_EQ(piece->getAttrTypeValue(1), 2011u);
    EXPECT_EQ(piece->getAttrData(1), -3);
    EXPECT_EQ(piece->getAttrTypeValue(2), 0u);
    ASSERT_TRUE(host.bag().getItem(11));
    EXPECT_EQ(host.bag().getItem(11)->getAttrAmount(), 0) << "a line without attr keys has none";

    // A partner no longer fighting leaves the line-up; a place needs a fighter and an id.
    ASSERT_EQ(s.playText("partner add id=501 name=Ann level=40 fighter=0\n"), Scenario::kPassed);
    // Adding an id that is already there updates that partner, so 501 leaves the line-up while the
    // number of partners stays 3.
    EXPECT_FALSE(lineUp->holds(501));
    EXPECT_EQ(host.hero().partnerSize(), 3);
    // None of these may change anything. `place=9` lies past the last of the nine places 0 to 8,
    // and `attr=4211:4294967295` does not fit a signed 32-bit value.
    for (const char* bad : {"partner add id=504 place=2\n", "partner add level=3\n", "partner add id=505 fighter=1 place=9\n",
                            "partner clear 1\n", "bag add id=12 star=x\n", "hero money=-1\n", "bag add id=12 attr=4211\n",
                            "bag add id=12 attr=4211:x\n", "bag add id=12 attr=:4\n", "bag add id=12 attr=4211:4294967295\n"}) {
        EXPECT_EQ(s.playText(bad), Scenario::kMalformed) << bad;
    }
    EXPECT_EQ(host.hero().partnerSize(), 3);
    // Several of the bad lines name item 12 beside a key that is wrong; no half-made item may be
    // left.
    EXPECT_EQ(host.bag().getItem(12), nullptr);
    ASSERT_EQ(s.playText("partner clear\n"), Scenario::kPassed);
    EXPECT_EQ(host.hero().partnerSize(), 0);
    EXPECT_EQ(lineUp->nPlayer_num, 9);

    // A row of the fight-cost table, which the pack lacks; a row needs its key.
    ASSERT_EQ(s.playText("fightcost key=2000033 n1=11 n2=12 n3=13 n4=14\n"), Scenario::kPassed) << output.str();
    const FightCostRecord* cost = host.facility<TableParser>().getFightCostByKey(2000033);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(std::vector<uint32_t>({cost->N1, cost->N2, cost->N3, cost->N4}), (std::vector<uint32_t>{11, 12, 13, 14}));
    for (const char* bad : {"fightcost n1=3\n", "fightcost key=2000034 n5=1\n", "fightcost key=x\n"})
        EXPECT_EQ(s.playText(bad), Scenario::kMalformed) << bad;
    // `n5` is no column of the table, and the good key on that line must not leave an empty row.
    EXPECT_EQ(host.facility<TableParser>().getFightCostByKey(2000034), nullptr);
}

// `battle view=1` puts up the host's battle view as the map layer's battle node: 9001 on the
// scene, with the battle screen's nodes 2018, 2020-2013 and 2011; again, it replaces the one up;
// `battle view=0` takes it down.
TEST_F(ScenarioTest, TheBattleLinePutsUpTheHostsBattleViewAndTakesItDown) {
    Scenario s(output, m_dir.string());
    ASSERT_EQ(s.playText("battle view=1\nexpect-node 9001-2018\nexpect-node 9001-2020-2013\nexpect-node 9001-2011\n"
                         "battle view=1\n"),
              Scenario::kPassed)
        << output.str();
    Host& host = s.host();
    // A shared handle taken after the second `battle view=1`, so it is the view now up, not the
    // replaced one.
    const auto battle = host.mapLayerState().getNewBattleManager();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->getParent(), host.runningScene()->getSceneNode());
    // Counted by tag, as a leftover first view would share the tag 9001 and a plain lookup could
    // not tell.
    EXPECT_EQ(host.runningScene()->getSceneNode()->getChildrenByTag(9001).size(), 1u) << "the second replaced the first";
    ASSERT_EQ(s.playText("battle view=0\nexpect-node 9001 absent\n"), Scenario::kPassed) << output.str();
    EXPECT_FALSE(host.mapLayerState().getNewBattleManager());
}

TEST_F(ScenarioTest, InteractiveSessionGoesOnAfterFailuresAndReportsTheWorst) {
    EXPECT_EQ(play("call nope\n"
                   "bogus line\n"
                   "call demoSend\n"
                   "expect-sent 4001 u16:3 u32:0 str:\"\"\n",
                   Scenario::Mode::Interactive),
              Scenario::kMalformed);
    const std::string out = output.str();
    EXPECT_NE(out.find("line 1: expected call nope / actual no function nope\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 2: unknown command bogus"), std::string::npos) << out;
    EXPECT_NE(out.find("sent: _MSG_SCENARIO_PROBE u16:PROBE_ACTION_HELLO u32:0 str:\"\"\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("line 4:"), std::string::npos) << out;
}

// The real program on the scenarios that ship with the resource pack.
struct RunResult {
    // Stays -1 when the program could not be started or did not exit normally, so it cannot be
    // taken for one of the player's statuses 0, 1 and 2.
    int status = -1;
    std::string output;
};

// The arguments go through a shell, so callers put quotes around paths and may add redirections.
// Error output is merged in, so a failing test can print everything the program said.
RunResult runLayerhost(const std::string& args) {
    RunResult r;
    FILE* p = popen((std::string("\"") + LAYERHOST_PATH + "\" " + args + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads to the end before closing the pipe, so the program never blocks on a full one. The
    // count is passed to append, so zero bytes are kept.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.output.append(buf, n);
    // pclose gives a wait status, not the exit code, so the code has to be taken out of it.
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(Layerhost, PlaysTheShippedScenarios) {
    const std::string scenarios = std::string(LAYER_DEFAULT_RESOURCES) + "/scenarios/";
    // Every shipped scenario but the ones written to fail passes.
    int played = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenarios)) {
        const std::string name = entry.path().filename().string();
        // Other file types are passed over, as are scenarios whose names begin with `fail_`; one
        // of those is run by itself below.
        if (entry.path().extension() != ".scn" || name.rfind("fail_", 0) == 0) continue;
        const RunResult run = runLayerhost("\"" + entry.path().string() + "\"");
        EXPECT_EQ(run.status, 0) << name << "\n" << run.output;
        EXPECT_NE(run.output.find("passed:"), std::string::npos) << name << "\n" << run.output;
        // Played here too, where a throw the host contains fails the test.
        std::ifstream file(entry.path());
        std::stringstream script;
        script << file.rdbuf();
        std::ostringstream out;
        Scenario inProcess(out, LAYER_DEFAULT_RESOURCES);
        // The same text played on a host in this process, with the output kept apart from the
        // child's so a failure shows the right one.
        EXPECT_EQ(inProcess.playText(script.str()), 0) << name << "\n" << out.str();
        ++played;
    }
    // Without this, a folder with no scenario in it would pass the test unchecked.
    EXPECT_GE(played, 1);

    const RunResult fail = runLayerhost("\"" + scenarios + "fail_expect_sent.scn\"");
    // Exactly 1, a failed check: a 2 would mean that the file or the pack could not be read.
    EXPECT_EQ(fail.status, 1) << fail.output;
    EXPECT_NE(fail.output.find("expected sent: 4242 u16:1 / actual nothing was sent"), std::string::npos) << fail.output;
}

// A copy of the pack whose index has one name changed inside it ("strings.json" as
// "Xtrings.json") starts as with no index: its text table is found, the scenario passes, and the
// refused index is the start's one trace line.
TEST(Layerhost, APackWhoseIndexChangedInsideANameStartsAsWithNoIndex) {
    const fs::path copy = fs::temp_directory_path() / ("pack-copy-" + std::to_string(::getpid()));
    // The index lies beside the copied folder, not in it, so it has to be removed separately at
    // the end.
    const fs::path index = copy.string() + ".index";
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(copy);
    fs::copy(LAYER_DEFAULT_RESOURCES, copy, fs::copy_options::recursive);
    std::string error;
    ASSERT_TRUE(Resources::writeIndex(copy.string(), error, std::chrono::system_clock::now() + std::chrono::hours(1))) << error;
    std::string text;
    {
        // The inner block closes the file before it is written again. Binary mode keeps the bytes
        // exactly as they are.
        std::ifstream in(index, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The space before and the newline after make this match a whole name at the end of a line,
    // not the tail of a longer name.
    const size_t name = text.find(" strings.json\n");
    ASSERT_NE(name, std::string::npos) << "the text folder is in the index";
    // The match begins at the space, so the name's first letter is one further on. The length
    // stays the same, which leaves the checksum to show the change.
    text[name + 1] = 'X';
    // The temporary stream is destroyed at the end of the statement, so the file is complete
    // before the program starts.
    std::ofstream(index, std::ios::binary) << text;

    // The scenario comes from the original pack; only the resources are read from the changed
    // copy.
    const RunResult run = runLayerhost("--resources \"" + copy.string() + "\" \"" + std::string(LAYER_DEFAULT_RESOURCES) +
                                       "/scenarios/team_arena.scn\"");
    EXPECT_EQ(run.status, 0) << run.output;
    // The trace names the pack by its absolute, normalized path, so the expected text is built the
    // same way.
    const std::string root = fs::absolute(copy).lexically_normal().string();
    const std::string trace = "trace: resources: the pack's index " + root +
                              ".index: a body whose checksum is not its head's; its folders are listed\n";
    EXPECT_NE(run.output.find(trace), std::string::npos) << run.output;
    size_t traces = 0;
    // Steps one character past each hit, so the search goes on instead of finding the same one
    // again.
    for (size_t at = 0; (at = run.output.find("trace: ", at)) != std::string::npos; ++at) ++traces;
    EXPECT_EQ(traces, 1u) << run.output;
    fs::remove_all(copy);
    fs::remove(index);
}

TEST(ScenarioClock, ADayIsTheLongestTickAndALongerOneIsAMalformedLine) {
    // After the demo the main screen's timers run; a day of them ends, a longer step is refused.
    std::ifstream file(std::string(LAYER_DEFAULT_RESOURCES) + "/scenarios/demo.scn");
    std::stringstream read;
    read << file.rdbuf();
    const std::string demo = read.str();
    // Relies on the demo ending with a newline: the appended ticks are then lines + 1 and lines +
    // 2, and the second is the one reported.
    const auto lines = std::count(demo.begin(), demo.end(), '\n');
    std::ostringstream out;
    Scenario s(out, LAYER_DEFAULT_RESOURCES);
    EXPECT_EQ(s.playText(demo + "tick 86400\ntick 1e300\nexpect-none-sent\n"), Scenario::kMalformed);
    EXPECT_NE(out.str().find("line " + std::to_string(lines + 2) + ": tick: at most 86400 seconds at a time, got 1e300"),
              std::string::npos)
        << out.str();
    // The clock passed a whole day, so the first tick ran to its end; the refused one after it did
    // not undo that.
    EXPECT_GE(s.host().scheduler().now(), 86400.0);
}

TEST(Layerhost, BadUsageIsStatusTwo) {
    // With no scenario the commands come from standard input, so it is tied to /dev/null and the
    // test cannot wait for a terminal.
    EXPECT_EQ(runLayerhost("--resources /nonexistent/pack </dev/null").status, 2);
    EXPECT_EQ(runLayerhost("/nonexistent/scenario.scn").status, 2);
    EXPECT_EQ(runLayerhost("--bogus").status, 2);
}

}  // namespace
