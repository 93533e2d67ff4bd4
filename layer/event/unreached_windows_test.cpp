/*
 * Feeds the offline prompt, the activity-points window and the placeholder list with messages and
 * direct calls, then checks what the host, the window stack and the nodes show. SetUp loads the
 * three modules by name, since their handlers and entries are registered on loading.
 */
#include "host/game/pay.h"
#include "layer/event/event_fixture.h"

namespace {

struct Entry {
    uint32_t done, most;
    // A text that is not set is left out of the body altogether, so an entry without one belongs
    // at the end: bytes after it would be read as its text.
    std::optional<std::string> text;
};

class UnreachedWindowsTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        loadModules({"offlinePrompt", "Kits", "ownInterface"});
        host.traceLog().clear();
    }
    std::string prompt(const std::vector<Entry>& entries) {
        ZUPay::getSingleton()->clearCalls();
        BodyBuilder b;
        b.u8(static_cast<uint32_t>(entries.size()));
        for (const Entry& e : entries) {
            b.u32(e.done).u32(e.most);
            if (e.text) b.str(*e.text);
        }
        subMessage(LuaData_USERINFO_OFFLINE_PROMPT, b);
        return ZUPay::getSingleton()->getOfflinePromptMSG();
    }
};

TEST_F(UnreachedWindowsTest, TheOfflinePromptListsWhatIsLeft) {
    const std::string gap(14, ' ');
    struct Case {
        std::vector<Entry> entries;
        std::string text;
    };
    // Keys without a text stand for themselves, which is why strny013 to strny015 appear in the
    // results. Entries with done at or above most vanish, as 5 of 5 and 6 of 5 do in the second
    // case.
    const std::vector<Case> cases{
        {{}, "strny015"},
        {{{5, 5, "Quiz"}, {6, 5, "Boss"}}, "strny015"},
        {{{3, 5, "Quiz"}}, "Quiz" + gap + "2strny013\nstrny014"},
        {{{3, 999, "Quiz"}}, "Quiz" + gap + "3strny013\nstrny014"},
        {{{7, 5, "Quiz"}, {1, 4, "Boss"}}, "Boss" + gap + "3strny013\nstrny014"},
        {{{1, 5, "Quiz"}, {0, 2, "Boss"}}, "Quiz" + gap + "4strny013\nBoss" + gap + "2strny013\nstrny014"},
    };
    for (const Case& c : cases) EXPECT_EQ(prompt(c.entries), c.text);
    // An entry without its text adds nothing; a record cut inside an entry hands nothing over.
    EXPECT_EQ(prompt({{1, 5, std::nullopt}}), "strny015");
    ZUPay::getSingleton()->clearCalls();
    // The count promises two entries, but the second ends after its first number. The complete
    // first one would have shown 4 left, yet it is not handed over either.
    subMessage(LuaData_USERINFO_OFFLINE_PROMPT, BodyBuilder().u8(2).u32(1).u32(5).str("Quiz").u32(1));
    EXPECT_TRUE(ZUPay::getSingleton()->calls().empty());
}

TEST_F(UnreachedWindowsTest, TheActivityPointsWindowAsksOnceAndItsHandlerClosesTheIndicator) {
    run([] { Kits_showKitsWnd(); });
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{7024});
    ASSERT_TRUE(node("7024"));
    EXPECT_EQ(node("7024")->getChildrenCount(), 0u);
    EXPECT_EQ(takeSentNumbers(), Texts{"1705 u16:0"});
    reply(_MSG_ACTIVE, BodyBuilder().u16(1));
    EXPECT_FALSE(indicatorShown());
    ASSERT_TRUE(node("7024"));
    EXPECT_EQ(node("7024")->getChildrenCount(), 0u);
}

TEST_F(UnreachedWindowsTest, ThePlaceholderListRefillsAndOnlyRowOneLeads) {
    // The row adds these two pictures only when both can be found.
    host.resources().addVirtualFile("active/new00869.png");
    host.resources().addVirtualFile("img/new00398.png");
    run([] { ownInterface_init(3); });
    // The refill has to replace the three rows, not add to them.
    run([] { ownInterface_init(2); });
    EXPECT_EQ(stackTags(), std::vector<int>{12011});
    auto list = ZUTypeCast::as<ZUListBox>(node("12011-525"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->itemCount(), 2);
    for (auto [path, caption] : {std::pair{"12011-525-1-2-10", "str3305"}, {"12011-525-2-2-20", "str3305"}})
        EXPECT_EQ(text(path), caption) << path;
    // Row 2's button leaves the window open; row 1's, pressed next, closes it.
    press("12011-525-2-2-20");
    EXPECT_EQ(stackTags(), std::vector<int>{12011});
    press("12011-525-1-2-10");
    tick(0.1);
    EXPECT_EQ(stackTags(), std::vector<int>{}) << "closed, then the cornucopia is asked for";
    // Opens the window afresh: zero rows still give a list node, just without items.
    run([] { ownInterface_init(0); });
    ASSERT_TRUE(ZUTypeCast::as<ZUListBox>(node("12011-525")));
    EXPECT_EQ(ZUTypeCast::as<ZUListBox>(node("12011-525"))->itemCount(), 0);
}

TEST_F(UnreachedWindowsTest, TheHostOpensTheActivityPointsWindowByName) {
    call("Kits.showKitsWnd");
    EXPECT_EQ(stackTags(), std::vector<int>{7024});
}

}  // namespace
