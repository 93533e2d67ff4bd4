/*
 * Runs the seven-day gift window: seven day tabs, four reward cells and one claim button for the
 * selected day. A server record goes through recvSevenDays into the hero's day index and claim
 * flags, then to init, which opens the window if needed and calls refreshsevenday. Tabs reach the
 * same refresh through get_info. m_time_count holds the selected day, which is also the day a
 * claim sends. Tags carry the numbers: a tab is 5 times its day and a reward's touch area is 100
 * times its slot.
 */
#include "layer/gift/seven_day.h"

#include "host/game/bits.h"
#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/action_node.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/gift/gift.h"

#include <array>
#include <string>

LAYER_MODULE(newsevenday);

namespace {

newsevenday* module() { return layerModule<newsevenday>(); }

constexpr int kPanelTag = 2, kCloseTag = 4, kBannerTag = 11, kClaimTag = 9, kCaptionTag = 2109, kDigitTag = 5565,
              kDayPictureTag = 8849, kGlowTag = 1015;
constexpr TagPath kPanel{"2"};
// init leaves without opening or refilling the window when the running scene has another tag.
constexpr int kMapScene = 2;
// The cells with this picture have 20 in the amount table; their tip shows kMoneyTipAmount in its
// place.
constexpr uint32_t kMoneyPicture = 2001001, kMoneyTipAmount = 200000;

// Seven days of four rewards in one row. Slot s = (day - 1) * 4 + cell counts from 1 and is read
// at s - 1: day 2, cell 1 is slot 5, index 4.
constexpr std::array<uint32_t, 28> m_pimage_table = {
    2001001, 2001005, 2001008, 2001006, 50101,   2001001, 2001008, 2001006, 2100001, 2001005,
    2001008, 2001006, 2000093, 2001001, 2001003, 2005003, 2000113, 2001005, 2001008, 2001006,
    3000043, 3040302, 3040302, 3040302, 3040305, 2001005, 2001003, 2005002};
// Amounts for the same slots as the pictures above; the two tables must keep the same order and
// length.
constexpr std::array<uint32_t, 28> m_explain_prize = {20, 100, 30, 5000, 1, 20,  25,   5000, 1, 40, 30, 9000, 1, 20,
                                                      300, 1, 1, 40,   30, 9000, 1, 1,    1, 1,  1,  100,  1000, 1};
// Items for the eleven slots whose amount is 1, in slot order. onClickGiftItem maps the slot to
// its place here.
constexpr std::array<uint32_t, 11> m_item_table = {1999000010, 3461010004, 400000108, 3461000209, 600000108, 1803010008,
                                                   3900110002, 3900110002, 3900110002, 3900110005, 3461000210};

// Turns a reward picture into the kind number luaShowTipCpp takes. The slots that reach it, those
// without an item of their own, use the five pictures listed.
int currencyKind(uint32_t picture) {
    switch (picture) {
        case 2001001: return 1;
        case 2001005: return 9;
        case 2001008: return 7;
        case 2001003: return 5;
        case 2001006: return 101;
        default: return 0;
    }
}

// Days count from 1 and flag bits from 0, so day 1 is tested with shift 0 and day 7 with shift 6.
bool claimed(uint8_t flags, int day) { return getAndBit(flags, getLeftMoveBit(day - 1)) != 0; }

}  // namespace

void newsevenday_init() {
    if (auto* m = module()) m->init();
}
void newsevenday_recvSevenDays() {
    if (auto* m = module()) m->recvSevenDays();
}
void newsevenday_onClickGiftItem(int tag) {
    if (auto* m = module()) m->onClickGiftItem(tag);
}
void newsevenday_onClickNoGetAward() {
    if (auto* m = module()) m->onClickNoGetAward();
}

// Registered at load, so a record can open the window by itself.
void newsevenday::load() {
    if (LuaData* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData([] { newsevenday_recvSevenDays(); }, LuaData_USERINFO_SEVEN_GIFT);
}

// Builds the parts that stay the same for all days. The tabs are added by init after the open, and
// the cells with tags 5 to 8 stay plain frames until refreshsevenday fills them.
std::shared_ptr<ZUWindow> newsevenday::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kSevenDayWndTag);
    auto panel = newPanel(kPanelTag, 440, 290, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setPosition(AUTO_POS(20, 15));
    addImageAt(*panel, "2.0/7days/new00912.png", 3, {10, 150}, {420, 110});
    addImageAt(*panel, "2.0/7days/new00911.png", 10, {10, 10}, {150, 130});
    addImageAt(*panel, "2.0/7days/new00914.png", kBannerTag, {170, 100}, {250, 40});
    for (int c = 1; c <= 4; ++c) addImageAt(*panel, "img/new00002.png", 4 + c, {170 + 62.0 * (c - 1), 40}, {50, 50});
    auto claim = ZUButton::button();
    claim->setBackgroundImage(RES("img/new00458.png"));
    claim->setContentSize(AUTO_SIZE(80, 30));
    claim->setPosition(AUTO_POS(330, 5));
    panel->addChild(claim, 1, kClaimTag);
    wnd->addChild(panel, 0, kPanelTag);
    auto close = ZUButton::button();
    close->setBackgroundImage(RES("img/new00123.png"));
    close->setContentSize(AUTO_SIZE(90, 60));  // the touch area three times as wide, twice as high
    close->setPosition(AUTO_POS(430, 285));
    wnd->addChild(close, 2, kCloseTag);
    return wnd;
}

// Opens or refills the window, on request and after each record. It declines on a PvP map from
// client version 365, on the newbie copy map and outside the map scene.
void newsevenday::init() {
    if (CLIENT_VERSION() >= 365)
        if (GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton(); map && map->getIsPvpMap()) return;
    if (GameCommonMsgRecive* map = GameCommonMsgRecive::getSingleton(); map && map->isKindOfMap(MAPTYPE_NEWBIE_COPY))
        return;
    ZUBaseScene* scene = getRunningScene();
    if (!scene || scene->getTag() != kMapScene) return;
    // Taken before the open, since afterwards isOpen no longer tells a new window from one being
    // refilled.
    const bool built = !m_screen.isOpen();
    if (built && !m_screen.open<&newsevenday::initControl, &newsevenday::releaseControl>(Screen::How::Frameless)) return;
    m_screen.bind<&newsevenday::close_wnd>("4");
    auto panel = m_screen.at<ZUDragNode>(kPanel);
    if (panel && built)  // a refill keeps the tabs it has
        for (int d = 1; d <= 7; ++d) {
            auto tab = newTouchArea(46, 46, 5 * d, on<&newsevenday::get_info>());
            tab->setPosition(AUTO_POS(19 + 67.0 * (d - 1), 223));
            // The tabs share the tags 5 and 10 with a reward cell and the decoration: added last,
            // the cells and the decoration stay the first found.
            panel->addChild(tab, 10, 5 * d);
        }
    const Hero* hero = Hero::getSingleton();
    const int index = hero ? hero->getSevenDayGiftDayIndex() : 0;
    // Starts from the hero's day index, with 1 for an index above 7. A later selected day wins:
    // after claiming day 3 with index 3, m_time_count is 4 and day 4 is shown. After day 7 it is
    // 8, which the upper limit rejects, so the index decides.
    int day = index <= 7 ? index : 1;
    if (m_time_count > day && m_time_count <= 7) day = m_time_count;
    if (day == 0) day = 1;
    m_next_day = day;
    refreshsevenday(5 * day);
}

// Fills the window for the day in the tag: 15 gives day 3. What changes with the day is removed by
// tag before it is added again, so repeated calls do not pile up nodes.
void newsevenday::refreshsevenday(int tag) {
    const int d = tag / 5;
    auto panel = m_screen.at<ZUDragNode>(kPanel);
    if (!panel || d < 1 || d > 7) return;
    m_time_count = d;
    const Hero* hero = Hero::getSingleton();
    const int index = hero ? hero->getSevenDayGiftDayIndex() : 0;
    const uint8_t flags = hero ? hero->getSevenDayGiftFlag() : 0;

    // The day header, only when every banner resolves.
    bool banners = panel->getChildByTag(kBannerTag) != nullptr;
    // Looks for new00914 to new00920, one banner for each day. If one is absent, the whole header
    // stays as it is.
    for (int b = 1; b <= 7 && banners; ++b) banners = !RES("2.0/7days/new009" + std::to_string(13 + b) + ".png").empty();
    if (banners) {
        for (int t : {kBannerTag, kCaptionTag, kDigitTag}) panel->removeChildByTag(t, true);
        addImageAt(*panel, "2.0/7days/new009" + std::to_string(13 + d) + ".png", kBannerTag, {170, 100}, {250, 40});
        // Day 1 takes str21099 and day 7 str21105.
        addLabel(*panel, L("str2" + std::to_string(1098 + d)), 14, 180, 110, std::nullopt, kCaptionTag);
        if (NodePtr digit = getImageNumber(d, "2.0/7days/new00913.png", SX(16), SY(24))) {
            digit->setPosition(AUTO_POS(260, 105));
            panel->addChild(digit, 2, kDigitTag);
        }
    }

    panel->removeChildByTag(kDayPictureTag, true);
    if (auto picture = ZUImage::imageWithFile(RES("2.0/7days/new0092" + std::to_string(d) + ".png"))) {
        auto mover = ActionNode::newActionNode();
        mover->addChild(picture);
        mover->setPosition(AUTO_POS(12, 12));
        mover->moveToRetuen(AUTO_POS(12, 12), AUTO_POS(12, 20), 1);
        panel->addChild(mover, 1, kDayPictureTag);
    }

    for (int c = 1; c <= 4; ++c) {
        const int s = (d - 1) * 4 + c;
        const uint32_t picture = m_pimage_table[s - 1], amount = m_explain_prize[s - 1];
        NodePtr cell = find(panel, 4 + c);
        if (!cell) continue;
        const std::string item = RES("item/" + std::to_string(picture) + ".jpg");
        // The picture under item/ comes first; img/ is tried only when that one does not resolve.
        const std::string img = item.empty() ? RES("img/" + std::to_string(picture) + ".png") : std::string();
        if (!item.empty() || !img.empty()) {
            // Cleared only when a new picture was found, so a cell is not emptied with nothing to
            // put in it.
            cell->removeAllChildrenWithCleanup(true);
            if (auto image = ZUImage::imageWithFile(item.empty() ? img : item)) {
                image->setPosition(AUTO_POS(25, 25));
                cell->addChild(image);
            }
            // A single piece stands further right, at x 40. The amount 20 on an item picture is
            // written with str21098, and other amounts appear as plain numbers.
            if (amount == 1) addLabel(*cell, "1", 10, 40, 2);
            else if (!item.empty() && amount == 20) addLabel(*cell, L("str21098"), 8, 10, 2);
            else addLabel(*cell, std::to_string(amount), 10, 15, 2);
        }
        // Still needed when no picture resolved: the cell was not cleared then and would collect a
        // second touch area for this slot.
        cell->removeChildByTag(s * 100, true);
        auto tip = newTouchArea(40, 40, s * 100, [](int t) { newsevenday_onClickGiftItem(t); });
        tip->setPosition(AUTO_POS(5, 5));
        cell->addChild(tip, 3, s * 100);
    }

    // A tab holds one claimed mark: once placed it stays while the window stands.
    for (int e = 1; e <= std::min(index, 7); ++e)
        if (claimed(flags, e) && !m_marks[static_cast<size_t>(e - 1)])
            m_marks[static_cast<size_t>(e - 1)] =
                addImageAt(*panel, "2.0/7days/new00928.png", 0, {21 + 67.0 * (e - 1), 225}, {40, 40});

    if (auto claim = find<ZUButton>(panel, kClaimTag)) {
        // Claimed goes before open: a claimed day shows as claimed, an unclaimed one up to the
        // index can be claimed, and a later one is unavailable.
        const bool done = claimed(flags, d), open = d <= index;
        const std::string& picture = RES(done ? "img/new00135.png" : open ? "img/new00127.png" : "img/new00128.png");
        if (!picture.empty()) {
            claim->setBackgroundImage(picture);
            claim->setIsTouchEnabled(!done && open);
            // One button serves all days, so its handler is replaced at each refresh; otherwise a
            // claim handler would remain after a change to a claimed day.
            if (!done && open) claim->luaSetSelectorOnClicked([](int) { newsevenday_onClickNoGetAward(); });
            else claim->luaSetSelectorOnClicked(on<&newsevenday::kong>());
        }
    }

    panel->removeChildByTag(kGlowTag, true);
    // The glow follows the hero's day index and not the selected tab, so it stays on that tab
    // while others are viewed. It is left out once that day is claimed.
    if (index >= 1 && index <= 7 && !claimed(flags, index)) {
        LookfaceParser* parser = LookfaceParser::getSingleton();
        if (auto glow = parser ? parser->getAnimationByIndex(1018, 1018) : nullptr) {
            glow->setPosition(AUTO_POS(10 + 67.0 * (index - 1), 213));
            panel->addChild(glow, 11, kGlowTag);
        }
    }
}

void newsevenday::get_info(int tag) {
    if (tag % 5 != 0 || tag < 5 || tag > 35) return;
    m_time_count = tag / 5;
    refreshsevenday(tag);
}

// Shows the tip of a reward. The touch area's tag gives the slot: 2300 is slot 23, so k is 5 + 3 =
// 8 and the item is read at index 7. Slots without an item fall through to the currency tip, such
// as slot 15 with kind 5 and amount 300.
void newsevenday::onClickGiftItem(int tag) {
    const int s = tag / 100;
    if (s < 1 || s > 28) return;
    int k = 0;
    switch (s) {
        case 5: k = 1; break;
        case 9: k = 2; break;
        case 13: k = 3; break;
        case 16: k = 4; break;
        case 17: k = 5; break;
        case 21: case 22: case 23: case 24: case 25: k = 5 + s % 10; break;
        case 28: k = 11; break;
        default: break;
    }
    if (k) {
        showTip(m_item_table[k - 1]);
        return;
    }
    const uint32_t picture = m_pimage_table[s - 1];
    luaShowTipCpp(currencyKind(picture), picture == kMoneyPicture ? kMoneyTipAmount : m_explain_prize[s - 1]);
}

// Sends the selected day, then moves on by one. The order matters: the request needs the old day,
// and init uses the new one to show the next day when the reply arrives.
void newsevenday::onClickNoGetAward() {
    Request(_MSG_USERINFO, USERINFO_SEVEN_GIFT).u8(m_time_count).send();
    ++m_time_count;
}

void newsevenday::recvSevenDays() {
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t index = s->readByte();
    const uint32_t flags = s->readByte();
    // Checked before the hero is written, so a cut record leaves both the day index and the flags
    // as they were.
    if (s->isShort()) return;
    if (Hero* hero = Hero::getSingleton()) {
        hero->setSevenDayGiftDayIndex(static_cast<uint8_t>(index));
        hero->setSevenDayGiftFlag(static_cast<uint8_t>(flags));
    }
    init();
}

void newsevenday::close_wnd(int) { m_screen.close(); }

// Back to day 1, so the next opening follows the hero's index again. The marks belong to the
// closed window; if they stayed set, refreshsevenday would skip those days and the new tabs would
// lack them.
void newsevenday::releaseControl() {
    m_time_count = 1;
    m_next_day = 1;
    for (auto& mark : m_marks) mark.reset();
}
