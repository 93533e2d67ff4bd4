/*
 * Requests an item's description and shows the reply as a tip, with a use button when the lookup
 * began from an item in the bag. The entry functions take an id from LuaReCall, note on the module
 * which kind of tip is wanted and send the request. recvItemInfo later parses the reply and reads
 * those notes to choose the tip. The notes are the only link between request and reply, so they
 * are set before sending and compared with the item type that comes back.
 */
#include "layer/framework/look_item_info.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/screen.h"

#include <string>
#include <vector>

LAYER_MODULE(LookItemInfo);

namespace {

constexpr const char* kTipFieldMark = "_";
// For the head "Sword_x_a_b" and the tail "t", the title is "Sword", "x" is dropped and the body
// is "a_b_t".
constexpr size_t kFirstBodyField = 2;  // the second field of the head is not shown

uint32_t reCallId() {
    LuaReCall* rc = LuaReCall::getSingleton();
    return rc ? rc->getuID() : 0;
}

}  // namespace

void LookItemInfo::load() {
    LAYER_NAME_IN(MSG_ITEM_INFO_PERVIEW, _MSG_ITEMTYPEINFO_NEW);
    LAYER_NAME_IN(MSG_ITEMTYPEINFO_QUERY, _MSG_ITEMTYPEINFO_NEW);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&LookItemInfo::recvItemInfo>(), _MSG_ITEMTYPEINFO_NEW);
    Host* host = Host::current();
    host->registerEntry("LookItemInfo_luaLookItemByType", [] { LookItemInfo_luaLookItemByType(); });
    host->registerEntry("LookItemInfo_luaLookItemByType1", [] { LookItemInfo_luaLookItemByType1(); });
    host->registerEntry("LookItemInfo_luaLookItemByType2", [] { LookItemInfo_luaLookItemByType2(); });
}

// ---- the reply and its text

std::optional<stItemTypeInfo> stItemTypeInfo::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields in the reply, so reordering them would mix up the
    // values. Shortness is tested once, after the last read, and a record cut off anywhere is
    // dropped whole.
    stItemTypeInfo r;
    r.usAction = readSubAction(s);
    s.readText(r.szHead);
    s.readText(r.szTail);
    r.idPicture = s.readInt();
    r.idItemType = s.readInt();
    if (s.isShort()) return std::nullopt;
    return r;
}

ItemTipText makeItemTipText(std::string_view head, std::string_view tail) {
    const std::vector<std::string> fields = Split(head, kTipFieldMark);
    ItemTipText t;
    t.title = fields.empty() || fields.front().empty() ? " " : fields.front();
    // The mark is put back after every field, the last one too, so it also separates the fields
    // from the tail. A head of one or two fields leaves the tail alone as the body.
    for (size_t i = kFirstBodyField; i < fields.size(); ++i) t.body += fields[i] + kTipFieldMark;
    t.body += tail;
    return t;
}

// ---- requests

void luaLookItemInfo(uint32_t itemId) {
    Request(_MSG_ITEMTYPEINFO_NEW, MSG_ITEM_INFO_PERVIEW).u32(itemId).send(false);
}

void luaLookItemType(uint32_t itemType) {
    Request(_MSG_ITEMTYPEINFO_NEW, MSG_ITEMTYPEINFO_QUERY).u32(itemType).send(false);
}

void LookItemInfo_luaLookItemByType() {
    // Drops a use button still awaited from an earlier bag lookup; the old item id may stay, as it
    // is read only in the button mode.
    if (auto* m = layerModule<LookItemInfo>()) m->open_GifeTip_Type = kTipModePlain;
    luaLookItemType(reCallId());
}

void LookItemInfo_luaLookItemByType1() {
    auto* m = layerModule<LookItemInfo>();
    if (!m) return;
    const uint32_t itemId = reCallId();
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(itemId) : nullptr;
    if (!item) {
        // Nothing to offer: a later reply must not carry a use button for this id.
        m->open_GifeTip_Type = kTipModePlain;
        m->used_Item_Id.reset();
        m->m_useItemType.reset();
        return;
    }
    m->open_GifeTip_Type = kTipModeUseButton;
    m->used_Item_Id = itemId;
    m->m_useItemType = item->idType;
    // The request goes out by type, not by the bag item's id, because the reply is matched on its
    // item type.
    luaLookItemType(item->idType);
}

// Leaves the tip mode as it is, so a use button awaited from a bag lookup still appears if this
// reply has the same type.
void LookItemInfo_luaLookItemByType2() { luaLookItemType(reCallId()); }

// ---- the reply

void LookItemInfo::recvItemInfo() {
    // Comes before the early returns, so that a missing or short reply gets it too.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const std::optional<stItemTypeInfo> info = stItemTypeInfo::initWithStream(*s);
    if (!info) return;
    const ItemTipText text = makeItemTipText(info->szHead, info->szTail);
    switch (info->usAction) {
        case MSG_ITEM_INFO_PERVIEW:
            showTip(text.body, text.title, info->idPicture, info->idItemType);
            break;
        case MSG_ITEMTYPEINFO_QUERY: {
            // Only the answer for the use item's own type carries its use button.
            const bool offerUse = open_GifeTip_Type == kTipModeUseButton && used_Item_Id && m_useItemType &&
                                  *m_useItemType == info->idItemType;
            // A reply for another type leaves the button mode set: with type 500 awaited, a reply
            // for 600 shows a plain tip and a later one for 500 still gets the button.
            if (offerUse) showItemTypeInfoByButton(text, info->idPicture, *used_Item_Id);
            else showTip(text.body, text.title, info->idPicture, info->idItemType);
            neighbours::call(neighbours::NewPriceWnd_showItemInfoName, text.title);
            break;
        }
        default:
            subActionNotHandled();
            break;
    }
}

void LookItemInfo::showItemTypeInfoByButton(const ItemTipText& text, uint32_t pictureId, uint32_t itemId) {
    // One bag lookup gives at most one button; a second reply for the same type then shows a plain
    // tip.
    open_GifeTip_Type = kTipModePlain;
    std::optional<std::string> picture;
    // Without a resolved path the picture stays empty and the tip is still shown.
    if (ZUStringPtr p = getRealUIResourcePath("item/" + std::to_string(pictureId) + ".jp")) picture = p->getData();
    // The id is captured by value because the button is pressed after this call has returned, when
    // another lookup may have changed the module's fields.
    luaShowTipHaveIcon(text.body, text.title, picture, L(kUseButtonKey), 1,
                       [itemId](int) { LookItemInfo_usedItem(itemId); });
}

void LookItemInfo_usedItem(uint32_t itemId) {
    ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(itemId) : nullptr;
    if (!item) return;  // gone from the bag since the tip showed: nothing to use
    // The owner id comes from the bag entry as it is at the press, not from the time of the
    // lookup.
    Request(_MSG_CASTTIME, 0).u32(itemId).u32(item->ownerId).send(true);
}
