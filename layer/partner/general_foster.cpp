// The foster window 7089 of one transformation general (module BlowRecruit9).
#include "layer/partner/general_texts.h"
#include "layer/partner/generals.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/role.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"

#include <string>

LAYER_MODULE(BlowRecruit9);

namespace {

BlowRecruit9* module() { return layerModule<BlowRecruit9>(); }

// Tags are unique only among the children of one parent. The pedestal and the figure (1 and 2)
// hang on the stage and the name (1) on the figure, so they don't clash with the container or the
// figure panel.
constexpr int kContainerTag = 1;
constexpr int kFigurePanelTag = 2;
constexpr int kStageTag = 3;
constexpr int kStateTag = 17;
constexpr int kOrnamentTag = 19;
constexpr int kCurrentHeadingTag = 4;
constexpr int kNextHeadingTag = 6;
constexpr int kCurrentTag = 5;
constexpr int kNextTag = 7;
constexpr int kCostRowTags[2] = {20, 21};
constexpr int kFosterTag = 8;
constexpr int kDecorationTag = 9;
constexpr int kSkillNameTag = 15;
constexpr int kSkillLevelTag = 16;
constexpr int kSkillCaptionTag = 10;
constexpr int kSkillTag = 12;
constexpr int kSlotCaptionTag = 11;
constexpr int kSlotTags[2] = {13, 14};
constexpr int kNoticeTag = 18;
constexpr int kPedestalTag = 1;
constexpr int kFigureTag = 2;
constexpr int kFigureNameTag = 1;

// Each path lists the tags from the window downwards: "1-2-3" is the container, the figure panel,
// then the stage. The numbers repeat the constants above, so a changed tag must be changed here
// too.
constexpr TagPath kContainer{"1"};
constexpr TagPath kStage{"1-2-3"};
constexpr TagPath kState{"1-2-17"};
constexpr TagPath kCurrent{"1-5"};
constexpr TagPath kNext{"1-7"};
constexpr TagPath kFoster{"1-8"};
constexpr TagPath kDecoration{"1-9"};
constexpr TagPath kSkillCaption{"1-10"};
constexpr TagPath kSlotCaption{"1-11"};
constexpr TagPath kSkill{"1-12"};
constexpr TagPath kSkillName{"1-15"};
constexpr TagPath kSkillLevel{"1-16"};

constexpr ZUColor kHeadingColour{60, 255, 0, 255};
constexpr ZUColor kNoticeColour{255, 0, 0, 255};
constexpr const char* kStageImage = "2.0/weapons/new00971.pn";
constexpr const char* kOrnamentImage = "img/new00875.pn";
constexpr const char* kDecorationImage = "img/new00218.pn";
constexpr const char* kSlotImage = "img/new00002.pn";
constexpr const char* kPedestalImage = "img/new00305.png";

std::shared_ptr<ZUButton> slot(int tag) { return pictureButton(kSlotImage, 46, 46, tag); }

}  // namespace

// The general is kept only for a window that opens.
std::shared_ptr<ZUWindow> BlowRecruit9::initControlFor(const GeneralRecord& record) {
    // The record is a shared pointer, so this window, the list of BlowRecruit7 and the skill
    // window work on the same general. A flag or skill id written through one holder is seen by
    // the others.
    m_GreatSoldierData = record;
    return initControl();
}

// Builds the frame of the window without any data of the general. showBlowRecruit9Wnd runs
// setDataToWnd once the window is open, and that finds the nodes again by the tags given here.
std::shared_ptr<ZUWindow> BlowRecruit9::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kFosterWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto c = newPanel(kContainerTag, 460, 300, ZUDragNode::EnumFrameTypeLine);
    c->setPosition(SX(10), SY(10));
    wnd->addChild(c, 0, kContainerTag);

    auto figurePanel = newPanel(kFigurePanelTag, 214, 260, ZUDragNode::EnumFrameTypeRound);
    figurePanel->setPosition(SX(10), SY(30));
    c->addChild(figurePanel, 0, kFigurePanelTag);
    // A picture that can't be loaded is left out. Without the stage there is also no pedestal,
    // figure or name, since setDataToWnd hangs them on it.
    if (auto stage = ZUImage::imageWithFile(kStageImage)) {
        stage->setContentSize({SX(150), SY(150)});
        stage->setAnchorPoint({0.5, 0.5});
        stage->setPosition(SX(107), SY(140));
        figurePanel->addChild(stage, 0, kStageTag);
    }
    auto state = titledButton("str3333", 70, 30, kStateTag);
    state->setPosition(SX(72), SY(8));
    figurePanel->addChild(state, 0, kStateTag);
    auto ornament = pictureButton(kOrnamentImage, 20, 20, kOrnamentTag);
    ornament->setPosition(SX(5), SY(235));
    figurePanel->addChild(ornament, 0, kOrnamentTag);

    addLabel(*c, L("str3331"), 12, 240, 270, kHeadingColour, kCurrentHeadingTag);
    addLabel(*c, L("str3332"), 12, 340, 270, kHeadingColour, kNextHeadingTag);
    c->addChild(richTextBox(80, 75, 240, 190), 0, kCurrentTag);
    c->addChild(richTextBox(80, 75, 340, 190), 0, kNextTag);
    for (int k = 0; k < 2; ++k) {
        auto row = newPanel(kCostRowTags[k], 20, 20, ZUDragNode::EnumFrameTypeNone);
        row->setFrameVisibled(false);
        // The first row lies at 155 and the second at 130. Both stay empty until fillCosts runs.
        row->setPosition(SX(240), SY(155 - 25 * k));
        c->addChild(row, 0, kCostRowTags[k]);
    }
    auto foster = titledButton("str3334", 70, 30, kFosterTag);
    foster->setPosition(SX(370), SY(135));
    c->addChild(foster, 0, kFosterTag);
    if (auto decoration = ZUImage::imageWithFile(kDecorationImage)) {
        decoration->setPosition(SX(250), SY(95));
        c->addChild(decoration, 0, kDecorationTag);
    }
    // Name and level of the skill are anchored at their middle, so they stay centred on x 300
    // whatever text is set later.
    for (auto [tag, y] : {std::pair{kSkillNameTag, 82.0}, std::pair{kSkillLevelTag, 66.0}}) {
        auto label = newLabel("", 12);
        label->setColor(getColorWhite());
        label->setAnchorPoint({0.5, 0});
        label->setPosition(SX(300), SY(y));
        c->addChild(label, 0, tag);
    }
    c->addChild(richTextBox(20, 50, 235, 12), 0, kSkillCaptionTag);
    auto skill = slot(kSkillTag);
    skill->setPosition(SX(258), SY(14));
    c->addChild(skill, 0, kSkillTag);
    c->addChild(richTextBox(20, 50, 310, 12), 0, kSlotCaptionTag);
    for (int k = 0; k < 2; ++k) {
        auto b = slot(kSlotTags[k]);
        // The selected picture is the background picture itself, so a slot looks the same when
        // selected.
        b->setSelectedImage(b->getBackgroundImage());
        b->setPosition(SX(333 + 56 * k), SY(14));
        c->addChild(b, 0, kSlotTags[k]);
    }
    addLabel(*c, L("str3337"), 12, 240, 0, kNoticeColour, kNoticeTag);
    return wnd;
}

// A null record opens nothing, and a window that fails to open is not filled. The data must come
// after the open, because m_screen finds nodes only in the window it holds.
void BlowRecruit9::showBlowRecruit9Wnd(const GeneralRecord& record) {
    if (!record) return;
    if (!m_screen.open<&BlowRecruit9::initControlFor, &BlowRecruit9::releaseControl>(Screen::How::Push, record)) return;
    setDataToWnd();
    if (NodePtr decoration = m_screen.at(kDecoration)) decoration->setScale(0.8);
    if (auto box = m_screen.at<ZUTextBox>(kSkillCaption)) box->setText(L("str3335"));
    if (auto box = m_screen.at<ZUTextBox>(kSlotCaption)) box->setText(L("str3336"));
    for (int k = 0; k < 2; ++k)
        if (auto b = m_screen.at<ZUButton>(kContainer.then(kSlotTags[k]))) {
            b->setTitle(L("str6267"));
            b->setTitleFontSize(getFontSize(11));
            b->setTouchForce(k == 1);
        }
}

// Fills a newly built window. It adds the pedestal and the figure without removing earlier ones,
// so later changes go through the two refresh methods, which touch only the button, the texts and
// the costs.
void BlowRecruit9::setDataToWnd() {
    // This copy of the pointer keeps the general alive to the end of the method, even if the
    // member is replaced meanwhile.
    const GeneralRecord r = m_GreatSoldierData;
    if (!r) return;
    if (NodePtr stage = m_screen.at(kStage)) {
        // Half the stage's width, with anchors at 0.5, centres both the pedestal and the figure on
        // the stage.
        const double half = stage->getContentSize().width / 2;
        if (auto pedestal = ZUImage::imageWithFile(kPedestalImage)) {
            pedestal->setAnchorPoint({0.5, 0});
            pedestal->setPosition(half, SY(35));
            stage->addChild(pedestal, 0, kPedestalTag);
        }
        if (auto figure = ZURoleNode::nodeWithRole(MapObject::newMapObject(r->idLookface))) {
            figure->setAnchorPoint({0.5, 0});
            figure->setPosition(half, SY(40));
            auto name = ZULabel::labelWithStringFont(r->szName, getDefaultFontName(), getFontSize(15));
            name->setAnchorPoint({0.5, 0});
            // Coordinates are the figure's own, so its full height plus 5 puts the name just above
            // the head, and the name moves along with the figure.
            name->setPosition(figure->getContentSize().width / 2, figure->getContentSize().height + SY(5));
            figure->addChild(name, 0, kFigureNameTag);
            // Order 1 draws the figure in front of the pedestal, which has order 0.
            stage->addChild(figure, 1, kFigureTag);
        }
    }
    auto state = m_screen.at<ZUButton>(kState);
    auto foster = m_screen.at<ZUButton>(kFoster);
    if (state && foster) {
        // Flag 0 is a general not yet recruited, 1 a recruited one and 2 the one in use. Flag 0
        // greys both buttons, 2 turns the title to the cancel text, and 1 keeps the title from
        // initControl.
        if (r->ucFlag == 0) {
            state->setButtonType(ZUButton::EnumBtnTypeAsh);
            foster->setButtonType(ZUButton::EnumBtnTypeAsh);
        } else if (r->ucFlag == 2) {
            state->setTitle(L("str3340"));
            state->setTitleFontSize(getFontSize(15));
        }
        // The handlers are set for flag 0 as well; refusedUnrecruited then answers a click with a
        // message instead of a request.
        state->luaSetSelectorOnClicked(on<&BlowRecruit9::onStateBtn>());
        foster->luaSetSelectorOnClicked(on<&BlowRecruit9::onFosterBtn>());
    }

    const TableParser* tables = TableParser::getSingleton();
    const MagicTypeRecord* skillRecord = tables ? tables->getMagicTypeByKey(r->idMagic) : nullptr;
    // All that follows hangs on the skill record: without one, the attribute texts and the costs
    // stay blank too.
    if (!skillRecord) return;
    const SkillLevelMsg band = GlobalFunction_getSkillLevelMsg(static_cast<int>(skillRecord->level));
    if (auto skill = m_screen.at<ZUButton>(kSkill)) {
        if (const std::string icon = RES(skillIconPath(*skillRecord)); !icon.empty()) {
            skill->setBackgroundImage(icon);
            // The ring goes on only together with an icon, as it is centred on the button that
            // shows it.
            addRing(*skill, band);
        }
        skill->luaSetSelectorOnClicked(on<&BlowRecruit9::onSkillBtn>());
    }
    setLabel(m_screen.at<ZULabel>(kSkillName), skillRecord->name, band.color);
    setLabel(m_screen.at<ZULabel>(kSkillLevel), skillBandText(band), band.color);
    // Both boxes get the same pair of attribute sets. The first prints the values of
    // stForeverAttr, the second how far stChangeAttr lies above them.
    if (auto box = m_screen.at<ZUTextBox>(kCurrent))
        box->setText(getAttrData(r->stForeverAttr, r->stChangeAttr, AttrMode::Current));
    if (auto box = m_screen.at<ZUTextBox>(kNext))
        box->setText(getAttrData(r->stForeverAttr, r->stChangeAttr, AttrMode::Increment));
    fillCosts(r->stTrain);
}

void BlowRecruit9::fillCosts(const std::array<stCondition, 2>& costs) {
    for (int k = 0; k < 2; ++k)
        if (NodePtr row = m_screen.at(kContainer.then(kCostRowTags[k]))) {
            // fillConditionRow only adds children, so the row is emptied first; otherwise the
            // costs after a training would be drawn over the old ones.
            row->removeAllChildrenWithCleanup();
            // With true, an item cost shows the amount in the bag before the amount needed, such
            // as "3/5".
            fillConditionRow(*row, costs[size_t(k)], true);
        }
}

// Called by BlowRecruit7 when a recruit, set or cancel reply arrives. A missing button means the
// window isn't open, and then the held record is left alone.
void BlowRecruit9::refreshGreatSoldierWnd(int state) {
    auto button = m_screen.at<ZUButton>(kState);
    if (!button || !m_GreatSoldierData) return;
    m_GreatSoldierData->ucFlag = static_cast<uint8_t>(state);
    // The title names the next action: in state 2 the general can be cancelled, otherwise it can
    // be set.
    button->setTitle(L(state == 2 ? "str3340" : "str3341"));
    button->setTitleFontSize(getFontSize(15));
    button->luaSetSelectorOnClicked(on<&BlowRecruit9::onStateBtn>());
}

// Takes the new values straight from the training reply. Boxes that aren't there are skipped, so a
// reply that comes after the window has closed does nothing.
void BlowRecruit9::refreshGreatSoldierFosterWnd(const stGeneralChangeAttr& train) {
    if (auto box = m_screen.at<ZUTextBox>(kCurrent))
        box->setText(getAttrData(train.stCurAttr, train.stNextAttr, AttrMode::Current));
    if (auto box = m_screen.at<ZUTextBox>(kNext))
        box->setText(getAttrData(train.stCurAttr, train.stNextAttr, AttrMode::Increment));
    fillCosts(train.stTrain);
}

// True means the click must stop here. False also promises the callers a record with a flag other
// than 0, which is why they use m_GreatSoldierData without a check of their own.
bool BlowRecruit9::refusedUnrecruited() const {
    // No general is held, so there is no name to put in a message.
    if (!m_GreatSoldierData) return true;
    if (m_GreatSoldierData->ucFlag != 0) return false;
    showMessage(L("str3344") + m_GreatSoldierData->szName);
    return true;
}

void BlowRecruit9::onFosterBtn() {
    if (refusedUnrecruited()) return;
    // The reply doesn't come back to this class directly: BlowRecruit7 reads it and passes it to
    // refreshGreatSoldierFosterWnd.
    Request(_MSG_EUEDGENERAL, GENERALTYPEINFO_CHANGE_TRAIN).u32(m_GreatSoldierData->idGeneralType).send();
}

void BlowRecruit9::onStateBtn() {
    if (refusedUnrecruited()) return;
    // Both calls go through BlowRecruit7, because it notes the id of the general it asks for and
    // matches the reply by it. The cancel call only shows a message.
    if (m_GreatSoldierData->ucFlag == 1)
        BlowRecruit7_sendUsedGreatSoldierMsg(m_GreatSoldierData->idGeneralType);
    else
        BlowRecruit7_sendCancelGreatSoldierMsg(m_GreatSoldierData->idGeneralType, m_GreatSoldierData->szName);
}

void BlowRecruit9::onSkillBtn() {
    if (refusedUnrecruited()) return;
    // Hands over the shared record, so a skill level gained in that window raises idMagic here as
    // well.
    BlowRecruit10_showBlowRecruit10Wnd(m_GreatSoldierData);
}

// These free functions are the way in for the other modules. They do nothing when the module isn't
// there.
void BlowRecruit9_showBlowRecruit9Wnd(const GeneralRecord& record) {
    if (auto* m = module()) m->showBlowRecruit9Wnd(record);
}
void BlowRecruit9_refreshGreatSoldierWnd(int state) {
    if (auto* m = module()) m->refreshGreatSoldierWnd(state);
}
void BlowRecruit9_refreshGreatSoldierFosterWnd(const stGeneralChangeAttr& train) {
    if (auto* m = module()) m->refreshGreatSoldierFosterWnd(train);
}
