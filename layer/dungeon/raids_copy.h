// The raid sweep's request side (RaidsCopyProcessor): the instance window's raid button opens the
// raid of a demon group through it.
#pragma once

#include <cstdint>

class RaidsCopyProcessor {
public:
    static RaidsCopyProcessor* getSingleton();
    // _MSG_INSTANCE ACTION_COPY_MONSTOR_NAME: B kind, I group id, busy indicator; the answer comes
    // back as the monster-name reply.
    void sendOpenRaid(int kind, uint32_t groupId);
};
