// The transformation generals: the page's cards and states, the foster window and the skill
// window, all on the list's own records.
#include "layer/partner/partner_fixture.h"

#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/widgets.h"
#include "layer/partner/generals.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Texts = std::vector<std::string>;

// One general's record as the server sends it. The defaults cover the odd cases that the tests
// count on: condition type 1 is money, 1000 and 3900110001 are items, and 102 and 103 are known to
// no table. Attribute type 9999 has no name, so 4581 behind it stays hidden. The next values rise
// (100 to 120), stay (50) and fall (30 to 20).
struct GeneralRow {
    uint8_t flag = 0;
    uint32_t id = 0;
    std::string name = "Lu Bu";
    // Skill id times 1000 plus level: 901001 is skill 901 at level 1.
    uint32_t magic = 901001;
    std::array<stCondition, 2> train{{{1, 500}, {3900110001u, 2}}};
    std::array<stCondition, 4> cons{{{1, 1000}, {1000, 3}, {102, 1}, {103, 1}}};
    GeneralAttrs now{{{4111, 100}, {4211, 50}, {4571, 30}, {9999, 1}, {4581, 5}}};
    GeneralAttrs next{{{4111, 120}, {4211, 50}, {4571, 20}, {9999, 1}, {4581, 5}}};

    // The order and widths must match what stSignGameSociaty::initWithStream reads: one byte of
    // flag, 32-bit numbers, the name, then the pairs of type and value. A field out of place would
    // shift all those behind it.
    void writeTo(BodyBuilder& b) const {
        b.u8(flag).u32(5000).u32(60000).u32(id).u32(2001).u32(7).u32(magic).u32(0).str(name);
        for (const auto& c : train) b.u32(c.nConditionType).u32(static_cast<uint32_t>(c.nConditionNum));
        for (const auto& c : cons) b.u32(c.nConditionType).u32(static_cast<uint32_t>(c.nConditionNum));
        for (const auto& a : now) b.u32(a.nAttrType).u32(static_cast<uint32_t>(a.nAttrData));
        for (const auto& a : next) b.u32(a.nAttrType).u32(static_cast<uint32_t>(a.nAttrData));
    }
};

// Version 1000 with page 2 already open and its query sent, but no list received yet. Each test
// supplies its own list through generals().
class Generals : public PartnerTest {
protected:
    int clientVersion() const override { return 1000; }
    void SetUp() override {
        PartnerTest::SetUp();
        TableParser* t = TableParser::getSingleton();
        // Names for the two item types that GeneralRow uses. 1000 is the lowest number read as an
        // item type, since those below it are award codes.
        for (auto [id, name] : {std::pair{1000u, "Jade"}, std::pair{3900110001u, "Ruby"}}) {
            ItemInfoRecord item;
            item.id = id;
            item.name = name;
            item.icon = 5001;
            t->items().set(item);
        }
        // Levels 1 to 3 become records 901001 to 901003. There is no 901004, which makes level 3
        // the top level.
        for (uint32_t level = 1; level <= 3; ++level) {
            MagicTypeRecord r;
            r.id = 901000 + level;
            r.level = static_cast<int32_t>(level);
            r.name = "Halberd";
            r.description = "Halberd " + std::to_string(level);
            r.faction_photo = 101;
            t->setMagicType(r.id, r);
        }
        // The costs of going up from level 1: 2000 money, 300 battle honour and hero level 40.
        // Level 2 has a record of zeros and level 3 has none, which are two different cases for
        // the skill window.
        t->setMagicStudy(901001, {901001, 2000, 300, 40});
        t->setMagicStudy(901002, {901002, 0, 0, 0});
        // Texts with a placeholder get real wording here, so that the tests can see the general's
        // name or the needed level filled in.
        host.text().set("str3346", "%s transforms");
        host.text().set("str3348", "%s cannot be cancelled here");
        host.text().set("str3352", "Needs level %d");
        openPartnerWindow();
        page("7020-1", 2);
        // Opening page 2 has sent the list query. It is taken out here, so that a test's first
        // takeSent() holds only what the test itself caused.
        takeSent();
    }
    // Delivers one part of the list. `count` replaces the number announced in front of the
    // records, so a part can claim more than it carries, such as 51 with a single record.
    void generals(uint32_t lua, const std::vector<GeneralRow>& rows, std::optional<uint32_t> count = std::nullopt) {
        BodyBuilder b;
        b.u32(count.value_or(static_cast<uint32_t>(rows.size())));
        for (const auto& r : rows) r.writeTo(b);
        subMessage(lua, b);
    }
    BlowRecruit7& page7() { return *layer->module<BlowRecruit7>(); }
    // Path of card n, or of a node within it. Scroll pages count from 0 and cards from 1 across
    // all pages, so card(4, "1004") gives "7020-1-3-1-5-1-4-1004".
    std::string card(int n, const std::string& rest) {
        return "7020-1-3-1-5-" + std::to_string((n - 1) / 3) + "-" + std::to_string(n) + (rest.empty() ? "" : "-" + rest);
    }
    // Looks the path up anew on each call, so a button replaced by a refresh is found too. The
    // result can be null, hence the ASSERT_TRUE before it is used.
    std::shared_ptr<ZUButton> button(const std::string& path) { return ZUTypeCast::castNodeToButton(node(path)); }
};

// One version below kGeneralsFromVersion. It derives from PartnerTest and not from Generals, whose
// SetUp fills tables and opens the page, both of which the test here must do without or do itself.
class GeneralsAt999 : public PartnerTest {
protected:
    int clientVersion() const override { return 999; }
};

TEST_F(GeneralsAt999, NothingSubscribesBelowVersionThousand) {
    for (uint32_t id : {LuaData_GENERALTYPEINFO_QUERY_BEGIN, LuaData_GENERALTYPEINFO_QUERY_END,
                        LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED, LuaData_GENERALTYPEINFO_CHANGE_SET,
                        LuaData_GENERALTYPEINFO_CHANGE_CANCEL, LuaData_GENERALTYPEINFO_CHANGE_TRAIN,
                        LuaData_GENERALTYPEINFO_TRAIN_INFO, LuaData_SCRIPT_GENERAL_LEVEL_UP})
        EXPECT_EQ(host.luaData()->subscriberCount(id), 0u) << id;
    openPartnerWindow();
    page("7020-1", 2);
    // The refusal comes instead of the query, so nothing may have been sent.
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(messages(), Texts{L("str6194")});
}

TEST_F(Generals, EveryReplyIsSubscribedFromVersionThousand) {
    // Exactly one subscriber each: with a second one, a single level-up reply would be handled
    // twice.
    for (uint32_t id : {LuaData_GENERALTYPEINFO_QUERY_BEGIN, LuaData_GENERALTYPEINFO_QUERY_END,
                        LuaData_GENERALTYPEINFO_TRAIN_INFO, LuaData_SCRIPT_GENERAL_LEVEL_UP})
        EXPECT_EQ(host.luaData()->subscriberCount(id), 1u) << id;
}

TEST_F(Generals, PartsMakeCardsThreeAPageWithTheirConditions) {
    // The begin part holds A and B, the end part adds C and D to the same list, and the cards are
    // built when the end part arrives. The flags cover all three states.
    generals(LuaData_GENERALTYPEINFO_QUERY_BEGIN, {{0, 11, "A"}, {0, 12, "B"}});
    generals(LuaData_GENERALTYPEINFO_QUERY_END, {{1, 13, "C"}, {2, 14, "D"}});
    ASSERT_EQ(page7().m_allGreatSoldierMsg->size(), 4u);
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5"));
    ASSERT_TRUE(box);
    // Four cards at three a page need two pages.
    ASSERT_EQ(box->getPageCount(), 2);
    EXPECT_FALSE(box->getScrollVertical());
    ASSERT_TRUE(node(card(4, "")));
    EXPECT_EQ(node(card(4, ""))->getPosition().x, 0);  // the fourth opens the second page
    ASSERT_TRUE(node(card(2, "")));
    // x is measured within the card's own scroll page: card 2 stands one step of 147 to the right,
    // while card 4 starts again at 0.
    EXPECT_EQ(node(card(2, ""))->getPosition().x, 147);
    // The action button follows ucFlag: 0 gives "str3339" (card 1), 1 gives "str3341" (card 3) and
    // 2 gives "str3340" (card 4).
    ASSERT_TRUE(button(card(1, "1001")));
    EXPECT_EQ(button(card(1, "1001"))->getTitle(), L("str3339"));
    ASSERT_TRUE(button(card(3, "1003")));
    EXPECT_EQ(button(card(3, "1003"))->getTitle(), L("str3341"));
    ASSERT_TRUE(button(card(4, "1004")));
    EXPECT_EQ(button(card(4, "1004"))->getTitle(), L("str3340"));
    for (int n : {1, 4}) EXPECT_EQ(text(card(n, "2")), "str3338") << "card " << n << "'s caption";
    EXPECT_NE(node(card(4, "104")), nullptr);
    EXPECT_EQ(text("7020-1-3-1-4"), L("str3301"));
    // Conditions: money by its award icon, 1000 as an item, 102 and 103 left empty.
    EXPECT_NE(text(card(1, "11-1")).find("img/2001001.png"), std::string::npos);
    EXPECT_EQ(text(card(1, "11-2")), L("str5167") + ":");
    // Card rows show the bare amount. The player's own count belongs to the cost rows of the
    // foster window.
    EXPECT_EQ(text(card(1, "11-3")), "1000");
    EXPECT_EQ(text(card(1, "12-2")), "Jade:");
    ASSERT_TRUE(node(card(1, "12-1")));
    EXPECT_EQ(node(card(1, "12-1"))->getScaleX(), 0.4);
    ASSERT_TRUE(node(card(1, "13")));
    // The row node itself is still there for an unknown type; only its icon, name and amount are
    // left out.
    EXPECT_EQ(node(card(1, "13"))->getChildrenCount(), 0u);
    ASSERT_TRUE(node(card(1, "14")));
    EXPECT_EQ(node(card(1, "14"))->getChildrenCount(), 0u);
}

TEST_F(Generals, AnEndPartOfNoneGivesAnEmptyListAndOneAboveFiftyIsDropped) {
    // A count of 0 is a valid answer: the box is made, with no pages in it.
    generals(LuaData_GENERALTYPEINFO_QUERY_END, {});
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 0);
    page("7020-1", 2);  // a new query makes the list absent
    generals(LuaData_GENERALTYPEINFO_QUERY_BEGIN, {{0, 11}});
    // The announced count alone decides: 51 is above kEndPartCap, although just one record
    // follows.
    generals(LuaData_GENERALTYPEINFO_QUERY_END, {{0, 12}}, 51);
    EXPECT_EQ(page7().m_allGreatSoldierMsg->size(), 1u);  // the begin part's record stays
    ASSERT_TRUE(ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5")));
    // The dropped end part builds no cards either, not even for the begin part's record that stays
    // in the list.
    EXPECT_EQ(ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5"))->getPageCount(), 0);
}

TEST_F(Generals, AnEndPartOfFiftyIsTakenAndOneOfFiftyOneWholeRecordsIsDropped) {
    std::vector<GeneralRow> rows;
    // Ids 100 to 150, with the defaults for everything else.
    for (uint32_t i = 0; i < 51; ++i) rows.push_back({.id = 100 + i});
    generals(LuaData_GENERALTYPEINFO_QUERY_BEGIN, {{0, 11}});
    // The cap applies to the end part and not to the whole list: 1 record from the begin part and
    // 50 from the end part make 51.
    generals(LuaData_GENERALTYPEINFO_QUERY_END, std::vector<GeneralRow>(rows.begin(), rows.begin() + 50));
    ASSERT_EQ(page7().m_allGreatSoldierMsg->size(), 51u);
    auto box = ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 17) << "51 cards, three a page";
    page("7020-1", 2);  // a new query makes the list absent
    generals(LuaData_GENERALTYPEINFO_QUERY_BEGIN, {{0, 11}});
    // This time all 51 records are really in the body, so the drop comes from the count and not
    // from a body that ends too soon.
    generals(LuaData_GENERALTYPEINFO_QUERY_END, rows);
    EXPECT_EQ(page7().m_allGreatSoldierMsg->size(), 1u) << "the begin part's record alone";
    box = ZUTypeCast::castNodeToPageScrollBox(node("7020-1-3-1-5"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPageCount(), 17) << "not built again";
}

TEST_F(Generals, TheStateRepliesMoveThePendingGeneralAndRetitleItsCard) {
    generals(LuaData_GENERALTYPEINFO_QUERY_END, {{0, 11, "A"}, {0, 12, "B"}, {0, 13, "C"}, {2, 14, "D"}});
    press(card(4, "1004"));  // D is transformed: "cancel" tells and sends nothing
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(messages(), Texts{"D cannot be cancelled here"});
    messages().clear();

    // A state reply with no request made matches nothing.
    subMessage(LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED);
    // The state replies carry no id. They are matched through m_GreatSoldierId, which is unset
    // until a request sets it.
    EXPECT_EQ((*page7().m_allGreatSoldierMsg)[0]->ucFlag, 0);
    messages().clear();

    // Recruiting makes A, id 11, the pending general. The replies below find both the record and
    // the name for the notice through it.
    press(card(1, "1001"));
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_RECRUIT_SUCCEED u32:11"});
    subMessage(LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED);
    EXPECT_EQ(messages(), Texts{L("str3345") + "A"});
    ASSERT_TRUE(button(card(1, "1001")));
    EXPECT_EQ(button(card(1, "1001"))->getTitle(), L("str3341"));
    // The same button now asks for the next step, because the reply has moved the flag from 0 to
    // 1.
    press(card(1, "1001"));
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_CHANGE_SET u32:11"});
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_SET);
    EXPECT_EQ(messages().back(), "A transforms");
    ASSERT_TRUE(button(card(1, "1001")));
    EXPECT_EQ(button(card(1, "1001"))->getTitle(), L("str3340"));
    // Only the pending general changes: D keeps its state.
    EXPECT_EQ((*page7().m_allGreatSoldierMsg)[3]->ucFlag, 2);
    // No cancel request came before this reply. It still finds A, since the pending id is not
    // cleared after a reply, and takes the flag from 2 back to 1.
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_CANCEL);
    EXPECT_EQ(messages().back(), L("str3347") + "A");
    ASSERT_TRUE(button(card(1, "1001")));
    EXPECT_EQ(button(card(1, "1001"))->getTitle(), L("str3341"));

    // After the window closes a state reply changes no list.
    run([] { removeAllWindwoController(); });
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_SET);
    EXPECT_FALSE(page7().m_allGreatSoldierMsg.has_value());
}

class Foster : public Generals {
protected:
    // Opens the foster window the way a player does, by the picture of card 1 (tag 100 + 1). The
    // list holds just this row.
    void openFoster(const GeneralRow& row) {
        generals(LuaData_GENERALTYPEINFO_QUERY_END, {row});
        press(card(1, "101"));
    }
};

TEST_F(Foster, ANotRecruitedGeneralRefusesEveryPress) {
    openFoster({0, 11, "Lu Bu"});
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 7089}));
    ASSERT_TRUE(button("7089-1-2-17"));
    // Grey is only the look here: the button still takes the press and answers with the notice.
    EXPECT_EQ(button("7089-1-2-17")->getButtonType(), ZUButton::EnumBtnTypeAsh);
    ASSERT_TRUE(button("7089-1-8"));
    EXPECT_EQ(button("7089-1-8")->getButtonType(), ZUButton::EnumBtnTypeAsh);
    // State button, foster button and skill icon. Each adds one notice, no request goes out, and
    // the skill window stays closed.
    for (const char* path : {"7089-1-2-17", "7089-1-8", "7089-1-12"}) press(path);
    EXPECT_EQ(messages(), (Texts{L("str3344") + "Lu Bu", L("str3344") + "Lu Bu", L("str3344") + "Lu Bu"}));
    EXPECT_EQ(takeSent(), Texts{});
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 7089}));
}

TEST_F(Foster, TheWindowShowsFigureSkillAttributesAndCostsOfTheListsRecord) {
    // Five of the item that the second training cost asks for, so its row can show owned and
    // needed amounts.
    BagItem rubies;
    rubies.id = 1;
    rubies.idType = 3900110001u;
    rubies.amount = 5;
    host.bag().addItem(rubies);
    openFoster({1, 11, "Lu Bu"});
    const std::pair<const char*, const char*> captions[] = {
        {"7089-1-2-17", "str3333"}, {"7089-1-4", "str3331"},  {"7089-1-6", "str3332"},  {"7089-1-8", "str3334"},
        {"7089-1-10", "str3335"},   {"7089-1-11", "str3336"}, {"7089-1-13", "str6267"}, {"7089-1-14", "str6267"},
        {"7089-1-18", "str3337"}};
    for (const auto& [path, caption] : captions) EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(text("7089-1-2-3-2"), "role lookface/2001");
    EXPECT_EQ(text("7089-1-2-3-2-1"), "Lu Bu");
    ASSERT_TRUE(button("7089-1-2-17"));
    EXPECT_EQ(button("7089-1-2-17")->getTitle(), L("str3333"));
    EXPECT_EQ(text("7089-1-15"), "Halberd");
    EXPECT_EQ(text("7089-1-16"), "1" + L("str0430") + "1" + L("str2042"));
    ASSERT_TRUE(button("7089-1-12"));
    EXPECT_NE(button("7089-1-12")->getBackgroundImage().find("Skill/101.png"), std::string::npos);
    // Up to the first unnamed type (9999); a next value not above the current shows +0.
    EXPECT_EQ(text("7089-1-5"), L("str9143") + ": 100_" + L("str9145") + ": 50_" + L("str9144") + ": 30_");
    // From the row's defaults: 120 - 100 gives +20, 50 - 50 gives +0, and 20 - 30 would be -10 but
    // is shown as +0.
    EXPECT_EQ(text("7089-1-7"), L("str9143") + ": +20_" + L("str9145") + ": +0_" + L("str9144") + ": +0_");
    // The money cost alone; the item cost with the player's own count.
    EXPECT_EQ(text("7089-1-20-3"), "500");
    // Owned 5, needed 2.
    EXPECT_EQ(text("7089-1-21-3"), "5/2");
    EXPECT_EQ(text("7089-1-10"), L("str3335"));
    ASSERT_TRUE(button("7089-1-13"));
    EXPECT_EQ(button("7089-1-13")->getTitle(), L("str6267"));
    EXPECT_FALSE(button("7089-1-13")->getTouchForce());
    ASSERT_TRUE(button("7089-1-14"));
    EXPECT_TRUE(button("7089-1-14")->getTouchForce());
    ASSERT_TRUE(node("7089-1-9"));
    EXPECT_EQ(node("7089-1-9")->getScaleX(), 0.8);
}

TEST_F(Foster, FosterAndStateSendAndTheRepliesRefreshInPlace) {
    openFoster({1, 11, "Lu Bu"});
    press("7089-1-8");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_CHANGE_TRAIN u32:11"});
    BodyBuilder train;
    train.u32(1000).u32(4);  // an item cost of exactly 1000: the amount alone
    train.u32(1).u32(800);
    // Five pairs of type and value, as GeneralAttrs is read whole. The unnamed 9999 ends the shown
    // text after two lines.
    for (uint32_t v : {4111u, 130u, 4211u, 60u, 9999u, 0u, 0u, 0u, 0u, 0u}) train.u32(v);
    for (uint32_t v : {4111u, 150u, 4211u, 55u, 9999u, 0u, 0u, 0u, 0u, 0u}) train.u32(v);
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_TRAIN, train);
    EXPECT_EQ(text("7089-1-5"), L("str9143") + ": 130_" + L("str9145") + ": 60_");
    // 150 - 130 gives +20, while 55 - 60 falls and shows +0.
    EXPECT_EQ(text("7089-1-7"), L("str9143") + ": +20_" + L("str9145") + ": +0_");
    EXPECT_EQ(text("7089-1-20-3"), "4");
    EXPECT_EQ(text("7089-1-21-3"), "800");
    // The training reply refills the window from its own body; the shared record keeps the 100 it
    // arrived with.
    EXPECT_EQ((*page7().m_allGreatSoldierMsg)[0]->stForeverAttr[0].nAttrData, 100);  // the record stays

    // The request goes through the page's module, which notes 11 as pending. The reply therefore
    // changes the page's record and then the window's button.
    press("7089-1-2-17");
    EXPECT_EQ(takeSent(), Texts{"_MSG_EUEDGENERAL u16:GENERALTYPEINFO_CHANGE_SET u32:11"});
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_SET);
    ASSERT_TRUE(button("7089-1-2-17"));
    EXPECT_EQ(button("7089-1-2-17")->getTitle(), L("str3340"));
    EXPECT_EQ((*page7().m_allGreatSoldierMsg)[0]->ucFlag, 2);  // the same record as the page's
    subMessage(LuaData_GENERALTYPEINFO_CHANGE_CANCEL);
    ASSERT_TRUE(button("7089-1-2-17"));
    EXPECT_EQ(button("7089-1-2-17")->getTitle(), L("str3341"));
}

TEST_F(Foster, OpeningWhileOpenChangesNothing) {
    generals(LuaData_GENERALTYPEINFO_QUERY_END, {{1, 11, "A"}, {1, 12, "B"}});
    run([this] { BlowRecruit9_showBlowRecruit9Wnd((*page7().m_allGreatSoldierMsg)[0]); });
    // B is refused while the window of A stands: neither the record nor the window stack changes.
    run([this] { BlowRecruit9_showBlowRecruit9Wnd((*page7().m_allGreatSoldierMsg)[1]); });
    EXPECT_EQ(layer->module<BlowRecruit9>()->m_GreatSoldierData->szName, "A");
    EXPECT_EQ(stackTags(), (std::vector<int>{7020, 7089}));
}

class SkillWindow : public Foster {
protected:
    void openSkill(uint32_t magic) {
        // Flag 1, because an unrecruited general would get the notice in place of the skill
        // window.
        GeneralRow row{1, 11, "Lu Bu", magic};
        openFoster(row);
        press("7089-1-12");
    }
    // Reads the page's list and not the skill window's own pointer, so a change seen here shows
    // that the record is shared.
    GeneralRecord general() { return (*page7().m_allGreatSoldierMsg)[0]; }
};

TEST_F(SkillWindow, TheShortfallsDecideWhatTheUpgradeDoes) {
    struct Case {
        uint32_t money, honour;
        int level;
        Texts messages;
        bool moneyPrompt, sends;
    };
    // Measured against 2000 money, 300 honour and level 40, the shortfall marks are 111, 11, 1, 0,
    // 1 and 0. Money is answered first, then honour, then level, and only 0 sends. Levels 39, 40
    // and 41 test the limit, which is met at exactly 40.
    const Case cases[] = {
        {0, 0, 1, {}, true, false},                       // all three short: the money prompt only
        {5000, 0, 1, {L("str30283")}, false, false},      // honour and level short
        {5000, 500, 1, {"Needs level 40"}, false, false}, // the level alone
        {5000, 500, 40, {}, false, true},
        {5000, 500, 39, {"Needs level 40"}, false, false},
        {5000, 500, 41, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        // Closes the windows of SetUp or of the case before, so that the new ones are filled from
        // this case's hero values.
        run([] { removeAllWindwoController(); });
        heroInfo().dwMoney = c.money;
        heroInfo().dwBattleHonor = c.honour;
        hero().setLevel(c.level);
        openPartnerWindow();
        page("7020-1", 2);
        takeSent();
        messages().clear();
        openSkill(901001);
        press("7090-1-12");
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(node("788889") != nullptr, c.moneyPrompt);
        // The money prompt hangs on the UI root. Left there, it would be found by the check of the
        // next case.
        run([] { getRunningScene()->getUINode()->removeChildByTag(788889); });
        // The request names the skill without its level: 901001 / 1000 is 901.
        EXPECT_EQ(takeSent(), c.sends ? Texts{"_MSG_MAGICINFO u16:SCRIPT_GENERAL_LEVEL_UP u32:11 u32:901"} : Texts{});
    }
}

TEST_F(SkillWindow, CostLinesMarkWhatFallsShort) {
    heroInfo().dwMoney = 5000;
    heroInfo().dwBattleHonor = 100;
    hero().setLevel(41);
    openSkill(901001);
    // Only the honour line gets the mark "*2" in front, as 100 is below 300; 5000 money and level
    // 41 are enough.
    EXPECT_EQ(text("7090-1-11"), L("str9135") + "2000_*2" + L("str9136") + "300_" + L("str9137") + "40_");
    EXPECT_EQ(text("7090-1-6"), "Halberd 1");
    EXPECT_EQ(text("7090-1-9"), "Halberd 2");
    EXPECT_EQ(text("7090-1-4"), "Halberd");
    EXPECT_EQ(text("7090-1-8"), "str3349") << "the next level's heading";
    EXPECT_EQ(text("7090-1-12"), "str3350") << "the upgrade button";
    EXPECT_NE(node("7090-1-2-999"), nullptr);
    ASSERT_TRUE(ZUTypeCast::castNodeToWindow(node("7090")));
    EXPECT_TRUE(ZUTypeCast::castNodeToWindow(node("7090"))->getAutoCloseOnTouchSpace());
    ASSERT_TRUE(node("7090-1-3"));
    EXPECT_EQ(node("7090-1-3")->getScaleX(), 0.6);
}

TEST_F(SkillWindow, ALevelUpRaisesTheSharedRecordAndRefillsUpToTheTopLevel) {
    heroInfo().dwMoney = 5000;
    heroInfo().dwBattleHonor = 500;
    hero().setLevel(40);
    openSkill(901001);
    press("7090-1-12");
    // The reply has no body: the window raises the level by one on the record it holds, 901001 to
    // 901002, and fills itself again.
    subMessage(LuaData_SCRIPT_GENERAL_LEVEL_UP);
    EXPECT_EQ(general()->idMagic, 901002u);  // the page's record, the foster window's too
    EXPECT_EQ(text("7090-1-6"), "Halberd 2");
    EXPECT_EQ(text("7090-1-9"), "Halberd 3");
    // Costs of 0 are shown, a needed level of 0 is not.
    EXPECT_EQ(text("7090-1-11"), L("str9135") + "0_" + L("str9136") + "0_");
    // Raises the level again without a new press, as the reply is not matched against a request.
    subMessage(LuaData_SCRIPT_GENERAL_LEVEL_UP);
    EXPECT_EQ(general()->idMagic, 901003u);
    EXPECT_EQ(text("7090-1-9"), "Halberd 3");  // the top level: the next box keeps its text
    // 901003 has no study record: no costs, and the upgrade asks for nothing.
    EXPECT_EQ(text("7090-1-11"), "");
    // Drops the request of the first press, so that the check below sees only the second one.
    takeSent();
    // Without a study record m_updataSkillFlg is unset, which is not the same as 0: at 0 the press
    // would send.
    press("7090-1-12");
    EXPECT_EQ(takeSent(), Texts{});
    // A level-up reply at the top level raises nothing past the skill table.
    subMessage(LuaData_SCRIPT_GENERAL_LEVEL_UP);
    EXPECT_EQ(general()->idMagic, 901003u);
}

TEST_F(SkillWindow, OpenedAtTheTopLevelTheNextBoxIsEmptyAndTheCloseForgetsTheRecord) {
    openSkill(901003);
    // There is no 901004 to describe, and a newly opened window has no earlier text to keep,
    // unlike one that reaches the top level while open.
    EXPECT_EQ(text("7090-1-9"), "");
    run([] { removeWindowCtrlByTag(7090); });
    // The close callback drops only the window's hold on the record; the page's list still owns
    // it.
    EXPECT_EQ(layer->module<BlowRecruit10>()->m_dataListOfGreatSoldier, nullptr);
    subMessage(LuaData_SCRIPT_GENERAL_LEVEL_UP);  // closed: only the indicator goes
    EXPECT_EQ(general()->idMagic, 901003u);
}

}  // namespace
