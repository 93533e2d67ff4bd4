// The achievement guide (module `AchieveGuide`, window 9107): the one guide achievement the player
// works on, with what it asks and how far he is, its reward, how far he has come through the
// eleven, and a go-to button that closes the window and opens the feature where it is earned,
// behind that feature's unlock gate.
//
// The record comes as reply 9 of _MSG_ACHIEVE (ACHIEVEMENT_ACTION_GUID_INFO), which the
// achievements handler hands over: u32 kind (200 to 210), u32 progress reached, u32 progress
// needed. SendAchieve asks for it (sub-action 9, nothing further, busy indicator).
//
// Tag paths from the UI root:
//   9107-1      the upper panel: 1 the name, 2 the requirement, 3 the reward, 10 the go-to button
//   9107-2      the lower panel: 1 the step among the eleven
// A record that comes while a window of the tag stands refreshes the guide's own.
#pragma once

#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

inline constexpr int ACHIEVE_TYPE_MAX = 11;

inline constexpr uint32_t ACHIEVEMENT_ADVANCE_SKILL = 200;
inline constexpr uint32_t ACHIEVEMENT_EQUIP_STRENGTHEN = 201;
inline constexpr uint32_t ACHIEVEMENT_SEEK_FRIENDS = 202;
inline constexpr uint32_t ACHIEVEMENT_ACCUMULATE_EXP = 203;
inline constexpr uint32_t ACHIEVEMENT_COMPARE_NOTES = 204;
inline constexpr uint32_t ACHIEVEMENT_GOLD_MINING = 205;
inline constexpr uint32_t ACHIEVEMENT_RECRUIT = 206;
inline constexpr uint32_t ACHIEVEMENT_ROUTINE_WORK = 207;
inline constexpr uint32_t ACHIEVEMENT_A_GOOD = 208;
inline constexpr uint32_t ACHIEVEMENT_ETERNAL_AWAKENING = 209;
inline constexpr uint32_t ACHIEVEMENT_GEM_SYNTHESIS = 210;

namespace achieveguide {
inline constexpr int kWindowTag = 9107;
inline constexpr int kUpperTag = 1;
inline constexpr int kLowerTag = 2;
inline constexpr int kNameTag = 1;
inline constexpr int kTipTag = 2;
inline constexpr int kRewardTag = 3;
inline constexpr int kGoToTag = 10;
inline constexpr int kStepTag = 1;
inline constexpr TagPath kUpper{"1"};
inline constexpr TagPath kLower{"2"};
}  // namespace achieveguide

// Hands a guide record to the guide: the stream past the sub-action. Closes the busy indicator
// and opens or refreshes window 9107.
void AchieveGuide_RecvData(ZUDataTransStream* stream);

class AchieveGuide : public Module {
public:
    // A kind's entry, made fresh on every use: what the window shows and what the go-to does.
    struct Entry {
        std::optional<int> idType;  // the step, 1 to 11; nothing for an unknown kind
        std::string szName, szTip, szReward;
        std::function<void()> idFunc;  // the target, when its gate is open
        std::optional<std::string> szMsg;  // else the text shown
    };

    static AchieveGuide* get();
    void load() override;

    // False, and nothing kept, for a record cut short.
    bool ReadAchieveData(ZUDataTransStream& s);
    void OpenAchieveWnd();
    std::shared_ptr<ZUWindow> CreateMainWnd();
    void UpdateWindow();
    void onAutoFind();
    void onWndClose();
    Entry SelectCase() const;
    void SendAchieve();

    uint32_t m_nCurAchieveType = 0;
    uint32_t m_nCurAchieveIndex = 0;
    uint32_t m_nMaxAchieveIndex = 0;
    Screen m_screen{achieveguide::kWindowTag};
};
