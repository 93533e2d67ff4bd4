/*
 * Feeds _MSG_PLAYERINFO replies to the host and checks what the popup 5907 and the partner frames
 * then show, send and drop. The two reply helpers each raise the wait indicator first and check
 * what the reply does with it, so the tests themselves can deal with windows, texts and requests.
 * Parts of the popup are reached by tag path; the partner frames share the tag 0 and are therefore
 * found by their type among the children of the UI root.
 */
#include "layer/player/player_fixture.h"

#include "host/kit/main_interface.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"

namespace {

using Texts = std::vector<std::string>;

class QuickLook : public PlayerTest {
protected:
    // The fields are written in wire order, level before id. The indicator is raised beforehand,
    // since otherwise the check after the reply would pass without the handler doing anything.
    void simple(uint32_t level, uint32_t id, uint32_t photo, const std::string& name) {
        host.indicator().shown = true;
        reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_CLICK).u32(level).u32(id).u32(photo).str(name));
        EXPECT_FALSE(indicatorShown());
    }
    void detailed(uint32_t face, const std::string& first, const std::string& second) {
        host.indicator().shown = true;
        reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_UPDATA_EUD).u32(face).str(first).str(second));
        EXPECT_TRUE(indicatorShown()) << "the frame leaves the indicator as it is";
        // This reply does not take the indicator down, so it is lowered by hand and does not leak
        // into the steps that follow.
        host.indicator().shown = false;
    }
    // The frames come in child order: of two replies, the first one's frame is at 0 and the newer
    // one at 1.
    std::vector<std::shared_ptr<FrameWindow>> frames() {
        std::vector<std::shared_ptr<FrameWindow>> out;
        for (const auto& c : getRunningScene()->getUINode()->getChildren())
            if (auto f = std::dynamic_pointer_cast<FrameWindow>(c)) out.push_back(f);
        return out;
    }
};

TEST_F(QuickLook, ThePopupShowsTheLastPlayerAndActsOnHim) {
    simple(35, 8, 10001, "Ann");
    // Every field differs from the first reply, so a value left over from Ann shows up in the
    // checks below.
    simple(42, 9, 10002, "Bob");
    EXPECT_EQ(stackTags(), std::vector<int>{kSimpleInfoTag}) << "one popup, reused";
    auto wnd = getCurentSceneWindow(kSimpleInfoTag);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->getAutoCloseOnTouchSpace());
    EXPECT_FALSE(wnd->getFrameVisibled());
    EXPECT_EQ(wnd->getBackgroundColor(), (ZUColor{58, 3, 21, 123}));
    // Position plus half the height is the top edge of the window, expected 5 scaled units below
    // the top of the screen.
    EXPECT_EQ(wnd->getPosition().y + wnd->getContentSize().height / 2, getScreenHeight() - SY(5));
    EXPECT_EQ(text("5907-1-1"), RES("faceicon/10002.jpg"));
    ASSERT_TRUE(node("5907-1"));
    EXPECT_EQ(node("5907-1")->getChildrenCount(), 1u) << "the face replaces the one before";
    EXPECT_EQ(text("5907-2-1"), "Bob 42str0266");
    for (const auto& [path, key] : {std::pair{"5907-3", "str0022"}, {"5907-4", "str0061"}, {"5907-5", "str0128"},
                                    {"5907-6", "str0053"}}) {
        auto b = ZUTypeCast::castNodeToButton(node(path));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getTitle(), key);
        EXPECT_EQ(b->getTitleColor(), (ZUColor{255, 252, 0, 255}));
    }
    ASSERT_TRUE(ZUTypeCast::castNodeToDragNode(node("5907-100")));
    EXPECT_EQ(ZUTypeCast::castNodeToDragNode(node("5907-100"))->getFrameType(), ZUDragNode::EnumFrameTypeLine);

    host.hero().setLevel(1);  // the quick look has no gate
    press("5907-3");
    // The request names the player by id 9 alone; the name goes out empty although the popup shows
    // Bob.
    EXPECT_EQ(takeSent(), Texts{"_MSG_PLAYERINFO u8:OTHERPLAYDATA_CHECK u8:0 u32:9 u32:0 str:\"\""});
    // The look raised the indicator and no reply follows here, so it is lowered by hand before the
    // next button.
    host.indicator().shown = false;
    press("5907-4");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FRIEND u16:10 u32:9 str:\"Bob\""});
    press("5907-5");
    EXPECT_EQ(takeSent(), Texts{"_MSG_FLOWER u16:MSG_FLOWER_OPEN_SENDFLOWER u32:9"});
    press("5907-6");
    EXPECT_EQ(host.chat().talkedTo(), Texts{"Bob"});
    EXPECT_EQ(stackTags(), std::vector<int>{kSimpleInfoTag}) << "every button leaves it open";

    // A touch outside closes it and drops the record.
    touchOutside(kSimpleInfoTag);
    EXPECT_EQ(stackTags(), std::vector<int>{});
    EXPECT_FALSE(layerModule<LookOtherPlayerInfo>()->m_simplePlayerInfo);
}

TEST_F(QuickLook, AnAbsentNameBeginsTheLineWithItsBlank) {
    // The body ends after the picture id. Level 40 and id 9 have come, so the record counts and
    // its name is empty.
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_CLICK).u32(40).u32(9).u32(5));
    EXPECT_EQ(text("5907-2-1"), " 40str0266");
    EXPECT_EQ(node("5907-1-1"), nullptr) << "no face for a picture the host lacks";
    // A record cut before its name is no player: the popup keeps the one it shows.
    reply(_MSG_PLAYERINFO, BodyBuilder().u16(OTHERPLAYDATA_CLICK).u32(41).u32(10));
    EXPECT_EQ(text("5907-2-1"), " 40str0266");
}

TEST_F(QuickLook, EachPartnerReplyMakesAFrameOfItsOwn) {
    detailed(10001, "*2Guan_Lv 40", "Force 12");
    detailed(42, "Zhao", "");
    auto f = frames();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]->getTag(), 0);
    EXPECT_FALSE(f[0]->getCloseButtonVisibled());
    EXPECT_EQ(f[0]->getZOrder(), Max_Int);
    ASSERT_TRUE(ZUTypeCast::castNodeToImage(f[0]->getChildByTag(kDetailFaceTag)));
    EXPECT_EQ(ZUTypeCast::castNodeToImage(f[0]->getChildByTag(kDetailFaceTag))->getFile(), RES("faceicon/10001.jpg"));
    auto first = std::dynamic_pointer_cast<ParsedNode>(f[0]->getChildByTag(kDetailFirstTextTag));
    auto second = std::dynamic_pointer_cast<ParsedNode>(f[0]->getChildByTag(kDetailSecondTextTag));
    EXPECT_EQ(first->getText(), "*2Guan_Lv 40");
    EXPECT_EQ(first->getColumns(), 1);
    EXPECT_EQ(second->getText(), "Force 12");
    EXPECT_EQ(second->getColumns(), 2);
    EXPECT_EQ(f[1]->getChildByTag(kDetailFaceTag), nullptr) << "a face id below 10000";
    // A frame without a close button goes with an outside touch, the newest first.
    touchOutside(0);
    ASSERT_EQ(frames().size(), 1u);
    // Comparing the pointers shows that the older frame is the one left standing, not merely that
    // one frame is left.
    EXPECT_EQ(frames()[0], f[0]);
}

}  // namespace
