// The hero's automatic walking as the stand-in keeps it: the last target set and each start, both
// written to the host trace ("hero setAutoFindRoad(map, x, y, mode, npc, copy)", "hero
// doNextFindRoad()", "hero setAutoWork(false)"), so tests and scenarios see where the hero was
// sent. The stand-in moves nobody.
#include "host/game/state.h"
#include "host/host.h"

#include <string>

void Hero::setAutoFindRoad(uint32_t map, int x, int y, int mode, uint32_t npc, uint32_t copy) {
    m_walkTarget = WalkTarget{map, x, y, mode, npc, copy};
    hostTrace("hero setAutoFindRoad(" + std::to_string(map) + ", " + std::to_string(x) + ", " + std::to_string(y) +
              ", " + std::to_string(mode) + ", " + std::to_string(npc) + ", " + std::to_string(copy) + ")");
}

void Hero::doNextFindRoad() {
    m_autoWalk = true;
    ++m_walksStarted;
    hostTrace("hero doNextFindRoad()");
}

void Hero::setAutoWork(bool on) {
    m_autoWork = on;
    hostTrace(on ? "hero setAutoWork(true)" : "hero setAutoWork(false)");
}
