/*
 * Asks for rankings, collects the replies and shows them in a front window of cards and a pushed
 * list window of rows. A card's button sends its request, after setting a column view where one is
 * needed; recvData gathers the parts and opens the list on the closing reply. A window is filled
 * once its push has ended, from state both windows share. HonView picks the record list and the
 * columns, so it must be set before the rows are shown. Choosing a row leads to the player popup
 * or the army-group menu, which work on RoleId and RoleName.
 */
#include "layer/honours/rank_interface.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/menu_list.h"
#include "host/kit/node_pool.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/contest/contest.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/honours/honours.h"
#include "layer/honours/rank_protocol.h"
#include "layer/stage/stage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

LAYER_MODULE_NAMED(RankInterfaceModule, "RankInterface");

namespace {

RankInterfaceModule* module() { return RankInterfaceModule::get(); }

// A field whose string is absent reads as a single blank.
std::string blankText(ZUDataTransStream& s) {
    std::string out;
    s.readText(out, " ");
    return out;
}

// An entry of the rankings' first page is there once its type and name count are; a name once
// its length is.
constexpr size_t kRankEntryLeadBytes = 8, kRankNameLeadBytes = 2;

// Rows of a part: a string field may be cut at the end of the body and reads as a blank, so a row
// counts once its leading byte is there.
template <class Record>
void readRows(ZUDataTransStream& s, size_t n, std::vector<Record>& out) {
    // Appends to out, so a list that comes in parts grows; a count of 10 in a body holding 6 rows
    // adds 6.
    readRecordsFromLead(s, n, 1, out);
}

struct Card {
    int page;
    // Doubles as the card's tag and its place from the left, counted from 1, and so has to be
    // unique within a page.
    int tag;
    const char* background;
    const char* title;
    // A plain function pointer, so an entry can be a free function or a lambda without captures.
    // The power card needs the lambda because its function takes a mark.
    void (*send)();
};
// Slot k (from 0) of the front page.
const std::array<Card, rank::kCardSlots> kCards = {{
    {1, 1, "img/new00229.jp", "img/new00230.png", [] { RankInterface_sendPowData(1); }},
    {1, 2, "img/new00219.jp", "rank/new00797.png", RankInterface_sendGroupData},
    {1, 3, "img/new00216.jp", "img/new00217.png", RankInterface_sendClsData},
    {1, 4, "img/new00226.jp", "img/new00220.png", RankInterface_sendConData},
    {2, 1, "img/new00229.jp", "rank/new00796.png", RankInterface_sendMoneyData},
    {2, 2, "img/new00219.jp", "rank/new00798.png", RankInterface_sendEudemonData},
    {2, 3, "img/new00216.jp", "img/new00227.png", RankInterface_sendHonData},
}};

// The card slot (from 0) of a front-page kind; nothing for a kind no card shows.
std::optional<size_t> slotOfKind(uint32_t kind) {
    // The numbers are indexes into kCards and have to follow its order: PLAYER_TOTAL_MONEY gives
    // 4, the fifth entry, which stands first on page 2 and asks for the money ranking.
    switch (kind) {
        case PLAYER_WAR_RANK: return 0;
        case ARMYGROUP_RANK_STRENGTH: return 1;
        case PLAYER_LEVEL_RANK: return 2;
        case PLAYER_ARENA_RANK: return 3;
        case PLAYER_TOTAL_MONEY: return 4;
        case EUDEMON_RANK_STRENGTH: return 5;
        case PLAYER_HONOUR_RANK: return 6;
        default: return std::nullopt;
    }
}

const char* kindTitle(uint32_t kind) {
    switch (kind) {
        case 1: return "img/new00230.png";
        case 2: return "img/new00220.png";
        case 7: return "img/new00227.png";
        case 8: return "img/new00217.png";
        case 9: return "rank/new00796.png";
        case 10: return "2.0/tower/new01057.png";
        case 11: return "2.0/tower/new01056.png";
        default: return nullptr;
    }
}

// Headers of columns 2 to 4 by column set.
std::array<const char*, 3> headersOf(std::optional<int> view) {
    // An unset view reads as 0 and gets the default headers. 100, 200, 300 and 301 are views the
    // senders below set for their own rankings; 7 and 9 change just the value column.
    switch (view.value_or(0)) {
        case 7: return {"str0305", "str0306", "str0340"};
        case 9: return {"str0305", "str0306", "str6012"};
        case 100: return {"str0305", "str5096", "str0307"};
        case 200: return {"str8085", "str6075", "str3168"};
        case 300: return {"str0305", "str0306", "str21116"};
        case 301: return {"str0305", "str0306", "str21117"};
        default: return {"str0305", "str0306", "str0307"};
    }
}

// Null for a code above 2; addRows asks for codes 0 to 2 and leaves out the picture for a row with
// a higher one.
const char* trendImage(uint32_t code) {
    switch (code) {
        case 0: return "img/new00221.png";
        case 1: return "img/new00223.png";
        case 2: return "img/new00222.png";
        default: return nullptr;
    }
}

constexpr const char* kWindowTitle = "img/new00232.png";
constexpr const char* kRowImage = "img/new00224.png";
constexpr const char* kSelectedRowImage = "img/new00225.png";
constexpr double kRowW = 420, kRowH = 24;

// An empty full-screen window; its content is built when its push has ended.
std::shared_ptr<ZUWindow> newRankWindow(int tag) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    return wnd;
}

void setTitleImage(ZUWindow& wnd) {
    if (const std::string image = RES(kWindowTitle); !image.empty()) wnd.setTitleWithImage(image);
}

std::shared_ptr<ZULabel> labelAt(ZUNode& parent, const std::string& text, double x, double y, int tag,
                                 double font = 12) {
    auto label = newLabel(text, font);
    label->setAnchorPoint({0.5, 0.5});
    label->setPosition(SX(x), SY(y));
    parent.addChild(label, 1, tag);
    return label;
}

}  // namespace

// ---- records

stRankData stRankData::initWithStream(ZUDataTransStream& s) {
    // The fields are read in the order they travel, so a moved line shifts what follows it. The
    // level is a short here and comes before the name.
    stRankData r;
    r.index = s.readByte();
    r.idUser = s.readInt();
    r.dwData = s.readInt();
    r.ucLevel = s.readShort();
    s.readText(r.szUserName, " ");  // a cut name reads as a blank
    r.idPhoto = s.readInt();
    r.ucType = s.readByte();
    return r;
}

// The eudemon's name comes before the player's, the reverse of the order the row shows.
// idKeepPlayer is the id that choosing the row hands to the player popup.
stEudRankData stEudRankData::initWithStream(ZUDataTransStream& s) {
    stEudRankData r;
    r.ucIndex = s.readByte();
    r.szEudName = blankText(s);
    r.szUserName = blankText(s);
    r.dwData = s.readInt();
    r.ucType = s.readByte();
    r.idEudemon = s.readInt();
    r.idKeepPlayer = s.readInt();
    return r;
}

// ucArmyGrouplev travels as an int in spite of its prefix and fills the value column; idTribe is
// what the army-group menu sends.
stArmyGroupRankData stArmyGroupRankData::initWithStream(ZUDataTransStream& s) {
    stArmyGroupRankData r;
    r.ucIndex = s.readByte();
    r.szArmyGroupName = blankText(s);
    r.szLeaderName = blankText(s);
    r.ucArmyGrouplev = s.readInt();
    r.ucType = s.readByte();
    r.idTribe = s.readInt();
    return r;
}

template <class Row>
Row readRankRow(ZUDataTransStream& s) {
    Row r;
    r.ucIndex = static_cast<uint8_t>(s.readByte());
    r.idUser = s.readInt();
    r.dwData = s.readInt();
    r.ucLevel = static_cast<uint16_t>(s.readShort());
    r.szUser = blankText(s);
    r.idPhoto = s.readInt();
    r.ucType = static_cast<uint8_t>(s.readByte());
    return r;
}
// Instances made here can be linked from files that see just a declaration; a further row type
// used that way needs its own line.
template MSG_yiqidqrankInfo readRankRow<MSG_yiqidqrankInfo>(ZUDataTransStream&);
template MSG_oneHorseRankInfo readRankRow<MSG_oneHorseRankInfo>(ZUDataTransStream&);

std::optional<OpenRankInfo> readOpenRankInfo(ZUDataTransStream& s) {
    OpenRankInfo info;
    info.count = s.readInt();
    if (s.isShort()) return std::nullopt;
    // A count larger than the body holds stops at the end of the body (traced as short): an entry
    // is there once its type and count are, a name once its length is; the first three names
    // keep their blank when not sent.
    readRecordsFromLead(s, info.count, kRankEntryLeadBytes, info.Rank_Info, [](ZUDataTransStream& in) {
        SubRankInfo sub;
        sub.nType = in.readInt();
        sub.count = in.readInt();
        std::vector<std::string> names;
        readRecordsFromLead(in, sub.count, kRankNameLeadBytes, names, blankText);
        // Pads up to the default size of szname: one name sent out of three becomes that name and
        // two blanks, while a fourth or fifth name stays.
        if (names.size() < sub.szname.size()) names.resize(sub.szname.size(), " ");
        sub.szname = std::move(names);
        return sub;
    });
    return info;
}

std::optional<RankContent> readRankContent(ZUDataTransStream& s) {
    RankContent c;
    c.userrank = s.readInt();
    c.Type = s.readByte();
    c.count = s.readInt();
    // count is the size of the whole ranking and later caps the rows shown; currentsend is the
    // number of rows in this part and drives the reading.
    c.currentsend = s.readInt();
    if (s.isShort()) return std::nullopt;
    readRows(s, c.currentsend, c.stRankdata);
    return c;
}

// ---- who asked

namespace {
std::string askerSlot(uint32_t sub) { return "RankInterface.asker" + std::to_string(sub); }
}  // namespace

void noteRankAsker(uint32_t subAction, RankAsker asker) {
    if (Layer* layer = Layer::current()) layer->setGlobal(askerSlot(subAction), static_cast<int64_t>(asker));
}

bool rankReplyIsFor(uint32_t subAction, RankAsker asker) {
    Layer* layer = Layer::current();
    const GlobalValue* v = layer ? layer->global(askerSlot(subAction)) : nullptr;
    const int64_t* who = v ? std::get_if<int64_t>(v) : nullptr;
    // Nobody noted counts as the rankings. The check does not clear the slot, so replies that come
    // in parts keep the same asker until the next note.
    return (who ? *who : static_cast<int64_t>(RankAsker::Rankings)) == static_cast<int64_t>(asker);
}

// ---- loading

RankInterfaceModule* RankInterfaceModule::get() { return layerModule<RankInterfaceModule>(); }

void RankInterfaceModule::load() {
    LAYER_NAME_IN(ACT_QUERY_RANK, _MSG_RANK);
    LAYER_NAME_IN(ACT_OPEN_RANK, _MSG_RANK);
    LAYER_NAME_IN(ACT_QUERY_RANK_END, _MSG_RANK);
    LAYER_NAME_IN(ACT_QUERY_RANK_EUD, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_RANK_EUD_BEGIN, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_RANK_EUD_END, _MSG_RANK);
    LAYER_NAME_IN(ACT_QUERY_RANK_ARMYGROUP, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_RANK_ARMYGROUP_BEGIN, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_RANK_ARMYGROUP_END, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_RANK_WING, _MSG_RANK);
    LAYER_NAME_IN(ACT_OPEN_IKKIOUTSEN_RANK, _MSG_RANK);
    LAYER_NAME_IN(ACT_OPEN_IKKIOUTSEN_RANK_END, _MSG_RANK);
    LAYER_NAME_IN(ACT_SEND_HORSE_RANK_END, _MSG_RANK);
    LAYER_NAME_IN(ACT_OPEN_ARMY_GROUP, _MSG_RANK);
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&RankInterfaceModule::recvData>(), _MSG_RANK, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("RankInt_sendData", [] { RankInt_sendData(); });
        host->registerEntry("RankInterface_sendConData", [] { RankInterface_sendConData(); });
        host->registerEntry("RankInterface_recvData", entry<&RankInterfaceModule::recvData>());
    }
}

// ---- requests

void RankInt_sendData() {
    // Noted before sending, so recvData takes the reply even if another screen was the last to ask
    // with this sub-action.
    noteRankAsker(ACT_OPEN_RANK, RankAsker::Rankings);
    Request(_MSG_RANK, ACT_OPEN_RANK).send();
}

// Sends the kind and, when given, a second byte: the arena ranking goes out as its kind and 1, the
// money ranking as the kind alone. HonView is left as the caller set it; the power, arena and
// level cards set none and get the default columns when it is unset.
void RankInterfaceModule::sendPlayerRanking(uint32_t kind, std::optional<uint32_t> fixedByte) {
    noteRankAsker(ACT_QUERY_RANK, RankAsker::Rankings);
    Request r(_MSG_RANK, ACT_QUERY_RANK);
    r.u8(kind);
    if (fixedByte) r.u8(*fixedByte);
    r.send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}

void RankInterfaceModule::sendPowData(std::optional<int> mark) {
    // Without a mark the call comes from a screen outside the rankings, whose window stands on top
    // and goes (no screen of the layer calls so; the face keeps the form). The rankings' own power
    // card passes its mark and closes nothing.
    if (!mark) POP_TOP_CTRL();
    sendPlayerRanking(PLAYER_WAR_RANK, 4);
}

// Rows and count are emptied first because replies of this ranking append and add; a second
// request would otherwise list the old rows ahead of the new ones. View 100 makes rowCount,
// rowTexts and start read RankIntforGeneral.
void RankInterfaceModule::sendEudemonData() {
    HonView = 100;
    RankIntface.count = 0;
    RankIntforGeneral.clear();
    Request(_MSG_RANK, ACT_QUERY_RANK_EUD).u8(EUDEMON_RANK_STRENGTH).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}

void RankInterfaceModule::sendGroupData() {
    HonView = 200;
    RankIntface.count = 0;
    RankIntforArmy.clear();
    Request(_MSG_RANK, ACT_QUERY_RANK_ARMYGROUP).u8(ARMYGROUP_RANK_STRENGTH).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    ZUActivityIndicator::show();
}

// These forwarders are the face for cards, host and other screens; without a loaded module they do
// nothing.
void RankInterface_sendPowData(std::optional<int> mark) {
    if (auto* m = module()) m->sendPowData(mark);
}
void RankInterface_sendConData() {
    if (auto* m = module()) m->sendPlayerRanking(PLAYER_ARENA_RANK, 1);
}
void RankInterface_sendClsData() {
    if (auto* m = module()) m->sendPlayerRanking(PLAYER_LEVEL_RANK, 2);
}
void RankInterface_sendHonData() {
    auto* m = module();
    if (!m) return;
    m->setHonView(7);
    m->sendPlayerRanking(PLAYER_HONOUR_RANK, 3);
}
void RankInterface_sendMoneyData() {
    auto* m = module();
    if (!m) return;
    m->setHonView(9);
    m->sendPlayerRanking(PLAYER_TOTAL_MONEY, std::nullopt);
}
void RankInterface_sendEudemonData() {
    if (auto* m = module()) m->sendEudemonData();
}
void RankInterface_sendGroupData() {
    if (auto* m = module()) m->sendGroupData();
}

namespace {
// Both tower rankings share the player ranking's sub-action, and so its asker slot and its reply
// path; what differs is the kind and the view.
void sendTowerRush(uint32_t kind, int view) {
    auto* m = module();
    if (!m) return;
    m->setHonView(view);
    noteRankAsker(ACT_QUERY_RANK, RankAsker::Rankings);
    Request(_MSG_RANK, ACT_QUERY_RANK).u8(kind).send();
}
}  // namespace

void RankInterface_sendyiqi_Data() { sendTowerRush(PLAYER_IKKITOUSEN_RANK, 300); }
// View 301 puts a text before and after the value, view 300 shows the bare number.
void RankInterface_sendyiqi1_Data() { sendTowerRush(PLAYER_IKKITOUSEN_LEV, 301); }

// ---- window 4402

void RankInterfaceModule::Window() {
    // The opener is given the function that builds the window and the one that clears up on close.
    // The event is bound once the opening has succeeded.
    if (!m_frontScreen.open<&newRankWindow, &RankInterfaceModule::wndCloss>(Screen::How::Push, rank::kFrontTag)) return;
    m_frontScreen.bindEvent<&RankInterfaceModule::onRankWindowEvent>();
}

void RankInterfaceModule::onRankWindowEvent(int tag, int event) {
    // Filling waits for the end of the push; other events pass. Both windows share the handler, so
    // the tag decides which one is filled.
    if (event != LuaControllerEventPushEnded) return;
    if (tag == rank::kFrontTag) setRankInterWindow();
    if (tag == rank::kListTag) setinitstWindow();
}

void RankInterfaceModule::screenData() {
    // Resets to empty slots, then places entries by kind rather than by arrival. A kind without a
    // card is skipped, and of two entries with the same kind the later one stays.
    RankInfoScreen.assign(rank::kCardSlots, std::nullopt);
    for (const SubRankInfo& sub : RankInfo.Rank_Info)
        if (auto slot = slotOfKind(sub.nType)) RankInfoScreen[*slot] = sub;
}

// slot has to be from 0 to kCardSlots - 1, as it indexes kCards and RankInfoScreen without a
// check; screenData must have sized the latter.
NodePtr RankInterfaceModule::newCard(int slot) {
    const Card& c = kCards[static_cast<size_t>(slot)];
    auto card = newPanel(c.tag, 110, 230, ZUDragNode::EnumFrameTypeRound);
    std::string back = "img/new00219.jp", title = "img/new00220.png";
    // Background and title go together: if one picture is missing both fall back, so a card does
    // not mix its own title with a foreign background.
    if (!RES(c.background).empty() && !RES(c.title).empty()) {
        back = c.background;
        title = c.title;
    }
    addImageAt(*card, back, rank::kCardBackTag, {5, 5}, {100, 220});
    addImageAt(*card, title, rank::kCardTitleTag, {15, 185}, {80, 30});
    const std::array<const char*, 3> marks = {"img/new00231.png", "img/new00215.png", "img/new00228.png"};
    for (int k = 0; k < 3; ++k) {
        // The three lines stand at 150, 120 and 90. A mark is 16 high, so y - 8 puts its edge half
        // its height below the centre of the name beside it.
        const double y = 150 - 30.0 * k;
        addImageAt(*card, marks[static_cast<size_t>(k)], 4 + k, {8, y - 8}, {16, 16});
        // Shown when the reply had no entry for this card; an entry with too few names gives a
        // blank instead.
        std::string name = L("label_text");
        if (const auto& sub = RankInfoScreen[static_cast<size_t>(slot)])
            name = static_cast<size_t>(k) < sub->szname.size() ? sub->szname[static_cast<size_t>(k)] : " ";
        labelAt(*card, name, 62, y, rank::kCardFirstNameTag + k);
    }
    auto button = newImageTitledButton("img/new00214.png", [slot](int) {
        if (auto* m = module()) m->onCard(slot);
    }, rank::kCardButtonTag);
    button->setContentSize({SX(80), SY(28)});
    button->setPosition(SX(15), SY(20));
    card->addChild(button, 1, rank::kCardButtonTag);
    return card;
}

void RankInterfaceModule::onCard(int slot) {
    if (slot >= 0 && slot < rank::kCardSlots) kCards[static_cast<size_t>(slot)].send();
}

void RankInterfaceModule::setRankInterWindow() {
    auto wnd = m_frontScreen.window();
    if (!wnd) return;
    setTitleImage(*wnd);
    // Has to run before newCard, which reads the names from RankInfoScreen.
    screenData();
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(460), SY(240));
    box->setPosition(SX(10), SY(45));
    box->setScrollVertical(false);
    for (int page = 1; page <= 2; ++page) {
        auto node = ZUNode::node();
        node->setTag(page);
        node->setContentSize({SX(460), SY(240)});
        node->setPosition(SX(460) * (page - 1), 0);
        box->addPage(node);
    }
    for (int slot = 0; slot < rank::kCardSlots; ++slot) {
        const Card& c = kCards[static_cast<size_t>(slot)];
        NodePtr page = box->getPage(c.page - 1);
        if (!page) continue;
        NodePtr card = newCard(slot);
        // Cards are 110 wide and step by 115: tag 1 stands at 5, tag 4 at 350 and ends at 460, the
        // width of the page.
        card->setPosition(SX(5 + 115.0 * (c.tag - 1)), SY(5));
        page->addChild(card, 0, c.tag);
    }
    box->luaSetSelectorOnScrollToPrevious(on<&RankInterfaceModule::showPageLabel>());
    box->luaSetSelectorOnScrollToNext(on<&RankInterfaceModule::showPageLabel>());
    wnd->addChild(box, 0, rank::kPageBoxTag);
    if (auto plate = addImageAt(*wnd, "img/new00253.png", rank::kPageLabelImageTag, {215, 12}, {50, 22}))
        labelAt(*plate, "1/2", 25, 11, rank::kPageLabelTag);
    else if (auto holder = ZUNode::node()) {
        // Without the plate picture an empty node takes its tag and place, so the path to the page
        // label stays the same for showPageLabel.
        holder->setPosition(SX(215), SY(12));
        wnd->addChild(holder, 1, rank::kPageLabelImageTag);
        labelAt(*holder, "1/2", 25, 11, rank::kPageLabelTag);
    }
    for (auto [tag, image, x] : {std::tuple{rank::kPrevTag, "img/new00048.png", 170.0},
                                 std::tuple{rank::kNextTag, "img/new00047.png", 280.0}}) {
        auto button = newImageTitledButton(image, on<&RankInterfaceModule::onPageButton>(), tag);
        button->setContentSize({SX(30), SY(26)});
        button->setPosition(SX(x), SY(10));
        wnd->addChild(button, 1, tag);
    }
    rank_open_three();
}

void RankInterfaceModule::onPageButton(int tag) {
    auto box = m_frontScreen.at<ZUPageScrollBox>(rank::kPageBox);
    if (!box) return;
    const int index = box->getPageIndex();
    // Moves stop at the ends: with two pages, Previous does nothing at index 0 and Next nothing at
    // index 1.
    if (tag == rank::kPrevTag && index > 0) box->setPageIndex(index - 1);
    if (tag == rank::kNextTag && index < box->getPageCount() - 1) box->setPageIndex(index + 1);
    showPageLabel();
}

void RankInterfaceModule::showPageLabel() {
    if (!m_frontScreen.isOpen()) return;
    auto box = m_frontScreen.at<ZUPageScrollBox>(rank::kPageBox);
    auto label = m_frontScreen.at<ZULabel>(rank::kPageLabel);
    // The index counts from 0, so the second page reads 2/2. The total is fixed to the two pages
    // built in setRankInterWindow.
    if (box && label) label->setString(std::to_string(box->getPageIndex() + 1) + "/2");
}

void rank_open_three() {
    // The stage challenges' open-on-the-tower-page flag is never set in this client: the rankings
    // window opens on its first page.
}

// Clears the state of the list window as well, since both windows work on the same fields, and
// drops the chosen role. With times unset the next ranking part counts as a first one.
void RankInterfaceModule::wndCloss() {
    RankInfo = {};
    RankIntface = {};
    RankInfoScreen.assign(rank::kCardSlots, std::nullopt);
    RankIntforArmy.clear();
    RankIntforGeneral.clear();
    times.reset();
    HonView.reset();
    RoleId.reset();
    RoleName.reset();
    m_list.reset();
    selectedRowImage.clear();
}

// ---- window 4403

void RankInterfaceModule::stWindow() {
    if (!m_listScreen.open<&newRankWindow, &RankInterfaceModule::wndstCloss>(Screen::How::Push, rank::kListTag)) return;
    m_listScreen.bindEvent<&RankInterfaceModule::onRankWindowEvent>();
}

size_t RankInterfaceModule::rowCount() const {
    // Only the rows that arrived are shown, never more than the ranking's count.
    const size_t count = RankIntface.count;
    // The view picks the record list whose size limits the count: a count of 100 with 40 player
    // rows stored gives 40. addRows and start index the records below this number.
    switch (HonView.value_or(0)) {
        case 100: return std::min(count, RankIntforGeneral.size());
        case 200: return std::min(count, RankIntforArmy.size());
        default: return std::min(count, RankIntface.stRankdata.size());
    }
}

std::vector<std::string> RankInterfaceModule::rowTexts(size_t k) const {
    std::array<std::string, 4> texts;
    rowTexts(k, texts);
    return {std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.end())};
}

namespace {

// A player ranking row's four texts as views: its place, name, level and value, the numbers
// written into `digits`.
using RowDigits = std::array<std::array<char, 16>, 3>;
// The views point into r and digits, so both must outlive the result, and the next call with the
// same digits overwrites the numbers.
std::array<std::string_view, 4> playerRowTexts(const stRankData& r, RowDigits& digits) {
    auto number = [&](size_t slot, uint32_t n) {
        char* first = digits[slot].data();
        // to_chars writes no ending zero, so the length comes from the pointer it returns: 1234
        // gives 4. Sixteen characters hold the ten digits of the largest 32-bit number, so it does
        // not run out of room.
        return std::string_view(first, static_cast<size_t>(std::to_chars(first, first + digits[slot].size(), n).ptr - first));
    };
    return {number(0, r.index), r.szUserName, number(1, r.ucLevel), number(2, r.dwData)};
}

}  // namespace

// k has to be below rowCount(); the records are indexed without a check.
void RankInterfaceModule::rowTexts(size_t k, std::array<std::string, 4>& out) const {
    const int view = HonView.value_or(0);
    if (view == 100) {
        const stEudRankData& r = RankIntforGeneral[k];
        out = {std::to_string(r.ucIndex), r.szUserName, r.szEudName, std::to_string(r.dwData)};
        return;
    }
    if (view == 200) {
        const stArmyGroupRankData& r = RankIntforArmy[k];
        out = {std::to_string(r.ucIndex), r.szArmyGroupName, r.szLeaderName, std::to_string(r.ucArmyGrouplev)};
        return;
    }
    RowDigits digits;
    const std::array<std::string_view, 4> texts = playerRowTexts(RankIntface.stRankdata[k], digits);
    for (size_t c = 0; c < texts.size(); ++c) out[c].assign(texts[c]);
    if (view == 301) out[3] = L("str21118") + out[3] + L("str21119");
}

uint32_t RankInterfaceModule::rowTrend(size_t k) const {
    switch (HonView.value_or(0)) {
        case 100: return RankIntforGeneral[k].ucType;
        case 200: return RankIntforArmy[k].ucType;
        default: return RankIntface.stRankdata[k].ucType;
    }
}

void RankInterfaceModule::addRows(ZUListBox& list) {
    const size_t n = rowCount();
    if (n == 0) return;
    // Every row is laid out alike: the places, sizes, font and pictures are found once.
    Host* host = Host::current();
    const Resources* pack = host ? &host->resources() : nullptr;
    const std::string* back = pack ? pack->lookup(kRowImage) : nullptr;
    std::array<const std::string*, 3> trends{};
    for (uint32_t code = 0; code < trends.size(); ++code) trends[code] = pack ? pack->lookup(trendImage(code)) : nullptr;
    const ZUSize rowSize{SX(kRowW), SY(kRowH)};
    const ZUPoint backAt{SX(0), SY(0)}, trendAt{SX(400), SY(4)};
    const ZUSize trendSize{SX(14), SY(16)};
    // Column centres inside the list. The list stands at 10 in the frame, so 40, 130, 240 and 340
    // fall under the headers at 50, 140, 250 and 350.
    const std::array<double, 4> xs = {40, 130, 240, 340};
    std::array<ZUPoint, 4> textAt;
    for (size_t c = 0; c < xs.size(); ++c) textAt[c] = {SX(xs[c]), SY(kRowH / 2)};
    const std::string& font = getDefaultFontName();
    const double fontSize = getFontSize(12);
    auto addImage = [](ZUNode& row, const std::string* path, int tag, ZUPoint at, ZUSize size) {
        if (!path) return;
        auto image = makeNode<ZUImage>();
        image->setKeptImage(*path);
        image->setPosition(at);
        image->setContentSize(size);
        row.addChild(std::move(image), 0, tag);
    };
    // A player ranking's texts go from its records into the labels (the numbers through a
    // buffer); the other views' are built by rowTexts. An empty text shows a blank.
    const int view = HonView.value_or(0);
    // View 301 is a player ranking too, but its value text is put together from three strings and
    // needs storage of its own, so it goes through rowTexts.
    const bool playerRows = view != 100 && view != 200 && view != 301;
    std::array<std::string, 4> texts;
    RowDigits digits;
    for (size_t k = 0; k < n; ++k) {
        auto row = ZUNode::node();
        row->setContentSize(rowSize);
        addImage(*row, back, rank::kRowBackTag, backAt, rowSize);
        std::array<std::string_view, 4> shown;
        if (playerRows) {
            shown = playerRowTexts(RankIntface.stRankdata[k], digits);
        } else {
            rowTexts(k, texts);
            std::copy(texts.begin(), texts.end(), shown.begin());
        }
        for (size_t c = 0; c < shown.size(); ++c) {
            auto label = ZULabel::labelWithTextFont(shown[c].empty() ? std::string_view(" ") : shown[c], font, fontSize);
            label->setAnchorPoint({0.5, 0.5});
            label->setPosition(textAt[c]);
            row->addChild(std::move(label), 1, rank::kFirstColumnTag + static_cast<int>(c));
        }
        const uint32_t trend = rowTrend(k);
        // Also the bounds check for trends: a code of 3 or more gets no picture.
        if (trend < trends.size()) addImage(*row, trends[trend], rank::kTrendTag, trendAt, trendSize);
        // Rows share one tag; they are told apart by their index in the list, which start and stop
        // receive.
        row->setTag(rank::kRowTag);
        list.addItem(row);
    }
}

void RankInterfaceModule::setinitstWindow() {
    auto wnd = m_listScreen.window();
    if (!wnd) return;
    setTitleImage(*wnd);
    auto frame = newPanel(rank::kFrameTag, 440, 240, ZUDragNode::EnumFrameTypeRound);
    frame->setPosition(SX(20), SY(40));
    wnd->addChild(frame, 0, rank::kFrameTag);
    labelAt(*wnd, L(RankIntface.Type == PLAYER_IKKITOUSEN_RANK ? "str21150" : "str0519"), 240, 25, 0, 10);
    const int view = HonView.value_or(0);
    // The replies for views 100 and 200 leave RankIntface.Type as it was, so it cannot name a
    // title picture for them.
    if (view != 100 && view != 200)
        if (const char* title = kindTitle(RankIntface.Type)) addImageAt(*wnd, title, rank::kKindTitleTag, {20, 288}, {100, 26});
    const std::array<const char*, 3> middle = headersOf(HonView);
    const std::array<std::string, 5> headers = {L("str0304"), L(middle[0]), L(middle[1]), L(middle[2]), L("str0308")};
    const std::array<double, 5> xs = {50, 140, 250, 350, 415};
    for (size_t c = 0; c < headers.size(); ++c)
        labelAt(*frame, headers[c], xs[c], 225, rank::kFirstHeaderTag + static_cast<int>(c));
    // The own-rank line.
    const uint32_t own = RankIntface.userrank;
    // Rank 0 means not ranked. In view 200 the text further depends on whether the hero belongs to
    // an army group, told by a tribe id other than 0; with no hero it is the text for having none.
    if (own == 0) {
        std::string text = L("str0316");
        if (view == 200) {
            const Hero* hero = Hero::getSingleton();
            text = L(hero && hero->getIdTribe() != 0 ? "str3166" : "str3165");
        }
        labelAt(*wnd, text, 380, 25, rank::kUnrankedLineTag);
    } else {
        labelAt(*wnd, L(view == 200 ? "str3167" : "str0313") + std::to_string(own), 380, 25, rank::kRankedLineTag);
    }
    auto list = ZUListBox::boxWithWidthHeight(SX(kRowW), SY(200));
    list->setPosition(SX(10), SY(5));
    list->luaSetSelectorOnItemSelected(on<&RankInterfaceModule::start>());
    list->luaSetSelectorOnItemUnselected(on<&RankInterfaceModule::stop>());
    addRows(*list);
    frame->addChild(list, 1, rank::kRowsTag);
    // Held weakly: the frame keeps the list, and rowList gives null once the list is gone.
    m_list = list;
    addImageAt(*frame, "img/new00218.png", rank::kDividerTag, {10, 210}, {420, 4});
}

std::shared_ptr<ZUListBox> RankInterfaceModule::rowList() const { return m_list.lock(); }

// The highlight comes first and the record check after it, so a row without a record is lit but
// opens nothing. The index serves both the list and the records, which have the same order.
void RankInterfaceModule::start(int listTag, int item, int index) {
    auto list = rowList();
    NodePtr row = list ? list->getItemAtIndex(index) : nullptr;
    if (!row) return;
    if (auto back = find<ZUImage>(row, rank::kRowBackTag)) {
        back->setImage(RES(kSelectedRowImage));
        selectedRowImage = kSelectedRowImage;
    }
    // The row's record is the one it was built from (its place in the list).
    const auto k = static_cast<size_t>(index);
    if (k >= rowCount()) return;
    const int view = HonView.value_or(0);
    if (view == 100) {
        // The popup is about the player who keeps the eudemon, not about the eudemon itself.
        RoleId = RankIntforGeneral[k].idKeepPlayer;
        RoleName = RankIntforGeneral[k].szUserName;
        RankInterface::dailWindow(*RoleId, *RoleName);
    } else if (view == 200) {
        // RoleId holds a tribe id here, not a player's; onArmyGroupMenu reads it when an entry is
        // chosen.
        RoleId = RankIntforArmy[k].idTribe;
        RoleName = RankIntforArmy[k].szArmyGroupName;
        // The entries are joined by an underscore, and their order gives the numbers
        // onArmyGroupMenu tests: 0 for str0238, 1 for str6096.
        menuList(*RoleName, 2, L("str0238") + "_" + L("str6096"), on<&RankInterfaceModule::onArmyGroupMenu>());
    } else {
        RoleId = RankIntface.stRankdata[k].idUser;
        RoleName = RankIntface.stRankdata[k].szUserName;
        RankInterface::dailWindow(*RoleId, *RoleName);
    }
}

void RankInterfaceModule::stop(int listTag, int item, int index) {
    auto list = rowList();
    NodePtr row = list ? list->getItemAtIndex(index) : nullptr;
    if (!row) return;
    if (auto back = find<ZUImage>(row, rank::kRowBackTag)) back->setImage(RES(kRowImage));
    selectedRowImage = kRowImage;
}

// Leaves RankInfo and RankInfoScreen to the front window, which may still stand below. Unsetting
// times makes the next part replace RankIntface, and unsetting HonView brings back the default
// columns for cards that set no view.
void RankInterfaceModule::wndstCloss() {
    RankIntface = {};
    times.reset();
    HonView.reset();
    m_list.reset();
    selectedRowImage.clear();
}

// ---- the army-group menu

void RankInterfaceModule::onArmyGroupMenu(int entry) {
    if (!RoleId) return;
    if (entry == 0) {
        Request(_MSG_TRIBE, MSG_REQUEST_SOCIATY).u32(*RoleId).send();
    } else if (entry == 1) {
        Request(_MSG_TRIBE, MSG_VIEW_SOCIATY_INFO2).u32(*RoleId).send(false);
        Request(_MSG_TRIBE, MSG_SOCIATY_MEMBER_LIST2).u32(*RoleId).send();
    }
}

// ---- the player popup

namespace {
// The shield toggle changes the list only while its button stands, and the chat always hears true.
constexpr player_menu::ShieldRule kShieldRule{
    .toggleWithoutButton = false, .titleFontSize = std::nullopt, .tellBlockedState = false};
}  // namespace

// Remembers the role before the check on the hero's own id, so the role is set even when just the
// message is shown and no popup opens.
void RankInterfaceModule::dailWindow(uint32_t id, const std::string& name) {
    RoleId = id;
    RoleName = name;
    const Hero* hero = Hero::getSingleton();
    if (hero && hero->getID() == id) {
        showMessage(L("str0518"));
        return;
    }
    m_popupScreen.open<&RankInterfaceModule::playerPopup, &RankInterfaceModule::wndDailCloss>(Screen::How::Popup, name);
}

// initWinControl
std::shared_ptr<ZUWindow> RankInterfaceModule::playerPopup(const std::string& name) {
    auto wnd = FrameWindow::frameWnd();
    wnd->setTag(rank::kPopupTag);
    wnd->setContentSize({SX(200), SY(170)});
    wnd->setPosition(SX(140), SY(75));
    auto frame = newPanel(rank::kPopupFrameTag, 190, 130, ZUDragNode::EnumFrameTypeLine);
    frame->setPosition(SX(5), SY(5));
    wnd->addChild(frame, 0, rank::kPopupFrameTag);
    const bool blocked = player_menu::isBlocked(m_bShield, name);
    for (int i = 0; i < player_menu::kButtons; ++i) {
        const int tag = player_menu::kFirstTag + i;
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setTitle(L(player_menu::titleKey(tag, blocked)));
        button->setTitleFontSize(F(11));
        button->setContentSize({SX(86), SY(26)});
        // Two buttons to a line: i = 3 gives x 105 and y 78. i / 2 is divided as integers before
        // the cast, so both buttons of a line get the same y.
        button->setPosition(SX(10 + 95.0 * static_cast<double>(i % 2)), SY(110 - 32.0 * static_cast<double>(i / 2)));
        button->luaSetSelectorOnClicked(on<&RankInterfaceModule::OnSelectButton>());
        wnd->addChild(button, 1, tag);
    }
    labelAt(*wnd, name, 100, 155, rank::kNameTag);
    return wnd;
}

void RankInterfaceModule::OnSelectButton(int tag) {
    if (!RoleName) return;
    player_menu::press(tag, RoleId.value_or(0), *RoleName, m_bShield,
                       [this] { return m_popupScreen.at<ZUButton>(rank::kShieldButton); }, kShieldRule);
}

void RankInterfaceModule::wndDailCloss() {
    RoleId.reset();
    RoleName.reset();
}

void RankInterface::dailWindow(uint32_t id, const std::string& name) {
    if (auto* m = module()) m->dailWindow(id, name);
}

void RankInterface::releaseWinControl() {
    // Forgets the role as closing the popup does, but does not take the window down itself.
    if (auto* m = module()) m->wndDailCloss();
}

// ---- tower rush

bool RankInterface_yiqdq() {
    auto* m = module();
    return m && m->yiqi_chuangg_mark;
}

void RankInterface_yiqdq_false() {
    if (auto* m = module()) m->yiqi_chuangg_mark = false;
}

void Rank_yiqidqrank_nil() {
    // recvData appends tower rows, so the list has to be emptied before a new ranking or the old
    // rows stay in front.
    if (auto* m = module()) m->m_yiqidqrank.clear();
}

// ---- replies

void RankInterfaceModule::recvData() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // Closed before parsing, so a cut or foreign reply does not leave the indicator up.
    ZUActivityIndicator::close();
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    auto isOpen = [](int tag) { return getCurentSceneWindowController(tag) != nullptr; };
    switch (sub) {
        case ACT_OPEN_RANK: {
            if (!rankReplyIsFor(ACT_OPEN_RANK, RankAsker::Rankings)) return;
            auto info = readOpenRankInfo(*s);
            if (!info) return;
            RankInfo = std::move(*info);
            Window();
            return;
        }
        case ACT_QUERY_RANK: {
            if (!rankReplyIsFor(ACT_QUERY_RANK, RankAsker::Rankings)) return;
            auto part = readRankContent(*s);
            if (!part) return;
            // The first part brings own rank, kind and total; later ones add rows alone. With
            // parts of 20 and 5 rows the list ends at 25, and the total stays that of the first
            // part. times stays set until a window closes.
            if (!times) {
                RankIntface = std::move(*part);
                times = 1;
            } else {
                reserveMore(RankIntface.stRankdata, part->stRankdata.size());
                for (stRankData& row : part->stRankdata) RankIntface.stRankdata.push_back(std::move(row));
            }
            return;
        }
        case ACT_QUERY_RANK_END: stWindow(); return;
        case ACT_SEND_RANK_EUD_BEGIN:
        case ACT_SEND_RANK_EUD_END:
        case ACT_SEND_RANK_ARMYGROUP_BEGIN:
        case ACT_SEND_RANK_ARMYGROUP_END: {
            const uint32_t own = s->readInt();
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            // Counts rows really read, not n: if n is 10 and the body holds 6, count grows by 6
            // and rowCount stays in step with the list.
            size_t added = 0;
            if (sub == ACT_SEND_RANK_EUD_BEGIN || sub == ACT_SEND_RANK_EUD_END) {
                const size_t before = RankIntforGeneral.size();
                readRows(*s, n, RankIntforGeneral);
                added = RankIntforGeneral.size() - before;
            } else {
                const size_t before = RankIntforArmy.size();
                readRows(*s, n, RankIntforArmy);
                added = RankIntforArmy.size() - before;
            }
            RankIntface.userrank = own;
            RankIntface.count += static_cast<uint32_t>(added);
            // Parts in the BEGIN form just add rows; the window waits for the END form, which can
            // carry rows too.
            if (sub == ACT_SEND_RANK_EUD_END || sub == ACT_SEND_RANK_ARMYGROUP_END) stWindow();
            return;
        }
        case ACT_SEND_RANK_WING:
            // Window 9105 is asked first; with neither window open the reply is dropped.
            if (isOpen(9105))
                ActivityAll_recvRankWingData(*s);
            else if (isOpen(4302))
                NewActivityWnd_recvRankWingData(*s);
            return;
        case ACT_SEND_RANK_RECHARGE:
        case ACT_SEND_RANK_SPENDEMONEY:
        case ACT_SEND_RANK_CURRENCY8:
            if (isOpen(9105))
                ActivityAll_recvRankRechargeData(*s, static_cast<int>(sub));
            else if (isOpen(4302))
                NewActivityWnd_recvRankRechargeData(*s, static_cast<int>(sub));
            return;
        case ACT_SEND_HORSE_RANK:
            if (isOpen(9105) || isOpen(4302)) NewActivityWnd_recvRankRechargeData(*s, static_cast<int>(sub));
            return;
        case ACT_OPEN_IKKIOUTSEN_RANK:
        case ACT_OPEN_IKKIOUTSEN_RANK_END: {
            if (sub == ACT_OPEN_IKKIOUTSEN_RANK_END) {
                // Set before the body is read, so the mark stands even when the body is cut.
                yiqi_chuangg_mark = true;
                through_yiqidqrank_false();
            }
            const uint32_t own = s->readByte();
            const uint32_t n = s->readByte();
            // A cut head keeps the rank and rows from before; the closing form still hands over
            // what is there. Rows add to earlier parts, and the rank is that of the last part
            // read.
            if (!s->isShort()) {
                m_my_rank = own;
                readRecordsFromLead(*s, n, 1, m_yiqidqrank, readRankRow<MSG_yiqidqrankInfo>);
            }
            if (sub == ACT_OPEN_IKKIOUTSEN_RANK_END) yiqi_setRankWndInfo(m_yiqidqrank, static_cast<int>(m_my_rank));
            return;
        }
        case ACT_SEND_HORSE_RANK_END: {
            const uint32_t own = s->readByte();
            const uint32_t n = s->readByte();
            if (s->isShort()) return;
            // Each mount ranking comes whole: it replaces the one before.
            std::vector<MSG_oneHorseRankInfo> rows;
            readRecordsFromLead(*s, n, 1, rows, readRankRow<MSG_oneHorseRankInfo>);
            m_all_horse_rank = std::move(rows);
            m_my_horse_rank = own;
            NewActivityWnd_recvHorseRankData(*m_my_horse_rank, *m_all_horse_rank);
            return;
        }
        case ACT_OPEN_ARMY_GROUP:
            if (isOpen(9105))
                ActivityAll_recvArmyGroupData(*s);
            else if (isOpen(4302))
                NewActivityWnd_recvArmyGroupData(*s);
            return;
        case ACT_SEND_CROSSSERVER_BEGIN: numberOne_setRankData(s, false); return;
        case ACT_SEND_CROSSSERVER_END: numberOne_setRankData(s, true); return;
        default: subActionNotHandled(); return;
    }
}
