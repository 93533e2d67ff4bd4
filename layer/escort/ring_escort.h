// The ring escort (module `RingEscort`): the player prepares an envoy of grade 1 to 6 in window
// 5701, sends it along the road of window 5702, and intercepts other players' convoys there. The
// client checks no rule of the event: it shows the state it is sent and sends the player's choices.
//
// Requests are _MSG_USERINFO with a 16-bit sub-action, without the busy indicator (the open request
// excepted): USERINFO_OPEN_CONVOYRING, USERINFO_CLOSE_CONVOY, USERINFO_CONVOYRING_INFO and
// USERINFO_START_RING and USERINFO_FRIENDLIST with nothing more; USERINFO_CALLOUT_GANDALF,
// USERINFO_CALLOUT_HOBBIT, USERINFO_REFRESHCONVOY and USERINFO_ENCOURAGE with u8 0;
// USERINFO_SPEEDUP_CONVOY u8 0, u32 kind (0 the interception cool-down, 1 the own escort);
// USERINFO_RING_BATTLE u32 owner id; USERINFO_FRIEND_HELP u8 0 invite / 2 withdraw, u32 friend id.
// Replies come as LuaData_USERINFO_* sub-messages (bodies after the sub-action):
//   OPEN_CONVOYRING   stOpenConvoy                       CONVOYRING_INFO  stChoiceConvoy
//   TAKERING_INFO     u32 own id, u16 n, n stRingConvoy  ENCOURAGE        str text
//   MEMBER_DEL        u32 owner id                       FRIENDLIST       u16 n, n stFriend
//   MEMBER_CHANGE     u32 owner id, u8 times intercepted FRIEND_HELP      stFriendHelp
//   START_RING        nothing read
//
// Window 5702: 3 envoy choice, 4 GANDALF call-out, 5 level filter, 6 grade-1 filter, 7 close,
// labels 8-10 the counts, 11 the interception cool-down (button 111), 12 the own escort (button
// 121), 13 the call-out badge (1 its text, 2 its time), 14 the road holding the convoys, each
// tagged with its owner's id (its button too): "5702-14-<id>-<id>".
// Window 5701: panels 1-4 (panel 2 holds the help labels 1 and 2), 5 start, 7 friend list, 8
// invite or withdraw, 9 encouragement, 10 new envoy, 12-16 the grades 1-5, 17 HOBBIT call-out,
// rich texts 18-20, the friend pop-up 6002 (list 1, rows tagged with the friend's id).
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kRingMainWndTag = 5702;
inline constexpr int kRingEnvoyWndTag = 5701;
inline constexpr int kRingFriendPopupTag = 6002;
inline constexpr int kRingBadgeTag = 13;
inline constexpr int kRingSpeedUpCoolDownTag = 111;
inline constexpr int kRingSpeedUpOwnTag = 121;
// The road, in plain window units: its length, the lanes' height step and the reach of a press.
inline constexpr double kRingRoadLength = 480;
inline constexpr double kRingLaneStep = 50;
inline constexpr double kRingReach = 30;

// The records keep the names the server gives them; the namespace keeps them apart from the
// provisions escort's and the bosses' records of the same names.
namespace ringescort {

// The player's own escort state.
struct stOpenConvoy {
    uint32_t byRemainConvoy = 0, byRemainHelp = 0, byRemainTake = 0;
    int64_t dwCallTime = 0;
    std::string szCall;
    int64_t dwTakeTime = 0, dwRemainTime = 0;
    std::string szInfo;
    static stOpenConvoy initWithStream(ZUDataTransStream& s);
};

// One convoy on the road.
struct stRingConvoy {
    uint32_t idUser = 0;
    std::string szUserName;
    uint32_t usLev = 0, ucType = 0;
    std::string szConvoy;
    int64_t dwEscortTime = 0, dwRemaintime = 0;
    int64_t nMoney = 0;
    uint32_t usReputation = 0, byTakeTimes = 0, byTotalTimes = 0;
    static stRingConvoy initWithStream(ZUDataTransStream& s);
};

// The envoy choice.
struct stChoiceConvoy {
    std::string szState;
    uint32_t byType = 0;
    std::string szInfo;
    static stChoiceConvoy initWithStream(ZUDataTransStream& s);
};

// A friend who can be invited to help.
struct stFriend {
    uint32_t idUser = 0;
    std::string szName;
    uint32_t usLev = 0, byRemainTimes = 0;
    uint32_t dwRank = 0;
    static stFriend initWithStream(ZUDataTransStream& s);
};

// The state of the help invitation: 0 waiting, 1 accepted, any other none pending.
struct stFriendHelp {
    uint32_t byType = 0;
    std::string szName;
    uint32_t usRemainTime = 0;
    static stFriendHelp initWithStream(ZUDataTransStream& s);
};

// A convoy a press on the road may mean.
struct RingCandidate {
    uint32_t idUser = 0;
    std::string szUserName;
    uint32_t usLev = 0;
};

// The body of the sub-message being delivered; null outside a delivery.
ZUDataTransStream* body();

// A 16-bit count and that many records, read whole; nothing when the count or any record is cut.
template <class Record>
std::optional<std::vector<Record>> readShortCountedList(ZUDataTransStream& s);

}  // namespace ringescort

using ringescort::RingCandidate;
using ringescort::stChoiceConvoy;
using ringescort::stFriendHelp;
using ringescort::stOpenConvoy;
using ringescort::stRingConvoy;

class RingEscort : public Module {
public:
    using stFriend = ringescort::stFriend;
    void load() override;

    // ---- replies
    void recvOpenData();
    void recvInterceptData();
    void delInterceptInfo();
    void updateInterceptInfo();
    void recvConvoyRingData();
    void recvEncourageData();
    void recvFriendListData();
    void recvFriendHelpData();
    void recvCloseWnd();

    // ---- requests
    static void sendOpenRingMsg();
    void sendCloseWindowMsg();
    void openStartRingWndMsg();
    void sendCalloutGandalf();
    void sendSpeenUp(uint32_t kind);
    void sendLanJieMsg();
    void sendRefreshEnvoyMsg();
    void sendCalloutHobbitMsg();
    void sendInspireMsg();
    void sendStartRingMsg();
    void onClickChooseFrend();
    void onClickPleaseFrend();
    void onClickPleaseFrendCancel();

    // ---- window 5702
    void openMainRingWnd(int flag);
    bool createMainWnd();
    std::shared_ptr<ZUWindow> initMainWnd();
    void refreshConvoyInfo();
    void refreshInterceptInfo();
    void showGanDaoFu();
    void onTimer();
    void fitLevel();
    void showOrHideTrash();
    void closeWnd();
    void onClickSpeenUp(int tag);
    void onClickPlayer(int tag);
    void selectPlayer(int index);
    void onClickLanJie(int button);
    void showLanJieTip(uint32_t id);
    void ctrlEvent5702(int tag, int event);
    void ringWndClose();

    // ---- window 5701
    void openStartRingWnd(const stChoiceConvoy& choice);
    bool createChoiceWnd(const stChoiceConvoy& choice);
    std::shared_ptr<ZUWindow> initChoiceWnd();
    void refreshChoiceConvoyInfo(const stChoiceConvoy& choice);
    void refreshEncourageData(const std::string& encourage);
    void showFrendList();
    void refreshFrendHelpNode(const stFriendHelp& help);
    void onSelectItem(int tag);
    void onClickInvite();
    void countFrendTime();
    void ctrlEvent5701(int tag, int event);
    void convoyWndClose();

    // ---- state
    stOpenConvoy m_openConvoy;
    // The convoys of the lists so far, each owner once; the road's refreshes walk them, so that a
    // refresh places only the convoys that came since and those it could not place (no node made).
    PartedList<stRingConvoy, &stRingConvoy::idUser> m_interceptInfos;
    std::optional<uint32_t> selfId;
    std::optional<uint32_t> m_lanJieId;
    std::vector<RingCandidate> m_countList;
    bool m_showTrashFlag = true;
    bool m_fitLevelFlag = false;
    Screen openConvoyWnd{kRingMainWndTag};
    Timer m_countDowns;  // the main window's count-downs, owned by it
    PartedList<stFriend, &stFriend::idUser> m_frendList;
    std::weak_ptr<ZUNode> m_frendNode;
    std::optional<uint32_t> selectFrendId;
    std::weak_ptr<ZULabel> m_frendHelpTimeLabel;
    Timer m_helpTimer;  // the accepted help's count-down, owned by the envoy window
    int64_t m_frendHelpTime = 0;
    Screen m_choiceWnd{kRingEnvoyWndTag};
    AnswerInFlight m_choiceAsked;  // the envoy choice the main window's button asks for
    // Button 8 withdraws while an invitation waits, else it invites.
    bool m_inviteWaiting = false;

private:
    // The holder of the convoy nodes in the open window 5702; null while it is closed.
    ZUNode* convoyRoad() const;
    // The stored convoy of an owner id; null when none is stored.
    stRingConvoy* interceptOf(uint32_t id);
    void placeConvoy(const stRingConvoy& rec, size_t position, ZUNode& road);
    void setCountLabels();
    void markGrade(uint32_t grade);
    void replaceRichText(ZUNode& parent, int tag, const std::string& text, double x, double y, bool centred);
};
