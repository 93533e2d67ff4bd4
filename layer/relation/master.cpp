/*
 * Keeps the player's master, apprentices and pending requests and draws them as pages of cards in
 * the friends window. Replies arrive through handle, which fills m_MasterInfo (relations) and
 * m_MasterMsg (requests) or passes search and reward replies to their own modules. refresh then
 * merges both lists into m_MasterAll, whose order fixes which card stands where, and rebuilds the
 * pages from it. Card buttons carry the actor id as their tag, and the click handlers look the
 * entry up in m_MasterAll before they send anything.
 */
#include "layer/relation/master.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/friend.h"
#include "layer/relation/master_find.h"
#include "layer/relation/master_price.h"
#include "layer/relation/relation.h"
#include "layer/relation/relation_reply.h"

#include <algorithm>

LAYER_MODULE_NAMED(relation::Master, "Master");

namespace relation {

namespace {

Master* module() { return layerModule<Master>(); }

constexpr int kFriendsWndTag = 4301;
constexpr int kPanelTag = 1, kBoxTag = 2, kHolderTag = 1;
constexpr double kCellWidth = 90, kCellHeight = 110;
// Opening levels of the three apprentice slots.
constexpr int kStudentSlotLevels[STUDENT_COUNT] = {70, 80, 90};

// Without a hero the level is 0, which keeps all three apprentice slots locked.
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLevel() : 0;
}

int countKind(const std::vector<stMasterEntry>& list, uint8_t kind) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [kind](const stMasterEntry& e) { return e.ucFlag == kind; }));
}

std::shared_ptr<ZUDragNode> newCell() {
    auto cell = ZUDragNode::node();
    cell->setDragEnabled(false);
    cell->setFrameType(ZUDragNode::EnumFrameTypeRound);
    cell->setContentSize({SX(kCellWidth), SY(kCellHeight)});
    return cell;
}

// The fighting power line: from 10000 on in ten-thousands.
std::string combatText(uint32_t combat) {
    // The division drops the rest: 25999 shows as 2 with the ten-thousands suffix, while 9999 is
    // shown in full.
    if (combat >= 10000) return L("strwira00020") + std::to_string(combat / 10000) + L("strwira00040");
    return L("strwira00020") + std::to_string(combat);
}

// Portrait, VIP badge, name and power of an entry, shared by relation and request cards.
void addEntryLook(ZUNode& cell, const stMasterEntry& e, ClickHandler onPortrait) {
    if (auto face = addImageAt(cell, masterPortrait(e.dwPhoto), 3, {25, 50}, {40, 40})) {
        // Request cards pass an empty handler and so get no touch area; their portrait is not
        // clickable.
        if (onPortrait) {
            // The tag is the actor id cast to int. Handlers cast it back to uint32_t, so ids above
            // the int range survive the round trip.
            auto touch = newTouchArea(40, 40, static_cast<int>(e.idActor), std::move(onPortrait));
            touch->setPosition(face->getPosition());
            cell.addChild(touch, 1, static_cast<int>(e.idActor));
        }
    }
    const bool badge = e.ucVipLevel >= 1;
    if (badge)
        if (auto vip = addImageAt(cell, masterVipBadge(e.ucVipLevel), 4, {5, 30}, {12, 8})) vip->setScale(0.5);
    // With a badge the name moves right, from the centre at 45 to 55, to make room for it.
    addLabel(cell, e.szName, 10, badge ? 55 : kCellWidth / 2, 30, std::nullopt, 5);
    addLabel(cell, combatText(e.dwCombat), 10, kCellWidth / 2, 15, std::nullopt, 6);
}

}  // namespace

// ---- records

stMasterEntry stMasterEntry::initWithStream(ZUDataTransStream& s) {
    // The reads follow the order of the fields on the wire, so a line moved here would shift every
    // value after it. A cut stream is not checked here; handle does that once the list is read.
    stMasterEntry e;
    e.idActor = s.readInt();
    e.dwPhoto = s.readInt();
    e.dwCombat = s.readInt();
    e.ucFlag = static_cast<uint8_t>(s.readByte());
    e.ucLevel = static_cast<uint8_t>(s.readByte());
    e.ucVipLevel = static_cast<uint8_t>(s.readByte());
    e.nRank = s.readInt();
    readAbsentText(s, e.szName);
    readAbsentText(s, e.szTribeName);
    return e;
}

const char* masterPortrait(uint32_t code) {
    static constexpr const char* kFaces[] = {"faceicon/311004.jp", "faceicon/311003.jp", "faceicon/311001.jp",
                                             "faceicon/311002.jp", "faceicon/311005.jp"};
    // Codes run from 1 to 5, so code 3 takes kFaces[2]. 0 and anything above 5 fall back to the
    // first face.
    return code >= 1 && code <= 5 ? kFaces[code - 1] : kFaces[0];
}

// Level 1 gives new00609.png. Callers leave the badge out at level 0.
std::string masterVipBadge(uint32_t vipLevel) { return "2.8/VIP/new00" + std::to_string(608 + vipLevel) + ".png"; }

// Builds one empty page. Each cell gets a frameless holder under kHolderTag, and the cards are
// later hung into these holders, which cardHolder finds again by page and cell.
std::shared_ptr<ZUTable> newCardTable() {
    auto table = ZUTable::tableWithRowsAndColumns(TABLE_ROW, TABLE_COL);
    for (int c = 0; c < TABLE_COL; ++c) table->setNodeWidthForColumn(c, SX(kCellWidth));
    for (int r = 0; r < TABLE_ROW; ++r) table->setNodeHeightForRow(r, SY(kCellHeight));
    table->reflashData();
    for (int i = 0; i < kCardsPerPage; ++i) {
        auto holder = ZUDragNode::node();
        holder->setDragEnabled(false);
        holder->setFrameType(ZUDragNode::EnumFrameTypeNone);
        holder->setContentSize({SX(kCellWidth), SY(kCellHeight)});
        if (NodePtr cell = find(table, i)) cell->addChild(holder, 0, kHolderTag);
    }
    return table;
}

// Null when the page, the cell or its holder is missing; setMasterInfo then skips that card.
NodePtr cardHolder(const ZUTableBox& box, int page, int cell) {
    auto table = box.getTable(page);
    if (!table) return nullptr;
    NodePtr c = find(table, cell);
    return find(c, kHolderTag);
}

// ---- the receiver

void Master::load() {
    if (auto* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&Master::recvInfo>(), _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_REQUEST_GET_STUDENT, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_ACCEPT_STUDENT, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_ACCEPT_TEACHER, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_REJECT_STUDENT, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_REJECT_TEACHER, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_QUERY_REQUEST, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_SHOW_RELATION, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_QUERY_AWARD, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_GET_AWARD, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_SEARCH_TEACHER, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_SEARCH_STUDENT, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_QUERY_REQUEST_END, _MSG_TEACHER_STUDENT);
    LAYER_NAME_IN(ACTION_DELETE_REQUEST, _MSG_TEACHER_STUDENT);
    if (Host* host = Host::current()) {
        // The leading :: picks the free-standing face at the end of the file; inside this class a
        // plain Master would name the class itself.
        host->registerEntry("Master.clear", [] { ::Master::clear(); });
        host->registerEntry("Master.getTeacherNumber", [] {
            // The script side gets the number through LuaReCall, not as a return value.
            if (LuaReCall* rc = LuaReCall::getSingleton()) rc->setnID(::Master::getTeacherNumber());
        });
    }
    // Gives m_MasterAll its five fixed entries before any reply has come. onClickMasterPhoto
    // starts its search at begin() + 1 and relies on them.
    reorderMasterInfo();
}

void Master::recvInfo() { receiveClosingWait(this); }

// The cases that decode here read into locals and return on a short stream before they touch a
// member, so a cut reply leaves the lists as they were. Search and reward replies go on undecoded
// to the module that owns their window and are dropped if it is not loaded.
void Master::handle(ZUDataTransStream& s, uint32_t action) {
    switch (action) {
        case ACTION_SHOW_RELATION: {
            stMasterList list = stMasterList::initWithStream(s);
            if (s.isShort()) return;
            // The new list replaces the old one whole, so a relation that is absent from the reply
            // disappears.
            m_MasterInfo = std::move(list.entries);
            refresh();
            break;
        }
        case ACTION_SEARCH_TEACHER:
            if (auto* find = layerModule<MasterFind1>()) find->recvMsg(s, action);
            break;
        case ACTION_SEARCH_STUDENT:
            if (auto* find = layerModule<MasterFind2>()) find->recvMsg(s, action);
            break;
        case ACTION_QUERY_AWARD:
            if (auto* price = layerModule<MasterPrice>()) price->recvMsg(s, action);
            break;
        case ACTION_QUERY_REQUEST:
        case ACTION_QUERY_REQUEST_END: {
            stMasterList part = stMasterList::initWithStream(s);
            if (s.isShort()) return;
            gather(std::move(part));
            // Parts are only collected; the cards are redrawn once, when the closing part has been
            // added.
            if (action == ACTION_QUERY_REQUEST_END) refresh();
            break;
        }
        case ACTION_ACCEPT_STUDENT:
        case ACTION_ACCEPT_TEACHER:
        case ACTION_REJECT_STUDENT:
        case ACTION_REJECT_TEACHER:
        case ACTION_DELETE_REQUEST: {
            const uint32_t id = s.readInt();
            if (s.isShort()) return;
            removeRequest(id);
            // An accept reply removes the request from m_MasterMsg without a redraw, so
            // m_MasterAll and the drawn card keep it until the next refresh. Rejects and deletions
            // redraw at once.
            if (action != ACTION_ACCEPT_STUDENT && action != ACTION_ACCEPT_TEACHER) refresh();
            break;
        }
        default: subActionNotHandled(); break;
    }
}

// The first part after sendReqMasterMsg clears the old requests and later parts add to it. The
// start mark is reset by that sender and not by the closing part, so parts that come without a new
// request extend the list.
void Master::gather(stMasterList part) {
    if (!m_msgStarted) {
        m_msgStarted = true;
        m_msgCount = 0;
        m_MasterMsg.clear();
    }
    // Sums the amounts stated in the parts, which is separate from the number of entries stored.
    m_msgCount += part.usAmount;
    m_MasterMsg.part(std::move(part.entries));
}

void Master::removeRequest(uint32_t id) {
    // An id that is not among the requests changes nothing, so a repeated reply is harmless.
    if (const std::optional<size_t> at = m_MasterMsg.positionOf(id)) m_MasterMsg.erase(*at);
}

// The order matters: the page count comes from the merged list, and the pages must exist before
// cards are hung into them. showMasterInfo also removes the old tables, so cards set before it
// would be lost.
void Master::refresh() {
    reorderMasterInfo();
    showMasterInfo();
    setMasterInfo();
}

// Counts over all received relations, not over the slots, so the number can be higher than the
// cards drawn.
int Master::getTeacherNumber() const { return countKind(m_MasterInfo, MASTER_TEACHER); }
int Master::getStudentNumber() const { return countKind(m_MasterInfo, MASTER_STUDENT); }

// Clears the search and reward modules and the request awaiting confirmation. The relation and
// request lists stay.
void Master::clear() {
    if (auto* f = layerModule<MasterFind1>()) f->clear();
    if (auto* f = layerModule<MasterFind2>()) f->clear();
    if (auto* p = layerModule<MasterPrice>()) p->clear();
    m_curMsgId = 0;
}

// ---- senders

void Master::sendFindTeacherMsg() { Request(_MSG_TEACHER_STUDENT, ACTION_SEARCH_TEACHER).send(); }
void Master::sendFindStudentMsg() { Request(_MSG_TEACHER_STUDENT, ACTION_SEARCH_STUDENT).send(); }
void Master::sendReqMasterMsg() {
    // Only marks a new round: the old requests stay visible until the first part of the answer
    // arrives and gather clears them.
    m_msgStarted = false;
    m_msgCount = 0;
    Request(_MSG_TEACHER_STUDENT, ACTION_QUERY_REQUEST).send();
}
void Master::sendGetStudentMsg(uint32_t id) {
    // 0 means no request is awaiting confirmation. m_curMsgId goes back to 0 after sending, so a
    // second confirmation sends nothing.
    if (id == 0) return;
    Request(_MSG_TEACHER_STUDENT, ACTION_ACCEPT_STUDENT).u32(id).send();
    m_curMsgId = 0;
}
void Master::sendGetTeacherMsg(uint32_t id) {
    if (id == 0) return;
    Request(_MSG_TEACHER_STUDENT, ACTION_ACCEPT_TEACHER).u32(id).send();
    m_curMsgId = 0;
}
void Master::sendCloseStudentMsg(uint32_t id) { Request(_MSG_TEACHER_STUDENT, ACTION_REJECT_STUDENT).u32(id).send(); }
void Master::sendCloseTeacherMsg(uint32_t id) { Request(_MSG_TEACHER_STUDENT, ACTION_REJECT_TEACHER).u32(id).send(); }
void Master::sendPriceReqMsg() { Request(_MSG_TEACHER_STUDENT, ACTION_QUERY_AWARD).send(); }

// ---- the panel

std::shared_ptr<ZUNode> Master::initControl() {
    // Returns the panel with an empty box; the cards come with the next refresh. The tag set here
    // is the one getMainNode looks for.
    auto root = ZUDragNode::node();
    root->setDragEnabled(false);
    root->setFrameType(ZUDragNode::EnumFrameTypeNone);
    root->setContentSize({SX(kCellWidth * TABLE_COL), SY(kCellHeight * TABLE_ROW)});
    root->setTag(kPanelTag);
    auto box = ZUTableBox::boxWithWidthHeight(SX(kCellWidth * TABLE_COL), SY(kCellHeight * TABLE_ROW));
    root->addChild(box, 0, kBoxTag);
    return root;
}

// Walks from the friends window through its multi-page child to the page with index 1 and the
// panel on it. Null at any step means the panel is not on screen: the drawing methods then do
// nothing, while the merged list has already been updated.
std::shared_ptr<ZUNode> Master::getMainNode() const {
    auto wnd = getCurentSceneWindow(kFriendsWndTag);
    if (!wnd) return nullptr;
    auto pages = find<ZUMultiPage>(wnd, 1);
    if (!pages) return nullptr;
    NodePtr page = pages->getPageWithIndex(1);
    return find(page, kPanelTag);
}

// Builds the list that both drawing and clicks rely on: index 0 the rewards cell, 1 the master, 2
// to 4 the apprentices, 5 and up the requests. Code that searches by these positions must change
// together with this layout.
void Master::reorderMasterInfo() {
    // One master and three apprentices from the first four relations, placeholders for the rest.
    stMasterEntry slots[TEACHER_COUNT + STUDENT_COUNT];
    int students = 0;
    // Only the first four relations are looked at. From teacher A, student B, teacher C, student
    // D, student E the slots become A, B, D and one placeholder: C finds the master slot taken and
    // E is the fifth.
    const size_t looked = std::min<size_t>(m_MasterInfo.size(), TEACHER_COUNT + STUDENT_COUNT);
    for (size_t i = 0; i < looked; ++i) {
        const stMasterEntry& e = m_MasterInfo[i];
        if (e.ucFlag == MASTER_TEACHER && slots[0].ucFlag == MASTER_NONE) slots[0] = e;
        else if (e.ucFlag == MASTER_STUDENT && students < STUDENT_COUNT) slots[1 + students++] = e;
    }
    m_MasterAll.clear();
    m_MasterAll.reserve(1 + TEACHER_COUNT + STUDENT_COUNT + m_MasterMsg.size());
    m_MasterAll.emplace_back();  // the rewards cell
    // All four slots go in, filled or not, so requests start at index 5 whatever the number of
    // relations.
    m_MasterAll.insert(m_MasterAll.end(), std::begin(slots), std::end(slots));
    m_MasterAll.insert(m_MasterAll.end(), m_MasterMsg.records().begin(), m_MasterMsg.records().end());
}

void Master::showMasterInfo() {
    auto root = getMainNode();
    auto box = find<ZUTableBox>(root, kBoxTag);
    if (!box) return;
    // The pages are rebuilt from nothing each time, which also removes the cards hanging in them.
    box->removeAllTables();
    const int pages = pageCountFor(static_cast<int64_t>(m_MasterAll.size()), kCardsPerPage);
    for (int p = 0; p < pages; ++p) box->addTable(newCardTable());
}

void Master::setMasterInfo() {
    auto root = getMainNode();
    auto box = find<ZUTableBox>(root, kBoxTag);
    if (!box) return;
    for (int p = 0; p < box->getPageCount(); ++p) {
        for (int i = 0; i < kCardsPerPage; ++i) {
            // k is the position counted from 1, so the entry is m_MasterAll[k - 1]. 1 is the
            // rewards cell, 2 the master, 3 to 5 the apprentices and 6 onwards the requests.
            const int k = p * kCardsPerPage + i + 1;
            // The last page may have more cells than entries are left; its remaining holders stay
            // empty.
            if (k > static_cast<int>(m_MasterAll.size())) return;
            NodePtr holder = cardHolder(*box, p, i);
            if (!holder) continue;
            NodePtr content;
            if (k == 1) content = setPriceNode();
            else if (k <= 5) content = m_MasterAll[k - 1].ucFlag != MASTER_NONE ? setMasterNode(k) : setEmptyMasterNode(k, k == 2);
            else content = setMsgNode(k);
            if (!content) continue;
            // The anchor is moved to the middle so that the card sits centred in its holder.
            content->setAnchorPoint({0.5, 0.5});
            content->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(content);
        }
    }
}

NodePtr Master::setPriceNode() {
    auto cell = newCell();
    addImageAt(*cell, "friends/new00807.jp", 1, {5, 40}, {80, 65});
    auto b = newButton();
    b->setTitle(L("strwira00001"));
    b->setContentSize({SX(70), SY(25)});
    b->setPosition(SX(10), SY(5));
    b->luaSetSelectorOnClicked(on<&Master::sendPriceReqMsg>());
    cell->addChild(b, 1, 2);
    return cell;
}

// position matters only for apprentice slots, where it must be 3, 4 or 5: it indexes the opening
// levels after 3 is taken off. For the master slot it is ignored.
NodePtr Master::setEmptyMasterNode(int position, bool master) {
    auto cell = newCell();
    addImageAt(*cell, "friends/new00807.jp", 1, {5, 40}, {80, 65});
    auto b = newButton();
    b->setTitle(L(master ? "strwira00009" : "strwira00010"));
    b->setContentSize({SX(70), SY(25)});
    b->setPosition(SX(10), SY(5));
    b->luaSetSelectorOnClicked(master ? ClickHandler(on<&Master::sendFindTeacherMsg>()) : ClickHandler(on<&Master::sendFindStudentMsg>()));
    cell->addChild(b, 1, 2);
    if (!master) {
        const int opening = kStudentSlotLevels[position - 3];
        // At level 85 the slots for 70 and 80 are open and the one for 90 is locked; reaching the
        // level exactly opens a slot.
        if (heroLevel() < opening) {
            // A dark layer over the cell takes its touches.
            auto lock = newTouchArea(kCellWidth, kCellHeight, 3, [](int) {});
            lock->setBackgroundColor(getColorBlackTransparent());
            // The layer sits at order 2, above the search button at order 1, so the button stays
            // visible but cannot be pressed.
            cell->addChild(lock, 2, 3);
            addLabel(*cell, formatTextKey("strwira00024", opening), 10, kCellWidth / 2, kCellHeight / 2, std::nullopt, 4);
        }
    }
    return cell;
}

NodePtr Master::setMasterNode(int position) {
    // A reference into m_MasterAll, valid while the card is built because nothing here changes the
    // list. The buttons keep only the actor id, so later rebuilds do not matter to them.
    const stMasterEntry& e = m_MasterAll[position - 1];
    auto cell = newCell();
    addImageAt(*cell, "2.8/shitu/new2814.pn", 7, {5, 90}, {20, 15});
    addLabel(*cell, std::to_string(e.ucLevel), 10, 15, 97, std::nullopt, 8);
    addEntryLook(*cell, e, on<&Master::onClickMasterPhoto>());
    addImageAt(*cell, e.ucFlag == MASTER_TEACHER ? "2.8/shitu/new2815.pn" : "2.8/shitu/new2816.pn", 9, {65, 85}, {20, 20});
    return cell;
}

NodePtr Master::setMsgNode(int position) {
    const stMasterEntry& e = m_MasterAll[position - 1];
    auto cell = newCell();
    // The empty handler leaves the portrait without a touch area; a request offers only its accept
    // and close buttons.
    addEntryLook(*cell, e, {});
    addImageAt(*cell, e.ucFlag == TEACHER_REQ ? "2.8/shitu/new2815.pn" : "2.8/shitu/new2816.pn", 9, {65, 85}, {20, 20});
    addLabel(*cell, L(e.ucFlag == TEACHER_REQ ? "strwira00042" : "strwira00041"), 10, kCellWidth / 2, 95, std::nullopt, 10);
    auto accept = newButton();
    accept->setTitle(L("strwira00002"));
    accept->setContentSize({SX(60), SY(20)});
    accept->setPosition(SX(15), SY(0));
    accept->luaSetSelectorOnClicked(on<&Master::onClickAccept>());
    cell->addChild(accept, 1, static_cast<int>(e.idActor));
    auto close = newCloseButton(static_cast<int>(e.idActor), on<&Master::onClickClose>());
    close->setBackgroundImage("kernal/close-normal.png");
    close->setScale(0.5);
    close->setPosition(SX(kCellWidth - 15), SY(kCellHeight - 15));
    cell->addChild(close, 2, static_cast<int>(e.idActor));
    return cell;
}

void Master::onClickMasterPhoto(int tag) {
    const uint32_t id = static_cast<uint32_t>(tag);
    // Placeholders and the rewards cell have id 0, so a click with that tag is dropped before the
    // search.
    if (id == 0) return;
    // Searches indexes 1 to 4, the relation slots, so a request from the same actor further down
    // is not picked up.
    auto it = std::find_if(m_MasterAll.begin() + 1, m_MasterAll.begin() + std::min<size_t>(5, m_MasterAll.size()),
                           [id](const stMasterEntry& e) { return e.idActor == id && e.ucFlag != MASTER_NONE; });
    if (it == m_MasterAll.begin() + std::min<size_t>(5, m_MasterAll.size())) return;
    PopupRecord record;
    record.idUser = it->idActor;
    record.nLev = it->ucLevel;
    record.idPhoto = it->dwPhoto;
    record.szName = it->szName;
    record.usVipLev = it->ucVipLevel;
    record.dwRanking = it->nRank;
    record.szLabourUnion = it->szTribeName;
    // While a friend is being picked for a mail and window 8006 is open, the click hands over the
    // name and the details popup stays shut.
    if (NewFriends_getMailOpenFriendFlg() && getCurentSceneWindow(8006)) {
        openSendMailWnd(it->szName);
        return;
    }
    NewFriends6_showNewFriends6Wnd(record, it->ucFlag == MASTER_TEACHER);
}

void Master::onClickAccept(int tag) {
    const uint32_t id = static_cast<uint32_t>(tag);
    auto it = std::find_if(m_MasterAll.begin(), m_MasterAll.end(), [id](const stMasterEntry& e) { return e.idActor == id; });
    if (it == m_MasterAll.end()) return;
    // The id waits in m_curMsgId until the question is answered. If clear() runs meanwhile it
    // becomes 0, and the senders drop 0.
    m_curMsgId = id;
    // Copied out of the entry, because a refresh may rebuild m_MasterAll and invalidate the
    // iterator while the question is open.
    const bool teacherReq = it->ucFlag == TEACHER_REQ;
    luashowConfirmationWindow(formatTextKey(teacherReq ? "strwira00025" : "strwira00026", it->szName), WIN_YES_NO,
                              [teacherReq](int button) {
                                  // The module is fetched again at answer time instead of being
                                  // captured, since it may be gone by then. Any button other than
                                  // 1 leaves things as they are.
                                  Master* m = module();
                                  if (!m || button != 1) return;
                                  if (teacherReq) m->sendGetStudentMsg(m->m_curMsgId);
                                  else m->sendGetTeacherMsg(m->m_curMsgId);
                              });
}

void Master::onClickClose(int tag) {
    const uint32_t id = static_cast<uint32_t>(tag);
    if (id == 0) return;
    // The search starts at index 5, behind the fixed cells, so an actor who is also a current
    // relation is matched by the request.
    auto it = std::find_if(m_MasterAll.begin() + std::min<size_t>(5, m_MasterAll.size()), m_MasterAll.end(),
                           [id](const stMasterEntry& e) { return e.idActor == id; });
    if (it == m_MasterAll.end()) return;
    if (it->ucFlag == TEACHER_REQ) sendCloseTeacherMsg(id);
    else sendCloseStudentMsg(id);
}

}  // namespace relation

// ---- the face

void Master::clear() {
    // These functions are the face for other modules. They may be called without the module
    // loaded: clear then does nothing and the counts are 0.
    if (auto* m = relation::module()) m->clear();
}
int Master::getTeacherNumber() {
    auto* m = relation::module();
    return m ? m->getTeacherNumber() : 0;
}
int Master::getStudentNumber() {
    auto* m = relation::module();
    return m ? m->getStudentNumber() : 0;
}
