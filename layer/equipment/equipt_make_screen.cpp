/*
 * Shows one formula in a window of two frames, the product at the left and its materials with
 * owned and needed counts at the right, and sends the make request or hands it to the treasure
 * modules. Both openers open the window first and then run processEquiptInfo, which reads the
 * tables and the bag, stores the result in the members and redraws both frames. The presses work
 * from that stored state, so a change in the bag shows only after another pass through
 * processEquiptInfo. A layer above 0 selects the treasure road, where the product comes from the
 * caller. Closing the window clears the state.
 */
#include "layer/equipment/equipt_make_screen.h"

#include "host/game/bag.h"
#include "host/game/shop.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/dungeon/dungeon.h"
#include "layer/equipment/equip_make.h"
#include "layer/equipment/equipment.h"
#include "layer/equipment/workshop.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/forms.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/window_parts.h"
#include "layer/treasure/treasure.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

LAYER_MODULE(EquiptMakeScreen);

namespace em = equipmake;

namespace {

constexpr const char* kTitleImage = "img/new00204.png";
constexpr const char* kProductBackImage = "img/new00196.png";
constexpr const char* kMakeTitleImage = "img/new00197.png";
constexpr const char* kOneKeyTitleImage = "img/new00203.png";
constexpr const char* kShortImage = "img/new00660.png";
constexpr const char* kSeparatorImage = "img/img0015.png";
constexpr const char* kReelDigitsImage = "img/new00115.png";
constexpr double kReelDigitW = 6, kReelDigitH = 8;

// Frames, in design units: 45 % and 47 % of the window's width, 69 % of its height.
constexpr double kWindowW = 480, kWindowH = 320;
// In numbers: the left frame is 216 wide, the right one 225.6, and both are 220.8 high.
constexpr double kLeftW = kWindowW * 0.45, kRightW = kWindowW * 0.47, kFrameH = kWindowH * 0.69;
// The frames reach from 58 to 278.8 of the window's 320, which leaves the strip below them for the
// buttons at y 14.
constexpr double kFrameY = 58;
// A third of the right frame is 75.2. Two rows of 84 under the 36 kept for the title and separator
// take 204 of the 220.8.
constexpr double kCellW = kRightW / 3, kCellH = 84;

// The life a treasure slot adds, by layer 1 to 5; 0 for a layer without one.
constexpr std::array<uint32_t, 5> kTreasureLife = {200, 400, 600, 800, 1000};
// The zeros are read by lifeOf as "no life", so a heavenly slot of layer 3 to 5 gets no life text.
constexpr std::array<uint32_t, 5> kHeavenlyLife = {1200, 1400, 0, 0, 0};

// Material slot k (0-based) in the cells: the first row left to right, then the fourth material in
// the middle of the second row, the fifth at its left and the sixth at its right.
constexpr std::array<int, 6> kRow = {0, 0, 0, 1, 1, 1};
constexpr std::array<int, 6> kColumn = {0, 1, 2, 1, 0, 2};

EquiptMakeScreen* module() { return EquiptMakeScreen::get(); }

constexpr int lastTwoDigits(uint32_t type) { return static_cast<int>(type % 100); }

// A gem formula that gets the one-key button: strictly inside the gem range, last two digits below 10.
constexpr bool hasOneKey(uint32_t formula) {
    // Both ends of the gem range are left out here, while inRange below includes its ends. A type
    // ending in 09 passes and one ending in 10 does not.
    return formula > ITEMID_GEM_BEGIN && formula < ITEMID_GEM_END && lastTwoDigits(formula) < 10;
}

constexpr bool inRange(uint32_t v, uint32_t lo, uint32_t hi) { return v >= lo && v <= hi; }

// The formula's material slots 1 to 6: (type, count needed).
std::array<std::pair<uint32_t, uint32_t>, 6> slotsOf(const FormulaTypeRecord& f) {
    // Unused slots stay in the result with type 0; processEquiptInfo skips them.
    return {{{f.material1, f.material_num1},
             {f.material2, f.material_num2},
             {f.material3, f.material_num3},
             {f.material4, f.material_num4},
             {f.material5, f.material_num5},
             {f.material6, f.material_num6}}};
}

std::optional<uint32_t> lifeOf(int layer, bool heavenly) {
    // The range check has to come before the lookup, because the layer less 1 is the array index.
    // Layer 2 gives 400, or 1400 when heavenly; layer 0 and layer 6 give nothing.
    if (layer < 1 || layer > 5) return std::nullopt;
    const uint32_t life = (heavenly ? kHeavenlyLife : kTreasureLife)[static_cast<size_t>(layer - 1)];
    if (life == 0) return std::nullopt;
    return life;
}

// The treasure presses choose their module by whether this board is open at the moment of the
// press, not by the stored m_isTianbao.
bool heavenlyBoardOpen() { return getCurentSceneWindowController(em::kHeavenlyBoardTag) != nullptr; }

// An item cell's icon button: the item frame, pressed the pressed frame, with the icon in it.
std::shared_ptr<ZUButton> newIconButton(uint32_t icon, int tag) {
    auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    // Six units more than the icon, so that the frame shows three units on each side.
    button->setContentSize({SX(ITEMICON_SIZE + 6), SY(ITEMICON_SIZE + 6)});
    button->setAnchorPoint(ANCHOR_CENTER);
    if (const std::string normal = RES(ItemBack_Normal_ImagePath); !normal.empty()) button->setBackgroundImage(normal);
    if (const std::string pressed = RES(ItemBack_Click_ImagePath); !pressed.empty()) button->setSelectedImage(pressed);
    button->setTag(tag);
    // Icon 0, an icon without a path and a picture that does not load all leave a bare but working
    // button.
    if (icon != 0) {
        const ItemImage image = getItemImageByIcon(icon);
        if (image.path)
            if (auto picture = ZUImage::imageWithFile(*image.path)) {
                picture->setContentSize(image.rect.size);
                picture->setAnchorPoint(ANCHOR_CENTER);
                picture->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
                button->addChild(picture, 0, 1);
            }
    }
    return button;
}

std::shared_ptr<ZUDragNode> newFrame(int tag, double w, double x) {
    auto frame = ZUDragNode::node();
    frame->setTag(tag);
    // The drag node serves here for its round border alone, so dragging is switched off.
    frame->setDragEnabled(false);
    frame->setFrameType(ZUDragNode::EnumFrameTypeRound);
    frame->setFrameVisibled(true);
    frame->setContentSize({SX(w), SY(kFrameH)});
    frame->setPosition(SX(x), SY(kFrameY));
    return frame;
}

}  // namespace

EquiptMakeScreen* EquiptMakeScreen::get() { return layerModule<EquiptMakeScreen>(); }

// Adds up all bag entries of the type: a pile counts with its amount, any other entry as 1. Piles
// of 20 and 5 give 25, three single pieces give 3. Without a bag the answer is 0, which makes
// every needed material look short.
uint32_t ownedCountOf(uint32_t itemType) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return 0;
    uint32_t total = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item || item->getIdType() != itemType) continue;
        total += item->isPileAble() ? item->getAmount() : 1;
    }
    return total;
}

void EquiptMakeScreen::load() {
    LAYER_MESSAGE_TYPE(_MSG_MATERIALMADE);
    LAYER_NAME_IN(MADE_EQUIP_SCRIPT, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_ITEMUP_SUCCESS1, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_ITEMS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_ALL_ROLE_ITEMS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_LEVELUP_VIEW, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_LEVELUP_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_REEL_VIEW, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EMONEY_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_OK_CAN_STRENGTH_UPDATE, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_ALL_ITEMS_OVER, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_UPDATE_ITEMS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_ITEMS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_OPEN, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPSTRENGTHEN_SUCCESS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_RAPID_STRENGTHEN, _MSG_MATERIALMADE);
    LAYER_NAME_IN(ACTION_COPYLAYER_INFO_BY_ID, _MSG_INSTANCE);
    Host* host = Host::current();
    // The names above are registered even when there is no current host; the entries below need
    // one.
    if (!host) return;
    host->registerEntry("open_EquiptMakeScreen", entry<&EquiptMakeScreen::open_EquiptMakeScreen>());
    host->registerEntry("refreshProcessEquipt", entry<&EquiptMakeScreen::refreshProcessEquipt>());
    // The host hands the stage id over as LuaReCall's uID.
    host->registerEntry("sendQueryMaterialMsg", [] {
        const LuaReCall* rc = LuaReCall::getSingleton();
        // A uID of 0 stands for no stage and becomes an empty optional, for which
        // sendQueryMaterialMsg sends nothing.
        if (auto* m = module(); m && rc) m->sendQueryMaterialMsg(rc->getuID() ? std::optional<uint32_t>(rc->getuID()) : std::nullopt);
    });
}

// ---- opening

std::shared_ptr<ZUWindow> EquiptMakeScreen::buildWindow() {
    // Builds the window with its two frames still empty and without buttons. The content and the
    // buttons come later, because they depend on the formula.
    auto wnd = ZUWindow::window();
    wnd->setTag(em::kWindowTag);
    wnd->setContentSize({SX(kWindowW), SY(kWindowH)});
    wnd->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    wnd->setPosition(0, 0);
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    wnd->setBackgroundColor(colorWindowRedBG());
    // The window's own reset runs first, whatever body the shared close holds; then the shared close.
    wnd->luaSetSelectorOnClose([] {
        if (auto* m = module()) m->removeAllData();
        neighbours::call(neighbours::onClickClose);
    });
    wnd->addChild(newFrame(em::kLeftFrameTag, kLeftW, 15), 0, em::kLeftFrameTag);
    // The right frame starts 9 units after the left one: 15 + 216 + 9 = 240, and ends at 465.6.
    wnd->addChild(newFrame(em::kRightFrameTag, kRightW, 15 + kLeftW + 9), 0, em::kRightFrameTag);
    return wnd;
}

void EquiptMakeScreen::addButton(int tag, const char* titleImage, bool grey, ClickHandler handler) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // A button of the same tag is replaced, so the openers and each redraw can add it again
    // without doubling it. This is also how the make button changes between grey and normal.
    wnd->removeChildByTag(tag);
    auto button = ZUButton::button(grey ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(BigButton_Size.width), SY(BigButton_Size.height)});
    setTitleImageIfPresent(*button, titleImage);
    button->setIsGrey(grey);
    if (grey) workshop::centreIn(*button, ZUImage::imageWithFile(RES(kShortImage)), 1);
    double x = 0;
    switch (tag) {
        case em::kMakeButtonTag: x = 330; break;
        case em::kOneKeyButtonTag: x = 220; break;
        default: x = 110; break;  // the treasure road's one key
    }
    button->setPosition(SX(x), SY(14));
    // A grey button gets its handler too; makeButtonAction therefore tests m_bMadeAble itself and
    // answers with a message.
    button->luaSetSelectorOnClicked(std::move(handler));
    wnd->addChild(button, 1, tag);
}

void EquiptMakeScreen::open_EquiptMakeScreen() {
    const LuaReCall* rc = LuaReCall::getSingleton();
    if (!rc || rc->getuID() == 0) return;
    const uint32_t formula = rc->getuID();
    // A formula ending in 12 is answered with a message before any window opens.
    if (lastTwoDigits(formula) == 12) {
        showMessage(L("str21046"));
        return;
    }
    if (!m_screen.open<&EquiptMakeScreen::buildWindow>()) return;
    // These buttons stand until processEquiptInfo draws. showLeftContent then removes both and
    // decides again, with the narrower test of hasOneKey for the one-key button. When the formula
    // cannot be read, the buttons set here stay.
    if (lastTwoDigits(formula) < 10)
        addButton(em::kOneKeyButtonTag, kOneKeyTitleImage, false, on<&EquiptMakeScreen::makeVipButtonAction>());
    addButton(em::kMakeButtonTag, kMakeTitleImage, false, on<&EquiptMakeScreen::makeButtonAction>());
    processEquiptInfo(formula, 0, 0, false);
}

void EquiptMakeScreen::open_EquiptMakeScreenEx(uint32_t idFormulaType, int ucLayer, uint32_t icon, bool isTianbao) {
    if (!m_screen.open<&EquiptMakeScreen::buildWindow>()) return;
    addButton(em::kMakeButtonTag, kMakeTitleImage, false, on<&EquiptMakeScreen::makeButtonAction>());
    // This button has a tag of its own that showLeftContent does not remove, so it is added once
    // at the opening and survives the redraws.
    addButton(em::kTreasureOneKeyButtonTag, kOneKeyTitleImage, false,
              on<&EquiptMakeScreen::makeonekeyButtonAction>());
    processEquiptInfo(idFormulaType, ucLayer, icon, isTianbao);
}

void EquiptMakeScreen::refreshProcessEquipt() {
    // The stored arguments are used again and the bag is counted anew. After a close the formula
    // is unset, so a late refresh from the host does nothing.
    if (!m_screen.isOpen() || !m_idFormulaType) return;
    processEquiptInfo(m_idFormulaType, m_ucLayer, m_nIcon, m_isTianbao);
}

void EquiptMakeScreen::sendQueryMaterialMsg(std::optional<uint32_t> idPath) {
    if (!idPath) return;
    Request(_MSG_INSTANCE, ACTION_COPYLAYER_INFO_BY_ID).u32(*idPath).send();
}

// ---- drawing

void EquiptMakeScreen::processEquiptInfo(std::optional<uint32_t> idFormulaType, int ucLayer, uint32_t icon, bool isTianbao) {
    // The window must be open already, since the drawing only fills frames that exist. An unknown
    // formula leaves the formula shown before, with its members, as it was.
    if (!idFormulaType || !m_screen.isOpen()) return;
    const TableParser* tables = TableParser::getSingleton();
    const FormulaTypeRecord* formula = tables ? tables->getFormulaTypeByKey(*idFormulaType) : nullptr;
    if (!formula) return;
    // The layer alone separates the two roads; isTianbao matters only for the row of life values.
    const bool treasure = ucLayer > 0;

    // Everything is read first; the window takes the formula only when all of it is there.
    MadeItem product;
    // On the ordinary road, name, icon and text come from the item row of production1. On the
    // treasure road the icon is the caller's, the name is the formula's, and the text is built
    // from the layer's life or left unset.
    if (!treasure) {
        if (formula->production1 == 0) return;
        const ItemInfoRecord* item = tables->getItemInfoByKey(formula->production1);
        if (!item) return;
        product = {item->name, item->icon, item->description};
    } else {
        product.icon = icon;
        product.szName = formula->name;
        if (const auto life = lifeOf(ucLayer, isTianbao)) product.szDesc = L("str6165") + std::to_string(*life);
    }
    // One short material is enough to turn this false. A formula without materials stays makeable.
    bool madeAble = true;
    std::vector<Material> materials;
    for (const auto& [type, need] : slotsOf(*formula)) {
        // Skipping empty slots closes the gaps: with slots 1 and 3 in use, the list holds entries
        // 0 and 1 and the first two cells are drawn.
        if (type == 0) continue;
        const ItemInfoRecord* item = tables->getItemInfoByKey(type);
        // A material without an item row gives up the whole formula, not just this cell. The
        // members are still untouched here, so the old drawing and the old state keep matching.
        if (!item) return;
        // The owned count is taken once here; the colours, the grey button and the shortage in
        // menuItemButtonAction all rest on this same number.
        Material m{type, item->name, item->icon, need, item->idPath, ownedCountOf(type)};
        if (m.totalNum < m.needNum) madeAble = false;
        materials.push_back(std::move(m));
    }

    // No early return from here on: the members change together and the drawing follows, so a
    // press cannot meet a new formula with old materials.
    m_idFormulaType = idFormulaType;
    m_ucLayer = ucLayer;
    m_nIcon = icon;
    m_isTianbao = isTianbao;
    m_bTreasureFlag = treasure;
    m_madeItemDetail = std::move(product);
    m_requestItemList = std::move(materials);
    m_bMadeAble = madeAble;
    showLeftContent();
    showRightContent();
}

void EquiptMakeScreen::showLeftContent() {
    auto wnd = m_screen.window();
    auto frame = m_screen.at(em::kLeftFrame);
    if (!wnd || !frame) return;
    frame->removeAllChildrenWithCleanup();
    // The buttons are children of the window, not of the frame, so emptying the frame does not
    // take them away. The one-key button must go explicitly, since the next formula may not have
    // one.
    wnd->removeChildByTag(em::kOneKeyButtonTag);
    wnd->removeChildByTag(em::kMakeButtonTag);
    if (m_idFormulaType && hasOneKey(*m_idFormulaType))
        addButton(em::kOneKeyButtonTag, kOneKeyTitleImage, false, on<&EquiptMakeScreen::makeVipButtonAction>());
    // An unset m_bMadeAble counts as not makeable and gives the grey button.
    addButton(em::kMakeButtonTag, kMakeTitleImage, !m_bMadeAble.value_or(false),
              on<&EquiptMakeScreen::makeButtonAction>());

    workshop::centreIn(*frame, ZUImage::imageWithFile(RES(kProductBackImage)), 0, em::kProductBackTag);
    const double midX = SX(kLeftW / 2);
    // The name's foot at 98.4 is meant for the treasure product, whose icon stands on the frame's
    // middle at 110.4, and it also holds when there is no icon. An ordinary product moves the name
    // up to 150.8, under an icon centred at 185.8.
    double nameY = SY(kFrameH / 2 - 12);
    if (getItemImageByIcon(m_madeItemDetail.icon).path) {
        auto icon = newIconButton(m_madeItemDetail.icon, em::kProductIconTag);
        icon->luaSetSelectorOnClicked([](int) {});  // a look only
        if (m_bTreasureFlag) {
            // The anchor moves to the icon's foot, so that it grows upwards from the middle;
            // newIconButton had centred it.
            icon->setAnchorPoint({0.5, 0});
            icon->setPosition(midX, SY(kFrameH / 2));
        } else {
            icon->setPosition(midX, SY(kFrameH - 35));
            nameY = SY(kFrameH - 70);
        }
        frame->addChild(icon, 1, em::kProductIconTag);
    }
    auto name = ParsedNode::getParsedNode(m_madeItemDetail.szName, 0, F(12));
    name->setAnchorPoint({0.5, 0});
    name->setPosition(midX, nameY);
    frame->addChild(name, 1, em::kProductNameTag);
    // The box hangs 4 units below the name's foot. Ordinary: from 146.8 down 110 to 36.8.
    // Treasure: from 94.4 down 80 to 14.4. Both end inside the frame, which a box of 110 on the
    // treasure road would not.
    const double boxH = m_bTreasureFlag ? 80 : 110;
    auto text = ZUTextBox::boxWithWidthHeight(SX(140), SY(boxH));
    text->setParserDelegate(TextParser::getSingleton());
    text->setText(m_madeItemDetail.szDesc.value_or(""));
    text->setAnchorPoint({0.5, 1});
    text->setPosition(midX, nameY - SY(4));
    frame->addChild(text, 1, em::kProductTextTag);
}

void EquiptMakeScreen::showRightContent() {
    auto frame = m_screen.at(em::kRightFrame);
    if (!frame) return;
    frame->removeAllChildrenWithCleanup();
    auto title = newLabel(L("str8032"), 15);
    title->setAnchorPoint({0.5, 1});
    title->setPosition(SX(kRightW / 2), SY(kFrameH - 6));
    frame->addChild(title, 1, em::kMaterialTitleTag);
    if (auto separator = ZUImage::imageWithFile(RES(kSeparatorImage))) {
        separator->setAnchorPoint({0.5, 0.5});
        separator->setPosition(SX(kRightW / 2), SY(kFrameH - 30));
        frame->addChild(separator, 1, em::kMaterialSeparatorTag);
    }
    // slotsOf yields six slots at most, so the index also stays inside kRow and kColumn.
    const size_t shown = std::min<size_t>(m_requestItemList.size(), em::kMaxMaterials);
    for (size_t i = 0; i < shown; ++i) {
        const Material& m = m_requestItemList[i];
        // Tags count from 1; menuItemButtonAction takes the 1 off again to find the material in
        // the list.
        const int index = static_cast<int>(i) + 1;
        auto cell = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        cell->setContentSize({SX(kCellW), SY(kCellH)});
        // Rows are counted from the top while y grows upwards, hence the row + 1. The fourth
        // material (i = 3, row 1, column 1) stands at x 75.2 and y 220.8 - 36 - 168 = 16.8; the
        // first row stands at 100.8.
        cell->setPosition(SX(kCellW * kColumn[i]), SY(kFrameH - 36 - kCellH * (kRow[i] + 1)));
        auto icon = newIconButton(m.icon, index);
        icon->setPosition(SX(kCellW / 2), SY(kCellH - 26));
        icon->luaSetSelectorOnClicked(on<&EquiptMakeScreen::menuItemButtonAction>());
        if (inRange(m.idMaterialType, ITEMID_REEL_BEGIN, ITEMID_REEL_END))
            if (auto digits = ZUImage::imageWithFile(RES(kReelDigitsImage))) {
                // The type's last digit picks the cell of the digit strip: a type ending in 2 cuts
                // 6 by 8 units from x 12.
                const int digit = static_cast<int>(m.idMaterialType % 10);
                digits->setRealRect({{SX(kReelDigitW * digit), 0}, {SX(kReelDigitW), SY(kReelDigitH)}});
                workshop::centreIn(*icon, digits, 2, em::kReelDigitTag);
            }
        cell->addChild(icon, 1, index);
        auto name = ParsedNode::getParsedNode(m.name, 0, F(10));
        name->setAnchorPoint({0.5, 0});
        name->setPosition(SX(kCellW / 2), SY(22));
        cell->addChild(name, 1, em::kMaterialNameTag);
        auto count = newLabel(std::to_string(m.totalNum) + "/" + std::to_string(m.needNum), 10);
        // The same comparison as for m_bMadeAble, so the make button is grey exactly when one of
        // the counts is white.
        count->setColor(m.totalNum >= m.needNum ? getColorGreen() : getColorWhite());
        count->setAnchorPoint({0.5, 0});
        count->setPosition(SX(kCellW / 2), SY(6));
        cell->addChild(count, 1, em::kMaterialCountTag);
        frame->addChild(cell, 1, index);
    }
}

// ---- presses

void EquiptMakeScreen::sendMake(std::initializer_list<uint8_t> form) {
    // The bytes follow the formula id in the order given, and their number differs by caller: one
    // byte 0 from the make button, two bytes from the one-key button.
    if (!m_idFormulaType) return;
    Request make(_MSG_MATERIALMADE, MADE_EQUIP_SCRIPT);
    make.u32(*m_idFormulaType);
    for (uint8_t byte : form) make.u8(byte);
    make.send();
}

void EquiptMakeScreen::makeButtonAction() {
    if (!m_bMadeAble.value_or(false)) {
        const uint32_t formula = m_idFormulaType.value_or(0);
        // The board decides the general text; a formula in one of the two special groups below
        // overrides it whichever board is open. Formula 3801000040, for example, gives str36531.
        const char* key = heavenlyBoardOpen() ? "strdov00067" : "str8164";
        if (inRange(formula, 3801000037u, 3801000048u))
            key = "str36531";
        else if (formula == 3900110011u || formula == 3900120011u || formula == 3900130011u)
            key = "str30286";
        showMessage(L(key));
        return;
    }
    // On the ordinary road the window stays open after the request, so refreshProcessEquipt can
    // show the new counts. The treasure road hands the press on and closes.
    if (!m_bTreasureFlag) {
        sendMake({0});
        return;
    }
    if (heavenlyBoardOpen())
        TianBao::sendMake();
    else
        treasure::sendMake();
    // Closing comes last because the window's close handler clears the stored formula and
    // materials.
    m_screen.close();
}

void EquiptMakeScreen::makeVipButtonAction() {
    if (!m_idFormulaType) return;
    // A shortage is no refusal here: the request goes out either way, and the two bytes tell the
    // cases apart, 1 0 with enough materials and 0 1 without.
    if (m_bMadeAble.value_or(false))
        sendMake({1, 0});
    else
        sendMake({0, 1});
}

void EquiptMakeScreen::makeonekeyButtonAction() {
    // Handed on without a look at m_bMadeAble, unlike the plain make press.
    if (heavenlyBoardOpen())
        TianBao::onekey_sendMake();
    else
        treasure::onekey_sendMake();
    m_screen.close();
}

void EquiptMakeScreen::menuItemButtonAction(int tag) {
    if (tag < 1 || static_cast<size_t>(tag) > m_requestItemList.size()) return;
    // A copy, not a reference: the gem branch calls processEquiptInfo, which replaces
    // m_requestItemList.
    const Material m = m_requestItemList[static_cast<size_t>(tag) - 1];
    const TableParser* tables = TableParser::getSingleton();
    const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(m.idMaterialType) : nullptr;
    if (!item) return;
    // Drops the shortage noted by an earlier press. The pair 0, 0 is still a value, so
    // EquipMake_getNeedMaterialInfo then returns zeros and not an empty optional.
    m_needMaterial = std::pair<uint32_t, uint32_t>{0, 0};
    const uint32_t type = m.idMaterialType;
    if (inRange(type, ITEMID_GEM_BEGIN, ITEMID_GEM_END)) {
        // data1 of a gem's row is used as the formula that makes this gem, and the window turns to
        // that formula in place. A value of 0 or one ending in 1 leads nowhere, so the press does
        // nothing.
        if (item->data1 > 0 && item->data1 % 10 != 1) processEquiptInfo(item->data1, 0, 0, false);
    } else if (inRange(type, ITEMID_REEL_BEGIN, ITEMID_REEL_END)) {
        // A reel whose type ends in 02 is bought with first argument 1, any other reel with 2; the
        // amount is one piece.
        LuaShopBuyItem(lastTwoDigits(type) == 2 ? 1 : 2, type, 1);
    } else if (inRange(type, 3903002049u, 3903002060u)) {
        showMessage(L("str36530"));
    } else if (inRange(type, ITEMID_TREAUSREEL_BEGIN, ITEMID_TREAUSREEL_END)) {
        askYesNo(L("str8174"), [] { treasure::openTreasureShop(); });
    } else if (type == ITEMID_TIANBAO_ICE) {
        luashowConfirmationWindow(L("strdov00064"), WIN_AUTO_CLOSE);
    } else if (type == ITEMID_TIANBAO_SOILBALL) {
        luashowConfirmationWindow(L("strdov00068"), WIN_AUTO_CLOSE);
    } else if (item->idPath > 0) {
        // Notes how many are missing before the stage opens: 5 needed and 2 owned gives 3. The
        // comparison also keeps the unsigned subtraction from wrapping when there are more than
        // enough.
        if (m.needNum > m.totalNum) m_needMaterial = std::pair<uint32_t, uint32_t>{type, m.needNum - m.totalNum};
        const InstanceTemplateRecord* stage = tables->getInstanceTemplate(item->idPath);
        if (!stage) return;
        const std::optional<bool> shown = GameCopyController_showGameCopyWnd(stage->nGroup, stage->type, stage->id);
        // The result has three states, and the message appears for an explicit false alone; an
        // empty optional passes silently.
        if (shown == false) showMessage(L("str8169") + stage->name + L("str8170"));
    }
}

// Runs from the window's close handler. Unsetting the formula is what stops sendMake and
// refreshProcessEquipt afterwards, and m_needMaterial becomes empty here rather than 0, 0.
void EquiptMakeScreen::removeAllData() {
    m_idFormulaType.reset();
    m_ucLayer = 0;
    m_nIcon = 0;
    m_isTianbao = false;
    m_bTreasureFlag = false;
    m_bMadeAble.reset();
    m_madeItemDetail = {};
    m_requestItemList.clear();
    m_needMaterial.reset();
}

// ---- the face

void open_EquiptMakeScreenEx(uint32_t idFormulaType, int ucLayer, uint32_t icon, bool isTianbao) {
    // Without the module the call does nothing, and the caller is not told.
    if (auto* m = module()) m->open_EquiptMakeScreenEx(idFormulaType, ucLayer, icon, isTianbao);
}

// Empty when no material was pressed or set since the last reset; zeros when the last press found
// no shortage to note; otherwise the type and the missing count.
std::optional<NeedMaterial> EquipMake_getNeedMaterialInfo() {
    auto* m = module();
    if (!m || !m->m_needMaterial) return std::nullopt;
    return NeedMaterial{m->m_needMaterial->first, m->m_needMaterial->second};
}

void EquipMake_setNeedMaterialInfo(uint32_t itemType, uint32_t count) {
    // Overwrites whatever a press has noted. The value lasts until the next press on a known
    // material or the window's close.
    if (auto* m = module()) m->m_needMaterial = std::pair<uint32_t, uint32_t>{itemType, count};
}
