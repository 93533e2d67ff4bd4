// The elite weapon's layout builders (modules ShadowFlare1 to ShadowFlare6). Each builds a fresh
// tree with fixed tags, build-time texts and pictures and returns its root; it sets no handler and
// fills in no data. A node is made only when its picture resolves, and attached only when its
// parent exists, so a missing picture leaves out its node and everything below it.
//
// ShadowFlare1, the elite weapon page (root tag 1, below page 0 of "4461-1"):
//   1-2 weapon panel (tip frame 2): 1-2-4 help button "img/new00875.png", 1-2-5 level label
//       "strtul00033", 1-2-20 back "2.8/bagua/new00281.png", 1-2-21 weapon picture
//       "2.8/shenbing/new02831.png", 1-2-22 combat-power caption "2.8/bagua/new00283.png"
//   1-3 detail panel (tip frame 2): 1-3-7 and 1-3-8 bars "img/img0015.png", 1-3-9 heading
//       "strtul00017", 1-3-10 attribute list 200 x 70 (five 14-unit rows), 1-3-11 skill frame and
//       1-3-11-19 skill icon "img/new00002.png", 1-3-12 skill text box 150 x 55, 1-3-13 lower
//       heading "strtul00019", 1-3-14 condition list 200 x 64, 1-3-15 button "strtul00027",
//       1-3-16 experience bar "img/new00647.png" with its fill 1-3-16-17 "img/new00646.png",
//       1-3-18 cost list 200 x 60
// ShadowFlare2, the smelting page (root tag 1, below page 1): 1-2 "2.8/bagua/new28006.png",
//   1-3 "2.6/numone/new01257.png", 1-4 "2.8/bagua/new28004.png", 1-5 "2.8/bagua/new28005.png",
//   1-6 orb frame "2.8/bagua/new28001.png" with 1-6-7 the orb button "2.8/bagua/new28002.png",
//   1-6-7-8 its fill "2.8/bagua/new28003.png" and 1-6-9 the percent label; 1-10 "strtul00030",
//   1-11 "strtul00021", 1-12 "strtul00022", 1-13 hint text box 260 x 15, 1-14 label, 1-15
//   "strtul00031", 1-16 bar "2.0/battle/new00957.png" with its fill 1-16-17
//   "2.0/battle/new00956.png", 1-18 "img/2001008.png", 1-19 label, 1-20 "2.8/bagua/new00286.png",
//   1-21 "img/2001001.png", 1-22 label, 1-23 "img/2001008.png", 1-24 label, 1-25
//   "2.8/bagua/new28008.png", 1-26 label, 1-27 speed-up button titled "img/new00705.pn"
// ShadowFlare3, window 4462: 2 rounded panel; 2-1 page indicator " ", 2-3 "strtul00030", 2-4 close
//   button "kernal/close-normal.png", 2-5 table box 192 x 192, 2-6 "strtul00034", 2-8
//   "2.8/bagua/new28001.png" with 2-8-9 "2.8/bagua/new28002.png", its fill 2-8-9-13
//   "2.8/bagua/new28003.png" and percent label 2-8-9-7; 2-10 "strtul00035", 2-11 "strtul00036",
//   2-12 label
// ShadowFlare4, a bag cell (root 48 x 48, tag 1): 2 button 46 x 46 "img/new00002.png", 2-3 amount.
// ShadowFlare5, an attribute row (root 200 x 14, tag 1): labels 2 to 5.
// ShadowFlare6, a cost or condition row (root 200 x 16, or 200 x 24 for form 2; tag 1): 2 icon
//   "img/2001001.png", labels 3 and 4, centred at half the row's height.
// "Blank" texts are two spaces (one for the page indicator of window 4462).
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <memory>
#include <optional>

inline constexpr int kBagWindowTag = 4462;

// Paths below a page node of window 4461 that more than one drawing reaches.
inline constexpr TagPath kWeaponPanel{"1-2"};
inline constexpr TagPath kWeaponLevel{"1-2-5"};
inline constexpr TagPath kPowerCaption{"1-2-22"};
inline constexpr TagPath kLowerHeading{"1-3-13"};
inline constexpr TagPath kConditionList{"1-3-14"};
inline constexpr TagPath kWeaponButton{"1-3-15"};
inline constexpr TagPath kExpBar{"1-3-16"};
inline constexpr TagPath kCostList{"1-3-18"};
inline constexpr TagPath kSilverButton{"1-11"};
inline constexpr TagPath kIngotButton{"1-12"};
inline constexpr TagPath kSmeltBar{"1-16"};
inline constexpr TagPath kSpeedUpButton{"1-27"};

class ShadowFlare1 : public Module {
public:
    void load() override {}
    static NodePtr initControl();
};

class ShadowFlare2 : public Module {
public:
    void load() override {}
    static NodePtr initControl();
};

class ShadowFlare3 : public Module {
public:
    void load() override {}
    static std::shared_ptr<ZUWindow> initControl();
    // Close callback of window 4462: the module keeps nothing to clean.
    static void releaseControl() {}
};

class ShadowFlare4 : public Module {
public:
    void load() override {}
    static NodePtr initControl();
};

class ShadowFlare5 : public Module {
public:
    void load() override {}
    static NodePtr initControl();
};

class ShadowFlare6 : public Module {
public:
    void load() override {}
    // Form 2 builds the tall row; anything else (or nothing) the short one.
    static NodePtr initControl(std::optional<int> form = std::nullopt);
};
