// Guild campaigns: the campaign list (_MSG_TRIBE 30: u8 n, n x (u16 type, str description, u8
// attempts left, u8 participation)) and the guild activity window 4421 of seven campaign cards.
//
// Window 4421, from the UI root:
//   4421-1        the frame: 2 the background, 3 the close button
//   4421-77       the page hint
//   4421-10-P     the card pages (P 1 and 2); card C below a page is tagged 100 + C, where C is its
//                 button tag (1 morale, 2 sworn oath, 6 guild war, 3 abyss treasure, 7 expedition on
//                 page 1; 4 fatty battle, 5 inner demon on page 2). Inside a card: 11 background,
//                 12 title, 13 subtitle, 14 the lock cover, 15 the unlock hint, 16 the attempts
//                 frame, 17 and 18 its tens and units digits, 19 and 20 reward icons, 998 the expedition's
//                 explanation button, C the card's button.
#include "layer/guild/society_main_layer.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"
#include "layer/guildwar/guildwar.h"
#include "layer/hud/hud.h"

#include <array>

namespace {

SocietyMainLayer* module() { return layerModule<SocietyMainLayer>(); }

constexpr int kPopularActivitiesWndTag = 6010;
constexpr int kFrameTag = 1, kCloseTag = 3, kHintTag = 77, kScrollTag = 10;
constexpr double kCardW = 92, kCardH = 264;
constexpr const char* kDigitStrip = "img/new00085.png";
constexpr const char* kMoraleIcon = "img/new00582.png";
constexpr const char* kCoinIcon = "img/2001001.png";
constexpr const char* kReputationIcon = "img/2001003.png";

enum class Gate : uint8_t { RecordType, Always, Expedition, Fatty, Daybreak };

struct Card {
    int page, place, button;
    int record;  // its campaign's place in the list (from 1); 0 none
    Gate gate;
    const char* background;
    const char* title;
    const char* subtitle;
    int hint;  // the unlock hint's number; 0 none
    bool attempts;
    std::array<const char*, 2> rewards;
};

constexpr std::array<Card, 7> kCards{{
    {1, 1, 1, 1, Gate::RecordType, "img/new00403.jpg", "img/new00402.png", "2.6/legion/new01225.pn", 0, true,
     {kMoraleIcon, nullptr}},
    {1, 2, 2, 2, Gate::RecordType, "img/new00405.jpg", "img/new00404.png", "2.6/legion/new01228.pn", 0, true,
     {kMoraleIcon, nullptr}},
    {1, 3, 6, 0, Gate::Always, "tribe/new00827.png", "tribe/new00828.png", "2.6/legion/new01222.pn", 0, false,
     {"img/2001008.png", "tribe/new00825.pn"}},
    {1, 4, 3, 3, Gate::RecordType, "img/new00431.jpg", "img/new00434.png", "2.6/legion/new01217.pn", 2, true,
     {kCoinIcon, kReputationIcon}},
    {1, 5, 7, 4, Gate::Expedition, "2.6/legion/new01243.jpg", "2.6/legion/new01224.png", "2.6/legion/new01229.pn", 6,
     false, {nullptr, nullptr}},
    {2, 1, 4, 4, Gate::Fatty, "img/new00430.jpg", "img/new00433.png", "2.6/legion/new01221.pn", 3, true,
     {kCoinIcon, nullptr}},
    {2, 2, 5, 5, Gate::Daybreak, "img/new00429.jpg", "img/new00432.png", "2.6/legion/new01219.pn", 4, true,
     {kCoinIcon, kReputationIcon}},
}};

bool typeUnlocked(int type) {
    switch (type) {
        case 1: return luaIsUnlock(UNLOCK_TYPE_MORALE_TRAIN);
        case 2: return luaIsUnlock(UNLOCK_TYPE_TRIBE_CAMPAIGN_RAPPZLE);
        case 3: return luaIsUnlock(UNLOCK_TYPE_TRIBE_CAMPAIGN_TRIBE_BOSS);
        case 4:
        case TRIBE_DEVIL_INSIDE: return luaIsUnlock(UNLOCK_TYPE_TRIBE_CAMPAIGN_FATTY);
        default: return false;
    }
}

const stSocietyCampaign* recordAt(const std::vector<stSocietyCampaign>& list, int place) {
    if (place < 1 || static_cast<size_t>(place) > list.size()) return nullptr;
    return &list[static_cast<size_t>(place) - 1];
}

bool cardOpen(const Card& c, const std::vector<stSocietyCampaign>& list) {
    switch (c.gate) {
        case Gate::Always: return true;
        case Gate::Expedition: return list.size() >= 4 && luaIsUnlock(UNLOCK_TYPE_TRIBE_BOSS_MS);
        case Gate::Fatty: return luaIsUnlock(UNLOCK_TYPE_TRIBE_CAMPAIGN_FATTY);
        case Gate::Daybreak: return luaIsUnlock(UNLOCK_TYPE_DAYBREAK);
        case Gate::RecordType: {
            const stSocietyCampaign* r = recordAt(list, c.record);
            return r && typeUnlocked(r->usCampaignType);
        }
    }
    return false;
}

// Takes part in a campaign (busy indicator).
void sendTakePart(int type) { Request(_MSG_TRIBE, MSG_SOCIATY_TAKE_PART_CAMPAIGN).u16(static_cast<uint32_t>(type)).send(); }

// One digit cell cut from the attempts strip.
void addDigit(ZUNode& card, int digit, double x, int tag) {
    auto cell = ZUImage::imageWithFile(kDigitStrip);
    if (!cell) return;
    cell->setRealRect({{SX(11.8 * digit), 0}, {SX(11.8), SY(20)}});
    cell->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    cell->setPosition(SX(x), SY(40));
    card.addChild(cell, 0, tag);
}

NodePtr buildCard(const Card& c, const std::vector<stSocietyCampaign>& list) {
    auto card = ZUNode::node();
    card->setContentSize({SX(kCardW), SY(kCardH)});
    card->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    card->setPosition(SX(kCardW * (c.place - 1)), 0);
    const bool open = cardOpen(c, list);
    if (!RES(c.background).empty() && !RES(c.title).empty()) {
        addImageAt(*card, c.background, 11, {kCardW / 2, kCardH / 2}, {kCardW, kCardH});
        addImageAt(*card, c.title, 12, {kCardW / 2, kCardH - 30}, {80, 30});
    }
    addImageAt(*card, c.subtitle, 13, {kCardW / 2, kCardH - 60}, {80, 20});
    if (auto cover = addImageAt(*card, "img/new00571.png", 14, {kCardW / 2, kCardH / 2}, {kCardW, kCardH}))
        cover->setIsVisible(!open);
    const std::string hint = c.hint ? formatTextKey("strke000020", c.hint) : std::string();
    if (auto label = addLabel(*card, hint, 11, kCardW / 2, kCardH / 2, std::nullopt, 15)) label->setIsVisible(!open);
    if (c.attempts) {
        // The page-2 cards count only when the list has both of their campaigns.
        int count = 0;
        const bool counted = c.page == 1 || list.size() >= 5;
        if (const stSocietyCampaign* r = recordAt(list, c.record); r && counted) count = r->ucFlag;
        if (auto frame = addImageAt(*card, "img/new00401.png", 16, {kCardW / 2, 50}, {40, 24})) frame->setIsVisible(open);
        if (open) {
            addDigit(*card, count < 10 ? 0 : (count / 10) % 10, kCardW / 2 - 11.8, 17);
            addDigit(*card, count % 10, kCardW / 2, 18);
        }
    }
    if (open) {
        double x = kCardW / 2 - 15;
        int tag = 19;
        for (const char* icon : c.rewards) {
            if (icon) addImageAt(*card, icon, tag, {x, 20}, {24, 24});
            x += 30;
            ++tag;
        }
    }
    const int buttonTag = c.button;
    auto button = newTouchArea(kCardW, kCardH, buttonTag,
                               open ? ClickHandler(on<&SocietyMainLayer::onActivityBtnClick>())
                                    : ClickHandler(on<&SocietyMainLayer::onUnActivityBtnClick>()));
    button->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    card->addChild(button, 1, buttonTag);
    if (c.button == 7) {
        auto explain = ZUButton::button();
        explain->setBackgroundImage(RES("img/new00875.pn"));
        explain->setScale(1.2);
        explain->setPosition(SX(kCardW - 14), SY(kCardH - 14));
        explain->setIsVisible(open);
        explain->luaSetSelectorOnClicked([](int) { SocietyExpedition_onClickExplainBtn(); });
        card->addChild(explain, 2, 998);
    }
    return card;
}

}  // namespace

stSocietyCampaign stSocietyCampaign::initWithStream(ZUDataTransStream& s) {
    stSocietyCampaign c;
    c.usCampaignType = static_cast<uint16_t>(s.readShort());
    readAbsentText(s, c.szMsg);
    c.ucFlag = static_cast<uint8_t>(s.readByte());
    c.ucTakePartIn = static_cast<uint8_t>(s.readByte());
    return c;
}

void SocietyMainLayer::activityButtonAction() {
    m_isPOP_TOP_CTRL_Flg = true;
    m_campaignsAsked.sent(kSocietyWndTag);
    Request(_MSG_TRIBE, MSG_SOCIATY_CAMPAIGNS).send();
    m_societyActivityList.emplace();
}

void SocietyMainLayer::processsActivityList(ZUDataTransStream& dt) {
    const uint32_t n = dt.readByte();
    // Asked for by a guild window that has closed since: nothing opens, and nothing else is popped.
    const bool mayOpen = m_campaignsAsked.answerMayOpen();
    if (dt.isShort()) return;
    std::vector<stSocietyCampaign> list;
    readRecordsFromLead(dt, n, 2, list);
    if (!mayOpen) {
        m_isPOP_TOP_CTRL_Flg = false;
        return;
    }
    // The popular-activities window, which asks the same list and which this module does not own.
    REMOVE_CTRL_BY_TAG(kPopularActivitiesWndTag);
    m_societyActivityList = list;
    m_activityDataList = std::move(list);
    // The flag is used once: a list asked by another window later pops nothing of the guild's.
    // The top window, whichever asked: the guild window's tab, the daily tasks, the workshop.
    if (std::exchange(m_isPOP_TOP_CTRL_Flg, false)) POP_TOP_CTRL();
    showActivityWindow();
}

void SocietyMainLayer::showActivityWindow() {
    if (!m_activityWnd.open<&SocietyMainLayer::activityWindow>(Screen::How::Frameless)) return;
    m_activityWnd.bindEvent<&SocietyMainLayer::activityPushEnded>();
}

std::shared_ptr<ZUWindow> SocietyMainLayer::activityWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kActivityWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);

    auto frame = newPanel(kFrameTag, 480, 264, ZUDragNode::EnumFrameTypeNone);
    if (auto bg = addImageAt(*frame, "img/new00124.pn", 2, {240, 132}, {480, 264})) bg->setScaleY(1.3);
    addImageAt(*frame, "img/new00568.png", 0, {240, 250}, {160, 30});
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.png"));
    close->setContentSize({SX(30), SY(30)});
    close->setPosition(SX(462), SY(248));
    close->setTouchRectScale(4);
    close->luaSetSelectorOnClicked(closer<&SocietyMainLayer::m_activityWnd>());
    frame->addChild(close, 0, kCloseTag);
    wnd->addChild(frame, 0, kFrameTag);
    addImageAt(*wnd, "img/new00570.png", kHintTag, {240, 12}, {120, 16});

    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(460), SY(290));
    box->setScrollVertical(false);
    box->setPageSize({SX(460), SY(290)});
    box->setPosition(SX(10), SY(0));
    // A page turn changes nothing on the window: the page hint 77 stays as it is.
    box->luaSetSelectorOnScrollToPrevious([] {});
    box->luaSetSelectorOnScrollToNext([] {});
    std::array<NodePtr, 2> pages{ZUNode::node(), ZUNode::node()};
    for (size_t p = 0; p < pages.size(); ++p) {
        pages[p]->setContentSize({SX(460), SY(290)});
        pages[p]->setPosition(SX(460) * static_cast<double>(p), 0);
        pages[p]->setTag(static_cast<int>(p) + 1);
        box->addPage(pages[p]);
    }
    for (const Card& c : kCards)
        pages[static_cast<size_t>(c.page) - 1]->addChild(buildCard(c, m_activityDataList), 0, 100 + c.button);
    wnd->addChild(box, 0, kScrollTag);
    return wnd;
}

void SocietyMainLayer::activityPushEnded(int, int event) {
    if (event != LuaControllerEventPushEnded) return;
    if (auto wnd = m_activityWnd.window()) {
        wnd->setBackButtonVisibled(false);
        wnd->setCloseButtonVisibled(false);
        wnd->setFrameVisibled(false);
    }
}

void SocietyMainLayer::onUnActivityBtnClick() { showMessage(L("str3023")); }

void SocietyMainLayer::onActivityBtnClick(int tag) {
    if (tag == 6) {
        if (CLIENT_VERSION() > 327) Request(_MSG_TRIBE, MSG_SOCIATY_SIGN_GAME_INFO).send();
        return;
    }
    if (tag == 7) {
        if (CLIENT_VERSION() >= 360) SocietyExpedition_sendOpenWndMsg();
        else showMessage(L("str9236"));
        return;
    }
    const stSocietyCampaign* r = recordAt(m_activityDataList, tag);
    if (!r) return;
    const stSocietyCampaign record = *r;
    if (record.usCampaignType == TRIBE_CAMPAIGN_RAPPZLE) {
        m_activityWnd.close();
        TaoyuanSworn::showWnd();
        return;
    }
    if (record.ucFlag == 0) {
        showMessage(L("str3022"));
        return;
    }
    const Hero* hero = Hero::getSingleton();
    const int rank = hero ? hero->getRank() : kRankNone;
    if (record.usCampaignType == TRIBE_INDIANA_ACTIVETIES && record.ucTakePartIn == 5 &&
        (rank == kRankLeader || rank == kRankVice)) {
        luashowConfirmationWindow(L("str3024"), WIN_YES_NO, on<&SocietyMainLayer::onClickActivityBtnTwo>());
        return;
    }
    if (hero && (hero->iSATeamLeader() || hero->isATeamMember())) {
        showMessage(L("str21211"));
        return;
    }
    sendActivityInfo(record.usCampaignType);
}

void SocietyMainLayer::sendActivityInfo(int type) {
    sendTakePart(type);
    m_activityWnd.close();
}

void SocietyMainLayer::onClickActivityBtnTwo(int button) {
    if (button != 0) sendActivityInfo(TRIBE_INDIANA_ACTIVETIES);
}

void SocietyMainLayer_activityButtonAction() {
    if (auto* m = module()) m->activityButtonAction();
}

void clickto_onClickActivityBtnTwo() {
    if (!module()) return;
    sendTakePart(TRIBE_INDIANA_ACTIVETIES);
    // The top window: the world-events window 50052 (the event subsystem's yanwu2), the one
    // caller, on whose list the abyss treasure was picked; the leave-team question asked before
    // it is a dialog on the UI root, no window.
    POP_TOP_CTRL();
}

void processsActivityList_societyMain(ZUDataTransStream& dt) {
    if (auto* m = module()) m->processsActivityList(dt);
}
