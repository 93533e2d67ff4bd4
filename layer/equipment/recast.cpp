/*
 * Files the records of the server's list replies under pages and redraws the recast window from
 * them. A list reply stores its records, opens the window if it is not open and redraws the
 * current page; touching an item copies it, asks for its templates and empties the template row
 * until that reply comes; confirming sends both choices with the charm id. The state sits in
 * optionals, where unset means not received or not chosen. m_curPos is the 1-based place in
 * m_pages and m_curPageId the id found there, so the two are updated together. The drawing methods
 * do nothing without their panel.
 */
#include "layer/equipment/recast.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/dialogs.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/layer.h"
#include "layer/framework/list_reply.h"
#include "layer/framework/look.h"
#include "layer/framework/neighbours.h"
#include "layer/framework/window_parts.h"

#include <algorithm>

LAYER_MODULE(ChangeEquiptProfession);

namespace rc = recast;

namespace {

constexpr const char* kTitleImage = "img/titile59.png";
// Four cells from x = 2 end at 2 + 4 * 66 = 266, just inside the left panel's 480 * 0.56 = 268.8.
// A wider cell or a smaller left share would push the last one over the edge.
constexpr double kCellWidth = 66, kCellHeight = 82;  // design units
// The panels take 0.95 of the width: 268.8 and 187.2 of 480, which leaves 24 for the two side
// margins of 5 and a gap of 14 between them.
constexpr double kLeftShare = 0.56, kRightShare = 0.39, kHeightShare = 0.8;
// In a panel 256 high this puts the prompt at about 107, between the template cells, which end at
// 14 + 82 = 96, and the item cells, which begin at 256 - 112 = 144.
constexpr double kPromptHeightShare = 0.42;
constexpr double kAttributeFont = 10;
constexpr const char* kAttributeColour = "*6";
constexpr int kMessageKind = 1;
constexpr size_t kIdBytes = 4;

std::shared_ptr<ZULabel> yellowLabel(const std::string& text, double x, double y) {
    auto label = newLabel(text, 13);
    label->setColor(getColorYellow());
    label->setAnchorPoint({0.5, 0.5});
    label->setPosition(x, y);
    return label;
}

std::string bagPageName(uint32_t number) { return L("str8009") + std::to_string(number); }

// The window, titled, on the red background; its panels go in once it stands.
std::shared_ptr<ZUWindow> newRecastWindow() {
    auto wnd = ZUWindow::window();
    wnd->setTag(rc::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setBackgroundColor(colorWindowRedBG());
    // An empty path from RES leaves the window without a title image instead of passing the empty
    // path on; the button images below are guarded in the same way.
    if (const std::string title = RES(kTitleImage); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

}  // namespace

// The reads must keep the order of the fields on the wire. roleId is not among them: the item list
// reply fills it in afterwards, and for templates it stays 0.
stRecastRecord stRecastRecord::initWithStream(ZUDataTransStream& s) {
    stRecastRecord r;
    r.idItemType = s.readInt();
    r.nPhoto = s.readInt();
    s.readText(r.name);
    s.readText(r.professionalName);
    s.readText(r.attrDetail);
    s.readText(r.szStrengthLevel);
    return r;
}

void ChangeEquiptProfession::load() {
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_ITEMS, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_OK, _MSG_MATERIALMADE);
    LAYER_NAME_IN(EQUIPMADE_EQUIPMENTRECASTING_OPEN, _MSG_MATERIALMADE);
    Host* host = Host::current();
    // These strings are the names the host calls by, so renaming a method must leave its string as
    // it is.
    host->registerEntry("processCanChangeEquiptListData", entry<&ChangeEquiptProfession::processCanChangeEquiptListData>());
    host->registerEntry("processChangeEquiptSelectListData", entry<&ChangeEquiptProfession::processChangeEquiptSelectListData>());
    host->registerEntry("closeWnd_ChangeEquiptWnd", entry<&ChangeEquiptProfession::closeWnd_ChangeEquiptWnd>());
    // The shared close body is this module's clearing while the module list leaves it the last
    // to define it.
    neighbours::define(neighbours::onClickClose, entry<&ChangeEquiptProfession::onClickClose>());
}

// ---- lookups

const stRecastPage* ChangeEquiptProfession::getRoleById(uint32_t roleId) const {
    // The pointer returned points into m_pages. addPage may move the vector's elements, so it must
    // not be kept across one.
    if (!m_pages) return nullptr;
    for (const stRecastPage& p : *m_pages)
        if (p.id == roleId) return &p;
    return nullptr;
}

std::vector<const stRecastRecord*> ChangeEquiptProfession::getEquiptListByRoleId(uint32_t roleId) const {
    // The pointers lead into m_itemList and hold only until the list grows or is reset; a caller
    // that needs a record for longer has to copy it. No list gives an empty result, not an error.
    std::vector<const stRecastRecord*> out;
    if (!m_itemList) return out;
    for (const stRecastRecord& r : *m_itemList)
        if (r.roleId == roleId) out.push_back(&r);
    return out;
}

size_t ChangeEquiptProfession::getCurrentOnBagAmount() const {
    // Bag records are told from role records by their page number alone, so the count relies on
    // role ids of 100 and above and on bag pages below 100, that is up to 99 * 4 = 396 bag items.
    if (!m_itemList) return 0;
    return static_cast<size_t>(std::count_if(m_itemList->begin(), m_itemList->end(),
                                             [](const stRecastRecord& r) { return r.roleId < rc::kFirstRolePageId; }));
}

void ChangeEquiptProfession::addPage(uint32_t id, std::string name) {
    // Does not look for a duplicate id; the callers ask getRoleById first. Pages stay in the order
    // they were added, which is the order the turn buttons walk through.
    if (!m_pages) m_pages.emplace();
    m_pages->push_back({id, std::move(name)});
}

// ---- replies

void ChangeEquiptProfession::processCanChangeEquiptListData(ZUDataTransStream* s) {
    if (!s) return;
    const uint32_t charm = s->readInt();
    const uint32_t owner = s->readInt();
    const uint32_t n = s->readByte();
    // Checked before any member is touched, so a reply that ends within its three leading fields
    // leaves the lists, the charm and the window as they were.
    if (s->isShort()) return;
    std::vector<stRecastRecord> records;
    readRecordsFromLead(*s, n, kIdBytes, records);

    if (!m_itemList) m_itemList.emplace();
    if (!m_pages) m_pages.emplace();
    m_charmId = charm;
    if (owner == rc::kBagOwner) {
        // Bag items fill pages of four; the page after a full one is added at once. A further
        // bag reply goes on from the items listed, so no two pages share a number.
        size_t listed = getCurrentOnBagAmount();
        // Runs even when the reply holds no items, so an empty bag still gets its page 1. A role,
        // in contrast, gets a page only when it has records.
        if (listed == 0 && !getRoleById(1)) addPage(1, bagPageName(1));
        for (stRecastRecord& r : records) {
            ++listed;
            // With five items, the first four give (listed - 1) / 4 + 1 = 1 and the fifth gives 4
            // / 4 + 1 = 2. Page 2 is already there by then: at listed = 4 the lines below added 4
            // / 4 + 1 = 2.
            r.roleId = static_cast<uint32_t>((listed - 1) / rc::kBagItemsPerPage + 1);
            if (!getRoleById(r.roleId)) addPage(r.roleId, bagPageName(r.roleId));
            const uint32_t next = static_cast<uint32_t>(listed / rc::kBagItemsPerPage + 1);
            if (listed % rc::kBagItemsPerPage == 0 && !getRoleById(next)) addPage(next, bagPageName(next));
        }
    } else {
        if (!records.empty() && !getRoleById(owner)) {
            Hero* hero = Hero::getSingleton();
            // Stays empty when the owner is neither the hero nor a known partner; the page is
            // added all the same, so its items can be reached.
            std::string name;
            if (owner == hero->getID()) {
                name = hero->getName();
            } else if (const PartnerInfo* partner = hero->getPartner(owner)) {
                name = partner->strName;
            }
            addPage(owner, std::move(name));
        }
        for (stRecastRecord& r : records) r.roleId = owner;
    }
    // Appended only after the page numbers are set, since the count of bag items listed reads
    // roleId from the stored records. Replies add up, so the items of several owners stand side by
    // side in the one list.
    for (stRecastRecord& r : records) m_itemList->push_back(std::move(r));
    if (!m_screen.isOpen()) open_changeEquiptProfession();
    // Opening sets m_curPos to 1 but leaves the page id alone, so the id is looked up here and the
    // two redraws follow. If no page exists yet, as after a first role reply without items, the id
    // stays unset and no cells are drawn.
    if (m_curPos >= 1 && m_curPos <= static_cast<int>(m_pages->size())) m_curPageId = (*m_pages)[static_cast<size_t>(m_curPos - 1)].id;
    showRoleList();
    showRefreshEquiptList();
}

void ChangeEquiptProfession::processChangeEquiptSelectListData(ZUDataTransStream* s) {
    if (!s) return;
    // The value is not used, but it has to be read because the count comes after it.
    s->readInt();  // the item being recast
    const uint32_t n = s->readByte();
    if (s->isShort()) return;
    std::vector<stRecastRecord> records;
    readRecordsFromLead(*s, n, kIdBytes, records);
    // Replaces the earlier offer, where the item list grows. A reply with no templates leaves a
    // list that is set but empty, which draws four blank cells; an unset list draws none.
    m_templateList = std::move(records);
    refreshEquiptTemplateList();
}

// ---- the window

void ChangeEquiptProfession::open_changeEquiptProfession() {
    // Its own clearing, whatever body the shared onClickClose holds.
    if (!m_screen.open<&newRecastWindow, &ChangeEquiptProfession::onClickClose>()) return;
    const std::shared_ptr<ZUWindow> wnd = m_screen.window();

    const ZUSize size = wnd->getContentSize();
    // Kept in members because the drawing methods place their nodes by these sizes later on; they
    // must be set before the calls at the end of this method.
    m_leftSize = {size.width * kLeftShare, size.height * kHeightShare};
    m_rightSize = {size.width * kRightShare, size.height * kHeightShare};
    auto left = ZUDragNode::node();
    left->setFrameType(ZUDragNode::EnumFrameTypeTip2);
    left->setContentSize(m_leftSize);
    left->setPosition(SX(5), SY(20));
    wnd->addChild(left, 0, rc::kLeftPanelTag);
    left->addChild(yellowLabel(L("str8006"), m_leftSize.width / 2, m_leftSize.height * kPromptHeightShare), 0, rc::kPromptTag);
    auto right = ZUDragNode::node();
    right->setFrameType(ZUDragNode::EnumFrameTypeTip2);
    right->setContentSize(m_rightSize);
    right->setPosition(size.width - m_rightSize.width - SX(5), SY(20));
    wnd->addChild(right, 0, rc::kRightPanelTag);
    if (auto arrow = NewImageNode(Img5058_ImagePath)) {
        arrow->setAnchorPoint({0.5, 0.5});
        arrow->setPosition(m_rightSize.width / 2, m_rightSize.height * 0.6);
        right->addChild(arrow, 0, rc::kArrowTag);
    }
    auto confirm = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    confirm->setContentSize({SX(SmallButton_Size.width), SY(SmallButton_Size.height)});
    confirm->setTitle(L("str8005"));
    confirm->setTitleColor(getColorYellow());
    confirm->setAnchorPoint({0.5, 0});
    confirm->setPosition(m_rightSize.width / 2, SY(6));
    confirm->luaSetSelectorOnClicked(on<&ChangeEquiptProfession::confirmAction>());
    right->addChild(confirm, 0, rc::kConfirmTag);

    // On the first list reply the page id is not set yet, so these calls draw the turn buttons and
    // the two empty halves on the right; the page's name and items come with the redraw the reply
    // makes afterwards.
    m_curPos = 1;
    showRoleList();
    showRefreshEquiptList();
    refreshEquiptTemplateList();
    showSelectEquiptDetail();
    showSelectTemplateEquiptDetail();
}

NodePtr ChangeEquiptProfession::createMenuItem(const stRecastRecord* record, int tag, bool withProfession,
                                               bool highlighted, ClickHandler touch) const {
    auto cell = ZUButton::button();
    cell->setTag(tag);
    cell->setContentSize({SX(kCellWidth), SY(kCellHeight)});
    if (touch) cell->luaSetSelectorOnClicked(touch);
    if (auto light = NewImageNode(Button_ImagePath)) {
        light->setContentSize(cell->getContentSize());
        // The light is added even when it is off, because highlight() later switches it by its tag
        // instead of building a new one.
        light->setIsVisible(highlighted);
        cell->addChild(light, 0, rc::kHighlightTag);
    }
    auto icon = ZUButton::button();
    icon->setContentSize({SX(40), SY(40)});
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(SX(kCellWidth / 2), SY(52));
    if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) icon->setBackgroundImage(back);
    if (record && record->nPhoto != 0)
        if (const ItemImage image = getItemImageByIcon(record->nPhoto); image.path) icon->setTitleImage(*image.path);
    // The icon lies over the cell and has a press of its own, so it passes on the cell's tag; a
    // press on either then reaches the handler alike.
    if (touch) icon->luaSetSelectorOnClicked([touch, tag](int) { touch(tag); });
    cell->addChild(icon, 1, tag);
    // Without a record the cell ends here, with the icon's frame and the light but no texts.
    if (!record) return cell;
    if (!record->name.empty()) {
        auto name = ParsedNode::getParsedNode(record->name, 0, F(11));
        name->setPosition(SX(4), SY(18));
        cell->addChild(name, 1, rc::kNameTag);
    }
    if (!record->szStrengthLevel.empty()) {
        auto level = newLabel(record->szStrengthLevel, 10);
        level->setPosition(SX(4), SY(4));
        cell->addChild(level, 1, rc::kLevelTag);
    }
    if (withProfession && !record->professionalName.empty()) {
        auto profession = newLabel(record->professionalName, 11);
        profession->setColor(getColorOrange());
        profession->setAnchorPoint({0.5, 1});
        // Anchored by its top edge at y = 0, the profession hangs below the cell, so a row that
        // shows it needs room underneath; the template row stands 14 units up.
        profession->setPosition(SX(kCellWidth / 2), 0);
        cell->addChild(profession, 1, rc::kProfessionTag);
    }
    return cell;
}

void ChangeEquiptProfession::showRoleList() {
    NodePtr left = m_screen.at(rc::kLeftPanel);
    if (!left) return;
    // The old nodes go first, so a redraw does not pile a second set on top. The same holds for
    // the cell rows and for the halves of the right panel.
    for (int tag : {rc::kTurnLeftTag, rc::kPageNameTag, rc::kTurnRightTag}) left->removeChildByTag(tag);
    const double y = m_leftSize.height - SY(22);
    struct Turn {
        int tag;
        const char* normal;
        const char* pressed;
        double x;
        ClickHandler press;
    };
    for (const Turn& t : {Turn{rc::kTurnLeftTag, TurnLeft_Normal_ImagePath, TurnLeft_Click_ImagePath, SX(20),
                               on<&ChangeEquiptProfession::turnLeftRoleSelect>()},
                          Turn{rc::kTurnRightTag, TurnRight_Normal_ImagePath, TurnRIght_Click_ImagePath,
                               m_leftSize.width - SX(20), on<&ChangeEquiptProfession::turnRightRoleSelect>()}}) {
        auto b = ZUButton::button();
        if (const std::string img = RES(t.normal); !img.empty()) b->setBackgroundImage(img);
        if (const std::string img = RES(t.pressed); !img.empty()) b->setSelectedImage(img);
        b->setContentSize({SX(24), SY(24)});
        b->setAnchorPoint({0.5, 0.5});
        b->setPosition(t.x, y);
        b->luaSetSelectorOnClicked(t.press);
        left->addChild(b, 0, t.tag);
    }
    if (const stRecastPage* page = m_curPageId ? getRoleById(*m_curPageId) : nullptr)
        left->addChild(yellowLabel(page->name, m_leftSize.width / 2, y), 0, rc::kPageNameTag);
}

void ChangeEquiptProfession::showRefreshEquiptList() {
    NodePtr left = m_screen.at(rc::kLeftPanel);
    if (!left) return;
    for (int i = 1; i <= rc::kCellsInRow; ++i) left->removeChildByTag(rc::kItemCellBase + i);
    // Comes after the removal, so the row is left empty when there is no list or no page.
    if (!m_itemList || !m_curPageId) return;
    const std::vector<const stRecastRecord*> items = getEquiptListByRoleId(*m_curPageId);
    // Bag pages hold at most four items by their numbering; a role's page may hold more, and the
    // row shows its first four.
    for (size_t i = 0; i < items.size() && i < static_cast<size_t>(rc::kCellsInRow); ++i) {
        NodePtr cell = createMenuItem(items[i], rc::kItemCellBase + static_cast<int>(i) + 1, false, false,
                                      on<&ChangeEquiptProfession::equiptButtonAction>());
        cell->setPosition(SX(2 + static_cast<double>(i) * kCellWidth), m_leftSize.height - SY(30 + kCellHeight));
        left->addChild(cell, 0, cell->getTag());
    }
}

void ChangeEquiptProfession::refreshEquiptTemplateList() {
    NodePtr left = m_screen.at(rc::kLeftPanel);
    if (!left) return;
    for (int i = 1; i <= rc::kCellsInRow; ++i) left->removeChildByTag(rc::kTemplateCellBase + i);
    if (!m_templateList) return;
    for (int i = 0; i < rc::kCellsInRow; ++i) {
        // Once an offer is in, all four cells are drawn, and those past its end get no record.
        // They still take touches, so the handler checks the position.
        const stRecastRecord* t = i < static_cast<int>(m_templateList->size()) ? &(*m_templateList)[static_cast<size_t>(i)] : nullptr;
        NodePtr cell = createMenuItem(t, rc::kTemplateCellBase + i + 1, true, false,
                                      on<&ChangeEquiptProfession::templateEquiptButtonAction>());
        cell->setPosition(SX(2 + i * kCellWidth), SY(14));
        left->addChild(cell, 0, cell->getTag());
    }
}

void ChangeEquiptProfession::highlight(int base, int touched) {
    NodePtr left = m_screen.at(rc::kLeftPanel);
    if (!left) return;
    // touched is the full tag, base included: with base 8001200 and touched 8001203 the third cell
    // lights up and the others go dark. Newly drawn cells start unlit, so turning the page drops
    // the light but not the choice.
    for (int i = 1; i <= rc::kCellsInRow; ++i)
        if (NodePtr cell = find(left, base + i))
            if (NodePtr light = find(cell, rc::kHighlightTag)) light->setIsVisible(base + i == touched);
}

// A half of the right panel: heading, the chosen record's cell and its attribute text.
namespace {
void showHalf(ZUNode& right, double x, int headingTag, const char* heading, int cellTag, NodePtr cell, int textTag,
              const char* caption, const std::string* attributes) {
    // Both halves share one panel, and x and the three tags tell them apart: the item stands at a
    // quarter of the width, the template at three quarters. Only the half's own nodes are removed.
    for (int tag : {headingTag, cellTag, textTag}) right.removeChildByTag(tag);
    const ZUSize size = right.getContentSize();
    right.addChild(yellowLabel(L(heading), x, size.height - SY(14)), 0, headingTag);
    // Replaces the cell's anchor so that x is its middle and y its top edge, as for the attribute
    // text below it.
    cell->setAnchorPoint({0.5, 1});
    cell->setPosition(x, size.height - SY(26));
    right.addChild(cell, 0, cellTag);
    std::string text = std::string(kAttributeColour) + L(caption);
    if (attributes) text += "_" + *attributes;
    auto parsed = ParsedNode::getParsedNode(text, 0, F(kAttributeFont));
    parsed->setAnchorPoint({0.5, 1});
    parsed->setPosition(x, size.height - SY(130));
    right.addChild(parsed, 0, textTag);
}
}  // namespace

void ChangeEquiptProfession::showSelectEquiptDetail() {
    NodePtr right = m_screen.at(rc::kRightPanel);
    if (!right) return;
    const stRecastRecord* item = m_selectedItem ? &*m_selectedItem : nullptr;
    // No touch handler is passed, so the cell shown here is for display only; it is lit as soon as
    // an item is chosen.
    showHalf(*right, m_rightSize.width / 4, rc::kItemHeadingTag, "str8007", rc::kItemShownTag,
             createMenuItem(item, rc::kItemShownTag, true, item != nullptr), rc::kItemAttributesTag, "str8002",
             item ? &item->attrDetail : nullptr);
}

void ChangeEquiptProfession::showSelectTemplateEquiptDetail() {
    NodePtr right = m_screen.at(rc::kRightPanel);
    if (!right) return;
    const stRecastRecord* t = m_selectedTemplate ? &*m_selectedTemplate : nullptr;
    showHalf(*right, m_rightSize.width * 3 / 4, rc::kTemplateHeadingTag, "str8008", rc::kTemplateShownTag,
             createMenuItem(t, rc::kTemplateShownTag, true, t != nullptr), rc::kTemplateAttributesTag, "str8003",
             t ? &t->attrDetail : nullptr);
}

// ---- touches

void ChangeEquiptProfession::equiptButtonAction(int tag) {
    if (!m_curPageId) return;
    highlight(rc::kItemCellBase, tag);
    const std::vector<const stRecastRecord*> items = getEquiptListByRoleId(*m_curPageId);
    const int at = tag - rc::kItemCellBase;
    if (at < 1 || at > static_cast<int>(items.size())) return;
    // A copy, because the pointers in items end with the next change of m_itemList, while the
    // choice has to last until the confirm.
    m_selectedItem = *items[static_cast<size_t>(at - 1)];
    sendQueryTemplateEquipList(m_selectedItem->idItemType);
    showSelectEquiptDetail();
    // The offered templates and the chosen one belong to the item touched before. Both are
    // dropped, so a confirm cannot pair the new item with an old template.
    m_templateList.reset();
    refreshEquiptTemplateList();
    m_selectedTemplate.reset();
    showSelectTemplateEquiptDetail();
}

void ChangeEquiptProfession::templateEquiptButtonAction(int tag) {
    highlight(rc::kTemplateCellBase, tag);
    const int at = tag - rc::kTemplateCellBase;
    // A touch on a blank cell past the end of the offer keeps the template chosen before.
    if (m_templateList && at >= 1 && at <= static_cast<int>(m_templateList->size()))
        m_selectedTemplate = (*m_templateList)[static_cast<size_t>(at - 1)];
    showSelectTemplateEquiptDetail();
}

void ChangeEquiptProfession::confirmAction(int) {
    if (!m_selectedItem) {
        showMessage(L("str8010"), kMessageKind);
        return;
    }
    if (!m_selectedTemplate) {
        showMessage(L("str8011"), kMessageKind);
        return;
    }
    // idItemType means two things here: the item's own id for the first value, the equipment type
    // for the template. Nothing is cleared on sending, so the choices stay on show.
    sendChangeEquptMsg(m_selectedItem->idItemType, m_selectedTemplate->idItemType, m_charmId.value_or(0));
}

void ChangeEquiptProfession::turnLeftRoleSelect(int) {
    if (m_curPos > 1) --m_curPos;
    if (m_pages && m_curPos >= 1 && m_curPos <= static_cast<int>(m_pages->size())) m_curPageId = (*m_pages)[static_cast<size_t>(m_curPos - 1)].id;
    showRoleList();
    showRefreshEquiptList();
    // Only the row of offers goes with the page. The chosen item and template stay, and so does
    // the right panel.
    m_templateList.reset();
    refreshEquiptTemplateList();
}

void ChangeEquiptProfession::turnRightRoleSelect(int) {
    // Stops at the last page, as turning left stops at 1, so neither end wraps round. Without
    // pages the position does not move.
    if (m_pages && m_curPos < static_cast<int>(m_pages->size())) ++m_curPos;
    if (m_pages && m_curPos >= 1 && m_curPos <= static_cast<int>(m_pages->size())) m_curPageId = (*m_pages)[static_cast<size_t>(m_curPos - 1)].id;
    showRoleList();
    showRefreshEquiptList();
    m_templateList.reset();
    refreshEquiptTemplateList();
}

// ---- requests

void ChangeEquiptProfession::sendQueryTemplateEquipList(uint32_t itemId) {
    Request(_MSG_MATERIALMADE, EQUIPMADE_EQUIPMENTRECASTING_ITEMS).u32(itemId).send(false);
}

void ChangeEquiptProfession::sendChangeEquptMsg(uint32_t itemId, uint32_t templateType, uint32_t charmId) {
    Request(_MSG_MATERIALMADE, EQUIPMADE_EQUIPMENTRECASTING_OK).u32(itemId).u32(templateType).u32(charmId).send(false);
}

// ---- closing

void ChangeEquiptProfession::closeWnd_ChangeEquiptWnd() { m_screen.close(); }

void ChangeEquiptProfession::onClickClose() {
    // Items and pages have to go together: the next bag reply numbers its pages from the items
    // still listed and adds only the pages it does not find.
    m_itemList.reset();
    m_templateList.reset();
    m_selectedItem.reset();
    m_selectedTemplate.reset();
    m_charmId.reset();
    m_pages.reset();
    m_curPos = 1;
    m_curPageId.reset();
    // The shared close body may run while the window stands: the next list reply then opens another.
    m_screen.forget();
    m_leftSize = {};
    m_rightSize = {};
}
