/*
 * Plays scripts of one command a line against a host with the feature layer in it, and holds the
 * command-line entry point. A line is split into tokens, the first picks a row of kCommands, and
 * that row's function parses the rest and drives the host or compares what it recorded. Malformed
 * and CheckFailed are caught in playLine and become the line's status. The layer starts lazily, at
 * the first action, check or named constant, so earlier setup lines shape the state it starts
 * with. Cursors in Player move successive checks forward through what was sent, shown and traced.
 */
#include "app/scenario.h"

#include "app/driver.h"
#include "host/game/battle_manager.h"
#include "host/game/battle_message.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/scheduler.h"
#include "layer/framework/layer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A line that cannot be read: the run ends with status 2.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A check that did not hold, or a touch or call that could not happen: status 1.
struct CheckFailed {
    // Both sides are finished texts by the time of the throw, since the state they describe may
    // change afterwards; playLine prints them as expected / actual.
    std::string expected;
    std::string actual;
};

// A word of the script as an error message shows it: a long one is cut after 40 bytes (at the
// start of a character) and marked "...", so that a bad 10 MB word gives a short message.
std::string cut(std::string_view s) {
    constexpr size_t kShown = 40;
    if (s.size() <= kShown) return std::string(s);
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so the loop steps back
    // until the cut falls on a first byte. If a three-byte character starts at byte 39 of a
    // 45-byte word, byte 40 is a continuation byte, the cut moves to 39, and 39 bytes plus the
    // dots are returned. The word is longer than kShown here, so s[end] exists.
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return std::string(s.substr(0, end)) + "...";
}

// A side of a failed check as its line shows it: its words are cut already where they are made;
// what is still longer (a request of many long fields) is cut after 1,000 bytes, so that no
// check echoes a huge text whole.
std::string bounded(std::string_view s) {
    constexpr size_t kShown = 1000;
    if (s.size() <= kShown) return std::string(s);
    // The same step back to a character's first byte as in cut, so the result can be a few bytes
    // shorter than the limit before the dots are added.
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return std::string(s.substr(0, end)) + "...";
}

// One word of a line: bare text, optionally ending in a quoted text (`str:"a b"`, `name="x"`).
struct Token {
    // What stands before the opening quote: str:"a b" gives str: here and a b in quoted, with the
    // quotes themselves dropped.
    std::string bare;
    // Optional so that an empty quoted text differs from none: name="" holds an empty string here,
    // name= holds nothing.
    std::optional<std::string> quoted;
    // The token as an error message shows it (cut when long).
    std::string shown() const { return quoted ? cut(bare) + driver::quote(cut(*quoted)) : cut(bare); }
};
using Args = std::span<const Token>;

// The carriage return counts as a blank, so a script with CRLF line ends reads the same as one
// with bare line feeds, which std::getline alone would not give.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }


// The escapes driver::quote writes, read back.
char unescape(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        // An unknown escape is an error and not the bare character, so a mistyped text cannot
        // quietly turn into a different one.
        default: throw Malformed(std::string("unknown escape \\") + c + " in quoted text");
    }
}

// Splits a line at blanks; a quoted text keeps its blanks and ends its token. A '#' that starts
// a token comments out the rest of the line.
std::vector<Token> tokenize(std::string_view line) {
    // Works in one pass with i as the shared cursor. A round skips blanks, collects bare
    // characters up to a blank or a quote, then reads the quoted part if there is one. An empty
    // line, or one with just a comment, gives an empty vector, which playLine takes as passed.
    std::vector<Token> out;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Tested where a token would begin, so a '#' further inside a word or a quoted text is an
        // ordinary character: a#b is one word, while a #b is the word a and a comment.
        if (i >= line.size() || line[i] == '#') break;
        Token t;
        while (i < line.size() && !isBlank(line[i]) && line[i] != '"') t.bare += line[i++];
        if (i < line.size() && line[i] == '"') {
            std::string text;
            // Starts one past the opening quote. An escape takes two characters, so i moves once
            // more inside the body, and a line that ends before the closing quote, even right
            // after a backslash, is refused.
            for (++i;; ++i) {
                if (i >= line.size()) throw Malformed("unterminated quoted text");
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (++i >= line.size()) throw Malformed("unterminated quoted text");
                    text += unescape(line[i]);
                } else {
                    text += line[i];
                }
            }
            ++i;
            // A token ends with its quoted part: "a"b is refused here, where a lenient reader
            // would have made two arguments of it.
            if (i < line.size() && !isBlank(line[i])) throw Malformed("text after the closing quote of " + cut(t.bare) + driver::quote(cut(text)));
            t.quoted = std::move(text);
        }
        out.push_back(std::move(t));
    }
    return out;
}

// A decimal or 0x-hex integer, optionally negative; nothing when it is not one.
std::optional<int64_t> parseInteger(std::string_view s) {
    // The sign is taken off first so that hex can be negative as well: -0x10 loses the sign, then
    // the 0x, is read in base 16 as 16, and returns -16. A second sign fails, because from_chars
    // takes no minus for an unsigned type.
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    int base = 10;
    // Needs at least one character after the prefix. A bare 0x stays in base 10, where reading
    // stops at the x and the whole word is refused.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // The end test refuses a number with something after it, such as 12a, and ec catches digits
    // that overflow 64 bits.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // Keeping the magnitude within the largest int64_t makes both the cast and the negation below
    // free of overflow.
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

// Decides in term whether a word is looked up as a constant or read as a number. The cast matters
// because std::isalpha is undefined for negative values, which a plain char of a UTF-8 text can
// have.
bool isName(std::string_view s) { return !s.empty() && (std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'); }

// A word: a token with no quoted text.
const std::string& word(const Token& t) {
    // Returns a reference into the token, so the result must not outlive it; the commands may keep
    // it while they run because playLine owns the tokens until they return.
    if (t.quoted) throw Malformed("expected a word, got " + t.shown());
    return t.bare;
}

// A text: a quoted text, or a single word.
std::string text(const Token& t) {
    // A bare word is taken as it stands, so a text without blanks needs no quotes. A mix such as
    // ab"c" is refused; body and applyKeys strip their prefix or key before they call this.
    if (!t.quoted) return t.bare;
    if (!t.bare.empty()) throw Malformed("expected a text, got " + t.shown());
    return *t.quoted;
}

// One of a few words, each standing for a value.
template <class T>
T pick(const Token& t, std::initializer_list<std::pair<std::string_view, T>> choices) {
    // Returns as soon as a choice matches, so by the time the loop runs out, names holds the full
    // list for the message, for example on|off.
    const std::string& w = word(t);
    std::string names;
    for (const auto& [name, value] : choices) {
        if (w == name) return value;
        names += names.empty() ? "" : "|";
        names += name;
    }
    throw Malformed("expected " + names + ", got " + cut(w));
}

// A coordinate of a screen point: a decimal number, fractions and a sign allowed.
double coordinate(const Token& t) {
    const std::string& w = word(t);
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // Four ways to fail: no characters, not a number or out of range, something left after the
    // number, and inf or nan, which from_chars reads as valid doubles.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
        throw Malformed("bad coordinate " + w);
    return v;
}

double seconds(const Token& t) {
    const std::string& w = word(t);
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // As for a coordinate, with negative values refused too, so the clock is not asked to run
    // backwards. Zero is allowed; the upper limit is tested in tick.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v) || v < 0)
        throw Malformed("bad number of seconds " + cut(w));
    return v;
}

std::vector<uint8_t> hexBytes(Args args) {
    // The words are joined before they are paired, so the blanks may fall anywhere: 0a 0b, 0a0b
    // and 0 a0b give the same two bytes. The even-length test is therefore on the total, not on a
    // single word.
    std::string hex;
    for (const Token& t : args) hex += word(t);
    if (hex.size() % 2 != 0) throw Malformed("odd number of hex digits");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t b = 0;
        const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, b, 16);
        // The end must lie two characters on, or a pair such as 1g would pass as the value 1.
        if (ec != std::errc() || end != hex.data() + i + 2) throw Malformed("bad hex digits " + hex.substr(i, 2));
        out.push_back(b);
    }
    return out;
}

// Requests are the same when their bytes and the fields they were written as are. A field the
// layer marked secret is compared by its bytes only: the expectation names its value, the
// printouts show neither.
bool sameRequest(SentRequest expected, const SentRequest& actual) {
    for (size_t i = 0; i < expected.fields.size() && i < actual.fields.size(); ++i)
        if (actual.fields[i].secret) expected.fields[i].secret = true;
    // The bytes alone would not tell a u32 of 0 from two u16 fields of 0, so the printed forms are
    // compared too, which shows the kinds. Passing no layer keeps names out of it and the numbers
    // in.
    return expected.body == actual.body &&
           driver::describeRequest(nullptr, expected) == driver::describeRequest(nullptr, actual);
}

// Takes null for a path that led nowhere, so a failed check can describe its result without a test
// of its own. The kind comes first, then whether the node is shown on screen.
std::string describeNode(const ZUNode* n) {
    if (!n) return "absent";
    return std::string(nodeKindName(n->kind())) + (n->isShownOnScreen() ? " visible" : " hidden");
}

// Gives (empty) for no tags, so that a failed expect-stack line does not end in nothing.
std::string joinTags(const std::vector<int64_t>& tags) {
    if (tags.empty()) return "(empty)";
    std::string out;
    for (int64_t t : tags) out += (out.empty() ? "" : " ") + std::to_string(t);
    return out;
}

// The limits are held as int64_t so that signed and unsigned 32-bit ranges can go through the same
// comparison in integer, without a mixed-sign conversion.
constexpr int64_t kU32Max = std::numeric_limits<uint32_t>::max();
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

}  // namespace

// The state of one run and the commands that work on it. Its callbacks capture this, so a Player
// must stay where it was built; Scenario holds it through a unique_ptr for its whole life.
struct Scenario::Player {
    Player(std::ostream& o, const std::string& resourceDir);

    enum class Kind {
        Setup,   // host state: applied before start-up when it comes first
        Action,  // needs the layer started
        Check,   // an action that counts as a check
        Info,    // touches nothing
    };
    // One row of the command table. The argument counts leave out the command's name, and playLine
    // tests them before run is called, so a function may index up to minArgs without a check.
    struct Command {
        std::string_view name;
        std::string_view usage;
        size_t minArgs;
        size_t maxArgs;
        Kind kind;
        // Called on the Player with the arguments alone; a function reports failure by throwing,
        // and returning normally means the line passed.
        void (Player::*run)(Args);
    };
    // Upper bound for commands that take as many arguments as the line holds.
    static constexpr size_t kAny = std::numeric_limits<size_t>::max();
    static const Command kCommands[];

    // key=value arguments of a state command, applied to a copy of the target.
    template <class T>
    struct Key {
        std::string_view name;
        // Receives the token with KEY= already removed, so the same argument readers serve for a
        // value as for a whole word. It writes to the copy it is given and may throw halfway
        // through a line.
        void (*apply)(Player&, T&, const Token&);
    };
    static const Key<Hero> kHeroKeys[];
    static const Key<GameCommonMsgRecive> kMapKeys[];
    static const Key<BagItem> kBagKeys[];
    static const Key<UnlockInfo> kUnlockKeys[];
    static const Key<LuaReCall> kRecallKeys[];
    // A fight-cost line: a row of the host's fight-cost table (the pack has no such table).
    struct FightCostLine {
        // Optional so that fightcost can tell a missing key from the key 0, which is accepted.
        std::optional<uint32_t> key;
        FightCostRecord record;
    };
    static const Key<FightCostLine> kFightCostKeys[];
    // A battle line: the battle view and the scores of the battle that ran.
    struct BattleLine {
        // An absent value leaves that part of the battle alone, which differs from writing 0 or
        // off.
        std::optional<bool> view;
        std::optional<int32_t> kill, time, life;
    };
    static const Key<BattleLine> kBattleKeys[];
    // A fighter line: a fighter of the battle, set afresh on the keys given.
    struct FighterLine {
        // The id picks the fighter and is required; for the rest, an empty optional means the
        // fighter keeps what he has.
        std::optional<uint32_t> id, lookface;
        std::optional<double> x, y, z;
        std::optional<int32_t> mp, status;
        std::optional<bool> idle;
    };
    static const Key<FighterLine> kFighterKeys[];
    // A partner line: the partner's record and his place in the line-up.
    struct PartnerLine {
        PartnerInfo info;
        bool fighter = false;
        // Without a value the line-up is left to choose the place. Allowed just together with
        // fighter=1; partner tests that.
        std::optional<int> place;
        int32_t speed = 0;
    };
    static const Key<PartnerLine> kPartnerKeys[];
    static const Key<MapLayer::MapPlayer> kMapPlayerKeys[];

    using Action = Scenario::Action;

    // One field prefix of a message body. The bounds apply before the value is narrowed to 32
    // bits, so an oversized number is refused and not wrapped.
    struct Field {
        std::string_view prefix;
        int64_t lo, hi;
        BodyBuilder& (BodyBuilder::*write)(uint32_t);  // null: a text
    };
    static const Field kFields[];

    // Plays one line; prints what went wrong and returns the status it gives.
    int playLine(std::string_view line, int lineNo);
    void ensureStarted();

    // ---- arguments
    int64_t integer(const Token& t, int64_t lo, int64_t hi);
    // Reads one constant or number. Looking up a constant starts the layer, even from a setup
    // command, so a line such as hero level=NAME takes effect after start-up and not before it.
    int64_t term(std::string_view s);
    uint16_t u16(const Token& t) { return static_cast<uint16_t>(integer(t, 0, 0xFFFF)); }
    uint32_t u32(const Token& t) { return static_cast<uint32_t>(integer(t, 0, kU32Max)); }
    int i32(const Token& t) { return static_cast<int>(integer(t, kI32Min, kI32Max)); }
    bool flag(const Token& t) { return integer(t, 0, 1) != 0; }
    // An item's extra attribute line, TYPE:VALUE (the attribute type code and its value).
    ItemAttrLine attrLine(const Token& t) {
        const std::string& w = word(t);
        // Splits at the first colon: 12:-5 gives type 12 and value -5. Either side may be a
        // constant name, and an empty side is refused by integer as a missing number.
        const size_t colon = w.find(':');
        if (colon == std::string::npos) throw Malformed("expected TYPE:VALUE, got " + t.shown());
        return {u32(Token{w.substr(0, colon), {}}), i32(Token{w.substr(colon + 1), {}})};
    }
    BodyBuilder body(Args fields);
    template <class T, size_t N>
    void applyKeys(std::string_view what, const Key<T> (&keys)[N], Args args, T& target);

    // ---- commands
    void version(Args a) { host.settings().loadAni = static_cast<int>(integer(a[0], 0, kI32Max - 175)) + 175; }
    void apptype(Args a) { host.settings().appName = text(a[0]); }
    void clienttype(Args a) { host.settings().clientType = i32(a[0]); }
    void platform(Args a) { host.settings().platformType = text(a[0]); }
    void hero(Args a);
    void unlock(Args a);
    void map(Args a);
    void battle(Args a);
    void fighter(Args a);
    void bag(Args a);
    void partner(Args a);
    void mapplayer(Args a);
    void recall(Args a);
    void fightcost(Args a);
    void call(Args a);
    void press(Args a);
    void select(Args a);
    void page(Args a);
    void type(Args a);
    void touchOutside(Args a) {
        const int tag = i32(a[0]);
        // Told before the touch, like the other actions, so the observer also hears of a touch
        // that is then refused.
        Action told = action(Action::Kind::Outside);
        told.target = static_cast<uint32_t>(tag);
        observe(std::move(told));
        touch("touch-outside " + std::to_string(tag), driver::touchOutside(host, tag));
    }
    void drag(Args a);
    void reply(Args a);
    void submsg(Args a);
    void wire(Args a);
    void tick(Args a);
    void expectSent(Args a);
    void expectNoneSent(Args a);
    void expectNode(Args a);
    void expectText(Args a);
    void expectMessage(Args a);
    void expectTrace(Args a);
    void expectIndicator(Args a);
    void expectStack(Args a);
    void dump(Args) { out << driver::dump(host); }
    void help(Args);

    static void touch(const std::string& what, const driver::TouchResult& result) {
        // Bridges the two ways of failing: the driver returns a reason, the script player throws.
        // An empty reason means the touch happened and nothing is thrown.
        if (!result.empty()) throw CheckFailed{bounded(what), bounded(result)};
    }
    std::string describe(const SentRequest& r) const { return driver::describeRequest(layer.get(), r); }

    // Tells the observer, when there is one, what is about to happen.
    void observe(Action action) {
        if (observer) observer(action);
    }
    static Action action(Action::Kind kind) {
        Action a;
        a.kind = kind;
        return a;
    }
    // Resolves the node before the driver does, so the observer sees it as it was ahead of the
    // touch. The node is null when the path leads nowhere; the driver reports that afterwards.
    static Action touchAction(Action::Kind kind, const std::string& path, int index = 0, std::string text = {}) {
        Action a = action(kind);
        a.node = ZUFunction::getUiNodeByIdlist(path);
        a.index = index;
        a.text = std::move(text);
        return a;
    }
    static Action deliveryAction(Action::Kind kind, uint32_t target, const std::vector<uint8_t>& bytes) {
        Action a = action(kind);
        a.target = target;
        // Copies the bytes, because reply and submsg move their own vector into the host right
        // after the observer has been told.
        a.bytes = bytes;
        return a;
    }

    // Borrowed, not owned: the stream must outlive the Scenario, since the host's callbacks write
    // to it as well.
    std::ostream& out;
    std::function<void(const Action&)> observer;
    Host host;  // before the layer, which goes first
    std::unique_ptr<Layer> layer;
    bool started = false;
    size_t sentChecked = 0;      // requests already matched by a check
    size_t messagesChecked = 0;  // messages shown that a check has passed over
    std::vector<std::string> traceUnchecked;  // trace lines since the last one a check matched
    // Raised by playLine after a check returned without throwing, so a failed check does not
    // count; printed at the end of a run that passed.
    int checksPassed = 0;
};

// clang-format off
const Scenario::Player::Command Scenario::Player::kCommands[] = {
    {"version",          "N",                         1, 1,    Kind::Setup,  &Player::version},
    {"apptype",          "NAME",                      1, 1,    Kind::Setup,  &Player::apptype},
    {"clienttype",       "N",                         1, 1,    Kind::Setup,  &Player::clienttype},
    {"platform",         "TEXT",                      1, 1,    Kind::Setup,  &Player::platform},
    {"hero",             "KEY=VALUE...",              1, kAny, Kind::Setup,  &Player::hero},
    {"unlock",           "TYPE [on|off] [KEY=VALUE...]", 1, kAny, Kind::Setup, &Player::unlock},
    {"map",              "KEY=VALUE...",              1, kAny, Kind::Setup,  &Player::map},
    {"battle",           "KEY=VALUE...",              1, kAny, Kind::Setup,  &Player::battle},
    {"fighter",          "KEY=VALUE...",              1, kAny, Kind::Setup,  &Player::fighter},
    {"bag",              "add KEY=VALUE... | remove ID | tmp ID | clear", 1, kAny, Kind::Setup, &Player::bag},
    {"partner",          "add KEY=VALUE... | clear",  1, kAny, Kind::Setup,  &Player::partner},
    {"mapplayer",        "add KEY=VALUE... | clear",  1, kAny, Kind::Setup,  &Player::mapplayer},
    {"recall",           "KEY=VALUE...",              0, kAny, Kind::Setup,  &Player::recall},
    {"fightcost",        "KEY=VALUE...",              1, kAny, Kind::Setup,  &Player::fightcost},
    {"call",             "NAME [FIELD...]",           1, kAny, Kind::Action, &Player::call},
    {"press",            "PATH",                      1, 1,    Kind::Action, &Player::press},
    {"select",           "PATH INDEX",                2, 2,    Kind::Action, &Player::select},
    {"page",             "PATH INDEX",                2, 2,    Kind::Action, &Player::page},
    {"type",             "PATH \"TEXT\"",             2, 2,    Kind::Action, &Player::type},
    {"touch-outside",    "TAG",                       1, 1,    Kind::Action, &Player::touchOutside},
    {"drag",             "PATH X Y",                  3, 3,    Kind::Action, &Player::drag},
    {"reply",            "TYPE FIELD...",             1, kAny, Kind::Action, &Player::reply},
    {"submsg",           "ID FIELD...",               1, kAny, Kind::Action, &Player::submsg},
    {"wire",             "HEX...",                    1, kAny, Kind::Action, &Player::wire},
    {"tick",             "SECONDS",                   1, 1,    Kind::Action, &Player::tick},
    {"expect-sent",      "TYPE FIELD...",             1, kAny, Kind::Check,  &Player::expectSent},
    {"expect-none-sent", "",                          0, 0,    Kind::Check,  &Player::expectNoneSent},
    {"expect-node",      "PATH [visible|hidden|absent|kind=KIND]...", 1, kAny, Kind::Check, &Player::expectNode},
    {"expect-text",      "PATH \"TEXT\"",             2, 2,    Kind::Check,  &Player::expectText},
    {"expect-message",   "\"TEXT\"",                  1, 1,    Kind::Check,  &Player::expectMessage},
    {"expect-trace",     "\"TEXT\"",                  1, 1,    Kind::Check,  &Player::expectTrace},
    {"expect-indicator", "shown|closed",              1, 1,    Kind::Check,  &Player::expectIndicator},
    {"expect-stack",     "TAG...",                    0, kAny, Kind::Check,  &Player::expectStack},
    {"dump",             "",                          0, 0,    Kind::Action, &Player::dump},
    {"help",             "",                          0, 0,    Kind::Info,   &Player::help},
};

// Each row reads its value with the reader that fits the field, so the range test happens here and
// not in Hero. The keys look and lookface are separate: look writes dwLookFace in the hero's info,
// lookface goes through setLookFace.
const Scenario::Player::Key<Hero> Scenario::Player::kHeroKeys[] = {
    {"id",         [](Player& p, Hero& h, const Token& v) { h.setID(p.u32(v)); }},
    {"name",       [](Player&, Hero& h, const Token& v) { h.setName(text(v)); }},
    {"level",      [](Player& p, Hero& h, const Token& v) { h.setLevel(p.i32(v)); }},
    {"vip",        [](Player& p, Hero& h, const Token& v) { h.setVipLev(p.i32(v)); }},
    {"stamina",    [](Player& p, Hero& h, const Token& v) { h.setStamina(p.i32(v)); }},
    {"profession", [](Player& p, Hero& h, const Token& v) { h.setProfession(p.i32(v)); }},
    {"battle",     [](Player& p, Hero& h, const Token& v) { h.setBatter(p.flag(v)); }},
    {"money",      [](Player& p, Hero& h, const Token& v) { h.heroInfo().dwMoney = p.u32(v); }},
    {"emoney",     [](Player& p, Hero& h, const Token& v) { h.heroInfo().dwEMoney = p.u32(v); }},
    {"crystals",   [](Player& p, Hero& h, const Token& v) { h.heroInfo().dwCurrency6 = p.u32(v); }},
    {"maxlife",    [](Player& p, Hero& h, const Token& v) { h.heroInfo().nMaxLife = p.i32(v); }},
    {"firsthunt",  [](Player& p, Hero& h, const Token& v) { h.setFirstHuntFlag(p.flag(v)); }},
    {"firsteatfast", [](Player& p, Hero& h, const Token& v) { h.setFirstHuntEatfastFlag(p.flag(v)); }},
    {"merit",      [](Player& p, Hero& h, const Token& v) { h.heroInfo().dwBattleHonor = p.u32(v); }},
    {"lookface",   [](Player& p, Hero& h, const Token& v) { h.setLookFace(p.u32(v)); }},
    {"horse",      [](Player& p, Hero& h, const Token& v) { h.setHorsePhotoId(p.u32(v)); }},
    {"weapon",     [](Player& p, Hero& h, const Token& v) { h.setSuperWeaponId(p.u32(v)); }},
    {"look",       [](Player& p, Hero& h, const Token& v) { h.heroInfo().dwLookFace = p.u32(v); }},
    {"insight",    [](Player& p, Hero& h, const Token& v) { h.setExperience(p.u32(v)); }},
    {"hufu",       [](Player& p, Hero& h, const Token& v) { h.setHufu(p.i32(v)); }},
    {"teamleader", [](Player& p, Hero& h, const Token& v) { h.setTeamLeader(p.flag(v)); }},
    {"teammember", [](Player& p, Hero& h, const Token& v) { h.setTeamMember(p.flag(v)); }},
    {"tribe",      [](Player& p, Hero& h, const Token& v) { h.setIdTribe(p.u32(v)); }},
    {"rank",       [](Player& p, Hero& h, const Token& v) { h.setRank(p.i32(v)); }},
};

// The kind is 64 bits wide, unlike the id, and is read up to the largest int64_t; being an integer
// argument it can be several constants joined with a bar.
const Scenario::Player::Key<GameCommonMsgRecive> Scenario::Player::kMapKeys[] = {
    {"kind", [](Player& p, GameCommonMsgRecive& m, const Token& v) { m.setMapKind(static_cast<uint64_t>(p.integer(v, 0, kI64Max))); }},
    {"id",   [](Player& p, GameCommonMsgRecive& m, const Token& v) { m.setMapID(p.u32(v)); }},
    {"pvp",  [](Player& p, GameCommonMsgRecive& m, const Token& v) { m.setIsPvpMap(p.flag(v)); }},
};

const Scenario::Player::Key<Scenario::Player::BattleLine> Scenario::Player::kBattleKeys[] = {
    {"view", [](Player& p, BattleLine& b, const Token& v) { b.view = p.flag(v); }},
    {"kill", [](Player& p, BattleLine& b, const Token& v) { b.kill = p.i32(v); }},
    {"time", [](Player& p, BattleLine& b, const Token& v) { b.time = p.i32(v); }},
    {"life", [](Player& p, BattleLine& b, const Token& v) { b.life = p.i32(v); }},
};

// Positions are read as whole numbers although FighterLine keeps them as doubles, so x=1.5 is
// refused as a bad number.
const Scenario::Player::Key<Scenario::Player::FighterLine> Scenario::Player::kFighterKeys[] = {
    {"id",       [](Player& p, FighterLine& f, const Token& v) { f.id = p.u32(v); }},
    {"lookface", [](Player& p, FighterLine& f, const Token& v) { f.lookface = p.u32(v); }},
    {"x",        [](Player& p, FighterLine& f, const Token& v) { f.x = p.i32(v); }},
    {"y",        [](Player& p, FighterLine& f, const Token& v) { f.y = p.i32(v); }},
    {"z",        [](Player& p, FighterLine& f, const Token& v) { f.z = p.i32(v); }},
    {"mp",       [](Player& p, FighterLine& f, const Token& v) { f.mp = p.i32(v); }},
    {"status",   [](Player& p, FighterLine& f, const Token& v) { f.status = p.i32(v); }},
    {"idle",     [](Player& p, FighterLine& f, const Token& v) { f.idle = p.flag(v); }},
};

// A key given twice keeps its last value, except attr, which appends: attr=1:10 attr=2:20 leaves
// the item with two attribute lines in that order.
const Scenario::Player::Key<BagItem> Scenario::Player::kBagKeys[] = {
    {"id",       [](Player& p, BagItem& b, const Token& v) { b.id = p.u32(v); }},
    {"type",     [](Player& p, BagItem& b, const Token& v) { b.idType = p.u32(v); }},
    {"amount",   [](Player& p, BagItem& b, const Token& v) { b.amount = p.u32(v); }},
    {"pile",     [](Player& p, BagItem& b, const Token& v) { b.pileAble = p.flag(v); }},
    {"owner",    [](Player& p, BagItem& b, const Token& v) { b.ownerId = p.u32(v); }},
    {"place",    [](Player& p, BagItem& b, const Token& v) { b.place = p.i32(v); }},
    {"position", [](Player& p, BagItem& b, const Token& v) { b.position = p.i32(v); }},
    {"name",     [](Player&, BagItem& b, const Token& v) { b.name = text(v); }},
    {"level",    [](Player& p, BagItem& b, const Token& v) { b.upLev = p.i32(v); }},
    {"star",     [](Player& p, BagItem& b, const Token& v) { b.starLevel = p.i32(v); }},
    {"icon",     [](Player& p, BagItem& b, const Token& v) { b.iconId = p.u32(v); }},
    {"data1",    [](Player& p, BagItem& b, const Token& v) { b.data.dwData1 = p.u32(v); }},
    {"data2",    [](Player& p, BagItem& b, const Token& v) { b.data.dwData2 = p.u32(v); }},
    {"attr",     [](Player& p, BagItem& b, const Token& v) { b.attrs.push_back(p.attrLine(v)); }},
};

const Scenario::Player::Key<MapLayer::MapPlayer> Scenario::Player::kMapPlayerKeys[] = {
    {"id",    [](Player& p, MapLayer::MapPlayer& m, const Token& v) { m.id = p.u32(v); }},
    {"name",  [](Player&, MapLayer::MapPlayer& m, const Token& v) { m.name = text(v); }},
    {"level", [](Player& p, MapLayer::MapPlayer& m, const Token& v) { m.level = p.u32(v); }},
};

// The place is bounded by the size of the line-up here, so an impossible place is a range error,
// while a taken one is left for FormationInfo::place to refuse.
const Scenario::Player::Key<Scenario::Player::PartnerLine> Scenario::Player::kPartnerKeys[] = {
    {"id",      [](Player& p, PartnerLine& l, const Token& v) { l.info.nID = p.u32(v); }},
    {"name",    [](Player&, PartnerLine& l, const Token& v) { l.info.strName = text(v); }},
    {"level",   [](Player& p, PartnerLine& l, const Token& v) { l.info.usLevel = p.i32(v); }},
    {"fighter", [](Player& p, PartnerLine& l, const Token& v) { l.fighter = p.flag(v); }},
    {"place",   [](Player& p, PartnerLine& l, const Token& v) { l.place = static_cast<int>(p.integer(v, 0, FormationInfo::kPlaces - 1)); }},
    {"speed",   [](Player& p, PartnerLine& l, const Token& v) { l.speed = p.i32(v); }},
    {"rows",    [](Player& p, PartnerLine& l, const Token& v) { l.info.ucAgrle = p.i32(v); }},
    {"look",    [](Player& p, PartnerLine& l, const Token& v) { l.info.dwLookFace = p.u32(v); }},
    {"face",    [](Player& p, PartnerLine& l, const Token& v) { l.info.nFacePhoto = p.i32(v); }},
};

// The unlock record of a type (what the main screen's buttons show).
const Scenario::Player::Key<UnlockInfo> Scenario::Player::kUnlockKeys[] = {
    {"photo",     [](Player& p, UnlockInfo& r, const Token& v) { r.nPhoto = p.i32(v); }},
    {"flag",      [](Player& p, UnlockInfo& r, const Token& v) { r.byFlag = static_cast<uint8_t>(p.integer(v, 0, 255)); }},
    {"data",      [](Player& p, UnlockInfo& r, const Token& v) { r.usData = p.u32(v); }},
    {"countdown", [](Player& p, UnlockInfo& r, const Token& v) { r.dwTimeCountDown = p.u32(v); }},
    {"item",      [](Player& p, UnlockInfo& r, const Token& v) { r.idItemType = p.u32(v); }},
    {"name",      [](Player&, UnlockInfo& r, const Token& v) { r.szName = text(v); }},
};

const Scenario::Player::Key<LuaReCall> Scenario::Player::kRecallKeys[] = {
    {"uid",  [](Player& p, LuaReCall& r, const Token& v) { r.setuID(p.u32(v)); }},
    {"nid",  [](Player& p, LuaReCall& r, const Token& v) { r.setnID(p.integer(v, kI64Min, kI64Max)); }},
    {"text", [](Player&, LuaReCall& r, const Token& v) { r.setText(text(v)); }},
};

const Scenario::Player::Key<Scenario::Player::FightCostLine> Scenario::Player::kFightCostKeys[] = {
    {"key", [](Player& p, FightCostLine& l, const Token& v) { l.key = p.u32(v); }},
    {"n1",  [](Player& p, FightCostLine& l, const Token& v) { l.record.N1 = p.u32(v); }},
    {"n2",  [](Player& p, FightCostLine& l, const Token& v) { l.record.N2 = p.u32(v); }},
    {"n3",  [](Player& p, FightCostLine& l, const Token& v) { l.record.N3 = p.u32(v); }},
    {"n4",  [](Player& p, FightCostLine& l, const Token& v) { l.record.N4 = p.u32(v); }},
};

// body looks prefixes up here. A row with a null writer is a text, and its bounds are not used.
const Scenario::Player::Field Scenario::Player::kFields[] = {
    {"u8",  0, 0xFF, &BodyBuilder::u8},
    {"u16", 0, 0xFFFF, &BodyBuilder::u16},
    {"u32", kI32Min, kU32Max, &BodyBuilder::u32},  // a negative value is written as two's complement
    {"str", 0, 0, nullptr},
};
// clang-format on

Scenario::Player::Player(std::ostream& o, const std::string& resourceDir) : out(o) {
    // Both callbacks are set before the pack is loaded and the layer is built, so whatever those
    // steps trace or send is printed too. During that time layer is still null, which
    // describeRequest accepts by printing numbers.
    host.onTrace = [this](const std::string& line) {
        out << "trace: " << line << '\n';
        constexpr size_t kKept = 10000;  // as the host's own trace, the latest lines only
        // At 10,000 lines the older 5,000 go at once, so the costly erase at the front of the
        // vector happens once in 5,000 lines and not at each new one. A check can therefore count
        // on at least the latest 5,000 unmatched lines.
        if (traceUnchecked.size() >= kKept) traceUnchecked.erase(traceUnchecked.begin(), traceUnchecked.begin() + kKept / 2);
        traceUnchecked.push_back(line);
    };
    host.senderState().onSent = [this](const SentRequest& r) { out << "sent: " << describe(r) << '\n'; };
    // Thrown before a layer exists; layerhostMain turns it into a usage error.
    if (!host.loadResourcePack(resourceDir)) throw std::runtime_error("no resource pack at " + resourceDir);
    layer = std::make_unique<Layer>(host);
}

void Scenario::Player::ensureStarted() {
    if (started) return;
    // Set before start() runs, so a call that comes back here during start-up, or after a start
    // that threw, does not start the layer a second time.
    started = true;
    layer->start();
    const auto& loaded = layer->loadedModules();
    out << "start-up: " << loaded.size() << " modules loaded";
    for (size_t i = 0; i < loaded.size(); ++i) out << (i ? " " : ": ") << loaded[i];
    out << '\n';
}

// Turns one line into one status and is the sole place where Malformed and CheckFailed are caught;
// other exceptions pass through to the caller of play. What a command did before it threw stays
// done, so the commands parse their arguments first and act afterwards.
int Scenario::Player::playLine(std::string_view line, int lineNo) {
    const std::string at = "line " + std::to_string(lineNo) + ": ";
    try {
        const std::vector<Token> tokens = tokenize(line);
        if (tokens.empty()) return kPassed;
        // A quoted first token keeps its quotes in the name and so matches no command: "press" in
        // quotes is unknown.
        const std::string name = tokens[0].quoted ? tokens[0].shown() : tokens[0].bare;
        const auto cmd = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return c.name == name; });
        if (cmd == std::end(kCommands)) throw Malformed("unknown command " + tokens[0].shown() + " (help lists them)");
        const Args args = Args(tokens).subspan(1);
        if (args.size() < cmd->minArgs || args.size() > cmd->maxArgs)
            throw Malformed("usage: " + std::string(cmd->name) + (cmd->usage.empty() ? "" : " ") + std::string(cmd->usage));
        // Setup and Info commands leave the layer unstarted, which lets a script prepare the host
        // first. Once it runs, the same setup commands still work and change the live state.
        if (cmd->kind == Kind::Action || cmd->kind == Kind::Check) ensureStarted();
        (this->*cmd->run)(args);
        if (cmd->kind == Kind::Check) ++checksPassed;
        return kPassed;
    } catch (const Malformed& e) {
        out << at << e.what() << '\n';
        return kMalformed;
    } catch (const CheckFailed& f) {
        out << at << "expected " << bounded(f.expected) << " / actual " << bounded(f.actual) << '\n';
        return kFailed;
    }
}

// ---- arguments

int64_t Scenario::Player::integer(const Token& t, int64_t lo, int64_t hi) {
    const std::string& w = word(t);
    if (w.empty()) throw Malformed("missing number");
    // Bits may be or-ed: MAPTYPE_A|MAPTYPE_B.
    int64_t v = 0;
    // Each round takes the part up to the next bar and ors it in: 1|4 reads 1, then 4, and gives
    // 5. An empty part, as in 1| or ||, fails in term as a bad number.
    for (size_t start = 0;;) {
        const size_t bar = w.find('|', start);
        v |= term(std::string_view(w).substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The range is tested on the combined value, since the parts alone do not show whether the
    // result fits.
    if (v < lo || v > hi) throw Malformed(cut(w) + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return v;
}

int64_t Scenario::Player::term(std::string_view s) {
    if (isName(s)) {
        ensureStarted();  // names are defined as the modules load
        if (auto v = layer->names().value(std::string(s))) return *v;
        throw Malformed("unknown constant " + cut(s));
    }
    if (auto v = parseInteger(s)) return *v;
    throw Malformed("bad number \"" + cut(s) + "\"");
}

BodyBuilder Scenario::Player::body(Args fields) {
    BodyBuilder b;
    for (const Token& f : fields) {
        // Without a colon, find returns npos and the prefix is the whole word; the test below then
        // refuses it, even when the word is a valid prefix such as u8.
        const size_t colon = f.bare.find(':');
        const std::string_view prefix = std::string_view(f.bare).substr(0, colon);
        const auto spec = std::find_if(std::begin(kFields), std::end(kFields), [&](const Field& k) { return k.prefix == prefix; });
        if (colon == std::string::npos || spec == std::end(kFields))
            throw Malformed("bad field " + f.shown() + " (u8:V, u16:V, u32:V or str:\"TEXT\")");
        // The rest of the word keeps its quoted part: str:"a b" becomes a token with an empty bare
        // text, which text accepts, while u8:"1" is refused by word.
        const Token value{f.bare.substr(colon + 1), f.quoted};
        // The cast wraps negatives, which the table allows for u32: -1 is written as 4294967295.
        if (spec->write) (b.*spec->write)(static_cast<uint32_t>(integer(value, spec->lo, spec->hi)));
        else b.str(text(value));
    }
    return b;
}

template <class T, size_t N>
void Scenario::Player::applyKeys(std::string_view what, const Key<T> (&keys)[N], Args args, T& target) {
    // Writes into target as it goes and throws at the first bad token, which is why callers pass a
    // copy or a fresh object and store it after this returns.
    for (const Token& t : args) {
        // Just the first '=' separates, so a value may contain more of them: name=a=b sets the
        // name to a=b.
        const size_t eq = t.bare.find('=');
        if (eq == std::string::npos) throw Malformed("expected KEY=VALUE, got " + t.shown());
        const std::string_view name = std::string_view(t.bare).substr(0, eq);
        const auto key = std::find_if(std::begin(keys), std::end(keys), [&](const Key<T>& k) { return k.name == name; });
        if (key == std::end(keys)) {
            std::string known;
            for (const auto& k : keys) known += (known.empty() ? "" : ", ") + std::string(k.name);
            throw Malformed("unknown key " + cut(name) + " for " + std::string(what) + " (" + known + ")");
        }
        // Passing *this gives the row access to the integer readers, which may need the layer's
        // constant names.
        key->apply(*this, target, Token{t.bare.substr(eq + 1), t.quoted});
    }
}

// ---- host state: each applies all its keys or none

void Scenario::Player::hero(Args a) {
    // Works on a copy and stores it last, so a bad key late in the line leaves the hero as he was.
    // The map command does the same with the map info.
    Hero h = host.hero();
    applyKeys("hero", kHeroKeys, a, h);
    host.hero() = h;
}

void Scenario::Player::unlock(Args a) {
    const auto type = u32(a[0]);
    Args keys = a.subspan(1);
    bool open = true;
    // The second word is on or off when it has no '=', otherwise it is the first key: unlock 3
    // opens type 3, unlock 3 off closes it, and unlock 3 flag=1 opens it and sets the flag.
    if (!keys.empty() && keys[0].bare.find('=') == std::string::npos) {
        open = pick<bool>(keys[0], {{"on", true}, {"off", false}});
        keys = keys.subspan(1);
    }
    MapLayer& map = host.mapLayerState();
    if (!keys.empty()) {
        const UnlockInfo* old = map.getUnlockInfoWithType(type);
        // Starts from the record already there, so keys not given keep their values. The type is
        // set before the keys run, and no key can change it.
        UnlockInfo r = old ? *old : UnlockInfo{};
        r.usType = type;
        applyKeys("unlock", kUnlockKeys, keys, r);
        map.setUnlockInfo(r);
    }
    map.setUnlocked(type, open);
}

void Scenario::Player::map(Args a) {
    GameCommonMsgRecive m = host.mapInfo();
    applyKeys("map", kMapKeys, a, m);
    host.mapInfo() = m;
}

void Scenario::Player::battle(Args a) {
    BattleLine b;
    applyKeys("battle", kBattleKeys, a, b);
    NewBattleMessage* fight = NewBattleMessage::getSingleton();
    // The scores need a running battle message; without one they are passed over and the line
    // still succeeds, so view=1 can be used on its own.
    if (fight && b.kill) fight->setScoreKill(*b.kill);
    if (fight && b.time) fight->setScoreTime(*b.time);
    // The life belongs to the hero's own fighter, looked up by the hero's id; set that id before
    // this line when the script needs one.
    if (fight && b.life) fight->addFighter(host.hero().getID()).setCurLife(*b.life);
    if (!b.view) return;
    if (*b.view) showBattleView(host);
    else hideBattleView(host);
}

void Scenario::Player::fighter(Args a) {
    FighterLine f;
    applyKeys("fighter", kFighterKeys, a, f);
    if (!f.id) throw Malformed("fighter needs an id");
    NewBattleMessage* fight = NewBattleMessage::getSingleton();
    // No battle, no fighter to set: the line passes without effect, but its keys and the id have
    // been checked by now.
    if (!fight) return;
    BattleFighter& b = fight->addFighter(*f.id);
    b.info().idRole = *f.id;
    if (f.lookface) b.info().nLookface = *f.lookface;
    // Read first so that a line with just x keeps the old y: at (3, 8), x=5 gives (5, 8).
    const ZUPointXY at = b.getPosition();
    b.setPosition(f.x.value_or(at.x), f.y.value_or(at.y));
    if (f.z) b.setPosZ(*f.z);
    if (f.mp) b.setCurMp(*f.mp);
    if (f.status) b.setStatus(*f.status);
    // idle=0 does nothing; there is no value here that would make the fighter busy.
    if (f.idle && *f.idle) {
        b.setActionCount(0);
        b.setIsWalk(false);
    }
}

void Scenario::Player::bag(Args a) {
    enum class Op { Add, Remove, Tmp, Clear };
    const Op op = pick<Op>(a[0], {{"add", Op::Add}, {"remove", Op::Remove}, {"tmp", Op::Tmp}, {"clear", Op::Clear}});
    const Args rest = a.subspan(1);
    if (op == Op::Clear) {
        // The argument count differs by operation and cannot be put in the command table, so each
        // branch tests its own before it touches the bag.
        if (!rest.empty()) throw Malformed("usage: bag clear");
        host.bag().clear();
    } else if (op == Op::Remove) {
        if (rest.size() != 1) throw Malformed("usage: bag remove ID");
        host.bag().removeItem(u32(rest[0]));
    } else if (op == Op::Tmp) {
        if (rest.size() != 1) throw Malformed("usage: bag tmp ID");
        host.bag().addTmpHunterItem(u32(rest[0]));
    } else {
        BagItem item;
        applyKeys("bag add", kBagKeys, rest, item);
        host.bag().addItem(item);
    }
}

void Scenario::Player::partner(Args a) {
    enum class Op { Add, Clear };
    const Op op = pick<Op>(a[0], {{"add", Op::Add}, {"clear", Op::Clear}});
    const Args rest = a.subspan(1);
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    if (op == Op::Clear) {
        if (!rest.empty()) throw Malformed("usage: partner clear");
        // The line-up must be cleared while the hero still has his partners, because their ids
        // come from him; after clearPartners there would be nothing left to look up.
        for (int i = 0; i < host.hero().partnerSize(); ++i) lineUp.remove(host.hero().getPartnerWithPos(i)->nID);
        host.hero().clearPartners();
        return;
    }
    PartnerLine line;
    applyKeys("partner add", kPartnerKeys, rest, line);
    if (line.info.nID == 0) throw Malformed("partner add needs an id");
    if (line.place && !line.fighter) throw Malformed("a place is for a fighter (fighter=1)");
    // place works on a copy, so a refused placement leaves the real line-up as it was and the
    // partner is not added either. Both are stored once nothing more can be refused.
    FormationInfo placed = lineUp;
    if (line.fighter && !placed.place(line.info.nID, line.place, line.speed)) throw Malformed("no free place in the line-up");
    // Adding a partner without fighter=1 takes him out of the line-up, so repeating a line for the
    // same id can move him back to the reserve.
    if (!line.fighter) placed.remove(line.info.nID);
    lineUp = placed;
    host.hero().addPartner(line.info);
}

void Scenario::Player::mapplayer(Args a) {
    enum class Op { Add, Clear };
    const Op op = pick<Op>(a[0], {{"add", Op::Add}, {"clear", Op::Clear}});
    const Args rest = a.subspan(1);
    auto& players = host.mapLayerState().mapPlayers();
    if (op == Op::Clear) {
        if (!rest.empty()) throw Malformed("usage: mapplayer clear");
        players.clear();
        return;
    }
    MapLayer::MapPlayer player;
    applyKeys("mapplayer add", kMapPlayerKeys, rest, player);
    players.push_back(player);
}

void Scenario::Player::recall(Args a) {
    // Starts from a fresh object and not from the current one, so keys left out go back to their
    // defaults, and recall without keys resets the whole record.
    LuaReCall r;
    applyKeys("recall", kRecallKeys, a, r);
    host.reCall() = r;
}

void Scenario::Player::fightcost(Args a) {
    FightCostLine line;
    applyKeys("fightcost", kFightCostKeys, a, line);
    if (!line.key) throw Malformed("fightcost needs a key");
    host.facility<TableParser>().setFightCost(*line.key, line.record);
}

// ---- actions

void Scenario::Player::call(Args a) {
    const std::string& name = word(a[0]);
    // Looked up before the fields are parsed: an unknown function counts as a failed check, status
    // 1, even when its fields are malformed as well.
    if (!host.hasEntry(name)) throw CheckFailed{"call " + cut(name), "no function " + cut(name)};
    Action told = action(Action::Kind::Call);
    told.name = name;
    // Fields make the body of the stream the function reads (none without them).
    told.bytes = body(a.subspan(1)).bytes();
    // Passes a copy, because the bytes are needed again below for the stream.
    observe(told);
    if (told.bytes.empty()) {
        host.callEntry(name);
        return;
    }
    // A local stream: it is destroyed when this command ends, so the entry has to finish reading
    // before it returns.
    ZUDataTransStream stream(0, std::move(told.bytes));
    host.callEntry(name, &stream);
}

void Scenario::Player::press(Args a) {
    const std::string& path = word(a[0]);
    observe(touchAction(Action::Kind::Press, path));
    touch("press " + path, driver::press(host, path));
}

void Scenario::Player::select(Args a) {
    const std::string& path = word(a[0]);
    const int index = i32(a[1]);
    observe(touchAction(Action::Kind::Select, path, index));
    touch("select " + path, driver::select(host, path, index));
}

void Scenario::Player::page(Args a) {
    const std::string& path = word(a[0]);
    const int index = i32(a[1]);
    observe(touchAction(Action::Kind::Page, path, index));
    touch("page " + path, driver::page(host, path, index));
}

void Scenario::Player::type(Args a) {
    const std::string& path = word(a[0]);
    const std::string typed = text(a[1]);
    observe(touchAction(Action::Kind::Type, path, 0, typed));
    touch("type " + path, driver::type(host, path, typed));
}

void Scenario::Player::drag(Args a) {
    const std::string& path = word(a[0]);
    // Both numbers are parsed before the observer is told, so a malformed line reports no action.
    const double x = coordinate(a[1]), y = coordinate(a[2]);
    Action told = touchAction(Action::Kind::Drag, path);
    told.x = x;
    told.y = y;
    observe(std::move(told));
    touch("drag " + path, driver::drag(host, path, x, y));
}

void Scenario::Player::reply(Args a) {
    const auto type = u16(a[0]);
    // Not const, so the vector can be moved into the host; the observer got its own copy on the
    // line between.
    auto bytes = body(a.subspan(1)).bytes();
    observe(deliveryAction(Action::Kind::Reply, type, bytes));
    host.deliverReply(type, std::move(bytes));
}

void Scenario::Player::submsg(Args a) {
    const auto id = u32(a[0]);
    auto bytes = body(a.subspan(1)).bytes();
    observe(deliveryAction(Action::Kind::SubMessage, id, bytes));
    host.deliverSubMessage(id, std::move(bytes));
}

void Scenario::Player::wire(Args a) {
    // The bytes go in as raw input without a type or framing of their own, so one frame can be
    // spread over several wire lines.
    const std::vector<uint8_t> bytes = hexBytes(a);
    observe(deliveryAction(Action::Kind::Wire, 0, bytes));
    host.receiveWire(bytes.data(), bytes.size());  // a bad frame is traced by the host
}

void Scenario::Player::tick(Args a) {
    const double s = seconds(a[0]);
    // Checked before the observer and the scheduler hear of it; a longer wait has to be written as
    // several tick lines.
    if (s > Scheduler::kMaxStep) {
        std::ostringstream what;
        what << "tick: at most " << Scheduler::kMaxStep << " seconds at a time, got " << cut(word(a[0]));
        throw Malformed(what.str());
    }
    Action told = action(Action::Kind::Tick);
    told.seconds = s;
    observe(std::move(told));
    host.scheduler().advance(s);
}

void Scenario::Player::help(Args) {
    for (const Command& c : kCommands) out << "  " << c.name << (c.usage.empty() ? "" : " ") << c.usage << '\n';
}

// ---- checks

void Scenario::Player::expectSent(Args a) {
    const BodyBuilder b = body(a.subspan(1));
    const SentRequest expected{u16(a[0]), b.bytes(), b.fields()};
    const auto& sent = host.senderState().sent();
    if (sentChecked >= sent.size()) throw CheckFailed{"sent: " + describe(expected), "nothing was sent"};
    // The cursor moves on before the comparison, so a mismatch uses up the request and the next
    // expect-sent in an interactive run looks at the one after it. Requests are matched strictly
    // in the order they were sent.
    const SentRequest& actual = sent[sentChecked++];
    if (!sameRequest(expected, actual)) throw CheckFailed{"sent: " + describe(expected), "sent: " + describe(actual)};
}

void Scenario::Player::expectNoneSent(Args) {
    const auto& sent = host.senderState().sent();
    if (sentChecked >= sent.size()) return;
    // The first unchecked request is printed in full and the others counted: with 3 sent and 1
    // checked, one is shown and "and 1 more" follows.
    const size_t more = sent.size() - sentChecked - 1;
    std::string actual = "sent: " + describe(sent[sentChecked]);
    if (more) actual += " and " + std::to_string(more) + " more";
    // Marks the leftovers as seen before throwing, so that an interactive run does not report the
    // same requests again.
    sentChecked = sent.size();
    throw CheckFailed{"nothing sent", actual};
}

void Scenario::Player::expectNode(Args a) {
    enum class State { Visible, Hidden, Absent };
    const std::string& path = word(a[0]);
    const NodePtr n = ZUFunction::getUiNodeByIdlist(path);
    std::string expected = "node " + cut(path) + (a.size() == 1 ? " present" : "");
    bool holds = true;
    bool wantAbsent = false;
    for (const Token& c : a.subspan(1)) {
        const std::string& cond = word(c);
        // The expectation is rebuilt word by word while the conditions are tested, so a failure
        // shows the complete condition list and not just the one that failed.
        expected += ' ' + cut(cond);
        if (cond.starts_with("kind=")) {
            // n is tested before it is used, so a kind condition on a missing node simply does not
            // hold.
            holds = holds && n && nodeKindName(n->kind()) == cond.substr(5);
            continue;
        }
        const State state = pick<State>(c, {{"visible", State::Visible}, {"hidden", State::Hidden}, {"absent", State::Absent}});
        if (state == State::Absent) wantAbsent = true;
        else holds = holds && n && n->isShownOnScreen() == (state == State::Visible);
    }
    // Presence is settled last: a node is required unless absent was named. Mixing absent with
    // visible or a kind can never hold, since those need a node.
    holds = holds && (wantAbsent ? !n : n != nullptr);
    if (!holds) throw CheckFailed{expected, "node " + cut(path) + " " + describeNode(n.get())};
}

void Scenario::Player::expectText(Args a) {
    const std::string& path = word(a[0]);
    const std::string want = text(a[1]);
    const NodePtr n = ZUFunction::getUiNodeByIdlist(path);
    const std::string expected = "text " + cut(path) + " " + driver::quote(cut(want));
    if (!n) throw CheckFailed{expected, "no node at " + cut(path)};
    if (n->displayText() != want) throw CheckFailed{expected, "text " + cut(path) + " " + driver::quote(cut(n->displayText()))};
}

void Scenario::Player::expectMessage(Args a) {
    const std::string want = text(a[0]);
    const auto& shown = host.messagesShown();
    // Messages before the match are skipped and count as passed over, so checks must follow the
    // order of showing but need not name each message. When nothing matches, the cursor stays
    // where it was.
    for (size_t i = messagesChecked; i < shown.size(); ++i) {
        if (shown[i] != want) continue;
        messagesChecked = i + 1;
        return;
    }
    std::string actual;
    for (size_t i = messagesChecked; i < shown.size(); ++i) actual += (actual.empty() ? "message " : ", ") + driver::quote(cut(shown[i]));
    throw CheckFailed{"message " + driver::quote(cut(want)), actual.empty() ? "no message shown" : actual};
}

void Scenario::Player::expectTrace(Args a) {
    const std::string want = text(a[0]);
    // The whole line must be equal, not a part of it. Erasing up to and including the match means
    // that a later check finds just what was traced after it, and that two equal lines need two
    // checks.
    auto it = std::find(traceUnchecked.begin(), traceUnchecked.end(), want);
    if (it == traceUnchecked.end()) throw CheckFailed{"trace " + driver::quote(cut(want)), "no such trace line since the last match"};
    traceUnchecked.erase(traceUnchecked.begin(), it + 1);
}

void Scenario::Player::expectIndicator(Args a) {
    const bool want = pick<bool>(a[0], {{"shown", true}, {"closed", false}});
    const bool shown = host.indicator().shown;
    if (shown != want) throw CheckFailed{std::string("indicator ") + (want ? "shown" : "closed"), std::string("indicator ") + (shown ? "shown" : "closed")};
}

void Scenario::Player::expectStack(Args a) {
    std::vector<int64_t> want;
    // Tags may be negative or given as constants. The order counts, and no arguments means that
    // the stack is expected to be empty.
    for (const Token& t : a) want.push_back(integer(t, kI32Min, kI32Max));
    std::vector<int64_t> actual;
    // Without a navigation controller the actual list stays empty, so expect-stack with no tags
    // holds in that case too.
    if (auto* nav = getCurentSceneNavigationController())
        for (const auto& c : nav->controllers()) actual.push_back(c->getTag());
    if (actual != want) throw CheckFailed{"stack: " + joinTags(want), "stack: " + joinTags(actual)};
}

// ---- Scenario

Scenario::Scenario(std::ostream& out, const std::string& resourceDir) : m_player(std::make_unique<Player>(out, resourceDir)) {}
// Defined here because the unique_ptr must see the complete Player to delete it.
Scenario::~Scenario() = default;

// Script mode stops at the first line that does not pass; the other mode plays on and returns the
// highest status met, so a failed check followed by a malformed line ends with 2.
int Scenario::play(std::istream& in, Mode mode) {
    int worst = kPassed;
    int lineNo = 0;
    std::string line;
    while (std::getline(in, line)) {
        // A byte-order mark that an editor put before the first line is no part of it.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        // lineNo is still 0 for the first line because it is raised in the call below, which also
        // makes messages count from 1.
        if (lineNo == 0 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        const int status = m_player->playLine(line, ++lineNo);
        worst = std::max(worst, status);
        if (status != kPassed && mode == Mode::Script) return status;
    }
    // A script with nothing but setup lines, or an empty one, still starts the layer, so start-up
    // is exercised in each run that gets to its end.
    m_player->ensureStarted();
    m_player->host.endConnection();  // a frame the script left unfinished is reported
    if (worst == kPassed) m_player->out << "passed: " << m_player->checksPassed << " checks\n";
    return worst;
}

// The stream lives for this call alone, which is enough because play reads it to the end or stops
// before returning.
int Scenario::playText(const std::string& script, Mode mode) {
    std::istringstream in(script);
    return play(in, mode);
}

Host& Scenario::host() { return m_player->host; }
Layer& Scenario::layer() { return *m_player->layer; }
bool Scenario::started() const { return m_player->started; }
// Replaces the earlier observer; an empty function turns the telling off, since observe tests for
// one.
void Scenario::setActionObserver(std::function<void(const Action&)> observer) { m_player->observer = std::move(observer); }

// ---- layerhost

namespace {

constexpr const char* kUsage =
    "usage: layerhost [--resources DIR] [SCENARIO]\n"
    "  plays SCENARIO (or commands from standard input) against the feature layer in the\n"
    "  stand-in host; DIR is the resource pack (default " LAYER_DEFAULT_RESOURCES ").\n"
    "  exit status: 0 all checks passed, 1 a check failed, 2 a malformed line or bad usage\n";

// Returns the status so that callers can report and leave in one statement. It writes to standard
// error, while the usage asked for with --help goes to standard output.
int usageError(const std::string& what) {
    std::cerr << "layerhost: " << what << '\n' << kUsage;
    return Scenario::kMalformed;
}

}  // namespace

int layerhostMain(int argc, char** argv) {
    std::string resources = LAYER_DEFAULT_RESOURCES;
    std::optional<std::string> script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return Scenario::kPassed;
        }
        if (arg == "--resources") {
            // Steps i onto the folder, so the loop does not take it for the scenario. If the
            // option is repeated, the last folder counts.
            if (++i >= argc) return usageError("--resources needs a folder");
            resources = argv[i];
        } else if (arg.starts_with("-")) {
            return usageError("unknown option " + std::string(arg));
        } else if (script) {
            return usageError("one scenario at a time");
        } else {
            script = std::string(arg);
        }
    }

    std::ifstream file;
    if (script) {
        // Opened before the Scenario is built, so a wrong file name is reported without loading
        // the resource pack first.
        file.open(*script);
        if (!file) return usageError("cannot read " + *script);
    }
    std::unique_ptr<Scenario> scenario;
    try {
        scenario = std::make_unique<Scenario>(std::cout, resources);
    } catch (const std::runtime_error& e) {
        return usageError(e.what());
    }
    // Standard input is played in Interactive mode, where a mistyped line does not end the
    // session; a file is played in the mode that play takes by default.
    return script ? scenario->play(file) : scenario->play(std::cin, Scenario::Mode::Interactive);
}
