// The wash-and-save window (module `SoulJade6`, window 12001): one jade's open attributes (left
// column) beside the last wash's (right column), with locks, washes in divine jade or gold, save,
// continue, batch and activation. Filled by the attribute-info reply (choosing) and the wash
// reply (a result that waits to be saved or washed again).
//
// Opened without its frame, back and close buttons (the panel has its own close icon).
//
// Tag paths below the window: 18 backdrop, 18-1 the panel; in the panel 3 the jade's picture
// holder, 6 close, 7-10 current boxes (labels 20-23), 11-14 new boxes (labels 24-27), 15 hint,
// 16, 17, 19 the action buttons, 29 and 30 headings, 1325 divine-jade count, 221-224 activate
// buttons, 20·r lock marker of row r (label 30·r, image 40·r, touch button 50·r).
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <memory>

inline constexpr int kSoulJade6WndTag = 12001;

void souljade6_open(const tMsg_Info1& record);
void souljade6_close_wnd();
LockFlags soul6_send_mark();

class SoulJade6 : public Module {
public:
    void load() override {}

    void souljade6_open(const tMsg_Info1* record, int mode);
    void souljade6_openNode(const NodePtr& node);  // mode 0: a node in place of the panel
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void refreshsouljade6(const tMsg_Info1& record);
    void souljade6_choose_piliang();
    void souljade6_close_wnd1(int button);
    void souljade6_del_mark();
    void SoulJade6_sendWash();
    void SoulJade6_sendWashemoney();
    void SoulJade6_sendWashcontinue();
    void choose_seve();
    void SoulJade6_sendCancel();  // bound to no control
    void SoulJade_sendSoulJade6Activate(int tag);
    void choose_lock(int tag);
    bool guardFreeRow() const;
    // The current-attribute text nodes of the last fill.
    const std::vector<NodePtr>& soulJade_send_info() const { return m_infoNodes; }

    uint32_t m_send_idItem = 0;
    LockFlags m_flags{1, 1, 1, 1};
    uint32_t m_flage_wash = 0;
    std::vector<NodePtr> m_infoNodes;

    // Opened again by each reply while it stands (refilled), so it guards on its own window.
    Screen m_screen{kSoulJade6WndTag, Screen::Guard::Own};
    NodeRef<ZUNode> m_backImg, m_backNode, m_closeBtn;
};
