// The host's own item tip: the tip window the host builds for an item, from a body text the
// layer composed (showTip) or from a bag item (showTipExe). It hangs on the running scene's UI
// root under kTag at the top z-order; a new item tip replaces the open one. Its buttons are
// tagged 0, 1 ... and a press calls the return handler with the tag (TipWindow).
#pragma once

#include "host/kit/dialogs.h"

#include <cstdint>
#include <memory>
#include <string>

struct BagItem;

class ItemTipWindow : public TipWindow {
public:
    static constexpr int kTag = 888886;
    uint32_t getPictureId() const { return m_pictureId; }
    uint32_t getItemType() const { return m_itemType; }
    uint32_t getItemId() const { return m_itemId; }  // showTipExe: the bag item shown
    int getTipKind() const { return m_kind; }        // showTipExe: the host's tip kind; luaShowTipCpp: the award kind
    uint32_t getAmount() const { return m_amount; }  // luaShowTipCpp: the amount shown

private:
    friend std::shared_ptr<ItemTipWindow> showTip(const std::string&, const std::string&, uint32_t, uint32_t);
    friend std::shared_ptr<ItemTipWindow> showTipExe(const BagItem&, const std::string&, int);
    friend std::shared_ptr<ItemTipWindow> luaShowTipCpp(int, uint32_t);
    uint32_t m_pictureId = 0, m_itemType = 0, m_itemId = 0, m_amount = 0;
    int m_kind = 0;
};

// The tip of an item type from the body text, title, picture id and item type id; null without a
// running scene.
std::shared_ptr<ItemTipWindow> showTip(const std::string& text, const std::string& title, uint32_t pictureId,
                                       uint32_t itemType);
// The host's tip of an item type, composed from its own item table; null without a running scene.
std::shared_ptr<ItemTipWindow> showTip(uint32_t itemType);
// The tip of a bag item with buttons named by `names` ("a_b"); null without a running scene. What
// `kind` changes in the look is the host's own affair.
std::shared_ptr<ItemTipWindow> showTipExe(const BagItem& item, const std::string& names, int kind);
// The host's tip of an amount of a currency, by its award kind (7 gold crystal ...); null without a
// running scene.
std::shared_ptr<ItemTipWindow> luaShowTipCpp(int kind, uint32_t amount);
