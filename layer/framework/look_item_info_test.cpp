/*
 * Drives the item tip module from both ends: entry points called as the host calls them, and
 * server replies built byte by byte, checked by what was sent and which tip window stands in the
 * scene. The fixture puts one bag item in place, so a request made with its id goes out with its
 * type, and a reply with that type can carry the use button. Much of the file is about when the
 * button's offer lives and ends: another type's reply leaves it waiting, while showing it, a plain
 * request or a failed bag lookup ends it.
 */
#include "layer/framework/look_item_info.h"

#include "host/kit/item_tip.h"
#include "layer/framework/commands.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/tips.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kItemId = 3000000001u;    // item ids exceed 2^31
constexpr uint32_t kItemType = 3801600000u;  // so do item types
constexpr uint32_t kOwnerId = 77;

// The low byte comes first, as the stream carries numbers: 77 gives 77, 0, 0, 0.
std::vector<uint8_t> le32(uint32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

class LookItemInfoTest : public LayerTest {
protected:
    // The bag entry ties kItemId to kItemType, which is what turns a request by bag item into a
    // query by type. The picture file matches the default picture id of answer().
    LookItemInfoTest() {
        loadModules({"global000", "Commands", "base_Package", "TipWindows", "LookItemInfo"});
        host.bag().addItem(BagItem{kItemId, kItemType, 1, kOwnerId, 3, 0, "Elixir"});
        host.resources().addVirtualFile("item/5001.jpg");
    }
    // The entry points take no argument and read the id from uID, so it must be set before the
    // call.
    void hostCalls(const std::string& entry, uint32_t id) {
        host.reCall().setuID(id);
        call(entry);
    }
    // The body has the picture before the item type, the reverse of this helper's parameters.
    void answer(uint32_t sub, const std::string& head, const std::string& tail, uint32_t type, uint32_t picture = 5001) {
        reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u16(sub).str(head).str(tail).u32(picture).u32(type));
    }
    // Null when the slot is empty or holds another kind of window, so it serves as a test of which
    // tip is up.
    std::shared_ptr<ItemTipWindow> hostTip() const {
        return std::dynamic_pointer_cast<ItemTipWindow>(node(std::to_string(ItemTipWindow::kTag)));
    }
    // The shared tip window with the use button; the host's own item tip stands in the same slot.
    std::shared_ptr<TipWindow> useTip() const {
        // The second cast rules out a host tip that also passes as a TipWindow, so a single window
        // is never counted as both kinds.
        auto tip = std::dynamic_pointer_cast<TipWindow>(node("888888"));
        return std::dynamic_pointer_cast<ItemTipWindow>(tip) ? nullptr : tip;
    }
    // Clears both tags between replies, so that a later check can't find the window of an earlier
    // one.
    void closeTips() {
        getRunningScene()->getUINode()->removeChildByTag(ItemTipWindow::kTag);
        getRunningScene()->getUINode()->removeChildByTag(kTipSlotTag);
    }
};

// The whole bodies are compared, because a sub-action of the wrong width would shift the id after
// it. By id the body is 5 bytes, 0F 01 5E D0 B2; by type it is 6, 02 00 00 D0 97 E2.
TEST_F(LookItemInfoTest, RequestsCarryTheirSubActionInItsOwnWidth) {
    host.call([] { luaLookItemInfo(kItemId); });
    hostCalls("LookItemInfo_luaLookItemByType", kItemType);
    hostCalls("LookItemInfo_luaLookItemByType2", 42);
    const auto& s = sent();
    ASSERT_EQ(s.size(), 3u);
    std::vector<uint8_t> byId{MSG_ITEM_INFO_PERVIEW};  // 8 bits
    for (uint8_t b : le32(kItemId)) byId.push_back(b);
    std::vector<uint8_t> byType{MSG_ITEMTYPEINFO_QUERY, 0};  // 16 bits
    for (uint8_t b : le32(kItemType)) byType.push_back(b);
    EXPECT_EQ(s[0].type, _MSG_ITEMTYPEINFO_NEW);
    EXPECT_EQ(s[0].body, byId);
    EXPECT_EQ(s[1].type, _MSG_ITEMTYPEINFO_NEW);
    EXPECT_EQ(s[1].body, byType);
    // takeSent() empties the record of sent messages, so it comes after the byte checks.
    EXPECT_EQ(takeSent()[2], "_MSG_ITEMTYPEINFO_NEW u16:MSG_ITEMTYPEINFO_QUERY u32:42");
    EXPECT_FALSE(indicatorShown());
}

TEST_F(LookItemInfoTest, TitleAndBodyComeFromTheHeadFields) {
    struct Case {
        const char* head;
        const char* tail;
        ItemTipText tip;
    };
    // The first head splits into four fields: "*5Sword" is the title, "Weapon" is dropped, and
    // "Attack +5_" and "Level 10_" go before the tail. The last head ends in a mark, so its third
    // field is empty and still adds its "_".
    const Case cases[] = {
        {"*5Sword_Weapon_Attack +5_Level 10", "Bound", {"*5Sword", "Attack +5_Level 10_Bound"}},
        {"Sword_Weapon", "Bound", {"Sword", "Bound"}},
        {"Sword", "Bound", {"Sword", "Bound"}},
        {"", "Bound", {" ", "Bound"}},
        {"_x_a__b", "", {" ", "a__b_"}},  // empty fields between marks are fields
        {"Sword_Weapon_", "", {"Sword", "_"}},
    };
    for (const Case& c : cases) EXPECT_EQ(makeItemTipText(c.head, c.tail), c.tip) << c.head;
}

TEST_F(LookItemInfoTest, RepliesShowTheHostTip) {
    std::vector<std::string> namesShown;
    // define() sets nothing when no layer is current, so it runs inside a host call.
    host.call([&] {
        neighbours::define(neighbours::NewPriceWnd_showItemInfoName,
                           std::function<void(const std::string&)>([&](const std::string& t) { namesShown.push_back(t); }));
    });
    // Raised by hand, since these replies answer no request of the test; the reply itself has to
    // lower it.
    host.indicator().shown = true;
    answer(MSG_ITEM_INFO_PERVIEW, "*6Ring_Jewel_Crit +3", "Sells for 10", kItemType, 812);
    EXPECT_FALSE(indicatorShown());
    auto tip = hostTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTitle(), "*6Ring");
    EXPECT_EQ(tip->getText(), "Crit +3_Sells for 10");
    EXPECT_EQ(tip->getPictureId(), 812u);
    EXPECT_EQ(tip->getItemType(), kItemType);
    EXPECT_TRUE(namesShown.empty());  // only the by-type answer names the award item

    answer(MSG_ITEMTYPEINFO_QUERY, "Cape_Gear_Def +1", "", 42);
    ASSERT_TRUE(hostTip());
    EXPECT_EQ(hostTip()->getTitle(), "Cape");
    EXPECT_EQ(namesShown, std::vector<std::string>{"Cape"});
    EXPECT_FALSE(useTip());
}

TEST_F(LookItemInfoTest, OddOrCutRepliesShowNothing) {
    host.indicator().shown = true;
    // A complete reply whose sub-action is neither of the two known ones. The four after it are
    // cut at different points: before the item type, before the tail, inside the 16-bit
    // sub-action, and with no body.
    answer(7, "Sword_x_y", "", kItemType);
    reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u16(MSG_ITEM_INFO_PERVIEW).str("Sword_x_y").str("tail").u32(5001));
    reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u16(MSG_ITEMTYPEINFO_QUERY).str("Sword_x_y"));
    reply(_MSG_ITEMTYPEINFO_NEW, BodyBuilder().u8(2));
    reply(_MSG_ITEMTYPEINFO_NEW);
    EXPECT_FALSE(hostTip());
    EXPECT_FALSE(useTip());
    EXPECT_FALSE(indicatorShown());
}

TEST_F(LookItemInfoTest, UseButtonUsesTheItemItWasOfferedFor) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    // The id passed in was the bag item's, but the query carries its type, found through the bag.
    // Taking the message here also leaves the record empty for the count after the press.
    EXPECT_EQ(takeSent(), std::vector<std::string>{"_MSG_ITEMTYPEINFO_NEW u16:MSG_ITEMTYPEINFO_QUERY u32:3801600000"});
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    auto tip = useTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getTitle(), "Elixir");
    EXPECT_EQ(text("888888-0"), "str0125");
    EXPECT_FALSE(hostTip());

    press("888888-0");
    const auto& s = sent();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, _MSG_CASTTIME);
    // Nine bytes: a zero byte, the item id, then the owner id, which the test gave only to the bag
    // entry.
    std::vector<uint8_t> body{0};
    for (uint8_t b : le32(kItemId)) body.push_back(b);
    for (uint8_t b : le32(kOwnerId)) body.push_back(b);
    EXPECT_EQ(s[0].body, body);
    EXPECT_TRUE(indicatorShown());
}

TEST_F(LookItemInfoTest, UseButtonSendsNothingOnceTheItemHasGone) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    takeSent();
    // The item goes after the tip is up, so the press itself has to look in the bag again.
    host.bag().removeItem(kItemId);
    press("888888-0");
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(indicatorShown());
}

TEST_F(LookItemInfoTest, UseButtonComesOnceAndOnlyWithItsOwnItemType) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    // An answer to another screen's request arrives first: plain tip, the offer still waits.
    answer(MSG_ITEMTYPEINFO_QUERY, "Cape_Gear_Def +1", "", 42);
    EXPECT_TRUE(hostTip());
    EXPECT_FALSE(useTip());
    // Without this the host tip of the first answer would still be found below.
    closeTips();
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    EXPECT_TRUE(useTip());
    EXPECT_FALSE(hostTip());
    closeTips();
    // The mode went back to plain with the tip shown.
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    EXPECT_TRUE(hostTip());
    EXPECT_FALSE(useTip());
}

TEST_F(LookItemInfoTest, AnItemNotInTheBagIsOfferedNothing) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    hostCalls("LookItemInfo_luaLookItemByType1", 999);  // not in the bag
    // The second call finds no type to ask for, so it sends nothing, and it also withdraws the
    // offer made for the first item.
    EXPECT_EQ(takeSent().size(), 1u);
    // The reply to the first request no longer carries a use button for either id.
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    EXPECT_TRUE(hostTip());
    EXPECT_FALSE(useTip());
}

// The reply has the very type the offer waited for, so only the mode set back by the plain request
// keeps the button away.
TEST_F(LookItemInfoTest, PlainRequestFromTheHostDropsTheOffer) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    hostCalls("LookItemInfo_luaLookItemByType", kItemType);
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType);
    EXPECT_FALSE(useTip());
    EXPECT_TRUE(hostTip());
}

TEST_F(LookItemInfoTest, TheUseTipHasThePictureWhenItResolves) {
    hostCalls("LookItemInfo_luaLookItemByType1", kItemId);
    // Picture 5001 resolves to the file the fixture added, so the icon frame is built as a child
    // of the tip.
    answer(MSG_ITEMTYPEINFO_QUERY, "Elixir_Drug_Heals", "", kItemType, 5001);
    auto tip = useTip();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(node("888888-" + std::to_string(kTipIconFrameTag)));
}

}  // namespace
