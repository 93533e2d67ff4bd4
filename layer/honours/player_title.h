// The titles window (module `PlayerTitle`, window 7003 from its layout): the titles the player owns,
// one kind on each of three tab pages, three to a page of a sideways list; a title is selected and
// worn, and the worn title switched between shown and hidden over the hero's figure. The module
// also keeps that figure title up to date while the window is closed: at login, when the worn
// title changes (_MSG_NAME 28) and when a show or hide is answered.
//
// _MSG_MAGICINFO, 16-bit sub-actions (the host posts the replies as sub-messages):
//   MSG_MAGICS_QUERY_TITLE    44  request: u8 kind 1 to 3; reply (LuaData_MSG_MAGICS_QUERY_TITLE):
//                                 u16 count, then u32 id, str name, str text, u32 icon; u8 last (0: more parts)
//   MSG_MAGICS_SAVE_TITLE     45  request: u32 title id (wear it)
//   MSG_MAGICS_LOGIN_TITLE    46  reply (LuaData_MSG_MAGICS_LOGIN_TITLE): str name, u8 hidden, u32 icon
//   MSG_MAGICS_SHOW_TITLE     47  request: u8 1 hide, 0 show (no busy indicator);
//                                 reply (LuaData_MSG_MAGICS_SHOW_TITLE): u32 icon
//   MSG_MAGICS_CURRENT_TITLE      reply (LuaData_MSG_MAGICS_CURRENT_TITLE): u32 id, u8 hidden; its
//                                 number is chosen in commands.h
// _MSG_NAME (8-bit sub-action) NAMEACT_USER_DESIGNATION 28: str title name, u32 icon.
//
// Tag paths from the UI root:
//   7003-1                     the tab control; its pages 100, 101, 102 (kinds 1, 2, 3)
//   7003-1-<page>-1, -2        the wear and show-or-hide buttons; -4 the "no titles" text
//   7003-1-<page>-3-<i>-<j>    list page i (from 1) of the page box, cell j (from 1, node 104): 1 its
//                              icon frame, 2 its name, 0 its text, j its button (over 1 and 2 for
//                              j 1 and 2: find it by kind)
// The window is found by its own handle: an opening while it stands takes it again.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t MSG_MAGICS_QUERY_TITLE = 44;
inline constexpr uint32_t MSG_MAGICS_SAVE_TITLE = 45;
inline constexpr uint32_t MSG_MAGICS_LOGIN_TITLE = 46;
inline constexpr uint32_t MSG_MAGICS_SHOW_TITLE = 47;
inline constexpr uint32_t NAMEACT_USER_DESIGNATION = 28;

namespace title {
inline constexpr int kWindowTag = 7003;
inline constexpr int kTabsTag = 1;
inline constexpr int kFirstPageTag = 100;
inline constexpr int kWearTag = 1;
inline constexpr int kShowTag = 2;
inline constexpr int kBoxTag = 3;
inline constexpr int kEmptyTag = 4;
inline constexpr int kCellNode = 104;
inline constexpr int kPerPage = 3;
inline constexpr int kFigureSlot = 3;  // the title's slot over the hero's figure
inline constexpr TagPath kTabs{"1"};
}  // namespace title

struct stTieleInfo {
    uint32_t idTitle = 0;  // 0 cannot be worn
    std::string szTitleName;
    std::string szDesignation;
    uint32_t idPhoto = 0;
    static stTieleInfo initWithStream(ZUDataTransStream& s);
};

// The node of a title over the hero's figure: the icon "Skill/<icon>.png" with the name on it;
// null when the icon is missing.
NodePtr newFigureTitle(uint32_t icon, const std::string& name);

class PlayerTitle : public Module {
public:
    static PlayerTitle* get();
    void load() override;

    void showPlayerTitleWnd();
    void onPageSelected(int tabs, int page);
    void onButton(int tag);
    void onSelectTitle(int j);
    void onWear();
    void onShowOrHide();
    void onWndClose();

    // ---- replies
    void recvQueryPlayerTitle();
    void recvPlayerTitleInfo();
    void recvLoginPlayerTitle();
    void recvPlayerTitleShow();
    void recvPlayerTitleName();

    std::vector<stTieleInfo> titlemsg;
    std::optional<int> mark;           // list index (from 1) of the selected title
    std::optional<int> btnIsVisible;   // 0 shown, 1 hidden
    Screen m_screen{title::kWindowTag, Screen::Guard::Own};

private:
    NodePtr currentPage() const;
    std::shared_ptr<ZUButton> showButton() const;
    void drawTitles(ZUNode& page);
    void setCellFrame(int j, int frameType);
    void sendQuery(int kind);
};
