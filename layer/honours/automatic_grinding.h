// Offline training (module `AutomaticGrinding`, frame 70001 on the scene's UI root): the server
// counts the time the hero trains on his own and the experience it earned; the frame shows both
// and collects the experience, and while the training is full the main screen's training button
// ("5918-5933-2-23") carries the mark animation 1044.
//
// _MSG_TRAINING, 16-bit sub-actions; the requests show no busy indicator:
//   ACT_AUTO_EXERCISE         12  request: nothing; reply: u32 seconds trained, u32 experience
//   ACT_AUTO_EXERCISE_GETEXP  13  request: nothing (collect); no reply is awaited
//   ACT_AUTO_EXERCISE_FLAG    14  reply, unasked: u8 full flag (1 full)
// recAutomaticInfo, the type's one handler, takes the busy indicator down on every reply.
//
// Frame 70001 (a pop-up panel without close button): 2 "str6125", 1 "str6128" and the experience,
// 3 "str6126" and 5 the time "HH:MM:SS", 4 the collect button.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/honours/honours.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr uint32_t ACT_AUTO_EXERCISE = 12;
inline constexpr uint32_t ACT_AUTO_EXERCISE_GETEXP = 13;
inline constexpr uint32_t ACT_AUTO_EXERCISE_FLAG = 14;

namespace training {
inline constexpr int kFrameTag = 70001;
inline constexpr int kExperienceTag = 1;
inline constexpr int kHeadingTag = 2;
inline constexpr int kTimeCaptionTag = 3;
inline constexpr int kCollectTag = 4;
inline constexpr int kTimeTag = 5;
inline constexpr int kMarkAnimation = 1044;  // group and index
inline constexpr TagPath kTrainingButtonPath{"5918-5933-2-23"};  // the main screen's
}  // namespace training

// A training time as hours, minutes and seconds, each of two digits at least: 3661 reads
// "01:01:01", 360000 "100:00:00".
std::string trainingTime(uint32_t seconds);

class AutomaticGrinding : public Module {
public:
    static AutomaticGrinding* get();
    void load() override;

    void recAutomaticInfo();
    void showAutomaticGrindingWnd(const AutomaticGrindingInfo& info);
    void onCollect();
    void Mark(const NodePtr& node);
    void closeOnlineLevWnd();
    NodePtr newFrame();

    std::optional<uint32_t> m_mark;  // the last full flag
    std::optional<uint32_t> m_time;  // the time the frame shows
    Overlay m_frame{training::kFrameTag};  // the training frame on the UI root
};
