/*
 * Fetches the transformation generals, shows them as cards on page 2 of the partner window and
 * keeps both in step with the server's replies. A query clears the list, the begin parts add to
 * it, and the end part adds the last records and builds the page. Clicks on a card find their
 * record through the number in the button's tag. Recruit and set requests store the general's id,
 * and the replies are matched by that id. Changes to an open foster window are passed on to
 * BlowRecruit9.
 */
#include "layer/partner/generals.h"

#include "host/game/bag.h"
#include "host/game/table_parser.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner_parts.h"

#include <string>

LAYER_MODULE(BlowRecruit7);

namespace {

BlowRecruit7* module() { return layerModule<BlowRecruit7>(); }

constexpr ZUColor kHintColour{255, 132, 0, 125};
constexpr const char* kLeftImage = "img/new00048.png";
constexpr const char* kRightImage = "img/new00047.png";
constexpr const char* kHintKey = "str3301";
// The width holds exactly three cards: two steps of 147 and one card of 140 make 434.
constexpr ZUSize kBoxSize{434, 270};
constexpr double kCardStep = 147;
constexpr const char* kCardPicture = "PlotPhoto/6000034.png";
constexpr const char* kCaptionKey = "str3338";
constexpr const char* kRecruitKey = "str3339";
constexpr const char* kSetKey = "str3341";
constexpr const char* kCancelKey = "str3340";
constexpr const char* kRecruitedKey = "str3345";
constexpr const char* kTransformedKey = "str3346";
constexpr const char* kCancelledKey = "str3347";
constexpr const char* kNoCancelKey = "str3348";
// The pages of the partner window 7020 (BlowRecruit's), whose page 2 this module fills.
constexpr TagPath kPartnerPages{"7020-1"};
constexpr int kPictureTag = 5;
constexpr int kCaptionTag = 2;
constexpr int kActionTag = 4;
constexpr int kConditionRowTags[4] = {11, 12, 13, 14};
// A button's tag is its base plus the card's number from 1, so picture 105 and action 1005 both
// belong to card 5. The handlers subtract the base again.
constexpr int kPictureBase = 100;
constexpr int kActionBase = 1000;
constexpr uint32_t kAwardCodesBelow = 1000;  // a condition type below this is an award code
constexpr double kTitleSize = 15;

// The type is read unsigned and the amount signed. Separate statements fix the order of the two
// reads, which must follow the bytes of the message.
stCondition readCondition(ZUDataTransStream& s) {
    stCondition c;
    c.nConditionType = s.readInt();
    c.nConditionNum = s.readSignedInt();
    return c;
}

template <size_t N>
void readConditions(ZUDataTransStream& s, std::array<stCondition, N>& out) {
    for (auto& c : out) c = readCondition(s);
}

// Fills the whole array, as the message holds each pair even when its type is unused; stopping
// early would shift every field behind it.
void readAttrs(ZUDataTransStream& s, GeneralAttrs& out) {
    for (auto& a : out) {
        a.nAttrType = s.readInt();
        a.nAttrData = s.readSignedInt();
    }
}

// Reads the general records of one list part: a 32-bit count and the records, whole ones only.
std::vector<GeneralRecord> readGenerals(ZUDataTransStream& s, uint32_t count) {
    std::vector<GeneralRecord> out;
    // Each record is made as a shared object, so the windows can keep a general and change it in
    // place while the list holds it too.
    readRecords(s, count, out,
                [](ZUDataTransStream& in) { return std::make_shared<stSignGameSociaty>(stSignGameSociaty::initWithStream(in)); });
    return out;
}

// Builds a card without the general's data. The picture and the button get fixed tags here, by
// which refreshHotePartnerList finds them before it gives them their numbered ones.
NodePtr newCard(int index) {
    auto card = newPanel(index, 140, 260, ZUDragNode::EnumFrameTypeRound);
    auto picture = pictureButton(kCardPicture, 128, 128, kPictureTag);
    picture->setPosition(SX(6), SY(126));
    card->addChild(picture, 0, kPictureTag);
    auto caption = newLabel(L(kCaptionKey), 12);
    caption->setColor(kHintColour);
    caption->setPosition(SX(10), SY(110));
    card->addChild(caption, 0, kCaptionTag);
    for (int k = 0; k < 4; ++k) {
        auto row = newPanel(kConditionRowTags[k], 100, 15, ZUDragNode::EnumFrameTypeNone);
        row->setFrameVisibled(false);
        // Four rows going down from 90 in steps of 17: 90, 73, 56 and 39.
        row->setPosition(SX(20), SY(90 - 17 * k));
        card->addChild(row, 0, kConditionRowTags[k]);
    }
    auto action = titledButton(kRecruitKey, 100, 30, kActionTag);
    action->setPosition(SX(20), SY(5));
    card->addChild(action, 0, kActionTag);
    return card;
}

}  // namespace

// The reads stand in the order of the fields in the message, so moving, adding or dropping one
// would garble all that come after it.
stSignGameSociaty stSignGameSociaty::initWithStream(ZUDataTransStream& s) {
    stSignGameSociaty r;
    r.ucFlag = static_cast<uint8_t>(s.readByte());
    r.nDuration = s.readInt();
    r.nCoolDown = s.readInt();
    r.idGeneralType = s.readInt();
    r.idLookface = s.readInt();
    r.idFacePhoto = s.readInt();
    r.idMagic = s.readInt();
    r.idAmend = s.readInt();
    s.readText(r.szName);
    readConditions(s, r.stTrain);
    readConditions(s, r.stuCon);
    readAttrs(s, r.stForeverAttr);
    readAttrs(s, r.stChangeAttr);
    return r;
}

// Training replies carry the costs first, then the current and the next attributes. Neither an id
// nor a flag is read.
stGeneralChangeAttr stGeneralChangeAttr::initWithStream(ZUDataTransStream& s) {
    stGeneralChangeAttr r;
    readConditions(s, r.stTrain);
    readAttrs(s, r.stCurAttr);
    readAttrs(s, r.stNextAttr);
    return r;
}

void BlowRecruit7::load() {
    LAYER_NAME_IN(GENERALTYPEINFO_QUERY_BEGIN, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_RECRUIT_SUCCEED, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_CHANGE_SET, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_CHANGE_TRAIN, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_CHANGE_CANCEL, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_QUERY_END, _MSG_EUEDGENERAL);
    LAYER_NAME_IN(GENERALTYPEINFO_TRAIN_INFO, _MSG_EUEDGENERAL);
    // Older clients set no reply handlers, so none of the recv methods below is called through
    // them.
    if (CLIENT_VERSION() < kGeneralsFromVersion) return;
    LuaData* data = LuaData::getSingleton();
    if (!data) return;
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierBegin>(), LuaData_GENERALTYPEINFO_QUERY_BEGIN);
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierEnd>(), LuaData_GENERALTYPEINFO_QUERY_END);
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierBuy>(), LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED);
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierUsed>(), LuaData_GENERALTYPEINFO_CHANGE_SET);
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierCancel>(), LuaData_GENERALTYPEINFO_CHANGE_CANCEL);
    // Both replies have the same body and go to the same handler.
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierRefresh>(), LuaData_GENERALTYPEINFO_CHANGE_TRAIN);
    data->luaSetSelectorOnRecvData(on<&BlowRecruit7::recvGreatSoldierRefresh>(), LuaData_GENERALTYPEINFO_TRAIN_INFO);
}

// ---- requests

void BlowRecruit7::sendGreatSoldierMsg() {
    // The begin parts append, so a list left from the last query would show its generals twice.
    // Windows that still hold a record keep it alive on their own.
    m_allGreatSoldierMsg.reset();
    Request(_MSG_EUEDGENERAL, GENERALTYPEINFO_QUERY_BEGIN).send();
}

void BlowRecruit7::sendBuyGreatSoldierMsg(uint32_t id) {
    // The reply handlers read no id, so the one asked for is kept here for pendingName and
    // refreshGreatSoldierWnd.
    m_GreatSoldierId = id;
    Request(_MSG_EUEDGENERAL, GENERALTYPEINFO_RECRUIT_SUCCEED).u32(id).send();
}

void BlowRecruit7::sendUsedGreatSoldierMsg(uint32_t id) {
    m_GreatSoldierId = id;
    Request(_MSG_EUEDGENERAL, GENERALTYPEINFO_CHANGE_SET).u32(id).send();
}

// No cancel request exists: cancelling reaches the client only as the server's cancel reply.
void BlowRecruit7::sendCancelGreatSoldierMsg(uint32_t, const std::string& name) {
    showMessage(formatTextKey(kNoCancelKey, name));
}

// ---- replies

void BlowRecruit7::recvGreatSoldierBegin() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const uint32_t count = s->readInt();
    std::vector<GeneralRecord> part = readGenerals(*s, count);
    // A list that exists but is empty differs from no list at all, which is the state after a new
    // query.
    if (!m_allGreatSoldierMsg) m_allGreatSoldierMsg.emplace();
    m_allGreatSoldierMsg->insert(m_allGreatSoldierMsg->end(), part.begin(), part.end());
}

void BlowRecruit7::recvGreatSoldierEnd() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    // A query may bring no begin part, so the list is made here too. Then the page is built even
    // with no generals.
    if (!m_allGreatSoldierMsg) m_allGreatSoldierMsg.emplace();
    const uint32_t count = s->readInt();
    // Above the cap neither records are read nor the page rebuilt; the parts received before stay
    // in the list.
    if (count > kEndPartCap) return;
    std::vector<GeneralRecord> part = readGenerals(*s, count);
    m_allGreatSoldierMsg->insert(m_allGreatSoldierMsg->end(), part.begin(), part.end());
    ControlOperating();
}

void BlowRecruit7::recvGreatSoldierBuy() {
    CLOSE_WAIT();
    if (!postedBody()) return;
    // State 1 is recruited but not in use. The body only has to be there; its content isn't read.
    refreshGreatSoldierWnd(1);
    showMessage(L(kRecruitedKey) + pendingName());
}

void BlowRecruit7::recvGreatSoldierUsed() {
    CLOSE_WAIT();
    if (!postedBody()) return;
    refreshGreatSoldierWnd(2);
}

void BlowRecruit7::recvGreatSoldierCancel() {
    CLOSE_WAIT();
    if (!postedBody()) return;
    // Back to state 1: the general stays recruited, and its button offers to set it again.
    refreshGreatSoldierWnd(1);
    showMessage(L(kCancelledKey) + pendingName());
}

void BlowRecruit7::recvGreatSoldierRefresh() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const stGeneralChangeAttr train = stGeneralChangeAttr::initWithStream(*s);
    // The check comes after the reads, since only then is it known whether the body held all
    // fields. A reply cut short leaves the foster window as it was.
    if (s->isShort()) return;
    BlowRecruit9_refreshGreatSoldierFosterWnd(train);
}

// Gives the name for the recruit and cancel messages, or an empty text when there is no list, no
// stored id or no general with that id.
std::string BlowRecruit7::pendingName() const {
    if (m_allGreatSoldierMsg && m_GreatSoldierId)
        for (const GeneralRecord& r : *m_allGreatSoldierMsg)
            if (r->idGeneralType == *m_GreatSoldierId) return r->szName;
    return {};
}

// Positions start at 1, like the card numbers: position 1 is element 0. Outside the list the
// result is null, so a click on a card of an older, longer list does nothing.
GeneralRecord BlowRecruit7::recordAt(int position) const {
    if (!m_allGreatSoldierMsg || position < 1 || position > int(m_allGreatSoldierMsg->size())) return nullptr;
    return (*m_allGreatSoldierMsg)[size_t(position - 1)];
}

// ---- the page

NodePtr BlowRecruit7::initControl() {
    auto content = newPanel(kContentTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    content->setFrameVisibled(false);
    auto left = pictureButton(kLeftImage, 22, 30, kLeftTag);
    left->setAnchorPoint({0, 0.5});
    left->setPosition(0, SY(160));
    content->addChild(left, 0, kLeftTag);
    auto right = pictureButton(kRightImage, 22, 30, kRightTag);
    right->setAnchorPoint({1, 0.5});
    right->setPosition(SX(480), SY(160));
    content->addChild(right, 0, kRightTag);
    auto hint = newLabel(L(kHintKey), 12);
    hint->setColor(kHintColour);
    hint->setAnchorPoint({0.5, 0});
    hint->setPosition(SX(240), SY(4));
    content->addChild(hint, 0, kHintTag);
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxSize.width), SY(kBoxSize.height));
    box->setPosition(SX(23), SY(22));
    content->addChild(box, 0, kBoxTag);
    return content;
}

void BlowRecruit7::ControlOperating() {
    auto pages = uiFind<ZUMultiPage>(kPartnerPages);
    NodePtr page = pages ? pages->getPageWithIndex(2) : nullptr;
    // When the partner window isn't open there is nothing to draw on, but the list has already
    // been stored.
    if (!page) return;
    // Taking out the old content first keeps a single node with this tag, on which the path in
    // refreshGreatSoldierWnd depends.
    page->removeChildByTag(kContentTag);
    NodePtr content = initControl();
    page->addChild(content, 0, kContentTag);
    for (int tag : {kLeftTag, kRightTag})
        if (auto arrow = find<ZUButton>(content, tag)) arrow->luaSetSelectorOnClicked([](int) {});
    refreshHotePartnerList(content);
}

// Sets title and click action together, so the two can't disagree. A state other than 0, 1 or 2
// gets the recruit title and keeps the handler it had.
void BlowRecruit7::setActionButton(ZUButton& button, int state) {
    const char* title = state == 0 ? kRecruitKey : state == 1 ? kSetKey : state == 2 ? kCancelKey : kRecruitKey;
    button.setTitle(L(title));
    button.setTitleFontSize(getFontSize(kTitleSize));
    if (state < 0 || state > 2) return;
    // The handler keeps only the state and looks up the module and the record when clicked. The
    // button must therefore carry kActionBase plus its position: tag 1004 means record 4.
    button.luaSetSelectorOnClicked([state](int tag) {
        BlowRecruit7* m = module();
        GeneralRecord r = m ? m->recordAt(tag - kActionBase) : nullptr;
        if (!r) return;
        if (state == 0) m->sendBuyGreatSoldierMsg(r->idGeneralType);
        if (state == 1) m->sendUsedGreatSoldierMsg(r->idGeneralType);
        if (state == 2) m->sendCancelGreatSoldierMsg(r->idGeneralType, r->szName);
    });
}

// Rebuilds all cards from the list. With no list the box is just emptied.
void BlowRecruit7::refreshHotePartnerList(const NodePtr& content) {
    auto box = find<ZUPageScrollBox>(content, kBoxTag);
    if (!box) return;
    box->setScrollHorizontal(true);
    box->setScrollVertical(false);
    box->removeAllChildrenWithCleanup();
    if (!m_allGreatSoldierMsg) return;
    const double width = box->getContentSize().width;
    NodePtr page;
    for (size_t n = 0; n < m_allGreatSoldierMsg->size(); ++n) {
        const GeneralRecord& r = (*m_allGreatSoldierMsg)[n];
        const int i = static_cast<int>(n) + 1;
        // The place on the page, from 1. With three cards to a page, n = 4 is card 5, on page 1 at
        // place 2.
        const int k = static_cast<int>(n % kCardsPerPage) + 1;
        // The first card of each page makes the page, and the cards after it are added to that
        // same one.
        if (k == 1) {
            const int number = static_cast<int>(n / kCardsPerPage);
            page = ZUNode::node();
            page->setContentSize(box->getContentSize());
            page->setPosition(width * number, 0);
            box->addChild(page, 0, number);
            // Set after the page is added, so that the page count includes it and the last page
            // can be reached by scrolling.
            box->setScrollContentSize({width * box->getPageCount(), box->getContentSize().height});
        }
        NodePtr card = newCard(i);
        card->setPosition(SX(kCardStep) * (k - 1), 0);
        page->addChild(card, 0, i);
        if (auto picture = find<ZUButton>(card, kPictureTag)) {
            // The new tag is what the handler receives, and it leads to the record. From here on
            // kPictureTag no longer finds this button.
            picture->setTag(kPictureBase + i);
            picture->luaSetSelectorOnClicked([](int tag) {
                if (BlowRecruit7* m = module())
                    if (GeneralRecord rec = m->recordAt(tag - kPictureBase)) BlowRecruit9_showBlowRecruit9Wnd(rec);
            });
        }
        if (auto action = find<ZUButton>(card, kActionTag)) {
            setActionButton(*action, r->ucFlag);
            action->setTag(kActionBase + i);
        }
        for (int c = 0; c < 4; ++c)
            if (NodePtr row = find(card, kConditionRowTags[c])) fillConditionRow(*row, r->stuCon[size_t(c)]);
    }
}

// Brings a new state to three places: the record in the list, the foster window and the button on
// the card. The last is done only when the stored id was found in the list.
void BlowRecruit7::refreshGreatSoldierWnd(int state) {
    std::optional<int> matched;
    if (m_allGreatSoldierMsg && m_GreatSoldierId)
        for (size_t n = 0; n < m_allGreatSoldierMsg->size(); ++n) {
            stSignGameSociaty& r = *(*m_allGreatSoldierMsg)[n];
            if (r.idGeneralType != *m_GreatSoldierId) continue;
            // Written into the shared record, so a window that holds this general sees the new
            // flag as well.
            r.ucFlag = static_cast<uint8_t>(state);
            if (state == 2) showMessage(formatTextKey(kTransformedKey, r.szName));
            matched = static_cast<int>(n) + 1;
        }
    // Stands before the check for a match, so an open foster window is updated even if the list
    // was cleared by a new query.
    if (getCurentSceneWindowController(kFosterWndTag)) BlowRecruit9_refreshGreatSoldierWnd(state);
    if (!matched) return;
    const int n = *matched;
    auto pages = uiFind<ZUMultiPage>(kPartnerPages);
    NodePtr page = pages ? pages->getPageWithIndex(2) : nullptr;
    // The card's scroll page, the card and its action button.
    if (auto button = find<ZUButton>(page, TagPath{kContentTag, kBoxTag, (n - 1) / kCardsPerPage, n, kActionBase + n}))
        setActionButton(*button, state == 2 ? 2 : 1);
}

// ---- the condition row

void fillConditionRow(ZUNode& row, const stCondition& condition, bool owned) {
    std::optional<uint32_t> icon;
    std::optional<std::string> name;
    std::string path;
    // These values suit an award picture; item pictures get a smaller scale and a small indent
    // further down.
    double scale = 0.5, x = 0;
    if (condition.nConditionType < kAwardCodesBelow) {
        const SpecialAward award = GlobalFunction_getIsSpeciaItem(condition.nConditionType);
        icon = award.icon;
        name = award.name;
        if (icon) path = "img/" + std::to_string(*icon) + ".pn";
    } else if (const TableParser* tables = TableParser::getSingleton()) {
        if (const ItemInfoRecord* item = tables->getItemInfoByKey(condition.nConditionType)) {
            icon = item->icon;
            name = item->name;
            path = "item/" + std::to_string(item->icon) + ".jp";
            scale = 0.4;
            x = SX(2);
        }
    }
    // A row is drawn completely or not at all: an unknown type or a missing picture leaves it
    // empty, without a lone name or number.
    if (!icon || !name) return;
    auto image = ZUImage::imageWithFile(path);
    if (!image) return;
    const double middle = row.getContentSize().height / 2;
    image->setScale(scale);
    image->setAnchorPoint({0, 0.5});
    image->setPosition(x, middle);
    row.addChild(image, 0, 1);
    auto label = newLabel(*name + ":", 12);
    label->setAnchorPoint({0, 0.5});
    label->setPosition(SX(25), middle);
    row.addChild(label, 0, 2);
    std::string amount = std::to_string(condition.nConditionNum);
    if (owned && condition.nConditionType > kAwardCodesBelow) {
        const ItemProcessor* bag = ItemProcessor::getSingleton();
        // With no bag the amount held counts as 0, so a need of 5 shows as "0/5".
        const int64_t have = bag ? bag->getItemQuantityWithTypeID(condition.nConditionType) : 0;
        amount = std::to_string(have) + "/" + amount;
    }
    auto number = newLabel(amount, 12);
    number->setColor(getColorGreen());
    number->setAnchorPoint({0, 0.5});
    // The label starts at 25, so its width plus 29 leaves a gap of 4 before the number, however
    // long the name is.
    number->setPosition(label->getContentSize().width + SX(29), middle);
    row.addChild(number, 0, 3);
}

// ---- calls of the partner window and the general windows

void BlowRecruit7_sendGreatSoldierMsg() {
    if (auto* m = module()) m->sendGreatSoldierMsg();
}
void BlowRecruit7_releaseControl() {
    if (auto* m = module()) m->releaseControl();
}
void BlowRecruit7_sendUsedGreatSoldierMsg(uint32_t id) {
    if (auto* m = module()) m->sendUsedGreatSoldierMsg(id);
}
void BlowRecruit7_sendCancelGreatSoldierMsg(uint32_t id, const std::string& name) {
    if (auto* m = module()) m->sendCancelGreatSoldierMsg(id, name);
}
