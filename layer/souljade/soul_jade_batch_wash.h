// The batch wash window (module `SoulJade8`, window 12013): six panels, the jade's current
// attributes (2-3) and up to five results (2-4 to 2-8); choose one and save it, then change the
// locks and wash again. Closing asks for the jade's attributes, which brings window 12001 back.
//
// Tag paths below the window: 2 the dialog; 2-3 ... 2-8 the panels (in 2-3 lock box 30 + 10·i
// of line i with button 31 + 10·i, label 32 + 10·i, image 33 + 10·i; in the panel of entry j a
// choosing button 102 + j), 2-9 gold, 2-11 divine jade, 2-12 wash, 2-13 save, 2-14 close icon.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <memory>
#include <optional>

inline constexpr int kSoulJade8WndTag = 12013;

void soul8_init(const tMsg_mass_info& record);
void soul8_chenge_mark();
void soul8_save_node();

class SoulJade8 : public Module {
public:
    void load() override {}

    void soul8_init(const tMsg_mass_info& record);
    void soul8_chenge_mark();
    void soul8_save_node();
    void soul8_setnodeinfo(const tMsg_mass_info& record);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void drawCurrent(const tMsg_PLdata_Info1& group, int lines, int64_t level);
    void choose(int tag);
    void toggleLock(int tag);
    void wash();
    void save();

    uint32_t m_send_idItem = 0;
    LockFlags m_flags{1, 1, 1, 1};
    int m_soul8_time = 0;
    int m_tip_mark = 0;
    int m_new_lock = 0;
    int m_nosave_mark = 0;
    std::optional<tMsg_mass_info> save_tmp;
    // Refilled by each batch reply while it stands, so it guards on its own window.
    Screen m_screen{kSoulJade8WndTag, Screen::Guard::Own};
};
