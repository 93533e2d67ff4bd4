/*
 * Builds and runs the three pop-ups shown for a contact: a player, a friend, and a master or
 * apprentice. They share one base, which makes the window with its empty labels, then fills in the
 * record and a grid of buttons; each pop-up differs in its tags and in the button list it hands to
 * open. The button actions work on the record held in m_userData and check each optional field
 * they need, doing nothing when it is absent. Free functions at the end pass calls from elsewhere
 * on to the pop-up modules.
 */
#include "layer/friend/contact_popups.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/main_interface.h"
#include "host/sys/resources.h"
#include "layer/arena/arena.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/friend/new_friends.h"
#include "layer/hud/hud.h"
#include "layer/player/player.h"
#include "layer/team/team.h"

#include <string>

LAYER_MODULE(NewFriends4);
LAYER_MODULE(NewFriends5);
LAYER_MODULE(NewFriends6);

namespace {

constexpr const char* kProfessionKey = "str8004";
constexpr const char* kLevelKey = "str3263";
constexpr const char* kGuildKey = "str3264";
constexpr const char* kRankKey = "str3265";  // a format with the rank as its one value
constexpr const char* kChallengeInTeamKey = "str21210";
constexpr const char* kPrisonKey = "str20047";
constexpr double kPaneWidth = 260, kPaneHeight = 180;
constexpr double kButtonWidth = 70, kButtonHeight = 28;

// The current map lies in the cheat-prison group: its id rounded down to a hundred.
bool onPrisonMap() {
    // The integer division drops the last two digits, so map 1234 is compared as 1200. Without a
    // map object the answer is no.
    GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton();
    return map && map->getMapID() / 100 * 100 == MAP_CHEAT_PROSON;
}

void sendTeamLeave() { Request(_MSG_TEAM, MSG_TEAM_LEAVE).send(false); }

}  // namespace

// ---- the shared pop-up

bool ContactPopup::isOpen() const { return m_screen.isOpen(); }

void ContactPopup::onCloseBtnClick() { m_screen.close(); }

// Makes the parts that do not depend on the record. The tags come from m_layout, so one builder
// serves all three pop-ups, and fill later finds the controls by those same tags.
std::shared_ptr<ZUWindow> ContactPopup::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(m_layout.windowTag);
    wnd->setContentSize({SX(480), SY(320)});
    // The handlers capture the lookup m_running and not `this`: the pop-up is fetched when the
    // event comes, and a null result makes the handler do nothing.
    wnd->luaSetSelectorOnClose([running = m_running] {
        if (ContactPopup* m = running()) m->releaseControl();
    });
    wnd->addChild(newCloseButton(m_layout.closeTag, [running = m_running](int) {
        if (ContactPopup* m = running()) m->onCloseBtnClick();
    }));
    auto pane = ZUDragNode::node();
    pane->setFrameType(ZUDragNode::EnumFrameTypeRound);
    pane->setDragEnabled(false);
    pane->setContentSize({SX(kPaneWidth), SY(kPaneHeight)});
    pane->setAnchorPoint(ANCHOR_CENTER);
    // With its centre as anchor, the 260 by 180 pane sits in the middle of the 480 by 320 window.
    pane->setPosition(SX(240), SY(160));
    wnd->addChild(pane, 0, kPopupPaneTag);
    // If the default portrait does not load there is no portrait node, and fill then leaves the
    // profession line empty too.
    if (auto portrait = ZUImage::imageWithFile(kDefaultPortrait)) {
        portrait->setPosition(SX(15), SY(110));
        pane->addChild(portrait, 0, m_layout.portraitTag);
    }
    // Five empty lines, 18 units apart from y 160 down to 88, with consecutive tags: name,
    // profession, level, guild and rank, the offsets 0 to 4 that fill uses.
    for (int i = 0; i < 5; ++i) addLabel(*pane, "", 12, 90, 160 - 18 * i, std::nullopt, m_layout.nameTag + i);
    return wnd;
}

// Needs the pane on screen and a record; without either, not even the buttons are added. Fields
// the record lacks leave their label as initControl made it.
void ContactPopup::fill(const std::vector<Button>& buttons) {
    auto pane = m_screen.at(kContactPopupPane);
    if (!pane || !m_userData) return;
    int column = 0;
    for (const Button& b : buttons) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setTitle(b.titleKey ? L(b.titleKey) : std::string());
        button->setContentSize({SX(kButtonWidth), SY(kButtonHeight)});
        // Three buttons to a row, filled from the left. The fifth button has column 4, so it lands
        // at x 10 + 82 * 1 = 92 and y 45 - 34 * 1 = 11.
        button->setPosition(SX(10 + 82 * (column % 3)), SY(45 - 34 * (column / 3)));
        button->luaSetSelectorOnClicked(b.press);
        pane->addChild(button, 0, b.tag);
        ++column;
    }
    const PopupRecord& r = *m_userData;
    auto label = [&](int offset) { return at<ZULabel>(pane, m_layout.nameTag + offset); };
    if (auto name = label(0); name && r.szName) name->setString(*r.szName);
    auto profession = label(1);
    auto portrait = at<ZUImage>(pane, m_layout.portraitTag);
    // The portrait and the profession name go together: both controls, an idPhoto and a known
    // profession are needed before either changes.
    if (profession && portrait && r.idPhoto)
        if (const Profession* p = professionOf(r.idPhoto)) {
            // An image that does not resolve keeps the default portrait, while the profession name
            // is still set.
            if (const std::string path = RES(p->portrait); !path.empty()) portrait->setImage(path);
            profession->setString(L(kProfessionKey) + L(p->nameKey));
        }
    if (auto level = label(2); level && r.nLev) level->setString(L(kLevelKey) + std::to_string(*r.nLev));
    if (auto guild = label(3); guild && r.szLabourUnion) guild->setString(L(kGuildKey) + *r.szLabourUnion);
    if (auto rank = label(4); rank && r.dwRanking) rank->setString(formatTextKey(kRankKey, *r.dwRanking));
}

// The name is not needed here, only the id, and the pop-up stays open.
void ContactPopup::lookUser() {
    if (m_userData && m_userData->idUser) ViewPlayInfo_sendData(*m_userData->idUser, 0, "");
}

// A record without a name ends the call before the close, so the pop-up then stays even when
// andClose is set.
void ContactPopup::talkUser(bool andClose) {
    if (!m_userData || !m_userData->szName) return;
    gTalkTo(*m_userData->szName);
    if (andClose) onCloseBtnClick();
}

// Sends both id and name, unlike the typed-name dialog, which sends 0 for the id. The pop-up stays
// open afterwards.
void ContactPopup::applyFriend() {
    if (m_userData && m_userData->idUser && m_userData->szName)
        sendFriendNameRequest(MSG_FRIEND_APPLY, *m_userData->idUser, *m_userData->szName);
}

void ContactPopup::blacklistUser() {
    if (!m_userData || !m_userData->idUser || !m_userData->szName) return;
    // Sent before the close, so the record need not outlive the pop-up.
    sendFriendNameRequest(MSG_FRIEND_ADD_BLACKNAME, *m_userData->idUser, *m_userData->szName);
    onCloseBtnClick();
}

void ContactPopup::mailUser() {
    if (!m_userData || !m_userData->szName) return;
    openSendMailWnd(*m_userData->szName);
    onCloseBtnClick();
    // The friends window, the friends module's, whether or not the mailbox opened.
    REMOVE_CTRL_BY_TAG(kFriendsWndTag);
}

// Someone in a team, as leader or member, is asked first; anyone else, or a missing hero object,
// goes straight to the challenge. Neither way closes the pop-up here.
void ContactPopup::challengeUser() {
    Hero* hero = Hero::getSingleton();
    if (hero && (hero->iSATeamLeader() || hero->isATeamMember())) {
        // onSureEnterChallenge: leave the team first, then challenge whom the pop-up still shows.
        askYesNo(L(kChallengeInTeamKey), [running = m_running] {
            // The leave request goes out on a yes whatever has become of the pop-up; the challenge
            // follows only if the module and a record with an id are still there. The record is
            // read at the answer, not at the press.
            sendTeamLeave();
            ContactPopup* m = running();
            if (m && m->m_userData && m->m_userData->idUser) send_Dekaron(*m->m_userData->idUser);
        });
        return;
    }
    if (m_userData && m_userData->idUser) send_Dekaron(*m_userData->idUser);
}

void ContactPopup::formTeam() {
    // Tested before the record, so on a prison map the message appears even when no player is set.
    if (onPrisonMap()) {
        showMessage(L(kPrisonKey));
        return;
    }
    if (!m_userData || !m_userData->idUser) return;
    Hero* hero = Hero::getSingleton();
    // Without a hero object the invitation carries 0 as the inviter's id.
    BattleTeam_inviteFriendToTeam(hero ? hero->getID() : 0, *m_userData->idUser);
    if (hero) hero->stopAutoMove();
    onCloseBtnClick();
}

// ---- the player pop-up

NewFriends4::NewFriends4()
    : ContactPopup({kPlayerPopupTag, 1, 6, 7}, [] { return static_cast<ContactPopup*>(layerModule<NewFriends4>()); }) {}

// Only the last button depends on the type: the blacklist type offers removal from the blacklist,
// any other type offers adding to it. With four buttons, that one starts the second row.
void NewFriends4::showNewFriends4Wnd(const std::optional<PopupRecord>& data, int type) {
    const bool blacklisted = type == TMPE_BLACK_FRIEND_TYPE;
    open<&NewFriends4::buildPopup>(data, {
                   {2, "str3258", on<&NewFriends4::onLookUserBtnClick>()},
                   {3, "str3259", on<&NewFriends4::onTalkUserBtnClick>()},
                   {4, "str3260", on<&NewFriends4::onAddFriendBtnClick>()},
                   blacklisted ? Button{5, "str3262", on<&NewFriends4::onBtnDeleteBlackFrend>()}
                               : Button{5, "str3261", on<&NewFriends4::onAddBlackFriendBtnClick>()},
               });
}

// Removal goes by id alone, so a record without a name is enough here, while blacklistUser needs
// both.
void NewFriends4::onBtnDeleteBlackFrend() {
    if (!m_userData || !m_userData->idUser) return;
    sendFriendIdRequest(MSG_FRIEND_DEL_BLACKNAME, *m_userData->idUser);
    onCloseBtnClick();
}

// ---- the friend pop-up

NewFriends5::NewFriends5()
    : ContactPopup({kFriendPopupTag, 2, 3, 10}, [] { return static_cast<ContactPopup*>(layerModule<NewFriends5>()); }) {}

// Six buttons fill two rows of three in the order given; the tags only name them and do not affect
// their position.
void NewFriends5::showNewFriends5Wnd(const std::optional<PopupRecord>& data) {
    open<&NewFriends5::buildPopup>(data, {
                   {4, "str3258", on<&NewFriends5::onLookUserBtnClick>()},
                   {5, "str3259", on<&NewFriends5::onTalkUserBtnClick>()},
                   {6, "str3267", on<&NewFriends5::onBtnMail1>()},
                   {7, "str3268", on<&NewFriends5::onBtnChallenge>()},
                   {8, "str3269", on<&NewFriends5::onBtnFormTeam>()},
                   {9, "str3261", on<&NewFriends5::onAddBlackFriendBtnClick>()},
               });
}

// ---- the master and apprentice pop-up

NewFriends6::NewFriends6()
    : ContactPopup({kMasterPopupTag, 2, 3, 10}, [] { return static_cast<ContactPopup*>(layerModule<NewFriends6>()); }) {}

void NewFriends6::load() {
}

// The first five buttons match the friend pop-up's; the sixth keeps tag 9 in both cases, and
// isTeacher picks its title and action.
void NewFriends6::showNewFriends6Wnd(const std::optional<PopupRecord>& data, bool isTeacher) {
    open<&NewFriends6::buildPopup>(data, {
                   {4, "str3258", on<&NewFriends6::onLookUserBtnClick>()},
                   {5, "str3259", on<&NewFriends6::onTalkUserBtnClick>()},
                   {6, "str3267", on<&NewFriends6::onBtnMail1>()},
                   {7, "str3268", on<&NewFriends6::onBtnChallenge>()},
                   {8, "str3269", on<&NewFriends6::onBtnFormTeam>()},
                   isTeacher ? Button{9, "strwira00005", on<&NewFriends6::onClickDropTeacher>()}
                             : Button{9, "strwira00008", on<&NewFriends6::onClickDropStudent>()},
               });
}

// Asks first, with a question that depends on which side is dropped. The answer handler captures
// only the flag and looks the module up again, so it gives up quietly if the module, the record or
// the id is gone by then.
void NewFriends6::dropRelation(bool teacher) {
    askYesNo(L(teacher ? "strwira00028" : "strwira00027"), [teacher] {
        auto* m = layerModule<NewFriends6>();
        if (!m || !m->userData() || !m->userData()->idUser) return;
        // Copied before the close below, because the request is sent after the pop-up has been
        // told to close.
        const uint32_t id = *m->userData()->idUser;
        m->onCloseBtnClick();
        teacher ? sendDropTeacherMsg(id) : sendDropStudentMsg(id);
    });
}

// The player id is the only field; the action code alone tells this request from the student one.
void NewFriends6::sendDropTeacherMsg(uint32_t playerId) {
    Request(_MSG_TEACHER_STUDENT, ACTION_DELETE_TEACHER).u32(playerId).send();
}

void NewFriends6::sendDropStudentMsg(uint32_t playerId) {
    Request(_MSG_TEACHER_STUDENT, ACTION_DELETE_STUDENT).u32(playerId).send();
}

// ---- the globals

void NewFriends4_showNewFriends4Wnd(const std::optional<PopupRecord>& data, int type) {
    // Without the module the call does nothing, and the same holds for the two functions below.
    if (auto* m = layerModule<NewFriends4>()) m->showNewFriends4Wnd(data, type);
}

void NewFriends5_showNewFriends5Wnd(const std::optional<PopupRecord>& data) {
    if (auto* m = layerModule<NewFriends5>()) m->showNewFriends5Wnd(data);
}

void NewFriends6_showNewFriends6Wnd(const std::optional<PopupRecord>& data, bool isTeacher) {
    if (auto* m = layerModule<NewFriends6>()) m->showNewFriends6Wnd(data, isTeacher);
}
