// Page 2 of the daily window (module NewTaskForDay): the nobility tiers against the player's total
// liveness, the selected tier's detail and its promote request. The list comes on _MSG_NOBILITY
// (parts 0, then the last part 1); the page is built on the last part.
#include "layer/quest/daily_window.h"

#include "host/game/lookface.h"
#include "host/kit/animation.h"
#include "host/kit/layout.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// Indexed by stars - 1, so a tier with 3 stars uses the third image.
constexpr std::array<const char*, 5> kStarImages = {
    "2.5/interface/new01195.png", "2.5/interface/new01196.png", "2.5/interface/new01197.png",
    "2.5/interface/new01198.png", "2.5/interface/new01199.png"};
constexpr const char* kAttrIcon = "2.5/interface/new01202.png";
constexpr ZUColor kCaptionColour{255, 132, 0, 125};
constexpr ZUColor kCoverColour{0, 0, 0, 150};
// Set apart from the tags 2 to 4 of an entry's own children, so that a covered entry can be told
// by this child.
constexpr int kCoverTag = 889;
constexpr int kGlowGroup = 1063, kGlowIndex = 1063;
constexpr double kGlowScale = 0.6;
// Current ids above this are not looked up in the list; refresNobilityWnd then selects the first
// tier, as it does for 0. 999900 itself still counts as a tier id.
constexpr uint32_t kHighestRealTier = 999900;
constexpr double kFont = 12;

std::shared_ptr<ZUDragNode> tipArea(double w, double h) {
    auto n = ZUDragNode::node();
    n->setFrameType(ZUDragNode::EnumFrameTypeTip2);
    n->setDragEnabled(false);
    n->setContentSize({SX(w), SY(h)});
    return n;
}

// The anchor puts x at the left edge of the text and y at its middle. Callers that want the text
// to end at x change the anchor on the returned label. Without a colour the label keeps the one
// newLabel gave it.
std::shared_ptr<ZULabel> addText(ZUNode& parent, const std::string& text, double x, double y, int tag,
                                 std::optional<ZUColor> colour = std::nullopt) {
    auto l = newLabel(text, kFont);
    l->setAnchorPoint({0, 0.5});
    l->setPosition(SX(x), SY(y));
    if (colour) l->setColor(*colour);
    parent.addChild(l, 0, tag);
    return l;
}

void addImage(ZUNode& parent, const char* image, double x, double y, int tag, double scaleX = 1) {
    auto i = NewImageNode(image);
    // An image that cannot be made leaves no child under this tag, so code that looks the tag up
    // has to expect null.
    if (!i) return;
    i->setAnchorPoint(ANCHOR_CENTER);
    i->setPosition(SX(x), SY(y));
    i->setScaleX(scaleX);
    parent.addChild(i, 0, tag);
}

// Star counts outside 1 to 5, or an image that RES cannot resolve, leave the picture as it is.
void setStars(const NodePtr& image, int32_t stars) {
    auto i = castNodeToImage(image);
    if (!i || stars < 1 || stars > static_cast<int32_t>(kStarImages.size())) return;
    if (const std::string path = RES(kStarImages[static_cast<size_t>(stars - 1)]); !path.empty()) i->setImage(path);
}

// Paths from page 2, and from its frame.
constexpr TagPath kTierName{"1-3-10"}, kTierStars{"1-3-11"}, kTierAttributeList{"1-3-13"};
constexpr TagPath kTierLiveness{"1-4-17"}, kPromote{"1-4-18"};
// These start at the frame itself, because refresNobilityWnd searches the frame it has just built.
// The same total label is 1-9 when counted from the page.
constexpr TagPath kFrameTotal{"9"}, kFrameTiers{"2-7"};

}  // namespace

// Reads the fields in wire order, which must not change: the name has a variable length and the
// attributes come without a count, so one field too many or too few shifts the rest of this tier
// and the tiers after it.
stNoBilityInfo stNoBilityInfo::initWithStream(ZUDataTransStream& s) {
    stNoBilityInfo t;
    t.idBility = s.readInt();
    t.nStar = s.readSignedInt();
    t.nNeedActive = s.readSignedInt();
    s.readText(t.szNoBilityName);
    for (stNoBilityAttr& a : t.stAttr) {
        a.nAttrType = s.readInt();
        a.nAttrData = s.readSignedInt();
    }
    return t;
}

// Orders by id alone. The stable sort that uses it keeps tiers with equal ids in the order they
// arrived.
bool NewTaskForDay_SortComp(const stNoBilityInfo& a, const stNoBilityInfo& b) { return a.idBility < b.idBility; }

// ---- builders

NodePtr NewTaskForDay2::initControl() {
    auto frame = ZUDragNode::node();
    frame->setFrameType(ZUDragNode::EnumFrameTypeNone);
    frame->setDragEnabled(false);
    frame->setContentSize({SX(480), SY(320)});
    frame->setTag(1);
    auto list = tipArea(190, 265);
    list->setPosition(SX(10), SY(10));
    frame->addChild(list, 0, 2);
    addImage(*list, "img/img7018.png", 95, 250, 5, 0.95);
    addText(*list, L("str3483"), 20, 250, 6);
    auto tiers = ZUListBox::boxWithWidthHeight(SX(170), SY(220));
    tiers->setPosition(SX(10), SY(10));
    list->addChild(tiers, 0, 7);
    auto detail = tipArea(270, 140);
    detail->setPosition(SX(205), SY(135));
    frame->addChild(detail, 0, 3);
    addImage(*detail, "img/img7018.png", 135, 125, 8, 1.4);
    auto name = addText(*detail, "", 120, 125, 10);
    // Anchored at its right end, so a longer name grows to the left and stays clear of the stars
    // at 150.
    name->setAnchorPoint({1, 0.5});
    addImage(*detail, kStarImages[0], 150, 125, 11);
    addText(*detail, L("str3476"), 10, 100, 12, kCaptionColour);
    auto attrs = ZUListBox::boxWithWidthHeight(SX(250), SY(72));
    attrs->setPosition(SX(10), SY(10));
    detail->addChild(attrs, 0, 13);
    auto promote = tipArea(270, 100);
    promote->setPosition(SX(205), SY(30));
    frame->addChild(promote, 0, 4);
    addText(*promote, L("str3477"), 10, 80, 14, kCaptionColour);
    addImage(*promote, "2.5/interface/new01202.png", 20, 45, 15);
    addText(*promote, L("str3480"), 35, 45, 16);
    addText(*promote, "", 120, 45, 17);
    // Has no click handler yet; paddingNobilityWnd sets one that fits the selected tier, or hides
    // the button.
    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(60), SY(26)});
    button->setTitle(L("str3479"));
    button->setTitleFontSize(F(15));
    button->setAnchorPoint(ANCHOR_CENTER);
    button->setPosition(SX(220), SY(45));
    promote->addChild(button, 0, 18);
    auto total = addText(*frame, L("str3478"), 470, 15, 9);
    total->setAnchorPoint({1, 0.5});
    return frame;
}

void NewTaskForDay2::releaseControl() {}

// One entry of the tier list, with the name under tag 3 and the stars under 4. Its content size
// also sets the size of the cover and the place of the glow.
NodePtr NewTaskForDay3::initControl() {
    auto entry = ZUNode::node();
    entry->setContentSize({SX(174), SY(40)});
    entry->setTag(1);
    addImage(*entry, "img/new00346.png", 87, 20, 2);
    addText(*entry, "", 10, 20, 3);
    addImage(*entry, kStarImages[0], 140, 20, 4);
    return entry;
}

void NewTaskForDay3::releaseControl() {}

// One row for two attributes: label 2 with icon 4 on the left, label 3 with icon 5 on the right.
NodePtr NewTaskForDay4::initControl() {
    auto row = ZUNode::node();
    row->setContentSize({SX(250), SY(24)});
    row->setTag(1);
    addText(*row, "", 25, 12, 2);
    addText(*row, "", 150, 12, 3);
    addImage(*row, kAttrIcon, 15, 12, 4);
    addImage(*row, kAttrIcon, 140, 12, 5);
    return row;
}

void NewTaskForDay4::releaseControl() {}

// ---- requests and replies

void NewTaskForDay::sendNobilityMsg() {
    // A held list, even an empty one, stops the request. Parts are appended to what is held, so
    // asking again would list the tiers twice.
    if (m_NewTaskForDay_JuwWeiList) return;
    Request(_MSG_NOBILITY, ACTION_NOBILITYDATA_BEGIN).send();
}

void NewTaskForDay::processChargeMsg() {
    ZUDataTransStream* s = RECV();
    if (!s) return;
    // Done before the message is read, so the wait also ends for a reply that is too short or has
    // an unknown sub-action.
    CLOSE_WAIT();
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    switch (sub) {
        case ACTION_NOBILITYDATA_BEGIN:
        case ACTION_NOBILITYDATA_END: {
            const uint32_t current = s->readInt();
            const uint32_t total = s->readInt();
            const uint32_t n = s->readByte();
            // The three head fields are read before anything is stored, so a reply cut off here
            // leaves the old values in place.
            if (s->isShort()) return;
            m_idCurBility = current;
            m_nTotalActive = total;
            // The totals above are already stored, but the list is left untouched and nothing is
            // drawn, even when this is the last part.
            if (n > kMostTiersInAPart) return;
            std::vector<stNoBilityInfo> read;
            readRecords(*s, n, read);
            // Created by the first accepted part, also when it holds no tiers; later parts are
            // added behind it.
            if (!m_NewTaskForDay_JuwWeiList) m_NewTaskForDay_JuwWeiList.emplace();
            m_NewTaskForDay_JuwWeiList->insert(m_NewTaskForDay_JuwWeiList->end(), read.begin(), read.end());
            // More parts follow, so sorting and drawing wait for the last one.
            if (sub == ACTION_NOBILITYDATA_BEGIN) return;
            std::stable_sort(m_NewTaskForDay_JuwWeiList->begin(), m_NewTaskForDay_JuwWeiList->end(),
                             NewTaskForDay_SortComp);
            refresNobilityWnd();
            break;
        }
        case ACTION_NOBILITYDATA_PROMOTION: {
            const uint32_t current = s->readInt();
            if (s->isShort()) return;
            // The new current id counts for the next selection: with 20 current, selecting tier 20
            // hides the button and selecting tier 30 offers it if the liveness is enough.
            m_idCurBility = current;
            if (NodePtr promote = find(page(kNobilityPage), kPromote)) promote->setIsVisible(false);
            break;
        }
        default:
            subActionNotHandled();
            break;
    }
}

void NewTaskForDay::refresNobilityWnd() {
    NodePtr nobility = page(kNobilityPage);
    if (!m_NewTaskForDay_JuwWeiList || !nobility) return;
    NodePtr frame = NewTaskForDay2::initControl();
    // Attached before it is filled, because paddingNobilityWnd searches from the page and would
    // not find the frame otherwise.
    nobility->addChild(frame, 0, 1);
    // Signed and 64 bits wide, so comparing it with the signed requirement of a tier stays a plain
    // numeric comparison.
    const int64_t total = m_nTotalActive.value_or(0);
    const uint32_t current = m_idCurBility.value_or(0);
    if (auto totalLabel = find<ZULabel>(frame, kFrameTotal)) totalLabel->setString(L("str3478") + std::to_string(total));
    auto list = find<ZUListBox>(frame, kFrameTiers);
    if (list) {
        list->removeAllItems();
        list->luaSetSelectorOnItemSelected(on<&NewTaskForDay::onListSelect>());
        for (const stNoBilityInfo& tier : *m_NewTaskForDay_JuwWeiList) {
            NodePtr entry = NewTaskForDay3::initControl();
            if (auto name = find<ZULabel>(entry, 3)) name->setString(tier.szNoBilityName);
            setStars(find(entry, 4), tier.nStar);
            const ZUSize size = entry->getContentSize();
            // An entry gets the cover or the glow, not both. With a total of 50, a tier needing 60
            // is covered; one needing 40 glows if its id is above the current one. The current
            // tier and those below it get neither.
            if (total < tier.nNeedActive) {
                auto cover = ZUNode::node();
                cover->setContentSize(size);
                cover->setAnchorPoint(ANCHOR_CENTER);
                cover->setPosition(size.width / 2, size.height / 2);
                cover->setBackgroundColor(kCoverColour);
                entry->addChild(cover, 0, kCoverTag);
            } else if (current < tier.idBility) {
                if (auto glow = getNewAnimationNode(kGlowGroup, kGlowIndex)) {
                    glow->setAnchorPoint({0, 0.5});
                    glow->setPosition(size.width - SX(40), size.height / 2 + SY(2));
                    glow->setScale(kGlowScale);
                    entry->addChild(glow);
                }
            }
            list->addItem(entry);
        }
    }
    const std::vector<stNoBilityInfo>& tiers = *m_NewTaskForDay_JuwWeiList;
    uint32_t reference = current;
    // The check for an empty list keeps front() from being called on it. An id that is in range
    // but not in the list matches nothing below, so no tier is selected.
    if ((current == 0 || current > kHighestRealTier) && !tiers.empty()) reference = tiers.front().idBility;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].idBility != reference) continue;
        // The selection is counted from 1: with tiers 10, 20, 30 and 20 current, i is 1 and 2 is
        // stored.
        m_nowItemTag = i + 1;
        paddingNobilityWnd(tiers[i]);
        break;
    }
}

// Shows one tier in the detail and promote panels, both after the list is built and on each
// selection. A node that is not found is passed over.
void NewTaskForDay::paddingNobilityWnd(const stNoBilityInfo& tier) {
    NodePtr nobility = page(kNobilityPage);
    if (!nobility) return;
    if (auto name = find<ZULabel>(nobility, kTierName)) name->setString(tier.szNoBilityName);
    setStars(find(nobility, kTierStars), tier.nStar);
    if (auto need = find<ZULabel>(nobility, kTierLiveness)) need->setString(std::to_string(tier.nNeedActive));
    if (auto promote = find<ZUButton>(nobility, kPromote)) {
        // An earlier tier or a promotion reply may have hidden the button, so it is shown first
        // and hidden again below if need be.
        promote->setIsVisible(true);
        const int64_t total = m_nTotalActive.value_or(0);
        if (total < tier.nNeedActive) {
            promote->setButtonType(ZUButton::EnumBtnTypeAsh);
            // Replaces the handler left by a tier that was in reach; the grey look alone would not
            // stop that one from sending.
            promote->luaSetSelectorOnClicked([](int) {});
        } else if (m_idCurBility.value_or(0) < tier.idBility) {
            // Sets the active look again, since the tier shown before may have left the button
            // grey.
            promote->setButtonType(ZUButton::EnumBtnType9Atlas);
            promote->luaSetSelectorOnClicked(on<&NewTaskForDay::onPromoteClick>());
        } else {
            promote->setIsVisible(false);
        }
    }
    auto attrs = find<ZUListBox>(nobility, kTierAttributeList);
    if (!attrs) return;
    attrs->removeAllItems();
    // Kept outside the loop because the attribute at an odd index goes into the row made for the
    // even one before it: 0 and 1 share the first row, 4 and 5 the third.
    NodePtr row;
    for (int i = 0; i < kTierAttributes; ++i) {
        const stNoBilityAttr& a = tier.stAttr[i];
        const std::string name = NewGlobalFunction_getAttributeNameByTypeIdOfHunter(a.nAttrType);
        const bool left = i % 2 == 0;
        if (left) {
            row = NewTaskForDay4::initControl();
            attrs->addItem(row);
        }
        auto label = find<ZULabel>(row, left ? 2 : 3);
        // An attribute without a name still takes its place in the row, as a blank, so the ones
        // after it do not move up.
        if (label) label->setString(name.empty() ? " " : name + "+" + std::to_string(a.nAttrData));
        if (!name.empty()) continue;
        if (NodePtr icon = find(row, left ? 4 : 5)) icon->setIsVisible(false);
        if (left)
            if (NodePtr other = find(row, 5)) other->setIsVisible(false);
    }
}

void NewTaskForDay::onListSelect(int, int, int itemIndex) {
    // The entry's 0-based position; entries are built with tag 1, which the list keeps.
    if (!m_NewTaskForDay_JuwWeiList || itemIndex < 0) return;
    // Entries are built in the order of the sorted list, so the position picks the tier directly:
    // itemIndex 1 becomes position 2 and shows the tier at index 1.
    const auto position = static_cast<size_t>(itemIndex) + 1;
    if (position > m_NewTaskForDay_JuwWeiList->size()) return;
    m_nowItemTag = position;
    paddingNobilityWnd((*m_NewTaskForDay_JuwWeiList)[position - 1]);
}

// Sends the id of the selected tier and changes nothing here; the current tier and the button
// change when the reply arrives in processChargeMsg. No selection, or a position outside the list,
// sends nothing, and the test for 0 keeps the index below from wrapping.
void NewTaskForDay::onPromoteClick(int) {
    if (!m_nowItemTag || !m_NewTaskForDay_JuwWeiList || *m_nowItemTag == 0 ||
        *m_nowItemTag > m_NewTaskForDay_JuwWeiList->size())
        return;
    Request(_MSG_NOBILITY, ACTION_NOBILITYDATA_PROMOTION).u32((*m_NewTaskForDay_JuwWeiList)[*m_nowItemTag - 1].idBility).send();
}
