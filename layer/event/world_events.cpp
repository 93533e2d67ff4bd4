/*
 * Collects the world events that arrive in parts and shows them as a window of rows, each button
 * fitted to the event's kind and state, the hero's level and the client version. A part is parsed
 * whole by recvWorldEvent and appended to stAllWorldEvent; below client 340 each part redraws the
 * list, from 340 on worldActivityInfoEnd does so once the reply is complete. Drawing runs through
 * init, addNode and buildRow. A click comes back through onEnterBtnClick with the kind as its tag,
 * or through a handler that applyButtonRule put in its place. Closing the window empties the
 * shared state.
 */
#include "layer/event/world_events.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/navigation.h"
#include "host/kit/texture_cache.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/boss/boss.h"
#include "layer/contest/contest.h"
#include "layer/daily/daily.h"
#include "layer/drill/drill.h"
#include "layer/escort/escort.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/guild/guild.h"
#include "layer/guildwar/guildwar.h"
#include "layer/stage/stage.h"

#include <algorithm>
#include <array>

LAYER_MODULE(yanwu2);

namespace {

// The free functions below test this for null and then do nothing, or return 0.
yanwu2* module() { return layerModule<yanwu2>(); }

constexpr int kBackgroundTag = 2;
// These start at 101 because the row's button joins the same background with its kind as the tag,
// and the kinds in the table below run from 1 to 33.
constexpr int kIconTag = 101, kTitleTag = 102, kUpperLineTag = 103, kLowerLineTag = 104;
constexpr int kRewardIconTag = 105, kRewardCaptionTag = 106, kSecondRewardIconTag = 107, kSecondRewardCaptionTag = 108;
constexpr int kGreyLook = 3, kNormalLook = 1;

// These kinds stand in the upper group whatever their state; other kinds get there by state 1.
bool firstGroupKind(uint32_t kind) {
    return kind == WORLDEVENT_TYPE_YANWUFIELD || kind == WORLDEVENT_TYPE_IKKITOUSEN || kind == WORLDEVENT_TYPE_CALLBOSS ||
           kind == WORLDEVENT_TYPE_CAMPAIGN;
}
// For these kinds the state text takes the place and tag of the decoration's lower line, so their
// table entry keeps lowerLine empty. With both set, two labels would lie on top of each other.
bool stateBelow(uint32_t kind) {
    return kind == 10 || kind == 17 || kind == WORLDEVENT_TYPE_YANWUFIELD || kind == WORLDEVENT_TYPE_PVPWAR ||
           kind == WORLDEVENT_TYPE_IKKITOUSEN || kind == WORLDEVENT_TYPE_CAMPAIGN;
}

// The decoration of a kind: icon, title picture, the lower line's text key (empty: the state
// text stands there) and the reward lines (a single one when the second is empty).
struct Reward {
    const char* icon;
    const char* caption;
};
// The kind is the key, and decorationOf takes the first match, so a second entry for the same kind
// would have no effect.
struct Decoration {
    uint32_t kind;
    const char* icon;
    const char* title;
    const char* lowerLine;
    Reward upper, lower;
};
// Unused strings are empty, not null, because buildRow reads their first character to decide what
// to draw.
constexpr Reward kNoReward{"", ""};
constexpr Reward kMoney{"img/2001001.png", "str0139"};
constexpr Reward kBossReward{"img/2001003.png", "str30121"};
constexpr Reward kEscortReward{"img/new00175.png", "str21044"};
const Decoration kDecorations[] = {
    {1, "active/new00870.png", "img/new00350.png", "str21039", kMoney, kBossReward},
    {2, "active/new00874.png", "img/new00786.png", "str21040", kMoney, kNoReward},
    {3, "active/new00872.png", "img/new00355.png", "str21039", kMoney, kBossReward},
    {4, "active/new00867.png", "img/new00285.png", "str21041", kMoney, kNoReward},
    {5, "active/new00873.png", "escort/new00842.png", "str21043", kEscortReward, kNoReward},
    {6, "active/new00873.png", "escort/new00842.png", "str21043", kEscortReward, kNoReward},
    {10, "active/new00869.png", "img/new00398.png", "", {"img/2001008.png", "str0138"}, {"jade/new00791.png", "str21090"}},
    {17, "active/new00869.png", "img/new00434.png", "", kMoney, kBossReward},
    {20, "yanwu/new00906.png", "yanwu/new00905.png", "", {"img/2001002.png", "str0192"}, kEscortReward},
    {21, "2.0/qunxiong/new00910.png", "2.0/qunxiong/new00909.png", "", kMoney, {"img/2001008.png", "str0138"}},
    {31, "2.0/tower/new01054.png", "2.0/tower/new01055.png", "", {"2.0/img/new01090.png", "str21158"},
     {"2.0/img/new01087.png", "str21159"}},
    {32, "2.2/invade/new01133.png", "2.2/invade/new01134.png", "str3396", kEscortReward, kNoReward},
    {33, "2.2/invade/new01133.png", "2.6/legion/new01224.png", "", kEscortReward, kNoReward},
};
// A kind missing from the table gives null. Its row then has no icon, title or rewards, but still
// gets its state text and goes through the button rule.
const Decoration* decorationOf(uint32_t kind) {
    for (const Decoration& d : kDecorations)
        if (d.kind == kind) return &d;
    return nullptr;
}

// The anchor lies at the left edge and half height, so x is where the text starts and y the middle
// of the line. Scaling happens in here; callers pass plain layout numbers.
std::shared_ptr<ZULabel> rowLabel(ZUNode& parent, const std::string& text, double x, double y, int tag) {
    auto label = ZULabel::labelWithStringFont(text, DEFAULT_FONT_NAME(), F(12));
    label->setColor(color_white);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(SX(x), SY(y));
    parent.addChild(label, 1, tag);
    return label;
}

void addReward(ZUNode& background, const Reward& reward, double y, int iconTag, int captionTag) {
    // A missing picture drops the icon alone; the caption is added all the same.
    if (auto icon = NewImageNode(reward.icon)) {
        icon->setScale(0.6);
        icon->setPosition(SX(300), SY(y));
        background.addChild(icon, 1, iconTag);
    }
    rowLabel(background, L(reward.caption), 315, y, captionTag);
}

// Without a hero the answer is no, and the caller goes on without asking about leaving a team.
bool inTeam() {
    const Hero* hero = Hero::getSingleton();
    return hero && (hero->iSATeamLeader() || hero->isATeamMember());
}

// Level 0 for a missing hero keeps the level-gated kinds switched off.
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

void setTextTitle(ZUButton& b, const char* key) {
    // buildRow has already given the button a picture title, so that is taken off before the text
    // goes on.
    b.setTitleImage("");
    b.setTitle(L(key));
    b.setTitleFontSize(F(12));
}
void setPictureTitle(ZUButton& b, const char* path) {
    // When the file is missing, the title the button already has stays.
    if (const std::string p = RES(path); !p.empty()) b.setTitleImage(p);
}

// The button rule of a kind (the handler stays the enter dispatch unless it names another).
void applyButtonRule(ZUButton& b, const stWorldEvent& e) {
    const uint32_t kind = e.usIndex, state = e.byType;
    const int level = heroLevel(), version = CLIENT_VERSION();
    // The button arrives in the grey look with onEnterBtnClick attached. A branch that does not
    // call normal leaves it grey, which by itself does not stop a click; off does that.
    auto normal = [&] { b.setButtonType(kNormalLook); };
    auto off = [&] { b.setIsTouchEnabled(false); };
    switch (kind) {
        case 10:
            // In state 0 the button can still be clicked but answers with a notice; in the other
            // states it keeps the enter dispatch.
            if (state == 0) {
                setTextTitle(b, "str21021");
                b.luaSetSelectorOnClicked(on<&yanwu2::levelTribeNoToEnter>());
            } else {
                setTextTitle(b, state == 1 ? "str21022" : "str3305");
                normal();
            }
            return;
        case 17:
            // States 3 and 4 refuse the touch. An unlisted state stays grey, yet its click still
            // goes to the enter dispatch.
            switch (state) {
                case 0:
                    setTextTitle(b, "str21021");
                    b.luaSetSelectorOnClicked(on<&yanwu2::levelTribeNoToEnter>());
                    return;
                case 1: setTextTitle(b, "str21022"), normal(); return;
                case 2: setTextTitle(b, "str21023"), normal(); return;
                case 3: setTextTitle(b, "str21024"), off(); return;
                case 4: setTextTitle(b, "str21028"), off(); return;
                default: setTextTitle(b, "str21020"); return;
            }
        case WORLDEVENT_TYPE_YANWUFIELD:
            // The level is checked before the version: at level 47 the button is off whatever the
            // client.
            if (level < 48) {
                setTextTitle(b, "str21087"), off();
                return;
            }
            setTextTitle(b, "str20158"), normal();
            // Three version ranges result. Below 335 the click shows str9236, from 335 to 339
            // gotoyanwu shows str9324, and from 340 on it goes in. The ClickHandler conversion
            // gives both arms of the conditional one type.
            b.luaSetSelectorOnClicked(version >= 335 ? ClickHandler(on<&yanwu2::gotoyanwu>()) : on<&yanwu2::yanwu_uplev>());
            return;
        case WORLDEVENT_TYPE_PVPWAR:
            // Below 340 only the handler changes, so the grey look and the picture title from
            // buildRow remain. From 340 on the enter dispatch stays attached and sends this kind's
            // query.
            if (version < 340) {
                b.luaSetSelectorOnClicked(on<&yanwu2::yanwu_uplev>());
                return;
            }
            if (level < 50) setTextTitle(b, "str9305"), off();
            else setTextTitle(b, "str20158"), normal();
            return;
        case WORLDEVENT_TYPE_IKKITOUSEN:
            // The same pattern with other limits: level 50 and client 340 here, level 60 and
            // client 345 for the next kind, client 360 and no level limit for the last.
            if (level < 50) {
                setTextTitle(b, "str9305"), off();
                return;
            }
            setTextTitle(b, "str20158"), normal();
            b.luaSetSelectorOnClicked(version >= 340 ? ClickHandler(on<&yanwu2::gotoyiqidq>()) : on<&yanwu2::yanwu_uplev>());
            return;
        case WORLDEVENT_TYPE_CALLBOSS:
            if (level < 60) {
                setTextTitle(b, "str3397"), off();
                return;
            }
            setTextTitle(b, "str20158"), normal();
            b.luaSetSelectorOnClicked(version >= 345 ? ClickHandler(on<&yanwu2::gotoDreadLord>()) : on<&yanwu2::yanwu_uplev>());
            return;
        case WORLDEVENT_TYPE_CAMPAIGN:
            setTextTitle(b, "str20158"), normal();
            b.luaSetSelectorOnClicked(version >= 360 ? ClickHandler(on<&yanwu2::gotoSocietyExpedition>())
                                                     : on<&yanwu2::yanwu_uplev>());
            return;
        default:
            // State 2 sets no title, so the picture from buildRow remains. A state above 3 hides
            // the button altogether.
            switch (state) {
                case 0:
                    setPictureTitle(b, "img/new00516.png");
                    b.luaSetSelectorOnClicked(on<&yanwu2::levelNoToEnter>());
                    return;
                case 1: normal(), setPictureTitle(b, "img/new00349.png"); return;
                case 2: off(); return;
                case 3: off(), setPictureTitle(b, "img/new00358.png"); return;
                default: b.setIsVisible(false); return;
            }
    }
}

void sendLeaveTeam() { Request(_MSG_TEAM, MSG_TEAM_LEAVE).send(false); }

}  // namespace

std::optional<stWorldEvent> readWorldEvent(ZUDataTransStream& s) {
    stWorldEvent e;
    // The reads follow the order of the fields in the message. One check after the last read
    // covers them all, so a cut event gives no value instead of one filled in part.
    e.usIndex = s.readShort();
    readAbsentText(s, e.szName);
    readAbsentText(s, e.szState);
    e.byType = s.readByte();
    e.usNeedLevel = s.readShort();
    e.dwPhoto = s.readInt();
    if (s.isShort()) return std::nullopt;
    return e;
}

void yanwu2_recvWorldEvent(ZUDataTransStream* dt) {
    if (auto* m = module()) m->recvWorldEvent(dt);
}
void yanwu2_init(int64_t byNum) {
    if (auto* m = module()) m->init(byNum);
}
void yanwu2_addNode(int64_t byNum) {
    if (auto* m = module()) m->addNode(byNum);
}
void set_stAllWorldEvent_nil() {
    if (auto* m = module()) m->clearEvents();
}
// Sends nothing: it returns the zero-based index of the last row in the upper group as addNode
// left it. Three such rows give 2; one or none gives 0.
int yanwu2_send_open() {
    auto* m = module();
    return m ? m->m_callboss_time : 0;
}
void yanwu2_send_close() {
    if (auto* m = module()) m->m_callboss_time = 0;
}
void yanwu2_open() { Request(_MSG_USERINFO, USERINFO_OPEN_WORLD_EVENT).send(); }

void yanwu2::load() {
    LAYER_NAME_IN(USERINFO_OPEN_WORLD_EVENT, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_JION_WORLD_EVENT, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_SERIOUS_EVENT_BEGIN, _MSG_USERINFO);
    LAYER_NAME_IN(USERINFO_OPEN_WORLD_EVENT_END, _MSG_USERINFO);
    // The end message is handled from the same version at which recvWorldEvent stops drawing by
    // itself. The two limits belong together: moved apart, some clients would draw twice or not at
    // all.
    if (CLIENT_VERSION() >= 340)
        if (LuaData* data = LuaData::getSingleton())
            data->luaSetSelectorOnRecvData(on<&yanwu2::worldActivityInfoEnd>(), LuaData_USERINFO_OPEN_WORLD_EVENT_END);
    if (Host* host = Host::current()) {
        host->registerEntry("yanwu2_open", [] { yanwu2_open(); });
        host->registerEntry("set_stAllWorldEvent_nil", [] { set_stAllWorldEvent_nil(); });
    }
}

// The list and its count are emptied together, because addNode adds to the count it finds and
// would otherwise go on from a stale one.
void yanwu2::clearEvents() {
    stAllWorldEvent.clear();
    news_time = 0;
}

void yanwu2::recvWorldEvent(ZUDataTransStream* dt) {
    // The wait ends before anything is checked, so a missing or cut reply does not leave the
    // indicator standing.
    CLOSE_WAIT();
    if (!dt) return;
    const uint32_t sent = dt->readByte();
    if (dt->isShort()) return;
    const uint32_t count = std::min(sent, kWorldEventPartCap);
    // The whole part is read before it joins the list, so a cut part adds nothing.
    std::vector<stWorldEvent> part;
    part.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto e = readWorldEvent(*dt);
        if (!e) return;
        part.push_back(std::move(*e));
    }
    // A count above the cap keeps the first hundred; the rest are left unread, and the reply is
    // traced as a cut one is.
    if (sent > count) runShort(*dt);
    const bool byEnd = CLIENT_VERSION() >= 340;
    // m_replyEnded says that the list held belongs to a finished reply. Parts of 40 and 30 add up
    // to 70 events; after the end message the following part starts again from an empty list.
    if (byEnd && m_replyEnded) clearEvents();
    m_replyEnded = false;
    stAllWorldEvent.insert(stAllWorldEvent.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    // Here the argument is this part's count, not the total: after parts of 40 and 30, news_time
    // has gone from 40 to 70.
    if (!byEnd) init(count);
}

void yanwu2::worldActivityInfoEnd() {
    CLOSE_WAIT();
    m_replyEnded = true;
    // Passes the length of the whole list. If the end message came twice, news_time would grow but
    // no rows would be added, as addNode stops at the list's length.
    init(static_cast<int64_t>(stAllWorldEvent.size()));
}

std::shared_ptr<ZUWindow> yanwu2::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kWorldEventWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string t = RES("active/new00866.pn"); !t.empty()) wnd->setTitleWithImage(t);
    return wnd;
}

void yanwu2::init(int64_t byNum) {
    // A freshly opened window gets its two top buttons here; later calls go straight on to redraw
    // the rows.
    if (!m_screen.isOpen()) {
        if (m_screen.open<&yanwu2::initControl, &yanwu2::releaseControl>()) {
            auto wnd = m_screen.window();
            auto top = [&](int tag, const char* title, double x, ClickHandler handler) {
                if (wnd->getChildByTag(tag)) return;
                auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
                b->setContentSize({SX(80), SY(26)});
                b->setTitle(L(title));
                b->setTitleFontSize(F(12));
                b->setPosition(SX(x), SY(290));
                b->luaSetSelectorOnClicked(std::move(handler));
                wnd->addChild(b, 2, tag);
            };
            top(kWorldEventListBtnTag, "str3546", 20, on<&yanwu2::onPopularityBtnClick>());
            top(kMajorEventBtnTag, "str3547", 105, on<&yanwu2::onGreatBtnClick>());
        }
    }
    addNode(byNum);
}

// byNum is added to the count held so far and may be negative. The list node is rebuilt from
// scratch at each call; without a window the count stays as it is.
void yanwu2::addNode(int64_t byNum) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // Signed 64-bit arithmetic lets the sum fall below zero before it is clamped: 3 with a byNum
    // of -5 gives 0, where size_t would wrap to a huge count.
    news_time = std::min(kWorldEventRowCap, static_cast<size_t>(std::max<int64_t>(0, int64_t(news_time) + byNum)));
    wnd->removeChildByTag(kWorldEventListTag, true);
    auto list = ZUListBox::boxWithWidthHeight(SX(463), SY(261));
    list->setPosition(SX(8), SY(15));
    wnd->addChild(list, 1, kWorldEventListTag);
    // If one of these four pictures is missing, no row gets a button.
    const bool buttonPictures = !RES("img/new00154.png").empty() && !RES("img/new00349.png").empty() &&
                                !RES("img/new00358.png").empty() && !RES("img/new00516.png").empty();
    m_callboss_time = 0;
    const size_t shown = std::min(news_time, stAllWorldEvent.size());
    int row = 0;
    // Two passes put state 1 and the first-group kinds on top and keep the received order within
    // each group. For ordinary kinds in states 0, 1, 0, 1 the rows show the second, fourth, first
    // and third event, tagged 1 to 4, and m_callboss_time ends at 1.
    for (size_t i = 0; i < shown; ++i) {
        const stWorldEvent& e = stAllWorldEvent[i];
        if (e.byType != 1 && !firstGroupKind(e.usIndex)) continue;
        ++row;
        m_callboss_time = row - 1;
        buildRow(*list, e, row, true, buttonPictures);
    }
    for (size_t i = 0; i < shown; ++i) {
        const stWorldEvent& e = stAllWorldEvent[i];
        // The exact opposite of the first pass's test. Changing one without the other would show
        // an event twice or lose it.
        if (e.byType == 1 || firstGroupKind(e.usIndex)) continue;
        buildRow(*list, e, ++row, false, buttonPictures);
    }
}

void yanwu2::buildRow(ZUListBox& list, const stWorldEvent& e, int rowTag, bool firstGroup, bool buttonPictures) {
    auto row = ZUNode::node();
    row->setContentSize({SX(450), SY(80)});
    row->setTag(rowTag);
    list.addItem(row);
    auto background = NewImageNode("active/new00868.png");
    // Without the background the row stays in the list as an empty strip, so the other rows keep
    // their tags and places.
    if (!background) return;
    background->setAnchorPoint(ANCHOR_CENTER);
    background->setPosition(SX(225), SY(40));
    row->addChild(background, 0, kBackgroundTag);
    if (const Decoration* d = decorationOf(e.usIndex)) {
        auto icon = NewImageNode(d->icon);
        auto title = NewImageNode(d->title);
        if (icon && title) {
            icon->setPosition(SX(40), SY(40));
            background->addChild(icon, 1, kIconTag);
            title->setPosition(SX(130), SY(55));
            background->addChild(title, 1, kTitleTag);
        }
        if (*d->lowerLine) rowLabel(*background, L(d->lowerLine), 90, 22, kLowerLineTag);
        // Two rewards share the height at 55 and 25; a single one sits between them at 40.
        if (*d->upper.icon && *d->lower.icon) {
            addReward(*background, d->upper, 55, kRewardIconTag, kRewardCaptionTag);
            addReward(*background, d->lower, 25, kSecondRewardIconTag, kSecondRewardCaptionTag);
        } else if (*d->upper.icon) {
            addReward(*background, d->upper, 40, kRewardIconTag, kRewardCaptionTag);
        }
        if (e.usIndex == WORLDEVENT_TYPE_PVPWAR) rowLabel(*background, L("str9297"), 90, 45, kUpperLineTag);
    }
    // The state text goes to y 22 for the kinds in stateBelow and to y 45 for the rest. The
    // call-boss kind gets an empty label there, so its state text is not shown.
    if (stateBelow(e.usIndex)) rowLabel(*background, e.szState, 90, 22, kLowerLineTag);
    else if (e.usIndex != WORLDEVENT_TYPE_PVPWAR)
        rowLabel(*background, e.usIndex == WORLDEVENT_TYPE_CALLBOSS ? std::string() : e.szState, 90, 45, kUpperLineTag);
    if (!buttonPictures) return;
    auto button = firstGroup ? ZUButton::button(ZUButton::EnumBtnType9Atlas) : ZUButton::button();
    button->setButtonType(kGreyLook);
    button->setContentSize({SX(70), SY(45)});
    setPictureTitle(*button, "img/new00356.png");
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(400), SY(40));
    // Attached before applyButtonRule, which may replace the handler, the look and the title. In
    // the reverse order its choices would be overwritten.
    button->luaSetSelectorOnClicked(on<&yanwu2::onEnterBtnClick>());
    applyButtonRule(*button, e);
    // The kind doubles as the tag, and that is how onEnterBtnClick learns which event was clicked.
    background->addChild(button, 2, static_cast<int>(e.usIndex));
}

void yanwu2::closeWindow() { m_screen.close(); }

// Handed to the screen on opening as the counterpart of initControl. With m_curIndex forgotten, a
// confirmation answered afterwards does nothing.
void yanwu2::releaseControl() {
    clearEvents();
    m_curIndex.reset();
    numberOne_clearSeriousEvent();
    yanwu2_send_close();
}

void yanwu2::onEnterBtnClick(int tag) {
    const auto kind = static_cast<uint32_t>(tag);
    switch (kind) {
        case WORLDEVENT_TYPE_WORLD_BOSS1:
        case WORLDEVENT_TYPE_WORLD_TREE:
        case WORLDEVENT_TYPE_WORLD_BOSS2:
            // The confirmation's callback is not told the kind, so it is kept here until the
            // answer comes.
            m_curIndex = kind;
            luashowConfirmationWindow(L("str9220"), WIN_YES, on<&yanwu2::onEnterSureBtnClick>());
            return;
        case WORLDEVENT_TYPE_WORLD_QUIZ:
            AnswerGuess::showAnswerGuessWnd();
            closeWindow();
            return;
        case WORLDEVENT_TYPE_ESCORT:
        case 6:
            // Below client 328 the escort has no entry here.
            if (CLIENT_VERSION() < 328) return;
            // A hero in a team is asked first; onSureEnteryabiao then leaves the team and does the
            // closing and opening.
            if (inTeam()) {
                luashowConfirmationWindow(L("str21209"), WIN_YES_NO, on<&yanwu2::onSureEnteryabiao>());
                return;
            }
            closeWindow();
            VanFood_OpenVanFoodWnd();
            return;
        case 17:
            if (inTeam()) {
                luashowConfirmationWindow(L("str21210"), WIN_YES_NO, on<&yanwu2::onSureEntershenyuan>());
                return;
            }
            // Unlike the escort and kind 10, this path does not close the window itself.
            clickto_onClickActivityBtnTwo();
            return;
        case 10:
            clickto_onApplyBtnClick();
            closeWindow();
            return;
        case WORLDEVENT_TYPE_PVPWAR: WarlordsFighter_sendOpenPvpWarInfo(); return;
        default: return;  // a kind without an entry of its own joins nothing
    }
}

void yanwu2::onEnterSureBtnClick(int) {
    // Empty once the window has been released. The request is built before closeWindow because
    // releaseControl resets the value it reads.
    if (!m_curIndex) return;
    Request(_MSG_USERINFO, USERINFO_JION_WORLD_EVENT).u16(*m_curIndex).u8(1).send();
    clearEvents();
    closeWindow();
}

void yanwu2::onSureEnteryabiao(int button) {
    // Button 1 is the consent; on another answer the hero keeps the team and the window stays
    // open.
    if (button != 1) return;
    sendLeaveTeam();
    closeWindow();
    VanFood_OpenVanFoodWnd();
}

void yanwu2::onSureEntershenyuan(int button) {
    if (button != 1) return;
    sendLeaveTeam();
    clickto_onClickActivityBtnTwo();
}

void yanwu2::gotoyanwu(int) {
    // The button leads here from client 335 on, so in practice this notice serves 335 to 339.
    if (CLIENT_VERSION() < 340) {
        showMessage(L("str9324"));
        return;
    }
    closeWindow();
    if (ZUTextureCache* cache = ZUTextureCache::getSingleton()) cache->removeUnusedTextures();
    yanwu_init();
}

void yanwu2::gotoyiqidq(int) {
    closeWindow();
    yiqidq_data();
}

void yanwu2::gotoDreadLord(int) {
    closeWindow();
    dreadLord_showDreadLordWnd(0);
}

void yanwu2::gotoSocietyExpedition(int) {
    closeWindow();
    SocietyExpedition_quitMapFunction();
}

// These three stand in for the enter dispatch on buttons that can be clicked but lead nowhere yet;
// each shows its own notice.
void yanwu2::levelNoToEnter(int) { showMessage(L("str3132")); }
void yanwu2::levelTribeNoToEnter(int) { showMessage(L("str3315")); }
void yanwu2::yanwu_uplev(int) { showMessage(L("str9236")); }

void yanwu2::onPopularityBtnClick(int) {
    auto wnd = m_screen.window();
    if (!wnd) return;
    if (auto list = at(wnd, kWorldEventListTag)) list->setIsVisible(true);
    if (auto list = find(wnd, kMajorEventListTag)) list->setIsVisible(false);  // built at its first showing
}

// Asks for the major events and leaves both lists as they are; the click itself switches nothing.
void yanwu2::onGreatBtnClick(int) { Request(_MSG_USERINFO, USERINFO_SERIOUS_EVENT_BEGIN).send(); }

// ---- the major-event row template

namespace {
// The row template needs no setup, so load is empty; the module serves to register the name
// yanwu4.
struct yanwu4Module : Module {
    void load() override {}
};
}  // namespace
LAYER_MODULE_NAMED(yanwu4Module, "yanwu4");

std::shared_ptr<ZUNode> yanwu4::initControl() {
    auto row = newPanel(1, 460, 76, ZUDragNode::EnumFrameTypeNone);
    row->setFrameVisibled(true);
    // A missing picture leaves out only itself. Tags 4, 5, 6, 8 and 10 are built in any case,
    // while 2, 3, 7 and 9 have to be checked before use.
    if (auto bg = NewImageNode("active/new00868.png")) {
        bg->setAnchorPoint(ANCHOR_CENTER);
        bg->setPosition(SX(230), SY(38));
        row->addChild(bg, 0, 2);
    }
    if (auto picture = NewImageNode("2.2/invade/new01133.png")) {
        picture->setPosition(SX(40), SY(38));
        row->addChild(picture, 1, 3);
    }
    rowLabel(*row, "  ", 90, 50, 4);
    rowLabel(*row, "  ", 90, 25, 5);
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(70), SY(45)});
    button->setTitle(L("str20158"));
    button->setTitleFontSize(F(12));
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(410), SY(38));
    row->addChild(button, 2, 6);
    if (auto reward = NewImageNode("img/new00175.png")) {
        reward->setPosition(SX(300), SY(50));
        row->addChild(reward, 1, 7);
    }
    rowLabel(*row, "  ", 300, 50, 8);
    if (auto reward = NewImageNode("img/new00175.png")) {
        reward->setPosition(SX(300), SY(25));
        row->addChild(reward, 1, 9);
    }
    rowLabel(*row, "  ", 315, 25, 10);
    return row;
}
