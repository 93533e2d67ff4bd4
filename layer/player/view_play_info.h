// The player view (module "ViewPlayInfo", class PlayerView): window 4421, built from the look at
// another player that the replies of _MSG_PLAYERINFO collect (player_records.h), with the figure
// list, one equipment page per figure, the base, skills, warrior-soul and more tabs, and three
// actions on the looked-at player.
//
// A look is a level-gated request OTHERPLAYDATA_CHECK (u32 player, u32 0, str ""), any number of
// part replies (OTHERPLAYDATA_CHECK) and one end reply (OTHERPLAYDATA_CHECK_END): each part adds
// its figures to the collection, the end opens the window (or keeps the open one) and takes the
// busy indicator down. The more tab asks OTHERPLAYDATA_SOUL_INFO, _WING_INFO, _TRIBE_MAGIC and
// _HORSE_INFO (u32 looked-at player, u32 selected figure); the master button sends
// _MSG_TEACHER_STUDENT ACTION_REQUEST_GET_TEACHER (u32 looked-at player).
//
// Tag 4421 is the guild activity window's too: any window of the tag keeps the view from opening,
// and the view never reads, fills or closes a 4421 it did not open. The open window keeps the figures it was built with
// (at most four: the player and three partners), whatever later parts add to the collection.
//
// Tag paths from the UI root (figure k from 0 to 3):
//   4421-10, -11, -12, -1311    the base, skills, warrior-soul and more tabs
//   4421-13, -8800, -8801       friend request, take as master, take as apprentice
//   4421-9998-k                 row k of the figure list: 1 its background, 2 name, 3 level
//   4421-10000-(k+1)            figure k's equipment page (page box 10000, one page 202 wide):
//                               1 backdrop, 2 body (its foot effect and wings on it), 3 guild,
//                               4 name, 5 level, 6 VIP badge, 7 the cells (-P for position P
//                               1 to 6, its cell below, tagged with the item id once filled),
//                               8 experience bar (1 track, 2 fill: pieces 1 left, 2 middle,
//                               3 right; 3 the label), 9 attribute boxes 1 to 6 (row by row)
//   4421-k                      attribute panel: 10020 head (10021 face, 10022 identity: 1 name,
//                               2 profession, 3 reputation), rows 10026 ... 13332 (1 left, 2
//                               right cell, each with its text box 1)
//   4421-(20+k)                 skill panel: rows 0 to 4 (10009 button, 10007 name, 10008 level)
//   4421-(30+k)                 warrior-soul panel: list 10016, row n from 1, its cell 1 (10109
//                               button, 10007 name, 10009 level, 10008 and 10021 attribute lines)
//   4421-1999                   the more panel: the menu (1991 soul jade, 1992 wings, 1993 legion
//                               skills, the player's id the mount; 1994 its text), the partner
//                               notice (1311 back, 1994 its text), the soul jade or legion view
//                               (list 10016, cell n from 1 with its box 1; 1311 back) or the
//                               wings view (2101 wing frame: 2102 its picture, the wing's item id
//                               its cell, 2103 name; 2105 fashion frame: 2107 caption, the
//                               fashion's type its cell, 2108 name, 2109 addition; 2106 the second
//                               frame with its text 1; 1311 back)
//   4421-9999                   the fashion tip: 1 icon, 2 name, 3 text
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/player/player_records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


inline constexpr int kPlayerViewTag = 4421;
inline constexpr int kBaseTabTag = 10;
inline constexpr int kSkillTabTag = 11;
inline constexpr int kSoulTabTag = 12;
inline constexpr int kMoreTabTag = 1311;  // also the back button of every more view
inline constexpr int kFriendButtonTag = 13;
inline constexpr int kMasterButtonTag = 8800;
inline constexpr int kApprenticeButtonTag = 8801;
inline constexpr int kFigureListTag = 9998;
inline constexpr int kPageBoxTag = 10000;
inline constexpr int kSkillPanelBase = 20;
inline constexpr int kSoulPanelBase = 30;
inline constexpr int kMorePanelTag = 1999;
inline constexpr int kMaxFigures = 4;  // the player and three partners
inline constexpr int kMasterFindingWndTag = 11032;
inline constexpr int kFlowerWndTag = 5908;
// Below the window.
inline constexpr TagPath kViewPageBox{"10000"};

// Figure list rows.
inline constexpr int kRowBackgroundTag = 1;
inline constexpr int kRowNameTag = 2;
inline constexpr int kRowLevelTag = 3;

// Equipment pages.
inline constexpr int kPageBackdropTag = 1;
inline constexpr int kPageBodyTag = 2;
inline constexpr int kPageGuildTag = 3;
inline constexpr int kPageNameTag = 4;
inline constexpr int kPageLevelTag = 5;
inline constexpr int kPageVipTag = 6;
inline constexpr int kPageCellsTag = 7;
inline constexpr int kPageExpTag = 8;
inline constexpr int kPageAttributesTag = 9;
inline constexpr int kExpTrackTag = 1;
inline constexpr int kExpFillTag = 2;
inline constexpr int kExpLabelTag = 3;
inline constexpr int kExpLeftTag = 1;
inline constexpr int kExpMiddleTag = 2;
inline constexpr int kExpRightTag = 3;

// Attribute panels.
inline constexpr int kHeadTag = 10020;
inline constexpr int kFaceTag = 10021;
inline constexpr int kIdentityTag = 10022;
inline constexpr int kIdentityNameTag = 1;
inline constexpr int kIdentityProfessionTag = 2;
inline constexpr int kIdentityReputationTag = 3;
inline constexpr int kCellLeftTag = 1;
inline constexpr int kCellRightTag = 2;
inline constexpr int kCellTextTag = 1;

// Skill and warrior-soul panels.
inline constexpr int kSkillButtonTag = 10009;
inline constexpr int kSkillNameTag = 10007;
inline constexpr int kSkillLevelTag = 10008;
inline constexpr int kSoulListTag = 10016;
inline constexpr int kSoulCellTag = 1;
inline constexpr int kSoulButtonTag = 10109;
inline constexpr int kSoulNameTag = 10007;
inline constexpr int kSoulLevelTag = 10009;
inline constexpr int kSoulFirstLineTag = 10008;
inline constexpr int kSoulSecondLineTag = 10021;

// The more tab.
inline constexpr int kMenuSoulTag = 1991;
inline constexpr int kMenuWingsTag = 1992;
inline constexpr int kMenuLegionTag = 1993;
inline constexpr int kMoreTextTag = 1994;
inline constexpr int kMoreListTag = 10016;
inline constexpr int kMoreBoxTag = 1;
inline constexpr int kWingFrameTag = 2101;
inline constexpr int kWingPictureTag = 2102;
inline constexpr int kWingNameTag = 2103;
inline constexpr int kFashionFrameTag = 2105;
inline constexpr int kSecondFrameTag = 2106;
inline constexpr int kFashionCaptionTag = 2107;
inline constexpr int kFashionNameTag = 2108;
inline constexpr int kFashionAdditionTag = 2109;
inline constexpr int kFrameTextTag = 1;
inline constexpr int kFashionTipTag = 9999;
inline constexpr int kTipIconTag = 1;
inline constexpr int kTipNameTag = 2;
inline constexpr int kTipTextTag = 3;
// Cells of the soul jade and legion views.
inline constexpr int kJadeBackgroundTag = 1;  // its icon is child 1 of it
inline constexpr int kJadeFirstAttributeTag = 100;  // attribute k at 100 + k
inline constexpr int kLegionBackgroundTag = 1;      // the skill's image is child 1 of it
inline constexpr int kLegionLevelTag = 2;
inline constexpr int kLegionBonusTag = 3;

// What the more tab last chose (m_mark_click).
enum MoreView : int { kMoreNone = 0, kMoreSoulJade = 1, kMoreWings = 2, kMoreLegion = 3, kMoreMount = 4 };
// The tab shown (BaseOrSkill).
enum ViewTab : int { kTabBase = 0, kTabSkills = 1, kTabSouls = 2, kTabMore = 3 };

// The look being collected.
struct ViewOtherCollection {
    std::optional<uint32_t> idUser;     // of the last part read
    std::optional<uint32_t> idEudemon;  // of the last part read; nothing reads it
    std::optional<uint32_t> ucAmount;   // absent after a close, 0 after a level-gated request
    std::vector<stViewOtherAll> stOtherBase;
};

class PlayerView : public Module {
public:
    void load() override;

    // ---- the look
    void sendData(uint32_t idUser, uint32_t idEudemon, std::string_view name);
    // One part, the reply's stream behind the sub-action; the last one opens the view.
    void recvData(ZUDataTransStream& dt, bool isLast);
    void Window();
    void wndCloss();
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> newView();
    void releaseControl();

    // ---- the window (view_play_info.cpp)
    // The view the module opened while it stands on the stack; null otherwise.
    std::shared_ptr<ZUWindow> window() const { return m_screen.window(); }
    void BoxView(ZUWindow& wnd);
    void ChangeView(int tag);
    void ListBoxCheck(int itemTag);
    void PageBoxLeftCheck();
    void Addfriend();
    void ViewResName(int tag);
    void onClickTeacherBtn();
    void onclickSureTeacherBtn(int tag);
    void onClickStudentBtn();

    // ---- equipment pages (equipment_pages.cpp)
    void LeftView(ZUWindow& wnd);
    void addBoss();

    // ---- panels (figure_panels.cpp)
    void RightView(ZUWindow& wnd);
    void SkillView(ZUWindow& wnd);
    void Soul(ZUWindow& wnd);

    // ---- the more tab (more_tab.cpp)
    void other_chick();
    void add_click_soul();
    void add_wing_soul();
    void add_click_junt();
    void add_click_mount();
    void kong_node();
    void other_click_soul(const stPlayersoulInfo& record);
    void other_click_junt(const stPlayerttMsg_Info5Info& record);
    void wings_show(const stPlayerstEquipWingInfoInfo& record);
    void show_wings_tip(int tag);
    void showshizhuang(int tag);

    // ---- state
    ViewOtherCollection ViewOtherAll;
    std::vector<uint32_t> m_relo_id;  // the collection's figure ids, in order
    Screen m_screen{kPlayerViewTag};
    std::optional<int> flag;         // the figure shown, from 0
    std::optional<int> BaseOrSkill;  // ViewTab
    std::optional<uint32_t> m_sendrelo;  // the figure shown: second field of the more requests
    int m_mark_click = kMoreNone;
    int m_Value = 0;  // 1 once the partners' pages are built
    // What the open window was built with: the figures (at most four) and whose look it is.
    std::vector<stViewOtherAll> m_figures;
    std::optional<uint32_t> m_lookedAt;

private:
    int figureCount() const { return static_cast<int>(m_figures.size()); }
    // The figure whose id is the second field of the more requests.
    bool partnerSelected() const;
    void sendMoreRequest(uint32_t subAction);
    // Hides panels 0-3, 20-23, 30-33 (and, with rows, unmarks rows 0-3).
    void hideFigurePanels(const std::shared_ptr<ZUWindow>& wnd, bool rows);
    void showFigure(int index, bool scrollBox);
    // A fresh more panel in place of the one there; null without the window.
    std::shared_ptr<ZUDragNode> newMorePanel();
    // The more view of a reply may be drawn: the window is open on the more tab.
    bool moreViewWanted() const;
    // A list view of the more tab (soul jade, legion skills): the cells, then the back button.
    void showListView(const std::function<void(ZUListBox&)>& fillCells);
    void buildPage(ZUNode& box, const stViewOtherAll& figure, int j);
};

// The global entry of the tab switch (the back buttons of the more views use it).
void get_fun_ChangeView(int tag);
void ViewPlayInfo_recvData(ZUDataTransStream& dt, bool isLast);
void other_click_soul(const stPlayersoulInfo& record);
void other_click_junt(const stPlayerttMsg_Info5Info& record);
void wings_show(const stPlayerstEquipWingInfoInfo& record);
