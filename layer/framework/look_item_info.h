// Item information tips (module `LookItemInfo`). Any screen that shows an item asks for its tip;
// the server composes it (title, description lines, picture, item type) and this module shows it
// in the host's item tip, or in the shared tip window with a button that uses a bag item.
//
// A use button acts only on the bag item it was offered for: the tip is bound to that item when it
// shows, and is offered only on the reply to the request made for that item's type.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ZUDataTransStream;

// Sub-actions of _MSG_ITEMTYPEINFO_NEW. The by-id request writes its sub-action in 8 bits; the
// by-type request and every reply in 16.
inline constexpr uint32_t MSG_ITEM_INFO_PERVIEW = 15;  // tip by item id
inline constexpr uint32_t MSG_ITEMTYPEINFO_QUERY = 2;  // tip by item type

// Tip modes for the next reply to a by-type request.
inline constexpr int kTipModePlain = 0;
inline constexpr int kTipModeUseButton = 1;

inline constexpr const char* kUseButtonKey = "str0125";

// The reply of _MSG_ITEMTYPEINFO_NEW, the same for both sub-actions.
struct stItemTypeInfo {
    uint32_t usAction = 0;
    std::string szHead;  // title and description fields separated by "_"
    std::string szTail;  // appended to the body as it comes
    uint32_t idPicture = 0;
    uint32_t idItemType = 0;

    // Nothing when the reply runs short: a cut reply shows no tip.
    static std::optional<stItemTypeInfo> initWithStream(ZUDataTransStream& s);
};

struct ItemTipText {
    std::string title;
    std::string body;
    bool operator==(const ItemTipText&) const = default;
};
// The head's first field is the title (" " when empty), its second is dropped, and every field
// from the third on is followed by "_" (the line break) in the body, which ends with the tail.
ItemTipText makeItemTipText(std::string_view head, std::string_view tail);

// Requests, without the busy indicator; the tip mode is not touched.
void luaLookItemInfo(uint32_t itemId);
void luaLookItemType(uint32_t itemType);

// Called by the host by name, the id in LuaReCall's uID.
void LookItemInfo_luaLookItemByType();   // an item type: plain tip
void LookItemInfo_luaLookItemByType1();  // a bag item: tip with a use button
void LookItemInfo_luaLookItemByType2();  // an item type, mode untouched

// The use button of the tip offered for the bag item: asks the server to use it and shows the busy
// indicator. Nothing when the bag no longer holds the item.
void LookItemInfo_usedItem(uint32_t itemId);

class LookItemInfo : public Module {
public:
    void load() override;
    // The handler of _MSG_ITEMTYPEINFO_NEW.
    void recvItemInfo();

    int open_GifeTip_Type = kTipModePlain;
    std::optional<uint32_t> used_Item_Id;  // the bag item the next use button is offered for

private:
    friend void LookItemInfo_luaLookItemByType1();
    void showItemTypeInfoByButton(const ItemTipText& text, uint32_t pictureId, uint32_t itemId);
    std::optional<uint32_t> m_useItemType;  // the item type asked for used_Item_Id
};
