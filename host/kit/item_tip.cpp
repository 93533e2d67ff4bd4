/*
 * Builds item tips of several shapes and hangs them on the running scene's UI root under one
 * shared tag. Each builder fills a new window, directly or through another builder, and hands it
 * to putUp, which clears the slot, adds the tip and returns it. Without a running scene the new
 * window is dropped and the caller gets null. Named buttons and the put-on button both end in the
 * return handler that TipWindow keeps.
 */
#include "host/kit/item_tip.h"

#include "host/game/state.h"
#include "host/kit/navigation.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
std::shared_ptr<ItemTipWindow> putUp(std::shared_ptr<ItemTipWindow> tip) {
    ZUBaseScene* scene = getRunningScene();
    if (!scene) return nullptr;
    ZUNode* root = scene->getUINode();
    // Must come before addChild: afterwards two children would share the tag, and the removal
    // could take the new tip.
    root->removeChildByTag(ItemTipWindow::kTag);
    root->addChild(tip, INT_MAX, ItemTipWindow::kTag);
    return tip;
}
}  // namespace

std::shared_ptr<ItemTipWindow> showTip(const std::string& text, const std::string& title, uint32_t pictureId,
                                       uint32_t itemType) {
    auto tip = makeNode<ItemTipWindow>();
    tip->setText(text);
    tip->setTitle(title);
    tip->m_pictureId = pictureId;
    tip->m_itemType = itemType;
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> showTipEx(const std::string& buttons, const std::string& text, const std::string& title,
                                         uint32_t pictureId, uint32_t itemType, std::function<void(int)> onReturn) {
    auto tip = makeNode<ItemTipWindow>();
    tip->setText(text);
    tip->setTitle(title);
    tip->m_pictureId = pictureId;
    tip->m_itemType = itemType;
    // One more name than underscores: "a_b" gives 2. The empty string is handled apart, since the
    // sum would give it one nameless button.
    const int count = buttons.empty() ? 0 : 1 + static_cast<int>(std::count(buttons.begin(), buttons.end(), '_'));
    tip->setButtons(buttons, count);
    tip->luaSetReturnSelector(std::move(onReturn));
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> showTip(uint32_t itemType) { return showTip({}, {}, 0, itemType); }

std::shared_ptr<ItemTipWindow> showTipExe(const BagItem& item, const std::string& names, int kind) {
    auto tip = makeNode<ItemTipWindow>();
    tip->setTitle(item.name);
    tip->m_itemType = item.idType;
    tip->m_itemId = item.id;
    tip->m_kind = kind;
    const int count = names.empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), '_'));
    tip->setButtons(names, count);
    return putUp(std::move(tip));
}

// Empty names make the button count 0.
std::shared_ptr<ItemTipWindow> showTipForWingsNoBtn(const BagItem& item) { return showTipExe(item, "", 0); }

std::shared_ptr<ItemTipWindow> showBagItemTip(const BagItem& item) {
    constexpr uint32_t kSlotSpan = 100000000u;  // one equipment slot per hundred million
    auto tip = makeNode<ItemTipWindow>();
    tip->setTitle(item.name);
    tip->m_itemType = item.idType;
    tip->m_itemId = item.id;
    // From 100000000 up to 999999999 counts as equipment; 99999999 and 1000000000 do not. The
    // upper bound still fits in 32 bits.
    const bool equipment = item.idType >= kSlotSpan && item.idType < 10 * kSlotSpan;
    if (!equipment) {
        tip->setButtons("Use", 1);
        return putUp(std::move(tip));
    }
    auto panel = ZUNode::node();
    auto row = ZUNode::node();
    auto putOn = ZUButton::button();
    putOn->setTitle("Put on");
    // The tip owns the button through the panel and row, so a strong pointer here would keep the
    // tip alive in a cycle.
    std::weak_ptr<ZUNode> weak = tip;
    putOn->luaSetSelectorOnClicked([weak](int) {
        // Casting an expired pointer gives null, so one test also covers a tip that is gone.
        if (auto t = std::static_pointer_cast<TipWindow>(weak.lock())) t->returnWith(ItemTipWindow::kPutOnTag);
    });
    row->addChild(putOn, 0, ItemTipWindow::kPutOnTag);
    // The nesting and tags form the path by which the button is found, so keep all three levels.
    panel->addChild(row, 0, ItemTipWindow::kPutOnRowTag);
    tip->addChild(panel, 0, ItemTipWindow::kPutOnPanelTag);
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> showOtherItemTip(uint32_t itemId) {
    auto tip = makeNode<ItemTipWindow>();
    tip->setText("item " + std::to_string(itemId));
    tip->m_itemId = itemId;
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> luaShowTipCpp(int kind, uint32_t amount) {
    auto tip = makeNode<ItemTipWindow>();
    tip->m_kind = kind;
    tip->m_amount = amount;
    return putUp(std::move(tip));
}
