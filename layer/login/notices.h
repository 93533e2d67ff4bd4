// System notices (module `Announcement`): the notices window 7002 with the server's update notices
// beside its event notices (a list of running events; pressing one opens its screen), and the
// history window 7004 of earlier notice versions.
//
// The server sends the notices on its own: the notice texts (sub-action 2) are kept, the event
// notice (3) then fills the open window or opens it (on the map scene, not on PvP maps), after the
// first-login welcome check. The settings window asks for them again (showAnnouncementWnd). A
// history delivery (parts 4, the last part 5) opens the history window; a pick there asks for that
// version's notices. The history records add up while the program runs: each delivery's window
// lists the versions of every delivery so far, in arrival order, and replaces the history window
// that an earlier delivery opened.
//
// Closing the notices window opens the seven-day gift when its mark is set, applies the saved
// light-effect setting (from client version 345) and clears the contest-server flag (from 365).
//
// _MSG_SYSTEM_NOTICE, 8-bit sub-action first:
//   request 2  u32 version wanted (0: the current notices)
//   reply 2    tMsg_Info1: u32 dwVersion, string szInfo
//   reply 3    tMsg_Info2: u8 n, then n x (u32 nUnlock, u32 idPhoto, string szName, string szDescribe)
//   reply 4, 5 tMsg_Info3: u8 n, then n x u32 version (4 a part, 5 the last part)
//
// Tag paths: "7002-6" the notice text, "7002-9" the event list (each row's button tagged with its
// unlock type), buttons "7002-3" events and "7002-10" close; "7004-1-3" the history list. The
// automatic opening waits while a notices window stands; the opening on demand does not look for
// one (it stands a new one, and the module follows the newest).
#pragma once

#include "host/kit/node.h"
#include "host/kit/navigation.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <string>
#include <vector>

class ZUDataTransStream;

inline constexpr int kNoticesWndTag = 7002;
inline constexpr int kNoticeHistoryWndTag = 7004;  // a node of the layout package 7002
inline constexpr int kAutoNoticesSceneVersion = 340;
inline constexpr int kAutoNoticesPvpVersion = 365;
inline constexpr int kNoticesLightVersion = 345;
inline constexpr int kNoticesContestVersion = 365;
inline constexpr int kMapSceneTag = 2;

// Records read in field order; an absent string reads as "". A list keeps only the entries that
// were there in full.
struct tMsg_Info1 {
    uint32_t dwVersion = 0;
    std::string szInfo;
    static tMsg_Info1 initWithStream(ZUDataTransStream& s);
};

struct tMsg_Info2_info {
    uint32_t nUnlock = 0;  // the unlock or event type that a press on the row opens
    uint32_t idPhoto = 0;
    std::string szName;
    std::string szDescribe;
    static tMsg_Info2_info initWithStream(ZUDataTransStream& s);
};

struct tMsg_Info2 {
    uint8_t ucAmount = 0;
    std::vector<tMsg_Info2_info> stInfo;
    static tMsg_Info2 initWithStream(ZUDataTransStream& s);
};

struct tMsg_Info3 {
    uint8_t ucAmount = 0;
    std::vector<uint32_t> dwVersions;
    static tMsg_Info3 initWithStream(ZUDataTransStream& s);
};

class Announcement : public Module {
public:
    void load() override;

    void recvAnnouncement();
    void creatAnnouncementWnd();
    void showAnnouncementWnd();
    void clearAnnouncementTabel();

    std::vector<tMsg_Info1> data1;
    std::vector<tMsg_Info2> data2;  // only the first one is ever listed
    // Every history record received, in arrival order; nothing clears them.
    std::vector<tMsg_Info3> data3;

private:
    std::shared_ptr<ZUWindow> createWnd();
    void onClickActivity();
    void CloseWnd();
    void creatAnnouncement();
    void creatVersionMenu();
    void onHistoryEvent(int tag, int event);
    void pickVersion(int listTag, int item, int index);
    void ranAnnouncementWndClose();

    Screen m_screen{kNoticesWndTag, Screen::Guard::Own};
    Screen m_history{kNoticeHistoryWndTag, Screen::Guard::Own};  // replaced by each delivery's
    std::vector<uint32_t> m_historyRows;  // the versions of the history window's rows, in order
};

// Opens the notices window automatically when the gates allow (after each event notice).
void creatAnnouncementWnd();
// Opens the notices window on demand and asks for the current notices.
void showAnnouncementWnd();
// Clears the notices (host entry).
void Announcement_clearAnnouncementTabel();
// An event row's press: opens the screen of that unlock or event type.
void Announcement_onClickActive(int64_t tag);
