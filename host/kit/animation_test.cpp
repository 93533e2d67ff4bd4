/*
 * Checks that an animation asked to report its end completes once after its length, and that one
 * not asked leaves nothing on the scheduler. Time moves only through advance(), and the fixture's
 * host is the current one that the factory and the play clock work on.
 */
#include "host/kit/animation.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

// Shares its name with the struct in animation.cpp; both sit in unnamed namespaces, so they are
// separate types.
class AnimationClock : public ::testing::Test {
protected:
    AnimationClock() {
        host.loadResourcePack(defaultResourceDir());
        // The factory gives null for a group without its plist, so make() depends on this entry.
        host.resources().addVirtualFile("ani/1062.plist");
    }
    std::shared_ptr<ZUAnimationNode> make() { return ZUAnimationFactory::getSingleton()->generateAnimationFormPlist(1062, 1); }
    ZUNode& root() { return *getRunningScene()->getUINode(); }
    Host host;
};

TEST_F(AnimationClock, AnAnimationThatReportsItsEndCompletesOnceAfterItsLength) {
    ZUAnimationFactory::getSingleton()->setPlaySeconds("1062.plist", 2.0);
    auto a = make();
    ASSERT_TRUE(a);
    int completions = 0;
    a->luaSetSelectorOnComplete([&] { ++completions; });
    a->setAutoremoveOnComplete(true);
    root().addChild(a, 0, 7);
    host.scheduler().advance(1.9);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(ZUAnimationFactory::isPlaying(*a));
    // Brings the total to the 2.0 set above.
    host.scheduler().advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root().getChildByTag(7)) << "removed itself";
    host.scheduler().advance(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(host.scheduler().entryCount(), 0u);
}

TEST_F(AnimationClock, LoopsWithoutAnEndAndNeverCompletesOnceReleasedOrCompletedByHand) {
    auto looping = make();
    ASSERT_TRUE(looping);
    root().addChild(looping, 0, 1);
    host.scheduler().advance(5);
    EXPECT_TRUE(root().getChildByTag(1));
    EXPECT_EQ(host.scheduler().entryCount(), 0u);

    int completions = 0;
    auto released = make();
    released->luaSetSelectorOnComplete([&] { ++completions; });
    released.reset();
    auto byHand = make();
    byHand->luaSetSelectorOnComplete([&] { ++completions; });
    byHand->complete();
    // Twice the default length, so a timer left by either node would have fired by now.
    host.scheduler().advance(ZUAnimationFactory::kDefaultPlaySeconds * 2);
    EXPECT_EQ(completions, 1) << "only the completion by hand";
}

}  // namespace
