// The multi-result wash window (module `SoulJade7`, window 12002): the jade's current attributes
// with lock toggles, and five results as rows with a check box each; save one, give all up, or
// wash again.
//
// Opened without its frame, back and close buttons (the dialog has its own close icon).
//
// Tag paths below the window: 2 the dimmed panel, 2-3 the dialog; in the dialog (3-...) 5 the icon
// frame, 6 close, 7 title, 8 save, 9 give up, 10 wash again, 20·i lock box of attribute i (label
// 30·i, image 40·i, button 50·i), 3321 the results frame, 220+e the row of entry e (2-6) with
// check box 1000·e.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <memory>

inline constexpr int kSoulJade7WndTag = 12002;

void souljade7_open(const tMsg_Info1_piliang& record);
void souljade7_close_wnd();

class SoulJade7 : public Module {
public:
    void load() override {}

    void souljade7_open(const tMsg_Info1_piliang& record);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() {}
    void fill(const tMsg_Info1_piliang& record);
    void chooseRow(int tag);
    void toggleLock(int tag);
    void washAgain();
    void save();
    void giveUp();

    uint32_t m_send_idItem = 0;
    LockFlags m_flags{1, 1, 1, 1};
    int m_soul7_time = 0;
    int m_tip_mark = 0;
    // Refilled by each reply while it stands, so it guards on its own window.
    Screen m_screen{kSoulJade7WndTag, Screen::Guard::Own};
};
