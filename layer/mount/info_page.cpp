/*
 * Decodes the mount's attribute reply, keeps it as one record, and fills the information page of
 * the mount window from that record. recvMsg stores the record before it asks for the window,
 * initControl builds the empty nodes, and init then fills them. No node is kept between calls:
 * each drawing method looks its nodes up again by tag from page(), and returns quietly when the
 * panel or list is not there. Updates from the advance page change only the record, so a redraw
 * has to be asked for separately. releaseControl ends the record's life, and the Mounts1 functions
 * at the end forward to the module only while it is loaded.
 */
#include "layer/mount/info_page.h"

#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/attributes.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/mount/advance_page.h"
#include "layer/mount/mount_panel.h"
#include "layer/mount/mount_window.h"

#include <algorithm>

LAYER_MODULE_NAMED(MountInfoPage, "Mounts1");

namespace {

constexpr int kStepImageTag = 1;
constexpr int kCaptionTag = 2;
constexpr int kMountListTag = 21, kPartnerListTag = 22;
// The value 2 is also kCaptionTag. The two do not clash because the caption is looked up among the
// panel's children and this label among a row's.
constexpr int kLeftLabelTag = 2, kRightLabelTag = 3;
constexpr int kMountGuide = 21;
constexpr size_t kEvenNameBytes = 6;  // a name of two characters at most
constexpr ZUPoint kStepLabelFallback{140, 212};

MountInfoPage* module() { return layerModule<MountInfoPage>(); }

// A heading or notice label of the right half.
void addHeading(ZUNode& parent, const std::string& text, int tag, double y, ZUColor colour) {
    addLabel(parent, text, 13, 10, y, colour, tag);
}

std::shared_ptr<ZUListBox> newAttrList(double height) {
    auto list = ZUListBox::boxWithWidthHeight(SX(210), SY(height));
    return list;
}

}  // namespace

// The two reads must stay in this order. The value is read as signed, so an attribute can be
// negative, while its type cannot.
stMountAttr stMountAttr::initWithStream(ZUDataTransStream& s) {
    stMountAttr a;
    a.nAttrType = s.readInt();
    a.nAttrData = s.readSignedInt();
    return a;
}

// The list counts as read only if exactly as many records arrive as the count announces. out is
// emptied before that is known, so its former content is lost on failure too.
bool readMountAttrs(ZUDataTransStream& s, std::vector<stMountAttr>& out) {
    const uint32_t n = s.readShort();
    out.clear();
    return !s.isShort() && readRecords(s, n, out) == n;
}

// The reads follow the order of the body: four 4-byte fields, then the mount's own list, then the
// partners' list. isShort is asked once after the fixed fields, and the || chain stops at the
// first cut part, so a caller never gets a half-filled record.
std::optional<stWeaponsBaseAttr> stWeaponsBaseAttr::read(ZUDataTransStream& s) {
    stWeaponsBaseAttr r;
    r.idItem = s.readInt();
    r.dwTime = s.readInt();
    r.nForce = s.readInt();
    r.nHorseLev = s.readInt();
    if (s.isShort() || !readMountAttrs(s, r.attr) || !readMountAttrs(s, r.eudemonattr)) return std::nullopt;
    return r;
}

std::string makeNameEven(const std::string& name) {
    std::string n;
    n.reserve(name.size());
    for (char c : name)
        if (c != ' ') n.push_back(c);
    // The limit counts bytes, not characters: "Attack" (6) still gets the space, "Defence" (7)
    // does not. Blanks have been removed from long names as well by this point.
    if (n.size() > kEvenNameBytes) return n;
    // The middle byte, moved back to the start of the character it falls in.
    size_t at = n.size() / 2;
    while (at > 0 && (static_cast<unsigned char>(n[at]) & 0xC0) == 0x80) --at;
    // Two 3-byte characters split at byte 3, between them. A single one starts at byte 1, a UTF-8
    // continuation byte, and steps back to 0, so the space lands in front. An empty name gives
    // just the space.
    return n.substr(0, at) + L("strke000086") + n.substr(at);
}

void MountInfoPage::load() { isNeedLoop = true; }

void MountInfoPage::recvMsg(ZUDataTransStream& dt, uint32_t action) {
    if (action != EQUIPMADE_HORSE_ATTR_INFO) return;
    std::optional<stWeaponsBaseAttr> record = stWeaponsBaseAttr::read(dt);
    // A cut reply leaves an earlier record untouched.
    if (!record) return;
    // The record has to be in place before showWnd, because init and the show methods draw from it
    // and skip their work without it.
    m_baseAttrInfo = std::move(record);
    if (auto* window = layerModule<MountWindow>()) window->showWnd();
    GuidePoint_LuaAddCount(kMountGuide, 0);
    GuidePoint_Horse();
}

// Null while the window module is not loaded. Callers pass the result straight to panelOf or
// rightOf and test what comes back.
NodePtr MountInfoPage::page() const {
    MountWindow* window = layerModule<MountWindow>();
    return window ? window->getPageNodeByIndex(0) : nullptr;
}

// The returned content is not attached to anything here. Until the caller has put it below the
// page node, lookups through page() cannot find these nodes.
NodePtr MountInfoPage::initControl() {
    mount_panel::PageFrame f = mount_panel::buildPageFrame(kStepImageTag, kCaptionTag);
    ZUNode& right = *f.right;
    addHeading(right, L("str30230"), 5, 245, color_orange);
    auto mountList = newAttrList(140);
    mountList->setPosition(SX(10), SY(95));
    right.addChild(mountList, 0, kMountListTag);
    // The separator is optional: if its picture cannot be loaded, the page is built without it.
    if (auto line = ZUImage::imageWithFile("img/img0015.png")) {
        line->setScaleX(2.2);
        line->setPosition(SX(10), SY(90));
        right.addChild(line, 0, 6);
    }
    addHeading(right, L("str30231"), 7, 80, color_orange);
    auto partnerList = newAttrList(60);
    partnerList->setPosition(SX(10), SY(15));
    right.addChild(partnerList, 0, kPartnerListTag);
    addHeading(right, L("strke000083"), 24, 5, ZUColor{255, 252, 0, 255});
    return f.content;
}

void MountInfoPage::init() {
    NodePtr node = page();
    NodePtr panel = mount_panel::panelOf(node);
    // No panel means initControl's content is not in place yet, so there is nothing to fill. The
    // help button further down is wired even when no record is stored.
    if (!panel) return;
    if (auto help = at<ZUButton>(panel, mount_panel::kHelpTag))
        help->luaSetSelectorOnClicked(on<&MountInfoPage::onClickHelpBtn>());
    if (m_baseAttrInfo) {
        fillAttrList(m_baseAttrInfo->attr, kMountListTag);
        fillAttrList(m_baseAttrInfo->eudemonattr, kPartnerListTag);
    }
    showFightNum();
    showMountStepLev();
}

void MountInfoPage::fillAttrList(const std::vector<stMountAttr>& attrs, int listTag) {
    auto list = at<ZUListBox>(mount_panel::rightOf(page()), listTag);
    if (!list) return;
    // Emptying the list first lets the method run again without doubling the rows.
    list->removeAllItems();
    // Declared outside the loop because an odd-numbered attribute goes into the row its
    // predecessor created. Three attributes give two rows: 0 and 1 share the first, 2 stands alone
    // in the second with no right label.
    NodePtr row;
    for (size_t i = 0; i < attrs.size(); ++i) {
        const std::string text = makeNameEven(NewGlobalFunction_getAttributeNameByTypeIdOfHunter(attrs[i].nAttrType)) +
                                 ": " + std::to_string(attrs[i].nAttrData);
        const bool left = i % 2 == 0;
        if (left) {
            row = ZUNode::node();
            row->setContentSize({SX(210), SY(18)});
            list->addItem(row);
        }
        addLabel(*row, text, 11, left ? 5 : 110, 0, color_white, left ? kLeftLabelTag : kRightLabelTag);
    }
}

// From here on the level and power getters give 0 and the reset methods do nothing, until another
// attribute reply is stored.
void MountInfoPage::releaseControl() { m_baseAttrInfo.reset(); }

// Can be called again after resetForceValue or resetValue, since drawPower replaces the old
// digits.
void MountInfoPage::showFightNum() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_baseAttrInfo) return;
    mount_panel::drawPower(*panel, kCaptionTag, m_baseAttrInfo->nForce);
}

void MountInfoPage::showMountStepLev() {
    NodePtr panel = mount_panel::panelOf(page());
    if (!panel || !m_baseAttrInfo) return;
    mount_panel::drawStep(*panel, kStepImageTag, m_baseAttrInfo->nHorseLev, kStepLabelFallback);
}

// Unlike the power and the step, the rider needs no stored record, only a built panel.
void MountInfoPage::showHorse() {
    if (NodePtr panel = mount_panel::panelOf(page())) mount_panel::drawRider(*panel);
}

void MountInfoPage::onClickHelpBtn() { mount_panel::showHelp(395, 200, "str30290"); }

// Merges an advance result into the record without redrawing. Only types already in attr are
// updated: with {4211: 1, 4571: 2} stored, incoming {4571: 9, 4581: 7} gives {4211: 1, 4571: 9}.
// The partners' list and idItem stay as they were.
void MountInfoPage::resetValue(const stWeaponsUpgrade& info) {
    if (!m_baseAttrInfo) return;
    m_baseAttrInfo->nHorseLev = info.nHorseLev;
    m_baseAttrInfo->dwTime = info.dwTime;
    m_baseAttrInfo->nForce = info.nForce;
    for (const stMountAttr& cur : info.attrCur) {
        // If a type were stored twice, only its first entry would change.
        auto stored = std::find_if(m_baseAttrInfo->attr.begin(), m_baseAttrInfo->attr.end(),
                                   [&](const stMountAttr& a) { return a.nAttrType == cur.nAttrType; });
        if (stored != m_baseAttrInfo->attr.end()) stored->nAttrData = cur.nAttrData;
    }
}

void MountInfoPage::resetForceValue(uint32_t nForce) {
    if (m_baseAttrInfo) m_baseAttrInfo->nForce = nForce;
}

// ---- the globals

bool Mounts1::isNeedLoop() {
    const MountInfoPage* m = module();
    return m && m->isNeedLoop;
}

void Mounts1::setNeedLoop(bool on) {
    if (auto* m = module()) m->isNeedLoop = on;
}

void Mounts1::recvMsg(ZUDataTransStream& stream, uint32_t subAction) {
    if (auto* m = module()) m->recvMsg(stream, subAction);
}
