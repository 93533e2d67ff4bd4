/*
 * Checks the function tips from the outside: prompt bodies go in as messages, and the tests look
 * at the frames on the main interface, at the module's list of open tips and at the requests sent.
 * The frames and m_wndObjectTable are two views of the same tips, so a closed frame must also
 * vanish from the list. A tip leaves either by its go button or by its frame's own removal, and
 * both ways are driven here. Several tests give two tips the same picture id on purpose, because
 * that id does not tell tips apart.
 */
#include "layer/hud/function_tips.h"

#include "host/kit/zu_text.h"
#include "host/net/routing.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/hud/main_screen_fixture.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The defaults make a complete prompt that shows every part of a tip, so a test changes just the
// fields it is about.
struct Prompt {
    std::string name = "Recruit";
    std::string detail = "A partner waits";
    uint32_t picture = 10001;  // a face the pack has
    std::string button = "Go";
    uint8_t type = FUNCTION_TIP_RECRUIT_PARTNER;

    // The order and widths must match what FunctionPrompt::initWithStream reads: name, detail,
    // 32-bit picture, button text, 8-bit type.
    BodyBuilder body() const { return BodyBuilder().str(name).str(detail).u32(picture).str(button).u8(type); }
};

class FunctionTips : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadModules({"FunctionTip"});
        // Discards whatever was sent while the module loaded, so that a later takeSent holds the
        // test's own requests.
        takeSent();
    }
    void prompt(const Prompt& p) { subMessage(LuaData_USERINFO_FUNCTION_PROMPT, p.body()); }
    std::vector<FunctionTip::Tip>& tips() { return FunctionTip::get()->m_wndObjectTable; }
    // The tips' frames on the main interface, in order.
    std::vector<std::shared_ptr<FrameWindow>> frames() const {
        // Without node 5918 the list is simply empty, which looks the same as an interface without
        // tips. Children that are not frame windows are skipped.
        std::vector<std::shared_ptr<FrameWindow>> out;
        if (auto mi = node("5918"))
            for (const auto& c : mi->getChildren())
                if (auto f = std::dynamic_pointer_cast<FrameWindow>(c)) out.push_back(f);
        return out;
    }
    // Gives the first child of the kind, or null, so a test can also use it to show that a part
    // was left out.
    static NodePtr childOfKind(const NodePtr& parent, NodeKind kind) {
        for (const auto& c : parent->getChildren())
            if (c->kind() == kind) return c;
        return nullptr;
    }
    // An outside touch: the frame closes itself.
    void touchOutside(const std::shared_ptr<FrameWindow>& frame) {
        // The lambda keeps its own reference, so the frame outlives its removal from the parent.
        run([frame] { frame->removeFromParentAndCleanup(); });
    }
};

TEST_F(FunctionTips, APromptBecomesATipNearTheLowerRightCorner) {
    // Sends the whole reply with its 16-bit sub-action, so the way from _MSG_USERINFO to the
    // subscriber is covered too. The other tests deliver the sub-message body directly.
    reply(_MSG_USERINFO, BodyBuilder().u16(USERINFO_FUNCTION_PROMPT).str("Recruit").str("A partner waits").u32(10001)
                             .str("Go").u8(FUNCTION_TIP_RECRUIT_PARTNER));
    auto fs = frames();
    ASSERT_EQ(fs.size(), 1u);
    auto frame = fs[0];
    EXPECT_EQ(frame->getTag(), 10001);
    EXPECT_EQ(frame->getContentSize(), (ZUSize{150, 100}));
    EXPECT_EQ(frame->getAnchorPoint(), ANCHOR_LEFT_BOTTOM);
    // The lower left corner is at x 280, so the 150 wide frame ends at 430, 50 points short of
    // 480.
    EXPECT_EQ(frame->getPosition(), (ZUPoint{480 - 150 - 50, 50}));
    EXPECT_TRUE(frame->getAutoCloseOnTouchSpace());

    auto face = ZUTypeCast::castNodeToImage(childOfKind(frame, NodeKind::Image));
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->getFile().find("faceicon/10001.jpg"), std::string::npos);
    EXPECT_EQ(face->getPosition(), (ZUPoint{15, 100 - 15}));  // the stand-in's pictures have no height
    auto name = ZUTypeCast::castNodeToLabel(childOfKind(frame, NodeKind::Label));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Recruit");
    EXPECT_EQ(name->getColor(), getColorYellow());
    EXPECT_EQ(name->getPosition(), (ZUPoint{150 * 0.38, 85}));
    auto detail = std::dynamic_pointer_cast<ZUText>(childOfKind(frame, NodeKind::Text));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->runs(), (std::vector<ZUText::Run>{{"A partner waits", getColorGreen()}}));
    // The text column starts at 57 and is 82.5 wide, so it ends at 139.5, inside the 150 wide
    // frame.
    EXPECT_EQ(detail->getWidth(), 150 * 0.55);
    EXPECT_EQ(detail->getPosition(), (ZUPoint{150 * 0.38, 70}));
    // The button is tagged with the function type, while the frame around it carries the picture
    // id.
    auto go = ZUTypeCast::castNodeToButton(frame->getChildByTag(FUNCTION_TIP_RECRUIT_PARTNER));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->getTitle(), "Go");
    EXPECT_EQ(go->getContentSize(), (ZUSize{80, 20}));
    EXPECT_EQ(go->getPosition(), (ZUPoint{75, 10}));
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].m_functionImageId, 10001u);
    EXPECT_EQ(tips()[0].m_functionType, FUNCTION_TIP_RECRUIT_PARTNER);
}

TEST_F(FunctionTips, WhatAPromptLeavesOutTheTipLeavesOut) {
    Prompt bare;
    bare.name = "";
    bare.button = "";
    prompt(bare);
    auto frame = frames().at(0);
    EXPECT_EQ(childOfKind(frame, NodeKind::Label), nullptr);
    EXPECT_EQ(childOfKind(frame, NodeKind::Button), nullptr);
    EXPECT_NE(childOfKind(frame, NodeKind::Text), nullptr);

    // A skill-training tip shows the skill's picture, or none when the pack lacks it.
    Prompt skill;
    skill.type = FUNCTION_TIP_SKILL_TRAINING;
    skill.picture = 4242;
    prompt(skill);
    // The bare tip is still open as number 0, so this prompt's frame is number 1 and the next one
    // number 2.
    EXPECT_EQ(childOfKind(frames().at(1), NodeKind::Image), nullptr);
    host.resources().addVirtualFile("Skill/4242.png");
    prompt(skill);
    auto picture = ZUTypeCast::castNodeToImage(childOfKind(frames().at(2), NodeKind::Image));
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->getFile().find("Skill/4242.png"), std::string::npos);
}

TEST_F(FunctionTips, AGoButtonLeadsThereAndClosesEveryTipOfItsType) {
    Prompt recruit, career;
    career.type = FUNCTION_TIP_PARTNER_CAREER;
    career.picture = 10002;
    prompt(recruit);
    prompt(career);
    // The recruit tips now have pictures 10001 and 10002, and the career tip also has 10002.
    // Closing by picture id would take the career tip along and miss the first recruit tip.
    recruit.picture = 10002;
    prompt(recruit);
    ASSERT_EQ(frames().size(), 3u);

    auto go = frames()[2]->getChildByTag(FUNCTION_TIP_RECRUIT_PARTNER);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(go));
    // The captured reference keeps the button alive while its own click removes the frame it sits
    // in.
    run([go] { ZUTypeCast::castNodeToButton(go)->click(); });
    // Two tips close, but the server gets one request, since the request names the type and not a
    // tip.
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_FUNCTION_PATHING u8:1"});
    EXPECT_FALSE(indicatorShown());
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames()[0]->getChildByTag(FUNCTION_TIP_PARTNER_CAREER) != nullptr, true);
    // The closed frames' hooks ran and left the career tip, which shares a picture id with one of
    // them, in the list.
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].m_functionType, FUNCTION_TIP_PARTNER_CAREER);
    auto careerGo = frames()[0]->getChildByTag(FUNCTION_TIP_PARTNER_CAREER);
    ASSERT_TRUE(ZUTypeCast::castNodeToButton(careerGo));
    run([careerGo] { ZUTypeCast::castNodeToButton(careerGo)->click(); });
    EXPECT_EQ(takeSent(), Calls{"_MSG_USERINFO u16:USERINFO_FUNCTION_PATHING u8:2"});
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(tips().empty());
}

TEST_F(FunctionTips, AnOutsideTouchDropsTheTipItClosed) {
    Prompt first, second;
    second.type = FUNCTION_TIP_SKILL_TRAINING;  // same picture id as the first
    prompt(first);
    prompt(second);
    // Closes the later of two tips with picture 10001. A close hook that searched by picture id
    // would find the first one instead.
    touchOutside(frames()[1]);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips()[0].m_functionType, FUNCTION_TIP_RECRUIT_PARTNER);
    EXPECT_EQ(tips()[0].m_frameWndNode.get(), frames().at(0));
    touchOutside(frames()[0]);
    EXPECT_TRUE(tips().empty());
}

TEST_F(FunctionTips, WithoutAMainInterfaceThePromptIsDropped) {
    host.setMapLayerPresent(false);
    prompt(Prompt{});
    EXPECT_TRUE(tips().empty());
    // The map layer must be back before the frames are counted: without it frames() is empty in
    // any case and would prove nothing.
    host.setMapLayerPresent(true);
    EXPECT_TRUE(frames().empty());
}

TEST_F(FunctionTips, ACutShortPromptIsDroppedWhole) {
    const std::vector<uint8_t> full = Prompt{}.body().bytes();
    // Tries each proper prefix, from an empty body to one that lacks just the last byte, the
    // function type.
    for (size_t n = 0; n < full.size(); ++n) {
        host.deliverSubMessage(LuaData_USERINFO_FUNCTION_PROMPT, std::vector<uint8_t>(full.begin(), full.begin() + n));
        EXPECT_TRUE(frames().empty()) << n << " bytes";
        EXPECT_TRUE(tips().empty()) << n << " bytes";
    }
    // The same bytes in full do open a tip, so the drops above came from the missing length alone.
    host.deliverSubMessage(LuaData_USERINFO_FUNCTION_PROMPT, full);
    EXPECT_EQ(frames().size(), 1u);
}

}  // namespace
