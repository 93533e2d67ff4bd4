/*
 * Turns a scenario script into byte seeds for the fuzzers by playing it and writing down what it
 * does in their input format. For the screen fuzzer, the script's host-state lines are boiled down
 * to one start byte, then its actions are played on a host prepared from that byte while a
 * Recorder, called for each action, writes the matching opcodes. The bytes are then run in a fresh
 * World, and the final screen and sent requests are compared as text. The reply seeds use simpler
 * delivery records, and the sweep and guide seeds are built without any script.
 */
#include "fuzz/scenario_seeds.h"

#include "app/driver.h"
#include "app/scenario.h"
#include "fuzz/reply_input.h"
#include "fuzz/screen_world.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "layer/framework/commands.h"
#include "layer/framework/layer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace screens {
namespace {

// Decides which pass a script line belongs to: HostState lines feed startOf, Recall and Action
// lines feed the recorded play, and Other lines reach neither of them.
enum class LineKind { HostState, Recall, Action, Other };

// Classifies by the first word alone. A carriage return counts as a blank, so a bare "tick" line
// with a Windows line ending still matches, and a blank line is Other.
LineKind kindOf(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return LineKind::Other;
    const std::string_view rest = line.substr(start);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\r"));
    static const std::set<std::string_view> hostState = {"version", "apptype", "clienttype", "platform",
                                                         "hero",    "unlock",  "map",        "bag"};
    static const std::set<std::string_view> actions = {"call",  "press",  "select", "page", "type",         "reply",
                                                       "submsg", "wire", "tick",   "drag", "touch-outside"};
    if (hostState.count(word)) return LineKind::HostState;
    if (word == "recall") return LineKind::Recall;
    if (actions.count(word)) return LineKind::Action;
    return LineKind::Other;
}

// The script's lines of some kinds, in order.
std::string linesOf(const std::string& script, std::initializer_list<LineKind> kinds) {
    std::istringstream in(script);
    std::string out, line;
    for (bool first = true; std::getline(in, line); first = false) {
        // A byte order mark would stick to the first word, which would then match no known word,
        // and the line would be lost.
        if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (std::find(kinds.begin(), kinds.end(), kindOf(line)) != kinds.end()) out += line + '\n';
    }
    return out;
}

// The start nearest to what the script's host-state lines set up.
Start startOf(const std::string& script, int version, bool stocked) {
    std::ostringstream ignored;
    Scenario setup(ignored, LAYER_DEFAULT_RESOURCES);
    setup.playText(linesOf(script, {LineKind::HostState}), Scenario::Mode::Interactive);
    Host& host = setup.host();
    Start s;
    // A version of 0 leaves the choice to the script: a loadAni of 575, for example, gives 400.
    s.version = version ? version : host.settings().loadAni - 175;
    s.level = host.hero().getLevel();
    s.vip = host.hero().getVipLev();
    s.clientType = host.settings().clientType;
    const auto& map = host.mapInfo();
    // The integer division drops the last two digits, so ids 1080400 to 1080499 all give map 1.
    // This test comes first and wins over the map kinds below; id 0 falls through to map 0.
    if (map.getMapID() / 100 * 100 == 1080400) s.map = 1;
    else if (map.isKindOfMap(MAPTYPE_COPYMAP)) s.map = 3;
    else if (!map.isKindOfMap(MAPTYPE_BATTLE_DISABLE) && map.getMapID() != 0) s.map = 2;
    else s.map = 0;
    s.stocked = stocked;
    return Start::fromByte(s.toByte());  // as the fuzzer will read it
}

// Gives the position of the first match, or nothing. Callers must name T themselves, because it
// can't be deduced from a lambda passed for the std::function parameter.
template <class T>
std::optional<size_t> indexOf(const std::vector<T>& all, const std::function<bool(const T&)>& is) {
    auto it = std::find_if(all.begin(), all.end(), is);
    if (it == all.end()) return std::nullopt;
    return static_cast<size_t>(it - all.begin());
}

// Writes the fuzzer's actions for what a scenario does.
class Recorder {
public:
    // Keeps references only, so the host, the layer and the seed must outlive the recorder.
    Recorder(Host& host, Layer& layer, Seed& seed) : m_host(host), m_layer(layer), m_seed(seed) {}

    // Each writer below makes all its checks before its first op(), so an action that is refused
    // adds to the skipped count and leaves no stray bytes in the seed.
    void operator()(const Scenario::Action& a) {
        if (!record(a)) ++m_seed.skipped;
    }
    // Public so that the caller can put the start byte ahead of the first action and take the
    // finished bytes at the end.
    Output out;

private:
    // Counts opcodes, not scenario actions: one long tick may add several. The replay is given
    // this count as the number of actions to run.
    void op(Op o, uint8_t bits = 0) {
        out.u8(static_cast<uint8_t>(o) | bits);
        ++m_seed.actions;
    }

    bool record(const Scenario::Action& a) {
        using Kind = Scenario::Action::Kind;
        switch (a.kind) {
            case Kind::Call: return call(a.name, a.bytes);
            case Kind::Press: return press(a.node);
            case Kind::Select:
            // Both carry a node and an item number; the flag tells choose whether to check the
            // number against list items or pages.
            case Kind::Page: return choose(a.node, a.index, a.kind == Kind::Select);
            case Kind::Type: return type(a.node, a.text);
            case Kind::Reply: return reply(static_cast<uint16_t>(a.target), a.bytes);
            case Kind::SubMessage: return subMessage(a.target, a.bytes);
            case Kind::Wire:
                op(Op::Wire);
                out.bytes(a.bytes);
                return true;
            case Kind::Tick: return tick(a.seconds);
            case Kind::Drag: return drag(a.node, a.x, a.y);
            case Kind::Outside: return outside(static_cast<int>(a.target));
        }
        return false;
    }

    // A call with a body hands it to the function as its stream, as the fuzzer's call does.
    bool call(const std::string& name, const std::vector<uint8_t>& body) {
        const auto names = m_host.entryNames();
        const auto i = indexOf<std::string>(names, [&](const std::string& n) { return n == name; });
        if (!i) return false;
        op(Op::Call, static_cast<uint8_t>(kOpWithRecall | (body.empty() ? 0 : kOpWithBody)));
        out.index(*i, names.size());
        // Recall lines are played but have no action kind of their own, so the host's recall
        // values at this moment are written with every call.
        const LuaReCall& rc = m_host.reCall();
        out.u32(rc.getuID());
        out.u64(static_cast<uint64_t>(rc.getnID()));
        out.bytes(std::vector<uint8_t>(rc.getText().begin(), rc.getText().end()));
        // The body is written only when the opcode carries kOpWithBody; the flag and the bytes
        // must agree, or the reader would take the following bytes for something else.
        if (!body.empty()) out.bytes(body);
        return true;
    }

    bool press(const NodePtr& node) {
        // While the indicator is shown, presses, drags, outside touches, choices and typing are
        // all refused; calls, replies, sub-messages, wire bytes and ticks are not held back by it.
        if (!node || m_host.indicator().shown) return false;
        const auto all = touchables(m_host);
        // Catcher entries can't match, but they still count towards the index and the size, since
        // the index is into the whole list.
        const auto i = indexOf<Touchable>(all, [&](const Touchable& t) {
            return t.node == node && t.kind != TouchKind::Catcher;
        });
        if (!i) return false;
        op(Op::Touch);
        out.index(*i, all.size());
        return true;
    }

    // A drag to the nearest of the fuzzer's drop points (the UI root in 255 steps a side).
    bool drag(const NodePtr& node, double x, double y) {
        if (!node || m_host.indicator().shown) return false;
        const auto all = draggables(m_host);
        const auto i = indexOf<NodePtr>(all, [&](const NodePtr& n) { return n == node; });
        if (!i) return false;
        const ZUSize size = dropArea(m_host);
        // Scales a coordinate to one byte: 50 on a side of 200 gives 63.75, written as 64. Points
        // beyond the area are clamped to its edge.
        const auto step = [](double v, double side) {
            return static_cast<uint8_t>(std::clamp(std::lround(v / side * 255.0), 0L, 255L));
        };
        op(Op::Touch, static_cast<uint8_t>(static_cast<int>(Gesture::Drag) << kGestureShift));
        out.index(*i, all.size());
        out.u8(step(x, size.width));
        out.u8(step(y, size.height));
        return true;
    }

    // A touch outside the window of the tag, as the fuzzer's outside touch on the newest window of
    // that tag on the UI root (the fuzzer's touch, like the scenario's, acts on the tag).
    bool outside(int tag) {
        if (m_host.indicator().shown) return false;
        const auto tags = rootWindows(m_host);
        // Searches from the back, where the newest window stands. With tags 7, 9, 7 and tag 7
        // wanted, the subtraction below turns the reverse position into forward index 2.
        const auto newest = std::find(tags.rbegin(), tags.rend(), tag);
        if (newest == tags.rend()) return false;
        op(Op::Touch, static_cast<uint8_t>(static_cast<int>(Gesture::Outside) << kGestureShift));
        out.index(static_cast<size_t>(tags.rend() - newest - 1), tags.size());
        return true;
    }

    bool choose(const NodePtr& node, int item, bool listBox) {
        if (!node || m_host.indicator().shown || item < 0 || item > 255) return false;
        // Stays 0 when the node is not of the kind asked for, so the range check below refuses
        // every item.
        int count = 0;
        if (auto lb = ZUTypeCast::castNodeToListBox(node); lb && listBox) count = lb->itemCount();
        if (auto mp = ZUTypeCast::castNodeToMultiPage(node); mp && !listBox) count = mp->pageCount();
        if (item >= count) return false;
        const auto all = choosers(m_host);
        const auto i = indexOf<NodePtr>(all, [&](const NodePtr& n) { return n == node; });
        if (!i) return false;
        op(Op::Choose);
        out.index(*i, all.size());
        out.u8(static_cast<uint32_t>(item));
        return true;
    }

    bool type(const NodePtr& node, const std::string& text) {
        if (!node || m_host.indicator().shown) return false;
        const auto all = textInputs(m_host);
        const auto i = indexOf<NodePtr>(all, [&](const NodePtr& n) { return n == node; });
        if (!i) return false;
        op(Op::Type);
        out.index(*i, all.size());
        out.bytes(std::vector<uint8_t>(text.begin(), text.end()));
        return true;
    }

    bool reply(uint16_t type, const std::vector<uint8_t>& body) {
        const auto targets = replyTargets(m_host, m_layer);
        // Decides which form of target may match: with handlers, only the one with an empty
        // prefix; without, one whose prefix the body starts with.
        const bool handled = m_host.messageCenter()->handlerCount(type) != 0;
        // A type with handlers goes whole as itself (the host still splits it when it must); a type
        // the host only splits goes as its route, whose sub-action the fuzzer writes.
        const auto i = indexOf<ReplyTarget>(targets, [&](const ReplyTarget& t) {
            if (t.type != type) return false;
            if (handled) return t.prefix.empty();
            return !t.prefix.empty() && body.size() >= t.prefix.size() && std::equal(t.prefix.begin(), t.prefix.end(), body.begin());
        });
        if (!i) return false;
        op(Op::Reply);
        out.index(*i, targets.size());
        // Drops the prefix, which the chosen target already stands for: a prefix of 5 and a body
        // of 5, 1, 2 leave 1, 2. For a type with handlers nothing is cut.
        out.bytes(std::vector<uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(targets[*i].prefix.size()), body.end()));
        return true;
    }

    bool subMessage(uint32_t id, const std::vector<uint8_t>& body) {
        const auto ids = m_host.luaData()->subscribedIds();
        const auto i = indexOf<uint32_t>(ids, [&](uint32_t v) { return v == id; });
        if (!i) return false;
        op(Op::SubMessage);
        out.index(*i, ids.size());
        out.bytes(body);
        return true;
    }

    // Whole seconds, then tenths, then milliseconds; what is finer is dropped.
    bool tick(double seconds) {
        // Works in whole milliseconds so that the split below is exact. A tick that rounds to 0 or
        // less is counted as skipped.
        int64_t left = std::llround(seconds * 1000);
        if (left <= 0) return false;
        // Largest unit first, to keep the opcodes few: 2.345 seconds become three, for 2 seconds,
        // 3 tenths and 45 milliseconds.
        for (int unit : {3, 2, 1}) {
            const int64_t ms = kClockUnitMicros[unit] / 1000;
            while (left >= ms) {
                // One byte holds the count less one, so an opcode covers 1 to 256 units. 300
                // seconds take two opcodes, with bytes 255 and 43.
                const int64_t count = std::min<int64_t>(left / ms, 256);
                op(Op::Clock, static_cast<uint8_t>(unit << kClockUnitShift));
                out.u8(static_cast<uint32_t>(count - 1));
                left -= count * ms;
            }
        }
        return true;
    }

    Host& m_host;
    Layer& m_layer;
    Seed& m_seed;
};

// One line per request in the order of the sent list, so comparing two texts also compares order
// and number.
std::string sentText(Host& host) {
    std::string out;
    for (const auto& r : host.senderState().sent()) out += driver::describeRequest(nullptr, r) + '\n';
    return out;
}

}  // namespace

Seed seedFromScenario(const std::string& script, int version, bool stocked) {
    Seed seed;
    const Start start = startOf(script, version, stocked);
    // Declared outside the block because they must survive the recording host, which is gone
    // before the replay world is built.
    std::string screen, sent;
    {
        std::ostringstream ignored;
        Scenario played(ignored, LAYER_DEFAULT_RESOURCES);
        prepare(played.host(), start);
        played.playText("");  // start-up
        buildMainScreen(played.host());
        Recorder recorder(played.host(), played.layer(), seed);
        recorder.out.u8(start.toByte());
        // Set only after start-up and the main screen are done, so that nothing from those steps
        // is recorded as an action.
        played.setActionObserver([&](const Scenario::Action& a) { recorder(a); });
        // Host-state lines are left out here, as the start byte already stands for them.
        played.playText(linesOf(script, {LineKind::Recall, LineKind::Action}), Scenario::Mode::Interactive);
        // The observer refers to the recorder, which is destroyed before the scenario, so it is
        // taken off first.
        played.setActionObserver({});
        seed.bytes = recorder.out.data();
        screen = driver::dump(played.host());
        sent = sentText(played.host());
    }
    // The first byte is always there: the start byte is written before any action, even for a
    // script without actions.
    World world(Start::fromByte(seed.bytes[0]));
    Input in(seed.bytes.data() + 1, seed.bytes.size() - 1);
    world.run(in, seed.actions);
    // The requests are compared only when the screens agree, so a mismatch text names one
    // difference at most.
    if (driver::dump(world.host()) != screen) seed.mismatch = "the screen differs:\n" + driver::dump(world.host()) + "\nnot\n" + screen;
    else if (sentText(world.host()) != sent) seed.mismatch = "the requests differ:\n" + sentText(world.host()) + "\nnot\n" + sent;
    seed.replays = seed.mismatch.empty();
    return seed;
}

std::vector<uint8_t> replySeedFromScenario(const std::string& script) {
    std::vector<uint8_t> seed;
    int deliveries = 0;
    std::optional<size_t> lastKind;  // where the kind byte of the latest delivery stands
    // Appends one delivery, or nothing once the cap is reached. Wire bytes pass no target, and the
    // target field is then left out altogether.
    auto deliver = [&](uint8_t kind, std::optional<uint32_t> target, const std::vector<uint8_t>& body) {
        if (deliveries == replies::kMaxDeliveries) return;
        ++deliveries;
        lastKind = seed.size();
        Output d;
        d.u8(kind);
        if (target) d.u16(*target);
        d.bytes(body);
        seed.insert(seed.end(), d.data().begin(), d.data().end());
    };
    std::ostringstream ignored;
    Scenario played(ignored, LAYER_DEFAULT_RESOURCES);
    played.setActionObserver([&](const Scenario::Action& a) {
        using Kind = Scenario::Action::Kind;
        switch (a.kind) {
            case Kind::Reply: deliver(replies::AnyTarget, a.target, a.bytes); break;
            case Kind::SubMessage: deliver(replies::AnyTarget | replies::kAnySubMessage, a.target, a.bytes); break;
            case Kind::Wire: deliver(replies::WireBytes, std::nullopt, a.bytes); break;
            case Kind::Tick: {
                // A tick is stored in the delivery before it, so one that comes before the first
                // delivery has no place and is dropped.
                if (!lastKind) break;
                int step = 0;
                // Ends on the highest step whose time the tick reaches; step 0 stays when it
                // reaches none of them.
                for (int i = 1; i < 8; ++i)
                    if (replies::kTicks[i] <= a.seconds) step = i;
                // Keeps the kind in the low four bits and replaces the step above them, so of
                // several ticks in a row the last one stands.
                seed[*lastKind] = static_cast<uint8_t>((seed[*lastKind] & 0x0F) | step << replies::kTickShift);
                break;
            }
            default: break;
        }
    });
    // Unlike the screen seeds, the whole script is played, host-state lines included.
    played.playText(script, Scenario::Mode::Interactive);
    played.setActionObserver({});
    return seed;
}

std::map<uint16_t, std::vector<uint8_t>> replySweepSeeds() {
    std::map<uint16_t, std::vector<uint8_t>> seeds;
    std::map<uint16_t, int> deliveries;
    World world(Start{});
    Host& host = world.host();
    const std::vector<ReplyTarget> targets = replyTargets(host, *Layer::current());
    for (const ReplyTarget& t : targets) {
        // The cap is counted per type: further targets of a full type are passed over while other
        // types go on filling.
        if (deliveries[t.type] == replies::kMaxDeliveries) continue;
        ++deliveries[t.type];
        std::vector<uint8_t> body = t.prefix;
        // Adds the zero bytes after the prefix instead of filling up to a fixed length: a prefix
        // of 2 bytes gives a body of 26, a bare reply one of 24.
        body.resize(body.size() + kSweepBodyBytes, 0);
        Output d;
        d.u8(replies::AnyTarget);
        d.u16(t.type);
        d.bytes(body);
        // The first target of a type creates its entry and later ones append to it, so deliveries
        // follow the order of the target list.
        std::vector<uint8_t>& seed = seeds[t.type];
        seed.insert(seed.end(), d.data().begin(), d.data().end());
    }
    return seeds;
}

Seed seedOfGuide(int code, int version) {
    Seed seed;
    Start start;
    start.version = version;
    start.level = 30;
    start.stocked = true;
    // Serves only to look up the list of subscribed ids for this start; the actions written below
    // are not run here.
    World world(start);
    Output out;
    out.u8(start.toByte());
    const auto ids = world.host().luaData()->subscribedIds();
    const auto i = indexOf<uint32_t>(ids, [](uint32_t v) { return v == LuaData_USERINFO_GUIDE_BEGIN; });
    // Without a subscriber the seed goes back with no bytes and replays false, which callers must
    // check before writing it.
    if (!i) return seed;
    out.u8(static_cast<uint8_t>(Op::SubMessage));
    out.index(*i, ids.size());
    BodyBuilder body;
    body.u32(static_cast<uint32_t>(code)).u32(0);
    out.bytes(body.bytes());
    // One second of clock: unit 3 with a count byte of 0, which stands for one unit.
    const auto second = [&] {
        out.u8(static_cast<uint8_t>(Op::Clock) | static_cast<uint8_t>(3 << kClockUnitShift));
        out.u8(0);
    };
    second();
    // The opcodes are written without a Recorder, so they are counted by hand: the record and its
    // second here, then two per tap, 18 with 8 taps.
    seed.actions = 2;
    // Then the player follows the pointer: a tap on the first node a guide points at, a second.
    for (int i = 0; i < kGuideTaps; ++i) {
        out.u8(static_cast<uint8_t>(Op::Touch) | static_cast<uint8_t>(static_cast<int>(Gesture::Guided) << kGestureShift));
        // Index 0 picks the first guided node.
        out.u8(0);
        second();
        seed.actions += 2;
    }
    seed.bytes = out.data();
    seed.replays = true;
    return seed;
}

}  // namespace screens
