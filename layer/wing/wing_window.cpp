// The wing window 7034 of module Wings: its tabs, the right panel of the refine and advance tabs,
// the talisman slot, the material purchase and the close.
#include "layer/wing/wing.h"
#include "layer/wing/wing_gem_tab.h"
#include "layer/wing/wing_making_tab.h"
#include "layer/wing/wing_parts.h"
#include "layer/wing/wing_refine_advance_tabs.h"
#include "layer/wing/wing_role_panels.h"
#include "layer/wing/wings.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/lottery/lottery.h"

#include <array>
#include <string>

namespace {

using namespace wing_parts;

// Several tags here share the value 1. That works because a tag is looked up among the children of
// one parent, and these sit under different parents.
constexpr int kPagesTag = 1;
constexpr int kContentTag = 1;
constexpr int kAdvanceHintTag = 3366;
constexpr int kTalismanButtonTag = 6656;
// The same number ends the path kTalismanBox below, so the two must change together; the same
// holds for kMaterialBoxTag and kMaterialBox.
constexpr int kTalismanBoxTag = 2020;
// Below a tab's content: the talisman box.
constexpr TagPath kTalismanBox{"9-14-16-2020"};
// Below a tab's content: the material auto-buy box.
constexpr TagPath kMaterialBox{"9-2021"};
constexpr int kMaterialBoxTag = 2021;
constexpr int kHelpTag = 80;
constexpr int kRateTag = 20;
constexpr int kTopNoteTag = 1001;
constexpr int kCoverTag = 1;
constexpr int kLineTag = 1;  // the cost line beside the money or material icon
constexpr int kLeftHeadingTag = 1, kRightHeadingTag = 2, kLeftColumnTag = 3, kRightColumnTag = 4;
// At this level the refine tab hides its second slot, shows a text in place of the next values and
// drops the success rate.
constexpr int kTopRefineLevel = 15;
constexpr int kTalismanLevel = 7;  // the talisman needs a refine level above this
// On the advance tab a wing below this level gets a cover over the second slot.
constexpr int kAdvanceCoverLevel = 9;
// The advanced wing is shown this many levels lower: +9 becomes +6.
constexpr int kAdvanceLevelDrop = 3;
constexpr uint32_t kLowestWingType = 1999000010u;
constexpr uint32_t kTalismanBase = 3600010001u;
// One title image per tab, in tab order. The size of this array also sets how many pages the
// window gets.
constexpr std::array<const char*, 4> kTabImages = {"wings/new00767.png", "wings/new00768.png", "wings/new00766.png",
                                                   "wings/new00853.png"};
constexpr const char* kDigitStrip = "img/new00069.png";
constexpr const char* kPercentSign = "img/new00034.png";
// The size of one digit cell in the strip; digit d starts at d * 16.
constexpr double kDigitWidth = 16, kDigitHeight = 18;

// These three look the module up at each call and may give null, so callers test the result.
Wings* module() { return layerModule<Wings>(); }
Wings1* tabs() { return layerModule<Wings1>(); }
Wings3* panels() { return layerModule<Wings3>(); }

std::shared_ptr<ZUMultiPage> pagesNode() { return wing_parts::pages(); }
// Without a hero this is 0, so each cost above 0 counts as short.
uint32_t heroMoney() {
    const Hero* h = Hero::getSingleton();
    return h ? h->getMoney() : 0;
}
// Builds the box without a position or a handler; the caller adds both.
std::shared_ptr<ZUCheckBox> tickBox(int tag, const std::string& text) {
    auto box = ZUCheckBox::box();
    box->setTag(tag);
    box->setDescribe(text);
    box->setColor(color_yellow);
    box->setContentSize({SX(60), SY(16)});
    return box;
}

// The two attribute columns under their headings, the left at x -70 and the right at x 30.
void writeColumns(ZUNode& attr, const char* leftHead, const char* rightHead, const std::string& left,
                  const std::string& right) {
    // The columns are rebuilt from nothing at each call, so a refresh cannot stack new texts on
    // old ones. The node may itself be a label, whose own text is then emptied.
    attr.removeAllChildrenWithCleanup();
    if (auto label = ZUTypeCast::castNodeToLabel(attr.shared_from_this())) label->setString("");
    auto lh = newLabel(L(leftHead), 12);
    lh->setPosition(SX(-70), 0);
    attr.addChild(lh, 0, kLeftHeadingTag);
    auto rh = newLabel(L(rightHead), 12);
    rh->setPosition(SX(30), 0);
    rh->setColor(color_green);
    attr.addChild(rh, 0, kRightHeadingTag);
    auto lc = getItemTextNode(left, 0, F(10));
    // Anchored at its top left corner, so a longer list grows downwards from its heading.
    lc->setAnchorPoint({0, 1});
    lc->setPosition(SX(-70), SY(-4));
    attr.addChild(lc, 0, kLeftColumnTag);
    auto rc = getItemTextNode(right, 0, F(10));
    rc->setAnchorPoint({0, 1});
    rc->setPosition(SX(30), SY(-4));
    attr.addChild(rc, 0, kRightColumnTag);
}
// A cost line beside a half-size icon: red when short, green otherwise.
void writeLine(const NodePtr& icon, const std::string& text, bool short_) {
    // Removes the line of the last refresh before the new one takes the same tag.
    icon->removeChildByTag(kLineTag);
    auto line = newLabel(text, 12);
    // The line inherits the icon's half scale; the factor 2 brings it back to full size.
    line->setScale(2);
    line->setPosition(icon->getContentSize().width, 0);
    line->setColor(short_ ? color_red : color_green);
    icon->addChild(line, 0, kLineTag);
}
// The money and material lines and the readiness they mark; the help button when missing.
void writeCosts(const NodePtr& root, Wings1& w1, int32_t cost, uint32_t materialType, uint32_t need, bool showHeld,
                const char* helpKey) {
    if (NodePtr money = find(root, kMoneyIcon)) {
        // The sign is tested before the cast, because a negative cost would turn into a huge
        // unsigned one: -1 becomes 4294967295 and would read as short.
        const bool short_ = cost > 0 && static_cast<uint32_t>(cost) > heroMoney();
        writeLine(money, L("money") + std::to_string(cost), short_);
        if (short_) {
            w1.setSsEnough(kMoneyShort);
            w1.moneycol(kMoneyShortMark);
        } else {
            w1.setSsEnough(std::nullopt);
        }
    }
    // The material comes second and writes the same readiness value as the money above. A money
    // shortage also stays in the mark set by moneycol, which this part does not touch.
    if (NodePtr material = find(root, kMaterialIcon)) {
        material->removeChildByTag(kLineTag);
        if (const ItemInfoRecord* rec = itemRecord(materialType)) {
            const uint32_t held = bagAmountOf(materialType);
            const bool short_ = need > held;
            // With showHeld the line reads held/need, for example "2/5"; otherwise just the need.
            writeLine(material, rec->name + ": " + (showHeld ? std::to_string(held) + "/" : "") + std::to_string(need),
                      short_);
            w1.setSsEnough(short_ ? std::optional<int>(kMaterialShort) : std::nullopt);
        }
    }
    NodePtr panel = find(root, kRightPanel);
    // The help button is made once for a panel and keeps the text key of that first call. Each tab
    // has its own panel, so the keys do not mix.
    if (!panel || panel->getChildByTag(kHelpTag)) return;
    auto help = ZUButton::button();
    help->setContentSize({SX(30), SY(30)});
    if (const std::string image = RES("img/new00875.png"); !image.empty()) help->setBackgroundImage(image);
    help->setPosition(SX(190), SY(250));
    // Copied into a string that the handler owns, so a later tap does not depend on the caller's
    // pointer.
    const std::string key = helpKey;
    help->luaSetSelectorOnClicked([key](int) { luashowConfirmationWindow(L(key), WIN_YES); });
    panel->addChild(help, 1, kHelpTag);
}
// Gives nothing without an item processor or a name; the callers then leave that attribute out.
std::optional<std::string> attrName(uint32_t type) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag ? bag->getItemAttrName(type) : std::nullopt;
}

}  // namespace

std::optional<uint32_t> talismanTypeOf(uint32_t wingType) {
    // Types outside the wing range have no talisman. Inside it the grade counts from 1, and each
    // grade adds 10: the lowest wing type gives grade 1 and so 3600010011.
    if (wingType < kLowestWingType || wingType > kHighestWingType) return std::nullopt;
    const uint32_t grade = wingType - (kLowestWingType - 1);
    return kTalismanBase + 10 * grade;
}

uint32_t bagAmountOf(uint32_t itemType) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return 0;
    // Adds up all stacks of the type in 64 bits and caps the sum at the largest 32-bit value, so a
    // very large total cannot wrap round to a small one.
    uint64_t total = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i)
        if (const BagItem* item = bag->getItemInfo(i); item && item->getIdType() == itemType) total += item->getAmount();
    return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

NodePtr Wings::tabRoot(int tab) { return wing_parts::tabRoot(tab); }

// ---- opening

std::shared_ptr<ZUWindow> Wings::buildWnd() {
    // Runs when the screen is really opened, so the feather prices are asked once per opening. The
    // reply comes later and is kept by the making module.
    reqWingCost();
    return initControl();
}

void Wings::showWnd() {
    // A second opener call while the window is up asks nothing and pushes nothing.
    if (!m_screen.open<&Wings::buildWnd, &Wings::releaseControl>(Screen::How::Push)) return;
    auto pages = pagesNode();
    Wings1* w1 = tabs();
    if (!pages || !w1) return;
    // The first page is selected before the handler is set, so this selection cannot reach
    // onTabSelected, which has no case that builds tab 0. That tab is built below.
    pages->selectPageWithIndex(0);
    // The handler holds no pointer to the module but looks it up at each selection.
    pages->luaSetSelectorOnPageSelected([](int, int index) {
        if (Wings* m = module()) m->onTabSelected(index);
    });
    NodePtr root = w1->initControl();
    NodePtr page = pages->getPageWithIndex(0);
    if (!root || !page) return;
    w1->init(root);
    // The steps from here on depend on their order: setRightData returns at once without a current
    // tab, reads the item ids that the role panels' init collects, and finds the content through
    // the page it hangs on.
    m_curIndex = 0;
    if (Wings3* w3 = panels()) w3->init(find(root, kRoleBox));
    page->addChild(root, 0, kContentTag);
    setRightData(1);
}

std::shared_ptr<ZUWindow> Wings::initControl() {
    auto window = ZUWindow::window();
    window->setTag(kWingWindowTag);
    window->setContentSize({SX(480), SY(320)});
    window->setAnchorPoint({0.5, 0});
    // Anchored at the middle of its lower edge, so half the screen width centres it.
    window->setPosition(getScreenWidth() / 2.0, 0);
    if (const std::string title = RES("wings/new00765.png"); !title.empty()) window->setTitleWithImage(title);
    auto pages = ZUMultiPage::pageWithType(1);
    pages->setContentSize({SX(480), SY(320)});
    // The pages start empty. Tab 0 gets its content in showWnd, the others when they are first
    // selected.
    for (size_t i = 0; i < kTabImages.size(); ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(320)});
        pages->addPage(page);
        if (const std::string image = RES(kTabImages[i]); !image.empty()) pages->setTitleAtPage(static_cast<int>(i), image);
    }
    window->addChild(pages, 0, kPagesTag);
    return window;
}

void Wings::reqWingCost() { Request(_MSG_MATERIALMADE, EQUIPMADE_FEATHER_PRICE).send(); }

void Wings::refreshWnd() {
    // Selecting the current tab again refreshes content that exists instead of building it anew.
    // The open test is needed because closing does not clear m_curIndex.
    if (!m_screen.isOpen() || !m_curIndex) return;
    onTabSelected(*m_curIndex);
}

void Wings::onTabSelected(int index) {
    m_curIndex = index;
    auto pages = pagesNode();
    NodePtr page = pages ? pages->getPageWithIndex(index) : nullptr;
    if (!page) return;
    // The hint hangs on the page and not on the content, so it is taken off first and each
    // selection of tab 1 leaves exactly one.
    page->removeChildByTag(kAdvanceHintTag);
    if (index == 1) {
        auto hint = newLabel(L("str30221"), 12);
        hint->setColor(color_yellow);
        hint->setPosition(SX(330), SY(40));
        page->addChild(hint, 1, kAdvanceHintTag);
    }
    // Content that exists is refreshed in place, which keeps its scroll position and ticked boxes.
    // Tab 3 has no branch here and is left as it stands.
    if (NodePtr content = find(page, kContentTag)) {
        if (index == 0 || index == 1) {
            auto box = find<ZUPageScrollBox>(content, kRoleBox);
            // The scroll box counts pages from 0 and the role places count from 1, so index 0 is
            // place 1, the hero.
            setRightData(box ? box->getPageIndex() + 1 : 1);
        } else if (index == 2) {
            if (Wings2* w2 = layerModule<Wings2>()) w2->upDataInfo(content);
        }
        return;
    }
    switch (index) {
        case 1: {
            // The advance tab uses the same layout as the refine tab; the lines below then change
            // the material icon, the button title and the headings.
            Wings1* w1 = tabs();
            NodePtr root = w1 ? w1->initControl() : nullptr;
            if (!root) return;
            w1->init(root);
            if (auto material = find<ZUImage>(root, kMaterialIcon))
                if (const std::string image = RES("img/new00793.png"); !image.empty()) material->setImage(image);
            if (auto button = find<ZUButton>(root, kActionButton)) {
                button->setTitle(L("str6262"));
                button->setTitleFontSize(F(15));
            }
            if (NodePtr attr = find(root, kAttributeLines)) writeColumns(*attr, "str30070", "str30071", "", "");
            // Fills the places for this tab's scroll box before setRightData asks for the wing of
            // place 1.
            if (Wings3* w3 = panels()) w3->init(find(root, kRoleBox));
            page->addChild(root, 0, kContentTag);
            setRightData(1);
            return;
        }
        case 2: {
            Wings2* w2 = layerModule<Wings2>();
            NodePtr root = w2 ? w2->initControl() : nullptr;
            if (!root) return;
            page->addChild(root, 0, kContentTag);
            w2->init(root);
            return;
        }
        case 3: {
            WingGems* w5 = layerModule<WingGems>();
            NodePtr root = w5 ? w5->initControl() : nullptr;
            if (!root) return;
            w5->init(root);
            Wings3* w3 = panels();
            if (w3) w3->init(find(root, kRoleBox));
            page->addChild(root, 0, kContentTag);
            // Place 1 is the hero. A hero without a wing gives 0, and so does a place that was not
            // filled; the sockets are then reset as well.
            const uint32_t id = w3 ? w3->getItemId(1).value_or(0) : 0;
            w5->setGemInfoForWing(id);
            if (id == 0) w5->resetGemInfo();
            return;
        }
        default:
            return;
    }
}

// ---- the right panel of tabs 0 and 1

void Wings::setRightData(int page) {
    // Fills the right panel for the role at a place, counted from 1. The slots are drawn at once
    // from the bag item, while attributes and costs follow when the reply to reqInfo reaches
    // showInfo.
    if (!pagesNode() || !m_curIndex) return;
    const int tab = *m_curIndex;
    NodePtr root = tabRoot(tab);
    Wings1* w1 = tabs();
    Wings3* w3 = panels();
    if (!root || !w1 || !w3) return;
    // Stored before the early returns, so the chosen place is known even when its panel stays
    // empty.
    w1->setCurIndex(page);
    const std::optional<uint32_t> id = w3->getItemId(page);
    // No entry means the place was not built, and the panel is left alone. An id whose wing is not
    // in the bag goes on and empties the panel instead.
    if (!id) return;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* wing = bag ? bag->getItem(*id) : nullptr;
    NodePtr attr = find(root, kAttributeLines);
    if (!wing || !attr) {
        emptyRightData();
        return;
    }
    const BagItem item = *wing;  // the bag may change under the requests below
    // Must come before the cover is drawn: for the highest wing type it calls emptyRightData,
    // which takes the cover away.
    reqInfo(tab, item, *attr);
    const int level = item.getusUpLev();
    const uint32_t type = item.getIdType();
    NodePtr panel = find(root, kRightPanel);
    NodePtr second = find(root, kSecondSlot);
    if (!panel || !second) return;

    // The second slot: covered, hidden or shown.
    second->removeChildByTag(kCoverTag);
    bool covered = false;
    const bool hidden = tab == 0 && level >= kTopRefineLevel;
    // The advance is closed for the highest type and for wings below +9. The first shows a short
    // label, the second a wrapped text in a box that takes no input.
    if (tab == 1 && (type == kHighestWingType || level < kAdvanceCoverLevel)) {
        covered = true;
        auto cover = ZUDragNode::node();
        cover->setBackgroundColor(color_black);
        cover->setContentSize({second->getContentSize().width - SX(8), second->getContentSize().height - SY(10)});
        cover->setAnchorPoint(ANCHOR_CENTER);
        cover->setPosition(second->getContentSize().width / 2, second->getContentSize().height / 2);
        if (type == kHighestWingType) {
            auto text = newLabel(L("str6271"), 12);
            text->setAnchorPoint(ANCHOR_CENTER);
            cover->addChild(text, 0, 1);
        } else {
            auto text = ZUTextBox::boxWithWidthHeight(SX(50), SY(45));
            text->setText(L("str6268"));
            text->setInputEnabled(false);
            text->setScrollVertical(false);
            cover->addChild(text, 0, 1);
        }
        second->addChild(cover, 10, kCoverTag);
        w1->setSsEnough(kNotPossible);
    } else if (hidden) {
        second->setIsVisible(false);
        second->addChild(newLabel("", 12), 10, kCoverTag);
        w1->setSsEnough(kNotPossible);
    } else if (tab == 0) {
        // The slot is shared by all places of the tab, so one that was hidden for a +15 wing must
        // be shown again for the next role.
        second->setIsVisible(true);
    }
    if (tab == 0) {
        panel->removeChildByTag(7);
        setFrameVisibled(find(root, kFirstSlot), false);
        setFrameVisibled(second, false);
    }
    // The talisman type that goes with this wing, which wingsHufuAdd later looks for in the bag.
    if (std::optional<uint32_t> talisman = talismanTypeOf(type)) m_wings_hufu_idtoimage = talisman;

    const std::string levelText = "+" + std::to_string(level);
    if (const ItemInfoRecord* rec = itemRecord(type)) {
        setLabel(root, kFirstSlotLabel, rec->name + levelText, color_orange);
        if (NodePtr image = find(root, kFirstSlotImage)) showIcon(*image, rec->icon);
    }
    // Advancing leads to the next type number, so tab 1 shows type + 1 in the second slot;
    // refining keeps the type.
    const uint32_t secondType = tab == 1 ? type + 1 : type;
    const ItemInfoRecord* next = itemRecord(secondType);
    NodePtr label = find(root, kSecondSlotLabel);
    if (!next || !label) return;
    w1->setSsEnough(std::nullopt);
    NodePtr slotImage = find(root, kSecondSlotImage);
    if (tab == 1) {
        if (covered) {
            setLabel(label, "");
            if (slotImage) slotImage->removeAllChildrenWithCleanup();
            return;
        }
        // Wings below +9 were covered and have returned above, so this level is at least 6 and
        // cannot turn negative.
        setLabel(label, next->name + "+" + std::to_string(level - kAdvanceLevelDrop), color_orange);
        if (slotImage) showIcon(*slotImage, next->icon);
        return;
    }
    // The box is made once, but its handler is set at each call because it depends on the level of
    // the wing shown: up to +7 a tap is refused, from +8 it switches the choice.
    auto box = find<ZUCheckBox>(label, kTalismanBoxTag);
    if (!box) {
        box = tickBox(kTalismanBoxTag, L("str30073"));
        box->setPosition(0, SY(-18));
        label->addChild(box, 0, kTalismanBoxTag);
    }
    // The handler belongs to the box, so a strong pointer in it would keep the box alive through
    // itself.
    std::weak_ptr<ZUCheckBox> weakBox = box;
    if (level <= kTalismanLevel)
        box->luaSetSelectorOnButtonClicked([weakBox](int) {
            auto b = weakBox.lock();
            if (Wings* m = module()) m->chooseOnclicked(b && b->isSelect());
        });
    else
        box->luaSetSelectorOnButtonClicked(on<&Wings::chooseOnclickedTrue>());
    // A mark of 1 means a talisman is placed. It is looked up again by type, since it may be used
    // up or the wing may have changed. If none is found, mark and id go to 0 and the next block
    // offers the add button in the same pass.
    if (m_shuaxin_mark == 1) {
        const BagItem* placed = m_wings_hufu_idtoimage && bag ? bag->getItemByTypeID(*m_wings_hufu_idtoimage) : nullptr;
        if (placed) {
            m_wings_hufu_id = placed->getID();
        } else {
            m_shuaxin_mark = 0;
            m_wings_hufu_id = 0;
        }
    }
    if (m_shuaxin_mark == 0 && slotImage) {
        slotImage->removeAllChildrenWithCleanup();
        if (!hidden) setTalismanButton(*slotImage, false, level);
    }
}

void Wings::setTalismanButton(ZUNode& slotImage, bool placed, int level) {
    // Replaces the button that is there. The level counts just when no talisman is placed: above
    // +7 a tap adds one, at +7 or below it shows a notice.
    slotImage.removeChildByTag(kTalismanButtonTag);
    auto button = ZUButton::button();
    button->setContentSize({SX(30), SY(30)});
    button->setTitle(L(placed ? "str21037" : "str21029"));
    button->setTitleColor(color_green);
    button->setTitleFontSize(F(9));
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(slotImage.getContentSize().width / 2, slotImage.getContentSize().height / 2);
    if (placed)
        button->luaSetSelectorOnClicked(on<&Wings::wingsDelHufu>());
    else if (level > kTalismanLevel)
        button->luaSetSelectorOnClicked(on<&Wings::wingsHufuAdd>());
    else
        button->luaSetSelectorOnClicked(on<&Wings::wingsHufuAddFalse>());
    slotImage.addChild(button, 5, kTalismanButtonTag);
}

void Wings::reqInfo(int tab, const BagItem& wing, ZUNode& attrLabel) {
    // Old values go at once, so the attributes of the last wing do not stand beside the new one
    // until the reply comes.
    attrLabel.removeAllChildrenWithCleanup();
    if (tab == 0) {
        Request(_MSG_MATERIALMADE, EQUIPMADE_WINGSTRENGTHEN_INFO).u32(wing.getID()).send();
        return;
    }
    // The highest type cannot advance, so nothing is asked and the panel is emptied.
    if (wing.getIdType() == kHighestWingType) {
        emptyRightData();
        return;
    }
    const ItemInfoRecord* rec = itemRecord(wing.getIdType());
    // Tab 1 sends the wing's id and data1 of its item record, or 0 when there is no record.
    Request(_MSG_MATERIALMADE, EQUIPMADE_WINGTRANSFORM_INFO).u32(wing.getID()).u32(rec ? rec->data1 : 0).send();
}

void Wings::emptyRightData() {
    // Clears what setRightData and showInfo have written for the current tab: attributes, cost
    // lines, slot names and icons, and the rate.
    if (!m_curIndex) return;
    NodePtr root = tabRoot(*m_curIndex);
    if (!root) return;
    if (NodePtr attr = find(root, kAttributeLines)) attr->removeAllChildrenWithCleanup();
    if (NodePtr money = find(root, kMoneyIcon)) money->removeChildByTag(kLineTag);
    if (NodePtr material = find(root, kMaterialIcon)) material->removeChildByTag(kLineTag);
    setLabel(root, kFirstSlotLabel, "");
    setLabel(root, kSecondSlotLabel, "");
    if (NodePtr image = find(root, kFirstSlotImage)) image->removeAllChildrenWithCleanup();
    if (NodePtr image = find(root, kSecondSlotImage)) image->removeAllChildrenWithCleanup();
    if (NodePtr panel = find(root, kRightPanel)) panel->removeChildByTag(kRateTag);
    if (*m_curIndex == 1)
        if (NodePtr second = find(root, kSecondSlot)) second->removeChildByTag(kCoverTag);
}

NodePtr Wings::getBFBNode(int64_t value) const {
    // Draws a number as images with a percent sign at its right end. A missing image or a negative
    // value gives null; 0 gives the sign alone, because the loop below does not run.
    auto sign = NewImageNode(kPercentSign);
    if (!sign || RES(kDigitStrip).empty() || value < 0) return nullptr;
    auto node = ZUNode::node();
    node->setContentSize(sign->getContentSize());
    sign->setAnchorPoint({1, 0});
    sign->setPosition(node->getContentSize().width, 0);
    node->addChild(sign, 0, 0);
    double right = node->getContentSize().width - sign->getContentSize().width;
    int tag = 1;
    // Units first, laid leftwards from the sign.
    for (int64_t rest = value; rest > 0; rest /= 10) {
        auto digit = NewImageNode(kDigitStrip);
        if (!digit) break;
        const int d = static_cast<int>(rest % 10);
        digit->setRealRect({{SX(d * kDigitWidth), 0}, {SX(kDigitWidth), SY(kDigitHeight)}});
        digit->setContentSize({SX(kDigitWidth), SY(kDigitHeight)});
        digit->setAnchorPoint({1, 0});
        digit->setPosition(right, 0);
        right -= SX(kDigitWidth);
        node->addChild(digit, 0, tag++);
    }
    return node;
}

void Wings::showInfo(const stWringInfo& info, int tab) {
    Wings1* w1 = tabs();
    if (!pagesNode() || !w1) return;
    // The money mark of the last reply is dropped even when this reply belongs to another tab;
    // writeCosts sets it again if needed.
    w1->moneycol(std::nullopt);
    // The player may have changed tabs before the reply came, and then it must not be drawn into
    // the wrong panel.
    if (!m_curIndex || *m_curIndex != tab) return;
    NodePtr root = tabRoot(tab);
    NodePtr panel = find(root, kRightPanel);
    if (!panel) return;
    if (NodePtr attr = find(root, kAttributeLines)) {
        // Each attribute is one piece of text that starts with a style code and ends with an
        // underscore; getItemTextNode turns the whole string into a node.
        std::string left, right;
        for (const stWingAttr& a : info.now)
            if (auto n = attrName(a.nAttrType)) left += "*0" + *n + " +" + std::to_string(a.nAttrData) + "_";
        for (const stWingAttr& a : info.next)
            if (auto n = attrName(a.nAttrType))
                right += "*3" + *n + " +" +
                         (info.nCurLev >= kTopRefineLevel ? L("strke000056") : std::to_string(a.nAttrData)) + "_";
        writeColumns(*attr, "str21034", "str21035", left, right);
        // Made at the first reply and then kept, so later replies do not take away the player's
        // tick.
        if (!panel->getChildByTag(kMaterialBoxTag)) {
            auto box = tickBox(kMaterialBoxTag, L("str30073"));
            box->setPosition(SX(120), SY(40));
            std::weak_ptr<ZUCheckBox> weak = box;
            box->luaSetSelectorOnButtonClicked([weak](int) {
                auto b = weak.lock();
                if (Wings* m = module()) m->onMaterialBox(b && b->isSelect());
            });
            panel->addChild(box, 0, kMaterialBoxTag);
        }
    }
    writeCosts(root, *w1, info.nCostMoney, info.idMaterialType, info.ucMaterialNum, true, "str21036");
    // The success rate, or the top-level note.
    panel->removeChildByTag(kRateTag);
    // The tab is part of the test because a +15 wing can also be shown on another tab, where this
    // note does not belong.
    const bool top = info.nCurLev >= kTopRefineLevel && tab == 0;
    if (NodePtr first = find(root, kFirstSlot)) {
        panel->removeChildByTag(kTopNoteTag);
        if (top) {
            // The second slot is hidden at the top level, so the first is moved to the middle. The
            // fixed position further down brings it back for other wings.
            first->setPosition((panel->getContentSize().width - first->getContentSize().width) / 2, first->getPosition().y);
            auto note = newLabel(L("str21213") + L("strke000049"), 10);
            note->setAnchorPoint({0.5, 1});
            note->setPosition(panel->getContentSize().width / 2, first->getPosition().y);
            panel->addChild(note, 1, kTopNoteTag);
            return;
        }
        first->setPosition(SX(11), SY(175));
    }
    if (top) return;
    auto rate = newLabel(L("str6270"), 12);
    rate->setColor(color_green);
    rate->setPosition(SX(20), SY(60));
    // The rate comes in tenths of a percent and is cut, not rounded: 455 shows as 45.
    if (NodePtr digits = getBFBNode(info.nRand / 10)) {
        digits->setAnchorPoint({0, 1});
        digits->setPosition(rate->getContentSize().width, 0);
        rate->addChild(digits, 0, 1);
    }
    panel->addChild(rate, 1, kRateTag);
}

void Wings::showInfo(const stWingTransformInfo& info, int tab) {
    Wings1* w1 = tabs();
    if (!pagesNode() || !w1) return;
    w1->moneycol(std::nullopt);
    if (!m_curIndex || *m_curIndex != tab) return;
    NodePtr root = tabRoot(tab);
    if (!find(root, kRightPanel)) return;
    if (NodePtr attr = find(root, kAttributeLines)) {
        std::string left, right;
        // An entry holds a current and a next attribute, and a type of 0 means that side has none.
        // The sides are tested apart, so the two columns may differ in length.
        for (const stWingTransformInfo::Entry& e : info.entries) {
            if (e.nAttrTypeCur != 0)
                if (auto n = attrName(e.nAttrTypeCur)) left += "*0" + *n + " +" + std::to_string(e.nAttrDataCur) + "_";
            if (e.nAttrType != 0)
                if (auto n = attrName(e.nAttrType)) right += "*3" + *n + " +" + std::to_string(e.nAttrData) + "_";
        }
        writeColumns(*attr, "str30070", "str30071", left, right);
    }
    // Just the needed amount is shown here, without the held one. This reply draws no success rate
    // and no auto-buy box.
    writeCosts(root, *w1, info.nCostMoney, info.idMaterialType, info.ucMaterialNum, false, "str30072");
}

// ---- talisman and purchase

void Wings::wingsHufuAdd() {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag || !m_wings_hufu_idtoimage || !m_curIndex) return;
    // Looks for a talisman of the type that setRightData noted for the shown wing. Without one in
    // the bag nothing changes.
    const BagItem* talisman = bag->getItemByTypeID(*m_wings_hufu_idtoimage);
    if (!talisman) return;
    const uint32_t id = talisman->getID();
    const uint32_t icon = talisman->getIconID();
    NodePtr slot = find(tabRoot(*m_curIndex), kSecondSlotImage);
    // Mark and id are set together, and before the slot is checked, so the choice holds even if
    // there is no image to draw on.
    m_shuaxin_mark = 1;
    m_wings_hufu_id = id;
    if (!slot) return;
    const ItemInfoRecord* rec = itemRecord(*m_wings_hufu_idtoimage);
    // The icon of the item record is preferred; the bag item's own serves when there is no record.
    showIcon(*slot, rec ? rec->icon : icon);
    // For a placed talisman the level is not looked at, so a fixed value will do.
    setTalismanButton(*slot, true, kTopRefineLevel);
}

void Wings::wingsHufuAddFalse() { showMessage(L("str21032")); }

void Wings::wingsDelHufu() {
    // Takes back the choice but does not touch the bag. The level passed below is above +7, so the
    // slot offers the add button again.
    m_wings_hufu_id = 0;
    m_shuaxin_mark = 0;
    if (!m_curIndex) return;
    NodePtr slot = find(tabRoot(*m_curIndex), kSecondSlotImage);
    if (!slot) return;
    slot->removeAllChildrenWithCleanup();
    setTalismanButton(*slot, false, kTopRefineLevel);
}

void Wings::chooseOnclicked(bool) {
    // The handler for wings up to +7: whatever the tap did, the box ends up unticked and the
    // notice is shown.
    showMessage(L("str21032"));
    if (!m_curIndex) return;
    if (auto box = find<ZUCheckBox>(tabRoot(*m_curIndex), kTalismanBox)) box->setSelect(false);
}

void Wings::chooseOnclickedTrue() {
    m_wings1_flage = true;
    // The flag is switched over and not read from the box, so each tap must lead here exactly
    // once. Closing the window sets it back to false.
    m_wings_isFlag = !m_wings_isFlag;
}

void Wings::onMaterialBox(bool ticked) {
    if (!ticked) m_wings1_flage = true;
}

void Wings::getMaterial() {
    // With the auto-buy box ticked the purchase goes on without a question. Otherwise the player
    // is asked, and the answer comes back through wing_choose.
    NodePtr root = m_curIndex ? tabRoot(*m_curIndex) : nullptr;
    auto box = find<ZUCheckBox>(root, kMaterialBox);
    if (box && box->isSelect()) {
        choose(1);
        return;
    }
    const ItemInfoRecord* rec = itemRecord(m_material_id);
    if (!rec) return;
    // Counted in signed 64 bits, so neither the difference nor the product wraps. With 5 needed, 2
    // held and a count of 10, 3 are missing and the price is 30.
    const int64_t missing = static_cast<int64_t>(m_material_need) - bagAmountOf(m_material_id);
    const int64_t price = missing * m_material_count;
    luashowConfirmationWindow(formatTextKey("str21001", rec->name, price, missing),
                              WIN_YES_NO, [](int answer) { wing_choose(answer); });
}

void Wings::choose(int answer) {
    if (answer == 1) {
        // The flag is set before the purchase call, so it is already 1 while that call runs.
        // Answers other than 1 and 0 change nothing.
        m_buylingyu_flage = 1;
        wings1_emoney_buy_success();
    } else if (answer == 0) {
        m_buylingyu_flage = 0;
    }
}

int Wings::returnCailiao() {
    if (!m_curIndex) return m_wing_cailiao_flage;
    // Reads the box when it exists and stores the result. When there is no box, the last stored
    // value is returned.
    if (auto box = find<ZUCheckBox>(tabRoot(*m_curIndex), kTalismanBox))
        m_wing_cailiao_flage = box->isSelect() ? 1 : 0;
    return m_wing_cailiao_flage;
}

void Wings::huafeiTrue() {
    if (!m_money_falge) return;
    // The same test as in writeCosts, with the sign checked before the cast. It can set the mark
    // but does not clear it.
    if (m_money_falge->nCostMoney > 0 && static_cast<uint32_t>(m_money_falge->nCostMoney) > heroMoney())
        if (Wings1* w1 = tabs()) w1->moneycol(kMoneyShortMark);
}

void Wings::kong(int answer) {
    // Just the answer 1 acts: the other feature is started first, then this window closes.
    if (answer != 1) return;
    cornucopia_ClickBtn();
    m_screen.close();
}

void Wings::releaseControl() { wndClose(); }

void Wings::wndClose() {
    // Reached through releaseControl, which showWnd hands to the screen. The tab modules are
    // released first, then the talisman and purchase choices are reset so that they do not carry
    // over to the next opening.
    if (Wings1* w1 = tabs()) w1->releaseControl();
    if (Wings2* w2 = layerModule<Wings2>()) w2->releaseControl();
    if (Wings3* w3 = panels()) w3->releaseControl();
    if (WingGems* w5 = layerModule<WingGems>()) w5->releaseControl();
    m_wings_hufu_id = 0;
    m_shuaxin_mark = 0;
    m_buylingyu_flage = 0;
    m_wings_isFlag = false;
}

// ---- by their own names

void Wings_showWnd() {
    // This function and those below let other code reach the module without holding it. Each looks
    // it up anew; without a module the setters do nothing and the getters give 0 or false.
    if (Wings* m = module()) m->showWnd();
}
void wings_refreshWnd() {
    if (Wings* m = module()) m->refreshWnd();
}
void wings_send_flage_true() {
    if (Wings* m = module()) m->m_wings1_flage = true;
}
bool wings_send_flage() {
    const Wings* m = module();
    return m && m->m_wings1_flage;
}
void wings_send_flage_false() {
    if (Wings* m = module()) m->m_wings1_flage = false;
}
bool wings_huafei() {
    const Wings* m = module();
    return m && m->m_huafei_false;
}
void wings_huafei_true() {
    if (Wings* m = module()) m->huafeiTrue();
}
int wing_sendbuy_flage() {
    const Wings* m = module();
    return m ? m->m_buylingyu_flage : 0;
}
void wing_sendbuy_flage_flase() {
    if (Wings* m = module()) m->m_buylingyu_flage = 0;
}
void wing_getmaterial() {
    if (Wings* m = module()) m->getMaterial();
}
void wing_choose(int answer) {
    if (Wings* m = module()) m->choose(answer);
}
int wings_return_cailiao() {
    Wings* m = module();
    return m ? m->returnCailiao() : 0;
}
uint32_t wing_gethufu_id() {
    const Wings* m = module();
    return m ? m->m_wings_hufu_id : 0;
}
void wing_gethufu_id_ling() {
    // Clears just the id and leaves the placed mark; wings_send_hufu does the reverse, and
    // Wings_clearShuaxinMark clears both.
    if (Wings* m = module()) m->m_wings_hufu_id = 0;
}
int wings_get_hufu_mark() {
    const Wings* m = module();
    return m ? m->m_shuaxin_mark : 0;
}
bool wings_get_hufu_flag() {
    const Wings* m = module();
    return m && m->m_wings_isFlag;
}
void wings_send_hufu() {
    if (Wings* m = module()) m->m_shuaxin_mark = 0;
}
void Wings_clearShuaxinMark() {
    if (Wings* m = module()) {
        m->m_shuaxin_mark = 0;
        m->m_wings_hufu_id = 0;
    }
}
void wing_kong(int answer) {
    if (Wings* m = module()) m->kong(answer);
}
