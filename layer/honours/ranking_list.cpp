/*
 * Asks the server for rankings, reads the replies and shows them in two kinds of window. A list
 * button or SeeflowerRanking leads to onBtnRankType, which asks page 0 of a kind; recvRankInfo
 * decodes the reply, setrevRankData keeps it, and a new page window is filled from the kept copy.
 * Scrolling to the end reads that copy and nPage again to ask for more, so the two belong together
 * and are cleared together. Each request is preceded by noteRankAsker, because recvRankInfo
 * ignores list and page replies that the other module asked for last.
 */
#include "layer/honours/ranking_list.h"

#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"
#include "layer/honours/rank_interface.h"
#include "layer/honours/rank_protocol.h"
#include "layer/player/player.h"

#include <array>
#include <string>

LAYER_MODULE(RankingList);

namespace {

RankingList* module() { return RankingList::get(); }

struct KindTexts {
    const char* title;
    const char* header;
};
// Indexed by kind minus one: kind 3 takes str6003 as title and str6009 as value header.
// searchRankingList checks the kind against this array's size before it indexes.
constexpr std::array<KindTexts, 6> kKindTexts = {{{"str6001", "str6007"},
                                                  {"str6002", "str6008"},
                                                  {"str6003", "str6009"},
                                                  {"str6004", "str6010"},
                                                  {"str6005", "str6011"},
                                                  {"str6006", "str6012"}}};

constexpr TagPath kEntryBar{"6"};
constexpr TagPath kFramed{"101"};
constexpr TagPath kTitleBar{"101-3"};
constexpr TagPath kHeaderBar{"101-9"};
constexpr TagPath kFooterBar{"101-10"};

void stretch(ZUNode& parent, const TagPath& path, double factor) {
    if (NodePtr n = path.findIn(&parent)) n->setScaleX(factor);
}

// A node that is not a drag node is left as it is. Rows pass through here again on selection and
// deselection, which swap only the frame type.
void setFrame(const NodePtr& node, int frameType) {
    if (auto drag = ZUTypeCast::castNodeToDragNode(node)) {
        drag->setFrameType(frameType);
        drag->setFrameVisibled(true);
    }
}

// Window 7000 from its layout: the list of rankings.
std::shared_ptr<ZUWindow> newListWindow() {
    auto wnd = ZUFunction::getUiById(weekly::kListWindowTag);
    if (!wnd) return nullptr;
    // An empty path from RES leaves the title that the layout brings.
    if (const std::string image = RES("img/titile35.png"); !image.empty()) wnd->setTitleWithImage(image);
    wnd->setBackgroundColor(colorWindowRedBG());
    setFrame(find(wnd, weekly::kFramedTag), ZUDragNode::EnumFrameTypeRound);
    return wnd;
}

// Window 7001 from its layout: one page of a ranking, without its frame.
std::shared_ptr<ZUWindow> newPageWindow() {
    auto wnd = ZUFunction::getUiById(weekly::kPageWindowTag);
    if (!wnd) return nullptr;
    wnd->setBackgroundColor(colorWindowRedBG());
    wnd->setFrameVisibled(false);
    setFrame(find(wnd, weekly::kFramedTag), ZUDragNode::EnumFrameTypeLine);
    stretch(*wnd, kTitleBar, 2.0);
    stretch(*wnd, kHeaderBar, 2.1);
    stretch(*wnd, kFooterBar, 2.1);
    return wnd;
}

}  // namespace

// ---- records

weeklyrank::stRankData weeklyrank::stRankData::initWithStream(ZUDataTransStream& s) {
    // The reads follow the wire order, and each one moves the stream on, so swapping two lines
    // would shift every field after them.
    stRankData r;
    r.ucIndex = s.readByte();
    r.idUser = s.readInt();
    r.dwData = s.readInt();
    r.ucLevel = s.readShort();
    s.readText(r.szUserName);
    r.idPhoto = s.readInt();
    r.ucType = s.readByte();
    return r;
}

RankData RankData::initWithStream(ZUDataTransStream& s) {
    RankData r;
    r.nRankType = s.readByte();
    s.readText(r.szRankName);
    s.readText(r.szRankInfo);
    return r;
}

std::optional<MSG_Info4> readWeeklyPage(ZUDataTransStream& s) {
    MSG_Info4 page;
    page.nRankType = s.readByte();
    page.ucRank = s.readShort();
    page.ucAccount = s.readByte();
    // The check stands between the head and the rows: a reply cut in its head gives no page and
    // opens no window, while one cut among its rows still gives a page with the rows that were
    // read.
    if (s.isShort()) return std::nullopt;
    readRecordsFromLead(s, page.ucAccount, 1, page.stRankInfo);
    page.AwardType = s.readShort();
    page.nType = s.readByte();
    return page;
}

std::optional<MSG_Info5> readWeeklyFront(ZUDataTransStream& s) {
    MSG_Info5 front;
    front.ucAccount = s.readByte();
    if (s.isShort()) return std::nullopt;
    readRecordsFromLead(s, front.ucAccount, 1, front.stRankInfo);
    return front;
}

std::string weeklyValueText(uint32_t kind, uint32_t value) {
    if (kind == PLAYER_ARENA_RANK) {
        // Arena values are places, not amounts: 1 gives str6041 and 4 gives str6044, while 0 and 5
        // upwards share str6045. The lower bound also keeps value - 1 from wrapping around at 0.
        static constexpr std::array<const char*, 4> kPlaces = {"str6041", "str6042", "str6043", "str6044"};
        return L(value >= 1 && value <= 4 ? kPlaces[value - 1] : "str6045");
    }
    // Whole ten thousands, the rest cut off and not rounded: 9999 stays "9999", 10000 becomes "1"
    // and 99999 becomes "9", each of the last two followed by the text of str0285.
    if (value > 9999) return std::to_string(value / 10000) + L("str0285");
    return std::to_string(value);
}

std::string weeklyAwardKey(uint32_t awardType) {
    // Award types 1 to 5 map to str6014 to str6018; 0 and anything above 5 fall back to str6013.
    // Type 2, for example, gives digit 5 and so str6015.
    const uint32_t digit = awardType >= 1 && awardType <= 5 ? awardType + 3 : 3;
    return "str601" + std::to_string(digit);
}

// ---- loading

RankingList* RankingList::get() { return layerModule<RankingList>(); }

void RankingList::load() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton())
        centre->luaRegistCommand(on<&RankingList::recvRankInfo>(), _MSG_RANK, 0, nullptr);
    if (Host* host = Host::current()) {
        host->registerEntry("SeeflowerRanking", [] { SeeflowerRanking(); });
        // The leading :: is needed: inside a member function the plain name would find
        // RankingList::showRankingListWnd, which this lambda cannot call without an object.
        host->registerEntry("showRankingListWnd", [] { ::showRankingListWnd(); });
    }
}

void showRankingListWnd() {
    if (auto* m = module()) m->showRankingListWnd();
}

void SeeflowerRanking() {
    // Takes a button tag, not a kind: tag 2 asks kind 3, PLAYER_FLOWER_RANK, without the list
    // window having to be open.
    if (auto* m = module()) m->onBtnRankType(2);
}

// ---- window 7000

void RankingList::showRankingListWnd() {
    m_listScreen.forget();  // a window of its own, also over a list window standing
    // Without a window nothing is asked, since creatRankingList would have no list to fill.
    if (!m_listScreen.open<&newListWindow, &RankingList::rankingListWndClose>()) return;
    // Noted before sending, so that the reply finds this module as the last asker and is not read
    // in the other layout.
    noteRankAsker(ACT_OPEN_RANK, RankAsker::Weekly);
    Request(_MSG_RANK, ACT_OPEN_RANK).send();
}

void RankingList::creatRankingList(const MSG_Info5& info) {
    auto list = m_listScreen.at<ZUListBox>(weekly::kList);
    if (!list) return;
    int i = 0;
    for (const RankData& entry : info.stRankInfo) {
        // Counts from 1 for the picture names, so the first entry shows img7001.png, whereas the
        // button tags below count from 0.
        ++i;
        NodePtr item = ZUFunction::getUiByZipAndId(weekly::kListWindowTag, weekly::kPackageNode);
        if (!item) continue;
        stretch(*item, kEntryBar, 5);
        if (auto picture = find<ZUImage>(item, 2)) {
            if (const std::string path = RES("img/img700" + std::to_string(i) + ".png"); !path.empty()) picture->setImage(path);
        }
        if (auto button = find<ZUButton>(item, 5)) {
            // The count is taken before the item is added, so the first button gets tag 0 and the
            // second tag 1. onBtnRankType turns that tag into the kind by adding 1; the tag 5 used
            // to find the button is gone afterwards.
            button->setTag(list->itemCount());
            button->luaSetSelectorOnClicked(on<&RankingList::onBtnRankType>());
        }
        const double x = SX(70), h = item->getContentSize().height;
        if (auto name = getItemTextNode(entry.szRankName, 0, F(12))) {
            name->setPosition(x, h * 0.6);
            item->addChild(name, 1, 7);
        }
        if (auto text = getItemTextNode(entry.szRankInfo, 0, F(10))) {
            text->setPosition(x, h * 0.2);
            item->addChild(text, 1, 8);
        }
        list->addItem(item);
    }
}

void RankingList::onBtnRankType(int itemTag) {
    // Tags 0 to 5 ask kinds 1 to 6; any other tag names no ranking and asks nothing.
    if (itemTag < 0 || itemTag > 5) return;
    noteRankAsker(ACT_QUERY_RANK, RankAsker::Weekly);
    // The kind is the tag plus one and the second byte is the page, so tag 1 sends kind 2, page 0.
    // Later pages are asked by updata.
    Request(_MSG_RANK, ACT_QUERY_RANK).u8(static_cast<uint32_t>(itemTag) + 1).u8(0).send();
}

// ---- window 7001

std::shared_ptr<ZUWindow> RankingList::creatsearchWnd() {
    m_pageScreen.forget();  // each page a window of its own, over the one before
    if (!m_pageScreen.open<&newPageWindow, &RankingList::rankingListWndClose>(Screen::How::BottomToTop)) return nullptr;
    return m_pageScreen.window();
}

void RankingList::setrevRankData(MSG_Info4 page) {
    // Replaces the page before it, so the vector holds one page at most. It is stored before the
    // window is filled because updata later needs its kind and its last-page mark.
    revRankData.assign(1, std::move(page));
    ZUActivityIndicator::close();
    if (creatsearchWnd()) searchRankingList(revRankData.front());
}

void RankingList::searchRankingList(const MSG_Info4& page) {
    // A kind outside the table keeps the layout's own title and header; the rows are still filled.
    if (page.nRankType >= 1 && page.nRankType <= kKindTexts.size()) {
        const KindTexts& t = kKindTexts[page.nRankType - 1];
        setLabel(m_pageScreen.at<ZULabel>(weekly::kTitle), L(t.title));
        setLabel(m_pageScreen.at<ZULabel>(weekly::kValueHeader), L(t.header));
    }
    auto list = m_pageScreen.at<ZUListBox>(weekly::kList);
    if (!list) return;
    // The handlers are handed to the list itself, so they hold it weakly: a shared pointer in them
    // would keep the list alive through its own callbacks. Being bound to this list, they also go
    // on serving the right window when newer pages are stacked over it.
    std::weak_ptr<ZUListBox> weakList = list;
    list->luaSetSelectorOnItemSelected([weakList](int, int, int index) {
        if (auto* m = module()) m->joinInTeam(weakList, index);
    });
    list->luaSetSelectorOnItemUnselected([weakList](int, int, int index) {
        if (auto* m = module()) m->unSelset(weakList, index);
    });
    list->luaSetSelectorOnScrollToEnd(on<&RankingList::updata>());
    for (const weeklyrank::stRankData& r : page.stRankInfo) {
        NodePtr row = ZUFunction::getUiByZipAndId(weekly::kPageWindowTag, weekly::kPackageNode);
        if (!row) continue;
        setFrame(row, ZUDragNode::EnumFrameTypeListNormal);
        setLabel(row, 3, std::to_string(r.ucIndex));
        setLabel(row, 4, r.szUserName);
        setLabel(row, 5, std::to_string(r.ucLevel));
        setLabel(row, 6, weeklyValueText(page.nRankType, r.dwData));
        if (auto trend = find<ZUImage>(row, 2)) {
            // Codes other than 1 and 2 leave the image of the layout in place.
            if (r.ucType == 1) trend->setImage(RES("img/top-up.png"));
            if (r.ucType == 2) trend->setImage(RES("img/top-down.png"));
        }
        list->addItem(row);
        // The tag carries the player's id for joinInTeam, which casts it back to unsigned, so ids
        // above the int range survive the round trip.
        row->setTag(static_cast<int>(r.idUser));
    }
    if (auto award = m_pageScreen.at<ZULabel>(weekly::kAward)) {
        award->setString(L(weeklyAwardKey(page.AwardType)));
        // With the anchor in the middle of the bottom edge, half the frame's width as x centres
        // the text however long it is.
        award->setAnchorPoint({0.5, 0});
        if (NodePtr framed = m_pageScreen.at(kFramed))
            award->setPosition(framed->getContentSize().width / 2, SY(6));
    }
}

void RankingList::updata() {
    // Empty once a window was closed, so a list still standing asks nothing when it is scrolled.
    if (revRankData.empty()) return;
    const MSG_Info4& page = revRankData.front();
    if (page.nType == 1) return;
    // Page 0 came with the first request, so the first scroll asks page 1 and the next one page 2.
    // The kind is taken from the kept reply.
    ++nPage;
    noteRankAsker(ACT_QUERY_RANK, RankAsker::Weekly);
    Request(_MSG_RANK, ACT_QUERY_RANK).u8(page.nRankType).u8(static_cast<uint32_t>(nPage)).send();
}

void RankingList::joinInTeam(const std::weak_ptr<ZUListBox>& list, int index) {
    // The list may be gone by the time the handler runs; then there is no row and nothing is
    // looked up.
    auto box = list.lock();
    NodePtr row = box ? box->getItemAtIndex(index) : nullptr;
    if (!row) return;
    setFrame(row, ZUDragNode::EnumFrameTypeListSelect);
    luaLookPlayerInfo(static_cast<uint32_t>(row->getTag()), "");
}

void RankingList::unSelset(const std::weak_ptr<ZUListBox>& list, int index) {
    auto box = list.lock();
    if (NodePtr row = box ? box->getItemAtIndex(index) : nullptr) setFrame(row, ZUDragNode::EnumFrameTypeListNormal);
}

// Close handler of both windows. Resetting nPage with the page lets the next ranking count from 0
// again.
void RankingList::rankingListWndClose() {
    revRankData.clear();
    nPage = 0;
}

// ---- replies

void RankingList::recvRankInfo() {
    ZUActivityIndicator::close();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // A list or page reply meant for the other module matches none of the branches and is passed
    // over without a report.
    if (sub == ACT_OPEN_RANK && rankReplyIsFor(ACT_OPEN_RANK, RankAsker::Weekly)) {
        if (auto front = readWeeklyFront(*s)) creatRankingList(*front);
    } else if (sub == ACT_QUERY_RANK && rankReplyIsFor(ACT_QUERY_RANK, RankAsker::Weekly)) {
        if (auto page = readWeeklyPage(*s)) setrevRankData(std::move(*page));
    } else if (sub != ACT_OPEN_RANK && sub != ACT_QUERY_RANK) {
        subActionNotHandled();  // the rankings window's answers are its own
    }
}
