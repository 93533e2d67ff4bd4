/*
 * Builds and runs the wing window's gem page: three sockets, each with the gem it holds, the gem
 * one level higher and a button to plug or upgrade. setGemInfoForWing reads the wing from the bag,
 * fills the controls and leaves behind the levels, gem types and ready bits that the click
 * handlers later rely on. Sliding to another wing first clears page and state through
 * resetGemInfo, then fills them again. Socket s, counted from 0, owns bit s of m_nGemPlugFlag and
 * places 2s and 2s + 1 of m_GemTypeID; requests count sockets from 1.
 */
#include "layer/wing/wing_gem_tab.h"

#include "layer/wing/wing.h"
#include "layer/wing/wing_parts.h"
#include "layer/wing/wing_role_panels.h"

#include "host/game/bag.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/gem_tip.h"
#include "host/kit/layout.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/skill/skill.h"

#include <string>

LAYER_MODULE_NAMED(WingGems, "Wings5");

namespace {

using namespace wing_parts;

constexpr int kSockets = 3;
// The level 1 gem of each socket, offered while the socket is empty. The last two digits of a gem
// type are its level, so the next level is the type plus 1.
constexpr std::array<uint32_t, kSockets> nGemTypeIndex = {3900110001u, 3900120001u, 3900130001u};
// Indexed by the level of the gem now in the socket, 0 for an empty one. The currency changes at
// kFirstIngotLevel: going up from level 4 costs 450000 money, from level 5 it costs 20 ingots.
constexpr std::array<uint32_t, 12> nCostMoney = {0, 50000, 150000, 300000, 450000, 20, 40, 60, 80, 100, 120, 140};
// Tags in pairs, the current gem's button and then the next gem's: the middle socket has 12 and
// 13. The labels below pair up in the same way. initControl, the fill and the click handlers share
// these tables, so a tag is changed here and nowhere else.
constexpr std::array<int, 6> nImgBtnIndex = {4, 5, 12, 13, 22, 23};
constexpr std::array<int, 6> nLableIndex = {9, 10, 19, 20, 27, 28};
constexpr std::array<int, kSockets> nBtnIndex = {11, 21, 29};
constexpr std::array<int, kSockets> nImgIndex = {6, 14, 24};
constexpr int kTopGemLevel = 11;
constexpr int kFirstIngotLevel = 5;
// Sockets whose gem is below this level may be plugged by the quick request when the next gem is
// not in the bag.
constexpr int kQuickPlugLimit = 9;
// Up to and including this client version, a click on a gem or a plug button ends in the notice
// "str9236".
constexpr int kGemTipVersion = 328;
constexpr int kNextGemEffect = 1018;
constexpr int kIconTag = 1, kLevelTag = 2, kEffectTag = 3;
// The sockets' panel 9 below a tab's page, which holds the content root as child 1.
constexpr TagPath kPageSockets{"1-9"};

WingGems* module() { return layerModule<WingGems>(); }

std::shared_ptr<ZUMultiPage> pagesNode() { return wing_parts::pages(); }
NodePtr currentPage() {
    auto pages = pagesNode();
    return pages ? pages->getPageWithIndex(pages->selectedPageIndex()) : nullptr;
}
std::optional<uint32_t> shownWing() {
    auto box = shownScrollBox();
    Wings3* w3 = layerModule<Wings3>();
    if (!box || !w3) return std::nullopt;
    // The scroll box counts its pages from 0 and getItemId from 1. Callers must handle both an
    // empty result and an id of 0.
    return w3->getItemId(box->getPageIndex() + 1);
}
// Each range covers levels 1 to 11 of one socket's family; other types stay white.
ZUColor familyColour(uint32_t type) {
    if (type >= 3900120001u && type <= 3900120011u) return color_yellow;
    if (type >= 3900110001u && type <= 3900110011u) return color_red;
    if (type >= 3900130001u && type <= 3900130011u) return color_blue;
    return color_white;
}
// A gem icon centred on a button, with "Lv." and its level at the icon's top left.
void showGem(ZUButton& button, uint32_t type, int level) {
    // Clearing first keeps repeated fills from stacking icons, and also takes away the effect or
    // dark cover that an earlier fill put on the button. An unknown gem type therefore leaves the
    // button empty.
    button.removeAllChildrenWithCleanup();
    const ItemInfoRecord* rec = itemRecord(type);
    auto icon = rec ? NewImageNode("item/" + std::to_string(rec->icon) + ".jpg") : nullptr;
    if (!icon) return;
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
    button.addChild(icon, 0, kIconTag);
    auto lv = newLabel("Lv." + std::to_string(level), 10);
    lv->setColor(color_lightYellow);
    lv->setAnchorPoint({0, 1});
    lv->setPosition(0, button.getContentSize().height);
    button.addChild(lv, 2, kLevelTag);
}
std::shared_ptr<ZUButton> imageButton(const char* image, double x, double y) {
    auto button = ZUButton::button();
    button->setContentSize({SX(40), SY(40)});
    if (const std::string path = RES(image); !path.empty()) button->setBackgroundImage(path);
    button->setPosition(SX(x), SY(y));
    return button;
}
// The two requests differ in layout as well as in sub-action: the quick one starts with a zero
// byte and sends the socket as u32, the plain one ends with the socket as a single byte.
void sendPlug(uint32_t owner, uint32_t wing, int socket, bool quick) {
    if (quick)
        Request(_MSG_ITEM, ITEMACT_PLUGGEM_FAST).u8(0).u32(owner).u32(wing).u32(static_cast<uint32_t>(socket)).send();
    else
        Request(_MSG_ITEM, ITEMACT_PLUGGEM).u32(owner).u32(wing).u8(static_cast<uint32_t>(socket)).send();
}

}  // namespace

NodePtr WingGems::initControl() {
    NodePtr root = newRoleTabRoot(on<&WingGems::onPageDown>(), on<&WingGems::onPageUp>());

    auto right = newPanel(9, 235, 270, 1);
    right->setPosition(SX(240), SY(10));
    for (int s = 0; s < kSockets; ++s) {
        // The rows start at 210, 130 and 50, from the first socket down.
        const double y = 210 - 80.0 * s;
        right->addChild(imageButton("img/new00002.png", 10, y), 0, nImgBtnIndex[static_cast<size_t>(2 * s)]);
        if (auto arrow = NewImageNode("img/new00047.png")) {
            arrow->setPosition(SX(55), SY(y + 10));
            right->addChild(arrow, 0, nImgIndex[static_cast<size_t>(s)]);
        }
        right->addChild(imageButton("img/new00002.png", 85, y), 0, nImgBtnIndex[static_cast<size_t>(2 * s + 1)]);
        auto upgrade = newLabel("", 10);
        upgrade->setPosition(SX(10), SY(y - 14));
        right->addChild(upgrade, 0, nLableIndex[static_cast<size_t>(2 * s)]);
        auto fee = newLabel("", 10);
        fee->setPosition(SX(10), SY(y - 26));
        right->addChild(fee, 0, nLableIndex[static_cast<size_t>(2 * s + 1)]);
        right->addChild(imageButton("img/new00198.png", 150, y), 0, nBtnIndex[static_cast<size_t>(s)]);
    }
    if (auto line = NewImageNode("img/img0015.png")) {
        line->setPosition(SX(5), SY(30));
        right->addChild(line, 0, 30);
    }
    // The money icon's path as the screens write it, without its last letter; the host resolves
    // such a shortened name to the ".png" file when the pack has one.
    if (auto money = NewImageNode("img/2001001.pn")) {
        money->setScale(0.45);
        money->setPosition(SX(10), SY(8));
        right->addChild(money, 0, 31);
    }
    auto money = newLabel("", 12);
    money->setPosition(SX(40), SY(8));
    right->addChild(money, 0, 32);
    root->addChild(right, 0, 9);
    return root;
}

void WingGems::init(const NodePtr& root) {
    if (auto box = find<ZUPageScrollBox>(root, kRoleBox)) {
        // Both directions share one handler, because onSlide reads the new page index itself.
        box->luaSetSelectorOnScrollToNext(on<&WingGems::onSlide>());
        box->luaSetSelectorOnScrollToPrevious(on<&WingGems::onSlide>());
    }
    // Only the plug buttons are wired here; the gem buttons get their handler in
    // setGemInfoForWing, once there is a gem to show.
    for (int tag : nBtnIndex)
        if (auto button = find<ZUButton>(root, TagPath{9, tag}))
            button->luaSetSelectorOnClicked(on<&WingGems::onClickGemPlug>());
}

uint32_t WingGems::getItemTypeAmount(uint32_t itemType) const {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    uint64_t total = 0;
    for (size_t i = 0; bag && i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        // Position 0 is the bag proper, so worn items do not count.
        if (!item || item->getIdType() != itemType || item->getPostion() != 0) continue;
        total += item->isPileAble() ? item->getAmount() : 1;
    }
    // The sum is kept in 64 bits and capped, so that very large stacks cannot wrap round to a
    // small number.
    return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

// Fills the selected page for one wing. An id of 0, a wing not in the bag or a missing panel
// changes nothing, so a caller that wants a blank page must call resetGemInfo first.
void WingGems::setGemInfoForWing(uint32_t wingId) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* wing = wingId != 0 && bag ? bag->getItem(wingId) : nullptr;
    NodePtr panel = find(currentPage(), kPageSockets);
    const Hero* hero = Hero::getSingleton();
    if (!wing || !panel || !hero) return;
    // A local copy, so the gem pointers taken below refer to it and do not depend on the bag's
    // storage during the fill.
    const BagItem shown = *wing;
    m_nGemPlugFlag = 0;
    for (int s = 0; s < kSockets; ++s) {
        const auto i = static_cast<size_t>(s);
        auto current = find<ZUButton>(panel, nImgBtnIndex[2 * i]);
        auto next = find<ZUButton>(panel, nImgBtnIndex[2 * i + 1]);
        auto upgrade = find<ZULabel>(panel, nLableIndex[2 * i]);
        auto fee = find<ZULabel>(panel, nLableIndex[2 * i + 1]);
        auto plug = find<ZUButton>(panel, nBtnIndex[i]);
        NodePtr arrow = find(panel, nImgIndex[i]);
        // A socket with a missing control ends the loop; the sockets after it stay as they are,
        // and the money line is still updated.
        if (!current || !next || !upgrade || !fee || !plug || !arrow) break;
        const GemRecord* gem = shown.getvecGem(s + 1);
        const uint32_t g = gem ? gem->idType : 0;
        const int level = static_cast<int>(g % 100);
        nLev[i] = level;
        const bool full = g != 0 && level >= kTopGemLevel;
        // With 3900120004 in the socket the level is 4 and the next gem 3900120005; an empty
        // socket starts with the first gem of its family.
        const uint32_t nextGem = g == 0 ? nGemTypeIndex[i] : g + 1;
        const bool inBag = !full && getItemTypeAmount(nextGem) > 0;
        if (inBag) m_isExist[i] = true;
        bool ready = inBag;
        // An earlier fill may have hidden some of these, for a top gem or a step without a fee, so
        // each is shown again before this wing's case is decided.
        for (const NodePtr& n : {NodePtr(current), NodePtr(next), NodePtr(upgrade), NodePtr(fee), NodePtr(plug), arrow})
            n->setIsVisible(true);
        // Removes the gem name added as a child by the last fill, which would otherwise lie under
        // the new one.
        upgrade->removeAllChildrenWithCleanup();
        if (g > 0) {
            showGem(*current, g, level);
            m_GemTypeID[2 * i] = g;
            current->luaSetSelectorOnClicked(on<&WingGems::onClickGem>());
        } else {
            current->removeAllChildrenWithCleanup();
            m_GemTypeID[2 * i] = 0;
        }
        if (full) {
            upgrade->setString(L("str0169"));
            upgrade->setColor(color_orange);
            // A top gem has nothing to go up to: only the gem itself and the "str0169" line
            // remain, and the socket never gets its ready bit.
            for (const NodePtr& n : {NodePtr(fee), NodePtr(plug), arrow, NodePtr(next)}) n->setIsVisible(false);
            continue;
        }
        m_GemTypeID[2 * i + 1] = nextGem;
        showGem(*next, nextGem, level + 1);
        next->luaSetSelectorOnClicked(on<&WingGems::onClickGem>());
        // The next gem is animated when the bag holds one and darkened when it does not. Both
        // overlays use the same tag and lie above the icon but below the level text.
        if (inBag) {
            if (LookfaceParser* parser = LookfaceParser::getSingleton())
                if (auto effect = parser->getAnimationByIndex(kNextGemEffect, kNextGemEffect, 1)) {
                    effect->setAnchorPoint(ANCHOR_CENTER);
                    effect->setPosition(next->getContentSize().width / 2, next->getContentSize().height / 2);
                    next->addChild(effect, 1, kEffectTag);
                }
        } else {
            auto cover = ZUNode::node();
            cover->setContentSize(next->getContentSize());
            cover->setBackgroundColor({0, 0, 0, 90});
            next->addChild(cover, 1, kEffectTag);
        }
        const ItemInfoRecord* rec = itemRecord(nextGem);
        upgrade->setString(L("str8146"));
        upgrade->setColor(inBag ? color_white : color_gray);
        auto name = newLabel(rec ? rec->name : "", 10);
        name->setColor(familyColour(nextGem));
        // Placed after setString, since the name begins where the label's text ends.
        name->setPosition(upgrade->getContentSize().width, 0);
        upgrade->addChild(name, 0, 1);
        // The level is 0 to 10 here, as top gems have left through the continue above, so the
        // index stays inside the table.
        const uint32_t c = nCostMoney[static_cast<size_t>(level)];
        if (c == 0) {
            fee->setIsVisible(false);
        } else {
            const bool ingots = level >= kFirstIngotLevel;
            // The amount compared must be in the currency of the fee: level 4 checks money against
            // 450000, level 5 checks ingots against 20.
            const bool affordable = (ingots ? hero->getEmoney() : hero->getMoney()) >= c;
            fee->setString(L("str8148") + std::to_string(c) + L(ingots ? "str0138" : "str0139"));
            fee->setColor(affordable ? color_white : color_gray);
            if (!affordable) ready = false;
        }
        // The bit means that the next gem is in the bag and the fee can be paid. With the first
        // and third sockets ready the flag is 1 + 4 = 5.
        if (ready) m_nGemPlugFlag |= 1 << s;
        plug->setBackgroundImage(RES(ready ? (g == 0 ? "img/new00201.png" : "img/new00198.png")
                                           : (g == 0 ? "img/new00202.png" : "img/new00199.png")));
        // Set for sockets that are not ready too; onClickGemPlug then chooses between a prompt,
        // the quick request and a notice.
        plug->setButtonType(1);
    }
    if (auto money = find<ZULabel>(panel, 32)) money->setString(std::to_string(hero->getMoney()));
}

void WingGems::resetGemInfo() {
    auto pages = pagesNode();
    // Addresses the gem page by its index, 3, whichever page is selected, unlike the fill, which
    // works on the selected page.
    NodePtr panel = find(pages ? pages->getPageWithIndex(3) : nullptr, kPageSockets);
    if (panel) {
        for (int s = 0; s < kSockets; ++s) {
            const auto i = static_cast<size_t>(s);
            if (!panel->getChildByTag(nImgIndex[i])) break;
            for (int tag : {nImgBtnIndex[2 * i], nImgBtnIndex[2 * i + 1]})
                if (NodePtr b = find(panel, tag)) b->removeAllChildrenWithCleanup();
            for (int tag : {nLableIndex[2 * i], nLableIndex[2 * i + 1]})
                if (auto l = find<ZULabel>(panel, tag)) {
                    l->setString("");
                    l->removeAllChildrenWithCleanup();
                }
            if (auto plug = find<ZUButton>(panel, nBtnIndex[i])) {
                plug->setBackgroundImage(RES("img/new00202.png"));
                plug->setButtonType(3);
            }
        }
    }
    // The state is cleared even when the panel is gone, so that no later click can act on the
    // previous wing's gems.
    m_nGemPlugFlag = 0;
    m_GemTypeID = {};
    nLev = {};
}

void WingGems::reShow() {
    auto pages = pagesNode();
    // The fill writes to the selected page, so it may run only while that is the gem page.
    if (!pages || pages->selectedPageIndex() != 3) return;
    if (std::optional<uint32_t> id = shownWing()) setGemInfoForWing(*id);
}

void WingGems::wndClose() {
    m_nGemPlugFlag = 0;
    m_GemTypeID = {};
    nLev = {};
    m_isExist = {};
}

void WingGems::onClickGemPlug(int tag) {
    if (CLIENT_VERSION() <= kGemTipVersion) {
        showMessage(L("str9236"));
        return;
    }
    const std::optional<uint32_t> id = shownWing();
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* wing = id && *id != 0 && bag ? bag->getItem(*id) : nullptr;
    const Hero* hero = Hero::getSingleton();
    if (!wing || !hero) return;
    const uint32_t owner = wing->getOwnerID();
    const uint32_t wingId = wing->getID();
    int socket = 0;
    // Turns the button's tag into a socket counted from 1: tag 21 gives 2. A tag that is not in
    // the table leaves 0 and ends the click.
    for (int s = 0; s < kSockets; ++s)
        if (nBtnIndex[static_cast<size_t>(s)] == tag) socket = s + 1;
    if (socket == 0) return;
    const auto i = static_cast<size_t>(socket - 1);
    // The ready bit was worked out by the last fill; gem and fee are not checked again before the
    // plain request goes out.
    if (m_nGemPlugFlag & (1 << (socket - 1))) {
        sendPlug(owner, wingId, socket, false);
        return;
    }
    const int level = nLev[i];
    // The gem is at hand but the socket is not ready, so the fee is the likely obstacle: the hero
    // is sent to the prompt for the currency he lacks. Level 0 is left out because it has no fee.
    if (m_isExist[i] && level >= 1 && level < kTopGemLevel) {
        const uint32_t fee = nCostMoney[static_cast<size_t>(level)];
        if (level < kFirstIngotLevel && hero->getMoney() < fee) {
            GuidePoint_shopBuyTip();
            return;
        }
        if (level >= kFirstIngotLevel && hero->getEmoney() < fee) {
            GuidePoint_shoprechange();
            return;
        }
    }
    // Levels 0 to 8 go out as a quick request; 9 and above end in the notice below.
    if (level < kQuickPlugLimit) {
        sendPlug(owner, wingId, socket, true);
        return;
    }
    showMessage(L("str21092"));
}

void WingGems::onClickGem(int tag) {
    int place = -1;
    for (size_t p = 0; p < nImgBtnIndex.size(); ++p)
        if (nImgBtnIndex[p] == tag) place = static_cast<int>(p);
    // A type of 0 marks an empty socket or a page that has been cleared, so there is nothing to
    // show.
    if (place < 0 || m_GemTypeID[static_cast<size_t>(place)] == 0) return;
    if (CLIENT_VERSION() <= kGemTipVersion) {
        showMessage(L("str9236"));
        return;
    }
    // Two places belong to each socket: place 3, the middle socket's next gem, gives 3 / 2 + 1 =
    // 2.
    const int socket = place / 2 + 1;
    // The tip's number joins socket and gem level: socket 2 with gem 3900120005 gives 100000 + 200
    // + 5 = 100205.
    showTipforbs(std::to_string(100000 + 100 * socket + m_GemTypeID[static_cast<size_t>(place)] % 100));
}

void WingGems::pageBy(int step) {
    auto box = shownScrollBox();
    if (!box) return;
    const int index = box->getPageIndex();
    // Stops at the first and last wing, with no wrapping round.
    if ((step > 0 && index >= box->getPageCount() - 1) || (step < 0 && index <= 0)) return;
    // The index must change before onSlide runs, because onSlide looks up the wing by the box's
    // current page.
    box->setPageIndex(index + step);
    onSlide();
}

void WingGems::onPageDown() { pageBy(1); }
void WingGems::onPageUp() { pageBy(-1); }

void WingGems::onSlide() {
    // Cleared before the lookup, so that a page without a wing stays blank and does not keep the
    // gems of the one before.
    resetGemInfo();
    if (std::optional<uint32_t> id = shownWing(); id && *id != 0) setGemInfoForWing(*id);
}

void Wings5::reShowGemInfo() {
    if (WingGems* m = module()) m->reShow();
}
