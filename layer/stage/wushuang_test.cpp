/*
 * Checks the seal and token panels by building them straight from records, hanging them in a plain
 * window and reading labels, bar widths and sent requests back by tag path. Each check calls show,
 * which replaces the panel shown before, so what is read belongs to the latest record. Presses go
 * through the real buttons, and the requests they send are compared as text.
 */
#include "layer/stage/wushuang.h"

#include "app/driver.h"
#include "host/kit/navigation.h"
#include "host/net/message_center.h"
#include "host/sys/text.h"
#include "layer/framework/game_values.h"
#include "layer/stage/stage.h"
#include "tests/support/harness.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class WushuangTest : public LayerTest {
protected:
    void SetUp() override {
        loadModules({"global000", "GlobalDefine", "Commands", "SharedDialogs", "wushuang", "wushuang1"});
        // These three keys get readable words so that joined lines can be spelled out below; a key
        // with no text set shows as the key itself.
        host.text().set("str21125", "need ");
        host.text().set("str21142", " more");
        host.text().set("str21136", "Attack+");
    }
    // Shows a panel as the instance window does, in a window 2023 on the UI root.
    void show(NodePtr panel) {
        host.call([panel] {
            ZUNode* root = ZUBaseScene::getRunningScene()->getUINode();
            NodePtr wnd = root->getChildByTag(2023);
            if (!wnd) {
                wnd = ZUWindow::window();
                root->addChild(wnd, 1, 2023);
            }
            // The window is reused between calls, so the old panel must go first or a path through
            // 12007 would meet two of them.
            wnd->removeChildByTag(12007);
            wnd->addChild(panel, 5, 12007);
        });
    }
    // Gives the fill's share of the back's width, or -1 when either picture is missing, which
    // matches no expected fraction.
    double fill(const std::string& bar) {
        NodePtr back = node(bar);
        NodePtr f = node(bar + "-1");
        return back && f ? f->getContentSize().width / back->getContentSize().width : -1;
    }
    static stguanyin_countAward seal(int32_t level, int32_t have, int32_t need, int entries = 4) {
        stguanyin_countAward r;
        r.idItem = level;
        for (int i = 0; i < entries; ++i) r.guanyin_name.push_back({i == 0 ? 4111 : 1, 10 + i});
        r.usAmount = static_cast<uint32_t>(entries);
        r.NowPass = have;
        r.UpNeedNumber = need;
        r.ChopSalary = 300;
        return r;
    }
};

TEST_F(WushuangTest, SealProgressByLevelAndCounts) {
    struct Case {
        int32_t level, have, need;
        double fill;
        std::string text;
    };
    // 3 of 12 fills a quarter and leaves 9 to get; 30 of 12 stops at 1. With a need of 0 the bar
    // is full for 5 held and empty for none. Level 9 is full even at 0 of 50.
    const Case cases[] = {
        {0, 3, 12, 0.25, "need 9 more"},     {4, 12, 12, 1, L("str21147")},  {4, 30, 12, 1, L("str21147")},
        {4, 0, 0, 0, L("str21147")},         {4, 5, 0, 1, L("str21147")},    {9, 0, 50, 1, L("str21160")},
    };
    for (const Case& c : cases) {
        show(wushuang1::initControl(seal(c.level, c.have, c.need)));
        EXPECT_DOUBLE_EQ(fill("2023-12007-2-11"), c.fill) << c.level << " " << c.have << "/" << c.need;
        EXPECT_EQ(text("2023-12007-2-12"), c.text) << c.level << " " << c.have << "/" << c.need;
    }
    // The panel of the last case, level 9, is still up here.
    ASSERT_TRUE(node("2023-12007-2-5"));
    EXPECT_EQ(node("2023-12007-2-5")->getChildrenCount(), 3u) << "level 9 pictures";
    show(wushuang1::initControl(seal(0, 1, 2)));
    ASSERT_TRUE(node("2023-12007-2-5"));
    EXPECT_EQ(node("2023-12007-2-5")->getChildrenCount(), 0u) << "no seal, no level pictures";
}

TEST_F(WushuangTest, SealLinesAndRequests) {
    show(wushuang1::initControl(seal(2, 1, 5, 6)));
    for (const auto& [path, caption] : {std::pair{"2023-12007-2-6", "str21120"}, std::pair{"2023-12007-2-15", "str21129"},
                                        std::pair{"2023-12007-2-16", "str21127"}, std::pair{"2023-12007-2-17", "str21128"}})
        EXPECT_EQ(text(path), caption) << path;
    EXPECT_EQ(text("2023-12007-2-7"), "Attack+10");
    EXPECT_EQ(text("2023-12007-2-8"), L("str21135") + "11");
    show(wushuang1::initControl(seal(2, 1, 5, 2)));
    EXPECT_EQ(text("2023-12007-2-8"), L("str21135") + "11");
    EXPECT_EQ(text("2023-12007-2-9"), "") << "a missing entry shows an empty line";
    EXPECT_EQ(text("2023-12007-2-10"), "");
    press("2023-12007-2-15");
    // The same button is pressed twice and must send twice, with the indicator closed in between.
    ZUActivityIndicator::close();
    press("2023-12007-2-15");
    ZUActivityIndicator::close();
    press("2023-12007-2-16");
    EXPECT_EQ(takeSentNumbers(), (Texts{"1170 u16:51", "1170 u16:51", "1006 u16:105 u8:1"}));
}

TEST_F(WushuangTest, TokenPanelProgressAndClaim) {
    show(wushuang::initControl({3, 12, 500}));
    EXPECT_EQ(text("2023-12007-2-10"), "str21134") << "the claim button";
    EXPECT_EQ(text("2023-12007-2-11"), "str21133");
    EXPECT_DOUBLE_EQ(fill("2023-12007-2-7"), 0.25);
    EXPECT_EQ(text("2023-12007-2-9"), L("str21132") + "9" + L("str21143") + "500" + L("str21140"));
    EXPECT_EQ(text("2023-12007-2-6"), L("str21131") + "3" + L("str21141"));
    show(wushuang::initControl({12, 12, 500}));
    EXPECT_DOUBLE_EQ(fill("2023-12007-2-7"), 1);
    EXPECT_EQ(text("2023-12007-2-9"), L("str21146"));
    // Nothing held and nothing needed leaves the bar empty, yet the claim below is still sent: the
    // panel does not judge it.
    show(wushuang::initControl({0, 0, 0}));
    EXPECT_DOUBLE_EQ(fill("2023-12007-2-7"), 0);
    press("2023-12007-2-10");
    EXPECT_EQ(takeSentNumbers(), Texts{"1170 u16:49"});
}

}  // namespace
