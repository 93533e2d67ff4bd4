/*
 * Plays the look at another player from request to reply and checks the collection, the view 4421
 * and the wait indicator on the way. The gated look empties the collection and sends its request;
 * each part adds its figures, and the end part opens the view on what is collected unless the view
 * is already open. The open view works on figures of its own, so view and collection can drift
 * apart, and several tests rest on that. The last test cuts replies at each length to show that a
 * view is built whole or not at all.
 */
#include "layer/player/player_fixture.h"

#include "host/kit/dialogs.h"

namespace {

using Texts = std::vector<std::string>;

class LookProtocol : public PlayerTest {
protected:
    // The gated look, as opposed to luaLookPlayerInfo, which the tests use for the quick one.
    void lookAt(uint32_t id) {
        host.call([id] { ViewPlayInfo_sendData(id, 0, ""); });
    }
    // Reads the ids out of the collected records themselves; m_relo_id is a separate list of ids
    // that has to keep step with them.
    std::vector<uint32_t> figureIds() const {
        std::vector<uint32_t> out;
        for (const auto& f : layerModule<PlayerView>()->ViewOtherAll.stOtherBase) out.push_back(f.idObj);
        return out;
    }
};

TEST_F(LookProtocol, TheLevelGateStandsAtThirty) {
    // One case on each side of the gate: level 29 gets the message str0510 and sends nothing,
    // level 30 sends and waits.
    struct Case {
        int level;
        Texts sent;
        bool waiting;
        Texts messages;
    } cases[] = {
        {29, {}, false, {"str0510"}},
        {30, {"_MSG_PLAYERINFO u16:OTHERPLAYDATA_CHECK u32:42 u32:0 str:\"\""}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Without a record in place beforehand, an emptied collection could not be told from an
        // untouched one.
        part(OTHERPLAYDATA_CHECK, {FigureRow{}});  // a stray record, collected
        host.hero().setLevel(c.level);
        lookAt(42);
        EXPECT_EQ(takeSent(), c.sent);
        EXPECT_EQ(indicatorShown(), c.waiting);
        EXPECT_EQ(host.messagesShown(), c.messages);
        // Below the gate nothing is emptied; a request starts the collection afresh.
        EXPECT_EQ(view().m_relo_id.size(), c.waiting ? 0u : 1u);
        // After a request the amount is present and 0, not absent; below the gate the stray record
        // still counts as 1.
        EXPECT_EQ(view().ViewOtherAll.ucAmount, c.waiting ? std::optional<uint32_t>(0) : std::optional<uint32_t>(1));
        // No view was opened whose closing would empty the collection, so it is reset by hand for
        // the next level.
        view().ViewOtherAll = {};
        view().m_relo_id.clear();
        host.messagesShown().clear();
        forget();
    }
}

TEST_F(LookProtocol, BothLooksPutTheSameBytesOnTheWire) {
    lookAt(42);
    host.call([] { luaLookPlayerInfo(42, ""); });
    ASSERT_EQ(sent().size(), 2u);
    // The bodies are compared as bytes because the logged texts differ: one look writes the
    // sub-action as a u16, the other as two u8.
    EXPECT_EQ(sent()[0].body, sent()[1].body);
    // In order: 11 and 0 for the sub-action, 42 in four bytes with the lowest first, four bytes of
    // zero, and two bytes for the empty name.
    EXPECT_EQ(sent()[1].body, (std::vector<uint8_t>{11, 0, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(takeSent()[1], "_MSG_PLAYERINFO u8:OTHERPLAYDATA_CHECK u8:0 u32:42 u32:0 str:\"\"");

    // The quick look has no gate, closes window 5908 and keeps what is collected.
    host.hero().setLevel(1);
    auto flowers = ZUWindow::window();
    flowers->setTag(kFlowerWndTag);
    pushWindowOf(flowers);
    part(OTHERPLAYDATA_CHECK, {FigureRow{}});
    host.call([] { luaLookPlayerInfo(7, "Ann"); });
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u8:OTHERPLAYDATA_CHECK u8:0 u32:7 u32:0 str:\"Ann\""});
    EXPECT_TRUE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // 501 is the id a FigureRow has by default, so the stray record outlived the quick look.
    EXPECT_EQ(figureIds(), std::vector<uint32_t>{501});
}

TEST_F(LookProtocol, PartsCollectAndTheEndOpensTheViewOnce) {
    lookAt(501);
    part(OTHERPLAYDATA_CHECK, {FigureRow{}, partnerRow(601, "Guan")}, 501);
    EXPECT_TRUE(indicatorShown()) << "a part leaves the indicator up";
    EXPECT_EQ(stackTags(), std::vector<int>{});
    part(OTHERPLAYDATA_CHECK, {}, 999);
    EXPECT_EQ(view().ViewOtherAll.idUser, 999u) << "an empty part still overwrites the ids";
    part(OTHERPLAYDATA_CHECK, {partnerRow(602, "Zhao")}, 501);
    part(OTHERPLAYDATA_CHECK_END, {}, 501);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerViewTag});
    // The ids stand in the order of arrival across both parts; the empty part for 999 added none.
    EXPECT_EQ(view().m_relo_id, (std::vector<uint32_t>{501, 601, 602}));
    EXPECT_EQ(view().ViewOtherAll.ucAmount, 3u);
    EXPECT_EQ(view().flag, 0);
    EXPECT_EQ(view().BaseOrSkill, kTabBase);
    // The view opens with its first figure selected, here the player himself.
    EXPECT_EQ(view().m_sendrelo, 501u);
    auto first = viewWindow();

    // A second end part finds the view open: not rebuilt, the new record only collected.
    part(OTHERPLAYDATA_CHECK_END, {partnerRow(603, "Ma")}, 501);
    // The same window pointer proves that the view was kept; equal stack tags alone would also fit
    // a rebuilt one.
    EXPECT_EQ(viewWindow(), first);
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerViewTag});
    EXPECT_EQ(figureIds(), (std::vector<uint32_t>{501, 601, 602, 603}));
    ASSERT_TRUE(node("4421-9998"));
    EXPECT_EQ(node("4421-9998")->getChildrenCount(), 3u) << "the list keeps the figures it was built with";

    // The close empties the collection and the ids; the next look opens on its own figures.
    host.call([] { removeWindowCtrlByTag(kPlayerViewTag); });
    EXPECT_FALSE(view().ViewOtherAll.ucAmount);
    EXPECT_TRUE(view().m_relo_id.empty());
    look({FigureRow{.id = 700}});
    EXPECT_EQ(view().m_relo_id, std::vector<uint32_t>{700});
    ASSERT_TRUE(node("4421-9998"));
    EXPECT_EQ(node("4421-9998")->getChildrenCount(), 1u);
}

TEST_F(LookProtocol, AnOpenViewKeepsItsFiguresWhateverTheNextLookBrings) {
    openView(1);
    press("4421-1311");
    press("4421-1999-1991");
    // The first id is the player's, the second the selected figure's. They are equal here because
    // the player himself is selected.
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u16:OTHERPLAYDATA_SOUL_INFO u32:501 u32:501"});
    forget();
    // A new look empties the collection while the view stays open on the old one.
    lookAt(800);
    // The end part finds the view open, so 800 to 802 go into the collection and the view goes on
    // showing 501 and 601.
    part(OTHERPLAYDATA_CHECK_END, {FigureRow{.id = 800}, partnerRow(801, "A"), partnerRow(802, "B")}, 800);
    forget();
    // Row 1 is the partner 601. The selection moves to him, but sendMoreRequest finds neither id
    // in m_relo_id and sends nothing.
    select("4421-9998", 1);
    EXPECT_EQ(takeSent(), Texts{}) << "501 and 601 are no longer in the collection";
    EXPECT_EQ(view().m_sendrelo, 601u);
    EXPECT_EQ(text("4421-9998-1-2"), "P1");
    EXPECT_EQ(node("4421-9998-2"), nullptr);
}

TEST_F(LookProtocol, AnEndWithNobodyCollectedOpensNothing) {
    lookAt(42);
    // The end part takes the indicator down even though there is no figure to open a view on.
    part(OTHERPLAYDATA_CHECK_END, {});
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(stackTags(), std::vector<int>{});
    // A stray part is shown by the next end part ...
    part(OTHERPLAYDATA_CHECK, {FigureRow{.id = 9}});
    part(OTHERPLAYDATA_CHECK_END, {});
    EXPECT_EQ(stackTags(), std::vector<int>{kPlayerViewTag});
    EXPECT_EQ(view().m_relo_id, std::vector<uint32_t>{9});
}

TEST_F(LookProtocol, TheReplyTableClosesTheIndicatorWhereItSays) {
    struct Case {
        uint32_t subAction;
        bool stillWaiting;
    } cases[] = {
        {OTHERPLAYDATA_MYCRIB, false}, {OTHERPLAYDATA_LIVE, false}, {OTHERPLAYDATA_DIVINE_CHECK, false},
        {OTHERPLAYDATA_UPDATA_EUD, true}, {OTHERPLAYDATA_CHECK, true},  {21, true},
        {OTHERPLAYDATA_CLICK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subAction);
        host.indicator().shown = true;
        // One body serves all the sub-actions, since only the indicator is looked at here.
        reply(_MSG_PLAYERINFO, BodyBuilder().u16(c.subAction).u32(40).u32(9).u32(10001).str("Ann").str(""));
        EXPECT_EQ(indicatorShown(), c.stillWaiting);
    }
    // A body without its sub-action changes nothing.
    host.indicator().shown = true;
    // One byte is too short for the 16-bit sub-action, so the handler cannot tell which reply it
    // has and leaves the indicator up.
    reply(_MSG_PLAYERINFO, BodyBuilder().u8(12));
    EXPECT_TRUE(indicatorShown());
}

TEST_F(LookProtocol, TheMoreRepliesReachTheirViews) {
    openView();
    // The views are put up only while the more tab is chosen, so it is opened before the replies
    // come.
    press("4421-1311");
    struct Case {
        BodyBuilder body;
        std::string shows;
    } cases[] = {
        {BodyBuilder().u16(OTHERPLAYDATA_SOUL_INFO).u8(1).u32(1).u32(2).u8(0), "4421-1999-10016-1"},
        {BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(1).u32(0).u8(0).u8(0).u32(0).u32(1).u32(0), "4421-1999-2101"},
        {BodyBuilder().u16(OTHERPLAYDATA_TRIBE_MAGIC).u8(1).u32(210001005), "4421-1999-10016-1"},
        {BodyBuilder().u16(OTHERPLAYDATA_HORSE_INFO).u32(1400000021).u32(1).u32(0).u32(5).u8(0).u8(0), "12012"},
    };
    // The order of the cases matters: soul jade and legion skills are recognised by the same first
    // list cell, and the wings reply between them clears the soul jade list away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        host.indicator().shown = true;
        reply(_MSG_PLAYERINFO, c.body);
        EXPECT_FALSE(indicatorShown());
        EXPECT_TRUE(shown(c.shows));
    }
    // The mount view is a window of its own on top of the player view, which stays open below it.
    EXPECT_EQ(stackTags(), (std::vector<int>{kPlayerViewTag, kMountWndTag}));
}

TEST_F(LookProtocol, ALateMoreReplyOnAnotherTabIsDropped) {
    openView();
    press("4421-1311");
    press("4421-1999-1991");
    // Lowered while the reply is still to come and raised again after the change of tab, so that
    // the dropped reply can be seen to take it down.
    host.indicator().shown = false;
    press("4421-10");  // the base tab, before the reply comes
    host.indicator().shown = true;
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_SOUL_INFO).u8(1).u32(1).u32(2).u8(0));
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(node("4421-1999"), nullptr);
    EXPECT_TRUE(shown("4421-0"));
    // A cut one is dropped whole, also on the more tab.
    press("4421-1311");
    host.indicator().shown = true;
    // The body stops right after the count of 3, before the first of the entries it announces.
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(1).u32(0).u8(3));
    EXPECT_FALSE(indicatorShown());
    EXPECT_NE(node("4421-1999-1991"), nullptr) << "the menu stays";
}

}  // namespace

namespace {

// Every cut of a reply: never a crash or a half-built view; a cut figure keeps its id and defaults.
TEST_F(LookProtocol, CutRepliesBuildWholeViewsOrNone) {
    BodyBuilder full;
    FigureRow f;
    f.equips = {{1, 9001, 100010110, 2001008}};
    f.souls = {{1, 77, 1811010005, 3001, 4, 4111, 4211}};
    // The head is 11 bytes long: sub-action 2, two u32 8, count 1. The first figure's id fills
    // bytes 12 to 15, which is why a view is due from 15 bytes on.
    full.u16(OTHERPLAYDATA_CHECK_END).u32(501).u32(0).u8(2);
    f.writeTo(full);
    partnerRow(601, "Guan").writeTo(full);
    const std::vector<uint8_t> bytes = full.bytes();
    // The range includes the full length, so the last round delivers the uncut reply.
    for (size_t n = 0; n <= bytes.size(); ++n) {
        host.deliverReply(_MSG_PLAYERINFO, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        const auto& figures = view().m_figures;
        if (!viewWindow()) {
            EXPECT_LT(n, 15u) << "a figure whose id came opens the view";
            continue;
        }
        ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("4421-9998")));
        EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("4421-9998"))->itemCount(), static_cast<int>(figures.size())) << n;
        // Each figure has three nodes in the window, at 0, 20 and 30 plus its place; a half-built
        // view would lack one of them.
        for (size_t k = 0; k < figures.size(); ++k)
            for (int tag : {0, 20, 30}) EXPECT_NE(viewWindow()->getChildByTag(tag + static_cast<int>(k)), nullptr) << n;
        EXPECT_NE(node("4421-10000-1-7-6"), nullptr) << n;
        // Closing the view also empties the collection. Otherwise the next cut would add to this
        // one's figures and find a view already open.
        host.call([] { removeAllWindwoController(); });
    }

    // The more replies cut anywhere: the menu stays until a whole one comes.
    openView();
    press("4421-1311");
    const std::vector<uint8_t> wings =
        BodyBuilder().u16(OTHERPLAYDATA_WING_INFO).u32(7001).u32(0).u8(1).u32(4111).u32(30).u8(1).u8(3).u32(9).u32(0).u32(5).u32(5).bytes();
    // The full length is left out here; the whole reply is delivered after the loop and has to
    // replace the menu.
    for (size_t n = 0; n < wings.size(); ++n) {
        host.indicator().shown = true;
        host.deliverReply(_MSG_PLAYERINFO, std::vector<uint8_t>(wings.begin(), wings.begin() + static_cast<long>(n)));
        EXPECT_NE(node("4421-1999-1991"), nullptr) << n;
        // With 0 or 1 bytes there is no sub-action to act on. From 2 bytes on the reply is known
        // as a wings reply and ends the wait, even when its record is dropped.
        EXPECT_EQ(indicatorShown(), n < 2) << "a cut reply still takes the indicator down, " << n;
    }
    host.deliverReply(_MSG_PLAYERINFO, wings);
    EXPECT_NE(node("4421-1999-2106"), nullptr);
    // A count far above what the body holds.
    host.deliverReply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_TRIBE_MAGIC).u8(255).u32(210001005).bytes());
    EXPECT_NE(node("4421-1999-2106"), nullptr) << "dropped: the wings view stays";
}

}  // namespace
