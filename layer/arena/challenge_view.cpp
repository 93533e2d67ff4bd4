// The challenge hub 4427 (module `challengeView`): the five limited-attempt challenges side by
// side with their counters, locks and reward icons, the one receiver of _MSG_INSTANCE_MENU, and the
// purchases of instance attempts.
//
// Window 4427, built in code: 2 the framed panel holding everything (3 top bar, 4 title, 10 divider,
// 31 close), per column a picture (5-9, box counter tag 1 and lower-row counter tag 2 in it, the
// reward strip), a title (11-15), captions (16, 17, 19-22, 24-26), a purchase button (18, 28, 29,
// 30; none for the demon kings), an entry button (32-36) and a lock anchor (27, 37-40; the cover
// tag 10 with its text 11).
#include "host/kit/dialogs.h"
#include "host/kit/texture_cache.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/host.h"
#include "layer/arena/arena.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/stage/stage.h"
#include "layer/team/team.h"

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr int kHubWndTag = 4427;
constexpr int kPanelTag = 2, kCloseTag = 31;
constexpr int kBoxTag = 1, kLowerTag = 2, kCoverTag = 10, kCoverTextTag = 11;
constexpr const char* kPlusImage = "img/new00307.png";
constexpr const char* kDigits = "img/new00530.png";
constexpr double kDigitW = 12.2, kDigitH = 18;
constexpr TagPath kClose{"2-31"};
// Purchase kinds of MSG_BUY_INSTANCE_TIME that the hub sends: elite-instance attempts, pass-through
// entries.
constexpr uint32_t kBuyEliteTimes = 1, kBuyThroughTimes = 4;

// One entry of the menu reply. Which of the three counts a player sees depends on the column:
// drawCounters picks by the column's box and lowerRow settings, so a count can arrive and be shown
// nowhere.
struct stMenuInfo {
    int32_t RemainTimes = 0;
    int32_t PurchaseTimes = 0;
    int32_t BoughtTimes = 0;
};
// Entries are matched to columns by position alone: MenuInfo[0] belongs to kColumns[0], and so on.
// Nothing in an entry says which challenge it is for.
struct stInstanceMenuInfo {
    std::vector<stMenuInfo> MenuInfo;
};

// The reads consume the stream in wire order, so these three statements must not be swapped. Each
// value is taken as signed 32 bits.
stMenuInfo readMenuInfo(ZUDataTransStream& s) {
    stMenuInfo m;
    m.RemainTimes = static_cast<int32_t>(s.readInt());
    m.PurchaseTimes = static_cast<int32_t>(s.readInt());
    m.BoughtTimes = static_cast<int32_t>(s.readInt());
    return m;
}

// The whole body after the sub-action; the entries that are whole when the count is not met.
stInstanceMenuInfo readInstanceMenuInfo(ZUDataTransStream* s) {
    stInstanceMenuInfo info;
    if (!s) return info;
    const uint32_t n = s->readInt();
    // A body too short to hold the count gives an empty list, not an error; the hub then opens
    // without counters.
    if (s->isShort()) return info;
    readRecords(*s, n, info.MenuInfo, readMenuInfo);
    return info;
}

// Selects the count for the framed box on the picture: Remain shows RemainTimes, Bought shows
// BoughtTimes, None draws no box.
enum class Box : uint8_t { None, Remain, Bought };
// Selects the count for the lower row in the same way: Purchase shows PurchaseTimes and Remain
// shows RemainTimes.
enum class Lower : uint8_t { None, Purchase, Remain };

// One column: its picture, controls, reward icons, gate and what its counters show.
struct Column {
    // Child tags inside panel 2. A 0 in upper or buy means the column has no such control;
    // initControl and setWindow test for it before building or binding one.
    int picture, title, upper, lower, buy, entry, lock;
    const char* pictureImage;
    const char* titleImage;
    const char* upperImage;
    const char* lowerImage;
    // The first two names must be set, because getshowTip appends them to a path unconditionally.
    // Only the third may be null, and that null is what selects the two-icon layout.
    std::array<const char*, 3> icons;
    uint32_t unlockType;
    // Only fills in the text on the lock cover. Whether the column is locked is decided by
    // luaIsUnlock(unlockType), so a changed gate needs this number changed with it.
    int level;
    Box box;
    Lower lowerRow;
};
// The row order must follow the entry order of the menu reply. The tags are also written out as
// numbers in initControl (7, 8, 32, 33), refreshHufuTimes, onCheck and BuyCheck, so renumbering a
// control means changing those too.
constexpr std::array<Column, 5> kColumns{{
    {5, 11, 16, 17, 18, 32, 27, "challenge/new00310.jp", "challenge/new00309.pn", "img/new00321.png", "img/new00317.png",
     {"2001001", "2001002", "2001006"}, UNLOCK_TYPE_HERO_COPY, 20, Box::Remain, Lower::Purchase},
    {6, 12, 19, 20, 0, 33, 37, "challenge/new00319.jp", "challenge/new00318.pn", "img/new00642.pn", "img/new00644.png",
     {"2001001", "2001002", "2001006"}, UNLOCK_TYPE_DEVIL_COPY, 30, Box::Bought, Lower::Purchase},
    {7, 13, 21, 24, 28, 34, 38, "challenge/new00313.jp", "challenge/new00311.pn", "1.7/img/new00907.png", "img/new00643.png",
     {"2001001", "2001003", nullptr}, UNLOCK_TYPE_AREAN, 30, Box::Remain, Lower::None},
    {8, 14, 22, 25, 29, 35, 39, "challenge/new00734.jp", "challenge/new00733.pn", "1.7/img/new00907.png", "img/new00643.png",
     {"2001001", "2001012", nullptr}, UNLOCK_TYPE_DUELTEMPLE, 43, Box::Remain, Lower::None},
    {9, 15, 0, 26, 30, 36, 40, "challenge/new00732.jp", "challenge/new00731.pn", nullptr, "img/new00851.png",
     {"2001002", "new00852", nullptr}, UNLOCK_TYPE_THROUGH, 60, Box::None, Lower::Remain},
}};

// Column layout in design units: columns 94 apart from x 10; the picture over the upper part.
constexpr double kColumnX0 = 10, kColumnStep = 93, kColumnW = 92, kColumnY = 12;
constexpr double kPictureW = 92, kPictureH = 170, kPictureY = 92;

// Holds the hub's window and the last menu reply. Opening runs in steps: challengeView_sendData
// asks for the counts, recvData stores them and calls Window, and when the push animation ends
// showWin calls setWindow, which binds the buttons and draws strips, counters and locks. Later
// replies only replace the counters through refreshView.
class challengeView : public Module {
public:
    void load() override;
    void recvData();
    void Window();
    std::shared_ptr<ZUWindow> initControl();
    void showWin(int, int event);
    void setWindow();
    void refreshView();
    void drawCounters(size_t column);
    void refreshHufuTimes(uint32_t count);
    void onCheck(int tag);
    void BuyCheck(int tag);
    void wndClose();

    Screen m_screen{kHubWndTag};
    // The last menu reply, or empty before one has arrived, after the hub closes and after a
    // message that carried no menu info. Drawing code must test it first.
    std::optional<stInstanceMenuInfo> Info;
    // 0 until the first menu reply since the hub was last closed, then 1. recvData uses it to tell
    // a first fill from a refresh.
    int m_Value = 0;
};

challengeView* module() { return layerModule<challengeView>(); }

// Every control of the hub hangs under panel 2, so a lookup goes through that panel and not
// straight from the window.
TagPath panelPath(int tag) { return TagPath{kPanelTag, tag}; }

// The box counter: a framed 28x17 panel at (54, 57) holding the centred digits.
void setResTimes(ZUNode& picture, int32_t count, bool bought) {
    auto box = newPanel(kBoxTag, 28, 17, ZUDragNode::EnumFrameTypeLine);
    box->setPosition(SX(54), SY(57));
    if (NodePtr digits = getImageNumber(count, RES(kDigits), SX(kDigitW), SY(kDigitH))) {
        // Offsets from the box centre, which is at 14 of its 28 units. A count of 12 sits at 14, a
        // count of 7 at 8 and a count of 0 at 2; for a bought count everything moves 5 right, so 0
        // sits at 7.
        double shift = count > 9 ? 0 : count == 0 ? -12 : -6;
        if (bought) shift += 5;
        digits->setAnchorPoint(ANCHOR_CENTER);
        digits->setPosition(box->getContentSize().width / 2 + SX(shift), box->getContentSize().height / 2);
        box->addChild(digits);
    }
    // The box is added even when no digit image could be made, so the column then shows an empty
    // frame.
    picture.addChild(box, 1, kBoxTag);
}

// The lower-row counter: the digits left-bottom anchored at (43, 34), or (51, 34) below 10.
void setBuyTimes(ZUNode& picture, int32_t count) {
    NodePtr digits = getImageNumber(count, RES(kDigits), SX(kDigitW), SY(kDigitH));
    if (!digits) return;
    digits->setAnchorPoint({0, 0});
    digits->setPosition(SX(count > 9 ? 43 : 51), SY(34));
    picture.addChild(digits, 1, kLowerTag);
}

// The reward strip: an 82x23 framed panel 5 above the picture's bottom, icons at half scale.
void getshowTip(ZUNode& picture, const Column& c) {
    // The strip carries neither of the counter tags, so refreshView leaves it standing and it
    // needs drawing only once per window.
    auto strip = newPanel(0, 82, 23, ZUDragNode::EnumFrameTypeLine);
    strip->setAnchorPoint({0.5, 0});
    strip->setPosition(picture.getContentSize().width / 2, SY(5));
    const size_t n = c.icons[2] ? 3 : 2;
    static constexpr double kTwo[] = {0, 62}, kThree[] = {0, 32, 62};
    for (size_t i = 0; i < n; ++i) {
        auto icon = NewImageNode(std::string("img/") + c.icons[i] + ".pn");
        // An icon that cannot be made is skipped, but the others keep their places, since
        // positions come from the index and not from the icons already added.
        if (!icon) continue;
        icon->setScale(0.5);
        icon->setAnchorPoint({0, 0.5});
        icon->setPosition(SX(n == 3 ? kThree[i] : kTwo[i]), strip->getContentSize().height / 2);
        strip->addChild(icon);
    }
    picture.addChild(strip);
}

// The dark cover of a locked column, naming the level at which it opens.
void setLock(ZUNode& anchor, int level) {
    auto cover = ZUNode::node();
    // The cover fills its anchor panel, 102 by 277, with a margin of 5 at each side and 3 above
    // and below, which puts it exactly over the 92-unit width of the column.
    cover->setContentSize({SX(92), SY(271)});
    cover->setPosition(SX(5), SY(3));
    cover->setBackgroundColor({0, 0, 0, 205});
    auto text = addLabel(*cover, formatTextKey("str0442", level), 10, 46, 135.5, std::nullopt, kCoverTextTag);
    text->setAnchorPoint(ANCHOR_CENTER);
    anchor.addChild(cover, 1, kCoverTag);
}

std::shared_ptr<ZUButton> plainButton(const char* image) {
    auto b = ZUButton::button();
    if (image) setTitleImageIfPresent(*b, image);
    return b;
}

}  // namespace

LAYER_MODULE(challengeView);

// ---------------------------------------------------------------- requests

void challengeView_sendData() {
    Request(_MSG_INSTANCE_MENU, MSG_SEND_MENU_INFO).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    // The indicator stays up until recvData closes it on the reply.
    ZUActivityIndicator::show();
}

void challengeView_sendBuyData(uint32_t kind) {
    // The kind travels as a single byte, so a new purchase kind has to fit in 0 to 255.
    Request(_MSG_INSTANCE_MENU, MSG_BUY_INSTANCE_TIME).u8(kind).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}

void refreshChallengeViewHufuTimes(uint32_t count) {
    if (auto* m = module()) m->refreshHufuTimes(count);
}

// Redraws from the stored reply without asking the server again; with the hub closed it does
// nothing.
void refreshPvPValueWnd() {
    auto* m = module();
    if (m && m->m_screen.isOpen()) m->refreshView();
}

// ---------------------------------------------------------------- the receiver

void challengeView::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&challengeView::recvData>(), _MSG_INSTANCE_MENU, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("challengeView_sendData", [] { challengeView_sendData(); });
        host->registerEntry("refreshPvPValueWnd", [] { refreshPvPValueWnd(); });
    }
}

void challengeView::recvData() {
    // The old counts go before anything is read, so a message without menu info leaves no stale
    // numbers to draw. The indicator is closed here too, ahead of the early return, so that it
    // comes down even when there is no stream.
    Info.reset();
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (!s->isShort() && sub == MSG_SEND_MENU_INFO) {
        Info = readInstanceMenuInfo(s);
        // A raised flag keeps this reply from opening the hub. Both flags must be read before they
        // are lowered at the end of the method.
        const bool pending = g_Through_bBuyTimes() || g_DuelTemple_bBuyTimes();
        // On the first reply setWindow draws the counters once the window has been pushed, so no
        // refresh is made here. On later ones refreshView removes the old counters and draws the
        // new, even if a flag kept Window from being called.
        if (m_Value == 0) {
            m_Value = 1;
            if (!pending) Window();
        } else {
            if (!pending) Window();
            refreshView();
        }
        // The fifth entry also goes to the Through module. The size test matters because a reply
        // may hold fewer entries than there are columns.
        if (Info->MenuInfo.size() >= 5) Through_refreshLeaveEnterTimes(Info->MenuInfo[4].RemainTimes);
    } else if (!s->isShort()) {
        subActionNotHandled();
    }
    // Lowered after any message that was read, including an unhandled sub-action, so a flag holds
    // the hub back for one message only.
    g_Through_bBuyTimes_false();
    g_DuelTemple_bBuyTimes_false();
}

// ---------------------------------------------------------------- window 4427

std::shared_ptr<ZUWindow> challengeView::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kHubWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto panel = newPanel(kPanelTag, 480, 320, ZUDragNode::EnumFrameTyperedwindowstip);
    panel->setPosition(0, 0);
    if (auto bar = addImageAt(*panel, "kernal/redtop.pn", 3, {0, 290}, {480, 30})) bar->setAnchorPoint({0, 0});
    if (auto title = addImageAt(*panel, "challenge/new00322.png", 4, {240, 305}, {120, 24})) title->setAnchorPoint(ANCHOR_CENTER);
    addImageAt(*panel, "img/new00570.png", 10, {5, 5}, {470, 4});
    const bool doubleExp = ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        const Column& c = kColumns[i];
        // The left edges come out at 10, 103, 196, 289 and 382; the last column ends at 474,
        // inside the 480-unit panel.
        const double x = kColumnX0 + kColumnStep * static_cast<double>(i);
        if (auto picture = addImageAt(*panel, c.pictureImage, c.picture, {x, kPictureY}, {kPictureW, kPictureH})) {
            picture->setAnchorPoint({0, 0});
            if (c.picture == 7 || c.picture == 8) {
                // The label tags 70 and 80 keep clear of the counter tags 1 and 2, which
                // refreshView removes from the same picture.
                auto tip = addLabel(*picture, L("str30188"), 11, kPictureW / 2, 30, color_green, c.picture == 7 ? 70 : 80);
                tip->setAnchorPoint(ANCHOR_CENTER);
            }
        }
        if (auto title = addImageAt(*panel, c.titleImage, c.title, {x + kColumnW / 2, 270}, {80, 20})) title->setAnchorPoint(ANCHOR_CENTER);
        if (c.upper) addImageAt(*panel, c.upperImage, c.upper, {x + 4, 66}, {50, 16});
        addImageAt(*panel, c.lowerImage, c.lower, {x + 4, 40}, {50, 16});
        // The entry button has no image of its own: it is a clear area of 92 by 250 over the
        // picture, title and captions, so a tap nearly anywhere in the column counts.
        auto entry = ZUButton::button();
        entry->setContentSize({SX(kColumnW), SY(250)});
        entry->setPosition(SX(x), SY(30));
        if (doubleExp && (c.entry == 32 || c.entry == 33)) {
            auto mark = addLabel(*entry, L("str6302"), 15, kColumnW / 2, 10, color_red);
            mark->setAnchorPoint({0.5, 0});
        }
        panel->addChild(entry, 1, c.entry);
        if (c.buy) {
            auto buy = plainButton("img/new00308.png");
            buy->setContentSize({SX(16), SY(16)});
            buy->setPosition(SX(x + 70), SY(36));
            // Order 2 places the purchase button above the entry button, which covers the same
            // spot at order 1. The lock anchor follows at 3 and the close button at 4.
            panel->addChild(buy, 2, c.buy);
        }
        auto lock = newPanel(c.lock, kColumnW + 10, 277, ZUDragNode::EnumFrameTypeRound);
        // The anchor is built for every column but its frame is hidden, so an unlocked column
        // shows nothing of it; setWindow adds the dark cover only where it is needed.
        lock->setFrameVisibled(false);
        lock->setPosition(SX(x - 5), SY(kColumnY - 9));
        panel->addChild(lock, 3, c.lock);
    }
    auto close = plainButton("img/new00123.pn");
    close->setContentSize({SX(24), SY(24)});
    close->setPosition(SX(448), SY(292));
    panel->addChild(close, 4, kCloseTag);
    wnd->addChild(panel, 0, kPanelTag);
    return wnd;
}

void challengeView::Window() {
    // When the screen does not open, nothing is bound. Otherwise wndClose is registered as the
    // release step that clears the stored reply.
    if (!m_screen.open<&challengeView::initControl, &challengeView::wndClose>(Screen::How::Frameless)) return;
    m_screen.bindEvent<&challengeView::showWin>();
    // The hub brings its own close button, tag 31, so the window's standard back button is hidden.
    if (auto wnd = m_screen.window()) wnd->setBackButtonVisibled(false);
    if (auto close = m_screen.at<ZUButton>(kClose)) {
        close->luaSetSelectorOnClicked(closer<&challengeView::m_screen>());
        close->setMusicPath("closeWindow.mp3");
        close->setTouchRectScale(4.0, 4.0);
    }
}

void challengeView::showWin(int, int event) {
    // The hub is filled only after the push has ended; until then the entry and purchase buttons
    // have no handlers.
    if (event == LuaControllerEventPushEnded) setWindow();
}

// Must run once for each window built: strips, counters and covers are added here without removing
// earlier ones, so a second run would stack them.
void challengeView::setWindow() {
    const std::string& plus = RES(kPlusImage);
    if (plus.empty()) return;
    for (const Column& c : kColumns) {
        if (c.buy)
            if (auto buy = m_screen.at<ZUButton>(panelPath(c.buy))) {
                buy->setBackgroundImage(plus);
                buy->luaSetSelectorOnClicked(on<&challengeView::BuyCheck>());
            }
        m_screen.bind<&challengeView::onCheck>(panelPath(c.entry));
    }
    for (size_t i = 0; i < kColumns.size(); ++i) {
        if (NodePtr picture = m_screen.find(panelPath(kColumns[i].picture))) getshowTip(*picture, kColumns[i]);
        drawCounters(i);
    }
    for (const Column& c : kColumns) {
        // The gate is checked only at this point and applied by covering the column and hiding its
        // buttons; onCheck and BuyCheck go by the tag alone. refreshView does not touch the
        // covers, so a challenge unlocked while the hub is open stays covered until the hub is
        // built again.
        if (luaIsUnlock(c.unlockType)) continue;
        if (NodePtr anchor = m_screen.find(panelPath(c.lock))) setLock(*anchor, c.level);
        if (NodePtr entry = m_screen.find(panelPath(c.entry))) entry->setIsVisible(false);
        if (c.buy)
            if (NodePtr buy = m_screen.find(panelPath(c.buy))) buy->setIsVisible(false);
    }
}

void challengeView::drawCounters(size_t column) {
    const Column& c = kColumns[column];
    NodePtr picture = m_screen.find(panelPath(c.picture));
    // A column past the end of the reply gets no counter. With three entries, columns 0 to 2 are
    // drawn and 3 and 4 stay blank.
    if (!picture || !Info || Info->MenuInfo.size() <= column) return;
    const stMenuInfo& e = Info->MenuInfo[column];
    if (c.box == Box::Remain) setResTimes(*picture, e.RemainTimes, false);
    else if (c.box == Box::Bought) setResTimes(*picture, e.BoughtTimes, true);
    if (c.lowerRow == Lower::Purchase) setBuyTimes(*picture, e.PurchaseTimes);
    else if (c.lowerRow == Lower::Remain) setBuyTimes(*picture, e.RemainTimes);
}

// Old counters are removed first because drawCounters only adds, and new digits would otherwise
// lie over the old ones. With no stored reply the counters are cleared and stay away.
void challengeView::refreshView() {
    for (const Column& c : kColumns)
        if (NodePtr picture = m_screen.find(panelPath(c.picture))) {
            picture->removeChildByTag(kBoxTag);
            picture->removeChildByTag(kLowerTag);
        }
    if (!Info) return;
    for (size_t i = 0; i < kColumns.size(); ++i) drawCounters(i);
}

// Both columns show the same count. Info is not updated, so a later refreshView goes back to the
// numbers of the last menu reply.
void challengeView::refreshHufuTimes(uint32_t count) {
    for (int tag : {7, 8})
        if (NodePtr picture = m_screen.find(panelPath(tag))) {
            picture->removeChildByTag(kBoxTag);
            setResTimes(*picture, static_cast<int32_t>(count), false);
        }
}

void challengeView::onCheck(int tag) {
    switch (tag) {
        case 32:
            // The instance type is set before the copy window opens, so it is already in place
            // while that window is being built.
            BattleTeam::setTempInstanceType(2);
            showGameCopyWnd(2);
            GameCopySendUnparalleledMsg();
            break;
        case 33:
            BattleTeam::setTempInstanceType(3);
            showGameCopyWnd(3);
            break;
        case 34:
            if (ZUTextureCache* cache = ZUTextureCache::getSingleton()) cache->removeUnusedTextures();
            GuidePoint_LuaAddCount(8, 1);
            ArenaController_openWnd();
            break;
        case 35: DuelTemple_sendHeroData(); break;
        case 36: Through_sendOpenWndInfo(0); break;
        // An unknown tag returns without closing; every handled entry falls through to the close
        // below, after its own window or request has been started.
        default: return;
    }
    m_screen.close();
}

void challengeView::BuyCheck(int tag) {
    switch (tag) {
        case 18: challengeView_sendBuyData(kBuyEliteTimes); break;
        case 28: challengeView_sendBuyByHufuMsg(); break;
        case 29:
            challengeView_sendBuyByHufuMsg();
            // With its flag lowered, this purchase does not hold back the next menu reply, which
            // may then open or refresh the hub. The Through purchase below does the same with its
            // own flag.
            g_DuelTemple_bBuyTimes_false();
            break;
        case 30:
            challengeView_sendBuyData(kBuyThroughTimes);
            g_Through_bBuyTimes_false();
            break;
        default: break;
    }
}

void challengeView::wndClose() {
    // Back to the state before the first reply, so the next menu info is treated as a first fill
    // again.
    m_Value = 0;
    Info.reset();
    GuidePoint_FreeChData();
}
