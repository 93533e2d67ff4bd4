// The input form of the reply fuzzer (fuzz/reply_fuzzer.cpp gives it in full): deliveries, each a
// kind byte, a target and a body; shared with the tool that writes its seeds from the scenarios.
#pragma once

#include "host/sys/scheduler.h"

#include <cstdint>

namespace replies {

enum Kind : uint8_t { KnownReply = 0, KnownSubMessage = 1, WireBytes = 2, AnyTarget = 3 };
inline constexpr uint8_t kAnySubMessage = 4;  // with AnyTarget: the target is a sub-message id
inline constexpr int kTickShift = 4;          // bits 4-6 of the kind byte: the clock step after it
inline constexpr double kTicks[8] = {Scheduler::kFrame, 0.1, 0.25, 0.5, 1.0, 2.0, 3.0, 5.0};
// Later deliveries of a long input are ignored: each may run the clock for seconds.
inline constexpr int kMaxDeliveries = 64;

}  // namespace replies
