// The stand-in host's answers to the item requests whose replies no layer handler reads (rows of
// host/net/request_answers.cpp). The real host takes the server's item messages and brings the bag
// up to date; the stand-in changes the bag as the server would, takes the busy indicator down and
// calls the screens' refresh entries by name (for mount equipment, Mounts3_RefreshByC).
//
//   _MSG_ITEM 5 (put on)           u32 item, u8 position, u16 0, u32 owner: the item goes to the
//                                  position of that owner; the piece there goes back to the bag
//                                  (a soul jade takes the first free position of its ring of six
//                                  from the one named, then SoulJade_refreshSoulJadeWnd is called)
//   _MSG_SHOP 2 (sell one item)    u32 item, u32 count: the item leaves the bag
//   _MSG_ITEM 201 (one-key sell)   u32 quality mask: every mount piece lying in the bag whose
//                                  quality q has bit 1 << (q - 1) in the mask leaves the bag
#pragma once

#include "host/net/stream.h"

class Host;

void answerItemEquip(Host& host, ZUDataTransStream& request);
void answerShopSell(Host& host, ZUDataTransStream& request);
// _MSG_SHOP MSG_SHOP_BUY (u16 kind, u32 item type, u32 count): the host runs the purchase itself
// (HostShop) and closes the busy indicator.
void answerShopBuy(Host& host, ZUDataTransStream& request);
void answerMountEquipSell(Host& host, ZUDataTransStream& request);
