#include "layer/dungeon/raids_copy.h"

#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"

RaidsCopyProcessor* RaidsCopyProcessor::getSingleton() {
    static RaidsCopyProcessor processor;
    return &processor;
}

void RaidsCopyProcessor::sendOpenRaid(int kind, uint32_t groupId) {
    Request(_MSG_INSTANCE, ACTION_COPY_MONSTOR_NAME).u8(static_cast<uint32_t>(kind)).u32(groupId).send();
}
