/*
 * Tests the defeat guidance from the server's reply to the window, its arrows and the effect of a
 * tap. advice() builds a reply and guid() delivers it, which only stores it; isVisible() then asks
 * as the host would and thereby opens window 2401. The results are read through node paths, the
 * sent messages, the main interface's recorded actions and the count of battles removed. That
 * count shows whether the close handler ran, so it matters which steps close the window.
 */
#include "layer/guide/lose_guidance.h"

#include "host/game/battle_manager.h"
#include "host/host.h"
#include "host/kit/main_interface.h"
#include "layer/guide/guide_windows_test.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kPhoto = 5000;        // its image, open
constexpr uint32_t kOtherType = 999;     // an unlock type without an effect of its own

// The defaults give a function whose image exists, so a case names only what it is about.
struct Function {
    uint8_t open;
    uint32_t lockType;
    uint32_t photo = kPhoto;
    std::string describe = "stronger";
};

class LoseGuidanceTest : public GuideWindowsTest {
protected:
    void SetUp() override {
        load({"LoseGuidance"});
        // A function without its image is left out of the window, so both forms are supplied: 5000
        // for open, 5100 for not yet open.
        addImages({"MainInterfaceImg/5000.png", "MainInterfaceImg/5100.png", "img/new00070.png", "img/new00072.png",
                   "img/new00073.png"});
    }
    // The recommended function and the list entries have the same four fields, one after the
    // other; a one-byte count stands between them.
    static BodyBuilder advice(const Function& top, const std::vector<Function>& list) {
        BodyBuilder b;
        b.u16(GUID_COPY_FAILE).u8(top.open).u32(top.lockType).u32(top.photo).str(top.describe);
        b.u8(static_cast<uint32_t>(list.size()));
        for (const Function& f : list) b.u8(f.open).u32(f.lockType).u32(f.photo).str(f.describe);
        return b;
    }
    // Consecutive types make each button's tag tell its place: place 5 carries type 1004.
    static std::vector<Function> open(int n, uint32_t firstType = 1000) {
        std::vector<Function> out;
        for (int i = 0; i < n; ++i) out.push_back({1, firstType + static_cast<uint32_t>(i)});
        return out;
    }
    // More than a query: when advice is stored, this opens the window or fills the open one again.
    bool isVisible() {
        bool shown = false;
        host.call([&] { shown = LoseGuidance_IsVisible(); });
        return shown;
    }
    std::shared_ptr<ZUPageScrollBox> box() const {
        return ZUTypeCast::castNodeToPageScrollBox(node("2401-2401-2401-11"));
    }
    // The places (1 ...) of the entries on each page.
    std::vector<std::vector<int>> placesByPage() const {
        // Gives an empty result both without a window and without pages, so the tests check
        // isVisible() or the page count separately.
        std::vector<std::vector<int>> out;
        if (auto b = box())
            for (const auto& page : b->getChildren()) {
                std::vector<int> places;
                for (const auto& slot : page->getChildren()) places.push_back(slot->getTag());
                out.push_back(places);
            }
        return out;
    }
    // Page and place both count from 1, and the place runs on across pages: entry 5 is 2-5, not
    // 2-1.
    std::string slotPath(int page, int place) const {
        return "2401-2401-2401-11-" + std::to_string(page) + "-" + std::to_string(place);
    }
    int battlesRemoved() { return BattleProcessor::getSingleton()->battlesRemoved(); }
};

TEST_F(LoseGuidanceTest, TheListGoesFourToAPageNumberedAcrossPages) {
    struct Case {
        int n;
        std::vector<std::vector<int>> pages;
    };
    // The counts lie around the page size of four, where an error in rounding would show: 4 fills
    // one page, 5 begins a second.
    const Case cases[] = {
        {0, {}},
        {1, {{1}}},
        {4, {{1, 2, 3, 4}}},
        {5, {{1, 2, 3, 4}, {5}}},
        {12, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        guid(advice({1, UNLOCK_TYPE_EQUIP_STRENGTHEN}, open(c.n)));
        ASSERT_TRUE(isVisible());
        EXPECT_EQ(placesByPage(), c.pages);
        EXPECT_EQ(layerModule<LoseGuidance>()->m_PageTotal, static_cast<int>(c.pages.size()));
        const double w = box()->getContentSize().width;
        EXPECT_DOUBLE_EQ(box()->getScrollContentSize().width, w * static_cast<double>(c.pages.size()));
        for (size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_DOUBLE_EQ(box()->getChildren()[p]->getPosition().x, w * static_cast<double>(p));
            // Looks at the last entry of each page. On page 2 of 5 entries that is place 5, with
            // button 1004 and the number 5 on its disc.
            const int place = c.pages[p].back();
            const std::string slot = slotPath(static_cast<int>(p) + 1, place);
            EXPECT_TRUE(node(slot + "-" + std::to_string(1000 + place - 1))) << "its button, by unlock type";
            auto disc = node(slot + "-3");
            ASSERT_TRUE(disc);
            EXPECT_EQ(disc->getChildren().front()->displayText(), std::to_string(place));
        }
        EXPECT_TRUE(node("2401-2401-20-" + std::to_string(UNLOCK_TYPE_EQUIP_STRENGTHEN)));
        EXPECT_EQ(text("2401-2401-21-1"), "stronger");
        // Takes the window down so that the next case builds a new one.
        host.call([] { removeWindowCtrlByTag(2401); });
    }
}

TEST_F(LoseGuidanceTest, TheArrowsPageWithinTheList) {
    // Nine entries make three pages, so both ends and a middle page are reached.
    guid(advice({1, UNLOCK_TYPE_BOOK}, open(9)));
    ASSERT_TRUE(isVisible());
    // The box counts its pages from 0, the module from 1.
    auto pageShown = [&] { return box()->getPageIndex() + 1; };
    const char* left = "2401-2401-2401-1";
    const char* right = "2401-2401-2401-2";
    struct Step {
        const char* arrow;
        int page;
    };
    // Starts with a left press on page 1 and presses once more at either end, where the page must
    // stay as it is.
    for (const Step s : {Step{left, 1}, Step{right, 2}, Step{right, 3}, Step{right, 3}, Step{left, 2}, Step{left, 1},
                         Step{left, 1}}) {
        press(s.arrow);
        EXPECT_EQ(pageShown(), s.page);
        // The module's page and the box's offset are separate state, so both are compared after
        // each press.
        EXPECT_EQ(layerModule<LoseGuidance>()->m_Page, s.page);
    }
    EXPECT_FALSE(box()->scroll(1)) << "no swiping: the arrows page";

    // The window is still open on page 1, so this also covers refilling it with an empty list.
    guid(advice({1, UNLOCK_TYPE_BOOK}, {}));
    ASSERT_TRUE(isVisible());
    press(right);
    EXPECT_EQ(layerModule<LoseGuidance>()->m_Page, 0) << "no pages: the right arrow stays on page 0";
    press(left);
    // From 0 the left arrow goes to 1, as it does from any page without one before it.
    EXPECT_EQ(layerModule<LoseGuidance>()->m_Page, 1);
    EXPECT_EQ(box()->getPageCount(), 0) << "the arrows change nothing visible";
}

TEST_F(LoseGuidanceTest, ATapOnAnOpenFunctionClosesTheWindowAndLeadsToItsScreen) {
    struct Case {
        uint32_t lockType;
        Calls sent;
        Calls actions;  // the main interface's
        bool indicator;
    };
    // The handlers for talent, elf guard and hunt pass on the unlock type itself, which is why 80,
    // 76 and 15 appear in the results. The last case has no effect of its own and merely closes
    // the window.
    const Case cases[] = {
        {UNLOCK_TYPE_EQUIP_STRENGTHEN, {"_MSG_MATERIALMADE u16:82 u32:0"}, {}, true},
        {UNLOCK_TYPE_USER_TALENT, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:80"}, {}, true},
        {UNLOCK_TYPE_ELFGUARD, {"_MSG_USERINFO u16:USERINFO_PUSH_UNLOCK u16:76"}, {}, true},
        {UNLOCK_TYPE_BOOK, {"_MSG_SKILLSTUDY u16:3 u32:" + std::to_string(Hero::getSingleton()->getID())}, {}, true},
        {UNLOCK_TYPE_IMMORTALITY, {}, {"onClickHero(1)"}, false},
        {UNLOCK_TYPE_TRAIN, {}, {"onClickHero(2)"}, false},
        {UNLOCK_TYPE_HUNT, {}, {"onClickTarot(15)"}, false},
        {UNLOCK_TYPE_RECRUITPARTNER, {"_MSG_USERINFO u16:USERINFO_FUNCTION_PATHING u8:1"}, {}, false},
        {kOtherType, {}, {}, false},
    };
    auto mi = GameScene::getMainInterface();
    ASSERT_TRUE(mi);
    int removed = 0;
    for (const Case& c : cases) {
        for (bool fromList : {false, true}) {
            SCOPED_TRACE(std::to_string(c.lockType) + (fromList ? " in the list" : " recommended"));
            // The flag would otherwise carry over from a case that showed the indicator.
            host.indicator().shown = false;
            const Function f{1, c.lockType};
            // In the list the function stands second, behind one of type 7, so the tap must find
            // the right button and not just the first. The recommended one then has type 1000,
            // which leads nowhere.
            guid(fromList ? advice({1, kOtherType + 1}, {{1, 7}, f}) : advice(f, {}));
            ASSERT_TRUE(isVisible());
            // The recorded actions pile up over the cases, so only those added after this point
            // are compared.
            const size_t actionsBefore = mi->actions().size();
            press(fromList ? slotPath(1, 2) + "-" + std::to_string(c.lockType)
                           : "2401-2401-20-" + std::to_string(c.lockType));
            EXPECT_EQ(onStack(2401), 0);
            // Nine cases, each run twice, come to 18 closings, one battle removal apiece.
            EXPECT_EQ(battlesRemoved(), ++removed) << "the close handler ran";
            EXPECT_FALSE(isVisible()) << "the advice is forgotten";
            EXPECT_EQ(takeSent(), c.sent);
            EXPECT_EQ(indicatorShown(), c.indicator);
            EXPECT_EQ(Calls(mi->actions().begin() + static_cast<long>(actionsBefore), mi->actions().end()), c.actions);
        }
    }
}

TEST_F(LoseGuidanceTest, AFunctionNotYetOpenShowsItsOtherImageAndIgnoresTaps) {
    // Photo 4242 has no image, so the hunt entry gets no slot although it is open.
    guid(advice({0, UNLOCK_TYPE_EQUIP_STRENGTHEN}, {{0, UNLOCK_TYPE_BOOK}, {1, UNLOCK_TYPE_HUNT, 4242}}));
    ASSERT_TRUE(isVisible());
    const std::string top = "2401-2401-20-" + std::to_string(UNLOCK_TYPE_EQUIP_STRENGTHEN);
    auto button = ZUTypeCast::castNodeToButton(node(top));
    ASSERT_TRUE(button);
    // 5000 + 100: the image for a function not yet open.
    EXPECT_EQ(button->getTitleImage(), RES("MainInterfaceImg/5100.png"));
    press(top);
    press(slotPath(1, 1) + "-" + std::to_string(UNLOCK_TYPE_BOOK));
    // Had either tap been taken, the window would be gone, since closing is the first thing a tap
    // does.
    EXPECT_EQ(onStack(2401), 1);
    EXPECT_EQ(takeSent(), Calls{}) << "no practice-skill query";
    EXPECT_EQ(placesByPage(), (std::vector<std::vector<int>>{{1}})) << "a function without its image is left out";
    EXPECT_EQ(tagsAt("2401-2401-20"), (std::vector<int>{UNLOCK_TYPE_EQUIP_STRENGTHEN, 2}))
        << "the button and its badge";
}

// Checks the lookup first and then the window, where a badge is child 2 of its slot: place 1 has
// one, place 2 does not.
TEST_F(LoseGuidanceTest, BadgesGoByUnlockType) {
    EXPECT_EQ(LoseGuidance::badgeOf(UNLOCK_TYPE_EQUIP_STRENGTHEN), "img/new00070.pn");
    EXPECT_EQ(LoseGuidance::badgeOf(UNLOCK_TYPE_USER_TALENT), "img/new00072.pn");
    EXPECT_EQ(LoseGuidance::badgeOf(UNLOCK_TYPE_TRAIN), "img/new00070.pn");
    EXPECT_EQ(LoseGuidance::badgeOf(UNLOCK_TYPE_IMMORTALITY), "img/new00070.pn");
    EXPECT_EQ(LoseGuidance::badgeOf(UNLOCK_TYPE_BOOK), std::nullopt);
    guid(advice({1, UNLOCK_TYPE_BOOK}, {{1, UNLOCK_TYPE_USER_TALENT}, {1, UNLOCK_TYPE_HUNT}}));
    ASSERT_TRUE(isVisible());
    EXPECT_EQ(text(slotPath(1, 1) + "-2"), RES("img/new00072.pn"));
    EXPECT_FALSE(node(slotPath(1, 2) + "-2"));
}

TEST_F(LoseGuidanceTest, TheHostAsksForAdviceAndWhetherItCanShow) {
    call("LoseGuidance_SendFailMsg");
    EXPECT_EQ(takeSent(), Calls{"_MSG_USER_GUID u16:GUID_COPY_FAILE"});
    EXPECT_FALSE(indicatorShown());

    // The 7 makes sure that the 0 read back was written by the call and was not there already.
    host.reCall().setnID(7);
    call("LoseGuidance_IsVisible");
    EXPECT_EQ(host.reCall().getnID(), 0) << "nothing stored yet";
    EXPECT_EQ(onStack(2401), 0);

    guid(advice({1, UNLOCK_TYPE_BOOK}, open(2)));
    // Neither reply opens anything. The second replaces the recommended function and the list
    // together, so two pages from five entries must appear, not one from two.
    guid(advice({1, UNLOCK_TYPE_HUNT}, open(5, 2000)));  // the later advice stands
    call("LoseGuidance_IsVisible");
    EXPECT_EQ(host.reCall().getnID(), 1);
    EXPECT_TRUE(node("2401-2401-20-" + std::to_string(UNLOCK_TYPE_HUNT)));
    EXPECT_EQ(placesByPage(), (std::vector<std::vector<int>>{{1, 2, 3, 4}, {5}}));

    call("LoseGuidance_IsVisible");  // asked again while it shows: the same window
    EXPECT_EQ(onStack(2401), 1);
    EXPECT_EQ(host.reCall().getnID(), 1);

    host.call([] { removeAllWindwoController(); });  // closed by other means
    // The close handler runs on this way out as well, so the advice is gone and the next question
    // is answered with 0.
    EXPECT_EQ(battlesRemoved(), 1);
    call("LoseGuidance_IsVisible");
    EXPECT_EQ(host.reCall().getnID(), 0);
}

TEST_F(LoseGuidanceTest, CutShortAdviceIsNotStoredAndACutShortListKeepsItsWholeEntries) {
    const std::vector<uint8_t> full = advice({1, UNLOCK_TYPE_BOOK, kPhoto, "ab"}, {{1, 1000, kPhoto, "cd"}}).bytes();
    // 2 + 13 + 1 = 16 bytes. The last 4 in the brackets is the text: a 16-bit length and the two
    // characters "ab".
    const size_t headEnd = 2 + (1 + 4 + 4 + 4) + 1;  // sub-action, recommended function, count
    // Runs up to and including the full length, so the uncut body is covered too.
    for (size_t len = 0; len <= full.size(); ++len) {
        SCOPED_TRACE(len);
        host.deliverReply(_MSG_USER_GUID, std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(len)));
        const bool stored = isVisible();
        EXPECT_EQ(stored, len >= headEnd);
        // An entry whose body ends where its description begins is kept (the text absent).
        const bool entry = len == full.size() || len == headEnd + (1 + 4 + 4);
        const std::vector<std::vector<int>> places = entry ? std::vector<std::vector<int>>{{1}}
                                                           : std::vector<std::vector<int>>{};
        if (stored) {
            EXPECT_EQ(placesByPage(), places);
        }
        // Closed after each length, so the next body is shown in a new window.
        host.call([] { removeWindowCtrlByTag(2401); });
    }
}

}  // namespace
