/*
 * Builds and clears the panel as tagged children of the battle node. The tags are the only state,
 * so cover and layer are looked up before they are added. Adding hands the new dark layer to the
 * caller, and clearing empties that layer but leaves it in place, so a later add on the same
 * battle node gives null.
 */
#include "layer/framework/first_battle_panel.h"

#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

namespace {
constexpr ZUColor kLayerColour{0, 0, 0, 220};
constexpr ZUColor kCleared{0, 0, 0, 0};
}  // namespace

std::shared_ptr<ZUNode> addFirstBattlePanel(ZUNode& battle) {
    const ZUSize screen = SCREEN_SIZE();
    const ZUSize area = battle.getContentSize();
    // The centre is that of the battle node, while cover and layer take the screen's size, so they
    // stay centred on the battle when the two sizes differ.
    const ZUPoint centre{area.width / 2, area.height / 2};

    auto tip = newPanel(kFirstBattleTipTag, 260, 50, ZUDragNode::EnumFrameTypeRound);
    tip->setIsVisible(false);
    tip->setAnchorPoint(ANCHOR_CENTER);
    tip->setPosition(centre.x, centre.y + SY(100));
    auto label = newLabel(L("str0445"), 13);
    label->setTag(kFirstBattleTipLabelTag);
    label->setAnchorPoint(ANCHOR_CENTER);
    label->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
    tip->addChild(label);
    battle.addChild(tip, Max_Int, kFirstBattleTipTag);

    if (!battle.getChildByTag(kFirstBattleCoverTag)) {
        auto cover = ZUWindow::window();
        // With no frame, close button or back button the window offers the player no control to
        // dismiss it.
        cover->setContentSize(screen);
        cover->setFrameVisibled(false);
        cover->setCloseButtonVisibled(false);
        cover->setBackButtonVisibled(false);
        cover->setAnchorPoint(ANCHOR_CENTER);
        cover->setPosition(centre);
        battle.addChild(cover, Max_Int, kFirstBattleCoverTag);
    }
    // Comes after the cover, which is therefore put back even when the answer is null.
    if (battle.getChildByTag(kFirstBattleLayerTag)) return nullptr;
    auto layer = ZUNode::node();
    layer->setContentSize(screen);
    layer->setBackgroundColor(kLayerColour);
    layer->setAnchorPoint(ANCHOR_CENTER);
    layer->setPosition(centre);
    battle.addChild(layer, Max_Int, kFirstBattleLayerTag);
    return layer;
}

void clearFirstBattlePanel(ZUNode& battle) {
    if (NodePtr layer = battle.getChildByTag(kFirstBattleLayerTag)) {
        layer->setBackgroundColor(kCleared);
        layer->removeChildByTag(kFirstBattlePictureTag);
        layer->removeChildByTag(kFirstBattleButtonTag);  // where it stood without a picture
        battle.removeChildByTag(kFirstBattleLeftoverTag);
    }
    // Outside the test above, so the cover goes even when no layer stands.
    battle.removeChildByTag(kFirstBattleCoverTag);
}
