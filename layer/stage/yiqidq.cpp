// The tower-rush window 12005 (module `yiqidq`): four floors around the player's floor, the
// attempts, the points, the gift floor and the day and week ranks with their claims; and the
// fighters' panel inside it (module `yiqidq1`). Neither module registers a handler: the
// stage-challenge dispatcher hands the tower-rush record to yiqidq_open.
#include "layer/stage/yiqidq.h"

#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/game/tables.h"
#include "host/kit/item_tip.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"
#include "layer/stage/stage.h"
#include "layer/stage/through.h"
#include "layer/stage/wushuang.h"
#include "layer/stage/yiqidqrank.h"

LAYER_MODULE(yiqidq);
LAYER_MODULE(yiqidq1);

namespace {

// Tag paths below window 12005 (yiqidq.h).
constexpr TagPath kWeekHeading{"1"}, kRanking{"3"}, kAttemptsCaption{"4"}, kAttempts{"5"};
constexpr TagPath kBuy{"6"}, kOneKey{"7"}, kStart{"8"}, kRules{"25"};
constexpr TagPath kWeekRank{"26"}, kWeekClaim{"27"}, kDayHeading{"28"}, kDayRank{"29"}, kDayClaim{"30"};
// Each path extends the one before it, and kInfo.then(tag) reaches a label of the info frame, so
// moving a panel to another parent means changing these together with initControl.
constexpr TagPath kStage{"2"}, kInfo{"2-13"}, kGift{"2-13-24"};

// May be null: the globals below then do nothing, and yiqi_return_open answers 0.
yiqidq* module() { return layerModule<yiqidq>(); }

// Sub-actions of _MSG_THROUGH, sent as the first field of each request.
constexpr uint32_t ACT_THROUGH_OPENIKKITOUSEN = 10, ACT_THROUGH_IKK_BUY = 11, ACT_THROUGH_IKK_ONEKEY = 12;
constexpr uint32_t ACT_THROUGH_ENTERIKKITOUSEN = 13, ACT_IKKITOUSEN_DAYAWARD = 28, ACT_IKKITOUSEN_WEEKAWARD = 29;
// The byte that follows the sub-action in the buy and one-key requests.
constexpr uint32_t kBuyKind = 10, kOneKeyKind = 0;

constexpr int kStageTag = 2, kInfoTag = 13, kGiftTag = 24, kFightersTag = 15151, kFirstCardTag = 9;
constexpr int kWeekRankTag = 26, kWeekBtnTag = 27, kDayRankTag = 29, kDayBtnTag = 30, kRulesTag = 25;
// Child tags within a floor card and within the gift button. The values 1 and 2 occur in both sets
// without clashing because the parents differ.
constexpr int kCardPictureTag = 1, kCardCoverTag = 2, kCardStampTag = 3, kGiftIconTag = 1, kGiftCountTag = 2;
// The last rank that earns an award; a rank past it is shown and treated as 0.
constexpr int kWeekTopRank = 100, kDayTopRank = 50;
constexpr const char* kCardImage = "instance/ins00013.pn";
constexpr const char* kLockedCardImage = "instance/ins00248.pn";
constexpr const char* kPassedStamp = "2.0/tower/new01053.pn";


// Centre and size are in design units and are scaled here, so callers must pass unscaled numbers.
// The centre is relative to the parent's own origin, not to the window's.
std::shared_ptr<ZUButton> addButton(ZUNode& parent, int type, int tag, ZUPoint centre, ZUSize size) {
    auto b = ZUButton::button(type);
    b->setContentSize({SX(size.width), SY(size.height)});
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(centre.x), SY(centre.y));
    parent.addChild(b, 1, tag);
    return b;
}

// A missing picture leaves the button in place without a background, so its tag path and its
// handler still work.
std::shared_ptr<ZUButton> addImageButton(ZUNode& parent, const std::string& image, int tag, ZUPoint centre, ZUSize size) {
    auto b = addButton(parent, ZUButton::EnumBtnTypeNormalImg, tag, centre, size);
    if (const std::string p = RES(image); !p.empty()) b->setBackgroundImage(p);
    return b;
}

// A rank outside the award range (1 to top) counts as none.
int32_t rankInRange(int32_t rank, int32_t top) { return rank > 0 && rank <= top ? rank : 0; }

// The face picture of a fighter; the first fighter's id names a profession.
std::string faceOf(size_t place, int32_t id) {
    // Only the first place goes through the table below: 121010 there gives 311001, while 10001 in
    // the second place gives 10001.
    if (place != 0) return std::to_string(id);
    switch (id) {
        case 121010: return "311001";
        case 131010: return "311002";
        case 141010: return "311003";
        case 151010: return "311005";
        default: return "311004";  // 111010 and any other
    }
}

// How a floor card looks and what a click on it does. CaptionOnly is for a record without a
// current floor: the card gets neither a picture nor a handler.
enum class CardState { Current, Passed, Locked, CaptionOnly };

// Works out the state of a card, counted from 0, from the record alone. An overmark of 1 is tested
// first and wins over nCurLev: the first three cards are passed and the last is current.
CardState cardState(const styiqidqEvent& r, int card) {
    if (r.overmark == 1) return card == 3 ? CardState::Current : CardState::Passed;
    if (r.nCurLev <= 0) return CardState::CaptionOnly;
    // nCurLev is a place among the cards counted from 1, not a floor number, and is capped at 3.
    // With 7 the current index is 2, so cards 0 and 1 are passed, 2 is current and 3 is locked.
    // Without an overmark of 1 the last card is therefore never current.
    const int current = std::min<int32_t>(r.nCurLev, 3) - 1;
    return card < current ? CardState::Passed : card == current ? CardState::Current : CardState::Locked;
}

}  // namespace

// Reads the fields strictly in wire order: 8 single values, 4 pairs, 4 triples and 5 more values,
// 8 + 8 + 12 + 5 = 33 in all. Changing the order of a list or loop here shifts the fields after
// it.
std::optional<styiqidqEvent> readYiqidqEvent(ZUDataTransStream& s) {
    styiqidqEvent r;
    for (int32_t* f : {&r.nCurLev, &r.nGiftLev, &r.idGift, &r.idGift_num, &r.nNowPoints, &r.nDayPoints, &r.nWeekPoints,
                       &r.nChallengeTimes})
        *f = s.readSignedInt();
    for (styiqidq_levInfo& l : r.levInfo) {
        l.nLevel = s.readSignedInt();
        l.idPhoto = s.readSignedInt();
    }
    for (styiqidq_LifeInfo& l : r.lifeInfo) {
        l.id = s.readSignedInt();
        l.CurLife = s.readSignedInt();
        l.CurLifeAll = s.readSignedInt();
    }
    for (int32_t* f : {&r.overmark, &r.nDayRank, &r.nDayAwardFlag, &r.nWeekRank, &r.nWeekAwardFlag}) *f = s.readSignedInt();
    // One test after all the reads covers the whole body, so a record cut anywhere is dropped and
    // no half-filled one reaches the window.
    if (s.isShort()) return std::nullopt;
    return r;
}

// Shared helper that needs nothing from the yiqidq module; the window passed in owns the frame.
void addRulesFrame(ZUWindow& wnd, const std::string& key, std::optional<double> fontSize) {
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({SX(390), SY(140)});
    frame->setAnchorPoint(ANCHOR_CENTER);
    // The window's content size is used as it stands, without SX or SY, because it is already in
    // screen units.
    frame->setPosition(wnd.getContentSize().width / 2, wnd.getContentSize().height / 2);
    frame->setCloseBtnVisible(false);
    auto box = ZUTextBox::boxWithWidthHeight(SX(350), SY(120));
    box->setAnchorPoint(ANCHOR_CENTER);
    // Half of the frame's 390 x 140, so the box sits in its middle.
    box->setPosition(SX(195), SY(70));
    if (fontSize) box->setFontSize(F(*fontSize));
    box->setParserDelegate(TextParser::getSingleton());
    box->setText(L(key));
    frame->addChild(box, 0, 11);
    wnd.addChild(frame, 10, 1000);
}

// ---------------------------------------------------------------- the globals

void yiqidq_data() { Request(_MSG_THROUGH, ACT_THROUGH_OPENIKKITOUSEN).send(); }

// Entry point for the dispatcher once it has a whole record; opening and refreshing are both left
// to the module.
void yiqidq_open(const styiqidqEvent& record) {
    if (auto* m = module()) m->open(record);
}

void yiqidq_setAwardflag(int kind) {
    if (auto* m = module()) m->setAwardflag(kind);
}

void yiqidq_setButtonType() {
    if (auto* m = module()) m->setButtonType();
}

// Neither claim looks at ranks or flags. The window's own buttons go through yiqidq_dayAward and
// yiqidq_weekAward, which do.
void yiqidq_SendDayRankMsg() { Request(_MSG_THROUGH, ACT_IKKITOUSEN_DAYAWARD).send(); }
void yiqidq_SendWeekRankMsg() { Request(_MSG_THROUGH, ACT_IKKITOUSEN_WEEKAWARD).send(); }

void yiqidq_ranking() {
    if (auto* m = module()) m->ranking();
}

// Three answers are possible: 0 before the rankings were asked for, 1 after ranking(), and nothing
// once the window has been released.
std::optional<int> yiqi_return_open() {
    auto* m = module();
    return m ? m->m_open_thr : std::optional<int>(0);
}

// ---------------------------------------------------------------- window 12005

std::shared_ptr<ZUWindow> yiqidq::initControl() {
    // Builds the fixed skeleton. Labels that start empty are filled by open (headings and
    // captions) or refreshyiqidq (figures), which find them by the tags given here.
    auto wnd = ZUWindow::window();
    wnd->setTag(kYiqidqWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    // The ranks and their claims along the top.
    addLabel(*wnd, "", 12, 40, 298, std::nullopt, 1);
    addLabel(*wnd, "", 12, 95, 298, std::nullopt, kWeekRankTag);
    // The claim buttons get no title here: setButtonType sets their title, type and handler on
    // each refresh.
    addButton(*wnd, ZUButton::EnumBtnType9Atlas, kWeekBtnTag, {145, 298}, {60, 24});
    addLabel(*wnd, "", 12, 300, 298, std::nullopt, 28);
    addLabel(*wnd, "", 12, 355, 298, std::nullopt, kDayRankTag);
    addButton(*wnd, ZUButton::EnumBtnType9Atlas, kDayBtnTag, {405, 298}, {60, 24});
    addImageButton(*wnd, "img/new00875.png", kRulesTag, {455, 298}, {24, 24});

    auto stage = newPanel(kStageTag, 470, 240, ZUDragNode::EnumFrameTypeLine);
    stage->setPosition(SX(5), SY(40));
    wnd->addChild(stage, 0, kStageTag);
    // Card centres stand at x 64, 178, 292 and 406; with cards 108 wide that leaves 6 between
    // neighbours.
    for (int i = 0; i < 4; ++i) addImageButton(*stage, kCardImage, kFirstCardTag + i, {64 + 114.0 * i, 190}, {108, 72});
    auto info = newPanel(kInfoTag, 228, 105, ZUDragNode::EnumFrameTypeRound);
    info->setPosition(SX(5), SY(10));
    stage->addChild(info, 0, kInfoTag);
    addLabel(*info, "", 12, 40, 90, std::nullopt, 14);
    addLabel(*info, "", 12, 80, 90, std::nullopt, 15);
    addLabel(*info, "", 12, 120, 90, std::nullopt, 16);
    addLabel(*info, "", 12, 190, 90, std::nullopt, 17);
    // Three rows at y 65, 43 and 21: captions take the even tags 18, 20 and 22, and the values
    // beside them the odd tags 19, 21 and 23.
    for (int i = 0; i < 3; ++i) {
        addLabel(*info, "", 12, 45, 65 - 22.0 * i, std::nullopt, 18 + 2 * i);
        addLabel(*info, "", 12, 110, 65 - 22.0 * i, std::nullopt, 19 + 2 * i);
    }
    addImageButton(*info, "img/new00002.png", kGiftTag, {190, 45}, {44, 44});

    addImageButton(*wnd, "2.0/tower/new01089.png", 3, {40, 20}, {60, 30});
    addLabel(*wnd, "", 12, 110, 20, std::nullopt, 4);
    addLabel(*wnd, "", 12, 160, 20, std::nullopt, 5);
    auto buy = addImageButton(*wnd, "img/new00307.png", 6, {190, 20}, {26, 26});
    setTitleImageIfPresent(*buy, "img/new00308.png");
    addButton(*wnd, ZUButton::EnumBtnType9Atlas, 7, {320, 20}, {90, 28})->setTitle(L("str21065"));
    addButton(*wnd, ZUButton::EnumBtnType9Atlas, 8, {420, 20}, {90, 28})->setTitle(L("str21066"));
    return wnd;
}

// Runs when the window goes. Ranks, flags and attempts stay stored until the next record
// overwrites them, while the rankings flag becomes empty rather than 0.
void yiqidq::releaseControl() { m_open_thr.reset(); }

// The part inside the condition is done once per window: handlers, captions and the extra picture.
// Everything that depends on the record belongs in refreshyiqidq, which also runs for a window
// that is already open.
void yiqidq::open(const styiqidqEvent& record) {
    // A window already open keeps what it shows and takes the record (refreshyiqidq reads only an
    // open window).
    if (m_screen.open<&yiqidq::initControl, &yiqidq::releaseControl>()) {
        auto wnd = m_screen.window();
        // This handler calls a global of the rankings module, so it is set directly and not
        // through bind, which is used here for this class's own methods.
        if (auto rank = m_screen.at<ZUButton>(kRanking)) rank->luaSetSelectorOnClicked([](int) { yiqidq_cgrank(); });
        m_screen.bind<&yiqidq::yiqidq_buytime>(kBuy);
        m_screen.bind<&yiqidq::yiqidq_onekey>(kOneKey);
        m_screen.bind<&yiqidq::btn_show_now>(kStart);
        m_screen.bind<&yiqidq::yiqidq_explain>(kRules);
        m_screen.bind<&yiqidq::yiqidq_weekAward>(kWeekClaim);
        m_screen.bind<&yiqidq::yiqidq_dayAward>(kDayClaim);
        if (NodePtr rules = m_screen.at(kRules)) rules->setScale(1.3);
        setLabel(m_screen.at<ZULabel>(kWeekHeading), L("strke000062"));
        setLabel(m_screen.at<ZULabel>(kDayHeading), L("strke000063"));
        setLabel(m_screen.at<ZULabel>(kAttemptsCaption), L("str21064"));
        const std::pair<int, const char*> texts[] = {{14, "str21067"}, {16, "str21068"}, {17, "str21069"},
                                                     {18, "str21070"}, {20, "str21071"}, {22, "str21072"}};
        for (auto [tag, key] : texts) setLabel(m_screen.at<ZULabel>(kInfo.then(tag)), L(key));
        addImageAt(*wnd, "2.0/tower/new01055.png", 0, {180, 285}, {120, 30});
    }
    refreshyiqidq(record);
}

// Copies the record into the labels and into the members that later clicks read. The record itself
// is not kept, so a handler that needs one of its values must find it in a member set here.
void yiqidq::refreshyiqidq(const styiqidqEvent& r) {
    if (!m_screen.isOpen()) return;
    setLabel(m_screen.at<ZULabel>(kInfo.then(15)), std::to_string(r.nGiftLev));
    setLabel(m_screen.at<ZULabel>(kInfo.then(19)), std::to_string(r.nNowPoints));
    setLabel(m_screen.at<ZULabel>(kInfo.then(21)), std::to_string(r.nDayPoints));
    setLabel(m_screen.at<ZULabel>(kInfo.then(23)), std::to_string(r.nWeekPoints));
    setLabel(m_screen.at<ZULabel>(kAttempts), std::to_string(r.nChallengeTimes));
    // Kept for the start and one-key handlers, which refuse at 0 without asking the server.
    m_times = r.nChallengeTimes;

    // Clamped before both display and claim: a day rank of 51 is stored as 0, shows "0" and greys
    // the button.
    m_nDayRank = rankInRange(r.nDayRank, kDayTopRank);
    m_nWeekRank = rankInRange(r.nWeekRank, kWeekTopRank);
    m_nDayAwardFlag = r.nDayAwardFlag;
    m_nWeekAwardFlag = r.nWeekAwardFlag;
    setLabel(m_screen.at<ZULabel>(kWeekRank), std::to_string(*m_nWeekRank));
    setLabel(m_screen.at<ZULabel>(kDayRank), std::to_string(*m_nDayRank));
    // Must follow the four assignments above, since it works from the stored ranks and flags and
    // not from the record.
    setButtonType();

    refreshGift(r);
    refreshFloorCards(r);

    if (NodePtr stage = m_screen.at(kStage)) {
        // The old panel is removed first, so repeated records do not stack panels under one tag.
        stage->removeChildByTag(kFightersTag);
        NodePtr fighters = yiqidq1::initControl(r);
        // The info frame starts at 5 and is 228 wide, so it ends at 233; 237 leaves a gap of 4
        // beside it.
        fighters->setPosition(SX(237), SY(10));
        stage->addChild(fighters, 1, kFightersTag);
    }
}

// Empties the button first and fills it only when the item and its picture are both found. Leaving
// early therefore gives an empty button without a handler, not the gift of the previous record.
void yiqidq::refreshGift(const styiqidqEvent& r) {
    auto button = m_screen.at<ZUButton>(kGift);
    if (!button) return;
    button->removeChildByTag(kGiftIconTag);
    button->removeChildByTag(kGiftCountTag);
    button->luaSetSelectorOnClicked(nullptr);
    const TableParser* tables = TableParser::getSingleton();
    // An id of 0 or less is not looked up, so the cast to unsigned never sees a negative number.
    const ItemInfoRecord* item = tables && r.idGift > 0 ? tables->getItemInfoByKey(static_cast<uint32_t>(r.idGift)) : nullptr;
    auto icon = item ? NewImageNode("item/" + std::to_string(item->icon) + ".jpg") : nullptr;
    if (!icon) return;
    const ZUSize size = button->getContentSize();
    icon->setAnchorPoint(ANCHOR_CENTER);
    icon->setPosition(size.width / 2, size.height / 2);
    button->addChild(icon, 1, kGiftIconTag);
    // The label's right bottom corner is put on the icon's right bottom corner; the trailing space
    // keeps the digits off the edge.
    auto count = newLabel(std::to_string(r.idGift_num) + " ", 9);
    count->setAnchorPoint({1, 0});
    const ZUSize iconSize = icon->getContentSize();
    count->setPosition(size.width / 2 + iconSize.width / 2, size.height / 2 - iconSize.height / 2);
    button->addChild(count, 2, kGiftCountTag);
    // Stored before the handler is set, because the tip takes its item from this member. A record
    // without a gift leaves the old id here, out of reach since the handler is cleared.
    m_itemtype_ward = r.idGift;
    button->luaSetSelectorOnClicked(on<&yiqidq::yiqidq_ward_exp>());
}

// Rebuilds each card from its floor entry: old children off, plain background back, then caption,
// picture and click by state. The children are layered picture 1, cover 2, stamp 3, caption 4, so
// the floor number stays readable on a darkened card.
void yiqidq::refreshFloorCards(const styiqidqEvent& r) {
    NodePtr stage = m_screen.at(kStage);
    for (int i = 0; i < 4; ++i) {
        const int tag = kFirstCardTag + i;
        auto card = at<ZUButton>(stage, tag);
        const styiqidq_levInfo& floor = r.levInfo[static_cast<size_t>(i)];
        const std::string picture = RES("instance/" + std::to_string(floor.idPhoto) + ".png");
        // Tested before anything is removed, so a skipped card keeps its old picture, caption and
        // handler together, even if its state has changed since. A missing stamp picture skips all
        // four cards, whatever their state.
        if (!card || picture.empty() || RES(kPassedStamp).empty()) continue;  // left as it was
        const ZUSize size = card->getContentSize();
        for (int old : {kCardPictureTag, kCardCoverTag, kCardStampTag, 900 + tag}) card->removeChildByTag(old);
        // Undoes the locked background that an earlier refresh may have set.
        if (const std::string p = RES(kCardImage); !p.empty()) card->setBackgroundImage(p);
        // A CaptionOnly card sets no handler further down, so without this it would keep the one
        // from an earlier state.
        card->luaSetSelectorOnClicked(nullptr);
        auto caption = newLabel(L("str21118") + std::to_string(floor.nLevel) + L("str21119"), 12);
        caption->setAnchorPoint({0.5, 0});
        caption->setPosition(size.width / 2, SY(2));
        card->addChild(caption, 4, 900 + tag);
        const CardState state = cardState(r, i);
        // A locked card shows no floor picture; its look comes from the background alone.
        if (state == CardState::Current || state == CardState::Passed) {
            auto image = NewImageNode(picture);
            if (image) {
                image->setContentSize(size);
                image->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
                card->addChild(image, 1, kCardPictureTag);
            }
        }
        switch (state) {
            case CardState::Current: card->luaSetSelectorOnClicked(on<&yiqidq::btn_show_now>()); break;
            case CardState::Passed: {
                // As large as the card and mostly opaque black, so the floor picture shows through
                // darkened.
                auto cover = newPanel(kCardCoverTag, 108, 72, ZUDragNode::EnumFrameTypeRound);
                cover->setBackgroundColor({0, 0, 0, 180});
                card->addChild(cover, 2, kCardCoverTag);
                if (auto stamp = NewImageNode(kPassedStamp)) {
                    stamp->setAnchorPoint(ANCHOR_CENTER);
                    stamp->setPosition(size.width / 2, size.height / 2);
                    card->addChild(stamp, 3, kCardStampTag);
                }
                card->luaSetSelectorOnClicked([](int) { showMessage(L("str21076")); });
                break;
            }
            case CardState::Locked:
                if (const std::string p = RES(kLockedCardImage); !p.empty()) card->setBackgroundImage(p);
                card->luaSetSelectorOnClicked([](int) { showMessage(L("str21077")); });
                break;
            case CardState::CaptionOnly: break;
        }
    }
}

// Gives both claim buttons one of three looks: ranked and unclaimed is active, ranked and claimed
// is grey with the claimed title, and unranked is grey with the ordinary title. Ranks and flags
// not yet set count as 0.
void yiqidq::setButtonType() {
    if (!m_screen.isOpen()) return;
    const struct {
        TagPath path;
        std::optional<int32_t> rank, flag;
        ClickHandler handler;
    } claims[] = {{kWeekClaim, m_nWeekRank, m_nWeekAwardFlag, on<&yiqidq::yiqidq_weekAward>()},
                  {kDayClaim, m_nDayRank, m_nDayAwardFlag, on<&yiqidq::yiqidq_dayAward>()}};
    for (const auto& c : claims) {
        auto b = m_screen.at<ZUButton>(c.path);
        if (!b) continue;
        const bool ranked = c.rank.value_or(0) > 0;
        // A flag counts only together with a rank: rank 5 with flag 1 shows "str0541", while rank
        // 0 with flag 1 keeps "str9300".
        const bool claimed = ranked && c.flag.value_or(0) != 0;
        b->setButtonType(ranked && !claimed ? ZUButton::EnumBtnType9Atlas : ZUButton::EnumBtnTypeAsh);
        b->setTitle(L(claimed ? "str0541" : "str9300"));
        // Grey buttons get the handler too; the handlers themselves turn down a claim without a
        // rank or one already made.
        b->luaSetSelectorOnClicked(c.handler);
    }
}

// Changes the flag even while the window is closed, when setButtonType does nothing. The next
// record overwrites it.
void yiqidq::setAwardflag(int kind) {
    if (kind == 1) m_nWeekAwardFlag = 1;
    if (kind == 2) m_nDayAwardFlag = 1;
    setButtonType();
}

// ---------------------------------------------------------------- the window's handlers

void yiqidq::btn_show_now() {
    // No attempt left: the player keeps his team and is told so.
    if (m_times == 0) {
        showMessage(L("str21144"));
        return;
    }
    const Hero* hero = Hero::getSingleton();
    // A player in a team is asked first and the climb goes on in onSureEnteryiqidq; without a hero
    // object the climb starts as for a player alone.
    if (hero && (hero->iSATeamLeader() || hero->isATeamMember())) {
        luashowConfirmationWindow(L("str21201"), WIN_YES_NO, on<&yiqidq::onSureEnteryiqidq>());
        return;
    }
    startClimb();
}

void yiqidq::onSureEnteryiqidq(int yes) {
    // Any answer but 1 leaves the team, the window and the attempts as they were.
    if (yes != 1) return;
    // The attempts may have run out while the question was up.
    if (m_times == 0) {
        showMessage(L("str21144"));
        return;
    }
    // Leaving the team goes out ahead of the entry request, so the server meets them in that
    // order.
    Request(_MSG_TEAM, MSG_TEAM_LEAVE).send(false);
    startClimb();
}

// Shared by both ways in, after the checks. The window closes at once, without waiting for the
// reply.
void yiqidq::startClimb() {
    Request(_MSG_THROUGH, ACT_THROUGH_ENTERIKKITOUSEN).send();
    m_screen.close();
}

// Needs no attempts left, unlike the start and the one-key climb: buying is how a player at 0 gets
// more.
void yiqidq::yiqidq_buytime() { Request(_MSG_THROUGH, ACT_THROUGH_IKK_BUY).u8(kBuyKind).send(); }

void yiqidq::yiqidq_onekey() {
    if (m_times == 0) {
        showMessage(L("str21169"));
        return;
    }
    Request(_MSG_THROUGH, ACT_THROUGH_IKK_ONEKEY).u8(kOneKeyKind).send();
}

// Refuses only on what is known: a flag other than 0, or a rank of 0 or less. With no value stored
// the request goes out. The flag is not set here but by yiqidq_setAwardflag, so the button stays
// active until then.
void yiqidq::yiqidq_dayAward() {
    if (m_nDayAwardFlag && *m_nDayAwardFlag != 0) return;
    if (m_nDayRank && *m_nDayRank <= 0) return;
    yiqidq_SendDayRankMsg();
}

void yiqidq::yiqidq_weekAward() {
    if (m_nWeekAwardFlag && *m_nWeekAwardFlag != 0) return;
    if (m_nWeekRank && *m_nWeekRank <= 0) return;
    yiqidq_SendWeekRankMsg();
}

// refreshGift sets this handler only after storing an id above 0, so the cast keeps the value.
void yiqidq::yiqidq_ward_exp() { showTip(static_cast<uint32_t>(m_itemtype_ward)); }

void yiqidq::yiqidq_explain() {
    if (auto wnd = m_screen.window()) addRulesFrame(*wnd, "str21075", 11);
}

// Sets the flag that yiqi_return_open reports, which stays 1 until the window is released; it
// works without the window being open.
void yiqidq::ranking() {
    RankInt_sendData();
    m_open_thr = 1;
}

// ---------------------------------------------------------------- the fighters' panel

NodePtr yiqidq1::initControl(const styiqidqEvent& record) {
    // Builds the panel under its own tag but without a position, which refreshyiqidq sets for the
    // place beside the info frame.
    auto panel = newPanel(kFightersTag, 228, 105, ZUDragNode::EnumFrameTypeRound);
    addLabel(*panel, L("str21151"), 12, 114, 95, std::nullopt, 1);
    for (size_t i = 0; i < record.lifeInfo.size(); ++i) {
        const styiqidq_LifeInfo& f = record.lifeInfo[i];
        auto frame = NewImageNode("img/new00002.png");
        if (!frame) continue;
        frame->setAnchorPoint(ANCHOR_CENTER);
        // Frame centres stand at x 30, 86, 142 and 198.
        frame->setPosition(SX(30 + 56.0 * static_cast<double>(i)), SY(50));
        frame->setContentSize({SX(48), SY(48)});
        if (i == 0) frame->setScale(1.2);
        // The tag follows the fighter's place in the record, so a frame that could not be made
        // leaves a gap and does not shift the others.
        panel->addChild(frame, 1, 2 + static_cast<int>(i));
        const ZUSize size = frame->getContentSize();
        const std::string face = f.id == 0 ? "friends/new00807.jpg" : "faceicon/" + faceOf(i, f.id) + ".jpg";
        if (auto portrait = NewImageNode(face)) {
            portrait->setScale(0.6);
            portrait->setAnchorPoint(ANCHOR_CENTER);
            portrait->setPosition(size.width / 2, size.height / 2);
            frame->addChild(portrait, 1, 1);
        }
        // CurLife is the full value and CurLifeAll the filled one: 100 and 50 draw half a bar.
        // Without a full value there is nothing to measure against, so the bar, the last thing
        // added to the frame, is left out.
        if (f.CurLife == 0) continue;
        // The fill never runs past the back, whatever the values.
        if (auto bar = newFillBar("blood/new00716.png", "blood/new00712.png", ZUSize{44, 6}, progressFraction(f.CurLifeAll, f.CurLife))) {
            bar->setAnchorPoint({0.5, 1});
            // The bar's top edge hangs 2 below the frame's lower edge.
            bar->setPosition(size.width / 2, -SY(2));
            frame->addChild(bar, 2, 2);
        }
    }
    return panel;
}
