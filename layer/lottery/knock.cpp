/*
 * Runs a board of eight vases that the player knocks open for prizes, and a small shop where
 * points buy prizes. Opening the board sends a clear and asks for the prize list, and the vases
 * take knocks only once that list arrives in jif_Info. A knock sends a request and raises the wait
 * indicator; msgknock takes the answer, stores kind and amount by position and turns the vases
 * into opened ones. A control's state lives in its tag and its click handler: an unopened vase is
 * 10002+p, an opened one 300+p, and the knock-all button moves between 10011 and 100. Reload puts
 * tags, images and stored kinds back and starts the cycle again.
 */
#include "layer/lottery/knock.h"

#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/item_tip.h"
#include "host/kit/widgets.h"
#include "host/game/lookface.h"
#include "layer/daily/daily.h"
#include "layer/dungeon/dungeon.h"
#include "layer/event/event.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"
#include "layer/recharge/recharge.h"
#include "layer/shop/shop.h"

#include <algorithm>
#include <string>

LAYER_MODULE_NAMED(KnockModule, "knock");

namespace {

KnockModule* knockModule() { return layerModule<KnockModule>(); }

// Unopened vases hold tags 10002 to 10009, so position p is the tag less 10002. Tag 10010 is
// already the explanation button, so a ninth vase would collide with it. The knock-all button has
// tag 10011 before arming and again as the refresh button, and 100 while it is armed.
constexpr int kFirstVase = 10002, kAllTag = 10011, kArmedAllTag = 100, kBoxTag = 10028, kHintTag = 10029;
constexpr int kFreeLabelTag = 85851, kPointsLabelTag = 85852;
// Bases to which the position 0 to 7 is added. An opened vase at position 3 has tag 303 and may
// hold an animation 203, an amount 503, a picture 703 and an icon 803. Reload removes the children
// by these same sums, so a child added under another tag would outlive the refresh.
constexpr int kOpened = 300, kAnimation = 200, kPicture = 700, kAmount = 500, kIcon = 800, kDoubledTag = 5000;
constexpr int kBreakGroup = 1033, kComplete = KnockModule::kVases;
// Three pages of six cells show at most 18 prizes; prize() leaves out later entries of the list.
constexpr int kPopupTag = 12354, kExchangeTag = 2, kPages = 3, kCellsPerPage = 6;
constexpr double kCellStep = 50, kCellEdge = ITEMICON_SIZE;
// Both ends of the tall range belong to it. It decides the popup height in exchange_Tip, while
// kCountIcon is compared with an item's icon number, not with its type.
constexpr uint32_t kTallFrom = 3900110001u, kTallTo = 3900130009u, kCountIcon = 2001001;

constexpr TagPath kClosePath{"10016"};
constexpr TagPath kUpPath{"10017"};
constexpr TagPath kDownPath{"10018"};
constexpr TagPath kBoxPath{"10028"};
constexpr TagPath kExplainPath{"10010"};
constexpr TagPath kAllPath{"10011"};
constexpr TagPath kArmedAllPath{"100"};

constexpr const char* kIntact = "img/new00526.png";
constexpr const char* kKnocked = "img/new00331.png";
constexpr const char* kBroken = "img/new00536.png";
constexpr const char* kRefreshLook = "img/new00552.png";
constexpr const char* kAllLook = "img/new00330.png";
constexpr const char* kCellFrame = "img/new00002.png";

struct CurrencyIcon {
    uint32_t kind;
    const char* icon;
};
// Prize kinds that are drawn with a fixed icon. A kind that is not listed still opens its vase and
// shows its amount, but gets no icon from here.
constexpr CurrencyIcon kCurrencyIcons[] = {
    {1, "img/2001001.png"}, {2, "img/2001007.png"}, {3, "img/2001001.png"},   {4, "img/2001004.pn"},
    {7, "img/2001008.png"}, {9, "img/2001005.png"}, {101, "img/2001006.png"}, {102, "img/2001001.png"},
};

// One opened vase of a knock result.
struct CeladonInfo {
    uint32_t nPos = 0, idItemType = 0, usNum = 0, ucDoubleAward = 0;

    // Reads the fields in wire order, so the order of these lines must follow the message. Nothing
    // is checked here; msgknock rejects bad positions and empty kinds.
    static CeladonInfo initWithStream(ZUDataTransStream& s) {
        CeladonInfo r;
        r.nPos = s.readInt();
        r.idItemType = s.readInt();
        r.usNum = s.readInt();
        r.ucDoubleAward = s.readByte();
        return r;
    }
};

const ItemInfoRecord* itemOf(uint32_t type) {
    // Type 0 stands for no item and skips the lookup. Callers must handle null, which gives an
    // empty picture and no name or description.
    return type > 0 ? itemRecordOf(type) : nullptr;
}

// The resolved item picture ("item/<icon>.jpg") of an item record; empty when it does not resolve.
const std::string& pictureOf(const ItemInfoRecord* item) {
    // The empty string is static because the function returns a reference, which must outlive the
    // call.
    static const std::string none;
    return item ? RES("item/" + std::to_string(item->icon) + ".jpg") : none;
}

void setLook(ZUButton& b, const char* image) {
    // An image that does not resolve leaves the button with the look it had.
    if (const std::string& path = RES(image); !path.empty()) b.setBackgroundImage(path);
}

// An image at half scale, centred on its parent; null when the picture does not resolve.
std::shared_ptr<ZUImage> centredHalf(ZUNode& parent, const std::string& resolved, int tag) {
    // openVase uses the null result to decide whether the vase may change to the broken look, so a
    // failed picture must not return a node.
    if (resolved.empty()) return nullptr;
    auto img = ZUImage::imageWithFile(resolved);
    if (!img) return nullptr;
    const ZUSize size = parent.getContentSize();
    img->setAnchorPoint({0.5, 0.5});
    img->setPosition(size.width / 2, size.height / 2);
    img->setScale(0.5);
    parent.addChild(img, 2, tag);
    return img;
}

// The item picture, centred on its parent at its own size.
void centredIcon(ZUNode& parent, const std::string& resolved) {
    if (resolved.empty()) return;
    auto img = ZUImage::imageWithFile(resolved);
    if (!img) return;
    const ZUSize size = parent.getContentSize();
    img->setAnchorPoint({0.5, 0.5});
    img->setPosition(size.width / 2, size.height / 2);
    parent.addChild(img, 1);
}

// The count stands between two texts: with "Free " and " left" a count of 3 gives "Free 3 left".
std::string freeText(int count) { return L("str21206") + std::to_string(count) + L("str21205"); }

// A label of font 12 drawn over the board.
void overBoard(ZUWindow& wnd, const std::string& text, double y, int tag) {
    auto label = newLabel(text, 12);
    label->setPosition(SX(330), SY(y));
    wnd.addChild(label, 1000, tag);
}

std::shared_ptr<ZUButton> vaseAt(const ZUWindow& wnd, int tag) { return find<ZUButton>(&wnd, tag); }

}  // namespace

// ---------------------------------------------------------------- the face

void knock_Click() {
    // The functions of this group pass the call to the module and do nothing when it is not there,
    // so callers need no check of their own.
    if (auto* m = knockModule()) m->knock_Click();
}
void knock::msgknock(ZUDataTransStream& stream) {
    if (auto* m = knockModule()) m->msgknock(stream);
}
void knock_resh_Point(std::optional<uint32_t> points) {
    if (auto* m = knockModule()) m->resh_Point(points);
}
void knock_resh_btn() {
    if (auto* m = knockModule()) m->resh_btn();
}
void knock_jif_Info(ZUDataTransStream& stream) {
    if (auto* m = knockModule()) m->jif_Info(stream);
}

// ---------------------------------------------------------------- the board

void KnockModule::load() {
    // Registers the opening under a name, so that the host can start it by that name as well as
    // through the function above.
    if (Host* host = Host::current()) host->registerEntry("knock_Click", entry<&KnockModule::knock_Click>());
}

std::shared_ptr<ZUWindow> KnockModule::initControl() {
    auto wnd = ZUFunction::getUiById(kKnockWndTag);
    if (!wnd) return nullptr;
    wnd->setTag(kKnockWndTag);
    if (auto box = at<ZUPageScrollBox>(wnd, kBoxTag)) box->setScrollVertical(false);
    // The label is made only here, and only when the event is unlocked and the count is not
    // negative. resh_btn just changes its text, so a count that arrives later does not bring the
    // label into a window built without it.
    if (ActivityAll_isUnlock(S_WONDERFULEVENT_TYPE_RMB_KNOCK) && Clearance_re_knocktime() >= 0)
        overBoard(*wnd, freeText(Clearance_re_knocktime()), 185, kFreeLabelTag);
    // A new window starts its label at 0 whatever m_dwPoints holds; resh_Point writes the received
    // number.
    overBoard(*wnd, L("str21254") + "0", 165, kPointsLabelTag);
    return wnd;
}

void KnockModule::wire() {
    // The opening of the board leads here each time, so the close and page buttons work before the
    // prize list arrives, unlike the vases.
    if (auto close = m_screen.at<ZUButton>(kClosePath)) {
        close->luaSetSelectorOnClicked(on<&KnockModule::onCloseBtnClick>());
        close->setMusicPath("closeWindow.mp3");
        close->setTouchRectScale(4.0, 4.0);
    }
    m_screen.bind<&KnockModule::onClickUpPage>(kUpPath);
    m_screen.bind<&KnockModule::onClickDownPage>(kDownPath);
}

void KnockModule::knock_Click() {
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_CELADON).send(false);
    // The window must exist before wire() looks up its buttons. releaseControl goes along as the
    // handler that clears the board's state when the window is released.
    m_screen.open<&KnockModule::buildOverSignIn, &KnockModule::releaseControl>(Screen::How::Frameless);
    wire();
    Request(_MSG_COPYAWARD, MSG_CELADON_CLEAR).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    // Asks for the prize list. Its arrival in jif_Info arms the vases, the knock-all button and
    // the explanation, so without this request the board stays inert.
    sendExchangeShopShowMore(EXCHANGE_TYPE_CELADON, false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
}

std::shared_ptr<ZUWindow> KnockModule::buildOverSignIn() {
    // When the build fails the chooser stays open, so the player is not left without a window.
    auto wnd = initControl();
    if (wnd) sanlogin_del();  // the minigame chooser gives way once this one is built
    return wnd;
}

void KnockModule::releaseControl() {
    // A new window has a new scroll box, so m_mark goes back to 0 to make prize() set the page
    // size again. The points and the prize list are left alone; the exchange still counts the
    // points after a reopening.
    m_mark = 0;
    m_biaozhi = 0;
    m_itemshow.fill(0);
}

void KnockModule::onCloseBtnClick() {
    m_screen.close();
    GuidePoint_Knock_clear();
}

// ---- arming

void KnockModule::knockware() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    for (int p = 0; p < kVases; ++p) {
        // Looks for the unopened tag, so a vase already opened as 300+p is passed over and keeps
        // its tip handler. The seat is still filled for all eight positions, because knockwarenews
        // sends m_seat[p] and not p.
        if (auto vase = vaseAt(*wnd, kFirstVase + p)) vase->luaSetSelectorOnClicked(on<&KnockModule::knockwarenews>());
        m_seat[p] = static_cast<uint32_t>(p);
    }
    setLabel(*wnd, kHintTag, L("str5150"));
}

void KnockModule::allknockware() {
    // Searches for tag 10011. Once the button has become 100 it is not found here, so a further
    // prize list leaves an armed button as it is. msgknock relies on tag 100 to find it.
    if (auto all = m_screen.find<ZUButton>(kAllPath)) {
        all->setTag(kArmedAllTag);
        all->luaSetSelectorOnClicked(on<&KnockModule::allknockwarenews>());
    }
}

void KnockModule::gameexplainbtn() { m_screen.bind<&KnockModule::explain>(kExplainPath); }

// ---- knocks

void KnockModule::knockwarenews(int tag) {
    // A press on tag 10004 gives p = 2 and sends position 2 with a count of 1. The range check
    // protects the m_seat lookup from tags outside the eight.
    const int p = tag - kFirstVase;
    if (p < 0 || p >= kVases) return;
    Request(_MSG_COPYAWARD, MSG_CELADON_AWARD).u8(0).u32(m_seat[p]).u32(1).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
    if (auto wnd = m_screen.window())
        if (auto vase = vaseAt(*wnd, tag)) setLook(*vase, kKnocked);
    GuidePoint_Knock_addtep(1);
}

void KnockModule::allknockwarenews() {
    // Position 0 with count 0 asks for all vases; a single knock on position 0 differs from it by
    // its count of 1.
    Request(_MSG_COPYAWARD, MSG_CELADON_AWARD).u8(0).u32(0).u32(0).send(false);
    showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
    SHOW_WAIT();
    // Makes msgknock turn the button into the refresh button at the next complete result, even
    // when some vases stay unopened.
    m_biaozhi = 1;
}

void KnockModule::msgknock(ZUDataTransStream& s) {
    // Comes before the read, so the indicator raised by a knock goes away even when the result is
    // cut and the method returns early.
    CLOSE_WAIT();
    // Read whole first: a cut result opens nothing.
    auto records = readWholeList<CeladonInfo>(s);
    if (!records) return;
    auto wnd = m_screen.window();
    for (const CeladonInfo& r : *records) {
        // Position 8 is already outside the arrays. Kind 0 is skipped because m_itemshow uses 0
        // for an unopened vase.
        if (r.nPos >= static_cast<uint32_t>(kVases) || r.idItemType == 0) continue;
        const int p = static_cast<int>(r.nPos);
        // Stored before the window is looked at, so a result that comes with the board closed is
        // still kept. For a vase already opened the search for 10002+p finds nothing: the drawing
        // stays, but its tip shows the new kind.
        m_itemshow[p] = r.idItemType;
        m_value[p] = r.usNum;
        if (wnd && vaseAt(*wnd, kFirstVase + p)) openVase(p, r.idItemType, r.usNum, r.ucDoubleAward == 1);
    }
    m_shuaxin = 0;
    // m_itemshow gathers kinds over several results, so the board also fills up through single
    // knocks: seven positions leave m_shuaxin at 0 and the eighth makes it 8.
    if (std::all_of(m_itemshow.begin(), m_itemshow.end(), [](uint32_t k) { return k != 0; })) m_shuaxin = kComplete;
    if (m_biaozhi == 1 || m_shuaxin == kComplete)
        if (auto all = m_screen.find<ZUButton>(kArmedAllPath)) {
            setLook(*all, kRefreshLook);
            all->setTag(kAllTag);
            all->luaSetSelectorOnClicked(on<&KnockModule::Reload>());
        }
}

void KnockModule::openVase(int p, uint32_t kind, uint32_t amount, bool doubled) {
    auto wnd = m_screen.window();
    auto vase = wnd ? vaseAt(*wnd, kFirstVase + p) : nullptr;
    if (!vase) return;
    const ItemInfoRecord* item = itemOf(kind);
    const std::string& picture = pictureOf(item);
    // Decides which tip a later press shows: the item tip when a picture resolved, otherwise the
    // one with kind and amount.
    m_itemTip[p] = !picture.empty();
    // From here on the vase is 300+p, which keeps later results from drawing on it twice and lets
    // openedTip, delpAni and Reload find it.
    vase->setTag(kOpened + p);
    vase->luaSetSelectorOnClicked(on<&KnockModule::openedTip>());
    // With no amount the vase counts as opened and answers a press with its tip, but gets no
    // picture, label or animation and keeps its image.
    if (amount == 0) return;
    const ZUSize size = vase->getContentSize();
    if (LookfaceParser* parser = LookfaceParser::getSingleton())
        if (auto ani = parser->getAnimationByIndex(kBreakGroup, kBreakGroup)) {
            ani->setAnchorPoint({0.5, 0.5});
            ani->setPosition(size.width / 2, size.height / 2);
            ani->setAutoremoveOnComplete(true);
            ani->luaSetSelectorOnComplete(on<&KnockModule::delpAni>());
            vase->addChild(ani, 3, kAnimation + p);
        }
    // The broken look is set only when a picture was really placed, so a kind without picture or
    // icon, such as one missing from the currency table, keeps its present image under the amount.
    if (centredHalf(*vase, picture, kPicture + p)) setLook(*vase, kBroken);
    auto label = newLabel(recharge_itoa(amount), 10);
    label->setAnchorPoint({0.5, 0});
    label->setPosition(size.width / 2, 0);
    vase->addChild(label, 4, kAmount + p);
    if (doubled)
        if (auto mark = getItemTextNode(L("str6298"), 0, 8)) {
            mark->setAnchorPoint({0.5, 0});
            mark->setPosition(label->getContentSize().width / 2, -SY(10));
            // The mark hangs on the amount label, not on the vase, so removing the label in Reload
            // takes it away too.
            label->addChild(mark, 1, kDoubledTag);
        }
    for (const CurrencyIcon& c : kCurrencyIcons)
        if (c.kind == kind) {
            if (centredHalf(*vase, RES(c.icon), kIcon + p)) setLook(*vase, kBroken);
            break;
        }
}

void KnockModule::openedTip(int tag) {
    const int p = tag - kOpened;
    if (p < 0 || p >= kVases) return;
    // The kind is read at the press, not at the opening, so the tip follows the latest result for
    // this position.
    if (m_itemTip[p]) showTip(m_itemshow[p]);
    else luaShowTipCpp(static_cast<int>(m_itemshow[p]), m_value[p]);
}

void KnockModule::knock_quxiao(int tag) {
    const int p = tag - kOpened;
    if (p >= 0 && p < kVases) knockwarenews(kFirstVase + p);
}

void KnockModule::delpAni() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    // The completion handler is not told which vase it belongs to, so it goes over the opened ones
    // and removes their animation child; one result can open several vases together.
    for (int p = 0; p < kVases; ++p)
        if (auto vase = vaseAt(*wnd, kOpened + p)) vase->removeChildByTag(kAnimation + p);
}

void KnockModule::Reload() {
    auto wnd = m_screen.window();
    if (wnd)
        for (int p = 0; p < kVases; ++p) {
            // the vases left unopened wait for the prize list too
            if (auto intact = vaseAt(*wnd, kFirstVase + p)) intact->luaSetSelectorOnClicked([](int) {});
            auto vase = vaseAt(*wnd, kOpened + p);
            if (!vase) continue;
            // Each child tag is its base plus the position, so p = 2 removes 502, 702, 802 and
            // 202.
            for (int tag : {kAmount, kPicture, kIcon, kAnimation}) vase->removeChildByTag(tag + p);
            // An empty handler takes the place of the tip. Tag 10002+p then lets knockware find
            // the vase and arm it when the new prize list comes.
            vase->luaSetSelectorOnClicked([](int) {});
            setLook(*vase, kIntact);
            vase->setTag(kFirstVase + p);
        }
    m_biaozhi = 0;
    // The refresh button has tag 10011 here. It becomes the armed knock-all button at once, with
    // tag 100, and so allknockware does not find it when the list arrives.
    if (auto all = m_screen.find<ZUButton>(kAllPath)) {
        setLook(*all, kAllLook);
        all->luaSetSelectorOnClicked(on<&KnockModule::allknockwarenews>());
        all->setTag(kArmedAllTag);
    }
    // Old kinds would still count as opened positions: after a full board the first single result
    // would complete the board again and bring the refresh button back too early.
    m_itemshow.fill(0);
    knock_Click();
}

void KnockModule::explain() {
    auto wnd = m_screen.window();
    if (!wnd) return;
    auto popup = FrameWindow::frameWnd();
    popup->setContentSize({SX(440), SY(120)});
    popup->setAnchorPoint({0.5, 0.5});
    const ZUSize size = wnd->getContentSize();
    popup->setPosition(size.width / 2, size.height / 2 + SY(18));
    popup->setCloseBtnVisible(false);
    if (auto text = getItemTextNode(L("str5147"), 0, 11)) {
        text->setAnchorPoint({0.5, 0.5});
        text->setPosition(SX(220), SY(60));
        popup->addChild(text);
    }
    // Order 10001 puts the text above the labels and the prize popup, which are added at 1000.
    wnd->addChild(popup, 10001);
    GuidePoint_Knock_addtep(2);
}

// ---- the free knocks and the points

void KnockModule::resh_Point(std::optional<uint32_t> points) {
    // No value means the message could not be read, and the last points stay. A read value is
    // stored even without a window, because exchange_action compares against it.
    if (!points) return;
    m_dwPoints = *points;
    if (auto wnd = m_screen.window()) setLabel(*wnd, kPointsLabelTag, L("str21254") + std::to_string(*points));
}

void KnockModule::resh_btn() {
    const int count = Clearance_re_knocktime();
    // A negative count leaves the label as it is, in line with initControl, which makes no label
    // for one.
    if (count < 0) return;
    if (auto wnd = m_screen.window()) setLabel(*wnd, kFreeLabelTag, freeText(count));
}

// ---------------------------------------------------------------- the points shop

void KnockModule::jif_Info(ZUDataTransStream& s) {
    // Read whole first: a cut list keeps the last one and arms nothing.
    auto list = readWholeList<stMoreRewardInfo>(s);
    if (!list) return;
    // An empty list is a valid answer and differs from an unreadable one: it still arms the board
    // and leaves three empty pages.
    m_KnockRewardInfo = std::move(*list);
    knockware();
    allknockware();
    gameexplainbtn();
    prize();
}

void KnockModule::prize() {
    auto box = m_screen.at<ZUPageScrollBox>(kBoxPath);
    if (!box) return;
    const ZUSize boxSize = box->getContentSize();
    // The page size is set once for each window; releaseControl resets the mark. The pages
    // themselves are rebuilt with every list.
    if (m_mark == 0) {
        box->setPageSize(boxSize);
        m_mark = 1;
    }
    box->removeAllChildrenWithCleanup(true);
    const size_t count = m_KnockRewardInfo.size();
    for (int n = 1; n <= kPages; ++n) {
        auto page = ZUNode::node();
        page->setContentSize(boxSize);
        page->setPosition((n - 1) * boxSize.width, 0);
        for (int j = 1; j <= kCellsPerPage; ++j) {
            // Counts from 1 across the pages: the first cell of page 2 has index 6 + 1 = 7 and
            // shows entry 6. The index becomes the cell's tag, and exchange_Tip takes 1 off it.
            const size_t index = static_cast<size_t>((n - 1) * kCellsPerPage + j);
            // Leaves the inner loop only, so the pages after the end of the list are still added,
            // empty, and match the scroll width set below.
            if (index > count) break;
            const stMoreRewardInfo& r = m_KnockRewardInfo[index - 1];
            auto cell = ZUButton::button();
            cell->setContentSize({SX(kCellEdge), SY(kCellEdge)});
            cell->setPosition(SX(1 + (j - 1) * kCellStep), SY(5));
            setLook(*cell, kCellFrame);
            cell->luaSetSelectorOnClicked(on<&KnockModule::prizeexplain>());
            page->addChild(cell, 1, static_cast<int>(index));
            auto cost = newLabel(std::to_string(r.nNum), 10);
            cost->setAnchorPoint({0.5, 0.5});
            cost->setPosition(cell->getPosition().x + SX(kCellEdge) / 2, cell->getPosition().y + SY(kCellEdge) / 2 - SY(25));
            // The cost is a child of the page, not of the cell, so a full page holds twelve
            // children.
            page->addChild(cost, 2);
            const ItemInfoRecord* item = itemOf(r.idItemtype);
            centredIcon(*cell, pictureOf(item));
            // For the one icon in kCountIcon a fixed text replaces the number; an item without a
            // record shows its number.
            auto made = newLabel(item && item->icon == kCountIcon ? L("str21260") : std::to_string(r.dwMadeNum), 10);
            made->setAnchorPoint({1, 0});
            made->setPosition(SX(kCellEdge), 0);
            cell->addChild(made, 3);
        }
        page->setTag(n);
        box->addPage(page);
    }
    box->setScrollContentSize({kPages * boxSize.width, boxSize.height});
}

void KnockModule::onClickUpPage() {
    auto box = m_screen.find<ZUPageScrollBox>(kBoxPath);
    if (!box) return;
    const int index = box->getPageIndex();
    // Page indexes start at 0, so the first page has nothing before it.
    if (index < 1) return;
    box->setOffset({(index - 1) * box->getContentSize().width, 0});
}

void KnockModule::onClickDownPage() {
    auto box = m_screen.find<ZUPageScrollBox>(kBoxPath);
    if (!box) return;
    const int index = box->getPageIndex();
    // With three pages the last index that may move on is 1; at 2 the press does nothing.
    if (index > box->getPageCount() - 2) return;
    box->setOffset({(index + 1) * box->getContentSize().width, 0});
}

void KnockModule::prizeexplain(int tag) { exchange_Tip(tag); }

void KnockModule::exchange_Tip(int tag) {
    // Remembered for exchange_action, since the exchange button's own tag says nothing about the
    // prize. The checks follow, so a bad tag opens no popup.
    m_position = tag - 1;
    auto wnd = m_screen.window();
    if (!wnd || m_position < 0 || static_cast<size_t>(m_position) >= m_KnockRewardInfo.size()) return;
    const stMoreRewardInfo& r = m_KnockRewardInfo[static_cast<size_t>(m_position)];
    const ItemInfoRecord* item = itemOf(r.idItemtype);
    const bool tall = r.idItemtype >= kTallFrom && r.idItemtype <= kTallTo;
    const double w = 250, h = tall ? 300 : 150;
    // The old popup goes first, so that a second prize does not leave two popups under one tag.
    wnd->removeChildByTag(kPopupTag);
    auto popup = FrameWindow::frameWnd();
    popup->setContentSize({SX(w), SY(h)});
    popup->setAnchorPoint({0.5, 0.5});
    const ZUSize size = wnd->getContentSize();
    popup->setPosition(size.width / 2, size.height / 2);
    popup->setCloseBtnVisible(false);
    // rows from the top: the name beside the framed icon, the cost, the description
    const double top = h - 20;
    if (auto frame = addImageAt(*popup, kCellFrame, 1, {w - 20 - kCellEdge, top - kCellEdge + 5}, {kCellEdge, kCellEdge}))
        centredIcon(*frame, pictureOf(item));
    if (item) addLabel(*popup, item->name, 12, 15, top - 10);
    addLabel(*popup, L("str21255") + std::to_string(r.nNum), 12, 15, top - 30);
    if (item)
        if (auto text = getItemTextNode(item->description, 0)) {
            text->setAnchorPoint({0, 1});
            text->setPosition(SX(15), SY(top - 45));
            popup->addChild(text);
        }
    auto exchange = ZUButton::button(ZUButton::EnumBtnTypeAsh);
    exchange->setContentSize({SX(50), SY(35)});
    exchange->setAnchorPoint({0.5, 0.5});
    exchange->setPosition(SX(w / 2), SY(30));
    exchange->setTitle(L("str21256"));
    exchange->setTitleFontSize(SX(15));
    exchange->luaSetSelectorOnClicked(on<&KnockModule::exchange_action>());
    popup->addChild(exchange, 2, kExchangeTag);
    wnd->addChild(popup, 1000, kPopupTag);
}

void KnockModule::exchange_action() {
    auto wnd = m_screen.window();
    if (wnd) wnd->removeChildByTag(kPopupTag);
    // The place is checked again because a new, shorter list may have arrived while the popup was
    // open; prize() rebuilds the cells but leaves the popup.
    if (m_position < 0 || static_cast<size_t>(m_position) >= m_KnockRewardInfo.size()) return;
    const stMoreRewardInfo& r = m_KnockRewardInfo[static_cast<size_t>(m_position)];
    // Points equal to the cost are enough. They are not lowered here; m_dwPoints changes when the
    // next points message arrives. The place sent counts from 0.
    if (m_dwPoints >= r.nNum) {
        sendExchangeShopBuyItems(EXCHANGE_TYPE_CELADON, r.idItemtype, static_cast<uint32_t>(m_position), false);
        showGuideStep(GUIDE_TYPE_MONEY_SYMBOL, -1);
        return;
    }
    showMessage(L("str21258"));
}
