// recWinsInfo, the one handler of _MSG_MATERIALMADE replies: what every reply does, the wing tabs'
// replies, the making window, the analytics report. (The mount rows: layer/mount/dispatch_test.cpp.)
#include "layer/wing/wings.h"

#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/pending.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class WingsTest : public LayerTest {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "Commands", "SharedDialogs", "Wings"});
    }
    template <class F>
    void run(F&& f) {
        host.call(std::forward<F>(f));
    }
    void material(const BodyBuilder& body) { reply(_MSG_MATERIALMADE, body); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    void itemRecord(uint32_t type, const std::string& name) {
        ItemInfoRecord r;
        r.id = type;
        r.name = name;
        TableParser::getSingleton()->items().set(r);
    }
    void putInBag(uint32_t id, uint32_t type) {
        BagItem item;
        item.id = id;
        item.idType = type;
        host.bag().addItem(item);
    }
    Wings& wings() { return *layerModule<Wings>(); }
    // The host trace lines of the wing tabs' placeholders, oldest first.
    Strings wingCalls() const {
        Strings out;
        for (const std::string& c : pending::calls())
            if (c.starts_with("Wing") || c.starts_with("wing")) out.push_back(c);
        return out;
    }
    void pushWindow(int tag) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        run([&] { getCurentSceneNavigationController()->pushWindowController(ZUWindowController::controllerWithWindow(wnd)); });
    }
    static BodyBuilder refineInfo(uint32_t level) {
        return BodyBuilder().u16(100).u32(level).u32(15).u32(500).u32(1000).u8(2).u32(3601).u32(20).u8(1).u32(4211).u32(9).u8(0);
    }
};

TEST_F(WingsTest, OneHandlerServesTheTypeWhateverTheModulesBeforeIt) {
    EXPECT_EQ(host.messageCenter()->handlerCount(_MSG_MATERIALMADE), 1u);
}

TEST_F(WingsTest, EveryReplyClosesTheIndicatorAndClearsTheIngotLimitFirst) {
    const std::vector<std::vector<uint8_t>> bodies = {
        {},                                     // nothing at all
        {104},                                  // a cut sub-action
        BodyBuilder().u16(5000).bytes(),        // outside the table
        BodyBuilder().u16(112).bytes(),         // a mount reply, with no mount module loaded
        BodyBuilder().u16(81).bytes(),          // a strengthening reply: the host's entries take it
    };
    for (const auto& body : bodies) {
        wings().m_huafei_false = true;
        ZUActivityIndicator::show();
        host.deliverReply(_MSG_MATERIALMADE, body);
        EXPECT_FALSE(indicatorShown()) << body.size();
        EXPECT_FALSE(wings().m_huafei_false) << body.size();
    }
    EXPECT_TRUE(stackTags().empty());
}

TEST_F(WingsTest, TheIngotLimitIsToldAndHeldUntilTheNextReply) {
    material(BodyBuilder().u16(107));
    EXPECT_EQ(messages(), Strings{L("str21091")});
    EXPECT_TRUE(wings().m_huafei_false);
    material(BodyBuilder().u16(5000));
    EXPECT_FALSE(wings().m_huafei_false);
}

TEST_F(WingsTest, AMakingSuccessClosesTheMakingWindow) {
    material(BodyBuilder().u16(104));  // none open: nothing
    pushWindow(7022);
    pushWindow(8007);
    pushWindow(4409);
    material(BodyBuilder().u16(104));
    EXPECT_EQ(stackTags(), (std::vector<int>{7022, 4409}));
}

TEST_F(WingsTest, ACompletedRefineIsReportedFromVersion350) {
    itemRecord(1999000012u, "Phoenix");
    material(BodyBuilder().u16(125).u32(1999000012u).u8(3));
    material(BodyBuilder().u16(125).u32(1999000099u).u8(3));  // no item record: nothing
    material(BodyBuilder().u16(125).u32(1999000012u));        // cut: nothing
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Strings{"statisticalInterface 13 \"Phoenix_3\""});
}

class WingsAt349 : public WingsTest {
protected:
    int clientVersion() const override { return 349; }
};

TEST_F(WingsAt349, NoRefineReportBeforeVersion350) {
    itemRecord(1999000012u, "Phoenix");
    material(BodyBuilder().u16(125).u32(1999000012u).u8(3));
    EXPECT_TRUE(ZUPay::getSingleton()->calls().empty());
}

TEST_F(WingsTest, RefineRepliesSetTheStrengthenStateAfterTheNoticeFromLevel7) {
    pending::setAnswer("wings1_level()", int64_t{6});
    material(BodyBuilder().u16(99));
    EXPECT_EQ(wingCalls(), (Strings{"wings1_level()", "Wings1_setIsCanStrengthen(2)"}));
    pending::setAnswer("wings1_level()", int64_t{7});
    material(BodyBuilder().u16(99));
    EXPECT_EQ(text("888889"), L("str21212"));
    EXPECT_EQ(wingCalls().size(), 3u) << "the state waits for the notice";
    press("888889-1");
    EXPECT_EQ(wingCalls().back(), "Wings1_setIsCanStrengthen(2)");
    material(BodyBuilder().u16(123));
    EXPECT_EQ(wingCalls().back(), "Wings1_setIsCanStrengthen(2)");
    EXPECT_EQ(wingCalls().size(), 5u);
}

TEST_F(WingsTest, InformationRepliesAreReadWholeAndShownOnTheirTab) {
    material(refineInfo(8));
    EXPECT_TRUE(wings().m_wings1_flage);
    EXPECT_EQ(wings().m_material_need, 2);
    EXPECT_EQ(wings().m_material_id, 3601u);
    EXPECT_EQ(wings().m_material_count, 20);
    EXPECT_EQ(wingCalls(), Strings{"Wings.showInfo(8, 0)"});
    // A cut record is dropped: no flag, nothing shown.
    wings().m_wings1_flage = false;
    const std::vector<uint8_t> whole = refineInfo(9).bytes();
    host.deliverReply(_MSG_MATERIALMADE, std::vector<uint8_t>(whole.begin(), whole.end() - 1));
    EXPECT_FALSE(wings().m_wings1_flage);
    EXPECT_EQ(wingCalls().size(), 1u);
    material(BodyBuilder().u16(106).u8(1));
    EXPECT_EQ(wingCalls().back(), "Wings2.recInfo()");
}

TEST_F(WingsTest, AdvanceInformationForTheHighestWingIsDropped) {
    const BodyBuilder info = BodyBuilder().u16(103).u32(500).u32(2).u32(3601).u8(1).u32(4211).u32(20).u32(4211).u32(10);
    pending::setAnswer("Wings1.getCurIndex()", int64_t{2});
    pending::setAnswer("Wings3.getItemId(2)", int64_t{40});
    putInBag(40, 1999000015u);
    material(info);
    EXPECT_EQ(wingCalls(), (Strings{"Wings1.getCurIndex()", "Wings3.getItemId(2)"}));
    host.bag().clear();
    putInBag(40, 1999000014u);
    material(info);
    EXPECT_EQ(wingCalls().back(), "Wings.showInfo(500, 1)");
}

}  // namespace
