#include "host/game/battle_message.h"

#include "host/host.h"

NewBattleMessage* NewBattleMessage::getSingleton() {
    Host* host = Host::current();
    return host ? &host->facility<NewBattleMessage>() : nullptr;
}

void NewBattleMessage::sendLeaveCopyMapMessage() {
    ++m_leaveRequests;
    hostTrace("battle sendLeaveCopyMapMessage()");
}
