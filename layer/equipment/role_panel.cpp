/*
 * Builds the role panels and fills the workshop's role lists with them. setEquipInfo sets the page
 * size and hands over to setEquipLeftInfo, which walks the bag once, makes one panel per role that
 * wears something, and records the roles, the worn item ids and the candidates for the default
 * choice in the workshop's fields. Panels start with hidden slots, and fillSlot shows a slot and
 * ties its button to the item. The arrow handlers then move the list by one page.
 */
#include "layer/equipment/role_panel.h"

#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/kit/layout.h"
#include "layer/equipment/equipmentstrengthen.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

LAYER_MODULE(Equipmentstrengthen2);

namespace ws = workshop;

namespace {

constexpr double kPanelW = 237, kPanelH = 229;
constexpr double kSlotW = 67, kSlotH = 84;
constexpr int kNameTag = 3;
constexpr const char* kIconFrameImage = "img/new00002.png";

// With slots 1 to 6 the tags form separate runs: frames 4 to 9, icons 10 to 15, names 16 to 21,
// levels 22 to 27, buttons 28 to 33. The frames start right after the name label's 3.
int frameTag(int slot) { return 3 + slot; }
int iconTag(int slot) { return 9 + slot; }
int nameTag(int slot) { return 15 + slot; }
int levelTag(int slot) { return 21 + slot; }
int buttonTag(int slot) { return 27 + slot; }

ZUColor colourOf(const Hero::NameColor& c) { return {c.r, c.g, c.b, c.a}; }

// A built panel with the role's name and its slots hidden.
std::shared_ptr<ZUDragNode> newPanel(const std::string& name, ZUColor colour) {
    const auto* builder = layerModule<Equipmentstrengthen2>();
    // Without the loaded module there is no panel; callers must test for null.
    if (!builder) return nullptr;
    auto panel = builder->initControl();
    if (auto label = find<ZULabel>(panel, kNameTag)) {
        label->setString(name);
        label->setColor(colour);
    }
    // Slots start hidden and fillSlot shows those with an item, so an empty slot needs no further
    // step.
    for (int slot = 1; slot <= 6; ++slot)
        if (NodePtr frame = find(panel, frameTag(slot))) frame->setIsVisible(false);
    return panel;
}

SlotView viewOf(const BagItem& item) { return {item.getID(), item.getIdType(), item.getName(), item.getIconID(), item.getusUpLev()}; }

}  // namespace

std::shared_ptr<ZUDragNode> Equipmentstrengthen2::initControl() const {
    auto panel = ZUDragNode::node();
    panel->setContentSize({SX(kPanelW), SY(kPanelH)});
    panel->setFrameType(ZUDragNode::EnumFrameTypeNone);
    panel->setDragEnabled(false);
    panel->setTag(2);
    ws::label(*panel, kNameTag, "", 15, kPanelW / 2, 208);
    for (int slot = 1; slot <= 6; ++slot) {
        // Three columns by two rows: slot 5 gives column 1, row 1, and so x = 9 + 76 = 85 and y =
        // 20.
        const int column = (slot - 1) % 3, row = (slot - 1) / 3;
        auto frame = ws::frame(*panel, frameTag(slot), kSlotW, kSlotH, 9 + column * 76, row == 0 ? 114 : 20,
                               ZUDragNode::EnumFrameTypeListNormal);
        ws::image(*frame, iconTag(slot), kIconFrameImage, kSlotW / 2, 56);
        ws::label(*frame, nameTag(slot), "", 12, kSlotW / 2, 20);
        ws::label(*frame, levelTag(slot), "", 12, kSlotW / 2, 4);
        auto button = ZUButton::button();
        button->setContentSize({SX(kSlotW), SY(kSlotH)});
        button->setTitle("");
        button->setTitleFontSize(F(20));
        frame->addChild(button, 2, buttonTag(slot));  // last: it takes the slot's touches
    }
    return panel;
}

void Equipmentstrengthen2::fillSlot(ZUNode& panel, int slot, const SlotView& view) {
    NodePtr frame = find(&panel, frameTag(slot));
    // A slot whose frame is not found is left out without a trace. The parts below are looked up
    // one by one too, so a missing icon or label does not stop the others.
    if (!frame) return;
    frame->setIsVisible(true);
    const int q = ws::qualityOf(view.idType);
    if (NodePtr icon = find(frame, iconTag(slot))) ws::putIcon(*icon, view.icon, q);
    if (NodePtr name = find(frame, nameTag(slot))) ws::setRichText(*name, ws::colourMark(q) + view.name, 12);
    if (NodePtr level = find(frame, levelTag(slot)))
        ws::setRichText(*level, ws::colourMark(q) + ws::qualityWord(q) + L("str6217") + std::to_string(view.level) + L("str5016"), 12);
    // The button: by its slot before the first fill, by the item it shows after.
    std::shared_ptr<ZUButton> button = find<ZUButton>(frame, buttonTag(slot));
    // Needed on a second fill: slot 1's button starts with tag 28 but carries, say, 101 once item
    // 101 was shown, so the lookup by tag fails and the button is found by its kind.
    for (const NodePtr& child : frame->getChildren())
        if (!button && child->kind() == NodeKind::Button) button = ZUTypeCast::castNodeToButton(child);
    if (!button) return;
    // An id above the signed range turns negative as a tag: 3900000001 becomes -394967295. The
    // cast back to uint32_t in the click handler restores it, so the two casts belong together.
    button->setTag(static_cast<int>(view.itemId));
    button->luaSetSelectorOnClicked([](int tag) {
        if (auto* m = Equipmentstrengthen::get()) m->onClickEquip(static_cast<uint32_t>(tag));
    });
}

// ---- the list

void Equipmentstrengthen::setEquipInfo(const std::shared_ptr<ZUPageScrollBox>& box) {
    if (!box) return;
    box->setScrollVertical(false);  // pages run sideways
    // Must come before the fill, which reads the page size to place the panels and to set the
    // scroll width.
    box->setPageSize(box->getContentSize());
    setEquipLeftInfo(box);
}

void Equipmentstrengthen::setEquipLeftInfo(const std::shared_ptr<ZUPageScrollBox>& box) {
    const Hero* hero = Hero::getSingleton();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!hero || !box) return;
    box->removeAllChildrenWithCleanup();
    pAniNode.reset();
    auto heroPanel = newPanel(hero->getName(), colourOf(hero->getNameColor()));
    if (!heroPanel) return;
    equipInfo.clear();
    m_partnerId.clear();
    m_PartnerInfo.clear();
    const uint32_t heroId = hero->getID();
    bool heroWears = false;
    // One pass over the bag serves both the hero and the partners: hero items go straight into the
    // hero's panel, while partner items are only noted in equipInfo for the loop further down. A
    // missing bag counts as an empty one.
    for (size_t i = 0; bag && i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item || !ws::isWornEquipment(*item)) continue;
        const uint32_t owner = item->getOwnerID();
        if (owner == heroId || isParterFighter(owner)) equipInfo.push_back(item->getID());
        if (owner != heroId) continue;
        idTmp[item->getPostion()] = item->getID();
        Equipmentstrengthen2::fillSlot(*heroPanel, item->getPostion(), viewOf(*item));
        heroWears = true;
    }
    const ZUSize pageSize = box->getPageSize();
    if (heroWears) {
        heroPanel->setPosition(0, 0);
        // The page count before the add becomes the panel's tag, so pages are numbered from 0
        // without gaps. When the hero wears nothing, the first partner panel takes 0.
        box->addChild(heroPanel, 0, box->getPageCount());
        m_partnerId.push_back(heroId);
    }
    // The first partner panel gives the default choice when the hero wears nothing, or when the
    // window was opened for someone else.
    const bool heroGivesDefault = heroWears && (!m_idRole || *m_idRole == heroId);
    bool partnerPanelAdded = false;
    for (int pos = 0; pos < hero->partnerSize(); ++pos) {
        const PartnerInfo* partner = hero->getPartnerWithPos(pos);
        if (!partner || !isParterFighter(partner->nID)) continue;
        // Recorded before the check for worn items, so m_PartnerInfo can be longer than the list
        // of panels. Do not use a page number as an index into it.
        m_PartnerInfo.push_back(*partner);
        auto panel = newPanel(partner->strName, colourOf(hero->getNameColor(partner->usLevel)));
        if (!panel) continue;
        bool wears = false;
        for (uint32_t id : equipInfo) {
            const BagItem* item = bag ? bag->getItem(id) : nullptr;
            if (!item || item->getOwnerID() != partner->nID) continue;
            Equipmentstrengthen2::fillSlot(*panel, item->getPostion(), viewOf(*item));
            // partnerPanelAdded stays false past partners who wear nothing. If Ann has no items
            // and Bo wears 22 in slot 3 and 23 in slot 5, Bo's two become the candidates.
            if (!heroGivesDefault && !partnerPanelAdded) idTmp[item->getPostion()] = id;
            wears = true;
        }
        if (!wears) continue;
        const int index = box->getPageCount();
        panel->setPosition(pageSize.width * index, 0);
        box->addChild(panel, 0, index);
        // Pushed only together with an added panel, which keeps m_partnerId in page order: entry k
        // is the role on page k, the hero included.
        m_partnerId.push_back(partner->nID);
        partnerPanelAdded = true;
    }
    const double width = pageSize.width * box->getPageCount();
    if (width > 0) box->setScrollContentSize({width, pageSize.height});
    // The default is chosen after the panels are in the list and the scroll width is set.
    if (!idTmp.empty()) {
        chooseDefault();
        return;
    }
    // Nobody wears anything: the star page's gains have nothing to show.
    if (const auto index = selectedPage())
        for (const TagPath& path : ws::kStarGainLabels)
            if (NodePtr gain = find(pageNode(*index), path)) gain->setIsVisible(false);
}

void Equipmentstrengthen::scrollTo(ZUPageScrollBox& box, int rolePage) {
    // rolePage counts from 1, unlike getPageIndex: 1 gives offset 0, and 3 gives two page widths.
    box.setOffset({(rolePage - 1) * box.getPageSize().width, 0});
}

void Equipmentstrengthen::onClickUpPage(int) {
    auto box = selectedBox();
    if (!box) return;
    const int k = box->getPageIndex();
    if (k < 1) return;
    // The title is set from the target page, k - 1, because the list has not moved yet.
    if (selectedPage() == ws::kStarPage) setSuitTitle(k - 1);
    box->setOffset({(k - 1) * box->getContentSize().width, 0});
}

void Equipmentstrengthen::onClickDownPage(int) {
    auto box = selectedBox();
    if (!box) return;
    const int k = box->getPageIndex();
    // The last page has index count - 1. With two pages, k = 1 is above 0 and stops; with a single
    // page, k = 0 is above -1 and stops too.
    if (k > box->getPageCount() - 2) return;
    if (selectedPage() == ws::kStarPage) setSuitTitle(k + 1);
    // The content width equals the page width here, since setEquipInfo made the two the same.
    box->setOffset({(k + 1) * box->getContentSize().width, 0});
}
