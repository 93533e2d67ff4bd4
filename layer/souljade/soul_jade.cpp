#include "layer/souljade/soul_jade.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/hit_tests.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/quality.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/bag_grid.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/global000.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/souljade/soul_jade1.h"
#include "layer/souljade/soul_jade_parts.h"
#include "layer/souljade/soul_jade5.h"
#include "layer/souljade/soul_jade6.h"
#include "layer/souljade/soul_jade7.h"
#include "layer/souljade/soul_jade8.h"
#include "layer/souljade/souljade.h"
#include "layer/stage/stage.h"

#include <cmath>
#include <tuple>

LAYER_MODULE(SoulJade);

namespace {

SoulJade* module() { return layerModule<SoulJade>(); }

constexpr int kBackgroundTag = 6, kBoardTag = 1, kPlateTag = 2, kNameTag = 3, kBagPanelTag = 4;
constexpr int kShopBtnTag = 5, kThroughBtnTag = 7, kTidyBtnTag = 8, kExplainBtnTag = 9;
constexpr int kUpBtnTag = 27, kDownBtnTag = 28, kModeBtnTag = 1989;
constexpr int kBagBoxTag = 1, kCellButtonTag = 1, kEmptyDragTag = 1;
constexpr int kSlots = 6;

// Where things stand, in design units (the window is 480 x 320).
constexpr ZUPoint kBagPanelAt{250, 35};
constexpr ZUSize kBagPanelSize{220, 250};
constexpr ZUSize kBackgroundSize{460, 290};
constexpr double kBand = 55;  // design units of a drop band over the bag
constexpr ZUSize kSlotFrameSize{44, 44};
constexpr ZUSize kSlotSize{40, 40};
// Slot frames 111 to 116 clockwise from the top, lower-left corners.
constexpr ZUPoint kSlotPlaces[kSlots] = {{103, 225}, {175, 180}, {175, 100}, {103, 55}, {31, 100}, {31, 180}};
constexpr double kCoverAlpha = 190;

constexpr const char* kBackgroundImage = "img/new00246.jpg";
constexpr const char* kBoardImage = "jade/new00736.png";
constexpr const char* kPlateImage = "img/new00001.png";
constexpr const char* kShopTitle = "jade/new00737.png";
constexpr const char* kThroughTitle = "jade/new00740.png";
constexpr const char* kTidyTitle = "img/new00008.png";
constexpr const char* kSlotFrameImage = "img/new00254.png";
constexpr const char* kSlotImage = "img/new00002.png";
constexpr const char* kLockImage = "img/new00259.png";
constexpr const char* kWashTitle = "jade/new00742.png";
constexpr const char* kUpImage = "img/new00048.png";
constexpr const char* kDownImage = "img/new00047.png";
constexpr const char* kExplainTitle = "pk/new00721.pn";
constexpr const char* kPipImage = "jade/new00735.png";
constexpr const char* kLitPipImage = "jade/new00738.png";

constexpr const char* kGeneralLockTexts[kSlots] = {"str3198", "str3199", "str3200", "str3201", "str3202", "str3203"};
constexpr const char* kOrangeLockTexts[kSlots] = {"str3424", "str3425", "str3426", "str3427", "str3428", "str3429"};
constexpr const char* kRefusals[12] = {"str3103", "str3104", "str3105", "str3106", "str3107", "str3108",
                                       "str3430", "str3431", "str3432", "str3433", "str3434", "str3435"};

// Open slots by progress: the first threshold exceeded, counted from the top, gives 6, 5, ...
constexpr int64_t kGeneralSteps[] = {60, 50, 40, 30, 20};
constexpr int64_t kOrangeSteps[] = {120, 110, 100, 90, 80, 70};

std::shared_ptr<ZUImage> addImage(ZUNode& parent, const char* path, int tag, ZUPoint at, ZUSize size) {
    return addImageAt(parent, path, tag, at, size);
}

std::shared_ptr<ZUButton> addButton(ZUNode& parent, int tag, ZUPoint at, ZUSize size, const char* titleImage) {
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(size.width), SY(size.height)});
    button->setPosition(SX(at.x), SY(at.y));
    if (titleImage) setTitleImageIfPresent(*button, titleImage);
    parent.addChild(button, 1, tag);
    return button;
}

std::shared_ptr<ZUButton> newLockButton(const ZUNode& slot, int tag) {
    auto lock = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    lock->setContentSize({SX(28), SY(28)});
    lock->setAnchorPoint(ANCHOR_CENTER);
    lock->setPosition(SX(23), SY(23));
    lock->setTitle("");
    if (const std::string image = RES(kLockImage); !image.empty()) lock->setBackgroundImage(image);
    (void)slot;
    return lock;
}

const PartnerInfo* partnerOf(int page) {
    const Hero* hero = Hero::getSingleton();
    if (!hero || page < 1 || page > hero->partnerSize()) return nullptr;
    return hero->getPartnerWithPos(page - 1);
}

const BagItem* bagItem(std::optional<uint32_t> id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return id && bag ? bag->getItem(*id) : nullptr;
}

DragEndHandler jadeDragEnd() {
    return [](int tag, double x, double y) {
        if (auto* m = module()) m->onDragEnd(tag, x, y);
    };
}

}  // namespace

// ---- the face

void SoulJade_ShowWndSoulJade() {
    if (auto* m = module()) m->SoulJade_ShowWndSoulJade();
}
void SoulJade_onClickGeneralSoulJade(int) {
    if (auto* m = module()) m->SoulJade_onClickGeneralSoulJade();
}
void SoulJade_onClickOrangeSoulJade(int) {
    if (auto* m = module()) m->SoulJade_onClickOrangeSoulJade();
}
void SoulJade_setSoulJadeLevel(int64_t level) {
    if (auto* m = module()) m->SoulJade_playSoulJadeLevel = level;
}
int64_t SoulJade_playSoulJadeLevel() {
    auto* m = module();
    return m ? m->SoulJade_playSoulJadeLevel : 0;
}
void SoulJade_refreshSoulJadeWnd() {
    if (auto* m = module()) m->SoulJade_refreshSoulJadeWnd();
}
LockFlags soulJade_send_mark() {
    auto* m = module();
    return m ? m->m_lockFlags : LockFlags{1, 1, 1, 1};
}

// ---- senders

void SoulJade_sendSoulJadeOpen(uint32_t idItem) { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_ATTR_INFO).u32(idItem).send(); }

void SoulJade_sendSoulJadeActivate(const SoulJadeActivateMsg& msg) {
    Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_ACTIVATE_ATTR).u8(msg.ucFlag).u32(msg.nIndex).u32(msg.idItem).send();
}

void SoulJade_sendSoulJadeWash(const SoulJadeWashMsg& msg) {
    Request r(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_CHANGE_ATTR);
    r.u8(msg.ucFlag).u32(msg.idItem);
    for (int f : msg.flags) r.u32(static_cast<uint32_t>(f));
    r.u32(msg.nCostType).send();
}

void SoulJade_sendSoulJadeSplit(uint32_t idItem) { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_DECOMPOSE).u32(1).u32(idItem).send(); }

void SoulJade_sendSoulJadeNum() { Request(_MSG_ITEM_SOUL, ENUE_ITEM_SOUL_DECOMPOSE_INFO).send(); }

void SoulJade_sendClearOrangeJadeBag() { Request(_MSG_ITEM, ITEMACT_TIDYUP_ORANGESOUL).send(); }

// ---- the jade icon

std::shared_ptr<ZUImage> SoulJade_newSoulJadeImg(const BagItem& item, int kind, std::optional<int> num) {
    std::string path = RES("item/" + std::to_string(item.getIconID()) + ".jpg");
    if (path.empty()) path = RES("img/ItemTemp.png");
    if (path.empty()) return nullptr;
    auto image = ZUImage::imageWithFile(path);
    if (!image) return nullptr;
    image->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
    const ZUSize size = image->getContentSize();
    const int mark = soulJadeQualityMark(item.getIdType());
    if (mark >= 0)
        if (auto frame = getQualityNode(mark)) {
            frame->setAnchorPoint(ANCHOR_CENTER);
            frame->setPosition(size.width / 2, size.height / 2);
            image->addChild(frame);
        }
    if (kind >= 1) {
        const std::string pip = RES(kPipImage), lit = RES(kLitPipImage);
        if (!pip.empty() && !lit.empty()) {
            const int count = kind == 3 && num ? *num : static_cast<int>(item.getData().ucAttrAmount);
            for (int i = 1; i <= 4; ++i) {
                const int tag = 5 - i;
                auto p = ZUImage::imageWithFile(tag <= count ? lit : pip);
                p->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
                p->setPosition(size.width - SX(3) - i * SX(6), -SY(2));
                image->addChild(p, 1, tag);
            }
        }
    }
    if (kind == 2 || kind == 3) {
        auto name = newLabel(item.getName(), 10);
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(size.width / 2, -SY(10));
        constexpr std::pair<int, ZUColor> kColours[] = {{0, color_green}, {1, color_skyBlue}, {2, color_purple}, {4, color_yellow}};
        for (const auto& [m, colour] : kColours)
            if (m == mark) name->setColor(colour);
        image->addChild(name, 1);
    }
    return image;
}

// ---- loading

void SoulJade::load() {
    LAYER_NAME_IN(ENUE_ITEM_SOUL_ATTR_INFO, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_ACTIVATE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_CHANGE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_DECOMPOSE, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_DECOMPOSE_INFO, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_SAVE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_CANCEL, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUE_ITEM_SOUL_MORE_CHANGE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_SAVE_MORE_ATTR, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_MORE_CANCEL, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_BATCH, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ENUM_ITEM_SOUL_BATCH_SAVE, _MSG_ITEM_SOUL);
    LAYER_NAME_IN(ITEMACT_TIDYUP_SOUL, _MSG_ITEM);
    LAYER_NAME_IN(ITEMACT_TIDYUP_ORANGESOUL, _MSG_ITEM);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand([] {
            if (auto* m = module()) m->recvSoulJadeInfo();
        }, _MSG_ITEM_SOUL, 0, nullptr);
    if (Host* host = Host::current()) host->registerEntry("SoulJade_refreshSoulJadeWnd", [] { ::SoulJade_refreshSoulJadeWnd(); });
}

// ---- the reply

void SoulJade::recvSoulJadeInfo() {
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // Each record is read whole before any window is touched; a cut reply is dropped.
    switch (sub) {
        case ENUE_ITEM_SOUL_ATTR_INFO: {
            tMsg_Info1 record;
            if (!readInfo1(*s, record)) return;
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade7_close_wnd();
            if (auto* wash = layerModule<SoulJade5>()) wash->releaseControl();
            souljade6_open(record);
            break;
        }
        case ENUE_ITEM_SOUL_CHANGE_ATTR: {
            tMsg_Info1 record;
            if (!readInfoTwo(*s, record)) return;
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade5_onCloseBtnClick();
            if (auto* wash = layerModule<SoulJade5>()) wash->releaseControl();
            souljade6_open(record);
            break;
        }
        case ENUE_ITEM_SOUL_DECOMPOSE_INFO: {
            tMsg_Info2 record;
            if (!readInfo2(*s, record)) return;
            SoulJade1_refreshMoney(&record);
            break;
        }
        case ENUE_ITEM_SOUL_MORE_CHANGE_ATTR: {
            tMsg_Info1_piliang record;
            if (!readPiliang(*s, record)) return;
            m_lockFlags = decodeLockWord(record.flagenum);
            souljade6_close_wnd();
            souljade7_open(record);
            break;
        }
        case ENUM_ITEM_SOUL_BATCH: {
            tMsg_mass_info record;
            if (!readMassInfo(*s, record)) return;
            m_ucAttrAmount = record.ucAttrAmount;
            souljade6_close_wnd();
            soul8_init(record);
            soul8_chenge_mark();
            break;
        }
        case ENUM_ITEM_SOUL_BATCH_SAVE: soul8_save_node(); break;
        default: break;  // 2, 4, 6, 7, 9, 10 and unknown numbers: nothing read, nothing done
    }
}

// ---- the window

NodePtr SoulJade::windowNode(const std::string& path) const {
    auto wnd = m_wnd.get();
    return wnd ? ZUFunction::getUiNodeByIdlistAndParent(path, wnd) : nullptr;
}

std::shared_ptr<ZUWindow> SoulJade::initControl() {
    auto wnd = newSoulJadeWindow(kSoulJadeWndTag, [] {
        if (auto* m = module()) m->releaseControl();
    });
    wnd->setAnchorPoint({0.5, 0});
    wnd->setPosition(getScreenWidth() / 2.0, 0);
    if (auto bg = NewImageNode(kBackgroundImage)) {
        bg->setContentSize({SX(kBackgroundSize.width), SY(kBackgroundSize.height)});
        bg->setAnchorPoint(ANCHOR_CENTER);
        bg->setPosition(SX(240), SY(160));
        wnd->addChild(bg, 0, kBackgroundTag);
        m_background = bg;
    }
    addImage(*wnd, kBoardImage, kBoardTag, {15, 35}, {220, 250});
    addImage(*wnd, kPlateImage, kPlateTag, {70, 283}, {110, 28});
    auto name = newLabel("", 12);
    name->setAnchorPoint(ANCHOR_CENTER);
    name->setPosition(SX(125), SY(297));
    wnd->addChild(name, 2, kNameTag);
    m_name = name;

    auto panel = ZUDragNode::node();
    panel->setFrameType(ZUDragNode::EnumFrameTypeLine);
    panel->setDragEnabled(false);
    panel->setPosition(SX(kBagPanelAt.x), SY(kBagPanelAt.y));
    panel->setContentSize({SX(kBagPanelSize.width), SY(kBagPanelSize.height)});
    wnd->addChild(panel, 1, kBagPanelTag);
    m_bagPanel = panel;

    m_shopBtn = addButton(*wnd, kShopBtnTag, {255, 4}, {66, 28}, kShopTitle);
    m_throughBtn = addButton(*wnd, kThroughBtnTag, {327, 4}, {66, 28}, kThroughTitle);
    m_tidyBtn = addButton(*wnd, kTidyBtnTag, {399, 4}, {66, 28}, kTidyTitle);

    for (int n = 1; n <= kSlots; ++n) {
        const ZUPoint at = kSlotPlaces[n - 1];
        auto frame = addImage(*wnd, kSlotFrameImage, 110 + n, at, kSlotFrameSize);
        if (!frame) continue;
        m_slotFrames[n - 1] = frame;
        auto image = addImage(*frame, kSlotImage, 1100 + 10 * n, {2, 2}, kSlotSize);
        if (image) {
            image->addChild(newLockButton(*image, 10 + n), 0, 10 + n);
            m_slotImages[n - 1] = image;
        }
        auto wash = addButton(*wnd, 120 + n, {at.x, at.y - 18}, {44, 17}, kWashTitle);
        wash->setIsVisible(false);
        m_washBtns[n - 1] = wash;
    }

    for (auto [tag, image, x] : {std::tuple{kUpBtnTag, kUpImage, 40.0}, std::tuple{kDownBtnTag, kDownImage, 186.0}}) {
        auto arrow = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        arrow->setContentSize({SX(24), SY(24)});
        arrow->setPosition(SX(x), SY(285));
        if (const std::string path = RES(image); !path.empty()) arrow->setBackgroundImage(path);
        wnd->addChild(arrow, 1, tag);
    }
    addButton(*wnd, kExplainBtnTag, {440, 288}, {28, 28}, kExplainTitle);
    auto mode = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    mode->setContentSize({SX(60), SY(24)});
    mode->setAnchorPoint(ANCHOR_CENTER);
    mode->setPosition(SX(125), SY(162));
    mode->setTitle(L("str3415"));
    mode->luaSetSelectorOnClicked([](int tag) { ::SoulJade_onClickOrangeSoulJade(tag); });
    wnd->addChild(mode, 2, kModeBtnTag);
    return wnd;
}

void SoulJade::releaseControl() {
    m_ctrl.reset();
    m_wnd.reset();
    m_background.reset();
    m_name.reset();
    m_bagPanel.reset();
    m_shopBtn.reset();
    m_throughBtn.reset();
    m_tidyBtn.reset();
    for (int i = 0; i < kSlots; ++i) {
        m_slotFrames[i].reset();
        m_slotImages[i].reset();
        m_washBtns[i].reset();
    }
    wndClose();
}

void SoulJade::wndClose() {
    m_soulJade_wnd_flag.reset();
    m_curPlayIndex = 0;
}

void SoulJade::SoulJade_ShowWndSoulJade() {
    if (getCurentSceneWindowController(kSoulJadeWndTag)) return;
    auto wnd = initControl();
    m_soulJade_wnd_flag = 0;
    if (!wnd) return;
    if (!pushSoulJadeWindow(wnd, m_ctrl, m_wnd)) return;
    if (auto b = m_shopBtn.get()) b->luaSetSelectorOnClicked(onModule<SoulJade, &SoulJade::onShopBtnClick>());
    if (auto b = m_throughBtn.get()) b->luaSetSelectorOnClicked(onModule<SoulJade, &SoulJade::onThroughBtnClick>());
    if (auto b = m_tidyBtn.get()) b->luaSetSelectorOnClicked(onModule<SoulJade, &SoulJade::sendClearJadeBag>());
    creatHunterBag();
    refreshName();
    unlockHunterByLevel();
    refreshSoulJadeWnd();
    const std::pair<int, void (SoulJade::*)()> buttons[] = {{kUpBtnTag, &SoulJade::onUpPlayerBtnClick},
                                                            {kDownBtnTag, &SoulJade::onDownPlayerBtnClick},
                                                            {kExplainBtnTag, &SoulJade::onExplainBtnClick}};
    for (const auto& [tag, method] : buttons)
        if (auto b = ZUTypeCast::castNodeToButton(wnd->getChildByTag(tag))) {
            auto fn = method;
            b->luaSetSelectorOnClicked([fn](int) {
                if (auto* m = module()) (m->*fn)();
            });
        }
}

void SoulJade::fullRedraw(bool orange) {
    clearAllHunterEquip();
    clearSoulJadeBag();
    addHunterEquipLock();
    unlockHunterByLevel();
    refreshName();
    if (!m_soulJade_wnd_flag) return;
    if (orange) SoulJade_refreshOrangeSoulJadeWnd();
    else refreshSoulJadeWnd();
}

void SoulJade::SoulJade_onClickOrangeSoulJade() {
    if (auto b = ZUTypeCast::castNodeToButton(windowNode(std::to_string(kModeBtnTag)))) {
        b->setTitle(L("str3416"));
        b->luaSetSelectorOnClicked([](int tag) { ::SoulJade_onClickGeneralSoulJade(tag); });
    }
    m_soulJade_wnd_flag = 1;
    fullRedraw(true);
}

void SoulJade::SoulJade_onClickGeneralSoulJade() {
    if (auto b = ZUTypeCast::castNodeToButton(windowNode(std::to_string(kModeBtnTag)))) {
        b->setTitle(L("str3415"));
        b->luaSetSelectorOnClicked([](int tag) { ::SoulJade_onClickOrangeSoulJade(tag); });
    }
    m_soulJade_wnd_flag = 0;
    fullRedraw(false);
}

void SoulJade::refreshName() {
    auto label = ZUTypeCast::castNodeToLabel(windowNode(std::to_string(kNameTag)));
    const Hero* hero = Hero::getSingleton();
    if (!label || !hero || !hero->getHeroInfo()) return;
    if (m_curPlayIndex == 0) label->setString(hero->getHeroInfo()->strName);
    else if (const PartnerInfo* partner = partnerOf(m_curPlayIndex)) label->setString(partner->strName);
}

void SoulJade::onUpPlayerBtnClick() {
    if (m_curPlayIndex == 0) return;
    --m_curPlayIndex;
    fullRedraw(m_soulJade_wnd_flag == 1);
}

void SoulJade::onDownPlayerBtnClick() {
    const Hero* hero = Hero::getSingleton();
    if (!hero || m_curPlayIndex + 1 > hero->partnerSize()) return;
    ++m_curPlayIndex;
    fullRedraw(m_soulJade_wnd_flag == 1);
}

void SoulJade::onShopBtnClick() {
    ::SoulJade1_showSoulJadeShopWnd();
    SoulJade1_selectPage(0);
}

void SoulJade::onThroughBtnClick() { Through_sendOpenWndInfo(0, m_soulJade_wnd_flag == 1 ? 2 : 1); }

void SoulJade::sendClearJadeBag() {
    Request(_MSG_ITEM, m_soulJade_wnd_flag == 1 ? ITEMACT_TIDYUP_ORANGESOUL : ITEMACT_TIDYUP_SOUL).send();
}

void SoulJade::onExplainBtnClick() {
    auto wnd = m_wnd.get();
    if (!wnd || wnd->getChildByTag(kSoulJadeExplainTag)) return;
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({SX(360), SY(200)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    frame->setCloseBtnVisible(false);
    auto box = ZUTextBox::boxWithWidthHeight(SX(330), SY(160));
    box->setAnchorPoint(ANCHOR_CENTER);
    box->setPosition(SX(180), SY(100));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(L("str21019"));
    frame->addChild(box);
    wnd->addChild(frame, 10, kSoulJadeExplainTag);
}

void SoulJade::SoulJade_refreshSoulJadeWnd() {
    clearSoulJadeBag();
    clearHunterEquip();
    if (m_soulJade_wnd_flag == 0) refreshSoulJadeWnd();
    else if (m_soulJade_wnd_flag == 1) SoulJade_refreshOrangeSoulJadeWnd();
}

// ---- bags and slots

int SoulJade::getUnlockCount() const {
    const int64_t p = SoulJade_playSoulJadeLevel;
    if (m_soulJade_wnd_flag == 1) {
        for (size_t i = 0; i < std::size(kOrangeSteps); ++i)
            if (p > kOrangeSteps[i]) return 10 + 6 - static_cast<int>(i);
        return 10;
    }
    for (size_t i = 0; i < std::size(kGeneralSteps); ++i)
        if (p > kGeneralSteps[i]) return 10 + 6 - static_cast<int>(i);
    return 11;
}

void SoulJade::creatHunterBag() {
    auto panel = windowNode(std::to_string(kBagPanelTag));
    if (!panel) return;
    bag_grid::build(*panel, {kBagBoxTag, kCellButtonTag, 0, false});
    clearSoulJadeBag();
}

void SoulJade::clearSoulJadeBag() {
    if (auto table = ZUTypeCast::castNodeToTable(windowNode("4-1-0")))
        bag_grid::clear(*table, kCellButtonTag, kEmptyDragTag, jadeDragEnd());
}

void SoulJade::clearAllHunterEquip() {
    for (int i = 0; i < kSlots; ++i) {
        if (auto image = m_slotImages[i].get()) image->removeAllChildrenWithCleanup();
        if (auto wash = m_washBtns[i].get()) wash->setIsVisible(false);
    }
}

void SoulJade::clearHunterEquip() {
    const int open = getUnlockCount() - 10;
    for (int i = 0; i < open && i < kSlots; ++i) {
        if (auto image = m_slotImages[i].get()) image->removeAllChildrenWithCleanup();
        if (auto wash = m_washBtns[i].get()) wash->setIsVisible(false);
    }
}

void SoulJade::addHunterEquipLock() {
    for (int n = 1; n <= kSlots; ++n) {
        auto image = m_slotImages[n - 1].get();
        if (!image || image->getChildByTag(10 + n)) continue;
        image->addChild(newLockButton(*image, 10 + n), 0, 10 + n);
    }
}

void SoulJade::unlockHunterByLevel() {
    clearHunterEquip();
    for (int n = getUnlockCount() - 10 + 1; n <= kSlots; ++n) {
        auto image = m_slotImages[n - 1].get();
        if (auto lock = ZUTypeCast::castNodeToButton(image ? image->getChildByTag(10 + n) : nullptr))
            lock->luaSetSelectorOnClicked(onModuleTag<SoulJade, &SoulJade::onLockBtnClick>());
        if (auto wash = m_washBtns[n - 1].get()) wash->setIsVisible(false);
    }
}

void SoulJade::onLockBtnClick(int tag) {
    const int n = tag - 10;
    if (n < 1 || n > kSlots) return;
    showMessage(L(m_soulJade_wnd_flag == 1 ? kOrangeLockTexts[n - 1] : kGeneralLockTexts[n - 1]));
}

void SoulJade::refreshSoulJadeWnd() { drawJades(0); }

void SoulJade::SoulJade_refreshOrangeSoulJadeWnd() { drawJades(1); }

uint32_t SoulJade::ownerId() const {
    const Hero* hero = Hero::getSingleton();
    if (const PartnerInfo* partner = partnerOf(m_curPlayIndex)) return partner->nID;
    return hero ? hero->getID() : 0;
}

bool SoulJade::ownedByShown(const BagItem& item) const {
    const Hero* hero = Hero::getSingleton();
    if (!hero) return false;
    if (m_curPlayIndex == 0) return item.getOwnerID() == hero->getID();
    const PartnerInfo* partner = partnerOf(m_curPlayIndex);
    return partner && item.getOwnerID() == partner->nID;
}

void SoulJade::drawJades(int mode) {
    auto table = ZUTypeCast::castNodeToTable(windowNode("4-1-0"));
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const Hero* hero = Hero::getSingleton();
    if (!m_bagPanel.get() || !table || !bag || !hero) return;
    const int basePlace = mode == 1 ? ORANGE_SOULJADE_BEGINPLACE : SOULJADE_BEGINPLACE;
    const int basePosition = mode == 1 ? SOULJADE_ORANGE_SOUL_BEGIN : SOULJADE_SOUL_BEGIN;
    const TableParser* tables = TableParser::getSingleton();
    for (size_t n = 0; n < bag->ItemSize(); ++n) {
        const BagItem* item = bag->getItemInfo(n);
        if (!item || !isShownInMode(item->getIdType(), mode)) continue;
        const int idTag = static_cast<int>(item->getID());
        const int position = item->getPostion();
        if (position == 0) {
            const int k = item->getPlace() - basePlace;
            if (k < 0 || k >= kSoulJadeBagCells) continue;
            NodePtr cell = table->getChildByTag(k);
            NodePtr button = cell ? cell->getChildByTag(kCellButtonTag) : nullptr;
            NodePtr drag = button ? button->getChildByTag(kEmptyDragTag) : nullptr;
            if (!drag) continue;
            drag->setTag(idTag);
            auto icon = SoulJade_newSoulJadeImg(*item, 2);
            if (!icon) continue;
            icon->setAnchorPoint(ANCHOR_CENTER);
            icon->setPosition(drag->getContentSize().width / 2, drag->getContentSize().height / 2);
            drag->addChild(icon);
            const uint32_t id = item->getID();
            auto click = newTouchArea(0, 0, idTag, [id](int) {
                if (auto* m = module()) m->showWearTip(id);
            });
            click->setContentSize(icon->getContentSize());
            icon->addChild(click, 2, idTag);
        } else if (position >= basePosition && position <= basePosition + 5 && ownedByShown(*item)) {
            const int n6 = position - basePosition;  // slot index - 11
            auto image = m_slotImages[n6].get();
            const uint32_t id = item->getID();
            if (auto wash = m_washBtns[n6].get()) {
                wash->setIsVisible(true);
                wash->setTag(idTag);
                wash->luaSetSelectorOnClicked([id](int) { SoulJade_sendSoulJadeOpen(id); });
            }
            if (!image) continue;
            auto drag = ZUDragNode::node();
            drag->setContentSize(image->getContentSize());
            drag->setDragEnabled(true);
            drag->luaSetSelectorOnDragEnd(jadeDragEnd());
            image->addChild(drag, 1, idTag);
            auto icon = SoulJade_newSoulJadeImg(*item, 1);
            if (!icon) continue;
            icon->setAnchorPoint(ANCHOR_CENTER);
            icon->setPosition(drag->getContentSize().width / 2, drag->getContentSize().height / 2);
            drag->addChild(icon);
            auto click = newTouchArea(0, 0, idTag, [id](int) {
                if (auto* m = module()) m->showTakeOffTip(id);
            });
            click->setContentSize(icon->getContentSize());
            icon->addChild(click, 2, idTag);
            const ItemInfoRecord* info = tables ? tables->getItemInfoByKey(item->getIdType()) : nullptr;
            if (info && info->id != 0 && hero->getLeval() < static_cast<int>(info->need_level)) {
                const uint32_t typeId = info->id;
                auto cover = newTouchArea(0, 0, static_cast<int>(typeId), [typeId](int) {
                    const TableParser* t = TableParser::getSingleton();
                    if (const ItemInfoRecord* r = t ? t->getItemInfoByKey(typeId) : nullptr)
                        showMessage(formatTextKey("str9361", r->need_level));
                });
                cover->setContentSize(icon->getContentSize());
                cover->setBackgroundColor(ZUColor{0, 0, 0, static_cast<uint8_t>(kCoverAlpha)});
                icon->addChild(cover, 3, static_cast<int>(typeId));
            }
        }
    }
}

void SoulJade::showWearTip(uint32_t idItem) {
    const BagItem* item = bagItem(idItem);
    if (!item) return;
    m_curIdItem = idItem;
    if (auto tip = showTipExe(*item, L("str0118"), 0))
        tip->luaSetReturnSelector([](int) {
            if (auto* m = module()) m->wearCurrent();
        });
}

void SoulJade::showTakeOffTip(uint32_t idItem) {
    const BagItem* item = bagItem(idItem);
    if (!item) return;
    m_curIdItem = idItem;
    if (auto tip = showTipExe(*item, L("str9165"), 0))
        tip->luaSetReturnSelector([](int) {
            if (auto* m = module()) m->takeOffCurrent();
        });
}

void SoulJade::wearCurrent() {
    const BagItem* item = bagItem(m_curIdItem);
    const Hero* hero = Hero::getSingleton();
    if (!item || !hero || !hero->getHeroInfo()) return;
    const int mark = soulJadeLevelMark(item->getIdType());
    if (SoulJade_playSoulJadeLevel >= 10 * static_cast<int64_t>(mark)) sendWearSoulJade(item, 0);
    else if (mark >= 1 && mark <= 12) showMessage(L(kRefusals[mark - 1]));
}

void SoulJade::takeOffCurrent() {
    if (const BagItem* item = bagItem(m_curIdItem)) sendTakeOffSoulJade(item, 0);
}

void SoulJade::sendWearSoulJade(const BagItem* item, std::optional<int> ucPosition) {
    const Hero* hero = Hero::getSingleton();
    if (!item || !ucPosition || !hero || !hero->getHeroInfo()) return;
    const uint32_t position = item->getIdType() > 1910000009u ? SOULJADE_ORANGE_SOUL_BEGIN : SOULJADE_SOUL_BEGIN;
    Request(_MSG_ITEM, ITEMACT_EQUIP).u32(item->getID()).u8(position).u16(0).u32(ownerId()).send();
}

void SoulJade::sendTakeOffSoulJade(const BagItem* item, std::optional<int> usPlace) {
    if (!item || !usPlace) return;
    Request(_MSG_ITEM, ITEMACT_UNEQUIP)
        .u32(item->getID())
        .u8(static_cast<uint32_t>(item->getPostion()))
        .u16(SOULJADE_BEGINPLACE)
        .u32(ownerId())
        .send();
}

void SoulJade::onDragEnd(int tag, double x, double y) {
    const BagItem* item = bagItem(static_cast<uint32_t>(tag));
    if (!item || tag == kEmptyDragTag) return;
    NodePtr panel = windowNode(std::to_string(kBagPanelTag));
    NodePtr background = windowNode(std::to_string(kBackgroundTag));
    if (!panel || !background) return;
    const ZUPoint p = panel->convertToNodeSpace({x, y});
    const ZUSize size = background->getContentSize();
    const bool inBag = p.x >= 0 && p.x <= size.width && p.y >= 0 && p.y <= size.height;
    if (inBag) {
        if (item->getPostion() == 0) moveJade(*item, p);
        else showTakeOffTip(item->getID());
    } else if (item->getPostion() == 0) {
        showWearTip(item->getID());
    }
}

void SoulJade::moveJade(const BagItem& item, ZUPoint p) {
    const double bandX = SX(kBand), bandY = SY(kBand);
    if (!(bandX > 0) || !(bandY > 0)) return;
    const double r = std::floor(p.y / bandY), c = std::floor(p.x / bandX);
    const int row = r <= 0 ? 3 : r >= 3 ? 0 : 3 - static_cast<int>(r);
    const int column = c <= 0 ? 0 : c >= 3 ? 3 : static_cast<int>(c);
    const int base = item.getPlace() > 565 ? ORANGE_SOULJADE_BEGINPLACE : SOULJADE_BEGINPLACE;
    const int target = base + 4 * row + column;
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    const BagItem* there = bag ? bag->getItemByPlace(target) : nullptr;
    if (there && there->getID() == item.getID()) return;
    Request(_MSG_ITEM, ITEMACT_MOVE)
        .u32(item.getID())
        .u32(there ? there->getID() : 0)
        .u8(static_cast<uint32_t>(item.getPostion()))
        .u16(static_cast<uint32_t>(item.getPlace()))
        .u16(static_cast<uint32_t>(there ? there->getPlace() : target))
        .send();
}
