// The partner window (module `BlowRecruit`, window 7020): three tabbed pages, the partners the
// hero has and the three battle places (page 0, blow_recruit.cpp), the partners that can be won
// over (page 1, recruit_page.cpp) and the transformation generals (page 2, generals.h); and the
// training window 6001 pushed above it (train_window.cpp), through which a recruitable partner is
// won over.
//
// Requests (_MSG_EUDEMONINFO unless named; 16-bit sub-action first, busy indicator after each):
//   _MSG_USERINFO USERINFO_FORMATION   u32 partner id, u8 place (0 rest, 1 to 3 a battle place)
//   EUDEMONSHOW_RECRUIT_PARTNER_LIST   u16 255, u8 255, u8 0, u8 0
//   EUDEMONSHOW_TRAIN_INFO             u32 partner type
//   EUDEMONSHOW_TRAIN_EUDEMONTYPE      u8 training kind - 1, u32 partner type
//   EUDEMONSHOW_RECRUIT_PARTNER        u32 partner type
// Replies, as sub-messages (host/net/routing.h): RECRUIT_PARTNER_LIST and its _END (u16 page,
// u8 per page, u8 type, u8 clan, u16 pages, u8 count, stPartnerInfo each; page 1000 goes to the
// treasure hunt whole), RECRUIT_PARTNER (u32 type recruited), SHOW_EUDEMONTYPE (one
// stPartnerInfo), TRAIN_INFO (u32 friendliness, u32 maximum, three strings), TRAIN_EUDEMONTYPE
// (u32 friendliness, u32 maximum). The line-up request has no reply handler: the host keeps the
// line-up and calls BlowRecruit_refresh.
//
// Tag paths from the UI root:
//   7020-10003            the title picture           7020-5918742   the close button
//   7020-1                the page control; pages 1, 2, 3 (indexes 0, 1, 2)
//   7020-1-1-1            own-partner page: 10003 background, 8 / 10 / 9 battle places 1 / 2 / 3
//                         (each holding a red label 1 while locked, or the figure 1 of the
//                         partner there: 4000 + i touch area, 3000 + i rest, 3 to 5 view)
//   7020-1-1-1-2          the list panel: 3 and 4 heading, 7 the list, 10011 up, 10012 down;
//                         row i: 2 face, 3 name, 4 level, 5000 + i fight; placeholders 10001 ...
//   7020-1-2-2            recruit page: 4 background, 1 the card box, 3 reputation heading (1 the
//                         number on it), 10006 previous, 10007 next
//   7020-1-2-2-1-P-N      card N (from 1) on box page P (from 0): 2 head box (3 face, 1100 + N
//                         once the face resolves; 4 name), 2000 + N recruit, 6 text
//   6001-1                the training panel: 2-3 text, 4 bar, 5 filled part (6 count), 7 upper
//                         row (9 label, 11 and 12 kinds 2 and 4), 8 lower row (10 label, 13 and 16
//                         kinds 1 and 3), 14 recruit, 15 return
// The training window is guarded on its own window: a recruit button does nothing while it stands.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/partner/partner.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// ---- sub-actions of _MSG_EUDEMONINFO (the partner family)
inline constexpr uint32_t EUDEMONSHOW_RECRUIT_PARTNER_LIST = 47;
inline constexpr uint32_t EUDEMONSHOW_RECRUIT_PARTNER = 49;
inline constexpr uint32_t EUDEMONSHOW_TRAIN_INFO = 66;
inline constexpr uint32_t EUDEMONSHOW_TRAIN_EUDEMONTYPE = 67;
inline constexpr uint32_t EUDEMONSHOW_RECRUIT_PARTNER_LIST_END = 1001;  // agreed with the server
inline constexpr uint32_t EUDEMONSHOW_SHOW_EUDEMONTYPE = 1002;          // agreed with the server

inline constexpr int kPartnerWndTag = 7020;
inline constexpr int kTrainWndTag = 6001;
inline constexpr int kTreasureHuntPage = 1000;  // a recruit list of this page is the treasure hunt's

// The training state of the partner the training window shows.
struct stEudemonTrainInfo {
    int32_t nFrinedly = 0;
    int32_t nMaxFrinedly = 0;
    std::string szDescribe;  // rich text, shown
    std::string szDescribe1, szDescribe2;
};

class BlowRecruit : public Module {
public:
    // ---- own-partner page
    static constexpr int kTitleTag = 10003;
    static constexpr int kCloseTag = 5918742;
    static constexpr int kPagesTag = 1;
    static constexpr int kContentTag = 1;         // the own-partner page's and the generals' content
    static constexpr int kRecruitContentTag = 2;  // the recruit page's content
    static constexpr int kOwnBackgroundTag = 10003;
    static constexpr int kListPanelTag = 2;
    static constexpr int kListTag = 7;
    static constexpr int kListUpTag = 10011;
    static constexpr int kListDownTag = 10012;
    static constexpr int kPlaceTags[3] = {8, 10, 9};  // battle places 1, 2, 3
    static constexpr int kPlaceLabelTag = 1;
    static constexpr int kFigureTag = 1;
    static constexpr int kFigureButtonBase = 4000;
    static constexpr int kRestButtonBase = 3000;
    static constexpr int kViewButtonFirst = 3;
    static constexpr int kFightButtonBase = 5000;
    static constexpr int kPlaceholderBase = 10000;
    static constexpr int kListRowsShown = 4;
    // ---- recruit page
    static constexpr int kRecruitBackgroundTag = 4;
    static constexpr int kCardBoxTag = 1;
    static constexpr int kReputationTag = 3;
    static constexpr int kReputationNumberTag = 1;
    static constexpr int kPreviousTag = 10006;
    static constexpr int kNextTag = 10007;
    static constexpr int kCardsPerPage = 3;
    static constexpr int kFaceButtonBase = 1100;
    static constexpr int kRecruitButtonBase = 2000;
    // ---- training window
    static constexpr int kTrainPanelTag = 1;
    static constexpr int kTrainRecruitTag = 14;
    static constexpr int kTrainReturnTag = 15;

    // ---- tag paths below window 7020
    static constexpr TagPath kPages{"1"};
    static constexpr TagPath kOwnPage{"1-1-1"};      // the own-partner page's content
    static constexpr TagPath kPartnerList{"1-1-1-2-7"};
    static constexpr TagPath kRecruitPage{"1-2-2"};  // the recruit page's content
    static constexpr TagPath kCardBox{"1-2-2-1"};
    // ---- and below window 6001
    static constexpr TagPath kTrainPanel{"1"};
    static constexpr TagPath kTrainText{"1-2-3"};
    static constexpr TagPath kTrainBar{"1-4"};
    static constexpr TagPath kTrainFill{"1-5"};
    static constexpr TagPath kTrainCount{"1-5-6"};
    static constexpr TagPath kTrainRecruit{"1-14"};
    static constexpr TagPath kTrainReturn{"1-15"};

    void load() override;

    // ---- the window (blow_recruit.cpp)
    void showBlowRecruitWnd();
    void showBlowRecruitWnd1();
    std::shared_ptr<ZUWindow> initControl();
    // The window with its title picture.
    std::shared_ptr<ZUWindow> initTitledControl();
    void releaseControl();
    void wndCloss();
    void onClickedMultipage(int tag, int pageIndex);
    void breakToFirst();

    // ---- own-partner page (blow_recruit.cpp)
    void refreshPartnerInfo();
    void onFightBtn(int tag);
    void onRestBtn(int tag);
    void onFigureBtn(int tag);
    void onViewBtn(int tag);
    void onListItemSelected(int listTag, int itemTag, int index);
    void onListItemUnselected(int listTag, int itemTag, int index);
    void onListUp();
    void onListDown();

    // ---- recruit page (recruit_page.cpp)
    void sendHotePartnerList();
    void recvRecruitListBegin();
    void recvRecruitListEnd();
    // Reads one list message; false when it was the treasure hunt's (page 1000).
    bool reveRecruitListData(ZUDataTransStream& s);
    void recvRefreshRecruitList();
    void recvRefreshRecruitInfo();
    void refreshHotePartnerList();
    void onPreviousPage();
    void onNextPage();
    void onPhotoClick(int tag);
    void onRecruitBtnClick(int tag);
    void sendRecruitPartner();

    // ---- training window (train_window.cpp)
    void recvTrainInfo();
    void recvTrainEudEmontype();
    void refreshTrainEXP();
    void onRecruitAndTrainBtnChild(int tag);
    void sendSureTrain(int kind);
    void onRecruitBtnClick2();
    void onTrainReturn();

    // ---- the windows
    Screen m_screen{kPartnerWndTag};
    Screen m_trainScreen{kTrainWndTag, Screen::Guard::Own};

    // ---- state; all reset when the window closes
    std::optional<int> m_openMultipageTag;
    bool m_isFirst = false;
    // The recruitable partners in arrival order, by partner type: the recruit and changed-record
    // replies find the first record of their type. Parts only append (a type sent twice stands
    // twice), and the page is drawn whole.
    PartedList<stPartnerInfo, &stPartnerInfo::idPartnerType> m_stHotelPartnerList;
    std::optional<stEudemonTrainInfo> m_stEudemonTrainInfo;
    std::optional<int> m_curPartnerIndex;  // from 1, into m_stHotelPartnerList
    std::optional<int> m_typeTrain;

private:
    void buildOwnPartnerPage(const NodePtr& page);
    void setPlaceGates();
    void addFigure(const NodePtr& place, const PartnerInfo& partner, int position, int viewTag);
    void addListRow(ZUListBox& list, const PartnerInfo& partner, int position);
    void buildRecruitPage(const NodePtr& page);
    NodePtr makeCard(const stPartnerInfo& record, int index);
    void sendFormation(uint32_t partnerId, int place);
    void pageZeroSelected();
    void scrollPartnerList(int direction);
    std::shared_ptr<ZUWindow> buildTrainWindow();
};
