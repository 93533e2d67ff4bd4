// The host's own item tip: the tip window the host builds for an item, from a body text the
// layer composed (showTip) or from a bag item (showTipExe, and the tip its bag page opens on a
// tapped cell, showBagItemTip). It hangs on the running scene's UI root in the tip slot kTag
// (888888, shared with the layer's tips) at the top z-order; a new tip replaces the open one. Its
// buttons are tagged 0, 1 ... and a press calls the return handler with the tag (TipWindow), so
// the guides find its first button at "888888-0". A bag tip of an equipment piece carries the
// put-on control instead, at "888888-1-1-0" (panel 1, its row 1, button 0).
#pragma once

#include "host/kit/dialogs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct BagItem;

class ItemTipWindow : public TipWindow {
public:
    static constexpr int kTag = 888888;
    static constexpr int kPutOnPanelTag = 1, kPutOnRowTag = 1, kPutOnTag = 0;
    uint32_t getPictureId() const { return m_pictureId; }
    uint32_t getItemType() const { return m_itemType; }
    uint32_t getItemId() const { return m_itemId; }  // showTipExe: the bag item shown
    int getTipKind() const { return m_kind; }        // showTipExe: the host's tip kind; luaShowTipCpp: the award kind
    uint32_t getAmount() const { return m_amount; }  // luaShowTipCpp: the amount shown

private:
    friend std::shared_ptr<ItemTipWindow> showTip(const std::string&, const std::string&, uint32_t, uint32_t);
    friend std::shared_ptr<ItemTipWindow> showTipExe(const BagItem&, const std::string&, int);
    friend std::shared_ptr<ItemTipWindow> luaShowTipCpp(int, uint32_t);
    friend std::shared_ptr<ItemTipWindow> showBagItemTip(const BagItem&);
    friend std::shared_ptr<ItemTipWindow> showOtherItemTip(uint32_t);
    friend std::shared_ptr<ItemTipWindow> showTipEx(const std::string&, const std::string&, const std::string&, uint32_t,
                                                    uint32_t, std::function<void(int)>);
    uint32_t m_pictureId = 0, m_itemType = 0, m_itemId = 0, m_amount = 0;
    int m_kind = 0;
};

// The tip of an item type from the body text, title, picture id and item type id; null without a
// running scene.
std::shared_ptr<ItemTipWindow> showTip(const std::string& text, const std::string& title, uint32_t pictureId,
                                       uint32_t itemType);
// The tip of an item type with action buttons named by `buttons` ("a_b", tagged 0, 1 ...), its body
// text, title, picture id and item type; a press calls `onReturn` with the button's tag. Null
// without a running scene.
std::shared_ptr<ItemTipWindow> showTipEx(const std::string& buttons, const std::string& text, const std::string& title,
                                         uint32_t pictureId, uint32_t itemType, std::function<void(int)> onReturn);
// The host's tip of an item type, composed from its own item table; null without a running scene.
std::shared_ptr<ItemTipWindow> showTip(uint32_t itemType);
// The tip of a bag item with buttons named by `names` ("a_b"); null without a running scene. What
// `kind` changes in the look is the host's own affair.
std::shared_ptr<ItemTipWindow> showTipExe(const BagItem& item, const std::string& names, int kind);
// The tip of a wing in the bag without any action button; null without a running scene.
std::shared_ptr<ItemTipWindow> showTipForWingsNoBtn(const BagItem& item);
// The tip the bag page opens for a tapped item; null without a running scene. An equipment piece
// (an item type of one hundred million per slot, below 1000000000) gets the put-on control, any
// other item one use button ("888888-0"); a press calls the return handler with 0.
std::shared_ptr<ItemTipWindow> showBagItemTip(const BagItem& item);
// The tip of an item that is not in the bag (ItemProcessor::sendLookOtherItem): the stand-in
// shows it at once, its text "item <id>"; null without a running scene.
std::shared_ptr<ItemTipWindow> showOtherItemTip(uint32_t itemId);
// The host's tip of an amount of a currency, by its award kind (7 gold crystal ...); null without a
// running scene.
std::shared_ptr<ItemTipWindow> luaShowTipCpp(int kind, uint32_t amount);
