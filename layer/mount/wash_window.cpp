/*
 * Runs a window over a worn mount piece on the left and a bag piece on the right, which either
 * washes one attribute line of the worn piece or exchanges the two. The calls go in order:
 * initControl builds the window, init sets the mode and price, and the two panel setters fill it
 * according to that mode. A request disables the action button, and recvMsg takes the reply. A
 * wash reply runs a highlight down the right panel until it rests on the result line, then opens a
 * popup to keep or take back the change; an exchange reply plays an animation and refills both
 * panels.
 */
#include "layer/mount/wash_window.h"

#include "host/game/bag.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/action_node.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/mount/equipment_page.h"
#include "layer/mount/mount_window.h"

#include <algorithm>
#include <string>

LAYER_MODULE_NAMED(MountWashWindow, "Mounts5");

namespace {

constexpr int kFrameTag = 2, kCloseTag = 10, kLeftTag = 3, kRightTag = 4, kActionTag = 5;
constexpr int kLeftHintTag = 6, kRightHintTag = 7;
constexpr int kRows = 6;
constexpr int kGlowTag = 160, kHighlightTag = 300, kPanelFrameTag = 500;
constexpr int kUpperArrowTag = 3500, kLowerArrowTag = 3600;
constexpr int kResultFrameTag = 80, kRecoverTag = 1, kKeepTag = 2;
constexpr double kPanelWidth = 160, kPanelHeight = 215;
constexpr double kRowX = 80, kFirstRowY = 138, kRowStep = 23.5;
// The number of moves after which the highlight gives up. A result line outside the piece's rows
// would otherwise keep it running.
constexpr int kScrollLimit = 25;
// The host resolves these from the resource root; the stand-in host takes them without the
// leading "/" of the window's own paths.
constexpr const char* kDotOther = "kernal/page-other.png";
constexpr const char* kDotCurrent = "kernal/page-current.png";
constexpr const char* kGlowImage = "2.0/horse/new01046.png";
constexpr const char* kArrowImage = "2.0/horse/new01095.png";
constexpr const char* kPanelFrameImage = "2.0/horse/new01045.png";

MountWashWindow* module() { return layerModule<MountWashWindow>(); }

// Stands in as the click handler once a request has gone out.
void nilFun(int) {}

// The tags of a panel's parts: left (worn piece) or right (bag piece), and its path below the window.
struct PanelTags {
    // firstSeparator and firstLine are the first of six consecutive tags, one for each row.
    int panel, icon, name, main, firstSeparator, firstLine;
    TagPath path;
};
constexpr PanelTags kLeft{kLeftTag, 8, 9, 10, 11, 23, kWashLeftPanel};
constexpr PanelTags kRight{kRightTag, 29, 30, 31, 32, 44, kWashRightPanel};
constexpr int kFirstDotTag = 17, kFirstRowButtonTag = 51;

// Rows count from 1 at the top: row 1 lies at 138 and row 6 at 20.5.
double rowY(int r) { return kFirstRowY - kRowStep * (r - 1); }

// Returns null when the picture cannot be loaded, so callers test before adding it. The image is
// not attached to a parent here.
NodePtr newImage(const char* path, double x, double y, int tag) {
    auto img = ZUImage::imageWithFile(path);
    if (!img) return nullptr;
    img->setAnchorPoint(ANCHOR_CENTER);
    img->setPosition(SX(x), SY(y));
    img->setTag(tag);
    return img;
}

// The window keeps item ids and looks the item up at each use, so it shows the values of that
// moment. Id 0 means no piece.
const BagItem* bagItem(uint32_t id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag && id ? bag->getItem(id) : nullptr;
}

uint32_t premiumCurrency() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getEmoney() : 0;
}

// Attributes count from 0 and rows from 1, so callers pass the row less 1.
std::string lineText(const BagItem& item, int i) {
    return GlobalFunction_getAttributeNameByTypeIdOfHunter(item.getAttrTypeValue(i)) + "+" +
           std::to_string(item.getAttrData(i));
}

ZUColor lineColour(const BagItem& item, int i) {
    return getAttrColor(item.getIdType(), item.getAttrTypeValue(i), item.getAttrData(i));
}

void setDot(const NodePtr& panel, int r, const char* image) {
    if (auto dot = find<ZUImage>(panel, kFirstDotTag + r - 1))  // left out when its picture does not resolve
        if (const std::string path = RES(image); !path.empty()) dot->setImage(path);
}

// The popup's price row: the currency icon at scale 0.4 and the number.
void addCostRow(ZUNode& parent, const char* icon, uint32_t amount, double x, double y) {
    // The number is added even when the icon's picture is missing.
    if (NodePtr img = newImage(icon, x, y, 0)) {
        img->setScale(0.4);
        parent.addChild(img);
    }
    auto number = newLabel(std::to_string(amount), 14);
    number->setAnchorPoint({0, 0.5});
    number->setPosition(SX(x + 14), SY(y));
    parent.addChild(number);
}

// Window 11012 with its frame, panels and buttons, empty until init and the panels fill it.
std::shared_ptr<ZUWindow> newWashWindow() {
    auto window = ZUWindow::window();
    window->setTag(kWashWindowTag);
    window->setContentSize({SX(450), SY(310)});
    window->setAnchorPoint(ANCHOR_CENTER);
    window->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    auto frame = newPanel(kFrameTag, 450, 310, ZUDragNode::EnumFrameTypeLine);
    window->addChild(frame, 0, kFrameTag);
    auto close = newCloseButton(kCloseTag, on<&MountWashWindow::onClickWndClose>());
    close->setPosition(SX(415), SY(275));
    frame->addChild(close, 0, kCloseTag);
    for (const PanelTags& t : {kLeft, kRight}) {
        auto panel = newPanel(t.panel, kPanelWidth, kPanelHeight, ZUDragNode::EnumFrameTypeTip2);
        panel->setPosition(SX(t.panel == kLeftTag ? 20 : 270), SY(60));
        auto icon = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        icon->setContentSize({SX(40), SY(40)});
        icon->setPosition(SX(8), SY(165));
        if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) icon->setBackgroundImage(back);
        // This text shows until fillPanel finds a picture for the item and clears it.
        icon->setTitle(L("title"));
        panel->addChild(icon, 0, t.icon);
        addLabel(*panel, "", 12, 55, 195, std::nullopt, t.name);
        addLabel(*panel, "", 11, 55, 172, color_orange, t.main);
        for (int r = 1; r <= kRows; ++r) {
            // A separator lies half a row above its own row, so the one below row r has the tag of
            // row r + 1.
            if (NodePtr line = newImage("img/img0015.png", kRowX, rowY(r) + kRowStep / 2, t.firstSeparator + r - 1))
                panel->addChild(line);
            if (t.panel == kLeftTag)
                if (NodePtr dot = newImage(kDotOther, 12, rowY(r), kFirstDotTag + r - 1)) panel->addChild(dot);
            auto label = addLabel(*panel, "", 11, 25, rowY(r), std::nullopt, t.firstLine + r - 1);
            label->setAnchorPoint({0, 0.5});
        }
        frame->addChild(panel, 0, t.panel);
    }
    // The button has neither title nor handler until init gives it those of the mode.
    auto action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    action->setContentSize({SX(90), SY(30)});
    action->setPosition(SX(180), SY(8));
    frame->addChild(action, 0, kActionTag);
    addLabel(*frame, "", 11, 30, 45, color_green, kLeftHintTag);
    addLabel(*frame, "", 11, 280, 45, color_green, kRightHintTag);
    return window;
}

}  // namespace

void MountWashWindow::load() {
    // This definition of the global goes into the equipment page's table, so it can only be made
    // once that module has loaded; then it stands for both windows that close with it.
    Layer* layer = Layer::current();
    if (!layer || !layerModule<MountEquipmentPage>()) return;
    layer->setFunction<void()>(kSaleWndReleaseSlot, on<&MountWashWindow::saleWndreleaseControl>());
}

// ---- the window

void MountWashWindow::initControl() {
    // A window still standing is closed by hand: its close handler is taken off, then
    // releaseControl is called directly.
    if (auto old = m_screen.window()) {
        // Its close resets the state now, not after the new window has taken it.
        old->luaSetSelectorOnClose({});
        m_screen.close();
        releaseControl();
    }
    m_screen.open<&newWashWindow, &MountWashWindow::releaseControl>(Screen::How::Frameless);
}

void MountWashWindow::init(bool isWash, uint32_t money) {
    auto window = m_screen.window();
    NodePtr frame = m_screen.at(kWashFrame);
    NodePtr left = m_screen.at(kLeft.path);
    // Leaves before the mode is changed, so a call without a window has no effect.
    if (!window || !frame || !left) return;
    // Must be set before the panels are filled, since fillPanel and onClickLeftCheck both depend
    // on it.
    m_isWash = isWash;
    for (int r = 1; r <= kRows; ++r) {
        auto row = newTouchArea(120, 15, kFirstRowButtonTag + r - 1, on<&MountWashWindow::onClickLeftCheck>());
        row->setAnchorPoint(ANCHOR_CENTER);
        row->setPosition(SX(kRowX), SY(rowY(r)));
        // Order 1 places the touch areas above the panel's other parts, which have order 0. They
        // exist in both modes, but onClickLeftCheck ignores them in an exchange.
        left->addChild(row, 1, kFirstRowButtonTag + r - 1);
    }
    if (auto action = at<ZUButton>(frame, kActionTag)) {
        action->setTitle(L(isWash ? "str30313" : "str30331"));
        action->setTitleFontSize(F(13));
        action->luaSetSelectorOnClicked(isWash ? ClickHandler(on<&MountWashWindow::onClickWashBtn>())
                                               : ClickHandler(on<&MountWashWindow::onClickRechargeBtn>()));
    }
    if (NodePtr mode = newImage(isWash ? "2.0/horse/new01068.png" : "2.0/horse/new01069.png", 225, 170, 0))
        window->addChild(mode);
    if (!isWash) {
        // These arrows have tag 0, so chgEffect and chgEffectEnd, which remove by tags 3500 and
        // 3600, leave them standing.
        if (NodePtr upper = newImage(kArrowImage, 225, 200, 0)) window->addChild(upper);
        if (auto lower = ZUTypeCast::castNodeToImage(newImage(kArrowImage, 225, 140, 0))) {
            lower->setFlipX(true);
            window->addChild(lower);
        }
    }
    for (auto [tag, key] : {std::pair{kLeftHintTag, "str30319"}, std::pair{kRightHintTag, "str30320"}})
        setLabel(frame, tag, isWash ? L(key) : std::string(), color_green);
    // The price counts command tablets for a wash and premium currency for an exchange; the two
    // button handlers compare it with the matching stock.
    m_WashMoney = money;
    auto costRow = ZUNode::node();
    addCostRow(*costRow, isWash ? "2.0/img/new01087.png" : "img/2001008.png", money, 205, 45);
    window->addChild(costRow);
}

void MountWashWindow::setRightInfo(uint32_t id) { fillPanel(false, id); }
void MountWashWindow::setLeftInfo(uint32_t id) { fillPanel(true, id); }

void MountWashWindow::fillPanel(bool left, uint32_t id) {
    const PanelTags& t = left ? kLeft : kRight;
    NodePtr panel = m_screen.at(t.path);
    const BagItem* item = bagItem(id);
    // An id that is not in the bag leaves both the panel and the stored id as they were.
    if (!panel || !item) return;
    (left ? m_Equip : m_Bag) = id;
    if (!m_isWash) {
        // An exchange fills the panels a second time, so the old frame is removed rather than
        // covered by another.
        panel->removeChildByTag(kPanelFrameTag);
        if (NodePtr frame = newImage(kPanelFrameImage, kPanelWidth / 2, 10, kPanelFrameTag)) panel->addChild(frame);
    }
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* record = tables ? tables->getItemInfoByKey(item->getIdType()) : nullptr;
    if (auto icon = at<ZUButton>(panel, t.icon); icon && record)
        if (setTitleImageIfPresent(*icon, "item/" + std::to_string(record->icon) + ".jpg")) icon->setTitle("");
    setLabel(panel, t.name, item->getName(), qualityColor(mountEquipQuality(item->getIdType())).value_or(color_white));
    if (record) {
        // No null test is needed: bagItem found the item through this same object.
        const ItemProcessor* bag = ItemProcessor::getSingleton();
        setLabel(panel, t.main,
                 bag->getItemAttrName(record->effect_type_1).value_or(std::string()) + "+" + std::to_string(record->effect_param_1),
                 color_orange);
    }
    const int n = item->getAttrAmount();
    (left ? m_EquipAttrCount : m_BagAttrCount) = n;
    // All six rows are written, so lines left from a piece with more attributes are cleared.
    for (int r = 1; r <= kRows; ++r)
        setLabel(panel, t.firstLine + r - 1, r <= n ? lineText(*item, r - 1) : std::string(),
                 r <= n ? std::optional<ZUColor>(lineColour(*item, r - 1)) : std::nullopt);
    if (!left) return;
    for (int r = 1; r <= kRows; ++r) {
        // A wash offers the existing lines and one empty slot. With 3 attributes, rows 1 to 4 get
        // a dot and the separators below them show, while the one below row 5 is hidden.
        if (NodePtr dot = find(panel, kFirstDotTag + r - 1)) dot->setIsVisible(m_isWash && r <= n + 1);
        if (r <= kRows - 1)
            if (NodePtr line = find(panel, t.firstSeparator + r)) line->setIsVisible(!m_isWash || r <= n + 1);
    }
    // The empty slot is chosen in advance: 3 attributes give tag 54, which is row 4. The attribute
    // count must already be stored, because onClickLeftCheck tests the row against it. A piece
    // with six lines has no free slot, so the player has to pick a row.
    if (m_isWash && n < kRows) {
        onClickLeftCheck(kFirstRowButtonTag + n);
        setLabel(panel, t.firstLine + n, L("str30351"));
    }
}

void MountWashWindow::onClickLeftCheck(int tag) {
    NodePtr panel = m_screen.at(kLeft.path);
    if (!m_isWash || !panel) return;
    // Tag 51 is row 1 and tag 56 is row 6.
    const int r = tag - (kFirstRowButtonTag - 1);
    if (r < 1 || r > kRows || r > m_EquipAttrCount + 1) return;
    m_choiceLeft = r;
    if (const BagItem* worn = bagItem(m_Equip))
        m_oldAttr = OldAttr{GlobalFunction_getAttributeNameByTypeIdOfHunter(worn->getAttrTypeValue(r - 1)),
                            worn->getAttrData(r - 1), worn->getIdType(), worn->getAttrTypeValue(r - 1)};
    for (int k = 1; k <= kRows; ++k) setDot(panel, k, k == r ? kDotCurrent : kDotOther);
    // Removing the old glow by its tag keeps a single row lit.
    panel->removeChildByTag(kGlowTag);
    if (NodePtr glow = newImage(kGlowImage, kRowX, rowY(r), kGlowTag)) panel->addChild(glow);
}

// Leaves m_Recover, m_RltIndex and the timer alone; saleWndreleaseControl resets those.
void MountWashWindow::releaseControl() {
    m_choiceLeft = 0;
    m_Equip = 0;
    m_Bag = 0;
    m_EquipAttrCount = 0;
    m_BagAttrCount = 0;
    m_scrollCount = 0;
    m_WashMoney = 0;
    // Starts at 1 because it is a row number.
    m_curIndex = 1;
    m_oldAttr.reset();
    m_isWash = true;
}

void MountWashWindow::cancelTimer() { m_scroll.cancel(); }

// Reaches the result popup through the layer's function slot and runs as its close handler.
void MountWashWindow::saleWndreleaseControl() {
    cancelTimer();
    m_Recover = 0;
    m_RltIndex = 0;
}

void MountWashWindow::onClickWndClose() { m_screen.close(); }

// ---- requests

void MountWashWindow::onClickWashBtn() {
    // Both ids are 0 until the panels have been filled.
    if (!m_Equip || !m_Bag) return;
    if (m_choiceLeft == 0) {
        showMessage(L("str30318"));
        return;
    }
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag || bag->getItemQuantityWithTypeID(kCommandTabletType) < m_WashMoney) {
        showMessage(L("str30343"));
        return;
    }
    // The chosen line is sent counting from 1, as the rows do.
    Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_WASH).u32(m_Equip).u32(m_Bag).u32(static_cast<uint32_t>(m_choiceLeft)).send();
    // Reached only after sending, so a refused click leaves the button usable.
    setBtnNil();
}

void MountWashWindow::onClickRechargeBtn() {
    if (premiumCurrency() < m_WashMoney) {
        showMessage(L("str30344"));
        return;
    }
    Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_EXCHANGE).u32(m_Equip).u32(m_Bag).send();
    setBtnNil();
}

// Prevents a second request from the same window. Nothing here turns the button back on; a newly
// built window gets its handler from init.
void MountWashWindow::setBtnNil() {
    NodePtr frame = m_screen.at(kWashFrame);
    if (auto action = at<ZUButton>(frame, kActionTag)) {
        action->setButtonType(3);
        action->luaSetSelectorOnClicked(nilFun);
    }
}

// ---- replies

void MountWashWindow::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    if (subAction == EQUIPMADE_HORSE_WASH) {
        // The declarators are evaluated left to right, so the line is read before the price.
        const uint32_t line = stream.readInt(), price = stream.readInt();
        if (stream.isShort()) return;
        m_RltIndex = line;
        m_Recover = price;
        // A repeated reply finds the earlier scroll stopped before the timer starts again.
        cancelTimer();
        m_scroll.start(on<&MountWashWindow::scrollEffect>(), kScrollTick);
        Mounts3_Refresh();
    } else if (subAction == EQUIPMADE_HORSE_EXCHANGE) {
        chgEffect();
    }
}

void MountWashWindow::scrollEffect() {
    const int n = m_BagAttrCount;
    // releaseControl sets the attribute count to 0, so a tick after the window has closed stops
    // the timer here.
    if (n == 0 || m_scrollCount > kScrollLimit) {
        cancelTimer();
        return;
    }
    NodePtr right = m_screen.at(kRight.path);
    if (!right) return;
    right->removeChildByTag(kHighlightTag);
    if (NodePtr highlight = newImage(kGlowImage, kRowX, rowY(m_curIndex), kHighlightTag)) right->addChild(highlight);
    // The highlight makes three full rounds before it may stop. With 4 lines and result 2 it stops
    // at count 13, when the row is 2 again. With 6 lines, counts 19 to 24 pass every row, still
    // within the limit of 25. The highlight is drawn before this test, so it rests on the result.
    if (m_scrollCount > 3 * n && static_cast<uint32_t>(m_curIndex) == m_RltIndex) {
        cancelTimer();
        showComplete();
        return;
    }
    m_curIndex = m_curIndex >= n ? 1 : m_curIndex + 1;
    ++m_scrollCount;
}

void MountWashWindow::showComplete() {
    MountWindow* mounts = layerModule<MountWindow>();
    // Without page 2 of the mount window no popup is opened.
    if (!mounts || !mounts->getPageNodeByIndex(2)) return;
    Layer* layer = Layer::current();
    std::function<void()> onClose = layer ? layer->function<void()>(kSaleWndReleaseSlot) : std::function<void()>{};
    // Each result has its own popup: one standing is left to its own close.
    m_result.forget();
    m_result.openWith<&MountWashWindow::resultPopup>(Screen::How::Frameless, std::move(onClose));
}

std::shared_ptr<ZUWindow> MountWashWindow::resultPopup() {
    auto popup = ZUWindow::window();
    popup->setTag(kWashResultTag);
    popup->setContentSize({SX(305), SY(155)});
    popup->setAnchorPoint(ANCHOR_CENTER);
    popup->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    auto frame = newPanel(kResultFrameTag, 305, 155, ZUDragNode::EnumFrameTypeLine);
    popup->addChild(frame, 0, kResultFrameTag);
    addLabel(*frame, L("str30309"), 14, 120, 135);
    addLabel(*frame, L("str30311"), 12, 30, 110);
    addLabel(*frame, L("str30312"), 12, 175, 110, color_yellow);
    if (m_oldAttr) {
        // A value of 0 stands for a slot that was empty and gets the same text as the free row in
        // the left panel.
        if (m_oldAttr->value == 0)
            addLabel(*frame, L("str30351"), 11, 30, 90);
        else
            addLabel(*frame, m_oldAttr->name + "+" + std::to_string(m_oldAttr->value), 11, 30, 90,
                     getAttrColor(m_oldAttr->type, m_oldAttr->attr_num, m_oldAttr->value));
    }
    // The item is read again here, so this column shows its present line beside the copy taken
    // when the row was chosen.
    if (const BagItem* worn = bagItem(m_Equip); worn && m_choiceLeft > 0)
        addLabel(*frame, lineText(*worn, m_choiceLeft - 1), 11, 175, 90, lineColour(*worn, m_choiceLeft - 1));
    addCostRow(*frame, "img/2001008.png", m_Recover, 40, 60);
    for (auto [tag, key, x] : {std::tuple{kRecoverTag, "str30310", 40.0}, std::tuple{kKeepTag, "str30307", 180.0}}) {
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setTitle(L(key));
        button->setContentSize({SX(80), SY(28)});
        button->setPosition(SX(x), SY(12));
        button->luaSetSelectorOnClicked(tag == kRecoverTag ? ClickHandler(on<&MountWashWindow::onClickRecover>())
                                                           : ClickHandler(on<&MountWashWindow::onClickWashSure>()));
        frame->addChild(button, 0, tag);
    }
    return popup;
}

// Both windows go, whatever lies on top of them. The popup goes by its tag: the one pressed is the
// newest standing, which is m_result's unless a result the server sent again put another over it
// and that one has gone.
void MountWashWindow::onClickWashSure() {
    removeWindowCtrlByTag(kWashResultTag);
    // Closing runs releaseControl, which clears the ids and the chosen row.
    m_screen.close();
}

void MountWashWindow::onClickRecover() {
    // Too little currency leaves the popup open, so the change can still be kept.
    if (premiumCurrency() < m_Recover) {
        showMessage(L("str30352"));
        return;
    }
    // The request must go out before the windows close, because closing sets m_Equip to 0.
    Request(_MSG_MATERIALMADE, EQUIPMADE_HORSE_CANCEL_WASH).u32(m_Equip).send();
    onClickWashSure();
}

void MountWashWindow::chgEffect() {
    auto window = m_screen.window();
    if (!window) return;
    // Arrows of an animation still running are removed, so a second reply does not add another
    // pair.
    window->removeChildByTag(kUpperArrowTag);
    window->removeChildByTag(kLowerArrowTag);
    for (int tag : {kUpperArrowTag, kLowerArrowTag}) {
        const bool upper = tag == kUpperArrowTag;
        auto arrow = ActionNode::newActionNode();
        auto image = ZUImage::imageWithFile(kArrowImage);
        // The arrow node is used even without its picture, so the end of the scaling is still
        // reported and the panels are refilled.
        if (image) {
            image->setFlipX(!upper);
            arrow->setContentSize(image->getContentSize());
            arrow->addChild(image);
        }
        // The upper arrow is held by its right edge at 250 and the lower by its left edge at 200.
        arrow->setAnchorPoint({upper ? 1.0 : 0.0, 0.5});
        arrow->setPosition(SX(upper ? 250 : 200), SY(upper ? 200 : 140));
        window->addChild(arrow, 0, tag);
        // Only the lower arrow reports its end, so one animation refills the panels once.
        if (!upper)
            arrow->luaSetSelectorOnScaleEnd(on<&MountWashWindow::chgEffectEnd>());
        arrow->scale(3.0, 1, 0.4, true);
    }
}

void MountWashWindow::chgEffectEnd() {
    auto window = m_screen.window();
    if (!window) return;
    window->removeChildByTag(kUpperArrowTag);
    window->removeChildByTag(kLowerArrowTag);
    // The ids are unchanged, but fillPanel reads the items afresh and so shows what they hold
    // after the exchange.
    setLeftInfo(m_Equip);
    setRightInfo(m_Bag);
}

// ---- the globals

void Mounts5::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    // Without the module the message is dropped unread.
    if (auto* m = module()) m->recvMsg(stream, subAction);
}
