// The world of the screen fuzzer: a host and layer that start where a player's session has its
// main screen up, and the actions a player and the server take on it, read from bytes.
//
// Everything an action picks is picked from the live tables of the host as it stands when the
// action runs: the functions registered by name, the touchable nodes on screen (by their index in
// the tree), the list boxes and page tabs, the text inputs, the reply types with handlers (and the
// sub-actions the layer names or the host splits), the sub-message ids with subscribers. So new
// windows and handlers are reached with no change here.
//
// An input is one byte of start (Start::fromByte), then actions, each an op byte and its operands:
//
//   op bits 0-2   operands
//   0 call        entry index; bit 3 set: LuaReCall filled from u32 uID, u64 nID, text
//                 (bit 3 clear: LuaReCall cleared); bit 4 set: then a body, handed to the
//                 function as the stream it reads (as the host may call a function that takes
//                 one; a function that takes none ignores it)
//   1 touch       op bits 3-4 give the gesture:
//                 0 (or 3) a tap: touchable index; a touch catcher then takes x and y, one byte
//                   each (its area in 255 steps)
//                 1 a drag: draggable index, then the drop point x and y, one byte each (the
//                   screen in 255 steps)
//                 2 a touch outside a window: index among the windows on the UI root
//                 3 a tap on what a guide points at: index among the touchable nodes that hold
//                   a guide's pointer (their child 1000), then as a tap
//   2 choose      list index (list boxes, page tabs, radio groups, page scroll boxes, table
//                 boxes), item index (1 byte, wrapping; a scroll box swipes on for an odd one)
//   3 type        text input index, text
//   4 reply       reply target index, body; bit 3 set: an answer to a request the layer sent
//                 instead: index among the requests sent (the newest first), body; the reply is
//                 of the request's type and starts with its sub-action (answerPrefix)
//   5 sub-message id index, body
//   6 clock       count (1 byte): the clock moves count + 1 units; op bits 3-4 give the unit
//                 (a frame, 1 ms, 100 ms, 1 s); a run's clock moves an hour at most in all, so
//                 that no input runs the frame timers for minutes
//   7 wire        bytes from the connection; bit 3 set: the connection then ends
//
// An index is one byte, or two (little-endian) while its table is longer than 256; it wraps
// around the table. An empty table takes no index and the action does nothing. A text or body is
// a 16-bit little-endian length and that many bytes (cut to what the input has left). Reads past
// the end of the input give zeros. While the busy indicator is up, touches, choices and typing
// do nothing, as the host refuses them.
#pragma once

#include "host/kit/node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Host;
class Layer;

namespace screens {

// How a run starts: the first byte of an input.
struct Start {
    int version = 1000;  // bit 0: 1000 (the module list koducfg_res1.ini) or 300 (koducfg_res2.ini)
    int level = 30;      // bits 1-2: 1, 20, 30 or 60
    int clientType = 0;  // bit 3: 0 or 1 (traditional Chinese, the official site's build)
    int map = 0;         // bits 4-5: a town, the prison, a battle field (the battle view up) or an instance
    int vip = 0;         // bit 6: 0 or 6 (a VIP hero also leads a team)
    bool stocked = false;  // bit 7: the hero has goods, worn pieces, partners and money (stock())
    static Start fromByte(uint8_t b);
    uint8_t toByte() const;
};

// Sets the host before start-up: the build's version and edition, the hero, the map, and every
// feature unlocked, each with a main-screen icon of its own; a stocked start also stock()s.
void prepare(Host& host, const Start& start);
// What the shipped scenarios and roads give the hero (7): money, merit and looks, a profession,
// worn pieces (a sword and a helmet, a partner's sword, a wing), a gem, fate souls on and off the
// grid (two in the fate-grid bag), two soul jades in their bag, a pile of goods, a pile of smelting
// material (with its row of the smelting-material table, which the pack lacks), a worn mount saddle
// and a better one in the bag, both with extra attribute lines, and three partners, two of them in
// the line-up, and a guild he leads (id 77); so that the bag, workshop, partner, mount, wash,
// fate-grid, soul-jade, elite-weapon and guild windows open with content.
void stock(Host& host);
// After start-up: the main screen, built as the host builds it after a map load.
void buildMainScreen(Host& host);

enum class Op : uint8_t { Call, Touch, Choose, Type, Reply, SubMessage, Clock, Wire };
inline constexpr uint8_t kOpWithRecall = 8;  // call: fill LuaReCall
inline constexpr uint8_t kOpWithBody = 16;   // call: hand the function a stream of the body
inline constexpr uint8_t kOpAnswer = 8;      // reply: answer a request sent
enum class Gesture : uint8_t { Tap, Drag, Outside, Guided };
inline constexpr int kGuidePointerTag = 1000;  // a guide's pointer hangs under its node with this tag
inline constexpr int kGestureShift = 3;  // touch: bits 3-4
inline constexpr uint8_t kOpEndConnection = 8;  // wire: the connection ends after the bytes
inline constexpr int kClockUnitShift = 3;
inline constexpr int64_t kClockUnitMicros[4] = {16667, 1000, 100000, 1000000};  // unit 0 is a frame
inline constexpr int64_t kClockBudgetMicros = 3600 * int64_t{1000000};

// ---- the live tables

enum class TouchKind { Button, CheckBox, Window, Catcher };
struct Touchable {
    NodePtr node;
    TouchKind kind;
};
// Every node a touch can reach now, in tree order (the scene, then depth first); hidden nodes and
// what lies below them are out of reach.
std::vector<Touchable> touchables(Host& host);
// The touchable nodes a guide points at now (a shown child kGuidePointerTag), in tree order.
std::vector<Touchable> guided(Host& host);
// What a drag can move now, in tree order: drag buttons and bag item buttons that take
// touches, and drag nodes that can be dragged, each with a drag-end handler.
std::vector<NodePtr> draggables(Host& host);
// The screen that a drag's drop point spans in 255 steps a side: the UI root's size (960 x 640
// while it has none).
ZUSize dropArea(Host& host);
// The windows on the running scene's UI root, by tag, oldest first.
std::vector<int> rootWindows(Host& host);
// List boxes, page tabs and radio groups on screen with at least one item, page scroll boxes
// and table boxes with more than one page.
std::vector<NodePtr> choosers(Host& host);
// Edits and text boxes on screen that take input.
std::vector<NodePtr> textInputs(Host& host);

struct ReplyTarget {
    uint16_t type;
    std::vector<uint8_t> prefix;  // written before the fuzzed body: the sub-action, when there is one
};
// The message types with handlers (plain), then the replies the host splits into sub-messages,
// then each sub-action the layer names for a type with handlers.
std::vector<ReplyTarget> replyTargets(Host& host, const Layer& layer);

// The head of the server's answer to a request of `type` with `body`: the request's sub-action
// (none for a type without one), after the reply's leading value, which is the request's own
// when the two lead with as many bytes, else zeros. Empty when the body is too short to say.
std::vector<uint8_t> answerPrefix(uint16_t type, const std::vector<uint8_t>& body);

// ---- bytes

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
    bool empty() const { return m_p == m_end; }
    uint8_t u8() { return empty() ? 0 : *m_p++; }
    uint32_t u16();
    uint32_t u32();
    uint64_t u64();
    std::vector<uint8_t> bytes();
    // An index into a table of `count` (count > 0), wrapping.
    size_t index(size_t count);

private:
    const uint8_t* m_p;
    const uint8_t* m_end;
};

class Output {
public:
    void u8(uint32_t v) { m_bytes.push_back(static_cast<uint8_t>(v)); }
    void u16(uint32_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    // At most 65,535 bytes are written; the rest is cut.
    void bytes(const std::vector<uint8_t>& b);
    void index(size_t i, size_t count);
    const std::vector<uint8_t>& data() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// ---- a run

// The host and layer of one run, made fresh and started as `start` says.
class World {
public:
    explicit World(const Start& start);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Host& host() { return *m_host; }
    // Runs the next action of the input.
    void act(Input& in);
    // Runs actions until the input ends or `limit` have run.
    void run(Input& in, int limit);

private:
    std::unique_ptr<Host> m_host;
    std::unique_ptr<Layer> m_layer;
    int64_t m_clockLeft = kClockBudgetMicros;
};

// Tags of every window (and window-kind node) on screen now: what the fuzzer has opened.
std::vector<int> windowsShown(Host& host);

}  // namespace screens
