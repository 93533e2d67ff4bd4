// Finding a master or apprentice: window 11032 (module `MasterFind`) with two tab pages of
// candidate cards, page 0 masters (module `MasterFind1`, reply 12) and page 1 apprentices
// (`MasterFind2`, reply 13). A non-empty list opens the window on its page; an empty one with the
// window open selects the other page.
//
// Tag paths: 11032-1 the tab pages; 11032-1-<page>-1 a built page's content node, holding 2 the
// table box (2 x 5 cards a table, cell holders 1), 3 the search button, 4 the refresh button.
// A card: 3 portrait (a button tagged with the player id over it), 4 VIP badge, 5 name, 6 power.
// The search pop-up 5927 (layout 5927): 4 confirm, 5 the name edit. Its confirm sends
// _MSG_PLAYERINFO OTHERPLAYDATA_CHECK u32 0, u32 0, the name.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/relation/master.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace relation {

inline constexpr int kMasterFindWndTag = 11032;
inline constexpr int kMasterSearchTag = 5927;
inline constexpr int TEACHER_WND_CLICK = 1;
inline constexpr int STUDENT_WND_CLICK = 2;

// One page of the find window; the twins differ by page and sub-action.
class MasterFindPage : public Module {
public:
    MasterFindPage(int page, uint32_t action) : m_page(page), m_action(action) {}
    void load() override {}

    void recvMsg(ZUDataTransStream& s, uint32_t action);
    void clear() { m_info.clear(); }
    const std::vector<stMasterEntry>& getInfo() const { return m_info; }

    std::shared_ptr<ZUNode> initControl();
    void init();
    void showMasterInfo();
    void setMasterInfo();
    void sendSearch();
    void onClickSearch();
    void onEditWndEnd();
    void sendSreachMsg(const std::string& strText);
    NodePtr getMainNode() const;
    int page() const { return m_page; }

protected:
    NodePtr setMasterNode(size_t index) const;
    int m_page;
    uint32_t m_action;
    std::vector<stMasterEntry> m_info;
};

class MasterFind1 : public MasterFindPage {
public:
    MasterFind1() : MasterFindPage(0, ACTION_SEARCH_TEACHER) {}
};
class MasterFind2 : public MasterFindPage {
public:
    MasterFind2() : MasterFindPage(1, ACTION_SEARCH_STUDENT) {}
};

class MasterFind : public Module {
public:
    void load() override {}
    void showWnd(int flag);
    void init(int flag);
    void onClickedMultiPage(int tag, int index);
    void releaseControl();
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> searchWindow(int page);

    Screen m_screen{kMasterFindWndTag};
    Screen m_search{kMasterSearchTag};
};

}  // namespace relation
