// The player pop-up menu's shield entry under each popup's rule, with and without its button, and
// the entries that only tell.
#include "host/kit/main_interface.h"
#include "host/kit/node.h"
#include "layer/honours/honours.h"
#include "tests/support/harness.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Shields = std::vector<std::pair<std::string, bool>>;

// The list and the button are members because press changes the list in place and fetches the
// button through a callback; the checks read both afterwards.
class PlayerMenuTest : public LayerTest {
protected:
    void SetUp() override { loadModules({"global000", "Commands"}); }
    // Makes a new button for each press, so no title or font size carries over from the case
    // before. Without one, the callback is still passed but returns null.
    void shield(const Names& before, bool withButton, const player_menu::ShieldRule& rule) {
        list = before;
        button = withButton ? ZUButton::button() : nullptr;
        run([&] { player_menu::press(10108, 7, "Ann", list, [this] { return button; }, rule); });
    }
    const Shields& told() { return host.chat().shieldCalls(); }

    Names list;
    std::shared_ptr<ZUButton> button;
};

TEST_F(PlayerMenuTest, TheShieldFollowsEachPopupsRule) {
    using Rule = player_menu::ShieldRule;
    // The three rules differ in whether the list may change without a button, whether the title's
    // size is set, and whether the chat hears the real state or a plain true.
    const Rule rankings{.toggleWithoutButton = false, .titleFontSize = std::nullopt, .tellBlockedState = false};
    const Rule contests{.toggleWithoutButton = false, .titleFontSize = 13, .tellBlockedState = true};
    const Rule towerRush{.toggleWithoutButton = true, .titleFontSize = std::nullopt, .tellBlockedState = false};
    struct Case {
        const char* what;
        player_menu::ShieldRule rule;
        Names before;
        bool withButton;
        Names after;
        std::string title;  // "" without a button
        double titleSize;   // the title's font size after the press (the button's own is 0)
        bool toldChat;
    };
    // Reading a row: "contests: free" starts with Ann blocked, the press empties the list, the
    // title becomes "str0324" at size 13, and the chat hears false. The same act under the tower
    // rush rule tells the chat true.
    const std::vector<Case> cases{
        {"rankings: block", rankings, {"Bo"}, true, {"Bo", "Ann"}, "str0104", 0, true},
        {"rankings: free the first of two", rankings, {"Ann", "Bo", "Ann"}, true, {"Bo", "Ann"}, "str0324", 0, true},
        {"rankings: no button", rankings, {}, false, {}, "", 0, true},
        {"contests: free", contests, {"Ann"}, true, {}, "str0324", 13, false},
        {"contests: block", contests, {}, true, {"Ann"}, "str0104", 13, true},
        {"contests: no button", contests, {}, false, {}, "", 0, false},
        {"tower rush: no button", towerRush, {}, false, {"Ann"}, "", 0, true},
        {"tower rush: free without button", towerRush, {"Ann"}, false, {}, "", 0, true},
        {"tower rush: block", towerRush, {}, true, {"Ann"}, "str0104", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chat's calls pile up over the cases, so each press is measured against the count
        // before it and must add exactly one, even where the list stays as it was.
        const size_t calls = told().size();
        shield(c.before, c.withButton, c.rule);
        EXPECT_EQ(list, c.after);
        if (c.withButton) {
            EXPECT_EQ(button->getTitle(), c.title);
            EXPECT_DOUBLE_EQ(button->getTitleFontSize(), c.titleSize);
        }
        EXPECT_EQ(told().size(), calls + 1);
        EXPECT_EQ(told().back(), (std::pair<std::string, bool>{"Ann", c.toldChat}));
    }
}

TEST_F(PlayerMenuTest, TitlesAndTheEntriesThatOnlyTell) {
    const Names keys{"str0317", "str0318", "str0319", "str0320", "str0321", "str0322", "str0323", "str0324"};
    // Runs through tags 10101 to 10108; the last is the shield entry with its title for a player
    // who is not blocked.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(player_menu::titleKey(10101 + i, false), keys[static_cast<size_t>(i)]);
    EXPECT_EQ(std::string(player_menu::titleKey(10108, true)), "str0104");
    // Being blocked must not change the title of an ordinary entry.
    EXPECT_EQ(std::string(player_menu::titleKey(10104, true)), "str0320");
    list = {"Bo"};
    // 10105 and 10107 only show a message, while 10100 and 10109 lie just outside the menu and do
    // nothing. Four presses therefore leave two messages.
    for (int tag : {10105, 10107, 10100, 10109})
        run([&] { player_menu::press(tag, 7, "Ann", list, [] { return std::shared_ptr<ZUButton>(); }, {}); });
    EXPECT_EQ(takeMessages(), (Names{"str6192", "str6192"}));
    EXPECT_TRUE(takeSent().empty());
    // Bo was put in beforehand to show that none of these presses touches the list.
    EXPECT_EQ(list, Names{"Bo"});
    EXPECT_TRUE(told().empty());
}

}  // namespace
