// The recruit page of the partner window (page 1): the recruitable partners as cards, three to a
// page of the card box, and the list messages that fill it.
#include "layer/partner/blow_recruit.h"

#include "host/game/state.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/digits.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/partner/partner_parts.h"
#include "layer/partner/partner_popup.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <optional>
#include <string>

namespace {

// Picture names, sizes and tags of the page. Lengths are in units of a 480 by 320 layout and pass
// through SX and SY where they are used, so a new length has to be given in those units and not in
// screen points.
constexpr const char* kRecruitBackground = "img/new00079.png";
constexpr const char* kReputationImage = "img/new00088.png";
constexpr const char* kDigitStrip = "img/new00085.png";
constexpr double kDigitWidth = 11.8;
constexpr double kDigitHeight = 14;
constexpr const char* kPreviousImage = "img/new00048.png";
constexpr const char* kNextImage = "img/new00047.png";
constexpr const char* kCardFace = "faceicon/402001.jp";
constexpr const char* kRecruitImage = "img/new00094.png";
constexpr const char* kClosedKey = "str0464";
constexpr const char* kClosedPointKey = "str0465";
constexpr ZUSize kBoxSize{434, 245};
// Three cards fill the box exactly: they start at 0, 147 and 294, and the third, 140 wide, ends at
// 434, the box width. A change to the card width, this step or the box width has to keep that sum,
// or the cards of one page run into the next.
constexpr double kCardStep = 147;
constexpr ZUColor kCardBackground{53, 48, 44, 255};
// Tags inside one card. Tests and handlers reach the parts by tag path, such as 2-4 for the name
// label inside the head panel, so a changed number changes those paths too.
constexpr int kHeadTag = 2;
constexpr int kFaceTag = 3;
constexpr int kNameTag = 4;
constexpr int kTextTag = 6;
constexpr double kRecruitPopupShortening = 20;

std::shared_ptr<ZUButton> arrow(const char* picture, int tag) { return pictureButton(picture, 22, 30, tag); }

}  // namespace

// Reads the fields in wire order. A record comes back even when the body ran out on the way, so a
// caller has to ask the stream isShort() before it keeps the result, as recvRefreshRecruitInfo
// does.
stPartnerInfo stPartnerInfo::initWithStream(ZUDataTransStream& s) {
    stPartnerInfo r;
    r.idPartnerType = s.readInt();
    s.readText(r.szName);
    s.readText(r.szClanName);
    r.ucLevel = static_cast<uint8_t>(s.readByte());
    r.ucStatusType = static_cast<uint8_t>(s.readByte());
    s.readText(r.szTip);
    s.readText(r.szTip2);
    r.nFacePhoto = s.readSignedInt();
    r.ucRecommend = static_cast<uint8_t>(s.readByte());
    r.ucClan = static_cast<uint8_t>(s.readByte());
    r.nAtk = s.readSignedInt();
    r.nSkillAtk = s.readSignedInt();
    r.dwHpGrowUp = s.readInt();
    r.nHp = s.readSignedInt();
    // Has to stay the last read. A body that ends exactly where this text begins still counts as a
    // whole record, while one that breaks off inside the text is short.
    readAbsentText(s, r.szSkillName);  // the body may end before it: empty
    return r;
}

// ---- requests

void BlowRecruit::sendHotePartnerList() {
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_RECRUIT_PARTNER_LIST).u16(255).u8(255).u8(0).u8(0).send();
}

void BlowRecruit::sendRecruitPartner() {
    // The index counts from 1 and is empty until a recruit button has been clicked. The list can
    // shrink after that click, so the upper bound is checked here again: index 3 with two records
    // left sends nothing and adds no guide count.
    if (!m_curPartnerIndex || *m_curPartnerIndex < 1 || *m_curPartnerIndex > int(m_stHotelPartnerList.size())) return;
    GuidePoint_LuaAddCount(GUIDE_TYPE_BlowRecruit, 4);
    const uint32_t type = m_stHotelPartnerList[size_t(*m_curPartnerIndex - 1)].idPartnerType;
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_RECRUIT_PARTNER).u32(type).send();
}

// ---- replies

bool BlowRecruit::reveRecruitListData(ZUDataTransStream& s) {
    // The page number decides who owns the rest of the body. For the treasure hunt the stream is
    // handed over right behind this number, so recvRoleInfo has to read the remaining head fields
    // itself, and false tells that the recruit list was not touched.
    const uint32_t page = s.readShort();
    if (page == kTreasureHuntPage) {
        TreasureHunt::recvRoleInfo(s);
        return false;
    }
    // The values are not used but have to be read to move the stream on: the head is 2+1+1+1+2+1 =
    // 8 bytes, and the count is its last byte.
    s.readByte();   // records per page
    s.readByte();   // type
    s.readByte();   // clan
    s.readShort();  // pages
    const uint32_t count = s.readByte();
    // Whole records only; the list is never emptied by a new one, records pile up until the
    // window closes.
    m_stHotelPartnerList.part(count, s);
    return true;
}

// A begin part adds its records and draws nothing; the wait stays as it is until the end part
// arrives.
void BlowRecruit::recvRecruitListBegin() {
    if (ZUDataTransStream* s = postedBody()) reveRecruitListData(*s);
}

void BlowRecruit::recvRecruitListEnd() {
    // Comes before the body check so that the wait ends even when there is no body to read.
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    reveRecruitListData(*s);
    // The records are read first, then the window is opened if need be, then the page is built,
    // then the cards are drawn. Drawing needs the card box that buildRecruitPage makes, and
    // without it refreshHotePartnerList returns with nothing drawn.
    if (!m_screen.isOpen()) showBlowRecruitWnd();
    auto multipage = m_screen.at<ZUMultiPage>(kPages);
    NodePtr page1 = multipage ? multipage->getPageWithIndex(1) : nullptr;
    // The content tag marks a page that is already built, so a second list does not lay another
    // set of background, box and arrows over the first.
    if (page1 && !find(page1, kRecruitContentTag)) buildRecruitPage(page1);
    refreshHotePartnerList();
    m_isFirst = true;
}

void BlowRecruit::recvRefreshRecruitList() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const uint32_t type = s->readInt();
    // Asked before the type is used: a cut body yields no dependable type, and acting on it could
    // remove the wrong card.
    if (s->isShort()) return;
    // With a type listed twice the first of its records goes. An unknown type removes nothing, and
    // the cards are then redrawn unchanged.
    if (const std::optional<size_t> at = m_stHotelPartnerList.positionOf(type)) m_stHotelPartnerList.erase(*at);
    refreshHotePartnerList();
}

void BlowRecruit::recvRefreshRecruitInfo() {
    CLOSE_WAIT();
    ZUDataTransStream* s = postedBody();
    if (!s) return;
    const stPartnerInfo record = stPartnerInfo::initWithStream(*s);
    if (s->isShort()) return;
    // Takes the place of the first record of the same type; a type that is not in the list is not
    // added.
    m_stHotelPartnerList.replace(record);
    if (!m_curPartnerIndex || *m_curPartnerIndex < 0 || *m_curPartnerIndex > int(m_stHotelPartnerList.size())) return;
    auto box = m_screen.at<ZUPageScrollBox>(kCardBox);
    NodePtr page = box ? box->getPage(box->getPageIndex()) : nullptr;
    // The cards are not rebuilt here, so a changed name or face waits for the next refresh. Card
    // tags run on through all pages: with page 1 shown, card 2 is not found below it and its text
    // stays.
    if (auto text = find<ZUTextBox>(page, TagPath{*m_curPartnerIndex, kTextTag}))
        text->setText(record.szTip + record.szTip2);
}

// ---- the page

void BlowRecruit::buildRecruitPage(const NodePtr& page) {
    // Lays out the fixed parts of the page. The cards and the reputation number are left to
    // refreshHotePartnerList, which replaces them on each call while these parts stay.
    auto content = newPanel(kRecruitContentTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    content->setFrameVisibled(false);
    page->addChild(content, 0, kRecruitContentTag);
    if (auto bg = ZUImage::imageWithFile(kRecruitBackground)) {
        bg->setAnchorPoint({0.5, 0.5});
        bg->setPosition(SX(240), SY(160));
        content->addChild(bg, 0, kRecruitBackgroundTag);
    }
    auto box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxSize.width), SY(kBoxSize.height));
    box->setPosition(SX(22), SY(32));
    box->setScrollVertical(false);
    content->addChild(box, 1, kCardBoxTag);
    if (auto heading = ZUImage::imageWithFile(kReputationImage)) {
        heading->setContentSize({SX(60), SY(18)});
        heading->setPosition(SX(38), SY(8));
        content->addChild(heading, 1, kReputationTag);
    }
    auto previous = arrow(kPreviousImage, kPreviousTag);
    previous->setAnchorPoint({0, 0.5});
    previous->setPosition(0, SY(160));
    previous->luaSetSelectorOnClicked(on<&BlowRecruit::onPreviousPage>());
    // The arrows lie at order 2, above the card box at order 1, since both overlap its height at
    // the screen edges.
    content->addChild(previous, 2, kPreviousTag);
    auto next = arrow(kNextImage, kNextTag);
    next->setAnchorPoint({1, 0.5});
    next->setPosition(SX(480), SY(160));
    next->luaSetSelectorOnClicked(on<&BlowRecruit::onNextPage>());
    content->addChild(next, 2, kNextTag);
}

// The index is the record's place in the whole list, counted from 1. It is the card's tag and is
// added to the tag bases of the card's buttons, so the handlers get the record back by
// subtraction: card 3 has the recruit button 2003.
NodePtr BlowRecruit::makeCard(const stPartnerInfo& record, int index) {
    auto card = newPanel(index, 140, 230, ZUDragNode::EnumFrameTypeRound);
    card->setBackgroundColor(kCardBackground);
    auto head = newPanel(kHeadTag, 100, 82, ZUDragNode::EnumFrameTypeLine);
    head->setPosition(SX(20), SY(140));
    card->addChild(head, 0, kHeadTag);

    auto face = ZUButton::button();
    face->setScale(0.6);
    face->setPosition(SX(20), SY(20));
    if (const std::string p = RES(kCardFace); !p.empty()) face->setBackgroundImage(p);
    int faceTag = kFaceTag;
    // The standard face is already set and stays if the record's own picture does not resolve. In
    // that case the button also keeps the plain tag 3 and gets no handler, so a click opens
    // nothing.
    if (const std::string p = RES("faceicon/" + std::to_string(record.nFacePhoto) + ".jp"); !p.empty()) {
        face->setBackgroundImage(p);
        faceTag = kFaceButtonBase + index;
        face->luaSetSelectorOnClicked(on<&BlowRecruit::onPhotoClick>());
    }
    head->addChild(face, 0, faceTag);
    auto name = newLabel(record.szName, 15);
    name->setAnchorPoint({0.5, 0.5});
    name->setPosition(SX(50), SY(8));
    name->setColor(getColorWhite());
    head->addChild(name, 0, kNameTag);

    auto recruit = ZUButton::button();
    recruit->setContentSize({SX(100), SY(30)});
    recruit->setPosition(SX(20), SY(5));
    if (const std::string p = RES(kRecruitImage); !p.empty()) recruit->setBackgroundImage(p);
    // The button of a closed record turns grey but keeps its handler, which answers the click with
    // the reason.
    if (record.ucStatusType == 0) recruit->setButtonType(ZUButton::EnumBtnTypeAsh);
    recruit->luaSetSelectorOnClicked(on<&BlowRecruit::onRecruitBtnClick>());
    card->addChild(recruit, 0, kRecruitButtonBase + index);

    auto text = ZUTextBox::boxWithWidthHeight(SX(104), SY(100));
    text->setPosition(SX(18), SY(38));
    text->setParserDelegate(TextParser::getSingleton());
    text->setInputEnabled(false);
    text->setScrollVertical(false);
    text->setText(record.szTip + record.szTip2);
    card->addChild(text, 0, kTextTag);
    return card;
}

void BlowRecruit::refreshHotePartnerList() {
    // Without an open window and a built page there is nothing to draw on; the records stay in the
    // list for a later refresh.
    NodePtr content = m_screen.at(kRecruitPage);
    if (!content) return;
    if (NodePtr heading = find(content, kReputationTag)) {
        // The old number is a child of the heading and has to go first, or the new digits would
        // lie over it.
        heading->removeAllChildrenWithCleanup();
        const HeroInfo* info = Hero::getSingleton() ? Hero::getSingleton()->getHeroInfo() : nullptr;
        if (NodePtr number = getImageNumber(info ? std::optional<double>(info->nReputation) : std::nullopt, kDigitStrip,
                                            SX(kDigitWidth), SY(kDigitHeight))) {
            number->setAnchorPoint({0, 0.5});
            number->setPosition(heading->getContentSize().width + SX(2), heading->getContentSize().height / 2);
            heading->addChild(number, 0, kReputationNumberTag);
        }
    }
    auto box = find<ZUPageScrollBox>(content, kCardBoxTag);
    if (!box) return;
    // Removes the pages along with their cards. All of them are built anew, so after a removal the
    // indexes, tags and places match the list again.
    box->removeAllChildrenWithCleanup();
    const double width = box->getContentSize().width;
    NodePtr page;
    for (size_t n = 0; n < m_stHotelPartnerList.size(); ++n) {
        const int index = static_cast<int>(n) + 1;
        // Turns the position from 0 into page and slot. For the seventh record n is 6, which gives
        // page 2, slot 0 and index 7.
        const PagePosition at = pagePositionOf(static_cast<int64_t>(n), kCardsPerPage);
        if (at.slot == 0) {
            page = ZUNode::node();
            page->setContentSize(box->getContentSize());
            page->setPosition(width * static_cast<double>(at.page), 0);
            box->addChild(page, 0, static_cast<int>(at.page));
            // Follows addChild so that the page count includes the new page: seven records widen
            // the content from one to two to three box widths.
            box->setScrollContentSize({width * box->getPageCount(), box->getContentSize().height});
        }
        NodePtr card = makeCard(m_stHotelPartnerList[n], index);
        card->setPosition(SX(kCardStep) * static_cast<double>(at.slot), 0);
        page->addChild(card, 0, index);
    }
}

// ---- controls

void BlowRecruit::onPreviousPage() {
    auto box = m_screen.at<ZUPageScrollBox>(kCardBox);
    if (!box || box->getPageIndex() == 0) return;
    box->setOffset({(box->getPageIndex() - 1) * box->getContentSize().width, 0});
}

void BlowRecruit::onNextPage() {
    auto box = m_screen.at<ZUPageScrollBox>(kCardBox);
    // Stops on the last page: with three pages, index 1 still moves on and index 2 does not.
    if (!box || box->getPageIndex() > box->getPageCount() - 2) return;
    box->setOffset({(box->getPageIndex() + 1) * box->getContentSize().width, 0});
}

void BlowRecruit::onPhotoClick(int tag) {
    const int i = tag - kFaceButtonBase;
    // The tag comes from a card drawn earlier, so the index is checked against the list as it is
    // now before it is used.
    if (i < 1 || i > int(m_stHotelPartnerList.size())) return;
    showPartnerInfoPopup(partnerInfoText(m_stHotelPartnerList[size_t(i - 1)]), kRecruitPopupShortening);
}

void BlowRecruit::onRecruitBtnClick(int tag) {
    const int i = tag - kRecruitButtonBase;
    if (i < 1 || i > int(m_stHotelPartnerList.size())) return;
    const stPartnerInfo& record = m_stHotelPartnerList[size_t(i - 1)];
    // Has to come before the request: a closed record shows its message, sends nothing and leaves
    // the current partner as it was.
    if (record.ucStatusType == 0) {
        luashowConfirmationWindowPoint(L(kClosedKey), L(kClosedPointKey), "", WIN_AUTO_CLOSE);
        return;
    }
    // While the training window is open, a further click neither moves the current partner nor
    // asks again.
    if (m_trainScreen.isOpen()) return;
    // Remembered for the replies and for sendRecruitPartner, which name no card themselves. The
    // click recruits nobody yet; it asks for the training state of this partner type.
    m_curPartnerIndex = i;
    Request(_MSG_EUDEMONINFO, EUDEMONSHOW_TRAIN_INFO).u32(record.idPartnerType).send();
}
