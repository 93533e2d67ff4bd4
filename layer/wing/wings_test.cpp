// recWinsInfo, the one handler of _MSG_MATERIALMADE replies: what every reply does, the wing tabs'
// replies (their tabs: wing_window_test.cpp), the making window, the analytics report. (The mount rows: layer/mount/dispatch_test.cpp.)
#include "layer/wing/wings.h"
#include "tests/support/case_version.h"

#include "host/game/pay.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Fixture for the replies: it loads Wings with the modules listed beside it and hands reply bodies
// to the registered handler. SetUp asks the virtual clientVersion, so a derived fixture changes
// the version by overriding it: 400 gives loadAni 575, 349 gives 524.
class WingsTest : public LayerTest {
protected:
    virtual int clientVersion() const { return 400; }
    void SetUp() override {
        host.settings().loadAni = 175 + clientVersion();
        loadModules({"global000", "Commands", "SharedDialogs", "Wings"});
    }
    void material(const BodyBuilder& body) { reply(_MSG_MATERIALMADE, body); }
    std::vector<std::string>& messages() { return host.messagesShown(); }
    // The analytics text takes the item's name from this table, so a type without a record here
    // yields no report.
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
    // Puts up a bare window that has nothing but its tag, enough for stackTags and for a close by
    // tag.
    void pushWindow(int tag) {
        auto wnd = ZUWindow::window();
        wnd->setTag(tag);
        pushWindowOf(wnd);
    }
};

TEST_F(WingsTest, OneHandlerServesTheTypeWhateverTheModulesBeforeIt) {
    EXPECT_EQ(host.messageCenter()->handlerCount(_MSG_MATERIALMADE), 1u);
}

// The bodies run from empty to a full sub-action, so the clearing must not depend on reading one:
// the first two are too short to hold it.
TEST_F(WingsTest, EveryReplyClosesTheIndicatorAndClearsTheIngotLimitFirst) {
    const std::vector<std::vector<uint8_t>> bodies = {
        {},                                     // nothing at all
        {104},                                  // a cut sub-action
        BodyBuilder().u16(5000).bytes(),        // outside the table
        BodyBuilder().u16(112).bytes(),         // a mount reply, with no mount module loaded
        BodyBuilder().u16(81).bytes(),          // a strengthening reply: the host's entries take it
    };
    for (const auto& body : bodies) {
        // Both are set again for each body; otherwise the first reply would have cleared them for
        // the rest.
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
    // 5000 routes nowhere, so the flag falls by the step common to all replies and not by a
    // sub-action of its own.
    material(BodyBuilder().u16(5000));
    EXPECT_FALSE(wings().m_huafei_false);
}

TEST_F(WingsTest, AMakingSuccessClosesTheMakingWindow) {
    material(BodyBuilder().u16(104));  // none open: nothing
    // 8007 stands between two others, so the check also shows that a window is taken out of the
    // middle and its neighbours keep their order.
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
    // Three replies, one call: the record's name, an underscore and the count byte, here Phoenix
    // and 3.
    EXPECT_EQ(ZUPay::getSingleton()->calls(), Strings{"statisticalInterface 13 \"Phoenix_3\""});
}

using WingsAtVersion = AtCaseVersion<WingsTest, VersionGateCase>;
TEST_P(WingsAtVersion, TheRefineReportFromVersion350) {
    itemRecord(1999000012u, "Phoenix");
    material(BodyBuilder().u16(125).u32(1999000012u).u8(3));
    EXPECT_EQ(ZUPay::getSingleton()->calls(), GetParam().open ? Strings{"statisticalInterface 13 \"Phoenix_3\""} : Strings{});
}
// One version on each side of the gate and the gate itself: 349 stays silent, 350 and 351 report.
INSTANTIATE_TEST_SUITE_P(Versions, WingsAtVersion,
                         ::testing::Values(VersionGateCase{349, false}, VersionGateCase{350, true}, VersionGateCase{351, true}));

class WingsAt349 : public WingsTest {
protected:
    int clientVersion() const override { return 349; }
};

TEST_F(WingsAt349, NoRefineReportBeforeVersion350) {
    itemRecord(1999000012u, "Phoenix");
    material(BodyBuilder().u16(125).u32(1999000012u).u8(3));
    EXPECT_TRUE(ZUPay::getSingleton()->calls().empty());
}

}  // namespace
