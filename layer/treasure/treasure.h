// Treasures: what other subsystems call. Three layered boards stand in for each other as tabs:
// the treasure-making board 7021 (module `treasure`, with the treasure bag 11001 and the treasure
// merchant; it owns the treasure messages), the secret treasure 11007 (module `Mystical`, with its
// fragment bag 11008, the battle reports and the rob window 11005 of `MysticalRob`) and the
// heavenly board 14070 (module `TianBao`). The host calls further entries by name
// (treasure_treasureIsMake, treasure_showTreasureWnd, treasure_refreshWndAfterBuy,
// TreasureReshowBagWnd, TianBao_showTreasureWnd, TianBao_treasureIsMake).
#pragma once

namespace treasure {
// Opens the treasure-making board 7021. It tests no gate (its callers test UNLOCK_TYPE_TREASURE)
// and does not look for an open board.
void showTreasureWnd();
// Asks the treasure merchant's goods (_MSG_SHOP MSG_SHOP_SEND_GOODSINFO); below client version 340
// "str9236".
void openTreasureShop();
// The make requests for the slot last tapped on the treasure-making board, plain and one-key: the
// making window's buttons call them on the treasure route while the heavenly board is closed.
void sendMake();
void onekey_sendMake();
}  // namespace treasure

namespace TianBao {
// The heavenly board's make requests: ACTION_TREASURE_MADE_SKY (3) u8 layer, u8 slot;
// ACTION_TREASURE_MADEFAST_SKY (5) u8 0, u32 layer, u32 slot; each with the busy indicator.
void sendMake();
void onekey_sendMake();
}  // namespace TianBao

namespace Mystical {
// Opens the secret-treasure window 11007.
void showTreasureWnd();
// Redraws the rob attempts of the secret-treasure window 11007 and the rob window 11005, those
// that are open; a count given by the caller is not read.
void refreshRobTimes();
}  // namespace Mystical

namespace TianBao {
// Opens the heavenly board 14070 once its gates pass (client version 355, hero level 70), taking
// the place of the window on top.
void showTreasureWnd();
// The make requests for the slot last tapped on the heavenly board: the making window's buttons
// call them while the board is open.
void sendMake();
void onekey_sendMake();
}  // namespace TianBao
