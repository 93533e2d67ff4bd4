// The guild hub and the guild window (module `SocietyControllScreen`).
//
// The hub is the one handler of _MSG_TRIBE replies: it reads the 16-bit sub-action and hands the
// rest of the body to the feature that owns it, by the routing table below (a sub-action it does
// not list is left unread). Besides routing it keeps the bright flag: 84 lights the guild button
// of the main screen, 85 puts it out.
//
// The guild window 8012 takes its page set from the hero's guild position when it opens: without
// a guild the other guilds (page 0) and the creation page (1); in a guild the main page (0), the
// activities (1, which asks the campaign list; the list then replaces this window by the activity
// window) and the other guilds (2).
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/layer.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/tips.h"
#include "layer/guide/guide.h"
#include "layer/guild/guild.h"
#include "layer/guild/society.h"
#include "layer/guildwar/guildwar.h"
#include "layer/hud/hud.h"
#include "layer/team/team.h"

#include <array>

namespace {

constexpr const char* kWndTitle = "img/new00428.png";
constexpr int kLargeTabs = 1;
constexpr TagPath kTabs{"801201"};

BattleTeam5::CorpsMember readInviteMember(ZUDataTransStream& s) {
    BattleTeam5::CorpsMember m;
    m.idMember = s.readInt();
    s.readText(m.szName);
    m.usLevel = s.readShort();
    m.ucOnline = s.readByte();
    m.nReputation = s.readInt();
    return m;
}

stJoininfo readJoinInfo(ZUDataTransStream& s) {
    stJoininfo j;
    j.byType = static_cast<uint8_t>(s.readByte());
    j.nFacePhoto = s.readInt();
    s.readText(j.szName);
    return j;
}

// The guild window and the settings window go (leaving, dismissal, being kicked).
void closeGuildWindows() {
    close_SocietyScreen();
    close_SocietySetScreen();
}

void postOn(uint32_t id, ZUDataTransStream& s) {
    if (LuaData* data = LuaData::getSingleton()) data->setDataTransStream(id, &s);
}

// ---- the invite list and the sworn oath, read whole by the hub

void readInvitePart(ZUDataTransStream& s, uint32_t subAction) {
    // tMsg_Info25: the members read whole are handed on, a cut one is not.
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    std::vector<BattleTeam5::CorpsMember> part;
    readRecords(s, count, part, readInviteMember);
    BattleTeam5::prossInviteSociatyMember(part, subAction == MSG_INVITE_SOCIATY_MEMBER_LIST_END);
}

void readSworn(ZUDataTransStream& s) {
    stRapplezinfo r;
    r.usNum = static_cast<uint16_t>(s.readShort());
    r.byIsIn = static_cast<uint8_t>(s.readByte());
    if (s.isShort()) return;
    if (!readAllRecords(s, r.usNum, r.stJoin, readJoinInfo)) return;  // a cut record
    TaoyuanSworn::setTaoyuanSwornData(r);
}

// What the hub does with the waiting indicator around a route.
enum class Wait : uint8_t {
    Kept,          // left as it is
    ClosedAfter,   // closed once the route has run
    ClosedBefore,  // closed before the route runs
    ByHandler,     // the route's handler closes it
};

using Route = void (*)(ZUDataTransStream& body, uint32_t subAction);

struct TribeRoute {
    uint16_t subAction;
    Route route;
    Wait wait;
};

void setBright(bool on);
void reopenGuildWindow();

// One row per routed sub-action. The replies to leaving, dismissal, a kick, a vote and the sworn
// oath close the indicator too (their requests showed it and nothing else would take it down); a
// new guild closes it before the window is opened again, which asks afresh.
constexpr std::array kTribeRoutes{
    TribeRoute{11, [](ZUDataTransStream& s, uint32_t) { processSocietyInfo_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{12, [](ZUDataTransStream& s, uint32_t) { processSocietyMemberList_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{29, [](ZUDataTransStream& s, uint32_t) { processJournal_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{57, [](ZUDataTransStream& s, uint32_t) { processsSocietyInfo_societyOtherInfoScreen(s); },
               Wait::ClosedAfter},
    TribeRoute{58, [](ZUDataTransStream& s, uint32_t) { processSocietyMemberList_societyOtherInfoScreen(s); },
               Wait::ClosedAfter},
    TribeRoute{13, [](ZUDataTransStream& s, uint32_t) { processSocietyMemberUpdate_societyMain(s); }, Wait::ByHandler},
    TribeRoute{30, [](ZUDataTransStream& s, uint32_t) { processsActivityList_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{61, [](ZUDataTransStream& s, uint32_t) { showPartActivityInfo(s); }, Wait::ClosedAfter},
    TribeRoute{14, [](ZUDataTransStream& s, uint32_t) { processApplyList_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{17, [](ZUDataTransStream& s, uint32_t) { processDeleteApplyList_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{6, [](ZUDataTransStream& s, uint32_t) { processOtherList_SocietyCreateScreen(s); }, Wait::ClosedAfter},
    TribeRoute{28, [](ZUDataTransStream& s, uint32_t) { processUpdate_SocietyCreateScreen(s); }, Wait::ClosedAfter},
    TribeRoute{62,
               [](ZUDataTransStream& s, uint32_t) {
                   open_societyLotteryScreen();
                   processSocietyLotteryMsg_societyLotteryScreen(s);
               },
               Wait::Kept},
    TribeRoute{63, [](ZUDataTransStream& s, uint32_t) { processSocietyCardList_societyLotteryScreen(s); },
               Wait::ClosedAfter},
    TribeRoute{64, [](ZUDataTransStream& s, uint32_t) { processSocietyRankList_societyLotteryScreen(s); },
               Wait::ClosedAfter},
    TribeRoute{65,
               [](ZUDataTransStream& s, uint32_t) {
                   open_lotteryScreen();
                   processLotteryMsg_lotteryScreen(s);
               },
               Wait::ClosedAfter},
    TribeRoute{66, [](ZUDataTransStream& s, uint32_t) { processCardList_lotteryScreen(s); }, Wait::ClosedAfter},
    TribeRoute{67, [](ZUDataTransStream& s, uint32_t) { processChanageAward_lotteryScreen(s); }, Wait::ClosedAfter},
    TribeRoute{1, [](ZUDataTransStream&, uint32_t) { closeGuildWindows(); }, Wait::ClosedAfter},
    TribeRoute{3, [](ZUDataTransStream&, uint32_t) { closeGuildWindows(); }, Wait::ClosedAfter},
    TribeRoute{4,
               [](ZUDataTransStream& s, uint32_t) {
                   const uint32_t id = s.readInt();
                   if (s.isShort()) return;
                   const Hero* hero = Hero::getSingleton();
                   if (hero && id == hero->getID()) closeGuildWindows();
                   else processDeleteMember_societyMain(id);
               },
               Wait::ClosedAfter},
    TribeRoute{7, [](ZUDataTransStream& s, uint32_t) { processCreateSocietyInfo_societyCreate(s); }, Wait::ClosedAfter},
    TribeRoute{8,
               [](ZUDataTransStream&, uint32_t) { reopenGuildWindow(); },
               Wait::ClosedBefore},
    TribeRoute{60, [](ZUDataTransStream& s, uint32_t) { processAccuse_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{55, [](ZUDataTransStream& s, uint32_t) { postOn(LuaData_MSG_SOCIATY_SIGN_GAME_INFO, s); }, Wait::Kept},
    TribeRoute{56, [](ZUDataTransStream& s, uint32_t) { postOn(LuaData_MSG_SOCIATY_SIGN_GAME_LIST, s); }, Wait::Kept},
    TribeRoute{41, [](ZUDataTransStream& s, uint32_t) { postOn(LuaData_SOCIATY_BOSS_TIME_LIST, s); }, Wait::Kept},
    TribeRoute{38, [](ZUDataTransStream& s, uint32_t) { Rappalz_processRappelzSuceed(s); }, Wait::ClosedAfter},
    TribeRoute{49,
               [](ZUDataTransStream& s, uint32_t) {
                   const uint32_t seconds = s.readInt();
                   if (!s.isShort()) setFeatCountDown(seconds);
               },
               Wait::ClosedAfter},
    TribeRoute{77, [](ZUDataTransStream& s, uint32_t) { readSworn(s); }, Wait::ClosedAfter},
    TribeRoute{78, [](ZUDataTransStream& s, uint32_t) { readSworn(s); }, Wait::ClosedAfter},
    TribeRoute{71, [](ZUDataTransStream& s, uint32_t) { ArmyTraining_Window(s); }, Wait::ClosedAfter},
    // The invite list goes out without the indicator: its parts leave it alone.
    TribeRoute{80, [](ZUDataTransStream& s, uint32_t sub) { readInvitePart(s, sub); }, Wait::Kept},
    TribeRoute{86, [](ZUDataTransStream& s, uint32_t sub) { readInvitePart(s, sub); }, Wait::Kept},
    TribeRoute{81, [](ZUDataTransStream& s, uint32_t) { processSocietyInfo_societyMain(s); }, Wait::ClosedAfter},
    TribeRoute{84, [](ZUDataTransStream&, uint32_t) { setBright(true); }, Wait::Kept},
    TribeRoute{85, [](ZUDataTransStream&, uint32_t) { setBright(false); }, Wait::Kept},
    TribeRoute{87, [](ZUDataTransStream& s, uint32_t sub) { SocietyExpedition_processChargeMsg(s, static_cast<int>(sub)); },
               Wait::ClosedAfter},
    TribeRoute{88, [](ZUDataTransStream& s, uint32_t sub) { SocietyExpedition_processChargeMsg(s, static_cast<int>(sub)); },
               Wait::ClosedBefore},
    TribeRoute{94, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition5::recvBiddingInfo(s); }, Wait::ByHandler},
    TribeRoute{95, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition5::recvBiddingInfoEnd(s); }, Wait::ByHandler},
    TribeRoute{96, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition4::recvBiddingInfo(s); }, Wait::ByHandler},
    TribeRoute{97, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition4::recvBiddingInfoEnd(s); }, Wait::ByHandler},
    TribeRoute{98, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition5::recvUpdateInfo(s); }, Wait::ByHandler},
    TribeRoute{99, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition4::recvUpdateInfo(s); }, Wait::ByHandler},
    TribeRoute{91, [](ZUDataTransStream& s, uint32_t) { SocietyExpedition_refreshMsg(s); }, Wait::ClosedBefore},
};

class SocietyControllScreen : public Module {
public:
    void load() override;

    void open_SocietyScreen();
    void close() { m_wnd.close(); }
    void reopen();
    std::shared_ptr<ZUWindow> societyWindow();
    bool isBright() const { return m_isBright; }
    void setBright(bool on) { m_isBright = on; }
    void receiveTribeMsg();

private:
    void multiTabAction();
    void ctrlEvent8012(int tag, int event);
    void windowClosed();
    void removeAllData();

    Screen m_wnd{kSocietyWndTag};
    std::optional<int> m_rankType;
    std::optional<int> pIndex;
    bool m_isBright = false;
};

SocietyControllScreen* hub() { return layerModule<SocietyControllScreen>(); }

void setBright(bool on) {
    setLightEfficiency(UNLOCK_TYPE_TRIBE, on);
    if (SocietyControllScreen* m = hub()) m->setBright(on);
}

void reopenGuildWindow() {
    if (SocietyControllScreen* m = hub()) m->reopen();
}

void SocietyControllScreen::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&SocietyControllScreen::receiveTribeMsg>(), _MSG_TRIBE, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("SocietyControllScreen_Open", [] { SocietyControllScreen_Open(); });
        host->registerEntry("societyMain_refreshInfo", [] { societyMain_refreshInfo(); });
    }
}

void SocietyControllScreen::receiveTribeMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    for (const TribeRoute& r : kTribeRoutes) {
        if (r.subAction != sub) continue;
        if (r.wait == Wait::ClosedBefore) CloseWaitWnd();
        r.route(*s, sub);
        if (r.wait == Wait::ClosedAfter) CloseWaitWnd();
        return;
    }
    subActionNotHandled();
}

// ---- the guild window

std::shared_ptr<ZUWindow> SocietyControllScreen::societyWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kSocietyWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string& title = RES(kWndTitle); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

void SocietyControllScreen::open_SocietyScreen() {
    if (!m_wnd.open<&SocietyControllScreen::societyWindow, &SocietyControllScreen::windowClosed>(Screen::How::Push)) return;
    m_wnd.bindEvent<&SocietyControllScreen::ctrlEvent8012>();

    const Hero* hero = Hero::getSingleton();
    if (!hero) return;
    m_rankType = hero->getRank();
    const bool member = *m_rankType != kRankNone;

    std::array<NodePtr, 3> pages;
    for (int tag = 0; tag < 3; ++tag) {
        auto p = ZUDragNode::node();
        p->setFrameType(ZUDragNode::EnumFrameTypeTip2);
        p->setDragEnabled(false);
        p->setContentSize({SX(480 * 0.96), SY(320 * 0.82)});
        p->setPosition(SX(480 * 0.02), SY(5));
        p->setTag(tag);
        pages[static_cast<size_t>(tag)] = p;
    }
    auto tabs = ZUMultiPage::pageWithType(kLargeTabs);
    tabs->setContentSize({SX(480), SY(320)});
    tabs->addPage(pages[0]);
    tabs->addPage(pages[1]);
    if (member) tabs->addPage(pages[2]);
    struct Titles {
        std::array<const char*, 3> images, texts;
    };
    // The activities tab's text title is the activities' own name.
    static constexpr Titles kNoGuild{{"img/new00379.png", "img/new00369.png", nullptr}, {"str8061", "str8043", nullptr}};
    static constexpr Titles kInGuild{{"img/new00435.png", "img/new00548.png", "img/new00379.png"},
                                     {"str8060", "str8062", "str8061"}};
    const Titles& t = member ? kInGuild : kNoGuild;
    const int count = member ? 3 : 2;
    bool images = true;
    for (int i = 0; i < count; ++i) images = images && !RES(t.images[static_cast<size_t>(i)]).empty();
    for (int i = 0; i < count; ++i)
        tabs->setTitleAtPage(i, images ? RES(t.images[static_cast<size_t>(i)]) : L(t.texts[static_cast<size_t>(i)]));
    tabs->selectPageWithIndex(0);  // before the handler: page 0 is built below
    tabs->luaSetSelectorOnPageSelected(on<&SocietyControllScreen::multiTabAction>());
    m_wnd.window()->addChild(tabs, 0, kSocietyTabsTag);

    if (member) open_SocietyMainScreen(pages[0]);
    else open_otherSocietyListWnd(pages[0]);
}

void SocietyControllScreen::multiTabAction() {
    auto tabs = m_wnd.at<ZUMultiPage>(kTabs);
    if (!tabs || !m_rankType) return;
    const int index = tabs->selectedPageIndex();
    if (*m_rankType == kRankNone) {
        if (index == 1) open_SocietyCreateScreen(tabs->getPageWithTag(1));
        return;
    }
    if (index == 0) {
        if (NodePtr list = tabs->getPageWithTag(1)) list->removeAllChildrenWithCleanup(true);
        removeAllData_otherSocietyListLayer();
        pIndex = 0;
    } else if (index == 1) {
        if (!pIndex) pIndex = 0;
        SocietyMainLayer_activityButtonAction();
    } else if (index == 2 && pIndex != 2) {
        open_otherSocietyListWnd(tabs->getPageWithTag(2));
        pIndex = 2;
    }
}

void SocietyControllScreen::ctrlEvent8012(int, int event) {
    if (event == LuaControllerEventPushEnded) showGuideStep(GUIDE_TYPE_GUILD, -1);
}

// A new guild: the window goes and opens again for the new position, its pages' state cleared
// first (the closed window's own hook runs only after the new window is up).
void SocietyControllScreen::reopen() {
    m_wnd.close();
    removeAllData();
    open_SocietyScreen();
}

void SocietyControllScreen::windowClosed() {
    // A window opened again since (a new guild) stands: the state is that window's.
    if (m_wnd.isOpen()) return;
    removeAllData();
}

void SocietyControllScreen::removeAllData() {
    removeAllData_SocietyMainLayer();
    removeAllData_otherSocietyListLayer();
    removeAllData_SocietyCreateLayer();
    m_rankType.reset();
    pIndex.reset();
}

}  // namespace

void open_SocietyScreen() {
    if (SocietyControllScreen* m = hub()) m->open_SocietyScreen();
}

void close_SocietyScreen() {
    if (SocietyControllScreen* m = hub()) m->close();
}

void SocietyControllScreen_Open() {
    open_SocietyScreen();
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getIdTribe() != 0) SocietyMainLayer_logButtonAction(4);
}

bool getBrightFlagForTribe() {
    const SocietyControllScreen* m = hub();
    return m && m->isBright();
}

LAYER_MODULE(SocietyControllScreen);
