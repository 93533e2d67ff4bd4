// The instance team window 7023 (module `BattleTeam`), its card and rows, the battle team's stage
// and the invitation dialog. Tag paths and bodies: battle_team.h.
#include "layer/team/battle_team.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/sys/resources.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/hud/hud.h"

// Keeps the list of open instance teams, shows it on page 0 of a window and passes the player's
// own team to the BattleTeamPanel module for page 1. Replies arrive in recGameCopyTeamInfo, which
// updates teamInfo and then either touches the affected rows or rebuilds the list with
// setTeamInfo. Opening takes several steps: sendOpenCopyTeam asks for the teams, the closing part
// of the answer calls showWnd, and the end of the push animation fills the card. The BattleTeam
// functions are the entry points for other modules and reach the window's state through module().
LAYER_MODULE_NAMED(BattleTeamWnd, "BattleTeam");

namespace {

BattleTeamWnd* module() { return layerModule<BattleTeamWnd>(); }
BattleTeamPanel* panelModule() { return layerModule<BattleTeamPanel>(); }

constexpr int kPagesTag = 1, kCardTag = 1, kListAreaTag = 2, kListTag = 3, kHeaderTag = 2, kScrollTag = 10;
constexpr int kStageImageTag = 5, kBossTag = 99, kChooseTag = 6, kEnterTag = 7, kCreateTag = 8, kStageNameTag = 9;
constexpr int kRowLeaderTag = 3, kRowStageTag = 4, kRowMembersTag = 5, kRowMarkTag = 6;
constexpr int kDemonStages = 3, kStoryStages = 1;
constexpr const char* kDefaultStage = "instance/20101.png";  // the card's own first picture

Hero* hero() { return Hero::getSingleton(); }
// Without a hero the id is 0 and both checks below are false, so callers need not test the
// pointer.
uint32_t heroId() { return hero() ? hero()->getID() : 0; }
bool isMember() { return hero() && hero()->isATeamMember(); }
bool isLeader() { return hero() && hero()->iSATeamLeader(); }

// The controller answers with a variant. Only an integer is a position; anything else becomes
// nullopt, which setGameCopyIndex also receives when the stage is cleared.
std::optional<int> positionOf(std::optional<uint32_t> stage) {
    const GlobalValue v = GameCopyController_getGameNameIndex(stage);
    if (const auto* n = std::get_if<int64_t>(&v)) return static_cast<int>(*n);
    return std::nullopt;
}

// A team row (layout BattleTeam2): gold list frame, labels 3 to 5 and the own-team marker 6.
std::shared_ptr<ZUDragNode> newTeamRow() {
    auto row = newListRow(295, 30);
    row->setFrameType(ZUDragNode::EnumFrameTypeListGold);
    addLabel(*row, "", 12, 50, 15, std::nullopt, kRowLeaderTag);
    addLabel(*row, "", 12, 140, 15, std::nullopt, kRowStageTag);
    addLabel(*row, "", 12, 240, 15, std::nullopt, kRowMembersTag);
    // The marker exists only if its picture loads, so code that looks it up later has to accept a
    // null node.
    if (auto mark = NewImageNode("img/img5033.png")) {
        mark->setPosition(SX(10), SY(15));
        row->addChild(mark, 0, kRowMarkTag);
    }
    return row;
}

// Moves the offset by one visible height, so a press shows the next screenful: a list 186 high
// goes from 0 to 186.
void scrollDown(const std::shared_ptr<ZUListBox>& list) {
    if (!list) return;
    const ZUPoint at = list->getOffset();
    list->setOffset({at.x, at.y + list->getContentSize().height});
}

}  // namespace

// ---- readers and the list of open teams

namespace battle_team {

std::optional<stInstTeam> readInstTeam(ZUDataTransStream& s) {
    stInstTeam t;
    // The order of the reads is the layout of the record, so a field cannot be moved without
    // shifting those after it. The single check at the end covers all of them.
    t.idTeam = s.readInt();
    s.readText(t.szLeaderName);
    t.ucNum = s.readByte();
    t.ucMaxNum = s.readByte();
    t.idInst = s.readInt();
    s.readText(t.szInstName);
    s.readText(t.szMemberInfo);
    t.usLevel = s.readShort();
    if (s.isShort()) return std::nullopt;
    return t;
}

std::optional<MSG_Info4> readInfo4(ZUDataTransStream& s) {
    const uint32_t count = s.readByte();
    if (s.isShort()) return std::nullopt;
    MSG_Info4 part;
    // The callback has to return a plain record, so a cut-off one becomes a default stInstTeam.
    readRecords(s, count, part.stInstTeam, [](ZUDataTransStream& in) { return readInstTeam(in).value_or(stInstTeam{}); });
    return part;
}

std::optional<tMsg_Info1> readInfo1(ZUDataTransStream& s) {
    tMsg_Info1 info;
    info.idTeam = s.readInt();
    const uint32_t count = s.readByte();
    if (s.isShort()) return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) {
        stCopyMemberInfo m;
        m.id = s.readInt();
        s.readText(m.szName);
        m.nFacePhoto = s.readInt();
        m.usLevel = s.readShort();
        m.nLookface = s.readInt();
        m.ucMemberType = s.readByte();
        s.readText(m.szTribeName);
        m.dwStrength = s.readInt();
        // Tested before the push, so a cut-off member is left out while the complete ones before
        // it are kept: a count of 3 with data for two gives two members.
        if (s.isShort()) break;
        info.stfill.push_back(std::move(m));
    }
    return info;
}

void mergePart(TeamParts& parts, MSG_Info4 part) { parts.merge(std::move(part.stInstTeam)); }

void updatePart(TeamParts& parts, const MSG_Info4& part) {
    for (const auto& t : part.stInstTeam) parts.replace(t);
}

// Returns the position the team had before the erase, which is also the index of its row in a list
// that is in step.
std::optional<size_t> removeTeam(TeamParts& parts, uint32_t idTeam) {
    const auto at = parts.positionOf(idTeam);
    if (at) parts.erase(*at);
    return at;
}

}  // namespace battle_team

// ---- the face

void BattleTeam::openBattleTeamWnd() {
    if (auto* m = module()) m->openBattleTeamWnd();
}
void BattleTeam_openBattleTeamWnd() { BattleTeam::openBattleTeamWnd(); }
// Only stores the id. setGameCopyName draws it and ReplacementLevel sends it to the server.
void BattleTeam::setcurGameCopyID(uint32_t stageId) {
    if (auto* m = module()) m->m_curGameCopyID = stageId;
}
void BattleTeam::setGameCopyName() {
    if (auto* m = module()) m->setGameCopyName();
}
void BattleTeam::ReplacementLevel() {
    if (auto* m = module()) m->ReplacementLevel();
}
// Holds a type that is not yet in force. setInstanceType makes it the current one, which happens
// when the member list of a team arrives.
void BattleTeam::setTempInstanceType(int instanceType) {
    if (auto* m = module()) m->m_tmpInstanceType = instanceType;
}
// An empty result means either that no type is pending or that the module is not loaded.
std::optional<int> BattleTeam::getTempInstanceType() {
    auto* m = module();
    return m ? m->m_tmpInstanceType : std::nullopt;
}
void BattleTeam::setInstanceType() {
    if (auto* m = module()) m->m_curInstanceType = m->m_tmpInstanceType;
}
void BattleTeam::setTeamInfo() {
    if (auto* m = module()) m->setTeamInfo();
}
void BattleTeam::sendOpenCopyTeam() {
    Request(_MSG_TEAM, MSG_TEAM_OPEN_COPY_TEAM).send();
    // Lets the list parts through before the window exists. The END part resets it.
    if (auto* m = module()) m->m_openPending = true;
}
bool BattleTeam::readsTeamLists() {
    auto* m = module();
    return m && (m->m_openPending || m->m_screen.isOpen());
}

// If the first request cannot be made, the invitation is not sent either, so the two go out
// together and in this order.
void BattleTeam_inviteFriendToTeam(uint32_t ownId, uint32_t friendId) {
    Request with(_MSG_TEAM, MSG_TEAM_WITH_FRIEND);
    if (!with) return;
    with.u32(ownId).u32(0).send();
    Request(_MSG_TEAM, MSG_TEAM_INVITE).u32(friendId).send(false);
}

// ---- the module

void BattleTeamWnd::load() {
    LAYER_NAME_IN(MSG_TEAM_CREATE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INVITE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_ACCEPT_INVITE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_REFUSE_INVITE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_QUIT, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_KICKOUT, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_PROMOTELEADER_TO_CLIENT, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_TEAMS, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_TEAMS_END, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_TEAM_ADD, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_TEAM_UPDATE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_INST_TEAM_DEL, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_JOIN_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_OPEN_COPY_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CLOSE_COPY_TEAM, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_MEMBER_ADDMEMBER, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_CHANGE_INST_ID, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_ALLCLOTHING_INVITE, _MSG_TEAM);
    LAYER_NAME_IN(MSG_TEAM_WITH_FRIEND, _MSG_TEAM);
    // One handler takes the whole _MSG_TEAM group; it tells the messages apart by the sub action
    // at the start of the body.
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&BattleTeamWnd::recGameCopyTeamInfo>(), _MSG_TEAM, 0, nullptr);
    if (Host* host = Host::current()) host->registerEntry("BattleTeam_openBattleTeamWnd", ::BattleTeam_openBattleTeamWnd);
}

void BattleTeamWnd::openBattleTeamWnd() {
    // The integer division cuts the map id down to its hundred, so a whole block of maps matches:
    // 5123 / 100 * 100 is 5100. Without the singleton the check is passed over.
    if (const auto* common = GameCommonMsgRecive::getSingleton(); common && common->getMapID() / 100 * 100 == MAP_CHEAT_PROSON) {
        showMessage(L("str20047"));
        return;
    }
    // The type is unset before the first team and after a dissolved one, and then the story stages
    // are used. The team window itself opens only when the server has finished its list.
    showGameCopyWnd(m_curInstanceType.value_or(kStoryStages), 0);
    BattleTeam::sendOpenCopyTeam();
}

void BattleTeamWnd::recGameCopyTeamInfo() {
    // Closed before anything is read, so even a reply that is cut off or ignored ends the wait
    // display.
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    using namespace battle_team;
    switch (sub) {
        case MSG_TEAM_INST_TEAMS:
        case MSG_TEAM_INST_TEAMS_END:
        case MSG_TEAM_INST_TEAM_ADD:
        case MSG_TEAM_INST_TEAM_UPDATE: {
            // The rooms read these replies unless this window asked for them or stands open.
            if (!BattleTeam::readsTeamLists()) return;
            auto part = readInfo4(*s);
            if (!part) return;
            // Runs before the teams are merged, so the own team's stage name and id are already
            // set when rows are redrawn.
            for (const auto& t : part->stInstTeam) readTeamRecord(t);
            if (sub == MSG_TEAM_INST_TEAMS || sub == MSG_TEAM_INST_TEAMS_END) {
                mergePart(teamInfo, std::move(*part));
                // With the pointer gone rowsInStep returns null, so the next add, update or delete
                // rebuilds the whole list.
                m_rowsShown.reset();  // the rows an open window shows are not refilled
                if (sub == MSG_TEAM_INST_TEAMS_END) {
                    m_openPending = false;
                    showWnd();
                }
                break;
            }
            const auto inStep = rowsInStep();  // looked at before the part changes the teams
            // Marks the border between teams that already have a row and those appended by this
            // part.
            const size_t before = teamInfo.size();
            if (sub == MSG_TEAM_INST_TEAM_UPDATE)
                updatePart(teamInfo, *part);
            else
                mergePart(teamInfo, *part);
            if (inStep)
                refreshRows(*inStep, *part, before);
            else
                setTeamInfo();
            break;
        }
        case MSG_TEAM_INST_TEAM_DEL: {
            const uint32_t id = s->readInt();
            if (s->isShort() || !m_screen.isOpen()) return;
            // Must be taken before the removal: with 5 rows and 5 teams the list is in step, but
            // after the erase 5 rows would face 4 teams and force a rebuild.
            const auto inStep = rowsInStep();
            const auto at = removeTeam(teamInfo, id);
            if (!inStep) {
                setTeamInfo();
                break;
            }
            // An id that was not in the list gives no position, and then no row is removed.
            if (at) inStep->removeItemAtIndex(static_cast<int>(*at));
            showOwnRow();
            break;
        }
        case MSG_TEAM_CREATE:
            // The two numbers are not used; they are read so that a message too short to hold them
            // is rejected.
            s->readInt();
            s->readInt();
            if (s->isShort()) return;
            if (auto* p = panelModule()) p->clearTeam();
            if (m_screen.isOpen()) showPage(1);
            break;
        case MSG_TEAM_MEMBER_ADDMEMBER: {
            auto info = readInfo1(*s);
            if (!info) return;
            // Joining makes the pending stage type the current one.
            BattleTeam::setInstanceType();
            // A changed id also makes rowsInStep fail, since the markers were drawn for the
            // previous team. The next add, update or delete then redraws them.
            m_teamId = info->idTeam;
            if (auto* p = panelModule())
                for (const auto& m : info->stfill)
                    p->insertPlay({m.id, m.szName, m.usLevel, m.nLookface, m.ucMemberType, m.dwStrength, m.szTribeName});
            break;
        }
        case MSG_TEAM_LEAVE: {
            const uint32_t id = s->readInt();
            if (s->isShort()) return;
            if (auto* p = panelModule()) p->leavePlay(id);
            break;
        }
        case MSG_TEAM_PROMOTELEADER_TO_CLIENT: {
            const uint32_t id = s->readInt();
            if (s->isShort()) return;
            if (auto* p = panelModule()) p->improveCaptain(id);
            break;
        }
        case MSG_TEAM_QUIT:
            clearOnDissolve();
            break;
        case MSG_TEAM_INVITE: {
            const uint32_t id = s->readInt();
            if (s->isShort()) return;
            const std::string name = s->readText();
            m_inviteId = id;
            // The answer names the invitation this dialog shows, whatever arrives after it.
            luashowConfirmationWindow(name + L("str6163"), WIN_YES_NO, [id](int button) {
                // Button 1 accepts; any other value sends the refusal.
                Request(_MSG_TEAM, button == 1 ? MSG_TEAM_ACCEPT_INVITE : MSG_TEAM_REFUSE_INVITE).u32(id).send(false);
            });
            break;
        }
        default: subActionNotHandled(); break;
    }
}

void BattleTeamWnd::readTeamRecord(const battle_team::stInstTeam& t) {
    m_playerNum = t.ucNum;
    // The rest applies to the own team only. Until a member list has set m_teamId, no record
    // counts as the own one.
    if (!m_teamId || t.idTeam != *m_teamId) return;
    BattleTeam3::setGameCopyIndex(positionOf(t.idInst));
    setCurTeamCopyName(t.szInstName);
    setCurTeamCopyId(t.idInst);
    if (isMember() && m_screen.isOpen()) showPage(1);
}

void BattleTeamWnd::clearOnDissolve() {
    if (auto* p = panelModule()) p->clearTeam();
    if (m_screen.isOpen()) showPage(0);
    m_curGameCopyID.reset();
    BattleTeam3::setGameCopyIndex(std::nullopt);
    m_tmpInstanceType.reset();
    m_curInstanceType.reset();
    m_curCopyId.reset();
    m_curCopyName.reset();
    // Comes last because it draws from m_curGameCopyID: with the id already reset, the card no
    // longer shows the dissolved team's stage.
    setGameCopyName();
}

std::shared_ptr<ZUMultiPage> BattleTeamWnd::pages() const { return m_screen.at<ZUMultiPage>(kBattleTeamPages); }

void BattleTeamWnd::showPage(int index) {
    if (auto p = pages()) p->selectPageWithIndex(index);
}

// Creates the two pages empty. Page 0 gets its content from card(), page 1 from the panel module.
std::shared_ptr<ZUWindow> BattleTeamWnd::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kBattleTeamWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    if (const std::string title = RES("img/new00152.png"); !title.empty()) wnd->setTitleWithImage(title);
    auto pages = ZUMultiPage::pageWithType(1);  // the large tabs
    pages->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < 2; ++i) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(320)});
        pages->addPage(page);
    }
    const std::string t0 = RES("img/new00153.png"), t1 = RES("img/new00149.png");
    // The tab pictures are set as a pair; if either is missing, neither tab gets one.
    if (!t0.empty() && !t1.empty()) {
        pages->setTitleAtPage(0, t0);
        pages->setTitleAtPage(1, t1);
    }
    wnd->addChild(pages, 0, kPagesTag);
    return wnd;
}

void BattleTeamWnd::showWnd() {
    if (!m_screen.open<&BattleTeamWnd::initControl, &BattleTeamWnd::releaseControl>()) return;
    m_screen.bindEvent<&BattleTeamWnd::onWndEvent>();
    // The panel has to exist before page 1 is selected for a player who is already in a team.
    if (auto* p = panelModule()) p->initTeam();
    if (isLeader() || isMember()) showPage(1);
}

void BattleTeamWnd::onWndEvent(int, int event) {
    // Filling waits for the end of the push animation, so the rows are not built while the window
    // is still moving in.
    if (event == LuaControllerEventPushEnded) fillWnd();
}

void BattleTeamWnd::fillWnd() {
    setTeamInfo();
    NodePtr c = card();
    if (!c) return;
    // The search for kHeaderTag keeps a repeated fill from adding a second header.
    if (NodePtr area = at(c, kListAreaTag); area && !find(area, kHeaderTag)) {
        // The header is a normal team row without frame and marker, so its captions line up with
        // the columns below.
        auto header = newTeamRow();
        header->setFrameVisibled(false);
        if (NodePtr mark = find(header, kRowMarkTag)) mark->setIsVisible(false);
        // The keys run from str6150 to str6152, and the labels from tag 3 to tag 5.
        for (int i = 0; i < 3; ++i) setLabel(header, kRowLeaderTag + i, L("str615" + std::to_string(i)));
        header->setPosition(SX(5), SY(190));
        area->addChild(header, 0, kHeaderTag);
    }
    for (int tag : {kChooseTag, kEnterTag, kCreateTag})
        if (auto b = at<ZUButton>(c, tag)) b->luaSetSelectorOnClicked(on<&BattleTeamWnd::onClickedType>());
    setGameCopyName();
}

// The card of page index 0 (layout BattleTeam1), built when the page has no team list yet.
NodePtr BattleTeamWnd::card(bool build) {
    auto multipage = pages();
    if (!multipage) return nullptr;
    multipage->luaSetSelectorOnPageSelected(on<&BattleTeamWnd::onPageSelected>());
    NodePtr page = multipage->getPageWithIndex(0);
    if (!page) return nullptr;
    // An existing card is reused only if the list can be reached through its tag path as well.
    if (NodePtr c = find(page, kCardTag); c && m_screen.find(kBattleTeamList)) return c;
    // With build false this is a pure lookup and leaves the page unchanged.
    if (!build) return nullptr;
    auto c = newPanel(kCardTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    c->setFrameVisibled(false);
    auto area = newPanel(kListAreaTag, 305, 230, ZUDragNode::EnumFrameTypeListNormal);
    area->setPosition(SX(165), SY(40));
    auto list = ZUListBox::boxWithWidthHeight(SX(297), SY(186));
    list->setPosition(SX(4), SY(4));
    area->addChild(list, 0, kListTag);
    auto scroll = newImageTitledButton("img/new00092.png", [](int) {
        // Finds the list again at each press, so the button holds no pointer to a list that may
        // have gone.
        if (auto* m = module()) scrollDown(m->m_screen.at<ZUListBox>(kBattleTeamList));
    }, kScrollTag);
    scroll->setPosition(SX(150), SY(0));
    area->addChild(scroll);
    c->addChild(area, 0, kListAreaTag);
    auto text = getItemTextNode(L("str3324"), 0);
    text->setPosition(SX(10), SY(40));
    c->addChild(text, 0, 4);
    auto picture = makeNode<ZUImage>();
    picture->setImage(RES("instance/20101.png"));
    picture->setContentSize({SX(140), SY(100)});
    picture->setPosition(SX(10), SY(120));
    c->addChild(picture, 0, kStageImageTag);
    const std::pair<int, const char*> buttons[] = {{kChooseTag, "img/new00141.png"}, {kEnterTag, "img/new00144.png"}, {kCreateTag, "img/new00138.png"}};
    // The buttons start at 10, 60 and 110. The hidden enter button still takes its step, so create
    // stays at 110.
    double x = 10;
    for (auto [tag, image] : buttons) {
        auto b = newImageTitledButton(image, on<&BattleTeamWnd::onClickedType>(), tag);
        b->setPosition(SX(x), SY(10));
        x += 50;
        if (tag == kEnterTag) b->setIsVisible(false);
        c->addChild(b);
    }
    // The text is a filler until setGameCopyName writes the stage name into this label.
    addLabel(*c, "label_text", 12, 80, 100, std::nullopt, kStageNameTag);
    page->addChild(c, 0, kCardTag);
    return c;
}

namespace {
// A row's texts and the own team's marker, for a new row and for one refreshed in place.
void showTeamRow(const NodePtr& row, const battle_team::stInstTeam& t, bool own) {
    setLabel(row, kRowLeaderTag, t.szLeaderName);
    setLabel(row, kRowStageTag, t.szInstName);
    setLabel(row, kRowMembersTag, t.szMemberInfo);
    if (NodePtr mark = find(row, kRowMarkTag)) mark->setIsVisible(own);
}
}  // namespace

// Rebuilds all rows from teamInfo. If the card or its list cannot be reached it changes nothing,
// not even the record of which rows are shown.
void BattleTeamWnd::setTeamInfo() {
    NodePtr c = card();
    auto list = c ? m_screen.at<ZUListBox>(kBattleTeamList) : nullptr;
    if (!c || !list) return;
    list->luaSetSelectorOnItemSelected(on<&BattleTeamWnd::onRowPicked>());
    list->removeAllItems();
    for (const auto& t : teamInfo.records()) {
        auto row = newTeamRow();
        showTeamRow(row, t, m_teamId && t.idTeam == *m_teamId);
        // The tag carries the team id to onRowPicked. An id above the int range turns negative and
        // is restored by the cast there: 3000000000 becomes -1294967296 and back.
        row->setTag(static_cast<int>(t.idTeam));
        list->addItem(row);
    }
    // These two record which list was filled and for which own team; rowsInStep compares them with
    // the present state.
    m_rowsShown = list;
    m_rowsMarkedFor = m_teamId;
    showOwnRow();
}

// Returns the list only while row i still stands for team i: it is the list last filled, its
// markers belong to the current team, and it has as many rows as there are teams. Null tells the
// caller to rebuild.
std::shared_ptr<ZUListBox> BattleTeamWnd::rowsInStep() const {
    auto list = m_rowsShown.lock();
    if (!list || list != m_screen.find<ZUListBox>(kBattleTeamList) || m_rowsMarkedFor != m_teamId) return nullptr;
    if (static_cast<size_t>(list->itemCount()) != teamInfo.size()) return nullptr;
    return list;
}

void BattleTeamWnd::refreshRows(ZUListBox& list, const battle_team::MSG_Info4& part, size_t before) {
    using battle_team::stInstTeam;
    const std::vector<stInstTeam>& teams = teamInfo.records();
    for (const stInstTeam& t : part.stInstTeam)
        if (const auto at = teamInfo.positionOf(t.idTeam); at && *at < before)
            showTeamRow(list.getItemAtIndex(static_cast<int>(*at)), teams[*at], m_teamId && t.idTeam == *m_teamId);
    // Appends rows in the order of teamInfo, which keeps the row index equal to the team's
    // position for the next rowsInStep.
    for (size_t i = before; i < teams.size(); ++i) {
        auto row = newTeamRow();
        showTeamRow(row, teams[i], m_teamId && teams[i].idTeam == *m_teamId);
        row->setTag(static_cast<int>(teams[i].idTeam));
        list.addItem(row);
    }
    showOwnRow();
}

// Takes the stage from the own team's record and brings panel and card up to date. If the team is
// not in the list, the chosen stage stays as it was.
void BattleTeamWnd::showOwnRow() {
    if (!m_teamId) return;
    const auto at = teamInfo.positionOf(*m_teamId);
    if (!at) return;
    m_curGameCopyID = teamInfo.records()[*at].idInst;
    if (auto* p = panelModule()) p->init();
    setGameCopyName();
}

void BattleTeamWnd::setGameCopyName() {
    NodePtr c = card();
    if (!c) return;
    const std::vector<GlobalValue> ids = GameCopyController_getGameImgId(m_curGameCopyID);
    // Entry 0 is the stage picture and entry 1 the boss picture. A missing entry or one that is
    // not an integer counts as absent.
    auto number = [&](size_t i) -> std::optional<int64_t> {
        if (i < ids.size())
            if (const auto* n = std::get_if<int64_t>(&ids[i])) return *n;
        return std::nullopt;
    };
    if (auto picture = at<ZUImage>(c, kStageImageTag)) {
        const std::optional<int64_t> image = number(0), boss = number(1);
        std::string path = image ? RES("instance/" + std::to_string(*image) + ".png") : std::string();
        // Covers both a stage without an image id and an id whose picture file is not found.
        if (path.empty()) path = RES(kDefaultStage);
        if (!path.empty()) picture->setImage(path);
        // Removed before the test for a new boss, so a stage without one does not keep the
        // portrait of the previous stage.
        picture->removeChildByTag(kBossTag);
        if (boss)
            if (const std::string bossPath = RES("PlotPhoto/" + std::to_string(*boss) + ".png"); !bossPath.empty()) {
                auto b = makeNode<ZUImage>();
                b->setImage(bossPath);
                // Anchored at its top middle and placed at the picture's top edge, the portrait
                // hangs down from there at 0.7 of its size.
                b->setAnchorPoint({0.5, 1});
                b->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height);
                b->setScale(0.7);
                picture->addChild(b, 0, kBossTag);
            }
    }
    setLabel(c, kStageNameTag, getGameName());
}

std::string BattleTeamWnd::getGameName() const { return GameCopyController_getGameName(m_curGameCopyID); }

void BattleTeamWnd::ReplacementLevel() {
    // Only the leader may change the team's stage. An unset stage is sent as 0.
    if (!isLeader()) return;
    Request(_MSG_TEAM, MSG_TEAM_CHANGE_INST_ID).u32(m_curGameCopyID.value_or(0)).send(false);
}

void BattleTeamWnd::onClickedType(int tag) {
    switch (tag) {
        case kChooseTag: {
            auto wnd = m_screen.window();
            if (!wnd) return;
            // A second press replaces the open choice frame, so there is never more than one.
            wnd->removeChildByTag(kStageChoiceTag);
            auto frame = newPanel(kStageChoiceTag, 270, 250, ZUDragNode::EnumFrameTypeRound);
            frame->setAnchorPoint({0.5, 0.5});
            frame->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
            if (auto top = NewImageNode("img/new00141.png")) {
                top->setPosition(SX(135), SY(235));
                frame->addChild(top);
            }
            auto list = ZUListBox::boxWithWidthHeight(SX(250), SY(150));
            list->setPosition(SX(10), SY(60));
            frame->addChild(list, 0, 1);
            auto scroll = newImageTitledButton("img/new00092.png", [](int) {
                if (auto* m = module()) scrollDown(m->m_screen.at<ZUListBox>(kStageChoiceList));
            }, 5);
            scroll->setPosition(SX(110), SY(20));
            frame->addChild(scroll);
            wnd->addChild(frame, 10, kStageChoiceTag);
            // Only pending at this point; the type becomes current when the member list of a team
            // arrives.
            m_tmpInstanceType = kDemonStages;
            showGameCopyWnd(kDemonStages, 0);
            GameCopyController_selectList(list);
            break;
        }
        case kEnterTag:
            // Without a chosen stage the button opens the stage choice instead. The nested call
            // takes the other case, so it does not repeat.
            if (!m_curCopyId || *m_curCopyId == 0) {
                onClickedType(kChooseTag);
                return;
            }
            GameCopyController_InGameCopyWithInstanceId(m_curCopyId);
            break;
        case kCreateTag:
            Request(_MSG_TEAM, MSG_TEAM_CREATE).u32(heroId()).u32(m_curGameCopyID.value_or(0)).send();
            // Set at once, without waiting for the server's reply to the create request.
            BattleTeam3::setGameCopyIndex(positionOf(m_curGameCopyID));
            break;
        default: break;
    }
}

void BattleTeamWnd::onRowPicked(int, int teamId) {
    const auto id = static_cast<uint32_t>(teamId);
    // A player without a team asks to join, and the panel is emptied first so that no members of
    // an earlier team remain. A member can open only the own team's page; another team's row just
    // brings a message.
    if (!isMember()) {
        if (auto* p = panelModule()) p->clearTeam();
        Request(_MSG_TEAM, MSG_TEAM_JOIN_TEAM).u32(id).send();
    } else if (!m_teamId || id != *m_teamId) {
        showMessage(L("str6236"));
    } else {
        showPage(1);
    }
}

void BattleTeamWnd::onPageSelected(int, int index) {
    if (index != 1) return;
    if (!isMember()) {
        // Going back selects page 0, and a selection event for that index ends at the first line,
        // so this does not loop.
        showPage(0);
        showMessage(L("str6161"));
        return;
    }
    // Builds the panel only if showWnd has not already left one in place.
    if (auto* p = panelModule(); p && !p->panel()) p->initTeam();
}

// Ends the list subscription and forgets what belongs to the open window. m_teamId and
// m_curInstanceType are kept, so a reopened window can still mark the own row and start with the
// same stage type.
void BattleTeamWnd::releaseControl() {
    if (auto* invite = layerModule<BattleTeamInvite>()) invite->releaseControl();
    teamInfo.clear();
    // Dropped together with the teams, so rows of the closed window are not taken for current
    // ones.
    m_rowsShown.reset();
    BattleTeam3::setGameCopyIndex(std::nullopt);
    Request(_MSG_TEAM, MSG_TEAM_CLOSE_COPY_TEAM).send(false);
    m_inviteId.reset();
    m_curGameCopyID.reset();
    m_tmpInstanceType.reset();
    m_playerNum.reset();
    GameCopyController_GameCopyControllerWndClose();
}
