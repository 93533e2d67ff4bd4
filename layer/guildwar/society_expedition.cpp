// The guild expedition (module `SocietyExpedition`): window 4419 with three tabs, the boss list
// (page 0), the loot auction's lots (page 1) and the player's own bids (page 2).
//
// The boss list comes in parts: the first part after a query or after the last part starts the
// list, every part appends, and the last part (88) opens the window or refills it. A boss row is
// open (state 1 call, 2 fight) or locked (state 0, a cover naming the boss before it and the
// level needed); an update (91) changes the matching rows in place, and one that takes a row
// across state 0 builds the row again, so a locked boss never keeps a working button.
//
// Window 4419 (its tag is shared with the instance chest store, so the window is held by its own
// handle): 1 the tabs, 2 the explanation button; page 0 holds panel 100 with 2 the activity line
// and 3 the boss list. A boss row: 1 the row panel holding 2 the frame, 3 the portrait background
// (4 the portrait inside), 5 the boss text, 6 call or fight (tagged 1000 x the row's index from
// 1), 7 the award preview (10000 + index, caption 8), 9 the call cost, 10011 the locked cover
// (101 the boss before, 102 the level), 12 the defeated mark.
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/node_pool.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/tips.h"
#include "layer/framework/window_parts.h"
#include "layer/guildwar/expedition.h"
#include "layer/guildwar/guildwar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Server messages feed one list of boss records, and the window is drawn from that list.
// processChargeMsg gathers the parts and ends in addDataToWnd, which has newItemToList build the
// rows; refreshMsg changes records and either rebuilds a row or goes through redrawRow. A button
// finds its record again by the index in its tag and sends a request, so the rows change by the
// server's answer and not by the click. The records, the activity numbers and the caches of texts
// and pictures last until wndClose drops them.
constexpr int kWndTag = 4419;
constexpr int kActivityWndTag = 4421;
constexpr int kTabsTag = 1, kExplainTag = 2;
constexpr int kPanelTag = 100, kActivityLineTag = 2, kBossListTag = 3;
constexpr int kRowTag = 1, kFrameTag = 2, kBackTag = 3, kPortraitTag = 4, kTextTag = 5,
              kAwardCaptionTag = 8, kCostTag = 9, kDefeatedTag = 12, kCoverTag = 10011, kCoverBossTag = 101,
              kCoverLevelTag = 102;
// The limit holds for a single part and not for the whole list, which grows by appending.
constexpr uint32_t kMaxBosses = 200;
constexpr double kRowW = 460, kRowH = 76;
constexpr TagPath kTabs{"1"};
// Tabs, page 0, then the panel: the path repeats the tags given in initControl, so a changed tag
// or page number there must be changed here too.
constexpr TagPath kPanel{"1-0-100"};

// Holds the data between messages and the window drawn from it. The data can exist without the
// window, while parts are still arriving, so the methods that draw look up their nodes first and
// leave quietly when these are missing.
class SocietyExpedition : public Module {
public:
    void load() override;

    void processChargeMsg(ZUDataTransStream& dt, int subAction);
    void refreshMsg(ZUDataTransStream& dt);
    void sendOpenWndMsg() {
        // An earlier answer may have stopped before its last part. Marking the parts as ended
        // makes the next part start a new list instead of being added to that remainder.
        m_partsEnded = true;
        Request(_MSG_TRIBE, MSG_TRIBE_BOSS_MS_QUERY).send();
    }
    void quitMapFunction();

    void onClickCallBossBtn(int tag);
    void onClickChallengeBtn(int tag);
    void multiTabAction();
    const std::optional<std::vector<stShowMSItem>>& bosses() const { return m_stShowMSInfo; }
    // Null while the window is closed or when it has no such page, so a caller must test the
    // result.
    NodePtr page(int index) const {
        auto tabs = m_wnd.find<ZUMultiPage>(kTabs);
        return tabs ? tabs->getPageWithTag(index) : nullptr;
    }

private:
    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    void wndClose();
    void addDataToWnd();
    void refreshActivityLine(ZUNode& panel) const;
    NodePtr newItemToList(const stShowMSItem& r, size_t index) const;
    std::string bossText(const stShowMSItem& r) const;
    void setAction(ZUButton& button, const stShowMSItem& r) const;
    void redrawRow(size_t index);

    // The row texts, looked up once a window life.
    struct Look {
        // look() fills this struct by position. Nearly all fields are strings, so moving or adding
        // one without the same change there compiles and shows the wrong text.
        std::string level, daily, weekly, call, fight, award, fights, dailyCalls, weeklyCalls, life, cost, before, needs;
        std::string awardImage;  // resolved
        std::string hundredMillions, tenThousands;
        // The row's fixed pictures, resolved (null: not in the pack).
        const std::string *frame, *defaultBack, *defaultFace;
    };
    const Look& look() const;
    // Whether a row's own background and portrait resolve, remembered for the window's life (rows
    // share pictures).
    struct Pictures {
        // The two picture numbers together are the key; the two flags below are the remembered
        // answers.
        uint32_t back = 0, face = 0;
        bool ownBack = false, ownFace = false;
    };
    const Pictures& pictures(const stShowMSItem& r) const;

    Screen m_wnd{kWndTag, Screen::Guard::Own};
    // Mutable because the const methods that build rows fill both caches on first use.
    mutable std::optional<Look> m_look;
    mutable std::vector<Pictures> m_pictures;
    // Empty means that no list is held; a held list without bosses is a valid answer and shows an
    // empty window.
    std::optional<std::vector<stShowMSItem>> m_stShowMSInfo;
    // The guild's number comes with the list and with every complete update, the player's own only
    // with the list.
    std::optional<uint32_t> m_dwSynActive, m_dwUserActive;
    std::optional<uint32_t> m_enterBossTypeId;
    // True when the next part must start a new list, which is also the state before any message
    // and after a close.
    bool m_partsEnded = true;
};

SocietyExpedition* module() { return layerModule<SocietyExpedition>(); }

// A picture's resolved path, kept by the resources while the process runs; null when absent.
const std::string* resolved(std::string_view path) {
    Host* host = Host::current();
    return host ? host->resources().lookup(path) : nullptr;
}
// Passes a missing picture on as a null node, so callers can leave the image out.
std::shared_ptr<ZUImage> keptImage(const std::string* path) {
    if (!path) return nullptr;
    auto image = makeNode<ZUImage>();
    image->setKeptImage(*path);
    return image;
}
// An image of a resolved picture placed (in points) on the parent; null when the picture is absent.
std::shared_ptr<ZUImage> addKeptImage(ZUNode& parent, const std::string* path, int tag, ZUPoint at, ZUSize size) {
    auto image = keptImage(path);
    if (!image) return nullptr;
    image->setPosition(at);
    image->setContentSize(size);
    parent.addChild(image, 0, tag);
    return image;
}

// The order of the reads is the record's layout in the message: 32 bytes of fixed fields, then the
// name. A field read out of turn or at another width shifts everything after it, the following
// records included.
stShowMSItem readBoss(ZUDataTransStream& s) {
    stShowMSItem r;
    r.dwBossType = s.readInt();
    r.ucWeekFlag = static_cast<uint8_t>(s.readByte());
    r.usLimitLevel = static_cast<uint16_t>(s.readShort());
    r.dwCostSynActive = s.readInt();
    r.ucCurFightTimes = static_cast<uint8_t>(s.readByte());
    r.ucMaxFightTimes = static_cast<uint8_t>(s.readByte());
    r.ucCurCallTimes = static_cast<uint8_t>(s.readByte());
    r.ucMaxCallTimes = static_cast<uint8_t>(s.readByte());
    r.dwBossLife = s.readInt();
    r.dwMaxBossLife = s.readInt();
    r.ucBtnState = static_cast<uint8_t>(s.readByte());
    r.dwIcon = s.readInt();
    r.dwBGIcon = s.readInt();
    // The name may be missing at the very end of the data; it then reads as empty and the record
    // still stands.
    readAbsentText(s, r.szBossName);
    return r;
}

// The counts are bytes, widened to int so that more calls used than allowed gives a negative
// number and not a large one: 3 used of 2 gives -1. Callers therefore test for less than 1.
int callsLeft(const stShowMSItem& r) { return int{r.ucMaxCallTimes} - int{r.ucCurCallTimes}; }

void SocietyExpedition::load() {
    if (Host* host = Host::current()) {
        // The entries go through the free functions, which look the module up at each call, so no
        // pointer to this object is stored in the host.
        host->registerEntry("SocietyExpedition_sendOpenWndMsg", [] { SocietyExpedition_sendOpenWndMsg(); });
        host->registerEntry("SocietyExpedition_quitMapFunction", [] { SocietyExpedition_quitMapFunction(); });
    }
}

void SocietyExpedition::processChargeMsg(ZUDataTransStream& dt, int subAction) {
    const uint32_t guild = dt.readInt();
    const uint32_t own = dt.readInt();
    uint32_t count = dt.readShort();
    // Nothing has been stored yet, so a message cut inside its head leaves the old list, the
    // activity numbers and the part state as they were.
    if (dt.isShort()) return;
    // A count of 201 is taken as 0 and not trimmed to 200. The message still counts as a part, so
    // as a last part after a finished list it leaves the window empty.
    if (count > kMaxBosses) count = 0;
    std::vector<stShowMSItem> part;
    readRecords(dt, count, part, readBoss);
    // emplace also empties a list that is already held. This must run before m_partsEnded is set
    // for the present part, since it asks about the part before. The second condition covers a
    // list dropped by wndClose.
    if (m_partsEnded || !m_stShowMSInfo) m_stShowMSInfo.emplace();
    m_stShowMSInfo->insert(m_stShowMSInfo->end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    m_dwSynActive = guild;
    m_dwUserActive = own;
    m_partsEnded = subAction == MSG_TRIBE_BOSS_MS_QUERY_END;
    // Rows are drawn only now; earlier parts change the data and leave an open window showing its
    // old rows.
    if (m_partsEnded) showWnd();
}

void SocietyExpedition::showWnd() {
    // An open window is refilled and not pushed again, so a repeated answer does not stack a
    // second copy.
    if (m_wnd.isOpen()) {
        addDataToWnd();
        return;
    }
    // Rows are added only after a successful open, because addDataToWnd finds the panel through
    // m_wnd.
    if (!m_wnd.open<&SocietyExpedition::initControl, &SocietyExpedition::wndClose>(Screen::How::Push)) return;
    addDataToWnd();
}

// Builds the empty frame of the window: tabs, explanation button, activity line and list box. Rows
// and numbers are left to addDataToWnd, which runs on every refill while this runs once for each
// opening.
std::shared_ptr<ZUWindow> SocietyExpedition::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string& title = RES("2.6/pve/new01239.png"); !title.empty()) wnd->setTitleWithImage(title);
    auto tabs = ZUMultiPage::pageWithType(1);
    tabs->setContentSize({SX(480), SY(320)});
    static constexpr std::array<const char*, 3> kTitles{"2.6/pve/new01242.pn", "2.6/pve/new01237.pn", "2.6/pve/new01238.pn"};
    for (int i = 0; i < 3; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(280)});
        // The page's tag equals its index; page(), the panel path and getPageWithTag below depend
        // on this.
        page->setTag(i);
        tabs->addPage(page);
        if (const std::string& t = RES(kTitles[static_cast<size_t>(i)]); !t.empty()) tabs->setTitleAtPage(i, t);
    }
    tabs->selectPageWithIndex(0);
    // The handler is set after page 0 has been selected, so that first selection finds no handler
    // to call.
    tabs->luaSetSelectorOnPageSelected(on<&SocietyExpedition::multiTabAction>());
    wnd->addChild(tabs, 0, kTabsTag);
    auto explain = ZUButton::button();
    if (const std::string& img = RES("img/new00875.pn"); !img.empty()) explain->setBackgroundImage(img);
    explain->setScale(1.2);
    explain->setPosition(SX(450), SY(300));
    explain->luaSetSelectorOnClicked([](int) { SocietyExpedition_onClickExplainBtn(); });
    wnd->addChild(explain, 1, kExplainTag);

    NodePtr page0 = tabs->getPageWithTag(0);
    auto panel = newPanel(kPanelTag, 470, 270, ZUDragNode::EnumFrameTypeTip2);
    panel->setPosition(SX(5), SY(5));
    page0->addChild(panel, 0, kPanelTag);
    // The line starts empty and exists from the start, so refreshActivityLine only has to replace
    // its text.
    addLabel(*panel, "", 13, 235, 255, std::nullopt, kActivityLineTag);
    auto list = ZUListBox::boxWithWidthHeight(SX(kRowW), SY(240));
    list->setPosition(SX(5), SY(5));
    panel->addChild(list, 0, kBossListTag);
    return wnd;
}

// Fills the cache on first use and returns the same object until wndClose resets it, so a list of
// 200 rows looks its texts up once. A returned reference must not be kept past the close.
const SocietyExpedition::Look& SocietyExpedition::look() const {
    if (!m_look)
        m_look = Look{L("str3490"),   L("str3553"),   L("str3554"),   L("str3495"),   L("str3268"),
                      L("str3485"),   _LTParser("str3491"), _LTParser("str3492"), _LTParser("str3493"),
                      _LTParser("str3494"), _LTParser("str3496"), _LTParser("str3488"), _LTParser("str3489"),
                      RES("img/new00175.pn"), L("str0284"), L("str0285"), resolved("active/new00868.png"),
                      resolved("instance/10101.png"), resolved("img/new00175.png")};
    return *m_look;
}

// Searches the remembered pairs and tests the resources only for a new one. The result points into
// a vector that the next call may clear or move, so use it before calling again.
const SocietyExpedition::Pictures& SocietyExpedition::pictures(const stShowMSItem& r) const {
    for (const Pictures& p : m_pictures)
        if (p.back == r.dwBGIcon && p.face == r.dwIcon) return p;
    Pictures p{r.dwBGIcon, r.dwIcon};
    p.ownBack = !RES("instance/" + std::to_string(r.dwBGIcon) + ".pn").empty();
    // A portrait counts only together with its own background. If the background is missing, the
    // row takes both default pictures and never mixes a default background with the server's
    // portrait.
    p.ownFace = p.ownBack && !RES("PlotPhoto/" + std::to_string(r.dwIcon) + ".pn").empty();
    // Keeps the linear search short: with 64 pairs held, the next new pair empties the cache and
    // starts it again. Only repeated lookups are lost.
    if (m_pictures.size() >= 64) m_pictures.clear();
    return m_pictures.emplace_back(p);
}

// Puts the module back to its state before the first message, so the next opening shows nothing
// from this one and looks its texts up again.
void SocietyExpedition::wndClose() {
    m_look.reset();
    m_pictures.clear();
    m_stShowMSInfo.reset();
    m_dwSynActive.reset();
    m_dwUserActive.reset();
    m_enterBossTypeId.reset();
    m_partsEnded = true;
    // The modules of the two other tabs are released with the window that holds their pages.
    SocietyExpedition5::releaseControl();
    SocietyExpedition4::releaseControl();
}

void SocietyExpedition::refreshActivityLine(ZUNode& panel) const {
    // Both numbers are needed for the one text; until a list has brought them the line keeps what
    // it shows.
    if (m_dwSynActive && m_dwUserActive) setLabel(panel, kActivityLineTag, formatTextKey("str3487", *m_dwSynActive, *m_dwUserActive));
}

void SocietyExpedition::addDataToWnd() {
    auto panel = m_wnd.at(kPanel);
    if (!panel) return;
    refreshActivityLine(*panel);
    auto list = find<ZUListBox>(panel, kBossListTag);
    if (!list) return;
    // Old rows go before the test for data, so a window without a list ends up empty and not with
    // stale rows.
    list->removeAllItems();
    if (!m_stShowMSInfo) return;
    // Rows are numbered from 1 in the tags, while the vector and the list box count from 0.
    for (size_t k = 0; k < m_stShowMSInfo->size(); ++k)
        if (NodePtr row = newItemToList((*m_stShowMSInfo)[k], k + 1)) list->addItem(row);
}

// Puts together the row's text in one string: colour code and name, level, fights left, then calls
// left for a boss to be called, or life and the daily or weekly word for one to be fought.
std::string SocietyExpedition::bossText(const stShowMSItem& r) const {
    // Clamped because the used count can exceed the allowed one: 5 used of 3 shows 0 and not -2.
    const int fightsLeft = std::max(0, int{r.ucMaxFightTimes} - int{r.ucCurFightTimes});
    const Look& k = look();
    std::string t;
    t.reserve(128);
    // The last digit of the type is the grade: type 13 has grade 3, which gives "*8" before the
    // name.
    t += SocietyExpedition_setColour(r.dwBossType % 10);
    t += r.szBossName;
    t += k.level;
    t += std::to_string(r.usLimitLevel);
    t += '_';
    t += formatText(k.fights, fightsLeft, r.ucMaxFightTimes);
    t += '_';
    if (r.ucBtnState == 1) {
        t += formatText(r.ucWeekFlag == 1 ? k.weeklyCalls : k.dailyCalls, callsLeft(r), r.ucMaxCallTimes);
        t += '_';
    } else {
        t += formatText(k.life, expeditionShortNumber(r.dwBossLife, k.hundredMillions, k.tenThousands),
                        expeditionShortNumber(r.dwMaxBossLife, k.hundredMillions, k.tenThousands));
        t += r.ucWeekFlag == 1 ? k.weekly : k.daily;
    }
    return t;
}

// Sets caption and handler together from the same state, so the button cannot say one thing and do
// another. It serves new rows and redrawn ones; any state other than 1 gets the fight.
void SocietyExpedition::setAction(ZUButton& button, const stShowMSItem& r) const {
    const bool call = r.ucBtnState == 1;
    button.setTitle(call ? look().call : look().fight);
    button.setTitleFontSize(15);
    button.setTitleColor(color_orange);
    button.luaSetSelectorOnClicked(call ? ClickHandler{on<&SocietyExpedition::onClickCallBossBtn>()}
                                        : on<&SocietyExpedition::onClickChallengeBtn>());
}

// Builds a complete row for a record; index counts from 1 and goes into the button tags. The
// returned holder is not yet in the list, and the caller inserts it.
NodePtr SocietyExpedition::newItemToList(const stShowMSItem& r, size_t index) const {
    auto holder = ZUNode::node();
    holder->setContentSize({SX(kRowW), SY(kRowH)});
    auto row = newPanel(kRowTag, kRowW, kRowH, ZUDragNode::EnumFrameTypeTip3);
    holder->addChild(row, 0, kRowTag);
    const Look& k = look();
    addKeptImage(*row, k.frame, kFrameTag, {0, 0}, {SX(kRowW), SY(kRowH)});
    // The server's portrait and its background, or the row's default pictures.
    const Pictures& pic = pictures(r);
    const bool ownFace = pic.ownFace;
    // The two helpers take different units: addImageAt gets plain design numbers, addKeptImage
    // gets values already passed through SX and SY.
    auto back = pic.ownBack ? addImageAt(*row, "instance/" + std::to_string(r.dwBGIcon) + ".pn", kBackTag, {8, 6}, {64, 64})
                            : addKeptImage(*row, k.defaultBack, kBackTag, {SX(8), SY(6)}, {SX(64), SY(64)});
    // The portrait is a child of the background, so a row without a background shows no portrait
    // either.
    if (back) {
        auto img = ownFace ? ZUImage::imageWithFile("PlotPhoto/" + std::to_string(r.dwIcon) + ".pn") : keptImage(k.defaultFace);
        if (img) {
            img->setContentSize({SX(64), SY(64)});
            if (ownFace) {
                img->setScaleX(0.7);
                img->setScaleY(0.6);
            }
            back->addChild(img, 0, kPortraitTag);
        }
    }
    // Both conditions are needed: a boss with life 0 but a call left can still be called, and one
    // with no calls left may still be alive.
    if (callsLeft(r) < 1 && r.dwBossLife == 0) addImageAt(*row, "2.6/pve/new01244.pn", kDefeatedTag, {50, 40}, {40, 30});
    const auto i = static_cast<int>(index);
    if (r.ucBtnState > 0) {
        auto text = ZUTextBox::boxWithWidthHeight(SX(175), SY(50));
        text->setParserDelegate(TextParser::getSingleton());
        text->setInputEnabled(false);
        text->setScrollVertical(false);
        text->setFontSize(12);
        text->setText(bossText(r));
        text->setPosition(SX(80), SY(13));
        row->addChild(text, 0, kTextTag);
        auto action = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        // The click handlers divide this tag by 1000 to get the index back: the third row has
        // 3000.
        action->setTag(1000 * i);
        action->setContentSize({SX(70), SY(28)});
        action->setPosition(SX(300), SY(38));
        setAction(*action, r);
        row->addChild(action, 0, 1000 * i);
        auto award = ZUButton::button();
        if (!look().awardImage.empty()) award->setBackgroundImage(look().awardImage);
        award->setPosition(SX(400), SY(38));
        award->luaSetSelectorOnClicked([](int tag) { SocietyExpedition_onClickAwardBtn(tag); });
        addLabel(*award, look().award, 12, 0, -20, std::nullopt, kAwardCaptionTag);
        row->addChild(award, 0, 10000 + i);
        // The label is made even when there is no cost to show, because redrawRow looks it up by
        // tag and fills it when the state returns to 1.
        auto cost = addLabel(*row, r.ucBtnState == 1 ? formatText(look().cost, expeditionCostText(r.dwCostSynActive, look().tenThousands)) : "",
                             12, 450, 12, std::nullopt, kCostTag);
        // Anchored at its right edge, so longer costs grow to the left and stay inside the 460
        // wide row.
        cost->setAnchorPoint({1, 0.5});
    } else {
        auto cover = ZUNode::node();
        cover->setColor({0, 0, 0, 150});
        cover->setContentSize({SX(450), SY(72)});
        cover->setPosition(SX(5), SY(2));
        // index - 2 is the preceding boss's place in the vector: row 2 names element 0. The first
        // row has none before it, and its cover shows only the level.
        if (index > 1 && m_stShowMSInfo && index - 2 < m_stShowMSInfo->size()) {
            const stShowMSItem& before = (*m_stShowMSInfo)[index - 2];
            auto box = ZUTextBox::boxWithWidthHeight(SX(300), SY(30));
            box->setParserDelegate(TextParser::getSingleton());
            box->setInputEnabled(false);
            box->setFontSize(15);
            box->setText(formatText(look().before, SocietyExpedition_setColour(before.dwBossType % 10) + before.szBossName));
            box->setPosition(SX(75), SY(36));
            cover->addChild(box, 0, kCoverBossTag);
        }
        addLabel(*cover, formatText(look().needs, r.usLimitLevel), 12, 225, 16, std::nullopt, kCoverLevelTag);
        // Drawn above the row's other children, which have order 0.
        row->addChild(cover, 2, kCoverTag);
    }
    return holder;
}

void SocietyExpedition::onClickCallBossBtn(int tag) {
    const int index = tag / 1000;
    // The list may have been dropped or replaced since the button was made, so the index is
    // checked against the list held now.
    if (!m_stShowMSInfo || index < 1 || static_cast<size_t>(index) > m_stShowMSInfo->size()) return;
    const stShowMSItem& r = (*m_stShowMSInfo)[static_cast<size_t>(index - 1)];
    // Refused here with a message, without asking the server. An update that lowers the used calls
    // lets the same button work again.
    if (callsLeft(r) < 1) {
        showMessage(L("str3497"), 3);
        return;
    }
    SocietyExpedition_sendCallBossMsg(r.dwBossType);
}

void SocietyExpedition::onClickChallengeBtn(int tag) {
    const int index = tag / 1000;
    if (!m_stShowMSInfo || index < 1 || static_cast<size_t>(index) > m_stShowMSInfo->size()) return;
    SocietyExpedition_sendChallengeMsg((*m_stShowMSInfo)[static_cast<size_t>(index - 1)].dwBossType);
}

void SocietyExpedition::refreshMsg(ZUDataTransStream& dt) {
    const uint32_t guild = dt.readInt();
    const uint32_t type = dt.readInt();
    const auto calls = static_cast<uint8_t>(dt.readByte());
    const uint32_t life = dt.readInt();
    const auto state = static_cast<uint8_t>(dt.readByte());
    // All five fields are read before anything is stored, so a cut update changes neither the
    // numbers nor the row.
    if (dt.isShort()) return;
    m_dwSynActive = guild;
    // The guild's number is kept even when no list is held to update.
    if (!m_stShowMSInfo) return;
    for (size_t k = 0; k < m_stShowMSInfo->size(); ++k) {
        stShowMSItem& r = (*m_stShowMSInfo)[k];
        // The loop goes on after a match, so a type listed twice has both records changed.
        if (r.dwBossType != type) continue;
        // Must be worked out before the new state is stored. From 1 to 2 nothing is crossed; from
        // 1 to 0 or from 0 to 2 the row needs other children and is built again.
        const bool crossed = (r.ucBtnState == 0) != (state == 0);
        r.ucCurCallTimes = calls;
        r.dwBossLife = life;
        r.ucBtnState = state;
        if (crossed) {
            auto panel = m_wnd.find(kPanel);
            auto list = find<ZUListBox>(panel, kBossListTag);
            // The rows on screen can be fewer than the records, or absent with the window. The
            // record has been updated by now, and only the drawing is skipped.
            if (!list || static_cast<int>(k) >= list->itemCount()) continue;
            refreshActivityLine(*panel);
            // Removed first and inserted at the same place, so the later rows keep their positions
            // and their index tags stay right.
            list->removeItemAtIndex(static_cast<int>(k));
            if (NodePtr row = newItemToList(r, k + 1)) {
                row->setTag(static_cast<int>(k));
                list->insertItemAtIndex(row, static_cast<int>(k));
            }
        } else {
            redrawRow(k + 1);
        }
    }
}

// Changes the texts, the cost and the button inside the existing row and creates no nodes. index
// counts from 1, as in the tags.
void SocietyExpedition::redrawRow(size_t index) {
    auto panel = m_wnd.find(kPanel);
    if (!panel || !m_stShowMSInfo || index < 1 || index > m_stShowMSInfo->size()) return;
    refreshActivityLine(*panel);
    auto list = find<ZUListBox>(panel, kBossListTag);
    NodePtr holder = list ? list->getItemAtIndex(static_cast<int>(index) - 1) : nullptr;
    NodePtr row = find(holder, kRowTag);
    if (!row || row->getChildByTag(kCoverTag)) return;
    const stShowMSItem& r = (*m_stShowMSInfo)[index - 1];
    if (NodePtr cost = find(row, kCostTag)) {
        cost->setIsVisible(r.ucBtnState == 1);
        if (r.ucBtnState == 1) setLabel(cost, formatTextKey("str3496", expeditionCostText(r.dwCostSynActive)));
    }
    if (auto action = find<ZUButton>(row, 1000 * static_cast<int>(index))) setAction(*action, r);
    if (auto text = find<ZUTextBox>(row, kTextTag)) text->setText(bossText(r));
}

// Each switch releases both other tabs' modules. The chosen one is released before it sends its
// request, so coming back to a tab asks the server again. Page 0 sends nothing, as its list is
// kept here.
void SocietyExpedition::multiTabAction() {
    auto tabs = m_wnd.at<ZUMultiPage>(kTabs);
    if (!tabs) return;
    switch (tabs->selectedPageIndex()) {
        case 0:
            SocietyExpedition5::releaseControl();
            SocietyExpedition4::releaseControl();
            break;
        case 1:
            SocietyExpedition5::releaseControl();
            SocietyExpedition5::sendMSG();
            SocietyExpedition4::releaseControl();
            break;
        case 2:
            SocietyExpedition4::releaseControl();
            SocietyExpedition4::sendMSG();
            SocietyExpedition5::releaseControl();
            break;
        default: break;
    }
}

// With a guild this only sends the query; the window appears when the last part of the answer
// arrives.
void SocietyExpedition::quitMapFunction() {
    if (CLIENT_VERSION() < 360) {
        showMessage(L("str9236"), 3);
        return;
    }
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getIdTribe() != 0) {
        sendOpenWndMsg();
        return;
    }
    // The guild's activity window, which this module does not own.
    REMOVE_CTRL_BY_TAG(kActivityWndTag);
}

}  // namespace

// Gives the code put before a boss's name. Grades outside 2 to 5, 0 and 1 among them, share "*0".
std::string SocietyExpedition_setColour(uint32_t grade) {
    switch (grade) {
        case 2: return "*3";
        case 3: return "*8";
        case 4: return "*7";
        case 5: return "*5";
        default: return "*0";
    }
}

std::string expeditionShortNumber(uint32_t v) { return expeditionShortNumber(v, L("str0284"), L("str0285")); }

// Rounds up to whole units, so a small remainder never vanishes: 100001 becomes 11 ten thousands.
// Numbers up to 99999 stay exact. The units are passed in so that row code can use the strings
// kept in look().
std::string expeditionShortNumber(uint32_t v, const std::string& hundredMillions, const std::string& tenThousands) {
    if (v < 100000) return std::to_string(v);
    // Widened to 64 bits because the addition can pass the 32-bit range: 4294967295 must give 43.
    if (v > 99999999) return std::to_string((uint64_t{v} + 99999999) / 100000000) + hundredMillions;
    return std::to_string((uint64_t{v} + 9999) / 10000) + tenThousands;
}

std::string expeditionCostText(uint32_t c) { return expeditionCostText(c, L("str0285")); }

// Exact, unlike the short number, as a cost must not be rounded: 15000 gives 1.5 and 10500 gives
// 1.05 before the unit.
std::string expeditionCostText(uint32_t c, const std::string& tenThousands) {
    if (c < 10000) return std::to_string(c);
    std::string t = std::to_string(c / 10000);
    if (uint32_t rest = c % 10000; rest != 0) {
        // Adding 10000 keeps the leading zeros: a rest of 500 becomes "10500", then "0500", and
        // "05" once the trailing zeros are gone. The rest is not 0, so a digit always remains.
        std::string frac = std::to_string(rest + 10000).substr(1);
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        t += "." + frac;
    }
    return t + tenThousands;
}

// True for an empty list as well; it tells that an answer is held, not that there are bosses.
bool SocietyExpedition_hasBossList() {
    auto* m = module();
    return m && m->bosses();
}
// index counts from 1. The pointer leads into the module's vector, so a later part or the window's
// closing can leave it dangling; use it at once and do not store it.
const stShowMSItem* SocietyExpedition_bossAt(size_t index) {
    auto* m = module();
    if (!m || !m->bosses() || index < 1 || index > m->bosses()->size()) return nullptr;
    return &(*m->bosses())[index - 1];
}
NodePtr SocietyExpedition_page(int index) {
    auto* m = module();
    return m ? m->page(index) : nullptr;
}
void SocietyExpedition_processChargeMsg(ZUDataTransStream& dt, int subAction) {
    if (auto* m = module()) m->processChargeMsg(dt, subAction);
}
void SocietyExpedition_refreshMsg(ZUDataTransStream& dt) {
    if (auto* m = module()) m->refreshMsg(dt);
}
void SocietyExpedition_sendOpenWndMsg() {
    if (auto* m = module()) m->sendOpenWndMsg();
}
void SocietyExpedition_quitMapFunction() {
    if (auto* m = module()) m->quitMapFunction();
}
// An empty id sends nothing. The zero byte before the id is part of the message, here and in the
// fight request.
void SocietyExpedition_sendCallBossMsg(std::optional<uint32_t> typeId) {
    if (typeId) Request(_MSG_TRIBE, MSG_TRIBE_BOSS_MS_CALL).u8(0).u32(*typeId).send();
}
void SocietyExpedition_sendChallengeMsg(std::optional<uint32_t> typeId) {
    if (typeId) Request(_MSG_TRIBE, MSG_TRIBE_BOSS_MS_FIGHT).u8(0).u32(*typeId).send();
}

LAYER_MODULE(SocietyExpedition);
