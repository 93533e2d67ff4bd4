// Drill ground, brawl and world-cup betting: what other subsystems call. Until these screens are
// built the bodies are stand-ins (pending.cpp beside this header, listed in layer/PENDING.md).
#pragma once

// Asks the drill-ground summary; window 50050 opens on the reply.
void yanwu_init();

namespace WorldCup {
// Asks the world-cup quiz's group matches; the quiz window opens on the reply.
void reqWndMeg();
}  // namespace WorldCup
