// The training window 6001 of the partner window: the friendliness of the partner whose card's
// recruit button opened it, four kinds of training and the recruit button.
#include "layer/partner/blow_recruit.h"

#include "host/game/state.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/partner/partner_parts.h"
#include "layer/skill/skill.h"

#include <string>

namespace {

constexpr ZUColor kPanelBackground{53, 48, 44, 255};
constexpr const char* kHeadingImage = "img/new00077.png";
constexpr const char* kHeadingTitleImage = "img/new00091.png";
constexpr const char* kBarImage = "img/new00035.pn";
constexpr const char* kBarFillImage = "img/new00036.png";
constexpr const char* kRecruitImage = "img/new00509.png";
constexpr const char* kReturnImage = "img/new00080.png";
constexpr const char* kUpperRowKey = "str0508";
constexpr const char* kLowerRowKey = "str0509";
constexpr const char* kFullKey = "str21062";
constexpr ZUSize kBarSize{200, 16};  // the bar pictures, design units
// Kind 1 needs at least this much money. The test in onRecruitAndTrainBtnChild is "less than", so
// 99999 is refused and exactly 100000 passes.
constexpr uint32_t kKindOneMoney = 100000;

constexpr int kHeadingTag = 10013;
constexpr int kHeadingTitleTag = 10014;
constexpr int kTextFrameTag = 2;
constexpr int kTextTag = 3;
constexpr int kBarTag = 4;
constexpr int kBarFillTag = 5;
constexpr int kCountTag = 6;
constexpr int kUpperRowTag = 7;
constexpr int kLowerRowTag = 8;
constexpr int kUpperLabelTag = 9;
constexpr int kLowerLabelTag = 10;

// The four training buttons: tag, row, picture and the kind they train (the request carries the
// kind minus 1).
struct TrainButton {
    int tag;
    int row;
    double x;
    const char* picture;
    int kind;
};
// buildTrainWindow creates the buttons from this table, refreshTrainEXP finds them again through
// row and tag, and onRecruitAndTrainBtnChild turns a pressed tag back into its kind. A tag must
// therefore stay unique within the table. Kinds 1 and 3 sit in the lower row, kinds 2 and 4 in the
// upper one.
constexpr TrainButton kTrainButtons[] = {
    {13, kLowerRowTag, 20, "img/new00083.pn", 1},
    {11, kUpperRowTag, 20, "img/new00083.pn", 2},
    {16, kLowerRowTag, 116, "img/new00705.pn", 3},
    {12, kUpperRowTag, 116, "img/new00705.pn", 4},
};

std::shared_ptr<ZUButton> trainButton(const char* picture, int tag) {
    return pictureButton(picture, 74, 30, tag, ZUButton::EnumBtnType9Atlas);
}

}  // namespace

// Builds only what does not depend on the partner. The labels stay empty and the buttons have no
// handler until recvTrainInfo and refreshTrainEXP fill them in, finding every node by the tags
// given here, so a changed tag or parent also has to change in the paths used there.
std::shared_ptr<ZUWindow> BlowRecruit::buildTrainWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kTrainWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    // No close hook: the training state stays until window 7020 closes.
    auto panel = newPanel(kTrainPanelTag, 240, 300, ZUDragNode::EnumFrameTypeTip3);
    // The anchor at the middle of the lower edge centres the panel on x 240 of the 480 wide window
    // and stands it 12 units above the bottom.
    panel->setAnchorPoint({0.5, 0});
    panel->setPosition(SX(240), SY(12));
    panel->setBackgroundColor(kPanelBackground);
    wnd->addChild(panel, 0, kTrainPanelTag);

    if (auto heading = ZUImage::imageWithFile(kHeadingImage)) {
        heading->setPosition(SX(20), SY(270));
        if (auto title = ZUImage::imageWithFile(kHeadingTitleImage)) heading->addChild(title, 0, kHeadingTitleTag);
        panel->addChild(heading, 0, kHeadingTag);
    }
    auto textFrame = newPanel(kTextFrameTag, 186, 80, ZUDragNode::EnumFrameTypeLine);
    textFrame->setPosition(SX(27), SY(185));
    panel->addChild(textFrame, 0, kTextFrameTag);
    auto text = ZUTextBox::boxWithWidthHeight(SX(157), SY(50));
    text->setPosition(SX(14), SY(15));
    textFrame->addChild(text, 0, kTextTag);

    if (auto bar = ZUImage::imageWithFile(kBarImage)) {
        bar->setContentSize({SX(kBarSize.width), SY(kBarSize.height)});
        bar->setPosition(SX(20), SY(160));
        panel->addChild(bar, 0, kBarTag);
    }
    // The count label is a child of the fill, so it is reached through the fill's tag (path 4-5
    // style lookups start at the panel) and exists only when the fill picture loads. Its centre
    // anchor keeps the text centred on the full bar, whatever its length.
    if (auto fill = ZUImage::imageWithFile(kBarFillImage)) {
        fill->setContentSize({SX(kBarSize.width), SY(kBarSize.height)});
        fill->setPosition(SX(20), SY(160));
        auto count = newLabel("", 15);
        count->setColor(getColorWhite());
        count->setAnchorPoint({0.5, 0.5});
        count->setPosition(SX(kBarSize.width / 2), SY(kBarSize.height / 2));
        fill->addChild(count, 0, kCountTag);
        // The fill lies at the same place as the bar and needs the higher z of 1 to cover it.
        panel->addChild(fill, 1, kBarFillTag);
    }
    // The row's tag serves twice: as its address under the panel and as the key by which the
    // button loop below finds its parent.
    for (auto [tag, y, labelTag] : {std::tuple{kUpperRowTag, 90.0, kUpperLabelTag}, std::tuple{kLowerRowTag, 25.0, kLowerLabelTag}}) {
        auto row = newListRow(210, 60, tag);
        row->setPosition(SX(15), SY(y));
        auto label = newLabel("", 12);
        label->setPosition(SX(8), SY(40));
        row->addChild(label, 0, labelTag);
        panel->addChild(row, 0, tag);
    }
    for (const TrainButton& b : kTrainButtons) {
        // The rows must already hang under the panel here, because the button's parent is looked
        // up by tag. A row that is not found only costs its own buttons.
        NodePtr row = at(panel, b.row);
        if (!row) continue;
        auto button = trainButton(b.picture, b.tag);
        button->setPosition(SX(b.x), SY(6));
        row->addChild(button, 0, b.tag);
    }
    auto recruit = trainButton(kRecruitImage, kTrainRecruitTag);
    recruit->setPosition(SX(36), SY(-20));
    panel->addChild(recruit, 0, kTrainRecruitTag);
    auto back = trainButton(kReturnImage, kTrainReturnTag);
    back->setPosition(SX(130), SY(-20));
    panel->addChild(back, 0, kTrainReturnTag);

    return wnd;
}

// Takes the full training state: two signed numbers, then three texts. It stores the record, opens
// the window, writes the texts and leaves the bar and the button handlers to refreshTrainEXP.
// CLOSE_WAIT comes first so that it also runs for a missing or cut body.
void BlowRecruit::recvTrainInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    stEudemonTrainInfo info;
    info.nFrinedly = s->readSignedInt();
    info.nMaxFrinedly = s->readSignedInt();
    if (s->isShort()) return;  // the numbers cut: nothing to show (absent texts read as "")
    s->readText(info.szDescribe);
    s->readText(info.szDescribe1);
    s->readText(info.szDescribe2);
    // The record is complete before it replaces the old one, so a body whose numbers are cut
    // leaves the earlier state untouched.
    m_stEudemonTrainInfo = std::move(info);
    // When the window is already standing, open builds nothing and the method ends here: the new
    // record is kept, but the text and the bar on screen stay as they were. For example, 50/100
    // arriving over a shown 30/100 changes only the stored numbers.
    if (!m_trainScreen.open<&BlowRecruit::buildTrainWindow>(Screen::How::Frameless)) return;
    if (auto wnd = m_trainScreen.window()) wnd->setBackButtonVisibled(false);
    NodePtr panel = m_trainScreen.at(kTrainPanel);
    if (!panel) return;
    for (auto [row, label, key] : {std::tuple{kUpperRowTag, kUpperLabelTag, kUpperRowKey},
                                  std::tuple{kLowerRowTag, kLowerLabelTag, kLowerRowKey}}) {
        if (auto l = at<ZULabel>(panel, TagPath{row, label})) {
            l->setString(L(key));
            l->setColor(getColorOrange());
        }
    }
    if (auto text = m_trainScreen.at<ZUTextBox>(kTrainText)) {
        text->setParserDelegate(TextParser::getSingleton());
        text->setScrollVertical(false);
        text->setText(m_stEudemonTrainInfo->szDescribe);
    }
    m_trainScreen.bind<&BlowRecruit::onTrainReturn>(kTrainReturn);
    // Runs last because it needs the finished window. It writes the count, sizes the fill and
    // gives the training and recruit buttons their handlers.
    refreshTrainEXP();
}

// Takes the answer to a training: only the two numbers. The texts of the stored record are left
// alone, and the window is redrawn but never opened from here.
void BlowRecruit::recvTrainEudEmontype() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const int32_t friendly = s->readSignedInt();
    const int32_t most = s->readSignedInt();
    if (s->isShort()) return;
    // The answer can arrive when no record is held, so an empty one is made to receive the
    // numbers.
    if (!m_stEudemonTrainInfo) m_stEudemonTrainInfo.emplace();
    m_stEudemonTrainInfo->nFrinedly = friendly;
    m_stEudemonTrainInfo->nMaxFrinedly = most;
    refreshTrainEXP();
}

// Brings the window in line with the stored numbers. Below the maximum the four trainings send and
// the recruit button is grey; from the maximum on, the trainings only show a message and the
// recruit button works.
void BlowRecruit::refreshTrainEXP() {
    auto bar = m_trainScreen.at<ZUImage>(kTrainBar);
    auto fill = m_trainScreen.at<ZUImage>(kTrainFill);
    auto count = m_trainScreen.at<ZULabel>(kTrainCount);
    if (!bar || !count) return;
    stEudemonTrainInfo* info = m_stEudemonTrainInfo ? &*m_stEudemonTrainInfo : nullptr;

    // Strictly below: 30/100 may train, while 100/100 and 0/0 may not. A negative value such as
    // -5/100 still counts as below, so the training buttons stay active for it.
    const bool mayTrain = info && info->nFrinedly < info->nMaxFrinedly;
    // Each pass replaces the handler set by the last one, so the same button can switch between
    // sending and showing the message while the window stays open.
    for (const TrainButton& b : kTrainButtons) {
        auto button = m_trainScreen.at<ZUButton>(kTrainPanel.then({b.row, b.tag}));
        if (!button) continue;
        if (mayTrain)
            button->luaSetSelectorOnClicked(on<&BlowRecruit::onRecruitAndTrainBtnChild>());
        else
            button->luaSetSelectorOnClicked([](int) { showMessage(L(kFullKey)); });
    }
    auto recruit = m_trainScreen.at<ZUButton>(kTrainRecruit);
    // Negative numbers stop here, after the training buttons were set but before the recruit
    // button, the count and the fill, which keep what they last showed.
    if (!recruit || !info || info->nFrinedly < 0 || info->nMaxFrinedly < 0) return;
    if (info->nFrinedly >= info->nMaxFrinedly) {
        if (const std::string p = RES(kRecruitImage); !p.empty()) recruit->setBackgroundImage(p);
        recruit->luaSetSelectorOnClicked(on<&BlowRecruit::onRecruitBtnClick2>());
        recruit->setButtonType(ZUButton::EnumBtnType9Atlas);
        // The surplus is cut in the stored record itself, before the count is written: 120/100 is
        // kept and shown as 100/100, and the share below cannot pass 1.
        info->nFrinedly = info->nMaxFrinedly;
    } else {
        recruit->setButtonType(ZUButton::EnumBtnTypeAsh);
        recruit->luaSetSelectorOnClicked([](int) {});  // greyed buttons still take touches
    }
    count->setString(std::to_string(info->nFrinedly) + "/" + std::to_string(info->nMaxFrinedly));
    if (fill) {
        const ZUSize whole = bar->getContentSize();
        // A maximum of 0 counts as full, which also avoids dividing by zero. Otherwise 30/100
        // gives 0.3, which is 60 of the bar's 200 design units.
        const double share = info->nMaxFrinedly == 0 ? 1.0 : double(info->nFrinedly) / info->nMaxFrinedly;
        fill->setRealRect({{0, 0}, {whole.width * share, whole.height}});
    }
}

// Shared handler of the four training buttons. It finds the kind by the tag, applies the money
// gate to kind 1, advances the guide and sends.
void BlowRecruit::onRecruitAndTrainBtnChild(int tag) {
    const TrainButton* pressed = nullptr;
    for (const TrainButton& b : kTrainButtons)
        if (b.tag == tag) pressed = &b;
    if (!pressed) return;
    // Stored before the partner and money checks, so it names the last kind pressed even when
    // nothing was sent.
    m_typeTrain = pressed->kind;
    if (!m_curPartnerIndex) return;
    if (pressed->kind == 1) {
        const Hero* hero = Hero::getSingleton();
        if (!hero || hero->getMoney() < kKindOneMoney) {
            GuidePoint_shopBuyTip();
            return;
        }
    }
    GuidePoint_LuaAddCount(GUIDE_TYPE_BlowRecruit, 3);
    sendSureTrain(pressed->kind);
}

// m_curPartnerIndex counts from 1: index 1 reads element 0 of the list. The range is checked
// before the subtraction, since 0 - 1 turned into size_t would become a huge index. The kind goes
// out minus 1, so kind 2 is sent as 1.
void BlowRecruit::sendSureTrain(int kind) {
    if (!m_curPartnerIndex || *m_curPartnerIndex < 1 || *m_curPartnerIndex > int(m_stHotelPartnerList.size())) return;
    const uint32_t type = m_stHotelPartnerList[size_t(*m_curPartnerIndex - 1)].idPartnerType;
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_TRAIN_EUDEMONTYPE).u8(static_cast<uint32_t>(kind - 1)).u32(type).send();
}

// Active only once the friendliness is full.
void BlowRecruit::onRecruitBtnClick2() {
    if (m_curPartnerIndex) sendRecruitPartner();
    // Page 0 loses its "already selected" mark so that its next selection draws the list again;
    // without this a newly joined partner would not appear there.
    if (auto multipage = m_screen.at<ZUMultiPage>(kPages)) multipage->canclePageSelectedFlag(0);
    m_trainScreen.close();
}

// Closes the window only. The training record and the current partner index are kept.
void BlowRecruit::onTrainReturn() { m_trainScreen.close(); }
