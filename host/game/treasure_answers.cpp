/*
 * Both answers close the activity indicator before anything else, so a merchant request too short
 * to read still takes it down, without a trace.
 */
#include "host/game/treasure_answers.h"

#include "host/host.h"

void answerTreasureScrollSale(Host& host, ZUDataTransStream&) {
    ZUActivityIndicator::close();
    host.callEntryIfRegistered("TreasureReshowBagWnd");
}

void answerTreasureMerchant(Host& host, ZUDataTransStream& request) {
    ZUActivityIndicator::close();
    const uint32_t goods = request.readInt();
    if (request.isShort()) return;
    hostTrace("the merchant shows its goods " + std::to_string(goods));
}
