// The seven-day login gift (module `newsevenday`, window 12006).
//
// Tag paths below window 12006:
//   2            the red-framed panel: 3 background, 10 decoration, 11 the day banner, 5 to 8 the
//                reward cells (each with its tip button tagged slot x 100), 9 the claim button;
//                on the panel also the day tabs 5, 10, ... 35 (found only through their presses),
//                2109 the day caption, 5565 the day digit, 8849 the day picture, 1015 today's glow,
//                and untagged the claimed marks, one on each claimed day's tab
//   4            the close button
// Request: _MSG_USERINFO S 94, B day. Reply (sub-message LuaData_USERINFO_SEVEN_GIFT): B day
// index, B claimed days (bit d - 1 for day d).
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>

inline constexpr int kSevenDayWndTag = 12006;

class newsevenday : public Module {
public:
    void load() override;

    void init();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void refreshsevenday(int tag);
    void recvSevenDays();

    void close_wnd(int tag);
    void get_info(int tag);
    void onClickGiftItem(int tag);
    void onClickNoGetAward();
    void kong() {}

    int m_time_count = 1;
    int m_next_day = 1;
    Screen m_screen{kSevenDayWndTag};
    // The claimed mark standing on each day's tab of the open window (none yet: empty).
    std::array<NodeRef<ZUImage>, 7> m_marks;
};
