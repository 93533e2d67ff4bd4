// The skill window 7090 of one transformation general (module BlowRecruit10).
#include "layer/partner/general_texts.h"
#include "layer/partner/generals.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"
#include "layer/skill/skill.h"

#include <string>
#include <type_traits>

LAYER_MODULE(BlowRecruit10);

namespace {

BlowRecruit10* module() { return layerModule<BlowRecruit10>(); }

// The same numbers stand in the paths below. The icon's 999 is a child of the frame, next to the
// ring's kRingTag, and setDataToSkillWnd removes both by tag.
constexpr int kContainerTag = 1;
constexpr int kIconFrameTag = 2;
constexpr int kIconTag = 999;
constexpr int kNameTag = 4;
constexpr int kLevelTag = 5;
constexpr int kDecorationTags[3] = {3, 7, 10};
constexpr int kThisLevelTag = 6;
constexpr int kNextHeadingTag = 8;
constexpr int kNextLevelTag = 9;
constexpr int kCostTag = 11;
constexpr int kUpgradeTag = 12;
constexpr ZUColor kHeadingColour{255, 132, 0, 125};
constexpr const char* kFrameImage = "img/new00002.png";
constexpr const char* kDecorationImage = "img/new00218.png";
// The marks are added up, one decimal place for each shortage, so one number holds any mix of
// them. Short of honour and level gives 10 + 1 = 11; short of all three gives 111.
constexpr int kMoneyShort = 100;
constexpr int kHonourShort = 10;
constexpr int kLevelShort = 1;

constexpr TagPath kContainer{"1"};
constexpr TagPath kIconFrame{"1-2"};
constexpr TagPath kName{"1-4"};
constexpr TagPath kLevel{"1-5"};
constexpr TagPath kThisLevel{"1-6"};
constexpr TagPath kNextLevel{"1-9"};
constexpr TagPath kCosts{"1-11"};
constexpr TagPath kUpgrade{"1-12"};

// A cost of 0 or more is shown (the table may hold it signed or not).
template <class T>
bool notNegative(T v) {
    // The test is made at compile time, as an unsigned value can't be below 0 and comparing it
    // would be pointless.
    if constexpr (std::is_signed_v<T>)
        return v >= 0;
    else
        return true;
}

const MagicTypeRecord* skillRecord(uint32_t key) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getMagicTypeByKey(key) : nullptr;
}

}  // namespace

void BlowRecruit10::load() {
    LAYER_NAME_IN(SCRIPT_GENERAL_LEVEL_UP, _MSG_MAGICINFO);
    // Below this version no handler is set, so an upgrade reply isn't passed to this module.
    if (CLIENT_VERSION() < kGeneralsFromVersion) return;
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(on<&BlowRecruit10::recvRefreshSkillWnd>(),
                                       LuaData_SCRIPT_GENERAL_LEVEL_UP);
}

// Builds the window with empty texts. Everything that depends on the skill is set in
// setDataToSkillWnd, which can run again on the same window after an upgrade.
std::shared_ptr<ZUWindow> BlowRecruit10::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kGeneralSkillWndTag);
    wnd->setContentSize({SX(200), SY(270)});
    wnd->setAnchorPoint({0.5, 0.5});
    wnd->setPosition(getScreenWidth() / 2.0, getScreenHeight() / 2.0);
    auto c = newPanel(kContainerTag, 200, 270, ZUDragNode::EnumFrameTypeLine);
    wnd->addChild(c, 0, kContainerTag);
    if (auto frame = ZUImage::imageWithFile(kFrameImage)) {
        frame->setContentSize({SX(46), SY(46)});
        frame->setPosition(SX(10), SY(214));
        c->addChild(frame, 0, kIconFrameTag);
    }
    addLabel(*c, "", 12, 64, 242, getColorWhite(), kNameTag);
    addLabel(*c, "", 12, 64, 222, getColorWhite(), kLevelTag);
    const double decorationsY[3] = {205, 152, 84};
    for (int k = 0; k < 3; ++k)
        if (auto d = ZUImage::imageWithFile(kDecorationImage)) {
            d->setPosition(SX(20), SY(decorationsY[k]));
            c->addChild(d, 0, kDecorationTags[k]);
        }
    c->addChild(richTextBox(160, 42, 20, 160), 0, kThisLevelTag);
    addLabel(*c, L("str3349"), 12, 20, 136, kHeadingColour, kNextHeadingTag);
    c->addChild(richTextBox(160, 42, 20, 92), 0, kNextLevelTag);
    c->addChild(richTextBox(160, 42, 20, 40), 0, kCostTag);
    auto upgrade = titledButton("str3350", 80, 30, kUpgradeTag);
    upgrade->setAnchorPoint({0.5, 0});
    upgrade->setPosition(SX(100), SY(6));
    c->addChild(upgrade, 0, kUpgradeTag);
    return wnd;
}

void BlowRecruit10::showBlowRecruit10Wnd(const GeneralRecord& record) {
    if (!record) return;
    m_dataListOfGreatSoldier = record;
    if (!m_screen.open<&BlowRecruit10::initControl, &BlowRecruit10::releaseControl>(Screen::How::Popup)) return;
    // The scale is set once for each opened window, outside setDataToSkillWnd, as an upgrade
    // doesn't change these pictures.
    for (int tag : kDecorationTags)
        if (NodePtr d = m_screen.at(kContainer.then(tag))) d->setScale(0.6);
    setDataToSkillWnd();
}

// Forgets the general and what its upgrade lacks. A reply that arrives afterwards finds no record
// in recvRefreshSkillWnd and changes nothing.
void BlowRecruit10::wndClose() {
    m_dataListOfGreatSoldier.reset();
    m_updataSkillFlg.reset();
    m_updataSkillNeedLevel.reset();
}

// Runs when the window opens and after each upgrade reply, so it replaces what an earlier run
// left. It also works out the shortage mark that onClickUpdateSkillBtn acts on.
void BlowRecruit10::setDataToSkillWnd() {
    const GeneralRecord r = m_dataListOfGreatSoldier;
    const MagicTypeRecord* skill = r ? skillRecord(r->idMagic) : nullptr;
    if (!skill) return;
    const SkillLevelMsg band = GlobalFunction_getSkillLevelMsg(static_cast<int>(skill->level));
    if (NodePtr frame = m_screen.at(kIconFrame)) {
        if (auto icon = ZUImage::imageWithFile(skillIconPath(*skill))) {
            // The old icon and ring go only once the new picture has loaded, so the frame isn't
            // left empty by a missing file.
            frame->removeChildByTag(kIconTag);
            frame->removeChildByTag(kRingTag);
            const ZUPoint middle{frame->getContentSize().width / 2, frame->getContentSize().height / 2};
            icon->setAnchorPoint({0.5, 0.5});
            icon->setPosition(middle);
            frame->addChild(icon, 0, kIconTag);
            addRing(*frame, band);
        }
    }
    setLabel(m_screen.at<ZULabel>(kName), skill->name, band.color);
    setLabel(m_screen.at<ZULabel>(kLevel), skillBandText(band), band.color);
    if (auto box = m_screen.at<ZUTextBox>(kThisLevel)) box->setText(skill->description);
    // The levels of a skill have consecutive keys, so the key plus 1 is the next level.
    if (const MagicTypeRecord* next = skillRecord(r->idMagic + 1))
        if (auto box = m_screen.at<ZUTextBox>(kNextLevel)) box->setText(next->description);

    std::string costs;
    const TableParser* tables = TableParser::getSingleton();
    const auto* study = tables ? tables->getMagicStudyByKey(r->idMagic) : nullptr;
    if (study) {
        const HeroInfo* hero = Hero::getSingleton() ? Hero::getSingleton()->getHeroInfo() : nullptr;
        int mark = 0;
        if (notNegative(study->money)) {
            // Both sides are widened to 64 bits, so the comparison is right whether the table
            // column is signed or not. With no hero known, every cost counts as short.
            if (!hero || int64_t{hero->dwMoney} < int64_t{study->money}) {
                mark = kMoneyShort;
                // The prefix goes only before a cost the hero can't meet, and the "_" after each
                // cost ends its line.
                costs += "*2";
            }
            costs += L("str9135") + std::to_string(study->money) + "_";
        }
        if (notNegative(study->godexp)) {
            if (!hero || int64_t{hero->dwBattleHonor} < int64_t{study->godexp}) {
                mark += kHonourShort;
                costs += "*2";
            }
            costs += L("str9136") + std::to_string(study->godexp) + "_";
        }
        // Unlike money and honour, which are listed even at 0, a level of 0 means no demand and
        // gets no line.
        if (study->need_level > 0) {
            m_updataSkillNeedLevel = static_cast<int>(study->need_level);
            if (!hero || hero->ucLevel < study->need_level) {
                mark += kLevelShort;
                costs += "*2";
            }
            costs += L("str9137") + std::to_string(study->need_level) + "_";
        }
        // A mark of 0 means everything can be paid, which is not the same as an empty mark, where
        // no study record was found and the button does nothing.
        m_updataSkillFlg = mark;
    } else {
        // No study record: nothing to pay, and nothing the upgrade button may ask for.
        m_updataSkillFlg.reset();
    }
    if (auto box = m_screen.at<ZUTextBox>(kCosts)) box->setText(costs);
    m_screen.bind<&BlowRecruit10::onClickUpdateSkillBtn>(kUpgrade);
}

void BlowRecruit10::onClickUpdateSkillBtn() {
    if (!m_updataSkillFlg || !m_dataListOfGreatSoldier) return;
    const int mark = *m_updataSkillFlg;
    // The largest shortage speaks first: 111 leads to the shop tip for money, 11 to the honour
    // message and 1 to the level message. Only 0 sends the request.
    if (mark > 99) {
        GuidePoint_shopBuyTip();
    } else if (mark > 9) {
        showMessage(L("str30283"));
    } else if (mark > 0) {
        // A mark from 1 to 9 can only be the level mark, and the run that set it also stored the
        // needed level.
        showMessage(formatTextKey("str3352", m_updataSkillNeedLevel.value_or(0)));
    } else {
        // The division drops the last three digits of the key, so 1234005 is sent as 1234 and all
        // levels that differ only in those digits name one skill.
        sendUpdateSkillMsg(m_dataListOfGreatSoldier->idGeneralType, m_dataListOfGreatSoldier->idMagic / 1000);
    }
}

void BlowRecruit10::sendUpdateSkillMsg(uint32_t generalId, uint32_t skillId) {
    Request(_MSG_MAGICINFO, SCRIPT_GENERAL_LEVEL_UP).u32(generalId).u32(skillId).send();
}

// Nothing is read from the reply: it only says that the upgrade worked, and the new level is
// counted here. The wait is closed before the check, so it also ends when the window is already
// gone.
void BlowRecruit10::recvRefreshSkillWnd() {
    CLOSE_WAIT();
    if (!m_dataListOfGreatSoldier) return;
    // The skill goes up one level only to a level the skill table knows.
    if (skillRecord(m_dataListOfGreatSoldier->idMagic + 1)) ++m_dataListOfGreatSoldier->idMagic;
    // Renews the costs and the mark for the new level, so the next click is judged by the new
    // prices.
    setDataToSkillWnd();
}

void BlowRecruit10_showBlowRecruit10Wnd(const GeneralRecord& record) {
    if (auto* m = module()) m->showBlowRecruit10Wnd(record);
}
