/*
 * Checks which animation groups and numbers the hero's figure is put together from, and when no
 * figure is made. The fixture loads global000 for the client version and registers a few animation
 * groups as virtual files; ids outside that set stand for missing animations.
 */
#include "layer/framework/hero_figure.h"

#include "tests/support/harness.h"

#include <string>

namespace {

class HeroFigureTest : public LayerTest {
protected:
    void load(int clientVersion) {
        // The client version is loadAni minus 175, so the offset is added back here, before the
        // module reads it.
        host.settings().loadAni = 175 + clientVersion;
        loadModules({"global000"});
        // 4100 is the look face, 30001 the plain mount, 1213 and 1215 the plain weapons of
        // professions 3 and 5, 7 an own mount and 88 an elite weapon.
        for (int group : {4100, 30001, 1213, 1215, 7, 88})
            host.resources().addVirtualFile("ani/lookface/" + std::to_string(group));
        host.hero().setLookFace(4100);
    }
    std::shared_ptr<ZURoleNode> figure(double scale = 1.2) {
        std::shared_ptr<ZURoleNode> n;
        host.call([&] { n = GlobalFunction_createHero(scale); });
        return n;
    }
};

TEST_F(HeroFigureTest, PlainMountAndWeaponOfTheProfession) {
    load(370);
    host.hero().setProfession(3);
    auto n = figure();
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->getScaleX(), 1.2);
    auto role = n->getRole();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->getAnimation()->getGroup(), 4100);
    EXPECT_EQ(role->getAnimation()->getIndex(), kRidingFigureAction);
    EXPECT_EQ(role->getHorseAnimation()->getGroup(), 30001);
    EXPECT_EQ(role->getHorseAnimation()->getIndex(), 300011);
    EXPECT_EQ(role->getSuperWeaponAnimation()->getGroup(), 1213);
    EXPECT_EQ(role->getSuperWeaponAnimation()->getIndex(), 1213 * 100 + 1);
}

TEST_F(HeroFigureTest, OwnMountAndEliteWeapon) {
    load(400);
    host.hero().setHorsePhotoId(7);
    host.hero().setSuperWeaponId(88);
    auto n = figure(1.0);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->getRole()->getHorseAnimation()->getGroup(), 7);
    // 7 * 10 + 1; the weapon below uses factor 100, so 88 gives 8801.
    EXPECT_EQ(n->getRole()->getHorseAnimation()->getIndex(), 71);
    EXPECT_EQ(n->getRole()->getSuperWeaponAnimation()->getGroup(), 88);
    EXPECT_EQ(n->getRole()->getSuperWeaponAnimation()->getIndex(), 8801);
}

TEST_F(HeroFigureTest, NothingBelowVersion370) {
    load(369);
    EXPECT_FALSE(figure());
}

TEST_F(HeroFigureTest, NothingWithoutAnAnimation) {
    load(370);
    host.hero().setHorsePhotoId(9);  // no such mount animation
    EXPECT_FALSE(figure());
    host.hero().setHorsePhotoId(0);
    host.hero().setSuperWeaponId(12345);  // no such weapon animation
    EXPECT_FALSE(figure());
    host.hero().setSuperWeaponId(0);
    host.hero().setProfession(5);
    // A figure appears again once both ids are 0, so the failures above came from those ids alone.
    EXPECT_TRUE(figure());
    host.hero().setLookFace(4200);  // no such figure
    EXPECT_FALSE(figure());
    host.hero().setLookFace(4100);
    // The id fits 32 unsigned bits but exceeds INT_MAX, so partAnimation returns null without
    // asking the parser.
    host.hero().setSuperWeaponId(4000000000u);  // beyond the host's animation ids
    EXPECT_FALSE(figure());
}

}  // namespace
