/*
 * Drives the elite weapon module from outside: a test delivers server replies, presses buttons or
 * calls senders, then reads the sent bytes, the node tree, the messages and the module's held
 * state. The first tests run with the closed switch on, at client versions 364 and 365; the rest
 * use the plain fixture. Most of them open the window with an info reply, or go on to the smelting
 * page, because replies 8 to 15 need that state. Closing window 4461 clears most of the state, so
 * several tests close it midway to start again from nothing.
 */
#include "layer/eliteweapon/elite_fixture.h"
#include "layer/hud/hud.h"

#include <cmath>

namespace {

using Bytes = std::vector<uint8_t>;

class EliteSwitchTest : public EliteTest {
protected:
    bool closedSwitch() const override { return true; }
    void SetUp() override {
        EliteTest::SetUp();
        loadModules({"MainInterface"});
    }
};

// Versions 365 and 364 sit on the two sides of a limit: at 365 the button still sends its request,
// at 364 the same press sends nothing and shows nothing.
class EliteSwitchAt365 : public EliteSwitchTest {
protected:
    int clientVersion() const override { return 365; }
};
class EliteSwitchAt364 : public EliteSwitchTest {
protected:
    int clientVersion() const override { return 364; }
};

TEST_F(EliteSwitchAt365, TheButtonAsksAndEveryReplyEndsAtTheClosedNotice) {
    run([] { onMainBtnClick(UNLOCK_TYPE_ELITEWEAPONS); });
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1828);
    // The sub-action is 16 bits with the low byte first, so 7 goes out as 7, 0 and nothing follows
    // it.
    EXPECT_EQ(sent()[0].body, (Bytes{7, 0}));
    EXPECT_TRUE(indicatorShown());
    info();
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(messages(), Texts{L("str6301")});
    EXPECT_EQ(node("4461"), nullptr);
    for (uint32_t sub = 8; sub <= 15; ++sub) one(sub, 1);
    // One notice comes from the info reply and eight from replies 8 to 15, which makes nine;
    // messages() adds up over the whole test.
    EXPECT_EQ(messages().size(), 9u) << "every elite-weapon reply ends at the notice";
}

TEST_F(EliteSwitchAt364, TheButtonSendsNothing) {
    run([] { onMainBtnClick(UNLOCK_TYPE_ELITEWEAPONS); });
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(indicatorShown());
    EXPECT_TRUE(messages().empty());
}

TEST_F(EliteSwitchAt365, ClearedByNameTheReplyOpensTheWindow) {
    // The closed switch is lifted by calling this name. After that the same info reply opens
    // window 4461 instead of ending at the notice.
    call("wings1_huanhua_openEliteWeapon");
    info();
    EXPECT_EQ(stackTags(), std::vector<int>{4461});
    EXPECT_TRUE(messages().empty());
}

class ShadowFlareShell : public EliteTest {};

TEST_F(ShadowFlareShell, SendersWriteTheSubActionAndShowTheIndicator) {
    const std::vector<std::pair<void (*)(), uint8_t>> senders = {
        {ShadowFlare_sendOpenShadowFlareMsg, 7},        {ShadowFlare::sendActivateShadowFlareMsg, 8},
        {ShadowFlare::sendUpdateShadowFlareMsg, 9},     {ShadowFlare::sendOpenSmeltinfoMsg, 11},
        {ShadowFlare::sendMoneySmeltMsg, 12},           {ShadowFlare::sendEmoneySmeltinfoMsg, 13},
        {ShadowFlare::sendJiasuSmeltinfoMsg, 14}};
    for (const auto& [fn, sub] : senders) {
        SCOPED_TRACE(int{sub});
        // The indicator is closed before each sender, so the check below sees the one this sender
        // raised and not a leftover of the previous round.
        ZUActivityIndicator::close();
        run(fn);
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].type, 1828);
        EXPECT_EQ(sent()[0].body, (Bytes{sub, 0}));
        EXPECT_TRUE(indicatorShown());
        takeSent();
    }
    run([] { ShadowFlare::sendEnterSmeltMsg({0x01020304u, 9}); });
    ASSERT_EQ(sent().size(), 1u);
    // 10, 0 is the sub-action and 2 the one-byte count. Then each id takes four bytes, low byte
    // first: 0x01020304 becomes 4, 3, 2, 1 and 9 becomes 9, 0, 0, 0.
    EXPECT_EQ(sent()[0].body, (Bytes{10, 0, 2, 4, 3, 2, 1, 9, 0, 0, 0}));
    takeSent();
    ZUActivityIndicator::close();
    // An empty list sends nothing and must not raise the indicator either, as no reply would come
    // to close it.
    run([] { ShadowFlare::sendEnterSmeltMsg({}); });
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(indicatorShown());
}

TEST_F(ShadowFlareShell, InfoOpensTheWindowOnPageZeroWithItsHelpButton) {
    info();
    EXPECT_EQ(stackTags(), std::vector<int>{4461});
    EXPECT_EQ(selectedPage(), 0);
    auto window = ZUTypeCast::castNodeToWindow(node("4461"));
    ASSERT_TRUE(window);
    EXPECT_NE(window->getTitleImage().find("2.8/bagua/new00286.png"), std::string::npos);
    auto help = button("4461-444");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->getTouchRectScale(), 2.0);
    EXPECT_EQ(help->getScaleX(), 1.2);
    EXPECT_NE(node(p0("1-2")), nullptr) << "page 0 holds the weapon page";
    EXPECT_NE(node(p1("1-11")), nullptr) << "page 1 holds the smelting page";
    ASSERT_TRUE(node(p0("1-2-4")));
    EXPECT_FALSE(node(p0("1-2-4"))->getIsVisible()) << "the page's own help button is hidden";
}

// The page turns only once its data is there: the first selection sends request 11 and stays on
// page 0, and reply 11 moves to page 1. Later selections in the same opening switch at once
// without asking.
TEST_F(ShadowFlareShell, FirstSelectionOfTheSmeltingPageStaysOnPageZeroAndAsksOnce) {
    info();
    page("4461-1", 1);
    EXPECT_EQ(selectedPage(), 0);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, (Bytes{11, 0}));
    takeSent();
    smeltInfo();
    EXPECT_EQ(selectedPage(), 1);
    page("4461-1", 0);
    page("4461-1", 1);
    EXPECT_EQ(selectedPage(), 1);
    EXPECT_TRUE(sent().empty()) << "the page was filled already";

    // A new opening asks again.
    run([] { removeWindowCtrlByTag(4461); });
    info();
    page("4461-1", 1);
    EXPECT_EQ(selectedPage(), 0);
    EXPECT_EQ(sent().size(), 1u);
}

// A second info reply swaps the held record but redraws nothing, so the label still shows the text
// made for level 3 while the record says 30.
TEST_F(ShadowFlareShell, InfoWhileOpenReplacesTheRecordAndLeavesTheScreen) {
    info({.level = 3});
    const std::string before = text(p0("1-2-5"));
    info({.level = 30});
    EXPECT_EQ(elite().m_ShadowFlareData->nEliteLev, 30u);
    EXPECT_EQ(text(p0("1-2-5")), before);
}

TEST_F(ShadowFlareShell, ARecordOfMoreThanAHundredAttributesIsDropped) {
    info({.level = 3});
    Record big{.level = 9};
    // 101 attributes is one over the limit and 100, used further down, is the largest count
    // accepted. The two together pin the limit exactly.
    big.attrs.assign(101, {4111, 1});
    info(big);
    ASSERT_TRUE(elite().m_ShadowFlareData);
    EXPECT_EQ(elite().m_ShadowFlareData->nEliteLev, 3u) << "the held record stays";
    run([] { removeWindowCtrlByTag(4461); });
    info(big);
    EXPECT_EQ(node("4461"), nullptr) << "no window opens for it";
    Record full{.level = 9};
    full.attrs.assign(100, {4111, 1});
    info(full);
    EXPECT_NE(node("4461"), nullptr);
}

TEST_F(ShadowFlareShell, UpgradeReplyArithmetic) {
    info({.level = 20, .exp = 80, .maxExp = 100});
    upgrade({.level = 21, .exp = 30});
    EXPECT_EQ(messages(), Texts{"tier 2"});
    // The gain across a level is the rest of the old level plus the new experience: (100 - 80) +
    // 30 = 50. Within one level it is the plain difference, as in 45 - 30 = 15 below.
    EXPECT_EQ(elite().m_addCoahuiliteNum, 50);
    EXPECT_NE(node(p0("1532")), nullptr) << "the success effect plays";
    messages().clear();
    upgrade({.level = 21, .exp = 45});
    EXPECT_EQ(elite().m_addCoahuiliteNum, 15);
    EXPECT_TRUE(messages().empty());
    // Going from 21 to 40 stays inside tier 2 and gives no message; the step to 41 opens tier 3.
    // The single message expected afterwards covers both replies.
    upgrade({.level = 40, .exp = 0});
    upgrade({.level = 41, .exp = 0});
    EXPECT_EQ(messages(), Texts{"tier 3"});
    messages().clear();
    upgrade({.level = 42, .exp = 0});
    EXPECT_TRUE(messages().empty()) << "only a level that opens a tier from tier 2 on";
}

TEST_F(ShadowFlareShell, UpgradeReplyWithoutLevelChangePlaysNoEffect) {
    info({.level = 5, .exp = 30});
    upgrade({.level = 5, .exp = 45});
    EXPECT_EQ(node(p0("1532")), nullptr);
    EXPECT_EQ(elite().m_addCoahuiliteNum, 15);
}

// The price is the fixed 100 and not the record's own cost field: 137 - 100 leaves 37 although
// costIron is 999. The reply has no fields, so the client works out level and iron itself and
// leaves the rest of the record alone.
TEST_F(ShadowFlareShell, ActivationTakesExactlyAHundredIron) {
    info({.mask = 15, .level = 0, .iron = 137, .exp = 4, .costIron = 999});
    wings(BodyBuilder().u16(8));
    const stShadowFlareData& r = *elite().m_ShadowFlareData;
    EXPECT_EQ(r.nEliteLev, 1u);
    EXPECT_EQ(r.dwCoahuilite, 37u);
    EXPECT_EQ(r.nActivateFlag, 15u);
    EXPECT_EQ(r.dwEliteCurExp, 4u);
    EXPECT_EQ(r.dwCostCoahuilite, 999u);
}

TEST_F(ShadowFlareShell, PutInShowsTheGainInPercent) {
    openSmelting({.energy = 1500});
    one(10, 2730);
    // The reply carries the new total, so the gain is 2730 - 1500 = 1230. At 1000 energy to 100
    // percent that reads 123%.
    EXPECT_EQ(messages(), Texts{L("strtul00058") + "*3" + "123%"});
    EXPECT_EQ(elite().m_dwEnergy, 2730u);
}

// The counters are unsigned, so taking 1000 from 500 energy, or one from a count of zero, must
// stop at 0 and not wrap to a huge number.
TEST_F(ShadowFlareShell, CountersStopAtZero) {
    openSmelting({.crystals = 0, .times = 0, .energy = 500});
    one(12, 3000);
    EXPECT_EQ(elite().m_dwEnergy, 0u);
    EXPECT_EQ(elite().m_dwnFlag, 1u);
    one(13, 160);
    EXPECT_EQ(elite().m_nSupCostEmoneyTimes, 0u);
    one(14, 170);
    EXPECT_EQ(elite().m_nNearCrysta, 0u);
    EXPECT_EQ(elite().m_dwnFlag, 0u);
    EXPECT_EQ(elite().m_dwDownTime, 0u);
}

TEST_F(ShadowFlareShell, IronRepliesSetTheGain) {
    openSmelting({}, {.iron = 100});
    one(13, 120);
    // Replies 13 and 15 carry the new iron total, and the gain is its difference from the held
    // one: 120 - 100 = 20, then 125 - 120 = 5. Each reply must therefore also update the record,
    // or the next gain would come out too large.
    EXPECT_EQ(elite().m_addCoahuiliteNum, 20);
    EXPECT_EQ(elite().m_ShadowFlareData->dwCoahuilite, 120u);
    one(15, 125);
    EXPECT_EQ(elite().m_addCoahuiliteNum, 5);
    EXPECT_EQ(elite().m_dwnFlag, 0u);
}

TEST_F(ShadowFlareShell, RepliesAfterTheCloseAreIgnored) {
    openSmelting();
    run([] { removeWindowCtrlByTag(4461); });
    EXPECT_FALSE(elite().m_ShadowFlareData);
    wings(BodyBuilder().u16(8));
    upgrade({.level = 9});
    for (uint32_t sub = 10; sub <= 15; ++sub) one(sub, 77);
    smeltInfo();
    EXPECT_FALSE(elite().m_ShadowFlareData);
    EXPECT_FALSE(elite().m_dwEnergy);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(node("4461"), nullptr);
}

// Each body stops short in its own way: two bytes where four are due, two of five fields, no field
// at all, one byte, and a record that ends after three values. The third of those is 30, yet the
// held level has to stay 1.
TEST_F(ShadowFlareShell, CutRepliesChangeNothing) {
    openSmelting({.crystals = 3, .times = 5, .energy = 1500});
    wings(BodyBuilder().u16(10).u16(1));
    wings(BodyBuilder().u16(11).u32(1).u32(2));
    wings(BodyBuilder().u16(12));
    wings(BodyBuilder().u16(13).u8(1));
    BodyBuilder cut;
    cut.u16(9).u32(15).u32(1).u32(30);
    wings(cut);
    EXPECT_EQ(elite().m_dwEnergy, 1500u);
    EXPECT_EQ(elite().m_nSupCostEmoneyTimes, 5u);
    EXPECT_EQ(elite().m_ShadowFlareData->nEliteLev, 1u);
    EXPECT_TRUE(messages().empty());
}

// Closing the window resets the smelting state, but the two confirmation flags outlive it and go
// only through ShadowFlare_freeEmoneyFlag.
TEST_F(ShadowFlareShell, CloseClearsAllButTheConfirmationFlags) {
    openSmelting();
    elite().m_eMoneyEnterFlag = true;
    elite().m_isFirstOpenWnd = true;
    run([] { removeWindowCtrlByTag(4461); });
    EXPECT_FALSE(elite().m_openSmeltWndFlag);
    EXPECT_FALSE(elite().m_nNearCrysta);
    EXPECT_FALSE(elite().m_dwnFlag);
    EXPECT_TRUE(elite().m_eMoneyEnterFlag);
    EXPECT_TRUE(elite().m_isFirstOpenWnd);
    run([] { ShadowFlare_freeEmoneyFlag(); });
    EXPECT_FALSE(elite().m_eMoneyEnterFlag);
    EXPECT_FALSE(elite().m_isFirstOpenWnd);
}

TEST_F(ShadowFlareShell, HelpWindowShowsOnceAndClosesOnAnOutsideTouch) {
    info();
    press("4461-444");
    press("4461-444");
    auto window = node("4461");
    ASSERT_TRUE(window);
    // The second press must not stack another help window over the first, so the children with
    // this tag are counted and not just looked up.
    EXPECT_EQ(window->getChildrenByTag(10055).size(), 1u);
    ASSERT_TRUE(node("4461-10055"));
    auto box = ZUTypeCast::castNodeToTextbox(node("4461-10055")->getChildren().front());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getText(), "*4" + L("strtul00060") + L("strtul00061") + L("strtul00062") + L("strtul00063") +
                                  L("strtul00064") + L("strtul00066") + L("strtul00067"));
    EXPECT_EQ(box->getParserDelegate(), TextParser::getSingleton());
    ASSERT_TRUE(ZUTypeCast::castNodeToWindow(node("4461-10055")));
    EXPECT_FALSE(ZUTypeCast::castNodeToWindow(node("4461-10055"))->getCloseButtonVisibled());
    touchOutside(10055);
    EXPECT_EQ(node("4461-10055"), nullptr);
    EXPECT_EQ(stackTags(), std::vector<int>{4461}) << "the elite weapon window stays";
    press("4461-444");
    EXPECT_NE(node("4461-10055"), nullptr) << "it opens again";
}

TEST_F(ShadowFlareShell, CombatPower) {
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> attrs;
        double power;
    };
    // Each attribute type has its own weight: 4891 counts 2 a point, 4901 counts 8 and 4551 counts
    // 0.4, so 27 points give 10.8. An unknown type such as 9999 adds nothing.
    const Case cases[] = {
        {{{4891, 100}, {4111, 10}}, 300},  // 100 x 2 once, 10 x 2.5 four times
        {{{4891, 100}}, 200},
        {{{4901, 100}}, 800},
        {{{4551, 27}}, 10.8},
        {{{9999, 50}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        info({.attrs = c.attrs});
        EXPECT_NEAR(elite().getZhanli(), c.power, 1e-9);
    }
    run([] { removeWindowCtrlByTag(4461); });
    EXPECT_EQ(elite().getZhanli(), 0) << "no record";
}

TEST_F(ShadowFlareShell, ConditionRowsByProfession) {
    info({.iron = 37});
    struct Case {
        int profession;
        const char* image;
    };
    // Professions 1 to 5 each have a picture of their own for condition row 1. Profession 6 has
    // none, and the result is then empty rather than a default picture.
    const Case cases[] = {{1, "img/new00627.png"}, {2, "img/new00630.png"}, {3, "img/new00629.png"},
                          {4, "img/new00628.png"}, {5, "2.0/begin/new01013.png"}, {6, nullptr}};
    for (const Case& c : cases) {
        hero().setProfession(c.profession);
        const auto image = elite().getItemImg(1);
        if (c.image) {
            ASSERT_TRUE(image);
            EXPECT_NE(image->find(c.image), std::string::npos);
        } else {
            EXPECT_FALSE(image);
        }
    }
    // Row 4 shows the held iron against the 100 that activation takes. Tags outside the rows, 5
    // and 0 here, give an empty text or no picture.
    EXPECT_EQ(elite().getItemText(4), L("strtul00023") + " 37/100");
    EXPECT_EQ(elite().getItemText(2), L("strtul00025"));
    EXPECT_EQ(elite().getItemText(5), "");
    EXPECT_FALSE(elite().getItemImg(0));
}

TEST_F(ShadowFlareShell, GlowLapsTheNodeEveryTwoSeconds) {
    auto n = ZUNode::node();
    n->setContentSize({80, 26});
    NodePtr glow;
    run([&] { glow = ShadowFlare::ParticleNode(n, "common/ani/plist/1080.plist", 1, 1); });
    auto particle = std::dynamic_pointer_cast<ZUParticleNode>(glow);
    ASSERT_TRUE(particle);
    auto action = particle->getParticle()->getAction();
    ASSERT_TRUE(action);
    // Each side of the 80 by 26 node takes half a second whatever its length. The last entry, at
    // 2.25 s, lies a quarter second into the second lap, halfway along the first side at x = 40,
    // which shows that the lap repeats.
    const std::pair<double, ZUPoint> at[] = {{0, {0, 0}}, {0.5, {80, 0}}, {1.0, {80, 26}}, {1.5, {0, 26}},
                                             {2.0, {0, 0}}, {2.25, {40, 0}}};
    for (const auto& [t, p] : at) {
        const ZUPoint q = action->positionAt({0, 0}, t);
        EXPECT_NEAR(q.x, p.x, 1e-9) << t;
        EXPECT_NEAR(q.y, p.y, 1e-9) << t;
    }
    NodePtr none;
    run([&] { none = ShadowFlare::ParticleNode(n, "common/ani/plist/none.plist", 1, 1); });
    EXPECT_EQ(none, nullptr);
}

TEST_F(ShadowFlareShell, EveryCutOfEveryReplyIsDroppedWhole) {
    BodyBuilder record;
    writeRecord(record, {.level = 30, .iron = 77, .attrs = {{4891, 3}, {4111, 4}}});
    std::vector<std::vector<uint8_t>> bodies;
    for (uint32_t sub : {7u, 9u}) {
        BodyBuilder b;
        b.u16(sub);
        std::vector<uint8_t> bytes = b.bytes();
        const std::vector<uint8_t> tail = record.bytes();
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        bodies.push_back(bytes);
    }
    // The values differ from those held below, so a reply that was applied in part would show up
    // in the checks.
    bodies.push_back(BodyBuilder().u16(10).u32(2000).bytes());
    bodies.push_back(BodyBuilder().u16(11).u32(9).u32(9).u32(9000).u32(90).u32(2).bytes());
    for (uint32_t sub : {12u, 13u, 14u, 15u}) bodies.push_back(BodyBuilder().u16(sub).u32(999).bytes());
    for (const auto& body : bodies) {
        // The cut starts at 2 so that the sub-action itself arrives whole, and it stops one byte
        // before the full length. A body of six bytes is thus tried with 2, 3, 4 and 5 bytes.
        for (size_t cut = 2; cut < body.size(); ++cut) {
            SCOPED_TRACE(std::to_string(body[0]) + " cut at " + std::to_string(cut));
            openSmelting({.crystals = 3, .times = 5, .energy = 1500}, {.level = 2, .iron = 40});
            host.deliverReply(1828, std::vector<uint8_t>(body.begin(), body.begin() + static_cast<long>(cut)));
            tick(2);
            ASSERT_TRUE(elite().m_ShadowFlareData);
            EXPECT_EQ(elite().m_ShadowFlareData->nEliteLev, 2u);
            EXPECT_EQ(elite().m_ShadowFlareData->dwCoahuilite, 40u);
            EXPECT_EQ(elite().m_dwEnergy, 1500u);
            EXPECT_EQ(elite().m_nNearCrysta, 3u);
            EXPECT_EQ(elite().m_dwnFlag, 0u);
            EXPECT_TRUE(messages().empty());
            // Closing here makes the next round open with a fresh record and fresh smelting info.
            run([] { removeWindowCtrlByTag(4461); });
        }
    }
}

}  // namespace
