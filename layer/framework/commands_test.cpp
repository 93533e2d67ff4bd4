/*
 * Pins the wire format that the message tables imply: requests are built in two styles and
 * compared byte by byte, replies are read back from fixed bodies, and the width lookups are also
 * checked as constant expressions. The remaining tests check numbers and names rather than
 * encoding: the name registry and the dump text, unlock types against tag paths, sub-actions
 * against the host's routes, and message types against docs/protocol.md. Fixture tests that need a
 * module load it themselves before they send, deliver or look up names.
 */
#include "layer/framework/commands.h"

#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/fields.h"
#include "tests/support/harness.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

using Bytes = std::vector<uint8_t>;

class MessageTable : public LayerTest {
protected:
    // Calling back() on an empty container is undefined, so an empty body stands for "no request
    // yet". It matches no row of the request table, since each of those ends in 0xEE.
    Bytes lastSent() { return sent().empty() ? Bytes{} : sent().back().body; }
};

TEST_F(MessageTable, RequestsStartWithTheFirstFieldInItsWidth) {
    struct Case {
        const char* what;
        uint32_t type;
        uint32_t first;
        Bytes want;  // the whole body: the first field, then u8 0xEE
    };
    // Fields go out low byte first, so 0x0102 becomes 02 01 and 0x01020304 becomes 04 03 02 01.
    // The trailing 0xEE marks where the first field ended: the value 7 gives 07 EE in 8 bits but
    // 07 00 EE in 16 bits, so a wrong width moves the marker even when the value is small.
    const Case cases[] = {
        {"16-bit by default", _MSG_MAILBOX, 0x0102, {0x02, 0x01, 0xEE}},
        {"8-bit both ways", _MSG_RANK, 7, {7, 0xEE}},
        {"8-bit in replies only: requests 16", _MSG_NAME, 7, {7, 0, 0xEE}},
        {"8-bit in requests only", _MSG_ITEMTYPEINFO, 7, {7, 0xEE}},
        {"the value 0 in 8 bits", _MSG_CASTTIME, 0, {0, 0xEE}},
        {"one sub-action in 8 bits", _MSG_ITEMTYPEINFO_NEW, 15, {15, 0xEE}},
        {"the type's other requests in 16", _MSG_ITEMTYPEINFO_NEW, 2, {2, 0, 0xEE}},
        {"no sub-action: 8-bit card kind", _MSG_REMITRMB, 3, {3, 0xEE}},
        {"no sub-action: 32-bit time stamp", _MSG_ACTION, 0x01020304, {4, 3, 2, 1, 0xEE}},
        {"no sub-action: 32-bit account id", _MSG_CONNECT_PK, 9, {9, 0, 0, 0, 0xEE}},
        {"id-first replies: requests 16", _MSG_LEVELUP, 5, {5, 0, 0xEE}},
    };
    loadModules({"base_Package"});
    for (const auto& c : cases) {
        Request(c.type, c.first).u8(0xEE).send(false);
        EXPECT_EQ(lastSent(), c.want) << c.what;
        // The plain-style builder consults the same table.
        newOutPutStream(c.type);
        // Only the value is passed here, so the width has to come from the type given to
        // newOutPutStream just before. The calls must keep this order: open, sub-action, other
        // fields, send.
        writeSubAction(c.first);
        writeByte(0xEE);
        sendData(false);
        EXPECT_EQ(lastSent(), c.want) << c.what << " (builder)";
    }
}

TEST_F(MessageTable, ASixteenBitSubActionWrittenAsTwoBytesIsTheSameBytes) {
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_MAIL).send(false);
    // Request without a second argument writes no first field, so the two single bytes take its
    // place. The low byte goes first, as a 16-bit field is laid out; swapping them would name
    // another sub-action.
    Request(_MSG_USERINFO).u8(USERINFO_PUSH_UNLOCK & 0xFF).u8(USERINFO_PUSH_UNLOCK >> 8).u16(UNLOCK_TYPE_MAIL).send(false);
    // An ASSERT, because the next line indexes both requests and must not run with fewer.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].body, sent()[1].body);
    Request(_MSG_MAILBOX).u8(MAILACTION_QUERY_LIST).u8(0);  // not sent: a request goes only by send()
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(MessageTable, RepliesAreReadInTheWidthOfTheirType) {
    struct Case {
        const char* what;
        uint16_t type;
        // The width of a reply can depend on which sub-action the reader is for: _MSG_INSTANCE is
        // read in 16 bits for kAnySubAction but in 8 bits for 24.
        uint32_t forSubAction;
        uint32_t wantLead, wantSub;
        size_t wantPosition;  // after readLead and readSubAction
    };
    // One body for all: 01 02 03 04 05 06
    const Bytes body{1, 2, 3, 4, 5, 6};
    const uint32_t any = commands::kAnySubAction;
    // Traced on the shared body: a 16-bit sub-action takes 01 02 and gives 0x0201, leaving
    // position 2, while an 8-bit one gives 1 at position 1. An id-first reply takes 01 to 04 as
    // 0x04030201 and then 05 06 as 0x0605, ending at 6. A value-first reply has no sub-action, so
    // that read gives 0 and stays at 4.
    const Case cases[] = {
        {"16-bit by default", _MSG_MAILBOX, any, 0, 0x0201, 2},
        {"8-bit both ways", _MSG_VIPSHOP, any, 0, 1, 1},
        {"8-bit in replies", _MSG_TEAMMEMBER, any, 0, 1, 1},
        {"8-bit in requests only: replies 16", _MSG_CONNECT_EX, any, 0, 0x0201, 2},
        {"the dungeon reader of _MSG_INSTANCE", _MSG_INSTANCE, any, 0, 0x0201, 2},
        {"the tower reader of _MSG_INSTANCE", _MSG_INSTANCE, 24, 0, 1, 1},
        {"value first", _MSG_SHOWSTATUS, any, 0x04030201, 0, 4},
        {"id first, then 16-bit", _MSG_LEVELUP, any, 0x04030201, 0x0605, 6},
    };
    for (const auto& c : cases) {
        ZUDataTransStream s(c.type, body);
        // The lead comes before the sub-action in the body, so it must be read first. For a type
        // without one, readLead gives 0 and consumes nothing, which is why those rows expect a
        // position of just 1 or 2.
        EXPECT_EQ(readLead(s), c.wantLead) << c.what;
        EXPECT_EQ(readSubAction(s, c.forSubAction), c.wantSub) << c.what;
        EXPECT_EQ(s.position(), c.wantPosition) << c.what;
    }
}

TEST_F(MessageTable, AReplyAHandlerFindsShortIsTracedWithItsSubActionInTheWidthOfItsType) {
    loadModules({"Commands"});
    // Both handlers read a sub-action and then a 4-byte integer, so a whole reply is 5 bytes for
    // type 1151 and 6 for type 1000.
    for (uint16_t type : {uint16_t{1151}, uint16_t{1000}})
        ZUMessageCenter::getSingleton()->luaRegistCommand([type] {
            ZUDataTransStream* s = ZUMessageCenter::getSingleton()->getDataTransStream();
            readUInt(*s, type == 1151 ? 1 : 2);
            s->readInt();
        }, type);
    struct Case {
        uint16_t type;
        Bytes body;
        const char* line;  // nothing: the handler read the whole reply
    };
    // The same three bytes give different sub-actions: type 1151 takes only the 7, while type 1000
    // takes 07 01 as 0x0107, which is 263. With a single byte even the 16-bit sub-action is cut,
    // so the trace line names none. In the last row 1 + 4 bytes are just enough and nothing is
    // traced.
    const Case cases[] = {
        {1151, {7, 1, 2}, "reply type 1151 sub-action 7: short (3 bytes)"},          // _MSG_RANK, 8-bit
        {1000, {7, 1, 2}, "reply type 1000 sub-action 263: short (3 bytes)"},        // 16-bit
        {1000, {7}, "reply type 1000: short (1 bytes)"},                            // its sub-action cut
        {1151, {7, 1, 2, 3, 4}, nullptr},
    };
    for (const Case& c : cases) {
        // The whole log is compared below, so lines left from loading or from the previous case
        // have to go first.
        host.traceLog().clear();
        host.deliverReply(c.type, c.body);
        EXPECT_EQ(host.traceLog(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.type;
    }
}

// A wrong width here stops the build instead of failing a run. Width 0 means the type has no
// sub-action, and the two numbers of FirstField are the bytes of the lead and of the sub-action: 4
// + 2 for a _MSG_LEVELUP reply, matching position 6 in the reply test.
TEST(MessageTableWidths, AreConstantsAtCompileTime) {
    static_assert(subActionWidth(_MSG_MAILBOX, MsgDirection::Request) == 2);
    static_assert(subActionWidth(_MSG_RANK, MsgDirection::Reply) == 1);
    static_assert(subActionWidth(_MSG_STAGEHELP, MsgDirection::Request) == 2);
    static_assert(subActionWidth(_MSG_ACTION, MsgDirection::Request) == 0);
    static_assert(firstField(_MSG_LEVELUP, MsgDirection::Reply) == FirstField{FirstFieldKind::IdFirst, 4, 2});
    SUCCEED();
}

TEST_F(MessageTable, LoadingRegistersTheNamesForDumpsAndScenarios) {
    loadModules({"Commands"});
    const NameRegistry& names = layer->names();
    for (const auto& c : commands::kMessageTypes) {
        EXPECT_EQ(names.value(c.name), c.value) << c.name;
        // The lookup back is limited to the message-type scope because sub-actions are registered
        // numbers too. Getting the same name back for each row also shows that no two message
        // types share a number.
        const std::string* back = names.nameOf(c.value, NameRegistry::kScopeMessageType);
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(*back, c.name);
    }
    EXPECT_EQ(names.value("UNLOCK_TYPE_MAIL"), int64_t{UNLOCK_TYPE_MAIL});
    EXPECT_EQ(names.value("MAPTYPE_BATTLE_DISABLE"), 16);
    EXPECT_EQ(names.value("S_WONDERFULEVENT_TYPE_TOTALMONEY"), 88);

    Request(_MSG_MAILBOX, MAILACTION_QUERY_LIST).u32(1).u32(4).send();
    // The dump replaces the type and the sub-action by their names, while the two later fields
    // stay as width and number.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:1 u32:4"});
    EXPECT_TRUE(indicatorShown());
}

// Screens carry unlock types as the tags of their buttons and entries, so the tag paths that
// guides and screens use fix the numbers.
TEST(UnlockTypes, TakeTheNumbersTheirTagPathsFix) {
    struct Case {
        const char* prefix;
        uint32_t type;
        const char* path;
    };
    const Case cases[] = {
        {"11003-1-1-2-", UNLOCK_TYPE_ADDUP_ONLINE_GIFT, "11003-1-1-2-62"},
        {"11003-1-1-2-", UNLOCK_TYPE_SEVEN_GIFT, "11003-1-1-2-25"},
        {"5918-5932-", UNLOCK_TYPE_HELPER, "5918-5932-87"},
        {"5918-5932-", UNLOCK_TYPE_COLLECTMONEY, "5918-5932-66"},
        {"5918-5932-", UNLOCK_TYPE_RANK, "5918-5932-83"},
        {"5918-5932-", UNLOCK_TYPE_AREAN, "5918-5932-6"},
        {"5918-5932-", UNLOCK_TYPE_TYPE1, "5918-5932-1"},
        {"5918-5932-", UNLOCK_TYPE_TYPE9, "5918-5932-9"},
        {"5918-5932-", UNLOCK_TYPE_WOLRD_BOSS, "5918-5932-19"},
        {"5918-5933-5914-", UNLOCK_TYPE_HUNT, "5918-5933-5914-15"},
        {"5918-5933-5914-", UNLOCK_TYPE_NORMAL_WORK, "5918-5933-5914-11"},
        {"5918-5933-5914-", UNLOCK_TYPE_USER_TALENT, "5918-5933-5914-80"},
        {"5918-5933-5914-", UNLOCK_TYPE_ELFGUARD, "5918-5933-5914-76"},
        {"5913-2-", UNLOCK_TYPE_SEED, "5913-2-79"},
        {"5913-2-", UNLOCK_TYPE_HERO_COPY, "5913-2-68"},
        {"5913-2-", UNLOCK_TYPE_LIBRARY, "5913-2-85"},
        {"5918-5933-2-", UNLOCK_TYPE_SKILL, "5918-5933-2-23"},
        {"5918-5933-1-", UNLOCK_TYPE_RECRUITPARTNER, "5918-5933-1-32"},
        {"5918-5933-1-", UNLOCK_TYPE_HORSE, "5918-5933-1-97"},
        {"5918-5936-12-1-", UNLOCK_TYPE_EQUIP_STRENGTHEN, "5918-5936-12-1-28"},
        {"5918-5936-12-1-", UNLOCK_TYPE_MAGIC_LEVELUP, "5918-5936-12-1-17"},
        {"5918-5932-1010-5914-", UNLOCK_TYPE_RECHARGE_GIFT, "5918-5932-1010-5914-51"},
        {"5918-5932-1010-5914-", UNLOCK_TYPE_ARENA_GIFT, "5918-5932-1010-5914-64"},
    };
    // The last part of a path is the unlock type itself: "5918-5932-" and 87 must join to
    // "5918-5932-87". Renumbering a constant would therefore break the guides and screens that
    // spell the path out.
    for (const Case& c : cases) EXPECT_EQ(c.prefix + std::to_string(c.type), c.path);
}

TEST(SubActions, TheNewbiePrivilegeClaimIsEight) { EXPECT_EQ(GIFTINFO_GET_NEWBIE_PRIVILEGE, 8u); }

TEST(SubActions, TheStaminaPurchaseAndTheRoutedUserInfoNumbersAreInTheFamily) {
    struct Case {
        const char* name;
        int64_t number;
        bool routed;  // the host posts it as a sub-message
    };
    const Case cases[] = {
        {"USERINFO_BUY_TIREDNESS", 43, false},      {"USERINFO_SHOW_CHG_PRO_WND", 1061, true},
        {"USERINFO_ELF_GUARD_OPEN", 1062, true},    {"USERINFO_ELF_GUARD_TRAIN", 1063, true},
        {"USERINFO_MONEYLIMIT", 1071, true},        {"USERINFO_RMBLIMIT", 1072, true},
        {"USERINFO_ALL_SKILL", 1073, true},         {"USERINFO_CURREMCY3LIMIT", 1081, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = std::ranges::find_if(commands::kSubActions, [&](const auto& r) { return std::string_view(r.name) == c.name; });
        // Stops before the end iterator is dereferenced below. It also ends the test, so the rows
        // after a missing one are not checked in that run.
        ASSERT_NE(row, std::end(commands::kSubActions));
        EXPECT_EQ(row->value, c.number);
        EXPECT_EQ(row->scope, 1006u) << "_MSG_USERINFO";
        const auto routes = defaultSubMessageRoutes();
        // A route counts only when type, number and name all agree. The name is tested for null
        // first, because building a string_view from a null pointer is undefined.
        const bool routed = std::ranges::any_of(routes, [&](const SubMessageRoute& r) {
            return r.type == 1006 && r.subAction == c.number && r.name && std::string_view(r.name) == c.name;
        });
        EXPECT_EQ(routed, c.routed);
    }
}

TEST(MessageTableDocs, ProtocolNotesListEveryMessageType) {
    std::ifstream in(defaultResourceDir() + "/../docs/protocol.md");
    // A file that did not open would read as empty text and report each message type as
    // undocumented, so the test stops here with the real cause.
    ASSERT_TRUE(in) << "docs/protocol.md";
    std::stringstream text;
    text << in.rdbuf();
    for (const auto& c : commands::kMessageTypes) {
        // The row must match to the character, single spaces and backticks included. The closing
        // bar matters: without it a documented 1006 would also satisfy a search for 100.
        const std::string row = "| `" + std::string(c.name) + "` | " + std::to_string(c.value) + " |";
        EXPECT_NE(text.str().find(row), std::string::npos) << "docs/protocol.md lacks " << row;
    }
}

}  // namespace
