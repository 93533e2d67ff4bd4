// The contact pop-ups: small action windows over the friends window (or the master panel) for one
// contact, each working on the one record its opener hands over and forgetting it on close.
//   NewFriends4, window 4302: a temporary friend, blacklisted or nearby player (view, talk, apply,
//                blacklist; on the blacklist the last becomes remove from the blacklist)
//   NewFriends5, window 4303: a friend (view, talk, mail, challenge, form a team, blacklist)
//   NewFriends6, window 11030: the player's master or an apprentice (as 4303, with leave the master
//                or dismiss the apprentice in place of blacklist)
// While a pop-up's tag is open (its own pop-up or another window of the tag) a further open request
// is ignored; a pop-up reads and closes only its own window. A pop-up closes on a touch outside it,
// and an action that hands the player on to another screen closes it.
//
// Tag paths: "<window>-101" the pane holding the portrait, the labels (name, profession, level,
// guild, arena rank) and the action buttons; the close button is the window's own child.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/friend/contacts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kPlayerPopupTag = 4302;  // also the event hub's timed-event window
inline constexpr int kFriendPopupTag = 4303;
inline constexpr int kMasterPopupTag = 11030;
inline constexpr int kPopupPaneTag = 101;
inline constexpr TagPath kContactPopupPane{"101"};

// MSG_TEAM_LEAVE (_MSG_TEAM: leave the team) is in layer/framework/commands.h.

// What the pop-ups share: building, opening, filling and closing the window, and the actions.
class ContactPopup : public Module {
public:
    struct Layout {
        int windowTag;
        int closeTag;
        int portraitTag;
        int nameTag;  // then profession, level, guild and rank, one tag each after it
    };
    struct Button {
        int tag;
        const char* titleKey;
        ClickHandler press;
    };

    const std::optional<PopupRecord>& userData() const { return m_userData; }
    bool isOpen() const;
    // Closes the pop-up; its close callback then forgets the record.
    void onCloseBtnClick();
    void releaseControl() { wndClose(); }
    void wndClose() { m_userData.reset(); }

protected:
    ContactPopup(Layout layout, std::function<ContactPopup*()> running)
        : m_layout(layout), m_running(std::move(running)), m_screen(layout.windowTag) {}
    // Opens for the record with these buttons on the pane; false when nothing was opened (no
    // record, the tag open already, no window or navigation stack). Build is the pop-up module's
    // own buildPopup, which the Screen calls on that module only when the pop-up can open.
    template <auto Build>
    bool open(const std::optional<PopupRecord>& data, const std::vector<Button>& buttons) {
        if (!data) return false;
        if (!m_screen.open<Build>(Screen::How::Popup, *data)) {
            // An open pop-up keeps what it shows; one that could not go up keeps no record.
            if (!m_screen.isOpen()) m_userData.reset();
            return false;
        }
        fill(buttons);
        return true;
    }
    // The window for the record, which it keeps.
    std::shared_ptr<ZUWindow> build(const PopupRecord& data) {
        m_userData = data;
        return initControl();
    }

    // ---- actions on the record; each does nothing without the fields it needs
    void lookUser();              // the player view; stays open
    void talkUser(bool andClose); // the private chat
    void applyFriend();           // MSG_FRIEND_APPLY; stays open
    void blacklistUser();         // MSG_FRIEND_ADD_BLACKNAME, then closes
    void mailUser();              // the compose page; closes, and closes the friends window
    void challengeUser();         // asks "str21210" first while the player is in a team
    void formTeam();              // refused with "str20047" on the prison map

    Layout m_layout;
    std::function<ContactPopup*()> m_running;  // this module in the running layer
    std::optional<PopupRecord> m_userData;
    Screen m_screen;

private:
    std::shared_ptr<ZUWindow> initControl();
    void fill(const std::vector<Button>& buttons);
};

class NewFriends4 : public ContactPopup {
public:
    NewFriends4();
    void load() override {}
    // type: 2 temporary friend, 3 blacklisted, 4 nearby player.
    void showNewFriends4Wnd(const std::optional<PopupRecord>& data, int type);
    std::shared_ptr<ZUWindow> buildPopup(const PopupRecord& data) { return build(data); }
    void onLookUserBtnClick() { lookUser(); }
    void onTalkUserBtnClick() { talkUser(false); }
    void onAddFriendBtnClick() { applyFriend(); }
    void onAddBlackFriendBtnClick() { blacklistUser(); }
    void onBtnDeleteBlackFrend();  // MSG_FRIEND_DEL_BLACKNAME, then closes
};

class NewFriends5 : public ContactPopup {
public:
    NewFriends5();
    void load() override {}
    void showNewFriends5Wnd(const std::optional<PopupRecord>& data);
    std::shared_ptr<ZUWindow> buildPopup(const PopupRecord& data) { return build(data); }
    void onLookUserBtnClick() { lookUser(); }
    void onTalkUserBtnClick() { talkUser(true); }
    void onBtnMail1() { mailUser(); }
    void onBtnChallenge() { challengeUser(); }
    void onBtnFormTeam() { formTeam(); }
    void onAddBlackFriendBtnClick() { blacklistUser(); }
};

class NewFriends6 : public ContactPopup {
public:
    NewFriends6();
    void load() override;
    void showNewFriends6Wnd(const std::optional<PopupRecord>& data, bool isTeacher);
    std::shared_ptr<ZUWindow> buildPopup(const PopupRecord& data) { return build(data); }
    void onLookUserBtnClick() { lookUser(); }
    void onTalkUserBtnClick() { talkUser(true); }
    void onBtnMail1() { mailUser(); }
    void onBtnChallenge() { challengeUser(); }
    void onBtnFormTeam() { formTeam(); }
    // Button 9: asks, then on yes closes and sends the leave or dismiss request.
    void onClickDropTeacher() { dropRelation(true); }
    void onClickDropStudent() { dropRelation(false); }
    // _MSG_TEACHER_STUDENT ACTION_DELETE_TEACHER (or ACTION_DELETE_STUDENT) with the id; busy
    // indicator shown.
    static void sendDropTeacherMsg(uint32_t playerId);
    static void sendDropStudentMsg(uint32_t playerId);

private:
    void dropRelation(bool teacher);
};
