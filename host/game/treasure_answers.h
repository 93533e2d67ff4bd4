// The stand-in host's answers to the treasure screens' requests whose replies the host reads
// itself (host/net/request_answers.h): the sale of surplus treasure scrolls (_MSG_ITEM 196) and
// the treasure merchant's goods (_MSG_SHOP 7).
#pragma once

#include "host/net/stream.h"

class Host;

// The sale: the indicator goes down and the host shows the treasure bag again through the layer's
// TreasureReshowBagWnd, when registered. Which scrolls are surplus is the server's choice; the
// stand-in's bag keeps them all.
void answerTreasureScrollSale(Host& host, ZUDataTransStream& request);
// The merchant's goods: the indicator goes down and the host's merchant window, which the stand-in
// does not draw, is traced as shown.
void answerTreasureMerchant(Host& host, ZUDataTransStream& request);
