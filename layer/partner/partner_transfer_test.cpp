// The career change: the member list, the career options, the confirmation with its keep option,
// the result window and the requests between them.
#include "layer/partner/partner_fixture.h"

#include "host/game/lookface.h"
#include "host/kit/animation.h"
#include "host/kit/form.h"
#include "host/kit/widgets.h"
#include "layer/partner/partner_transfer.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// One option record as the server would send it. The tests fill it by position, so the field order
// matters: {"Up", 1100, 90, 80, 60, 0, 0, 1, 8, 25} sets hp 1100, the three attack values, no
// money or prestige condition, a change button, career 8 and level 25.
struct OptionRow {
    std::string name = "Guan Yu";
    uint16_t hp = 1000;
    int32_t atk = 100, skillAtk = 80, magAtk = 60;
    int32_t money = 0, prestige = 0;
    uint8_t canChange = 1;
    uint32_t idType = 7;
    int16_t level = 0;

    // The order and widths must match what stChangeJobOption reads, since the stream carries no
    // field names: a shifted field would garble every later one and all the records behind it. The
    // 3 after canChange is the prestige level that a condition line prints as "(LV3)".
    void writeTo(BodyBuilder& b) const {
        b.str(name).str("Blade").u32(10001).str("Slash").u16(hp).u32(static_cast<uint32_t>(atk));
        b.u32(static_cast<uint32_t>(skillAtk)).u32(static_cast<uint32_t>(magAtk)).u32(static_cast<uint32_t>(money));
        b.u32(static_cast<uint32_t>(prestige)).u8(canChange).u8(3).u32(idType).u16(static_cast<uint16_t>(level));
    }
};

// One detail record, also filled by position: {"Next", 41, 1100, 130, 8, 2002} is level 41, hp
// 1100, base force 130, career 8 and look 2002.
struct DetailRow {
    std::string name = "Guan Yu";
    uint16_t level = 40, hp = 1000;
    int32_t atk = 100;
    uint32_t idType = 7, look = 2001;

    void writeTo(BodyBuilder& b) const {
        b.str(name).str("Blade").u32(10001).str("Slash").u16(level).u16(hp);
        b.u32(static_cast<uint32_t>(atk)).u32(80).u32(60);  // base force, stunt, spell
        // These parts are the same in every record, so differences between two careers come from
        // the base values alone, while a total still includes them: base force 130 gives 130 + 10
        // + 1 = 141.
        b.u32(10).u32(20).u32(30).u32(1).u32(2).u32(3);       // second and medicine parts
        b.u32(idType).u32(look);
    }
};

// Plays the server: each helper packs one reply and delivers it as a sub-message, so a test can
// open any window of the chain without first making the request that would lead to it.
class CareerChange : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        // The figures the conditions are measured against for the hero: 1000 gold falls short of a
        // price of 5000, while 50 prestige covers a demand of 10.
        hero().setID(500);
        hero().setName("Liu Bei");
        hero().setLevel(30);
        heroInfo().dwLookFace = 2002;
        heroInfo().dwMoney = 1000;
        heroInfo().nReputation = 50;
        host.text().set("cost 1000 emoney keep some attri", "Keep some for %d gold");
    }
    void members(const std::vector<uint32_t>& ids) {
        BodyBuilder b;
        // The count goes out as one byte, so a reply built here can hold at most 255 members; an
        // empty list is valid and means that nobody may change now.
        b.u8(static_cast<uint32_t>(ids.size()));
        for (uint32_t id : ids) b.u32(id);
        subMessage(LuaData_EUDEMONSHOW_EUDEMONINFO_LIST, b);
    }
    void options(uint32_t member, const std::vector<OptionRow>& rows) {
        BodyBuilder b;
        b.u32(member).u8(static_cast<uint32_t>(rows.size()));
        for (const auto& r : rows) r.writeTo(b);
        subMessage(LuaData_EUDEMONSHOW_CHANGEJOB_LIST, b);
    }
    void details(uint32_t member, const std::vector<DetailRow>& rows, uint16_t keepCost = 1000) {
        BodyBuilder b;
        // 5 is the cost of the change and keepCost the separate price of the keep option, which
        // has only 16 bits. The 0 after them is the type byte.
        b.u32(member).u32(5).u16(keepCost).u8(0).u8(static_cast<uint32_t>(rows.size()));
        for (const auto& r : rows) r.writeTo(b);
        subMessage(LuaData_EUDEMONSHOW_CHANGEJOB_INFO, b);
    }
    // Options then details for a member, as the player gets there.
    void toConfirmation(uint32_t member) {
        members({member});
        // Both options keep the default career 7 and only the second detail record carries 8. A
        // later request for career 8 therefore shows that the target was taken from the detail
        // reply, not from the options.
        options(member, {{"Now"}, {"Next", 1100, 90}});
        details(member, {{"Now"}, {"Next", 41, 1100, 130, 8, 2002}});
    }
    PartnerTransfer& transfer() { return *layer->module<PartnerTransfer>(); }
    std::string parsed(const std::string& path) { return text(path); }
};

TEST_F(CareerChange, TheMemberListPutsTheHeroAndPartnersFourAPage) {
    for (uint32_t id = 1001; id <= 1004; ++id) addPartner(id, "P" + std::to_string(id), 20);
    // The hero and four partners make five cards: four fill page 11 and the fifth opens page 12.
    // The hero comes first, so partner 1002 is on card 3.
    members({500, 1002});
    EXPECT_EQ(stackTags(), std::vector<int>{5901});
    EXPECT_EQ(titlePicture(5901), "img/titile34.png") << "the window's title";
    EXPECT_EQ(text("5901-3"), L("prestige") + "50");
    EXPECT_EQ(text("5901-6"), L("money") + "1000");
    ASSERT_TRUE(node("5901-10-11"));
    EXPECT_EQ(node("5901-10-11")->getChildrenCount(), 4u);
    ASSERT_TRUE(node("5901-10-12"));
    EXPECT_EQ(node("5901-10-12")->getChildrenCount(), 1u);
    EXPECT_EQ(node("5901-10-12")->getPosition().x, 460);
    ASSERT_TRUE(node("5901-10-11-4"));
    // Cards stand 112 apart from x = 10, so the fourth is at 10 + 3 * 112 = 346.
    EXPECT_EQ(node("5901-10-11-4")->getPosition(), (ZUPoint{10 + 3 * 112, 40}));
    // Card tags run on across the pages instead of starting again at 1, so the only card of page
    // 12 has tag 5.
    EXPECT_NE(node("5901-10-12-5"), nullptr);
    EXPECT_EQ(text("5901-10-11-1-500-1"), "Liu Bei");
    EXPECT_EQ(text("5901-10-11-1-500-2"), "30" + L("level"));
    // Only the members of the reply may change now.
    EXPECT_NE(node("5901-10-11-1-500-500"), nullptr);
    EXPECT_NE(node("5901-10-11-3-1002-1002"), nullptr);
    EXPECT_EQ(node("5901-10-11-2-1001-1001"), nullptr);
    // Every list reply builds all cards again.
    members({});
    EXPECT_EQ(node("5901-10-11-1-500-500"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{5901});
}

TEST_F(CareerChange, ATapOnAnyCardAsksThatMembersOptions) {
    addPartner(3000000001u, "Guan Yu");
    members({});
    // Its tag is the id as the host keeps it (a negative number past 2^31): touched directly.
    NodePtr card = node("5901-10-11-2");
    ASSERT_TRUE(card);
    // The reply named nobody, so the card holds just its whole-card button. Tapping it must ask
    // for the options all the same: the list of members that may change governs the change button,
    // not the card.
    ASSERT_EQ(card->getChildrenCount(), 1u);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(card->getChildren()[0]));
    run([&] { ZUTypeCast::castNodeToButton(card->getChildren()[0])->click(); });
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_CHANGEJOB_LIST u32:3000000001"});
    EXPECT_TRUE(indicatorShown());
    options(3000000001u, {{}});
    EXPECT_FALSE(indicatorShown());
    // The id has to survive the trip through a signed tag: 3000000001 becomes -1294967295 as a
    // 32-bit int and must come back unchanged in the request and in the state.
    EXPECT_EQ(transfer().m_nowChangId, 3000000001u);
}

TEST_F(CareerChange, OptionCardsShowTheDifferencesToThePresentCareer) {
    addPartner(1001, "Guan Yu", 20);
    members({1001});
    OptionRow present{"Now", 1000, 100, 80, 60};
    OptionRow other{"Up", 1100, 90, 80, 60, 0, 0, 1, 8, 25};
    OptionRow marked{"Marked", 1200, 100, 80, 60, 0, 0, 2, 9};
    options(1001, {present, other, marked});
    EXPECT_EQ(stackTags(), (std::vector<int>{5901, 5902}));
    EXPECT_EQ(titlePicture(5902), "img/titile34.png") << "the window's title";
    ASSERT_TRUE(node("5902-2"));
    EXPECT_EQ(node("5902-2")->getPosition(), (ZUPoint{12 + 155, 20}));
    // An asterisk and a digit form a code, so "*01000" is code *0 followed by 1000, and an
    // underscore ends a line. A compared card prints the present career's value and then the
    // difference: 1100 against 1000 gives "1000" and "+100", 90 against 100 gives "100" and "-10".
    // Equal values leave the code *3 with nothing after it.
    EXPECT_EQ(parsed("5902-2-3"), "*9" + L("hp") + "*01000 *3+100_*9" + L("force") + "*0100 *3-10_*9" + L("stunt") +
                                      "*080 *3_*9" + L("spell") + "*060 *3_");
    EXPECT_EQ(parsed("5902-1-3"), "*9" + L("hp") + "*01000_*9" + L("force") + "*0100_*9" + L("stunt") + "*080_*9" +
                                      L("spell") + "*060_");
    // A marked career prints its own 1200 without a difference. The compared length is 9 plus the
    // label: two characters of "*9" and seven of "*01200_", so the closing underscore proves that
    // nothing follows the number.
    EXPECT_EQ(parsed("5902-3-3").substr(0, 9 + L("hp").size()), "*9" + L("hp") + "*01200_");
    EXPECT_EQ(text("5902-3-6"), L("str5027"));
    // The level is short (25 over 20), money and prestige are not asked: a yellow, working button.
    EXPECT_EQ(parsed("5902-2-5"), L("transfer conditions") + "_*6" + L("money") + L("str5001") + "_*6" + L("prestige") +
                                      L("str5001") + "_*2" + L("str2041") + " 25");
    auto change = ZUTypeCast::castNodeToButton(node("5902-2-8"));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getTitleColor(), (ZUColor{255, 252, 0, 255}));
    press("5902-2-8");
    // The first detail request for a career goes out with keep 0; only the option on the
    // confirmation window can turn it to 1.
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_CHANGEJOB_INFO u32:1001 u8:0 u32:8"});
}

// The level condition is short (red) while the member's level is below the option's, met from it.
class CareerLevelCondition : public CareerChange, public ::testing::WithParamInterface<std::pair<int, const char*>> {};
// The bound is inclusive: against a demand of 25, level 24 gets the code *2, while 25 and 26 get
// *6.
TEST_P(CareerLevelCondition, MetFromTheLevelAsked) {
    addPartner(1001, "Guan Yu", GetParam().first);
    members({1001});
    OptionRow present{"Now", 1000, 100, 80, 60};
    OptionRow other{"Up", 1100, 90, 80, 60, 0, 0, 1, 8, 25};
    options(1001, {present, other});
    EXPECT_EQ(parsed("5902-2-5"), L("transfer conditions") + "_*6" + L("money") + L("str5001") + "_*6" + L("prestige") +
                                      L("str5001") + "_" + GetParam().second + L("str2041") + " 25");
}
INSTANTIATE_TEST_SUITE_P(Levels, CareerLevelCondition,
                         ::testing::Values(std::pair{24, "*2"}, std::pair{25, "*6"}, std::pair{26, "*6"}));

TEST_F(CareerChange, MoneyAndPrestigeConditionsColourTheButtonAndTheLines) {
    members({500});
    OptionRow present{"Now"};
    // A mark of 2 on the first card, the present career, gives the label str5026; on a later card
    // the same mark gives str5027.
    present.canChange = 2;
    OptionRow dear{"Dear", 1000, 100, 80, 60, 5000, 10, 1, 8};
    options(500, {present, dear});
    EXPECT_EQ(text("5902-1-6"), L("str5026"));  // the present career, marked
    EXPECT_EQ(parsed("5902-2-5"), L("transfer conditions") + "_*2" + L("money") + "5000_*6" + L("prestige") + "10(LV3)_*6" +
                                      L("str2041") + " " + L("str5001") + "_");
    auto change = ZUTypeCast::castNodeToButton(node("5902-2-8"));
    ASSERT_TRUE(change);
    // Missing money blocks the change, unlike a missing level: the button turns red and pressing
    // it sends nothing, whereas the yellow one still asks for the details.
    EXPECT_EQ(change->getTitleColor(), (ZUColor{255, 0, 0, 255}));
    press("5902-2-8");
    EXPECT_EQ(takeSent(), Texts{});
    // A second option reply while 5902 is open changes the state only.
    options(500, {{"Other"}});
    EXPECT_EQ(transfer().changeJobList->records[0].name, "Other");
    EXPECT_EQ(text("5902-1-2").substr(0, 5), "*9Now");
}

TEST_F(CareerChange, TheKeepOptionIsForAPartnerOnceItIsUnlocked) {
    struct Case {
        const char* name;
        uint32_t member;
        bool unlocked;
        bool shown;
    };
    addPartner(1001, "Guan Yu");
    const Case cases[] = {
        {"the hero", 500, true, false},
        {"a partner, locked", 1001, false, false},
        {"a partner, unlocked", 1001, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing all windows also clears the member state, so each case starts afresh and finds
        // no confirmation window left from the case before.
        run([] { removeAllWindwoController(); });
        host.mapLayerState().setUnlocked(UNLOCK_TYPE_PARTNER_CHANGE_JOB, c.unlocked);
        toConfirmation(c.member);
        EXPECT_EQ(stackTags(), (std::vector<int>{5901, 5903}));
        EXPECT_EQ(titlePicture(5903), "img/titile34.png") << "the window's title";
        auto keep = ZUTypeCast::castNodeToCheckBox(node("5903-3"));
        ASSERT_NE(keep, nullptr);
        EXPECT_EQ(keep->getIsVisible(), c.shown);
        EXPECT_EQ(keep->getDescribe(), "Keep some for 1000 gold");
        if (!c.shown) {
            ASSERT_TRUE(node("5903-2"));
            // Without the keep option beside it the confirm button takes this position of its own.
            EXPECT_EQ(node("5903-2")->getPosition(), (ZUPoint{240, 33}));
        }
        takeSent();
        press("5903-2");
        EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_CHANGEJOB u8:0 u32:" + std::to_string(c.member) +
                                    " u32:0 u32:8"});
        // The change request raised the busy indicator and no reply follows in this test, so it is
        // taken down by hand before the next case.
        run([] { ZUActivityIndicator::close(); });
    }
}

// The option and confirmation windows are for a member of the list below them: when the list
// closes, however it closes, they go with it.
TEST_F(CareerChange, TheOptionAndConfirmationWindowsGoWithTheMemberList) {
    addPartner(1001, "Guan Yu");
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_PARTNER_CHANGE_JOB, true);
    members({1001});
    options(1001, {{"Now"}, {"Next", 1100, 90}});
    ASSERT_EQ(stackTags(), (std::vector<int>{5901, 5902}));
    // The list is closed in two ways, through its screen here and by tag below, because the
    // windows above must go in both cases.
    run([this] { transfer().m_listScreen.close(); });
    EXPECT_EQ(stackTags(), std::vector<int>{});
    toConfirmation(1001);
    ASSERT_EQ(stackTags(), (std::vector<int>{5901, 5903}));
    run([] { REMOVE_CTRL_BY_TAG(5901); });
    EXPECT_EQ(stackTags(), std::vector<int>{});
    takeSent();
    EXPECT_EQ(tryPress("5903-2"), "no node at 5903-2");
    EXPECT_EQ(takeSent(), Texts{}) << "no career change for a member of a list that is gone";
}

TEST_F(CareerChange, TogglingTheKeepOptionAsksAgainAndRewritesOnlyTheTargetsForm) {
    addPartner(1001, "Guan Yu");
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_PARTNER_CHANGE_JOB, true);
    toConfirmation(1001);
    auto form = std::dynamic_pointer_cast<ZUForm>(node("5903-1-2-1006"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getText(1, 1), "*0130");
    // Cells are addressed by row, then column. Column 1 holds the base force 130 and column 4 the
    // total, 130 + 10 + 1 = 141.
    EXPECT_EQ(form->getText(1, 4), "*6141");
    EXPECT_EQ(form->getText(0, 1), L("str5018"));
    EXPECT_EQ(form->getText(3, 0), "*9" + L("str5022"));
    const std::string stats = text("5903-1-2-4");
    EXPECT_EQ(stats, "*6" + L("unique skill") + "*7Slash_*6" + L("hp") + "1000 *7+100_*6" + L("force") + "100 *7+30_*6" +
                         L("stunt") + "80 *7_*6" + L("spell") + "60 *7_");
    takeSent();
    press("5903-3");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_CHANGEJOB_INFO u32:1001 u8:1 u32:8"});
    // The odd force of 999 makes the rewrite visible. The form pointer taken before the reply must
    // show it, so the form is updated in place and not replaced, while the stat lines above keep
    // their +30.
    details(1001, {{"Now"}, {"Next", 41, 1100, 999, 8, 2002}});
    EXPECT_EQ(form->getText(1, 1), "*0999");
    EXPECT_EQ(text("5903-1-2-4"), stats);  // the stat lines keep the first reply's values
    EXPECT_EQ(std::dynamic_pointer_cast<ZUForm>(node("5903-1-1-1006"))->getText(1, 1), "*0100");
    press("5903-3");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_CHANGEJOB_INFO u32:1001 u8:0 u32:8"});
    details(1001, {{"Now"}, {"Next", 41, 1100, 130, 8, 2002}});
    press("5903-3");
    takeSent();
    details(1001, {{"Now"}, {"Next", 41, 1100, 130, 8, 2002}});
    press("5903-2");
    ASSERT_EQ(sent().size(), 1u);
    // Checked as raw bytes to pin the widths: sub-action 64 in 16 bits, a zero byte, member 1001
    // (0x3E9) with the low byte first, then keep and career in 32 bits each. Keep takes four bytes
    // here but only one in the detail request.
    EXPECT_EQ(sent()[0].body, (std::vector<uint8_t>{64, 0, 0, 0xE9, 3, 0, 0, 1, 0, 0, 0, 8, 0, 0, 0}));
}

TEST_F(CareerChange, WithFewerThanTwoDetailsNothingIsSentAndNothingWaits) {
    addPartner(1001, "Guan Yu");
    host.mapLayerState().setUnlocked(UNLOCK_TYPE_PARTNER_CHANGE_JOB, true);
    members({1001});
    options(1001, {{"Now"}});
    details(1001, {{"Now"}});
    // One record is enough to open the window, but the target is the second record, so neither
    // button has a career to send. The indicator must stay down too, as no reply would come to
    // close it.
    EXPECT_EQ(stackTags(), (std::vector<int>{5901, 5903}));
    takeSent();
    press("5903-2");
    press("5903-3");
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_FALSE(indicatorShown());
}

TEST_F(CareerChange, EveryReplyTakesTheIndicatorDown) {
    const std::vector<std::pair<uint32_t, BodyBuilder>> replies = {
        {LuaData_EUDEMONSHOW_CHANGEJOB_LIST, BodyBuilder().u32(500).u8(0)},
        {LuaData_EUDEMONSHOW_CHANGEJOB_INFO, BodyBuilder().u32(500).u32(0).u16(0).u8(0).u8(0)},
        {LuaData_EUDEMONSHOW_CHANGEJOB, BodyBuilder()},
        {LuaData_EUDEMONSHOW_CHANGEJOB_LIST, BodyBuilder().u16(1)},  // cut short
    };
    for (const auto& [id, body] : replies) {
        run([] { ZUActivityIndicator::show(); });
        subMessage(id, body);
        EXPECT_FALSE(indicatorShown()) << id;
    }
}

TEST_F(CareerChange, TheResultPlaysTheEffectThenShowsTheNewLookAndAsksTheListOnClose) {
    addPartner(1001, "Guan Yu");
    toConfirmation(1001);
    subMessage(LuaData_EUDEMONSHOW_CHANGEJOB);
    EXPECT_EQ(stackTags(), (std::vector<int>{5901, 5899}));
    NodePtr panel = node("5899-2");
    ASSERT_NE(panel, nullptr);
    // The panel is hidden while the effect plays, yet its texts are already filled in, so the end
    // of the effect has only to reveal it.
    EXPECT_FALSE(panel->getIsVisible());
    EXPECT_EQ(text("5899-2-21"), "Next");
    EXPECT_EQ(text("5899-2-22"), "LV 41");
    // The present value and the gain come from the two detail records of the last reply, since the
    // change reply itself carries no data: 1000 and 1100 give +100.
    EXPECT_EQ(text("5899-2-24"), "*9" + L("str5069") + ": *61000 *3+100");
    EXPECT_EQ(text("5899-2-25"), "*9" + L("str5020") + ": *6100 *3+30");
    EXPECT_EQ(text("5899-2-26"), "*9" + L("str5021") + ": *680 *3");
    EXPECT_EQ(text("5899-2-2001"), "");
    EXPECT_EQ(text("5899-2001"), "lookface/2001");  // the old look, under the effect
    tick(ZUAnimationFactory::kDefaultPlaySeconds + 0.1);
    EXPECT_TRUE(panel->getIsVisible());
    // The look changes from the first record's to the second's only once the effect has run its
    // time.
    EXPECT_EQ(text("5899-2001"), "lookface/2002");
    takeSent();
    run([] { removeWindowCtrlByTag(5899); });
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUDEMONINFO u16:EUDEMONSHOW_EUDEMONINFO_LIST"});
    EXPECT_FALSE(indicatorShown());
    // The list window is still on the stack below, so the reply refreshes it and does not push a
    // second one.
    members({});
    EXPECT_EQ(stackTags(), std::vector<int>{5901});
}

TEST_F(CareerChange, TheEffectTakesItsRateAndScaleFromTheHost) {
    // The key joins group and index, 1103 and 1119, which the effect node reports separately; 1.5
    // and 2 are its horizontal and vertical scales.
    LookfaceParser::getSingleton()->setEffectLook(11031119, {12, true, 1.5, 2});
    toConfirmation(500);
    subMessage(LuaData_EUDEMONSHOW_CHANGEJOB);
    NodePtr look = node("5899-2001");
    ASSERT_NE(look, nullptr);
    std::shared_ptr<ZUAnimationNode> effect;
    // The look node can have other children, such as its shadow, so the effect is picked out by
    // its group and not by its position.
    for (const auto& c : look->getChildren())
        if (auto a = ZUTypeCast::castNodeToAnimationNode(c); a && a->getGroup() == 1103) effect = a;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getIndex(), 1119);
    EXPECT_EQ(effect->getScaleX(), 1.5);
    EXPECT_EQ(effect->getScaleY(), 2);
}

TEST_F(CareerChange, ClosingTheMemberListForgetsEverythingButTheKeepCost) {
    toConfirmation(500);
    run([] { removeAllWindwoController(); });
    EXPECT_TRUE(transfer().canChangeEudemonId.empty());
    EXPECT_FALSE(transfer().changeJobList.has_value());
    EXPECT_FALSE(transfer().changeJobInfo.has_value());
    EXPECT_FALSE(transfer().m_nowChangId.has_value());
    // The 1000 comes from the default keep cost of the detail reply and outlives the close.
    EXPECT_EQ(transfer().needReputation, 1000u);
}

}  // namespace
