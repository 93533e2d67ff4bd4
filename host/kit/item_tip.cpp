#include "host/kit/item_tip.h"

#include "host/game/state.h"
#include "host/kit/navigation.h"

#include <algorithm>
#include <climits>

namespace {
std::shared_ptr<ItemTipWindow> putUp(std::shared_ptr<ItemTipWindow> tip) {
    ZUBaseScene* scene = getRunningScene();
    if (!scene) return nullptr;
    ZUNode* root = scene->getUINode();
    root->removeChildByTag(ItemTipWindow::kTag);
    root->addChild(tip, INT_MAX, ItemTipWindow::kTag);
    return tip;
}
}  // namespace

std::shared_ptr<ItemTipWindow> showTip(const std::string& text, const std::string& title, uint32_t pictureId,
                                       uint32_t itemType) {
    auto tip = std::make_shared<ItemTipWindow>();
    tip->setText(text);
    tip->setTitle(title);
    tip->m_pictureId = pictureId;
    tip->m_itemType = itemType;
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> showTip(uint32_t itemType) { return showTip({}, {}, 0, itemType); }

std::shared_ptr<ItemTipWindow> showTipExe(const BagItem& item, const std::string& names, int kind) {
    auto tip = std::make_shared<ItemTipWindow>();
    tip->setTitle(item.name);
    tip->m_itemType = item.idType;
    tip->m_itemId = item.id;
    tip->m_kind = kind;
    const int count = names.empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), '_'));
    tip->setButtons(names, count);
    return putUp(std::move(tip));
}

std::shared_ptr<ItemTipWindow> luaShowTipCpp(int kind, uint32_t amount) {
    auto tip = std::make_shared<ItemTipWindow>();
    tip->m_kind = kind;
    tip->m_amount = amount;
    return putUp(std::move(tip));
}
