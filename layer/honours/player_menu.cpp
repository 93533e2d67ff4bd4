// The player pop-up menu that the popups 4404 share (the rankings', the contests' and the tower
// rush's): what each of its eight buttons does for the popup's player.
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "layer/arena/arena.h"
#include "layer/framework/game_values.h"
#include "layer/friend/friend.h"
#include "layer/honours/honours.h"
#include "layer/player/player.h"
#include "layer/team/team.h"

#include <algorithm>
#include <array>

namespace player_menu {

namespace {
// The shield button has no entry here because its title depends on whether the player is blocked;
// titleKey picks that one itself.
constexpr std::array<const char*, kButtons - 1> kTitles{"str0317", "str0318", "str0319", "str0320",
                                                        "str0321", "str0322", "str0323"};

// Flips the name in the caller's list, retitles the button and tells the chat. Without a button
// the list changes only if the rule allows it, but the chat is told either way.
void toggleShield(const std::string& name, std::vector<std::string>& blocked,
                  const std::function<std::shared_ptr<ZUButton>()>& shieldButton, const ShieldRule& rule) {
    const std::shared_ptr<ZUButton> button = shieldButton ? shieldButton() : nullptr;
    if (button || rule.toggleWithoutButton) {
        const auto it = std::find(blocked.begin(), blocked.end(), name);
        const bool block = it == blocked.end();
        // Erases the first match only: {"Ann", "Bo", "Ann"} becomes {"Bo", "Ann"}.
        if (block) blocked.push_back(name);
        else blocked.erase(it);
        if (button) {
            button->setTitle(L(block ? "str0104" : "str0324"));
            if (rule.titleFontSize) button->setTitleFontSize(F(*rule.titleFontSize));
        }
    }
    // Runs after the flip, so a rule with tellBlockedState reports the new state; the other rules
    // report true even when the name was just freed.
    if (ChatProcessor* chat = ChatProcessor::getSingleton())
        chat->setShield(name, rule.tellBlockedState ? isBlocked(blocked, name) : true);
}
}  // namespace

// The blocked flag matters for the shield tag alone. Tag 10104 gives index 3, "str0320"; a tag
// outside the menu gives "".
const char* titleKey(int tag, bool blocked) {
    if (tag == kShieldTag) return blocked ? "str0104" : "str0324";
    const int i = tag - kFirstTag;
    return i >= 0 && i < static_cast<int>(kTitles.size()) ? kTitles[static_cast<size_t>(i)] : "";
}

bool isBlocked(const std::vector<std::string>& blocked, const std::string& name) {
    return std::find(blocked.begin(), blocked.end(), name) != blocked.end();
}

// The name is a copy, so changing the blocked list cannot alter it before the chat is told.
void press(int tag, uint32_t id, std::string name, std::vector<std::string>& blocked,
           const std::function<std::shared_ptr<ZUButton>()>& shieldButton, const ShieldRule& rule) {
    switch (tag) {
        case 10101: ViewPlayInfo_sendData(id, 0, ""); break;
        case 10102: BattleTeam5::onBtnInvite(id); break;
        case 10103: gTalkTo(name); break;
        case 10104: gAddFriend(id, name); break;
        case 10105:
        case 10107: showMessage(L("str6192")); break;
        case 10106: send_Dekaron(id); break;
        case kShieldTag: toggleShield(name, blocked, shieldButton, rule); break;
        default: break;
    }
}

}  // namespace player_menu
