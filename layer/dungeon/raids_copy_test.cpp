// The raid sweep windows 5801 and 5802.
#include "layer/dungeon/raids_copy.h"
#include "layer/dungeon/dungeon_fixture.h"

#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/text.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> le32(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

class RaidTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        loadModules({"RaidsCopyController", "Clearance_reward"});
    }
    // The monster-name reply (17): B kind, I id, B count, the names.
    void names(uint8_t kind, uint32_t id, const std::vector<std::string>& list) {
        BodyBuilder b;
        b.u16(17).u8(kind).u32(id).u8(static_cast<uint32_t>(list.size()));
        for (const auto& n : list) b.str(n);
        reply(_MSG_INSTANCE, b);
    }
    // One award line (_MSG_COPYAWARD 2).
    void award(uint8_t turn, uint8_t strap) {
        reply(_MSG_COPYAWARD, BodyBuilder().u16(2).u8(2).u8(turn).u8(strap).u32(10).u32(0).u32(0).str("Pelt").str("Wolf").u32(0));
    }
    std::shared_ptr<ZUEdit> edit() { return ZUTypeCast::castNodeToEdit(node("5802-11")); }
    std::string item0() {
        auto g = ZUTypeCast::castNodeToRadioGroup(node("5802-10"));
        return g && g->getItem(0) ? g->getItem(0)->displayText() : std::string("(none)");
    }
};

TEST_F(RaidTest, TheTurnsFollowTheStamina) {
    struct Case {
        int stamina;
        std::string shown;
        std::string item;
        int all;
    };
    // The opening names the stamina in the text of "str0108"; every later turn choice says "point".
    host.text().set("str0108", " stamina");
    for (const Case& c : {Case{23, "4", "need how many tiredness20 stamina", 4}, Case{100, "5", "need how many tiredness25 stamina", 20}}) {
        SCOPED_TRACE(c.stamina);
        run([] { removeAllWindwoController(); });
        host.hero().setStamina(c.stamina);
        names(2, 901, {"Wolf"});
        ASSERT_EQ(stackTags(), std::vector<int>{5802});
        EXPECT_EQ(edit()->getContentText(), c.shown);
        EXPECT_EQ(item0(), c.item);
        ASSERT_TRUE(ZUTypeCast::castNodeToRadioGroup(ZUFunction::getUiNodeByIdlist("5802-10")));
        run([] { ZUTypeCast::castNodeToRadioGroup(ZUFunction::getUiNodeByIdlist("5802-10"))->setSelectIndex(1); });
        EXPECT_EQ(edit()->getContentText(), std::to_string(c.all));
        EXPECT_EQ(item0(), "need how many tiredness" + std::to_string(c.all * 5) + "point");
    }
}

TEST_F(RaidTest, TypingIsHeldToTheMostTurns) {
    host.hero().setStamina(23);
    names(2, 901, {"Wolf"});
    run([this] { edit()->setContentText(""); });
    type("5802-11", "9");
    EXPECT_EQ(edit()->getContentText(), "4") << "the digit is refused and the most shown";
    run([this] { edit()->setContentText(""); });
    type("5802-11", "03");
    EXPECT_EQ(edit()->getContentText(), "3");
}

TEST_F(RaidTest, StartSendsTheTurnsAsAByteAndNothingWithoutTurns) {
    host.hero().setStamina(2000);
    names(2, 901, {"Wolf"});
    takeSent();
    run([this] { edit()->setContentText("300"); });
    press("5802-9");
    // S 18, B kind 2, I 901, B turns (300 sent as 255), B automatic selling 0.
    EXPECT_EQ(takeRaw(), (Raw{{1170, {18, 0, 2, 0x85, 3, 0, 0, 255, 0}}}));
    ZUActivityIndicator::close();
    run([this] { edit()->setContentText(""); });
    press("5802-9");
    EXPECT_TRUE(takeRaw().empty()) << "an empty box starts nothing";
}

TEST_F(RaidTest, ANameTheBodyEndsBeforeIsABlank) {
    // Reply 17: B kind 3, I 901, B 2 names, and the body ends after the first.
    reply(_MSG_INSTANCE, BodyBuilder().u16(17).u8(3).u32(901).u8(2).str("Orc"));
    ASSERT_EQ(stackTags(), std::vector<int>{5801});
    auto list = ZUTypeCast::castNodeToListBox(node("5801-7"));
    ASSERT_EQ(list->itemCount(), 2);
    ASSERT_TRUE(list->getItemAtIndex(0));
    EXPECT_EQ(list->getItemAtIndex(0)->displayText(), "Orc");
    ASSERT_TRUE(list->getItemAtIndex(1));
    EXPECT_EQ(list->getItemAtIndex(1)->displayText(), " ");
}

TEST_F(RaidTest, ADemonRaidStartsWithNoTurnsAndItsCloseAsksTheLayers) {
    names(3, 1030100, {"Imp", "Ogre"});
    ASSERT_EQ(stackTags(), std::vector<int>{5801});
    ASSERT_TRUE(ZUTypeCast::castNodeToListBox(node("5801-7")));
    EXPECT_EQ(ZUTypeCast::castNodeToListBox(node("5801-7"))->itemCount(), 2);
    takeSent();
    press("5801-9");
    std::vector<uint8_t> start{18, 0, 3};
    for (uint8_t b : le32(1030100)) start.push_back(b);
    start.push_back(0);
    start.push_back(0);
    EXPECT_EQ(takeRaw(), (Raw{{1170, start}}));
    ZUActivityIndicator::close();
    run([] { removeWindowCtrlByTag(5801); });
    // The stop for other kinds (23), then the demon layers (10, B 3).
    EXPECT_EQ(takeRaw(), (Raw{{1170, {23, 0}}, {1170, {10, 0, 3}}}));
}

// A second monster list while a raid window stands opens none, yet names the raid that a close
// then stops: the standing demon raid's close stops the elite one (22) and asks no demon layers.
TEST_F(RaidTest, ASecondListWhileOneStandsOpensNoneButTakesItsKind) {
    host.resources().addVirtualFile("img/titile50.png");
    names(3, 1030100, {"Imp"});
    ASSERT_EQ(stackTags(), std::vector<int>{5801});
    EXPECT_EQ(titlePicture(5801), "img/titile50.png") << "the window's title";
    names(2, 901, {"Wolf"});
    EXPECT_EQ(stackTags(), std::vector<int>{5801});
    takeSent();
    run([] { removeWindowCtrlByTag(5801); });
    EXPECT_EQ(takeRaw(), (Raw{{1170, {22, 0}}}));
}

TEST_F(RaidTest, AwardLinesTurnTheButtonAndTheTextKeepsItsNewestLines) {
    host.hero().setStamina(100);
    names(2, 901, {"Wolf"});
    EXPECT_EQ(text("5802-9"), "start raids");
    award(1, 1);
    EXPECT_EQ(text("5802-9"), "stop raids");
    award(1, 0);
    EXPECT_EQ(edit()->getContentText(), "4") << "a turn's total lowers the turns";
    for (int i = 0; i < 40; ++i) award(2, 1);
    auto box = std::dynamic_pointer_cast<ZUTextBox>(node("5802-5"));
    ASSERT_TRUE(box);
    size_t lines = 0;
    for (size_t at = 0; (at = box->getText().find("Wolf", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 31u) << "30 kept lines and the newest";
    // The host's end of the sweep turns the button back.
    subMessage(1102);
    EXPECT_EQ(text("5802-9"), "start raids");
}

// The sweep's kind and instance are its module's: a layer made after, or beside, this one starts
// from none, and takes nothing of this one's; with no sweep module loaded there is no processor.
TEST_F(RaidTest, TheSweepsKindAndInstanceBelongToItsLayer) {
    names(2, 901, {"Wolf"});
    ASSERT_EQ(stackTags(), std::vector<int>{5802});
    {
        Host other;
        Layer otherLayer(other);
        EXPECT_EQ(RaidsCopyProcessor::getSingleton(), nullptr) << "no sweep module in the other layer yet";
        other.call([&] { ASSERT_TRUE(otherLayer.runModule("RaidsCopyController")); });
        RaidsCopyProcessor* fresh = RaidsCopyProcessor::getSingleton();
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->getCopyType(), 0);
        EXPECT_EQ(fresh->getIdTemplate(), 0u);
        fresh->setCopyType(3);
        fresh->setIdTemplate(1030100);
    }
    RaidsCopyProcessor* mine = RaidsCopyProcessor::getSingleton();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getCopyType(), 2);
    EXPECT_EQ(mine->getIdTemplate(), 901u);
}

}  // namespace
