// The role wing panels, the fashion replies, the wing-fantasy handler and the 24-hour wing gift.
#include "layer/wing/wing_fixture.h"

#include "host/game/pay.h"
#include "host/sys/resources.h"
#include "host/kit/item_tip.h"
#include "layer/lottery/lottery.h"
#include "layer/wing/wing_fantasy.h"
#include "layer/wing/wing_role_panels.h"

#include <unistd.h>

#include <cstdlib>

namespace {

// Adds shortcuts to the two modules under test, the node paths of the role panels and a builder
// for album replies. Both module shortcuts dereference the lookup, so the modules must be loaded.
class WingPanels : public WingTest {
protected:
    Wings3& panels() { return *layerModule<Wings3>(); }
    WingFantasy& fantasy() { return *layerModule<WingFantasy>(); }
    // Places count from 1 while the panels' tags start at 2000, so place 2 is found under
    // 2-3-2001.
    static std::string panel(int place, const std::string& rest) {
        return tab(0, "2-3-" + std::to_string(2000 + place - 1) + "-" + rest);
    }
    // A list or collection part of the wing album.
    static BodyBuilder fantasyPart(uint32_t sub, const std::vector<uint32_t>& ids, uint32_t count = 0) {
        // Builds a reply with the sub-action, the fixed fields, a count byte and seven u32 per id.
        // Sub-actions 5 and 6 carry an item type and one more number first. A count of 0 means the
        // number of ids; any other value replaces it in the count byte.
        BodyBuilder b;
        b.u16(sub);
        if (sub == 5 || sub == 6) b.u32(3461000001u).u32(30);
        b.u32(2).u32(10).u32(100).u32(15).u32(20).u8(count ? count : static_cast<uint32_t>(ids.size()));
        for (uint32_t id : ids) b.u32(id).u32(1).u32(1).u32(0).u32(0).u32(5).u32(1);
        return b;
    }
    // Gives an empty list when no album is stored, so that case cannot be told from an album
    // without records.
    std::vector<uint32_t> storedIds() {
        std::vector<uint32_t> out;
        if (fantasy().m_huanhuaMsg)
            for (const stWingsFantasy& r : *fantasy().m_huanhuaMsg) out.push_back(r.idWingsFantasy);
        return out;
    }
};

// Places are filled without gaps: Guan at position 0 and Zhao at position 2 become places 2 and 3
// after the hero, and Zhang is left out.
TEST_F(WingPanels, EveryRoleOfTheFirstThreePositionsGetsAPanelAlsoWithoutAWing) {
    wearWing(8);
    addPartner(501, "Guan", 0);
    addPartner(502, "Zhang", 4);  // position 4: not among the first three
    addPartner(503, "Zhao", 2);
    putInBag(61, 1999000013u, 1, 503, 4);
    open();
    auto box = ZUTypeCast::castNodeToPageScrollBox(node(tab(0, "2-3")));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPageCount(), 3);
    EXPECT_EQ(text(panel(1, "2-9")), "Hero");
    EXPECT_EQ(text(panel(2, "2-9")), "Guan");
    EXPECT_EQ(text(panel(3, "2-9")), "Zhao");
    EXPECT_EQ(panels().getItemId(1), std::optional<uint32_t>(50));
    // An id of 0 means a role without a wing, while a place without a role gives no value at all,
    // as place 4 shows.
    EXPECT_EQ(panels().getItemId(2), std::optional<uint32_t>(0)) << "no wing";
    EXPECT_EQ(panels().getItemId(3), std::optional<uint32_t>(61));
    EXPECT_EQ(panels().getItemId(4), std::nullopt);
    EXPECT_EQ(panels().roleId(3), std::optional<uint32_t>(503));
    auto empty = ZUTypeCast::castNodeToButton(node(panel(2, "3-8")));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->hasClickHandler()) << "a role without a wing has an inert icon";
    // The worn wing has item id 50, and that id is the last tag of its button's path.
    press(panel(1, "3-50"));  // the wing's icon button carries its item id
    auto tip = ZUTypeCast::castNodeToWindow(node("888888"));
    ASSERT_TRUE(tip);
}

// The hero and one partner make two pages, so a single step forward reaches the end. Both ends
// must send nothing.
TEST_F(WingPanels, PagingMovesToTheNextRolesWingAndAsksItsInformation) {
    wearWing(8);
    addPartner(501, "Guan", 0);
    putInBag(61, 1999000013u, 1, 501, 4);
    open();
    press(tab(0, "2-10"));  // previous on the first page: nothing
    EXPECT_TRUE(sent().empty());
    press(tab(0, "2-8"));
    ASSERT_EQ(sent().size(), 1u);
    // A little-endian u16 sub-action 100 followed by the u32 item id 61, the partner's wing.
    EXPECT_EQ(body(0), (Bytes{100, 0, 61, 0, 0, 0}));
    EXPECT_EQ(tabs().getCurIndex(), std::optional<int>(2));
    // Delivers a material reply before the second press and then empties the sent list, so the
    // last check sees only what that press sends.
    material(refineBody({}));
    clearSent();
    press(tab(0, "2-8"));  // the last page: nothing
    EXPECT_TRUE(sent().empty());
}

// Bonuses count in tenths of a percent: 100 from the item and 25 from the hero's album make 125,
// shown as 12.5%.
TEST_F(WingPanels, TheFashionBonusAddsTheHerosAlbumBonus) {
    itemRecord(3461000001u, "Silk", 0, 100);
    hero().heroInfo().idWingsFantasy = 3461000001u;
    hero().heroInfo().dwFantasyAddition = 25;
    addPartner(501, "Guan", 0, 3461000001u);
    open();
    EXPECT_EQ(text(panel(1, "5-14")), "Silk");
    EXPECT_EQ(text(panel(1, "5-15")), L("str3300") + "12.5%");
    EXPECT_EQ(text(panel(2, "5-15")), L("str3300") + "12.5%") << "a partner's too";
    EXPECT_EQ(text(panel(2, "5-16")), L("str3290"));
}

// The body is the u16 sub-action 1 alone, with no item id. The indicator must be up because the
// request waits for a reply.
TEST_F(WingPanels, TheFashionSlotAsksTheAlbumWithOrWithoutAFashionWing) {
    open();
    EXPECT_EQ(text(panel(1, "5-14")), "");
    EXPECT_EQ(text(panel(1, "5-19")), L("strpem0020"));
    press(panel(1, "5-10"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1828);
    EXPECT_EQ(body(0), (Bytes{1, 0}));
    EXPECT_TRUE(indicatorShown());
}

// Sub-action 0 puts a fashion wing on and 1 takes it off; another sub-action or a short body must
// leave the slot unchanged.
TEST_F(WingPanels, FashionRepliesRefreshTheCurrentRolesSlotAndIgnoreTheRest) {
    itemRecord(3461000001u, "Silk", 0, 150);
    putInBag(90, 3461000001u);
    open();
    reply(_MSG_WING_FASHION, BodyBuilder().u16(7).u32(1).u32(90));  // another sub-action
    EXPECT_EQ(text(panel(1, "5-14")), "");
    reply(_MSG_WING_FASHION, BodyBuilder().u16(0).u32(1));  // cut short
    EXPECT_EQ(text(panel(1, "5-14")), "");
    reply(_MSG_WING_FASHION, BodyBuilder().u16(0).u32(1).u32(90));
    EXPECT_EQ(text(panel(1, "5-14")), "item90");
    EXPECT_EQ(text(panel(1, "5-15")), "15%");
    // While worn, the slot's button is tagged with the item id 90; after removal it is back under
    // tag 10, and the tip opened here must be gone.
    press(panel(1, "5-90"));
    EXPECT_TRUE(node("7034-9999")) << "the fashion tip";
    reply(_MSG_WING_FASHION, BodyBuilder().u16(1).u32(1).u32(90));
    EXPECT_FALSE(node("7034-9999"));
    EXPECT_TRUE(node(panel(1, "5-10")));
    ASSERT_TRUE(node(panel(1, "5-14")));
    EXPECT_FALSE(node(panel(1, "5-14"))->getIsVisible());
    // With the window closed only the indicator goes down.
    run([] { removeAllWindwoController(); });
    // The indicator is raised by hand, since otherwise the check below would pass even if the
    // reply did nothing.
    run([] { ZUActivityIndicator::show(); });
    reply(_MSG_WING_FASHION, BodyBuilder().u16(0).u32(1).u32(90));
    EXPECT_FALSE(indicatorShown());
}

// Sub-action 1 carries a part with more to follow and 2 the last part. The limit applies to a
// single reply: exactly 100 records are accepted and 101 are refused.
TEST_F(WingPanels, AlbumPartsAreKeptUpToAHundredAndTheLastPartsEndInTheNotice) {
    // All hundred ids are equal, so the size check also shows that duplicates are kept and not
    // merged.
    std::vector<uint32_t> hundred(100, 7);
    reply(_MSG_WINGSFANTASY, fantasyPart(1, hundred));
    EXPECT_EQ(storedIds().size(), 100u);
    EXPECT_TRUE(messages().empty()) << "no notice on a part before the last";
    reply(_MSG_WINGSFANTASY, fantasyPart(2, std::vector<uint32_t>(101, 8)));  // over the cap: dropped after the count
    EXPECT_EQ(storedIds().size(), 100u);
    EXPECT_EQ(fantasy().m_nWingsFantasyLev, std::optional<uint32_t>(2)) << "the fields before the count stay";
    EXPECT_TRUE(messages().empty()) << "a dropped last part shows nothing";
    // Drops the hundred records so that the order of a small album can be checked from an empty
    // start.
    fantasy().m_huanhuaMsg.reset();
    reply(_MSG_WINGSFANTASY, fantasyPart(1, {30, 10}));
    reply(_MSG_WINGSFANTASY, fantasyPart(2, {20}));
    // The ids arrive as 30, 10 and then 20 but are read back in ascending order, across both
    // parts.
    EXPECT_EQ(storedIds(), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(messages(), Strings{L("str6301")});
    // An empty last part still brings the notice and leaves the three stored records alone.
    reply(_MSG_WINGSFANTASY, fantasyPart(2, {}));
    EXPECT_EQ(messages().size(), 2u) << "once per last part";
    EXPECT_EQ(storedIds().size(), 3u);
}

// Sub-actions 5 and 6 pair up as 1 and 2 do, but the last one also closes the window on top. The
// first part must leave the window open, so the stack is checked between the two.
TEST_F(WingPanels, ACollectionsLastPartClosesTheTopWindow) {
    wearWing(8);
    open();
    reply(_MSG_WINGSFANTASY, fantasyPart(5, {4}));
    EXPECT_EQ(stackTags(), std::vector<int>{7034});
    EXPECT_EQ(titlePicture(7034), "wings/new00765.png") << "the window's title";
    EXPECT_EQ(fantasy().m_idItemType, std::optional<uint32_t>(3461000001u));
    reply(_MSG_WINGSFANTASY, fantasyPart(6, {3}));
    EXPECT_TRUE(stackTags().empty());
    EXPECT_EQ(storedIds(), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(messages(), Strings{L("str6301")});
}

// With the switch set, sub-actions 7, 11 and 15 each give the notice and go no further. Once it is
// cleared they are handed to the elite weapon module instead and give no notice.
TEST_F(WingPanels, EliteWeaponRepliesEndInTheNoticeWhileTheSwitchIsSet) {
    loadModules({"GlobalDefine", "TipWindows", "ImageNumbers", "Hunter2", "ShadowFlare", "ShadowFlare1", "ShadowFlare2",
                 "ShadowFlare3", "ShadowFlare4", "ShadowFlare5", "ShadowFlare6"});
    hero().setProfession(1);
    hero().setLevel(50);
    // The elite weapon record (7): conditions mask, magic, level, level needed, iron, experience and
    // its maximum, the next level's iron and money, no attributes.
    const BodyBuilder record = BodyBuilder().u16(7).u32(15).u32(1).u32(1).u32(40).u32(150).u32(30).u32(100).u32(20).u32(1000).u8(0);
    reply(_MSG_WINGSFANTASY, record);
    for (uint32_t sub : {11u, 15u}) reply(_MSG_WINGSFANTASY, BodyBuilder().u16(sub).u32(9));
    EXPECT_EQ(messages(), (Strings{L("str6301"), L("str6301"), L("str6301")}));
    EXPECT_TRUE(stackTags().empty()) << "the record is not handed on: no elite weapon window";
    for (uint32_t sub : {3u, 4u, 16u}) reply(_MSG_WINGSFANTASY, BodyBuilder().u16(sub));
    EXPECT_EQ(messages().size(), 3u) << "3, 4 and others: nothing";
    fantasy().m_eliteWeaponClosed = false;
    messages().clear();
    // Sent before the record on purpose: an upgrade has nothing to build on until sub-action 7 has
    // been read, so no window may open.
    reply(_MSG_WINGSFANTASY, BodyBuilder().u16(9).u32(1));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(stackTags().empty()) << "an upgrade before any record: the elite weapon reads nothing more";
    reply(_MSG_WINGSFANTASY, record);
    EXPECT_EQ(stackTags(), std::vector<int>{4461}) << "handed to the elite weapon, which opens its window";
    EXPECT_TRUE(messages().empty());
}

// With the item table emptied, the name falls back to a text key. The expected texts are plain
// keys.
TEST_F(WingPanels, TheGiftWithoutAnItemRecordShowsItsDefaultName) {
    tables().items().clear();
    run([] { GiveWing::OpenMainWnd(); });
    ASSERT_TRUE(node("9102"));
    EXPECT_EQ(text("9102-2-2"), "str20021");
    EXPECT_EQ(text("9102-2-1-1"), "str21106") << "the inner frame's title";
    EXPECT_EQ(text("9102-2-101"), "str21200") << "the gift button";
}

// Goes through the claim of a VIP hero, the payment offer for one without VIP, and the change
// between them. timeLeft is 0 in the first case and 1 in the second.
TEST_F(WingPanels, TheGiftClaimsForAVipHeroAndOffersPaymentOtherwise) {
    itemRecord(3461000609u, "Gift Wing");
    hero().setVipLev(1);
    run([] { GiveWing::OpenMainWnd(); });
    ASSERT_TRUE(node("9102"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1006);
    // 0xE9, 0x03 is the little-endian u16 1001, followed by 221. It is sent on opening, before any
    // button is pressed.
    EXPECT_EQ(body(0), (Bytes{0xE9, 0x03, 221, 0}));
    EXPECT_EQ(GiveWing::timeLeft(), 0);
    EXPECT_EQ(text("9102-2-2"), "Gift Wing");
    clearSent();
    press("9102-2-101");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 1622);
    // The claim is the u16 sub-action 23 alone. The window closes without waiting for a reply,
    // which is why no indicator may show.
    EXPECT_EQ(body(0), (Bytes{23, 0}));
    EXPECT_FALSE(indicatorShown());
    EXPECT_FALSE(node("9102")) << "closed at once";

    hero().setVipLev(0);
    tables().items().set(ItemInfoRecord{});  // no record of the gift under its type
    run([] { GiveWing::OpenMainWnd(); });
    EXPECT_EQ(GiveWing::timeLeft(), 1);
    clearSent();
    press("9102-2-101");
    EXPECT_EQ(text("888889"), L("str21107"));
    // Accepting the question opens the payment window and sends no claim, so the gift stays up for
    // later.
    press("888889-1");
    EXPECT_EQ(ZUPay::getSingleton()->calls().back(), "ShowPlatformPayWnd");
    EXPECT_TRUE(node("9102")) << "the gift stays";
    EXPECT_TRUE(sent().empty());
    run([] { GiveWing::OpenMainWnd(); });  // again while up: the push mark only
    EXPECT_EQ(sentSubActions(), std::vector<uint32_t>{1001});
    // A changed VIP level reaches timeLeft through the reset call: it was 1 at level 0 and is 0
    // again at level 2.
    hero().setVipLev(2);
    run([] { WingAndRevel_ResetWingsData(); });
    EXPECT_EQ(GiveWing::timeLeft(), 0);
}

// The gift has a single way out at a time: the corner button when its images exist, otherwise a
// touch outside.
TEST_F(WingPanels, TheGiftWithoutItsCloseImagesClosesOnAnOutsideTouch) {
    run([] { GiveWing::OpenMainWnd(); });
    ASSERT_TRUE(node("9102-100")) << "the corner button";
    EXPECT_EQ(tryTouchOutside(9102), "");
    EXPECT_TRUE(node("9102")) << "with its close button it stays";
    press("9102-100");
    EXPECT_FALSE(node("9102"));
    // A pack without the close images: the popup closes on a touch outside it instead.
    char dir[] = "/tmp/wing_gift_XXXXXX";
    // mkdtemp writes the final name into its argument, so the template must be a writable array.
    // The new directory is empty, so no image is found under the new root.
    ASSERT_TRUE(mkdtemp(dir));
    ASSERT_TRUE(host.resources().setRoot(dir));
    run([] { GiveWing::OpenMainWnd(); });
    ASSERT_TRUE(node("9102"));
    EXPECT_FALSE(node("9102-100"));
    touchOutside(9102);
    EXPECT_FALSE(node("9102"));
    // rmdir removes only an empty directory, so this works as long as the test writes nothing into
    // it.
    rmdir(dir);
}

}  // namespace
