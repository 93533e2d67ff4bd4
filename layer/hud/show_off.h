// The show-off picker (module "DisplayInterface"): a player shows off one of their own partners,
// titles or achievements in a chat line. The host calls an opener by name
// (showDisplayPartnerWnd, showDisplayTitleWnd, showDisplayAchievementWnd); the layer asks the
// server for the player's list of that kind (_MSG_USERINFO, 16-bit USERINFO_SHOW_INFO, byte kind,
// u32 id, busy indicator), gathers the answer's parts (sub-messages LuaData_USERINFO_SHOW_INFO,
// then LuaData_USERINFO_SHOW_END for the last part), lists it in window 7007, and on a pick
// appends a token (a letter and the entry's id) to the chat input "9000-21-7" of the host's chat
// window. Achievements take two steps: a category, then an achievement of that category, in a
// second picker over the first. For the links that chat lines carry, the host asks the link
// answers of link_tokens.h, built from the lists kept here.
//
// Tag paths of a picker: "7007-4" the divider, "7007-4-2" the heading, "7007-4-1" the list's
// frame and "7007-4-1-3" the list, its rows (package node 101) holding image 1 and label 2.
#pragma once

#include "host/kit/layout.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Kinds of a show-off list.
inline constexpr int SHOW_KIND_PARTNER = 1;
inline constexpr int SHOW_KIND_TITLE = 2;
inline constexpr int SHOW_KIND_ACHIEVEMENT_TYPE = 3;  // achievement categories
inline constexpr int SHOW_KIND_ACHIEVEMENT = 4;       // the achievements of one category

inline constexpr int kShowOffWindowTag = 7007;
inline constexpr int kShowOffRowNode = 101;              // the row of layout package 7007
inline constexpr TagPath kShowOffChatInputPath{"9000-21-7"};  // the host's chat window's

struct InfoShow {
    uint32_t idActor = 0;  // the partner's actor id (partner links only)
    uint32_t id = 0;       // partner, title, category or achievement
    uint32_t idPhoto = 0;
    std::string szName;
    std::string nLV;  // level text, not shown
    bool operator==(const InfoShow&) const = default;
    static InfoShow initWithStream(ZUDataTransStream& s);
};

// One part of an answer.
struct Msg_tInfo18 {
    uint8_t ucType = 0;  // the kind; any value but 1 to 3 counts as achievements of a category
    uint8_t ucNumber = 0;
    std::vector<InfoShow> stInfoShow;  // the entries that arrived whole (at most ucNumber)
    bool operator==(const Msg_tInfo18&) const = default;
    // Nothing when the body ends before the kind and count; an entry cut short ends the list.
    static std::optional<Msg_tInfo18> initWithStream(ZUDataTransStream& s);
};

// The kept lists, each the parts received for that kind in order of arrival.
struct DisplayMsg {
    std::vector<Msg_tInfo18> partner, title, achievement;
    int nowMark = 0;     // the kind of the last part kept
    uint32_t nowID = 0;  // the last entry id handled
};

class DisplayInterface : public Module {
public:
    void load() override;
    static DisplayInterface* get();

    DisplayMsg m_displayMsg;

    // Keeps a part: partners, titles and categories join their list; the parts of one answer
    // with achievements of a category are gathered into the achievement list, which the first of
    // them empties (so it no longer holds the categories).
    void AcceptDisplayMsg(const Msg_tInfo18& part);
    // The last part of an answer has been kept.
    void endAnswer() { m_gatheringAchievements = false; }
    // The kept list of a kind (1 partners, 2 titles, any other the achievement list).
    const std::vector<Msg_tInfo18>& keptList(int kind) const;
    std::vector<Msg_tInfo18>& keptList(int kind);

private:
    bool m_gatheringAchievements = false;  // an answer with achievements of a category is open
};

// ---- host entries: empty the kept list of that kind and ask for it
void showDisplayPartnerWnd();
void showDisplayTitleWnd();
void showDisplayAchievementWnd();

// ---- sub-message subscribers
void recvShowBegin();  // a part before the last: kept
void recvShowEnd();    // the last part: closes the busy indicator, then showDisplayWnd

// Keeps the part and opens a picker listing the kept list of its kind.
void showDisplayWnd(const Msg_tInfo18& record);
// Appends a token to the chat input; nothing without the chat input.
void insertDisplay(const std::string& token);
