/*
 * Implements the node tree and its widgets. A parent owns its children through shared pointers and
 * a child points back with a plain m_parent; a single child leaves through takeOut(), which tells
 * the parent (a list box drops the row) and then the child (a window runs its close handler).
 * Player input such as click(), typeText() or selectByTouch() updates the widget's state and then
 * calls a copy of the handler, because a handler may replace itself or release the node. The casts
 * at the end go by the node's kind.
 */
#include "host/kit/node.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/node_pool.h"
#include "host/sys/names.h"
#include "host/sys/resources.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

const char* nodeKindName(NodeKind kind) {
    switch (kind) {
        case NodeKind::Node: return "node";
        case NodeKind::Window: return "window";
        case NodeKind::DragNode: return "dragnode";
        case NodeKind::Label: return "label";
        case NodeKind::Image: return "image";
        case NodeKind::Button: return "button";
        case NodeKind::Edit: return "edit";
        case NodeKind::TextBox: return "textbox";
        case NodeKind::ListBox: return "listbox";
        case NodeKind::MultiPage: return "multipage";
        case NodeKind::PageScrollBox: return "pagescrollbox";
        case NodeKind::AnimationNode: return "animation";
        case NodeKind::MessageWindow: return "messagewindow";
        case NodeKind::TipWindow: return "tipwindow";
        case NodeKind::FrameWindow: return "framewindow";
        case NodeKind::RadioGroup: return "radiogroup";
        case NodeKind::CheckBox: return "checkbox";
        case NodeKind::CountDown: return "countdown";
        case NodeKind::ParsedText: return "parsedtext";
        case NodeKind::VerbatimText: return "verbatimtext";
        case NodeKind::PageHint: return "pagehint";
        case NodeKind::Table: return "table";
        case NodeKind::TableBox: return "tablebox";
        case NodeKind::Text: return "text";
        case NodeKind::Form: return "form";
        case NodeKind::ProgressBar: return "progressbar";
        case NodeKind::Particle: return "particle";
        case NodeKind::ScrollBox: return "scrollbox";
    }
    // Reached only by a value outside the enumerators above. Without a default label, compilers
    // can warn when a new kind has no case.
    return "node";
}

std::shared_ptr<ZUNode> ZUNode::node() { return makeNode<ZUNode>(); }

ZUNode::~ZUNode() = default;

void ZUNode::addChild(const NodePtr& child, int z, int tag) {
    if (!child || child.get() == this) return;
    NodePtr keep = child;  // the old parent may hold the last reference
    // Adding a child again to the same parent is no leaving, so childLeft() is skipped and a list
    // box keeps the row it has; onDetached() runs in both cases.
    if (ZUNode* old = child->m_parent) old->takeOut(keep, old != this);
    addChild(std::move(keep), z, tag);
}

void ZUNode::addChild(NodePtr&& child, int z, int tag) {
    if (!child || child.get() == this) return;
    if (child->m_parent) {
        // A child that still has a parent takes the copying form, which takes it out first and
        // then comes back here.
        addChild(static_cast<const NodePtr&>(child), z, tag);
        return;
    }
    child->m_z = z;
    // Both marks belong to the list box the child was in; takeIn() sets them anew after the child
    // is added.
    child->m_numbered = false;
    child->m_listed = false;
    // -1 means that the child keeps the tag it has.
    if (tag != -1) child->m_tag = tag;
    m_children.add(*this, std::move(child));
}

void ZUNode::removeChild(const NodePtr& child, bool) {
    // A node that is not a child of this one is left alone, and so is null, which removeChildByTag
    // passes on when nothing has the tag.
    if (child && child->m_parent == this) takeOut(child, true);
}

void ZUNode::takeOut(const NodePtr& child, bool leaves) {
    // The child goes last, and nothing touches this node once it has heard it left: it may have
    // held (or its close handler dropped) this node's last reference.
    NodePtr keep = child;
    m_children.remove(*keep);
    if (leaves) childLeft(*keep);
    keep->onDetached();
}

void ZUNode::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

template <class List>
void ZUNode::removeChildren(List children) {
    const NodePtr self = holdWhileChildrenGo();
    // The leaving ones go while this node stands, first to last (unless they went as they left).
    if (!m_children.takeOut(*this, children)) ChildList::letGo(children);
    children.clear();
}
// The template's body stands in this source file, so each list type needs its instantiation here;
// ZUListBox::removeAllItems hands over a deque.
template void ZUNode::removeChildren(std::vector<NodePtr>);
template void ZUNode::removeChildren(std::deque<NodePtr>);

void ZUNode::removeAllChildrenWithCleanup(bool) {
    const NodePtr self = holdWhileChildrenGo();
    // The order matters: numbers still due are settled while the rows hold their places, then a
    // list box drops its rows, and only then do the children go.
    settleNumbers();
    allChildrenLeaving();
    m_children.takeOutAll<std::vector<NodePtr>>(*this, nullptr);
}

void ZUNode::removeFromParentAndCleanup(bool cleanup) {
    // The shared pointer made for the call keeps this node alive until removeChild has returned.
    if (m_parent) m_parent->removeChild(shared_from_this(), cleanup);
}

void ZUNode::reorderChild(const NodePtr& child, int z) {
    // Only the z-order changes; the child list keeps its order, and childrenInDrawOrder() sorts a
    // copy when asked.
    if (child && child->m_parent == this) child->m_z = z;
}

std::vector<NodePtr> ZUNode::childrenInDrawOrder() const {
    std::vector<NodePtr> out = getChildren();
    // Stable, so children of equal z stay in list order: with z 1, 0, 1 the second child is drawn
    // first, then the first, then the third.
    std::stable_sort(out.begin(), out.end(), [](const NodePtr& a, const NodePtr& b) { return a->m_z < b->m_z; });
    return out;
}

bool ZUNode::isShownOnScreen() const {
    // One hidden ancestor is enough to hide the node.
    for (const ZUNode* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return isOnStage();
}

bool ZUNode::isOnStage() const {
    auto* scene = getRunningScene();
    if (!scene) return false;
    // The climb ends at the scene node and not at the UI root, so windows added to the scene
    // itself count as on stage too.
    const ZUNode* root = scene->getSceneNode();
    for (const ZUNode* n = this; n; n = n->m_parent)
        if (n == root) return true;
    return false;
}

ZUPoint ZUNode::convertToWorldSpace(ZUPoint p) const {
    // Goes from the node up to its topmost ancestor, each step turning local coordinates into the
    // parent's. With position 10, scale 2, anchor 0.5 and width 40, a local x of 25 becomes 10 + 2
    // * (25 - 20) = 20.
    for (const ZUNode* n = this; n; n = n->m_parent) {
        p.x = n->m_pos.x + n->m_scaleX * (p.x - n->m_anchor.x * n->m_size.width);
        p.y = n->m_pos.y + n->m_scaleY * (p.y - n->m_anchor.y * n->m_size.height);
    }
    return p;
}

ZUPoint ZUNode::convertToNodeSpace(ZUPoint p) const {
    std::vector<const ZUNode*> chain;
    for (const ZUNode* n = this; n; n = n->m_parent) chain.push_back(n);
    // The inverse of convertToWorldSpace has to start at the topmost ancestor, hence the chain
    // walked backwards. With the same numbers, 20 becomes (20 - 10) / 2 + 20 = 25.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ZUNode* n = *it;
        // A scale of 0 cannot be undone; that coordinate passes this node unchanged.
        if (n->m_scaleX != 0) p.x = (p.x - n->m_pos.x) / n->m_scaleX + n->m_anchor.x * n->m_size.width;
        if (n->m_scaleY != 0) p.y = (p.y - n->m_pos.y) / n->m_scaleY + n->m_anchor.y * n->m_size.height;
    }
    return p;
}

// ---- kinds

std::shared_ptr<ZUButton> ZUButton::button(int type) {
    auto b = makeNode<ZUButton>();
    b->m_type = type;
    return b;
}

// True says that the button took the touch, even when no handler is set; false means that touch is
// switched off.
bool ZUButton::click() {
    if (!m_touchEnabled) return false;
    if (m_onClicked) {
        auto h = m_onClicked;  // the handler may replace itself or drop the button
        h(getTag());
    }
    return true;
}

const std::string* ZULabel::fontName(std::string_view font) {
    // Labels point to an interned name and hold no string of their own; the empty name is looked
    // up once and shared.
    static const std::string* const none = internName({});
    return font.empty() ? none : internName(font);
}

std::shared_ptr<ZULabel> ZULabel::labelWithStringFont(const std::string& text, const std::string& font, double size) {
    auto l = makeNode<ZULabel>();
    l->m_text = text;
    l->m_font = fontName(font);
    l->m_fontSize = size;
    return l;
}

std::shared_ptr<ZULabel> ZULabel::labelWithStringFont(std::string&& text, const std::string& font, double size) {
    auto l = makeNode<ZULabel>();
    l->m_text = std::move(text);
    l->m_font = fontName(font);
    l->m_fontSize = size;
    return l;
}

std::shared_ptr<ZULabel> ZULabel::labelWithTextFont(std::string_view text, const std::string& font, double size) {
    return makeNode<ZULabel>(text, font, size);
}

std::shared_ptr<ZUImage> ZUImage::imageWithFile(std::string_view path) {
    Host* host = Host::current();
    if (!host) return nullptr;
    const std::string* resolved = host->resources().lookup(path);
    if (!resolved) return nullptr;
    auto img = makeNode<ZUImage>();
    // The image keeps the pointer that lookup() gave and no copy, so the resolved name has to
    // outlive the image.
    img->m_kept = resolved;
    return img;
}

std::shared_ptr<ZUWindow> ZUWindow::window() { return makeNode<ZUWindow>(); }

void ZUWindow::onDetached() {
    if (!m_onClose) return;
    auto h = std::move(m_onClose);
    // A moved-from std::function has an unspecified state; clearing it makes sure that a second
    // detach does not run the handler again.
    m_onClose = nullptr;
    if (Host* host = Host::current()) {
        // Waits until the running call is over, so code that removes a window finishes before the
        // close handler runs. Without a host it runs at once.
        host->defer(std::move(h));
    } else {
        h();
    }
}

std::shared_ptr<ZUDragNode> ZUDragNode::node() { return makeNode<ZUDragNode>(); }

bool ZUDragNode::dragTo(double x, double y) {
    // The node is not moved here: the drop point is only reported, and without a handler the drag
    // counts as not taken.
    if (!m_dragEnabled || !m_onDragEnd) return false;
    auto keep = shared_from_this();  // the handler may take the node away
    auto h = m_onDragEnd;
    h(getTag(), x, y);
    return true;
}

std::shared_ptr<ZUEdit> ZUEdit::edit() { return makeNode<ZUEdit>(); }

namespace {
// Bytes of the UTF-8 character that starts with c (a stray byte counts as one).
size_t charLength(unsigned char c) {
    // The lead byte's high bits give the length: 110 means 2 bytes, 1110 means 3, 11110 means 4.
    // For example 0xE4 >> 4 is 0xE, so 3 bytes.
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

// Cuts a UTF-8 text to at most n characters.
std::string cutToChars(const std::string& s, int n) {
    // Zero or less means no maximum, not an empty text.
    if (n <= 0) return s;
    size_t i = 0;
    int chars = 0;
    while (i < s.size()) {
        // Checked at a character's start, so a cut never splits one: "abcd" with n = 3 stops at
        // byte 3 and gives "abc".
        if (chars == n) return s.substr(0, i);
        i += charLength(static_cast<unsigned char>(s[i]));
        ++chars;
    }
    return s;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> utf8Chars(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t len = charLength(static_cast<unsigned char>(s[i]));
        // substr stops at the end of the text, so a last character with bytes missing comes out as
        // the bytes there are.
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}
}  // namespace

bool ZUWindow::touch() {
    // False when no handler is set or touch is off, so the caller can tell whether the window took
    // the touch.
    if (!m_onTouch || !m_touchEnabled) return false;
    auto keep = shared_from_this();
    auto h = m_onTouch;
    h();
    return true;
}

void ZUEdit::beginInput() {
    // A second call during input does nothing, so the begin handler runs once for each input.
    if (!m_touchEnabled || m_inputing) return;
    m_inputing = true;
    if (m_onBegin) {
        auto h = m_onBegin;
        h(getTag());
    }
}

void ZUEdit::detachWithIME() {
    if (!m_inputing) return;
    m_inputing = false;
    if (m_onEnd) {
        auto h = m_onEnd;
        h(getTag());
    }
}

// Replaces the whole content, unlike ZUTextBox::typeText, which adds to it. The end handler runs
// afterwards even when beginInput() was never called.
void ZUEdit::typeText(const std::string& t) {
    if (!m_touchEnabled) return;
    auto keep = shared_from_this();
    m_text.clear();
    const auto offered = [this](const std::string& c) { return !m_digitsOnly || (c.size() == 1 && c[0] >= '0' && c[0] <= '9'); };
    if (m_onInsert) {
        // One keystroke at a time: the handler sees the content typed so far (and may change it)
        // before the character goes in.
        for (const std::string& c : utf8Chars(t)) {
            if (!offered(c)) continue;
            auto h = m_onInsert;
            // True from the handler means that it dealt with the character, which then stays out.
            // ZUTextBox::insertText reads its handler's answer the other way round: there, true
            // lets the text in.
            if (h(getTag(), static_cast<int>(c.size()), c)) continue;
            // Counted afresh each time, as the handler may have changed the content. A full edit
            // skips the character but goes on, so the handler still sees the later ones.
            if (m_max > 0 && utf8Chars(m_text).size() >= static_cast<size_t>(m_max)) continue;
            m_text += c;
        }
    } else if (m_digitsOnly) {
        for (const std::string& c : utf8Chars(t))
            if (offered(c)) m_text += c;
    } else {
        m_text = t;
    }
    // Holds the maximum for the paths without a handler, and for content that a handler made too
    // long.
    m_text = cutToChars(m_text, m_max);
    m_inputing = false;
    if (m_onEnd) {
        auto h = m_onEnd;
        h(getTag());
    }
}

std::shared_ptr<ZUTextBox> ZUTextBox::boxWithWidthHeight(double w, double h) {
    auto b = makeNode<ZUTextBox>();
    b->setContentSize({w, h});
    return b;
}

void ZUTextBox::beginInput() {
    if (!m_input || m_inputing) return;
    m_inputing = true;
    if (m_onBegin) {
        auto h = m_onBegin;
        h(getTag());
    }
}

void ZUTextBox::insertText(const std::string& text) {
    // Text goes in only between beginInput() and detachWithIME().
    if (!m_inputing || text.empty()) return;
    auto keep = shared_from_this();
    if (m_onInsert) {
        auto h = m_onInsert;
        if (!h(getTag(), static_cast<int>(text.size()), text)) return;
    }
    // Counted after the handler, which may have changed the content.
    const size_t have = utf8Chars(m_text).size();
    if (m_max > 0 && have >= static_cast<size_t>(m_max)) return;
    // With a maximum of 5 and 3 characters there, 2 more fit. The return above keeps the room at 1
    // or more, which matters because cutToChars takes 0 as no maximum.
    m_text += m_max > 0 ? cutToChars(text, m_max - static_cast<int>(have)) : text;
}

void ZUTextBox::detachWithIME() {
    if (!m_inputing) return;
    m_inputing = false;
    if (m_onEnd) {
        auto h = m_onEnd;
        h(getTag());
    }
}

void ZUTextBox::typeText(const std::string& text) {
    auto keep = shared_from_this();
    // One begin, one insertion for each character and one end, as from a keyboard. If input is
    // switched off and none is under way, nothing is added and no handler runs.
    beginInput();
    for (const std::string& c : utf8Chars(text)) insertText(c);
    detachWithIME();
}

std::shared_ptr<ZUListBox> ZUListBox::boxWithWidthHeight(double w, double h) {
    auto b = makeNode<ZUListBox>();
    b->setContentSize({w, h});
    return b;
}

void ZUListBox::addItem(const NodePtr& item) { insertItemAtIndex(item, itemCount()); }

ZUListBox::~ZUListBox() {
    // An item that outlives the list keeps the number it has.
    settleNumbers();
}

void ZUListBox::takeIn(const NodePtr& item, int tag, bool numbered) {
    // Has to be read before addChild, which clears the listed mark. An item already in the rows
    // then stands there twice, and m_namedTwice makes removals look for further entries.
    const bool again = item->getParent() == this && isListed(*item);
    addChild(item, 0, tag);
    // addChild refuses the list box itself; the marks are only for real children.
    if (item->getParent() != this) return;
    if (numbered) markNumbered(*item);
    markListed(*item, true);
    if (again) m_namedTwice = true;
}

void ZUListBox::insertItemAtIndex(const NodePtr& item, int index) {
    if (!item) return;
    // An index out of range goes to the nearer end: with 3 rows, -1 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, itemCount());
    // Due numbers count the places before this item comes, unless it comes last.
    if (index < itemCount()) settleNumbers();
    // A row keeps the tag it was given; an untagged one is numbered by its insertion.
    const int number = m_nextTag++;
    const bool numbered = item->getTag() == 0;
    takeIn(item, numbered ? number : -1, numbered);
    m_items.insert(m_items.begin() + index, item);
}

void ZUListBox::insertItemNumbered(const NodePtr& item, int index) {
    if (!item) return;
    index = std::clamp(index, 0, itemCount());
    const bool numbered = item->getTag() == 0;
    takeIn(item, numbered ? m_nextTag : -1, numbered);
    m_items.insert(m_items.begin() + index, item);
    // Unlike insertItemAtIndex, the rows from index on are handed over for numbering, and the next
    // number is then the row count.
    numberDue(m_items, static_cast<size_t>(index));
    m_nextTag = itemCount();
}

void ZUListBox::itemGone(size_t index) {
    const int at = static_cast<int>(index);
    // With row 3 selected, the loss of row 1 makes it 2, and the loss of row 3 makes it -1.
    // Callers report each erased entry once, right after erasing it.
    if (m_selected == at) m_selected = -1;
    else if (m_selected > at) --m_selected;
}

void ZUListBox::removeItemAtIndex(int index) {
    if (index < 0 || index >= itemCount()) return;
    const NodePtr self = holdWhileChildrenGo();
    settleNumbers();
    NodePtr item = m_items[static_cast<size_t>(index)];
    // The row goes from m_items before the child leaves, so whatever the leaving sets off already
    // sees the shorter list.
    m_items.erase(m_items.begin() + index);
    itemGone(static_cast<size_t>(index));
    // If items may stand here twice, the mark stays on, and childLeft(), reached through
    // removeChild, erases the other entries.
    if (!m_namedTwice) markListed(*item, false);  // its only name went: none left to look for
    removeChild(item);
}

void ZUListBox::childLeft(ZUNode& child) {
    // Also reached when a row leaves by another way than removeItemAtIndex, such as a move to
    // another parent; children that are no rows end here.
    if (!isListed(child)) return;
    markListed(child, false);
    for (size_t i = 0; i < m_items.size();) {
        if (m_items[i].get() != &child) {
            ++i;
            continue;
        }
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
        // i stays where it is, as the next row has moved into this place.
        itemGone(i);
        if (!m_namedTwice) return;
    }
}

void ZUListBox::allChildrenLeaving() {
    // The rows leave with the other children; an item that is no child stays.
    size_t kept = 0;
    int selected = -1;
    for (size_t i = 0; i < m_items.size(); ++i) {
        // Rows that stay are packed to the front. If of A, B, C only B is no child, B moves to
        // index 0, and a selection of 1 becomes 0; a selected row that leaves gives -1.
        if (m_items[i]->getParent() == this) continue;
        if (static_cast<int>(i) == m_selected) selected = static_cast<int>(kept);
        if (kept != i) m_items[kept] = std::move(m_items[i]);
        ++kept;
    }
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(kept), m_items.end());
    m_selected = selected;
    if (m_items.empty()) m_namedTwice = false;
}

void ZUListBox::removeAllItems() {
    // Taken over first: an item that hears it left may add items or remove some.
    settleNumbers();
    std::deque<NodePtr> items = std::exchange(m_items, {});
    m_selected = -1;
    // The next untagged row is numbered from 0 again.
    m_nextTag = 0;
    m_namedTwice = false;
    removeChildren(std::move(items));
}

NodePtr ZUListBox::getItemAtIndex(int index) const {
    if (index < 0 || index >= itemCount()) return nullptr;
    return m_items[static_cast<size_t>(index)];
}

void ZUListBox::scrollToEnd() {
    if (!m_onScrollToEnd) return;
    auto keep = shared_from_this();
    auto h = m_onScrollToEnd;
    h(getTag());
}

bool ZUListBox::selectByTouch(int index) {
    NodePtr item = getItemAtIndex(index);
    if (!item) return false;
    auto keep = shared_from_this();
    const int before = m_selected;
    // Set before either handler runs, so both read the new selection. Touching the selected row
    // again skips the unselect handler but still runs the select handler.
    m_selected = index;
    if (before != index && m_onUnselected) {
        if (NodePtr old = getItemAtIndex(before)) {
            auto h = m_onUnselected;
            h(getTag(), old->getTag(), before);
        }
    }
    if (m_onSelected) {
        auto h = m_onSelected;
        // item was held from the start, so its tag can be read even if the unselect handler
        // removed the row.
        h(getTag(), item->getTag(), index);
    }
    return true;
}

std::shared_ptr<ZUMultiPage> ZUMultiPage::pageWithType(int) { return makeNode<ZUMultiPage>(); }

void ZUMultiPage::addPage(const NodePtr& page) {
    if (!page) return;
    const int index = pageCount();
    // A page without a tag gets its index as tag; one with a tag keeps it.
    addChild(page, 0, page->getTag() ? -1 : index);
    m_pages.push_back(page);
    m_titles.emplace_back();
    // Pages, titles and counts are parallel lists and have to grow together, since one index is
    // used for all three.
    m_timesSelected.push_back(0);
}

NodePtr ZUMultiPage::getPageWithIndex(int index) const {
    if (index < 0 || index >= pageCount()) return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

NodePtr ZUMultiPage::getPageWithTag(int tag) const {
    for (const auto& p : m_pages)
        if (p->getTag() == tag) return p;
    return nullptr;
}

void ZUMultiPage::setTitleAtPage(int index, const std::string& title) {
    if (index >= 0 && index < pageCount()) m_titles[static_cast<size_t>(index)] = title;
}

const std::string& ZUMultiPage::getTitleAtPage(int index) const {
    // Gives the returned reference something lasting to refer to when the index is out of range.
    static const std::string none;
    return index >= 0 && index < pageCount() ? m_titles[static_cast<size_t>(index)] : none;
}

void ZUMultiPage::selectPageWithIndex(int index) {
    if (index < 0 || index >= pageCount()) return;
    m_selected = index;
    // Raised before the handler, so inside it isPageFirstTimeSelected() is true on the first
    // selection. Selecting the current page counts and calls the handler too.
    m_timesSelected[static_cast<size_t>(index)]++;
    for (int i = 0; i < pageCount(); ++i) m_pages[static_cast<size_t>(i)]->setIsVisible(i == index);
    if (m_onSelected) {
        auto h = m_onSelected;
        h(getTag(), index);
    }
}

bool ZUMultiPage::isPageFirstTimeSelected(int index) const {
    if (index < 0 || index >= pageCount()) return false;
    return m_timesSelected[static_cast<size_t>(index)] == 1;
}

void ZUMultiPage::canclePageSelectedFlag(int index) {
    // Back to 0, so the next selection counts as the first again.
    if (index >= 0 && index < pageCount()) m_timesSelected[static_cast<size_t>(index)] = 0;
}

std::shared_ptr<ZUPageScrollBox> ZUPageScrollBox::boxWithWidthHeight(double w, double h) {
    auto b = makeNode<ZUPageScrollBox>();
    b->setContentSize({w, h});
    return b;
}

void ZUPageScrollBox::addPage(const NodePtr& page) {
    if (page) addChild(page, 0, -1);
}

NodePtr ZUPageScrollBox::getPage(int index) const {
    if (index < 0 || index >= getPageCount()) return nullptr;
    return getChildren()[static_cast<size_t>(index)];
}

void ZUPageScrollBox::setPageIndex(int index) {
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (getPageCount() == 0) return;
    m_index = std::clamp(index, 0, getPageCount() - 1);
}

std::vector<NodePtr> ZUPageScrollBox::pagesInPlaceOrder() const {
    std::vector<NodePtr> pages = getChildren();
    std::stable_sort(pages.begin(), pages.end(), [](const NodePtr& a, const NodePtr& b) {
        const ZUPoint pa = a->getPosition(), pb = b->getPosition();
        // Left to right, and by smaller y where x is equal.
        return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
    });
    return pages;
}

void ZUPageScrollBox::setOffset(ZUPoint p) {
    m_offset = p;
    const auto pages = pagesInPlaceOrder();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->getPosition() == p) m_index = static_cast<int>(i);
}

bool ZUPageScrollBox::scroll(int direction) {
    // A negative direction goes back one page, anything else (0 too) goes forward.
    const int target = m_index + (direction < 0 ? -1 : 1);
    const double pageWidth = getPageSize().width;
    // Rounds to whole pages: a content width of 950 with pages of 320 gives 2.97 + 0.5, cut to 3.
    // The content may span more pages than have been added, so the index can move to a page still
    // to come.
    const int spanned = pageWidth > 0 ? static_cast<int>(m_scrollContent.width / pageWidth + 0.5) : 0;
    if (!m_scrollH || target < 0 || target >= std::max(getPageCount(), spanned)) return false;
    m_index = target;
    // A page that stands there is shown from its position; the place of a page still to come is
    // the target's page width along.
    const auto pages = pagesInPlaceOrder();
    m_offset = static_cast<size_t>(target) < pages.size() ? pages[static_cast<size_t>(target)]->getPosition()
                                                          : ZUPoint{target * pageWidth, 0};
    auto h = direction < 0 ? m_onPrev : m_onNext;
    // Index and offset are set by now, so the handler finds the box on the new page.
    if (h) h();
    return true;
}

std::shared_ptr<ZUAnimationNode> ZUAnimationNode::nodeWithAnimation(const std::string& name, int group, int index) {
    Host* host = Host::current();
    // Null for an animation the resources do not have, so callers must check the result.
    if (!host || !host->resources().hasAnimation(name, group, index)) return nullptr;
    auto a = makeNode<ZUAnimationNode>();
    a->m_name = name;
    a->m_group = group;
    a->m_index = index;
    return a;
}

// ---- casts
//
// By the kind each node class gives its base: every class of a kind is that kind's class or one
// derived from it (the buttons of the bag and the drag buttons are buttons; frame, message and
// tip windows are windows), so the kind tells the class without a dynamic_cast.

namespace {
template <class T>
std::shared_ptr<T> castIf(const NodePtr& n, bool ok) {
    // The static cast checks nothing itself; ok has to come from the node's kind. The result
    // shares ownership with n.
    return ok ? std::static_pointer_cast<T>(n) : nullptr;
}
bool isKind(const NodePtr& n, NodeKind kind) { return n && n->kind() == kind; }
}  // namespace

std::shared_ptr<ZUButton> ZUTypeCast::castNodeToButton(const NodePtr& n) { return castIf<ZUButton>(n, isKind(n, NodeKind::Button)); }
std::shared_ptr<ZULabel> ZUTypeCast::castNodeToLabel(const NodePtr& n) { return castIf<ZULabel>(n, isKind(n, NodeKind::Label)); }
std::shared_ptr<ZUImage> ZUTypeCast::castNodeToImage(const NodePtr& n) { return castIf<ZUImage>(n, isKind(n, NodeKind::Image)); }
std::shared_ptr<ZUWindow> ZUTypeCast::castNodeToWindow(const NodePtr& n) {
    // Windows come in four kinds. A new window class with a kind of its own has to be listed here,
    // or its nodes cast to null.
    const bool window = n && (n->kind() == NodeKind::Window || n->kind() == NodeKind::FrameWindow ||
                              n->kind() == NodeKind::MessageWindow || n->kind() == NodeKind::TipWindow);
    return castIf<ZUWindow>(n, window);
}
std::shared_ptr<ZUDragNode> ZUTypeCast::castNodeToDragNode(const NodePtr& n) { return castIf<ZUDragNode>(n, isKind(n, NodeKind::DragNode)); }
std::shared_ptr<ZUEdit> ZUTypeCast::castNodeToEdit(const NodePtr& n) { return castIf<ZUEdit>(n, isKind(n, NodeKind::Edit)); }
std::shared_ptr<ZUTextBox> ZUTypeCast::castNodeToTextbox(const NodePtr& n) { return castIf<ZUTextBox>(n, isKind(n, NodeKind::TextBox)); }
std::shared_ptr<ZUListBox> ZUTypeCast::castNodeToListBox(const NodePtr& n) { return castIf<ZUListBox>(n, isKind(n, NodeKind::ListBox)); }
std::shared_ptr<ZUMultiPage> ZUTypeCast::castNodeToMultiPage(const NodePtr& n) { return castIf<ZUMultiPage>(n, isKind(n, NodeKind::MultiPage)); }
std::shared_ptr<ZUPageScrollBox> ZUTypeCast::castNodeToPageScrollBox(const NodePtr& n) {
    return castIf<ZUPageScrollBox>(n, isKind(n, NodeKind::PageScrollBox));
}
std::shared_ptr<ZUAnimationNode> ZUTypeCast::castNodeToAnimationNode(const NodePtr& n) {
    return castIf<ZUAnimationNode>(n, isKind(n, NodeKind::AnimationNode));
}
