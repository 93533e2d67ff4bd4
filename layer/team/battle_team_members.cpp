// The held members of the player's battle team and the own-team panel (module `BattleTeam3`,
// panel 3 on page index 1 of window 7023) with its member cards (`BattleTeam4`). The members are
// held apart from the window: the main screen's team strip is drawn from them.
#include "layer/team/battle_team.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/main_interface.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"
#include "layer/hud/hud.h"

// Keeps the team's members in m_teamPlayId and mirrors them into the strip's faces and, while the
// panel stands, into one card per slot. Slot s, counted from 1, shows entry s - 1; the fourth
// entry has no slot. insertPlay, leavePlay and clearTeam change records and cards together and
// call redrawStrip, while initTeam draws the held records into the panel. The panel is built on
// demand and gets its handlers from TeamInit, which runs again when a new leader is named. Those
// handlers send requests or pass the click on to other modules.
LAYER_MODULE_NAMED(BattleTeamPanel, "BattleTeam3");

namespace {

BattleTeamPanel* module() { return layerModule<BattleTeamPanel>(); }
BattleTeamWnd* wndModule() { return layerModule<BattleTeamWnd>(); }

constexpr int kPanelTag = 3, kStageNameTag = 2, kCardTag = 1, kFirstSlotTag = 4, kSlots = 3;
// TeamInit walks these as kStageBtn + i for i from 0 to 5, so they must stay consecutive and in
// this order.
constexpr int kStageBtn = 12, kEnterBtn = 13, kChatBtn = 14, kInviteAllBtn = 15, kInviteBtn = 16, kQuitBtn = 17;
constexpr int kNameTag = 2, kLevelTag = 3, kGuildTag = 5, kStrengthTag = 6, kLeaderMarkTag = 7;
constexpr int kChatNodeTag = 2014;
constexpr double kCoolDown = 20, kChatShown = 45;
constexpr const char* kLeaderMark = "img/img5033.png";

uint32_t heroId() {
    const Hero* h = Hero::getSingleton();
    return h ? h->getID() : 0;
}
bool heroLeads() {
    const Hero* h = Hero::getSingleton();
    return h && h->iSATeamLeader();
}
// The team id is dropped at once, without waiting for a reply; the held members stay until
// leavePlay or clearTeam runs.
void sendLeave() {
    Request(_MSG_TEAM, MSG_TEAM_LEAVE).send();
    if (auto* w = wndModule()) w->setTeamId();
}

// Slots count from 1: slot 1 is tag 4, slot 3 is tag 6.
NodePtr slotOf(const NodePtr& panel, int slot) { return at(panel, kFirstSlotTag + slot - 1); }

// Does nothing on a card that has the mark already, so it may be called repeatedly. The mark is
// placed from the level label, which must be on the card first.
void putLeaderMark(const NodePtr& card) {
    if (!card || find(card, kLeaderMarkTag)) return;
    auto level = at<ZULabel>(card, kLevelTag);
    auto mark = NewImageNode(kLeaderMark);
    if (!level || !mark) return;
    mark->setAnchorPoint({1, 0.5});
    mark->setPosition(level->getPosition().x - SX(20), level->getPosition().y);
    card->addChild(mark, 0, kLeaderMarkTag);
}

// The member card (layout BattleTeam4) for a slot.
NodePtr newMemberCard(const BattleTeamPanel::Member& m, int slot) {
    auto card = ZUNode::node();
    card->setContentSize({SX(120), SY(205)});
    addLabel(*card, m.strName, 15, 60, 190, color_orange, kNameTag);
    addLabel(*card, "Lv." + std::to_string(m.level), 12, 60, 172, color_orange, kLevelTag);
    if (m.ucMemberType == 2) putLeaderMark(card);
    auto remove = ZUButton::button();
    if (const std::string image = RES("img/new00123.png"); !image.empty()) remove->setBackgroundImage(image);
    remove->setContentSize({SX(20), SY(20)});
    remove->setAnchorPoint({1, 1});
    remove->setPosition(SX(120), SY(205));
    remove->setTouchRectScale(3);
    remove->luaSetSelectorOnClicked(on<&BattleTeamPanel::onRemove>());
    // The player's id is the tag, which is how onRemove learns whose card was pressed.
    card->addChild(remove, 1, static_cast<int>(m.playId));
    addLabel(*card, m.szTribeName.empty() ? L("str9241") : m.szTribeName, 12, 60, 155, color_orange, kGuildTag);
    addLabel(*card, L("str3015") + L("colon") + std::to_string(m.dwStrength), 12, 60, 138, color_orange, kStrengthTag);
    if (auto base = NewImageNode("img/new00305.png")) {
        base->setPosition(SX(60), SY(30));
        card->addChild(base);
    }
    // Without a parser or a figure for the lookface the card is still returned, just without
    // figure and touch area.
    if (LookfaceParser* looks = LookfaceParser::getSingleton())
        if (auto figure = looks->getAnimationByLookfaceAndIndex(static_cast<int>(m.photo), dirAction_Stand)) {
            figure->setAnchorPoint({0.5, 0});
            figure->setPosition(SX(60), SY(30));
            card->addChild(figure);
            // Dividing by the scale turns the figure's size back into layout units: with SX(1) at
            // 2, a figure 120 wide gives 60. The slot number goes along for onFigure.
            auto touch = newTouchArea(figure->getContentSize().width / SX(1), figure->getContentSize().height / SY(1), slot,
                                      on<&BattleTeamPanel::onFigure>());
            touch->setAnchorPoint({0.5, 0});
            touch->setPosition(SX(60), SY(30));
            card->addChild(touch);
        }
    return card;
}

}  // namespace

// ---- the face

const BattleTeam3::TeamPlayList& BattleTeam3::getteamPlayInfo() {
    static const TeamPlayList kNone{};
    auto* m = module();
    return m ? m->m_faces : kNone;
}
void BattleTeam3::setGameCopyIndex(std::optional<int> position) {
    if (auto* m = module()) m->m_gameCopyIndex = position;
}
std::optional<int> BattleTeam3::getGameCopyIndex() {
    auto* m = module();
    return m ? m->m_gameCopyIndex : std::nullopt;
}
void BattleTeam3::init() {
    if (auto* m = module()) m->init();
}
void BattleTeam3_refreshChatNode() {
    if (auto* m = module()) m->refreshChatNode();
}

// ---- the module

void BattleTeamPanel::load() {
    if (Host* host = Host::current()) host->registerEntry("BattleTeam3_refreshChatNode", ::BattleTeam3_refreshChatNode);
}

// Null when a link is missing: the window module, its page control, the page or the panel itself.
// insertPlay, leavePlay and clearTeam then work on the records alone.
NodePtr BattleTeamPanel::panel() const {
    auto* w = wndModule();
    auto pages = w ? w->pages() : nullptr;
    NodePtr page = pages ? pages->getPageWithIndex(1) : nullptr;
    return find(page, kPanelTag);  // built when the team's page first shows a member
}

// Makes the nodes only: the buttons have no handlers and the stage name is empty until init runs.
NodePtr BattleTeamPanel::initControl() {
    auto p = ZUNode::node();
    p->setContentSize({SX(480), SY(320)});
    if (auto caption = NewImageNode("img/new00067.png")) {
        caption->setPosition(SX(40), SY(280));
        p->addChild(caption, 0, 1);
    }
    addLabel(*p, "", 12, 120, 280, color_green, kStageNameTag);
    for (int i = 0; i < kSlots; ++i) {
        auto slot = newPanel(kFirstSlotTag + i, 120, 205, ZUDragNode::EnumFrameTypeLine);
        slot->setPosition(SX(20 + 130 * i), SY(60));
        p->addChild(slot, 0, kFirstSlotTag + i);
    }
    const std::pair<int, const char*> titled[] = {{kStageBtn, "str6153"}, {kEnterBtn, "str6154"}, {kInviteAllBtn, "str9237"},
                                                  {kInviteBtn, "str9238"}, {kQuitBtn, "str9239"}};
    double y = 270;
    for (auto [tag, key] : titled) {
        auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        b->setContentSize({SX(70), SY(28)});
        b->setPosition(SX(400), SY(y));
        setZUButtonTitle(b, L(key));
        p->addChild(b, 1, tag);
        y -= 40;
    }
    auto chat = ZUButton::button();
    if (const std::string image = RES("MainInterfaceImg/5000.png"); !image.empty()) chat->setBackgroundImage(image);
    chat->setPosition(SX(400), SY(40));
    p->addChild(chat, 1, kChatBtn);
    return p;
}

NodePtr BattleTeamPanel::TeamInit(bool leader) {
    NodePtr p = panel();
    if (!p) return nullptr;
    std::shared_ptr<ZUButton> b[6];
    // All six are looked up before any is changed, so a panel lacking one keeps its buttons as
    // they were.
    for (int i = 0; i < 6; ++i) {
        b[i] = at<ZUButton>(p, kStageBtn + i);
        if (!b[i]) return p;
    }
    // The first button has two roles: the leader chooses the stage with it, another member leaves
    // the team. Title and handler are set together on each run so that they still match after a
    // change of leader.
    b[0]->setIsVisible(true);
    setZUButtonTitle(b[0], L(leader ? "str6153" : "str9240"));
    if (leader) {
        b[0]->luaSetSelectorOnClicked([](int) {
            if (auto* w = wndModule()) w->onClickedType(6);
        });
    } else {
        b[0]->luaSetSelectorOnClicked(on<&BattleTeamPanel::askLeave>());
    }
    b[1]->setIsVisible(leader);
    b[5]->setIsVisible(leader);
    b[1]->luaSetSelectorOnClicked([](int) {
        if (auto* w = wndModule()) w->onClickedType(7);
    });
    b[2]->luaSetSelectorOnClicked([](int) {
        if (auto mi = getMainInterface()) {
            mi->onClickChat(kChatNodeTag);
            if (Hero* h = Hero::getSingleton()) h->stopAutoMove();
        }
    });
    b[3]->luaSetSelectorOnClicked(on<&BattleTeamPanel::inviteAll>());
    b[4]->luaSetSelectorOnClicked(on<&BattleTeamInvite::showInviteFriendsWnd>());
    b[5]->luaSetSelectorOnClicked([](int) { Request(_MSG_TEAM, MSG_TEAM_QUIT).send(false); });
    return p;
}

void BattleTeamPanel::askLeave() {
    luashowConfirmationWindow(L("str6188"), WIN_YES_NO, [](int button) {
        if (button == 1) sendLeave();
    });
}

void BattleTeamPanel::init() {
    TeamInit(heroLeads());
    NodePtr p = panel();
    if (!p) return;
    if (auto l = at<ZULabel>(p, kStageNameTag)) {
        auto* w = wndModule();
        l->setString(w ? w->getCurTeamCopyName().value_or("") : "");
        l->setColor(color_green);
    }
}

void BattleTeamPanel::redrawStrip() {
    // Copies entry for entry, so a gap in the team stays a gap in the strip. A face is given id,
    // photo and name but no member type, which is why improveCaptain needs no redraw.
    for (size_t i = 0; i < m_teamPlayId.size(); ++i) {
        if (const auto& m = m_teamPlayId[i]) {
            m_faces[i] = BattleTeam3::stTeamPlayInfo{m->playId, static_cast<int>(m->photo), m->strName};
        } else {
            m_faces[i].reset();
        }
    }
    MainInterface_teamPlay();
}

void BattleTeamPanel::clearTeam() {
    for (auto& e : m_teamPlayId) e.reset();
    redrawStrip();
    if (NodePtr p = panel())
        for (int s = 1; s <= kSlots; ++s)
            if (NodePtr slot = slotOf(p, s)) slot->removeChildByTag(kCardTag);
}

void BattleTeamPanel::initTeam() {
    bool any = false;
    for (const auto& e : m_teamPlayId) any = any || e.has_value();
    if (!any) return;
    // insertPlay writes m_teamPlayId, so the loop reads from a copy.
    const auto held = m_teamPlayId;
    for (int i = 0; i < 4; ++i)
        if (held[i]) insertPlay(*held[i], i + 1);
    init();
}

// Without an entry the member is new, and an id already held is ignored. With one, a held record
// is drawn again in its own place, so that test is skipped.
void BattleTeamPanel::insertPlay(const Member& m, std::optional<int> entry) {
    if (!entry)
        for (const auto& e : m_teamPlayId)
            if (e && e->playId == m.playId) return;
    if (m.playId == heroId()) TeamInit(heroLeads());
    auto* w = wndModule();
    auto pages = w ? w->pages() : nullptr;
    if (pages && !panel()) {
        if (NodePtr page = pages->getPageWithIndex(1)) {
            page->addChild(initControl(), 0, kPanelTag);
            init();
            if (m.playId == heroId()) TeamInit(heroLeads());
        }
    }
    NodePtr p = panel();
    // With no panel the record takes the first free entry and waits for initTeam to draw it; with
    // all four taken it is not kept.
    if (!p) {
        for (auto& e : m_teamPlayId)
            if (!e) {
                e = m;
                break;
            }
        redrawStrip();
        return;
    }
    // 0 means no slot. A new member gets the first slot without a card: with slots 1 and 3 filled,
    // slot 2. Entry 4 has no slot, so its record is left as it stands and no card is drawn.
    int slot = 0;
    if (entry) {
        slot = *entry <= kSlots ? *entry : 0;
    } else {
        for (int s = 1; s <= kSlots && !slot; ++s)
            if (NodePtr n = slotOf(p, s); n && !find(n, kCardTag)) slot = s;
    }
    NodePtr slotNode = slot ? slotOf(p, slot) : nullptr;
    if (!slotNode) return;
    slotNode->removeChildByTag(kCardTag);
    slotNode->addChild(newMemberCard(m, slot), 0, kCardTag);
    m_teamPlayId[slot - 1] = m;
    redrawStrip();
}

void BattleTeamPanel::leavePlay(uint32_t id) {
    // The hero's own leaving ends the whole team on this side; the loop below then finds nothing
    // left to remove.
    if (id == heroId()) {
        clearTeam();
        if (auto* w = wndModule()) {
            w->setTeamId();
            if (w->m_screen.isOpen()) w->showPage(0);
        }
    }
    // Members behind the one leaving do not move up; the gap is open to the next insertPlay.
    for (int i = 0; i < 4; ++i)
        if (m_teamPlayId[i] && m_teamPlayId[i]->playId == id) {
            m_teamPlayId[i].reset();
            redrawStrip();
            if (NodePtr slot = i < kSlots ? slotOf(panel(), i + 1) : nullptr) slot->removeChildByTag(kCardTag);
            break;
        }
}

void BattleTeamPanel::improveCaptain(uint32_t id) {
    NodePtr p = panel();
    if (p)
        if (auto l = at<ZULabel>(p, kStageNameTag)) {
            auto* w = wndModule();
            l->setString(w ? w->getCurTeamCopyName().value_or("") : "");
            l->setColor(color_green);
        }
    for (int i = 0; i < 4; ++i)
        if (m_teamPlayId[i] && m_teamPlayId[i]->playId == id) {
            // The record changes even without a panel, so a card made later carries the mark too.
            m_teamPlayId[i]->ucMemberType = 2;
            if (NodePtr slot = i < kSlots ? slotOf(p, i + 1) : nullptr) putLeaderMark(find(slot, kCardTag));
            break;
        }
    // Decided by the id given, not by heroLeads(), so the buttons do not depend on whether the
    // hero's own state has changed yet.
    if (p) TeamInit(id == heroId());
}

void BattleTeamPanel::onRemove(int tag) {
    const auto id = static_cast<uint32_t>(tag);
    // On the hero's own card the remove button means leaving; on another's it asks for that
    // player's removal.
    if (id == heroId()) {
        sendLeave();
    } else {
        Request(_MSG_TEAM, MSG_TEAM_KICKOUT).u32(id).send(false);
    }
}

void BattleTeamPanel::onFigure(int slot) {
    if (slot < 1 || slot > 4) return;
    const auto& m = m_teamPlayId[slot - 1];
    if (!m || m->playId == heroId()) return;
    RankInterface::dailWindow(m->playId, m->strName);
}

void BattleTeamPanel::inviteAll() {
    auto* w = wndModule();
    // An unset count does not equal 3, so an unknown number does not hold the invitation back.
    if (w && w->BattleTeam_getTeamNum() == 3u) {
        showMessage(L("str3365"));
        return;
    }
    // Both refusals return before the timer starts, so pressing during the wait does not lengthen
    // it.
    if (m_coolDown.running()) {
        showMessage(L("str3037"));
        return;
    }
    m_coolDown.start({}, kCoolDown, true);  // it only has to end
    Request(_MSG_TEAM, MSG_TEAM_ALLCLOTHING_INVITE).send(false);
}

namespace {
NodePtr chatNode() {
    // Goes down by tags: window 7023, page control 1, the page at index 1, panel 3, node 2014.
    auto pages = find<ZUMultiPage>(getCurentSceneWindow(kBattleTeamWndTag), 1);
    return find(pages ? pages->getPageWithIndex(1) : nullptr, TagPath{kPanelTag, kChatNodeTag});
}
}  // namespace

void BattleTeamPanel::hideChatNode() {
    if (NodePtr n = chatNode()) n->setIsVisible(false);
}

void BattleTeamPanel::refreshChatNode() {
    if (!Host::current()) return;
    // Started before the chat line is looked up, so also when there is none; hideChatNode finds
    // the node anew when the time ends and does nothing if it has gone.
    m_chatShown.start(on<&BattleTeamPanel::hideChatNode>(), kChatShown, true);
    NodePtr n = chatNode();
    auto box = find<ZUTextBox>(n, 1);
    if (!box) return;
    n->setIsVisible(true);
    box->setOffset({0, box->getContentSize().height});
}
