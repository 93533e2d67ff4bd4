/*
 * Fills a tab's scroll box with a panel per role and keeps the panels in step with fashion
 * messages. init builds the hero's panel and then those of the formation partners, and records for
 * each place, counted from 1, the wing's item id and the role id. A fashion message goes through
 * recvData to refreshFashion, which edits the existing panels of both tabs instead of rebuilding
 * them. The panel it edits is the one at the place last passed to getItemId, so that lookup also
 * steers later messages.
 */
#include "layer/wing/wing_role_panels.h"

#include "layer/wing/wing_parts.h"

#include "host/game/bag.h"
#include "host/game/partners.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"

#include <sstream>
#include <string>

LAYER_MODULE(Wings3);

namespace {

using namespace wing_parts;

// With the hero's own panel this allows at most 4 places.
constexpr int kFormationPositions = 3;
constexpr uint32_t WINGFANTASYTYPE_SENDINFO_BEGIN = 1;
// Numbers of the text keys strpem0021 to strpem0037, 17 in all. The key is built with a fixed "00"
// in front, so both bounds must keep two digits.
constexpr int kDirectionsFirst = 21, kDirectionsLast = 37;
// The tag initControl gives the fashion slot button; kFashionSlot ends in the same number, so the
// three change together.
constexpr int kEmptySlotTag = 10;
// Below a role panel: the fashion slot, its wing's name and its bonus.
constexpr TagPath kRoleName{"2-9"}, kWingButton{"3-8"}, kDirections{"3-13"}, kFashion{"5"}, kFashionSlot{"5-10"},
    kFashionName{"5-14"}, kFashionBonus{"5-15"}, kFashionHint{"5-19"};

Wings3* module() { return layerModule<Wings3>(); }

// A sum of tenths of a per cent as a plain decimal: 125 gives "12.5", 150 gives "15".
std::string tenths(uint64_t v) {
    std::string s = std::to_string(v / 10);
    if (v % 10) s += "." + std::to_string(v % 10);
    return s;
}
std::shared_ptr<ZUDragNode> roundFrame(int tag, double w, double h, double x, double y) {
    auto frame = newPanel(tag, w, h, ZUDragNode::EnumFrameTypeRound);
    frame->setPosition(SX(x), SY(y));
    return frame;
}
void onClickToHuanhuaScnene() { Request(_MSG_WINGSFANTASY, WINGFANTASYTYPE_SENDINFO_BEGIN).send(); }

}  // namespace

void Wings3::load() {
    LAYER_NAME_IN(WING_FASHION_LOAD, _MSG_WING_FASHION);
    LAYER_NAME_IN(WING_FASHION_UNLOAD, _MSG_WING_FASHION);
    // The callback holds no pointer to the module; wingsFashionMsg_recvData looks it up when a
    // message arrives.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] { wingsFashionMsg_recvData(); }, _MSG_WING_FASHION, 0, nullptr);
}

// Builds an empty panel whose tags form the paths declared above. Wing, name and fashion are
// filled in later by addPageNode and addWingsFashionToWnd, which find their nodes by those paths.
NodePtr Wings3::initControl() {
    auto panel = ZUDragNode::node();
    panel->setDragEnabled(false);
    panel->setFrameType(ZUDragNode::EnumFrameTypeNone);
    panel->setContentSize({SX(217), SY(240)});
    // A provisional tag: init replaces it with one that depends on the place.
    panel->setTag(1);

    auto plate = newPanel(2, 120, 24, ZUDragNode::EnumFrameTypeRound);
    plate->setPosition(SX(48), SY(212));
    plate->addChild(newLabel("", 12), 0, 9);
    panel->addChild(plate, 0, 2);

    auto wingFrame = roundFrame(3, 100, 130, 8, 75);
    if (auto back = NewImageNode("wings/new00781.jpg")) wingFrame->addChild(back, 0, 4);
    auto wing = ZUButton::button();
    wing->setContentSize({SX(50), SY(50)});
    wing->setPosition(SX(25), SY(50));
    // The same image serves both states, so the slot looks no different while it is pressed.
    if (const std::string image = RES("img/new00002.png"); !image.empty()) {
        wing->setBackgroundImage(image);
        wing->setSelectedImage(image);
    }
    wingFrame->addChild(wing, 1, 8);
    auto directions = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    directions->setContentSize({SX(60), SY(24)});
    directions->setTitle(L("str6272"));
    directions->setPosition(SX(20), SY(6));
    wingFrame->addChild(directions, 1, 13);
    panel->addChild(wingFrame, 0, 3);

    auto fashion = roundFrame(5, 100, 130, 110, 75);
    auto slot = ZUButton::button();
    slot->setContentSize({SX(50), SY(50)});
    slot->setPosition(SX(25), SY(60));
    if (const std::string image = RES("img/new00002.png"); !image.empty()) {
        slot->setBackgroundImage(image);
        slot->setSelectedImage(image);
    }
    fashion->addChild(slot, 1, 10);
    // Labels 14 and 15 start empty and take the fashion wing's name and bonus once there is one.
    fashion->addChild(newLabel("", 11), 0, 14);
    fashion->addChild(newLabel("", 11), 0, 15);
    auto caption = newLabel(L("str3290"), 11);
    caption->setColor(color_green);
    caption->setPosition(SX(5), SY(115));
    fashion->addChild(caption, 0, 16);
    // The hint stays readable while no fashion wing is worn; addWingsFashionToWnd blanks it after
    // filling the slot.
    auto hint = ZUTextBox::boxWithWidthHeight(SX(90), SY(40));
    hint->setText(L("strpem0020"));
    hint->setInputEnabled(false);
    fashion->addChild(hint, 0, 19);
    panel->addChild(fashion, 0, 5);

    // The two lower frames stand at x 8 and 110, under the wing and fashion frames. Their labels
    // have different tags, 11 and 12.
    for (auto [frameTag, labelTag, x] : {std::tuple{6, 11, 8.0}, std::tuple{7, 12, 110.0}}) {
        auto frame = roundFrame(frameTag, 100, 60, x, 10);
        auto note = newLabel(L("str6267"), 10);
        note->setColor(color_orange);
        frame->addChild(note, 0, labelTag);
        panel->addChild(frame, 0, frameTag);
    }
    return panel;
}

NodePtr Wings3::addPageNode(uint32_t iconId, const std::string& name, uint32_t wingId) {
    NodePtr panel = initControl();
    if (auto label = find<ZULabel>(panel, kRoleName)) label->setString(name);
    if (auto button = find<ZUButton>(panel, kWingButton)) {
        // Icon 0 stands for a role without a wing: the button then keeps its plain background and
        // gets no click handler.
        if (const std::string image = RES(iconPath(iconId)); iconId != 0 && !image.empty()) {
            button->setTitleImage(image);
            // From here on the button carries the wing's id in place of tag 8, so kWingButton no
            // longer leads to it. Anything that needs the path has to come before this line.
            button->setTag(static_cast<int>(wingId));
            // The handler keeps the id and not a record pointer; showItemTip searches the bag at
            // the click and shows nothing if the wing has gone.
            button->luaSetSelectorOnClicked([wingId](int) {
                if (Wings3* m = module()) m->showItemTip(wingId);
            });
        }
    }
    if (auto directions = find<ZUButton>(panel, kDirections))
        directions->luaSetSelectorOnClicked(on<&Wings3::showDirections>());
    return panel;
}

// The slot's click is set before the type is tested, so an empty slot opens the fantasy request
// too. Type 0 then leaves the labels empty and the hint in place.
void Wings3::addWingsFashionToWnd(ZUNode& panel, uint32_t fashionType) {
    // This needs a panel already owned by a shared_ptr; on any other node shared_from_this throws.
    NodePtr self = panel.shared_from_this();
    if (auto slot = find<ZUButton>(self, kFashionSlot))
        slot->luaSetSelectorOnClicked([](int) { onClickToHuanhuaScnene(); });
    if (fashionType == 0) return;
    auto name = find<ZULabel>(self, kFashionName);
    auto bonus = find<ZULabel>(self, kFashionBonus);
    const ItemInfoRecord* rec = itemRecord(fashionType);
    // A type the item table does not know hides both labels and leaves the slot image and the hint
    // as they were.
    if (!rec) {
        if (name) name->setIsVisible(false);
        if (bonus) bonus->setIsVisible(false);
        return;
    }
    if (auto slot = find<ZUButton>(self, kFashionSlot))
        if (const std::string image = RES(iconPath(rec->icon)); !image.empty()) slot->setTitleImage(image);
    const Hero* hero = Hero::getSingleton();
    const HeroInfo* info = hero ? hero->getHeroInfo() : nullptr;
    // The hero's addition goes into the bonus on partners' panels as well, and counts as 0 while
    // there is no hero info.
    const uint64_t addition = info ? info->dwFantasyAddition : 0;
    if (name) {
        name->setString(rec->name);
        name->setColor(color_purple);
        name->setIsVisible(true);
    }
    if (bonus) {
        // Both values are tenths of a per cent: data1 100 with an addition of 25 makes 125 and
        // reads "12.5%".
        bonus->setString(L("str3300") + tenths(rec->data1 + addition) + "%");
        bonus->setColor(getColorGreen());
        bonus->setIsVisible(true);
    }
    if (auto hint = find<ZUTextBox>(self, kFashionHint)) hint->setText("  ");
}

void Wings3::init(const NodePtr& scrollBox) {
    auto box = ZUTypeCast::castNodeToPageScrollBox(scrollBox);
    const Hero* hero = Hero::getSingleton();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // The hero is required, the bag is not: without it each role simply gets a panel with no wing.
    if (!box || !hero) return;
    box->setScrollVertical(false);
    box->setScrollHorizontal(true);
    const double width = box->getPageSize().width;
    auto addRole = [&](int place, uint32_t roleId, const std::string& name, uint32_t fashion) {
        const BagItem* wing = bag ? bag->getItemByPositionOwner(kWingPosition, roleId) : nullptr;
        uint32_t icon = 0;
        if (wing) {
            // The table's icon has priority; the item's own icon is used only when its type has no
            // record.
            const ItemInfoRecord* rec = itemRecord(wing->getIdType());
            icon = rec ? rec->icon : wing->getIconID();
        }
        const uint32_t wingId = wing ? wing->getID() : 0;
        NodePtr panel = addPageNode(icon, name, wingId);
        // Pages lie side by side: with a page width of 217, place 1 starts at 0 and place 3 at
        // 434.
        panel->setPosition((place - 1) * width, 0);
        // A role without a wing is stored with id 0, so getItemId tells it apart from an unknown
        // place, which gives nullopt.
        m_itemId[place] = wingId;
        m_allPlayerIdList[place] = roleId;
        // Place 1 gets kRolePanelTag itself, place 2 the next number. refreshFashion finds the
        // panel by the same sum, so both must change together.
        panel->setTag(kRolePanelTag + place - 1);
        box->addPage(panel);
        addWingsFashionToWnd(*panel, fashion);
    };
    const HeroInfo* info = hero->getHeroInfo();
    // The hero always takes place 1, whether or not there is a formation.
    addRole(1, hero->getID(), hero->getName(), info ? info->idWingsFantasy : 0);
    int places = 1;
    ZUBaseScene* scene = getRunningScene();
    const MapLayer* map = scene ? scene->getMapLayer() : nullptr;
    const FormationInfo* formation = map ? map->getFormationInfo() : nullptr;
    if (!formation) return;
    for (int pos = 0; pos < kFormationPositions; ++pos) {
        const uint32_t roleId = formation->posInfo[static_cast<size_t>(pos)].idRole;
        const PartnerInfo* partner = hero->getPartner(roleId);
        // A position without a partner uses up no place: partner, none, partner become places 2
        // and 3, with no empty page between them.
        if (!partner) continue;
        // A copy, so the values handed to addRole do not depend on the hero's partner record.
        const PartnerInfo copy = *partner;
        addRole(++places, copy.nID, copy.strName, copy.idWingsFantasy);
    }
    // Only roles actually added count towards the width: the hero and two partners make three page
    // widths.
    box->setScrollContentSize({width * places, box->getPageSize().height});
}

// This is more than a lookup: it makes the place the target of the next refreshFashion, even when
// the place is unknown and nullopt comes back.
std::optional<uint32_t> Wings3::getItemId(int place) {
    m_nowIndex = place;
    auto it = m_itemId.find(place);
    if (it == m_itemId.end()) return std::nullopt;
    return it->second;
}

// Unlike getItemId, this leaves m_nowIndex alone and can be called without moving the refresh
// target.
std::optional<uint32_t> Wings3::roleId(int place) const {
    auto it = m_allPlayerIdList.find(place);
    if (it == m_allPlayerIdList.end()) return std::nullopt;
    return it->second;
}

void Wings3::showItemTip(uint32_t itemId) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (const BagItem* item = bag ? bag->getItem(itemId) : nullptr) showTipForWingsNoBtn(*item);
}

void Wings3::showDirections() {
    auto window = wing_parts::window();
    if (!window) return;
    auto popup = FrameWindow::frameWnd();
    popup->setContentSize({SX(300), SY(170)});
    popup->setAnchorPoint(ANCHOR_CENTER);
    popup->setPosition(window->getContentSize().width / 2, window->getContentSize().height / 2);
    auto text = ZUTextBox::boxWithWidthHeight(SX(260), SY(130));
    text->setParserDelegate(TextParser::getSingleton());
    std::string body;
    // Each text gets a "*" in front, and all 17 go into a single string for the text box.
    for (int n = kDirectionsFirst; n <= kDirectionsLast; ++n) body += "*" + L("strpem00" + std::to_string(n));
    text->setText(body);
    text->setInputEnabled(false);
    popup->addChild(text, 0, 1);
    window->addChild(popup, 100);
}

void Wings3::onClickTakeOffWingsFashion(uint32_t itemId) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* item = bag ? bag->getItem(itemId) : nullptr;
    auto window = wing_parts::window();
    if (!item || !window) return;
    // The tip still opens when the type has no record: bonus and price read 0, the description is
    // empty and the icon comes from the item.
    const ItemInfoRecord* rec = itemRecord(item->getIdType());
    const uint32_t data1 = rec ? rec->data1 : 0;
    const std::string text = "*5" + L("str3295") + tenths(data1) + "%" + "__" + "*3" + L("str3316") + "_" +
                             (rec ? rec->description : "") + "_" + L("str3296") + std::to_string(rec ? rec->price : 0);
    // Removing the earlier tip by its tag keeps a second click from stacking another on top.
    window->removeChildByTag(kFashionTipTag);
    auto tip = FrameWindow::frameWnd();
    tip->setContentSize({SX(200), SY(160)});
    tip->setAnchorPoint(ANCHOR_CENTER);
    tip->setPosition(window->getContentSize().width / 2, window->getContentSize().height / 2);
    auto name = newLabel(item->getName(), 13);
    name->setColor(color_purple);
    name->setPosition(SX(10), SY(135));
    tip->addChild(name, 0, 1);
    auto icon = ZUButton::button();
    icon->setContentSize({SX(40), SY(40)});
    icon->setPosition(SX(150), SY(110));
    if (const std::string image = RES("img/new00002.png"); !image.empty()) icon->setBackgroundImage(image);
    if (const std::string image = RES(iconPath(rec ? rec->icon : item->getIconID())); !image.empty())
        icon->setTitleImage(image);
    // The button only displays the icon here, so it must not take touches.
    icon->setIsTouchEnabled(false);
    tip->addChild(icon, 0, 2);
    auto box = ZUTextBox::boxWithWidthHeight(SX(160), SY(85));
    box->setParserDelegate(TextParser::getSingleton());
    box->setScrollVertical(false);
    box->setInputEnabled(false);
    box->setText(text);
    box->setPosition(SX(20), SY(10));
    tip->addChild(box, 0, 3);
    window->addChild(tip, 100, kFashionTipTag);
}

void Wings3::recvData() {
    // This comes before every return, so that a short or unknown message ends the wait as well.
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    if (sub != WING_FASHION_LOAD && sub != WING_FASHION_UNLOAD) {
        subActionNotHandled();
        return;
    }
    // The value is not used, but it has to be read to bring the stream to the item id behind it.
    s->readInt();  // the keeper
    const uint32_t itemId = s->readInt();
    // With the window closed there are no panels to edit, so the message ends here.
    if (s->isShort() || !wing_parts::window()) return;
    refreshFashion(sub, itemId);
}

void Wings3::refreshFashion(uint32_t subAction, uint32_t itemId) {
    auto pages = wing_parts::pages();
    if (!pages) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    // Each tab has its own copy of the role panels, so the same change is made in both; a tab
    // without the panel is skipped.
    for (int tab : {0, 1}) {
        NodePtr page = pages->getPageWithIndex(tab);
        NodePtr box = find(page, kPageRoleBox);
        // For m_nowIndex 2 this looks for kRolePanelTag + 1, the tag init gave to place 2.
        NodePtr panel = find(box, kRolePanelTag + m_nowIndex - 1);
        if (!panel) continue;
        auto name = find<ZULabel>(panel, kFashionName);
        auto bonus = find<ZULabel>(panel, kFashionBonus);
        NodePtr fashion = find(panel, kFashion);
        if (subAction == WING_FASHION_LOAD) {
            // The slot button keeps tag 10 until a put-on has shown a fashion wing in it.
            auto slot = find<ZUButton>(fashion, kEmptySlotTag);
            // After an earlier put-on the slot carries that item's id, so tag 10 finds nothing and
            // the frame's first button is taken. Putting on item 500 turns tag 10 into 500;
            // putting on 600 next finds the button here and makes it 600.
            for (const NodePtr& child : fashion ? fashion->getChildren() : std::vector<NodePtr>{})
                if (!slot && child->kind() == NodeKind::Button) slot = ZUTypeCast::castNodeToButton(child);
            const BagItem* item = bag ? bag->getItem(itemId) : nullptr;
            if (!slot || !item) continue;
            const ItemInfoRecord* rec = itemRecord(item->getIdType());
            if (const std::string image = RES(iconPath(rec ? rec->icon : item->getIconID())); !image.empty())
                slot->setTitleImage(image);
            // While a fashion wing is worn, a click opens its tip instead of sending the fantasy
            // request.
            slot->luaSetSelectorOnClicked([itemId](int) {
                if (Wings3* m = module()) m->onClickTakeOffWingsFashion(itemId);
            });
            // The take-off below finds the button by this tag. Both places convert the id to int
            // in the same way, so large ids still match.
            slot->setTag(static_cast<int>(itemId));
            if (name) {
                name->setString(item->getName());
                name->setColor(color_purple);
                name->setIsVisible(true);
            }
            if (bonus) {
                bonus->setString(tenths(rec ? rec->data1 : 0) + "%");
                bonus->setColor(getColorGreen());
                bonus->setIsVisible(true);
            }
            continue;
        }
        // The slot is searched by the id of the wing taken off, so a slot tagged with another item
        // is left as it is.
        auto slot = find<ZUButton>(fashion, static_cast<int>(itemId));
        if (slot) {
            slot->setTitleImage("");
            slot->setTitle(" ");
            slot->setTitleFontSize(F(13));
            slot->setTitleColor(color_lightYellow);
            // An empty handler replaces the tip's, which would otherwise still refer to the wing
            // just taken off.
            slot->luaSetSelectorOnClicked([](int) {});
            // Back to the empty-slot tag, so the next put-on finds the button directly.
            slot->setTag(kEmptySlotTag);
        }
        // The labels are cleared whether or not the slot was found.
        for (const auto& label : {name, bonus})
            if (label) {
                label->setString(" ");
                label->setIsVisible(false);
            }
    }
    // The tip hangs on the window and not on a tab's page, so it is removed once, after both tabs
    // are done.
    if (subAction == WING_FASHION_UNLOAD)
        if (auto window = wing_parts::window()) window->removeChildByTag(kFashionTipTag);
}

void wingsFashionMsg_recvData() {
    if (Wings3* m = module()) m->recvData();
}
