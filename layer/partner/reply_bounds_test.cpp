// Every partner reply is outside input: each cut of a valid body is read whole or not at all, and
// nothing is drawn half. Each check looks right after the cut reply.
#include "layer/partner/partner_fixture.h"

#include "layer/partner/generals.h"
#include "layer/partner/partner_transfer.h"
#include "layer/partner/wizard_guardian.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Cuts valid bodies at each length and delivers them as replies. Helpers look for an open window
// by tag and empty the screen between two cuts, so that a window left from one cut cannot pass for
// the result of the next.
class PartnerReplyBounds : public PartnerTest {
protected:
    int clientVersion() const override { return 1000; }  // the generals' replies are live too
    bool open(int tag) { return getCurentSceneWindowController(tag) != nullptr; }
    void clear() {
        run([] { removeAllWindwoController(); });
        run([] { getRunningScene()->getUINode()->removeAllChildrenWithCleanup(); });
    }
};

TEST_F(PartnerReplyBounds, ARecordCutAnywhereOpensNothing) {
    // The career bodies below name partner 1001, so it has to exist before they arrive.
    addPartner(1001, "Guan Yu");
    struct Case {
        const char* name;
        uint32_t id;
        BodyBuilder body;
        int window;
        size_t wholeFrom;  // a cut from this length on is read (later strings read as "")
    };
    BodyBuilder guard;
    guard.str("Azure").u16(20).u32(1).u32(2).str("s").u8(1).u32(3).u32(4).str("d");
    for (int i = 0; i < 14; ++i) guard.u16(1);
    BodyBuilder option;
    option.u32(1001).u8(1).str("n").str("p").u32(1).str("k").u16(1).u32(1).u32(1).u32(1).u32(0).u32(0).u8(1).u8(1).u32(7).u16(0);
    BodyBuilder detail;
    detail.u32(1001).u32(0).u16(10).u8(0).u8(2);
    for (int r = 0; r < 2; ++r) {
        detail.str("n").str("p").u32(1).str("k").u16(1).u16(1);
        for (int k = 0; k < 11; ++k) detail.u32(1);
    }
    const Case cases[] = {
        {"guardian record", LuaData_USERINFO_ELF_GUARD_OPEN, guard, kGuardianWndTag, guard.bytes().size()},
        {"experience card", LuaData_ITEMACT_SEND_EUDEMONADDEXP, BodyBuilder().u32(7).u32(50).u32(1), 3100, 12},
        {"career options", LuaData_EUDEMONSHOW_CHANGEJOB_LIST, option, kCareerOptionWndTag, 5},
        {"career details", LuaData_EUDEMONSHOW_CHANGEJOB_INFO, detail, kCareerConfirmWndTag, 12},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> full = c.body.bytes();
        for (size_t n = 0; n < full.size(); ++n) {
            SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(n));
            clear();
            host.deliverSubMessage(c.id, std::vector<uint8_t>(full.begin(), full.begin() + long(n)));
            EXPECT_EQ(open(c.window), n >= c.wholeFrom);
            // A refused reply still has to end the wait, or the player would be left behind the
            // indicator.
            EXPECT_FALSE(indicatorShown());
        }
    }
}

TEST_F(PartnerReplyBounds, ListsCutShortKeepOnlyWholeRecords) {
    BodyBuilder list = recruitList({{1, "A"}, {2, "B"}});
    const std::vector<uint8_t> full = list.bytes();
    // The list's head is 8 bytes; each record ends with its skill name "Dragon Strike" (2 + 13). A
    // body that ends where a skill name begins keeps that record with the name absent ("").
    const size_t head = 8, record = (full.size() - head) / 2, skill = 2 + 13;
    const size_t firstAbsent = head + record - skill, secondAbsent = head + 2 * record - skill;
    for (size_t n = 0; n < full.size(); ++n) {
        SCOPED_TRACE("recruit list cut to " + std::to_string(n));
        clear();
        // Emptied by hand, because the list adds to what it holds and the count below has to come
        // from this cut alone.
        recruit().m_stHotelPartnerList.clear();
        host.deliverSubMessage(LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, std::vector<uint8_t>(full.begin(), full.begin() + long(n)));
        const auto& kept = recruit().m_stHotelPartnerList;
        // The order of the cases matters: secondAbsent also lies beyond head + record and would
        // otherwise count as 1. One record is expected at firstAbsent, none in the bytes after it
        // while its skill name is incomplete, and one again from the full first record on.
        const size_t want = n == secondAbsent ? 2 : n == firstAbsent || n >= head + record ? 1 : 0;
        ASSERT_EQ(kept.size(), want);
        if (!kept.empty()) {
            EXPECT_EQ(kept[0].szName, "A");
            EXPECT_EQ(kept[0].szSkillName, n == firstAbsent ? "" : "Dragon Strike");
        }
    }
    BodyBuilder generals;
    generals.u32(3);
    for (uint32_t id : {11u, 12u}) {
        generals.u8(1).u32(0).u32(0).u32(id).u32(2001).u32(0).u32(901001).u32(0).str("G");
        for (int k = 0; k < 32; ++k) generals.u32(0);  // costs, conditions and both attribute lists
    }
    const std::vector<uint8_t> all = generals.bytes();
    openPartnerWindow();
    // This loop includes the full length, so the uncut body with both records is checked as well.
    for (size_t n = 0; n <= all.size(); ++n) {
        SCOPED_TRACE("general list cut to " + std::to_string(n));
        run([] { BlowRecruit7_sendGreatSoldierMsg(); });
        host.deliverSubMessage(LuaData_GENERALTYPEINFO_QUERY_END, std::vector<uint8_t>(all.begin(), all.begin() + long(n)));
        const auto& kept = layer->module<BlowRecruit7>()->m_allGreatSoldierMsg;
        const size_t recordBytes = (all.size() - 4) / 2;
        // A record is 1 + 28 + 3 + 128 = 160 bytes behind a head of 4. At 163 bytes there is no
        // whole record, at 164 there is one and at 324 there are two.
        const size_t whole = n < 4 ? 0 : (n - 4) / recordBytes;
        // Even an empty body leaves a list that is present and has no records.
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->size(), whole);
    }
}

TEST_F(PartnerReplyBounds, CutUpdatesChangeNothing) {
    // The training numbers, a changed record, a guardian training, a general's training record.
    run([] { BlowRecruit_showBlowRecruitWnd1(); });
    listEnd({{41, "Zhao Yun"}});
    press("7020-1-2-2-1-0-1-2001");
    // The second number has two of its four bytes, so the window has to stay shut; with both
    // numbers whole it opens, although the texts are missing.
    host.deliverSubMessage(LuaData_EUDEMONSHOW_TRAIN_INFO, BodyBuilder().u32(5).u16(1).bytes());
    EXPECT_FALSE(open(kTrainWndTag));
    subMessage(LuaData_EUDEMONSHOW_TRAIN_INFO, BodyBuilder().u32(5).u32(10));  // the texts absent: read as ""
    EXPECT_TRUE(open(kTrainWndTag));
    EXPECT_EQ(text("6001-1-5-6"), "5/10");
    // One number where the update needs more: the window goes on showing the values from before.
    subMessage(LuaData_EUDEMONSHOW_TRAIN_EUDEMONTYPE, BodyBuilder().u32(9));
    EXPECT_EQ(text("6001-1-5-6"), "5/10");

    std::vector<uint8_t> record;
    {
        BodyBuilder b;
        RecruitRow{41, "Changed"}.writeTo(b);
        record = b.bytes();
    }
    // One byte less cuts the skill name at its end, so the new name Changed must not reach the
    // list.
    record.pop_back();
    host.deliverSubMessage(LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE, record);
    EXPECT_EQ(recruit().m_stHotelPartnerList[0].szName, "Zhao Yun");

    BodyBuilder guard;
    guard.str("Azure").u16(20).u32(1).u32(2).str("").u8(1).u32(3).u32(4).str("");
    for (int i = 0; i < 14; ++i) guard.u16(0);
    subMessage(LuaData_USERINFO_ELF_GUARD_OPEN, guard);
    host.deliverSubMessage(LuaData_USERINFO_ELF_GUARD_TRAIN, BodyBuilder().u32(50).u8(1).bytes());
    // The body carried 50, but it is cut, so the value from the opening record stays.
    EXPECT_EQ(layer->module<WizardGuardian>()->elfGuardInfo->currExp, 1u);
    EXPECT_EQ(node("5904-100"), nullptr);

    host.deliverSubMessage(LuaData_GENERALTYPEINFO_CHANGE_TRAIN, BodyBuilder().u32(1).u32(2).bytes());
    EXPECT_TRUE(messages().empty());
}

TEST_F(PartnerReplyBounds, GarbageOnEveryPartnerIdLeavesTheLayerStanding) {
    const uint32_t ids[] = {
        LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST, LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END,
        LuaData_EUDEMONSHOW_RECRUIT_PARTNER, LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE, LuaData_EUDEMONSHOW_TRAIN_INFO,
        LuaData_EUDEMONSHOW_TRAIN_EUDEMONTYPE, LuaData_EUDEMONSHOW_EUDEMONINFO_LIST, LuaData_EUDEMONSHOW_CHANGEJOB_LIST,
        LuaData_EUDEMONSHOW_CHANGEJOB_INFO, LuaData_EUDEMONSHOW_CHANGEJOB, LuaData_GENERALTYPEINFO_QUERY_BEGIN,
        LuaData_GENERALTYPEINFO_QUERY_END, LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED, LuaData_GENERALTYPEINFO_CHANGE_SET,
        LuaData_GENERALTYPEINFO_CHANGE_CANCEL, LuaData_GENERALTYPEINFO_CHANGE_TRAIN, LuaData_GENERALTYPEINFO_TRAIN_INFO,
        LuaData_SCRIPT_GENERAL_LEVEL_UP, LuaData_USERINFO_SHOW_CHG_PRO_WND, LuaData_USERINFO_ELF_GUARD_OPEN,
        LuaData_USERINFO_ELF_GUARD_TRAIN, LuaData_ITEMACT_SEND_EUDEMONADDEXP,
    };
    // No body, a single byte, ten bytes of 0xFF and 300 of 0x7F. Read as a recruit list, the ten
    // bytes claim 255 records with two bytes left behind the head.
    const std::vector<std::vector<uint8_t>> bodies = {
        {}, {0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, std::vector<uint8_t>(300, 0x7F)};
    // The window is open so that handlers which draw have something to draw on.
    openPartnerWindow();
    for (uint32_t id : ids) {
        // Exactly one subscriber shows that the garbage reaches a handler and that none is
        // registered twice. The deliveries themselves have no expectation: they pass by returning.
        EXPECT_EQ(host.luaData()->subscriberCount(id), 1u) << id;
        for (const auto& body : bodies) host.deliverSubMessage(id, body);
    }
}

}  // namespace
