#include "host/kit/node.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/node_pool.h"
#include "host/sys/resources.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <new>
#include <unordered_set>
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
    return "node";
}

std::shared_ptr<ZUNode> ZUNode::node() { return makeNode<ZUNode>(); }

namespace {
// The first lines of a node's block (its counts, class and children, and its class's first
// members), asked for ahead of their use.
void prefetchNode(const ZUNode* n) {
    const char* p = reinterpret_cast<const char*>(n);
    for (int line = 0; line < 4; ++line) __builtin_prefetch(p + 64 * line, 1);
}
}  // namespace

ZUNode::~ZUNode() {
    // A node that never had a child has empty lists that never held room: nothing to destroy.
    if (!m_hadChildren) return;
    // The children go first to last, as the list's own destruction takes them; each loses its
    // parent just before it goes, so that a long list's children are each touched once.
    // A row's children stand apart in memory, and each is read in several places as it goes:
    // asked for some children ahead, their reads overlap rather than wait one after another.
    constexpr size_t kAhead = 8;
    const size_t n = m_children.size();
    for (size_t i = 0; i < n && i < kAhead; ++i) prefetchNode(m_children[i].get());
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) prefetchNode(m_children[i + kAhead].get());
        NodePtr& c = m_children[i];
        c->m_parent = nullptr;
        NodePtr gone = std::move(c);
    }
    m_children.clear();
    node_pool::keepChildList(m_children);
    m_byTag.~unique_ptr();
    m_childKeys.~vector();
    m_children.~vector();
}

void ZUNode::addChild(const NodePtr& child, int z, int tag) {
    if (!child || child.get() == this) return;
    NodePtr keep = child;  // the old parent may hold the last reference
    if (child->m_parent) child->m_parent->removeChild(child, false);
    addChild(std::move(keep), z, tag);
}

void ZUNode::addChild(NodePtr&& child, int z, int tag) {
    if (!child || child.get() == this) return;
    if (child->m_parent) {
        addChild(static_cast<const NodePtr&>(child), z, tag);
        return;
    }
    child->m_parent = this;
    child->m_z = z;
    child->m_numbered = false;
    if (tag != -1) child->m_tag = tag;
    m_hadChildren = true;
    // A node that has children mostly has a few: room for them at once, not one by one.
    if (m_children.capacity() == 0) node_pool::takeChildList(m_children);
    if (m_childKeys.capacity() == 0) m_childKeys.reserve(m_children.capacity());
    if (!m_childKeys.empty() && m_childKeys.back().seq == UINT32_MAX) {
        // The orders ran out (after some four billion children came): numbered again from 0.
        for (size_t i = 0; i < m_children.size(); ++i) m_childKeys[i].seq = m_children[i]->m_seq = static_cast<uint32_t>(i);
    }
    child->m_seq = m_childKeys.empty() ? 0 : m_childKeys.back().seq + 1;
    child->m_slot = static_cast<uint32_t>(m_children.size());
    if (m_byTag) (*m_byTag)[child->m_tag].push_back(child.get());
    m_childKeys.push_back({child->m_tag, child->m_seq, child->m_kind});
    m_children.push_back(std::move(child));
}

std::optional<size_t> ZUNode::placeOf(const ZUNode& child) const {
    const size_t n = m_children.size();
    if (child.m_slot < n && m_children[child.m_slot].get() == &child) return child.m_slot;
    const auto it = std::lower_bound(m_childKeys.begin(), m_childKeys.end(), child.m_seq,
                                     [](const ChildKey& k, uint32_t seq) { return k.seq < seq; });
    const size_t at = static_cast<size_t>(it - m_childKeys.begin());
    // (A node leaving in a clear may share its order with a child that came since.)
    if (at == n || it->seq != child.m_seq || m_children[at].get() != &child) return std::nullopt;
    child.m_slot = static_cast<uint32_t>(at);
    return at;
}

void ZUNode::unindex(const ZUNode& child, int tag) {
    const auto it = m_byTag->find(tag);
    if (it == m_byTag->end()) return;
    std::vector<ZUNode*>& hits = it->second;
    if (hits.size() == 1) {
        if (hits.front() == &child) m_byTag->erase(it);
        return;
    }
    const auto at = std::lower_bound(hits.begin(), hits.end(), child.m_seq, [](const ZUNode* c, uint32_t seq) { return c->m_seq < seq; });
    if (at != hits.end() && *at == &child) hits.erase(at);
}

void ZUNode::indexAt(ZUNode& child, int tag) {
    std::vector<ZUNode*>& hits = (*m_byTag)[tag];
    const auto at = std::upper_bound(hits.begin(), hits.end(), child.m_seq, [](uint32_t seq, const ZUNode* c) { return seq < c->m_seq; });
    hits.insert(at, &child);
}

void ZUNode::childRetagged(const ZUNode& child, int tag) {
    const std::optional<size_t> at = placeOf(child);
    if (!at) return;
    m_childKeys[*at].tag = tag;
    if (m_byTag) {
        unindex(child, child.m_tag);
        indexAt(*m_children[*at], tag);
    }
}

void ZUNode::numberChildren(const std::deque<NodePtr>& items, size_t from) {
    bool changed = false;
    for (size_t i = from; i < items.size(); ++i) {
        ZUNode& item = *items[i];
        const int number = static_cast<int>(i);
        if (!item.m_numbered || item.m_tag == number || item.m_parent != this) continue;
        const std::optional<size_t> at = placeOf(item);
        if (!at) continue;
        item.m_tag = number;
        m_childKeys[*at].tag = number;
        changed = true;
    }
    if (changed) m_byTag.reset();  // many tags moved: made again at the next lookup
}

namespace {
// Below this many children a scan is as quick as the index.
constexpr size_t kIndexedChildren = 24;
}  // namespace

const std::vector<ZUNode*>* ZUNode::indexedChildrenWithTag(int tag) const {
    settleNumbers();
    if (m_children.size() < kIndexedChildren) return nullptr;
    if (!m_byTag) {
        m_byTag = std::make_unique<std::unordered_map<int, std::vector<ZUNode*>>>();
        for (size_t i = 0; i < m_children.size(); ++i) (*m_byTag)[m_childKeys[i].tag].push_back(m_children[i].get());
    }
    static const std::vector<ZUNode*> none;
    auto it = m_byTag->find(tag);
    return it == m_byTag->end() ? &none : &it->second;
}

const NodePtr* ZUNode::findChild(int tag) const {
    const size_t n = m_childKeys.size();
    const ChildKey* keys = m_childKeys.data();
    if (m_newestWins) {
        for (size_t i = n; i-- > 0;)
            if (keys[i].tag == tag) return &m_children[i];
        return nullptr;
    }
    for (size_t i = 0; i < n; ++i)
        if (keys[i].tag == tag) return &m_children[i];
    return nullptr;
}

// A node with few children is scanned (the common case); one with many has its index.
NodePtr ZUNode::getChildByTag(int tag) const {
    settleNumbers();
    if (m_children.size() >= kIndexedChildren) {
        const std::vector<ZUNode*>& hits = *indexedChildrenWithTag(tag);
        if (hits.empty()) return nullptr;
        return (m_newestWins ? hits.back() : hits.front())->shared_from_this();
    }
    const NodePtr* c = findChild(tag);
    return c ? *c : nullptr;
}

ZUNode* ZUNode::childByTag(int tag) const {
    settleNumbers();
    if (m_children.size() >= kIndexedChildren) {
        const std::vector<ZUNode*>& hits = *indexedChildrenWithTag(tag);
        if (hits.empty()) return nullptr;
        return m_newestWins ? hits.back() : hits.front();
    }
    const NodePtr* c = findChild(tag);
    return c ? c->get() : nullptr;
}

ZUNode* ZUNode::childOfKind(int tag, NodeKind kind) const {
    settleNumbers();
    if (m_children.size() >= kIndexedChildren) {
        ZUNode* c = childByTag(tag);
        return c && c->m_kind == kind ? c : nullptr;
    }
    const NodePtr* c = findChild(tag);
    if (!c) return nullptr;
    return m_childKeys[static_cast<size_t>(c - m_children.data())].kind == kind ? c->get() : nullptr;
}

std::vector<NodePtr> ZUNode::getChildrenByTag(int tag) const {
    settleNumbers();
    std::vector<NodePtr> out;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_childKeys[i].tag == tag) out.push_back(m_children[i]);
    return out;
}

void ZUNode::removeChild(const NodePtr& child, bool) {
    if (!child || child->m_parent != this) return;
    settleNumbers();
    const std::optional<size_t> at = placeOf(*child);
    // The child goes last, and nothing touches this node once it has heard it left: it may have
    // held (or its close handler dropped) this node's last reference.
    NodePtr keep = child;
    if (at) {
        m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(*at));
        m_childKeys.erase(m_childKeys.begin() + static_cast<std::ptrdiff_t>(*at));
        if (m_byTag) unindex(*keep, keep->m_tag);
    }
    // (Not among the children: one leaving in a clear, which hears it left now and not again.)
    keep->m_parent = nullptr;
    keep->onDetached();
}

void ZUNode::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

template <class List>
void ZUNode::letGoAskingAhead(List& rows) {
    // Each row is asked for in three stages: its first lines six rows ahead; four ahead, once
    // they are at hand, its list of children; two ahead, its children's first lines. Only a row
    // that goes with the list is read further than its first lines (one held elsewhere stays).
    constexpr std::ptrdiff_t kRowAhead = 6, kListAhead = 4, kChildrenAhead = 2;
    const auto end = rows.end();
    const auto ahead = [&](std::ptrdiff_t k) { return rows.begin() + std::min<std::ptrdiff_t>(k, std::ssize(rows)); };
    auto first = ahead(kRowAhead), list = ahead(kListAhead), children = ahead(kChildrenAhead);
    for (auto row = rows.begin(); row != end; ++row) {
        if (first != end) {
            if (const ZUNode* r = first->get()) prefetchNode(r);
            ++first;
        }
        if (list != end) {
            if (const ZUNode* r = list->get(); r && r->m_hadChildren && list->use_count() == 1)
                __builtin_prefetch(r->m_children.data());
            ++list;
        }
        if (children != end) {
            if (const ZUNode* r = children->get(); r && r->m_hadChildren && children->use_count() == 1)
                for (const NodePtr& c : r->m_children) prefetchNode(c.get());
            ++children;
        }
        row->reset();
    }
}

template <class List>
void ZUNode::removeChildren(List children) {
    const NodePtr self = holdWhileChildrenGo();
    // The leaving ones go while this node stands, first to last (unless they went as they left).
    // A long list's rows stand apart in memory, each a small tree read as it goes: asked for
    // some rows ahead of the one going, the reads of several rows overlap rather than wait one
    // after another.
    if (!takeOutChildren(children)) letGoAskingAhead(children);
    children.clear();
}
template void ZUNode::removeChildren(std::vector<NodePtr>);
template void ZUNode::removeChildren(std::deque<NodePtr>);

template <class List>
void ZUNode::takeOutAll(List* named) {
    std::vector<NodePtr> leaving = std::exchange(m_children, {});
    m_childKeys.clear();
    m_byTag.reset();
    for (size_t i = 0; i < leaving.size(); ++i) {
        ZUNode* c = leaving[i].get();
        // Not a child named twice, nor one that a close handler before it took out, moved or put
        // back: that one heard it left when the handler took it, and stands where it was put.
        if (c->m_parent == this && (m_children.empty() || !placeOf(*c))) {
            c->m_parent = nullptr;
            c->onDetached();
        }
        leaving[i].reset();
        if (named) (*named)[i].reset();
    }
    // The list keeps its room for the next children, unless some came while these left; then it
    // is kept, emptied, for another node.
    leaving.clear();
    if (m_children.empty()) m_children.swap(leaving);
    node_pool::keepChildList(leaving);
}

template <class List>
bool ZUNode::takeOutChildren(List& children) {
    settleNumbers();  // the leaving ones carry the numbers they had
    // Every child leaving, named in the order they stand (a list box's clear, mostly): one pass,
    // each child touched once while at hand (a long list's children are far apart in memory).
    if (!children.empty() && children.size() == m_children.size() &&
        std::equal(children.begin(), children.end(), m_children.begin())) {
        takeOutAll(&children);
        return true;
    }
    // The leaving children lose their parent first, so that one pass keeps the others in order.
    std::vector<ZUNode*> leaving;
    leaving.reserve(children.size());
    for (const NodePtr& c : children) {
        if (!c || c->m_parent != this) continue;  // not a child (or named twice)
        c->m_parent = nullptr;
        leaving.push_back(c.get());
    }
    if (leaving.empty()) return false;
    size_t kept = 0;
    for (size_t i = 0; i < m_children.size(); ++i) {
        ZUNode* c = m_children[i].get();
        if (c->m_parent != this) continue;
        c->m_slot = static_cast<uint32_t>(kept);
        if (kept != i) {
            m_children[kept] = std::move(m_children[i]);
            m_childKeys[kept] = m_childKeys[i];
        }
        ++kept;
    }
    // `children` holds the leaving ones while they hear of it; it lets them go last, in order.
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(kept), m_children.end());
    m_childKeys.resize(kept);
    if (m_byTag && leaving.size() < kept) {
        // Each tag the leaving ones had loses them in one pass over its children (many children
        // may share a tag): the leaving ones have no parent now.
        std::vector<int> tags;
        tags.reserve(leaving.size());
        for (ZUNode* c : leaving) tags.push_back(c->m_tag);
        std::sort(tags.begin(), tags.end());
        tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
        for (int tag : tags) {
            const auto it = m_byTag->find(tag);
            if (it == m_byTag->end()) continue;
            std::erase_if(it->second, [this](const ZUNode* h) { return h->m_parent != this; });
            if (it->second.empty()) m_byTag->erase(it);
        }
    } else {
        m_byTag.reset();  // most went: made again from the few at the next lookup
    }
    for (ZUNode* c : leaving) c->onDetached();
    return false;
}

void ZUNode::removeAllChildrenWithCleanup(bool) {
    const NodePtr self = holdWhileChildrenGo();
    settleNumbers();
    takeOutAll<std::vector<NodePtr>>(nullptr);
}

void ZUNode::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(shared_from_this(), cleanup);
}

void ZUNode::reorderChild(const NodePtr& child, int z) {
    if (child && child->m_parent == this) child->m_z = z;
}

std::vector<NodePtr> ZUNode::childrenInDrawOrder() const {
    std::vector<NodePtr> out = m_children;
    std::stable_sort(out.begin(), out.end(), [](const NodePtr& a, const NodePtr& b) { return a->m_z < b->m_z; });
    return out;
}

bool ZUNode::isShownOnScreen() const {
    for (const ZUNode* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return isOnStage();
}

bool ZUNode::isOnStage() const {
    auto* scene = getRunningScene();
    if (!scene) return false;
    const ZUNode* root = scene->getSceneNode();
    for (const ZUNode* n = this; n; n = n->m_parent)
        if (n == root) return true;
    return false;
}

ZUPoint ZUNode::convertToWorldSpace(ZUPoint p) const {
    for (const ZUNode* n = this; n; n = n->m_parent) {
        p.x = n->m_pos.x + n->m_scaleX * (p.x - n->m_anchor.x * n->m_size.width);
        p.y = n->m_pos.y + n->m_scaleY * (p.y - n->m_anchor.y * n->m_size.height);
    }
    return p;
}

ZUPoint ZUNode::convertToNodeSpace(ZUPoint p) const {
    std::vector<const ZUNode*> chain;
    for (const ZUNode* n = this; n; n = n->m_parent) chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ZUNode* n = *it;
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

bool ZUButton::click() {
    if (!m_touchEnabled) return false;
    if (m_onClicked) {
        auto h = m_onClicked;  // the handler may replace itself or drop the button
        h(getTag());
    }
    return true;
}

const std::string& ZULabel::keptFontName(const std::string& font) {
    // Never destroyed, so that a label made or read while the program ends still finds its name.
    static const std::string& none = *new std::string;
    if (font.empty()) return none;
    // Labels are mostly made many of one font at a time: the last name kept is tried first.
    thread_local const std::string* last = nullptr;
    if (last && *last == font) return *last;
    static std::mutex guard;
    static auto& kept = *new std::unordered_set<std::string>;  // its names stay where they are as it grows
    const std::lock_guard<std::mutex> lock(guard);
    last = &*kept.insert(font).first;
    return *last;
}

std::shared_ptr<ZULabel> ZULabel::labelWithStringFont(const std::string& text, const std::string& font, double size) {
    auto l = makeNode<ZULabel>();
    l->m_text = text;
    l->m_font = &keptFontName(font);
    l->m_fontSize = size;
    return l;
}

std::shared_ptr<ZULabel> ZULabel::labelWithStringFont(std::string&& text, const std::string& font, double size) {
    auto l = makeNode<ZULabel>();
    l->m_text = std::move(text);
    l->m_font = &keptFontName(font);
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
    img->m_kept = resolved;
    return img;
}

std::shared_ptr<ZUWindow> ZUWindow::window() { return makeNode<ZUWindow>(); }

void ZUWindow::onDetached() {
    if (!m_onClose) return;
    auto h = std::move(m_onClose);
    m_onClose = nullptr;
    if (Host* host = Host::current()) {
        host->defer(std::move(h));
    } else {
        h();
    }
}

std::shared_ptr<ZUDragNode> ZUDragNode::node() { return makeNode<ZUDragNode>(); }

bool ZUDragNode::dragTo(double x, double y) {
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
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

// Cuts a UTF-8 text to at most n characters.
std::string cutToChars(const std::string& s, int n) {
    if (n <= 0) return s;
    size_t i = 0;
    int chars = 0;
    while (i < s.size()) {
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
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}
}  // namespace

bool ZUWindow::touch() {
    if (!m_onTouch || !m_touchEnabled) return false;
    auto keep = shared_from_this();
    auto h = m_onTouch;
    h();
    return true;
}

void ZUEdit::beginInput() {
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
            if (h(getTag(), static_cast<int>(c.size()), c)) continue;
            if (m_max > 0 && utf8Chars(m_text).size() >= static_cast<size_t>(m_max)) continue;
            m_text += c;
        }
    } else if (m_digitsOnly) {
        for (const std::string& c : utf8Chars(t))
            if (offered(c)) m_text += c;
    } else {
        m_text = t;
    }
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
    if (!m_inputing || text.empty()) return;
    auto keep = shared_from_this();
    if (m_onInsert) {
        auto h = m_onInsert;
        if (!h(getTag(), static_cast<int>(text.size()), text)) return;
    }
    const size_t have = utf8Chars(m_text).size();
    if (m_max > 0 && have >= static_cast<size_t>(m_max)) return;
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
    if (numbersDue()) writeDueNumbers();
}

void ZUListBox::insertItemAtIndex(const NodePtr& item, int index) {
    if (!item) return;
    index = std::clamp(index, 0, itemCount());
    // Due numbers count the places before this item comes, unless it comes last.
    if (numbersDue() && index < itemCount()) writeDueNumbers();
    // A row keeps the tag it was given; an untagged one is numbered by its insertion.
    const int number = m_nextTag++;
    const bool numbered = item->getTag() == 0;
    addChild(item, 0, numbered ? number : -1);
    if (numbered && item->getParent() == this) markNumbered(*item);
    m_items.insert(m_items.begin() + index, item);
}

void ZUListBox::insertItemNumbered(const NodePtr& item, int index) {
    if (!item) return;
    index = std::clamp(index, 0, itemCount());
    const bool numbered = item->getTag() == 0;
    addChild(item, 0, numbered ? m_nextTag : -1);
    if (numbered && item->getParent() == this) markNumbered(*item);
    m_items.insert(m_items.begin() + index, item);
    m_numberFrom = numbersDue() ? std::min(m_numberFrom, static_cast<size_t>(index)) : static_cast<size_t>(index);
    setNumbersDue();
    m_nextTag = itemCount();
}

void ZUListBox::writeDueNumbers() {
    if (!numbersDue()) return;
    numbersWritten();
    numberChildren(m_items, m_numberFrom);
}

void ZUListBox::removeItemAtIndex(int index) {
    if (index < 0 || index >= itemCount()) return;
    const NodePtr self = holdWhileChildrenGo();
    if (numbersDue()) writeDueNumbers();
    NodePtr item = m_items[static_cast<size_t>(index)];
    m_items.erase(m_items.begin() + index);
    removeChild(item);
    if (m_selected == index) m_selected = -1;
    else if (m_selected > index) --m_selected;
}

void ZUListBox::removeAllItems() {
    // Taken over first: an item that hears it left may add items or remove some.
    if (numbersDue()) writeDueNumbers();
    std::deque<NodePtr> items = std::exchange(m_items, {});
    m_selected = -1;
    m_nextTag = 0;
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
    m_selected = index;
    if (before != index && m_onUnselected) {
        if (NodePtr old = getItemAtIndex(before)) {
            auto h = m_onUnselected;
            h(getTag(), old->getTag(), before);
        }
    }
    if (m_onSelected) {
        auto h = m_onSelected;
        h(getTag(), item->getTag(), index);
    }
    return true;
}

std::shared_ptr<ZUMultiPage> ZUMultiPage::pageWithType(int) { return makeNode<ZUMultiPage>(); }

void ZUMultiPage::addPage(const NodePtr& page) {
    if (!page) return;
    const int index = pageCount();
    addChild(page, 0, page->getTag() ? -1 : index);
    m_pages.push_back(page);
    m_titles.emplace_back();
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
    static const std::string none;
    return index >= 0 && index < pageCount() ? m_titles[static_cast<size_t>(index)] : none;
}

void ZUMultiPage::selectPageWithIndex(int index) {
    if (index < 0 || index >= pageCount()) return;
    m_selected = index;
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
    if (getPageCount() == 0) return;
    m_index = std::clamp(index, 0, getPageCount() - 1);
}

std::vector<NodePtr> ZUPageScrollBox::pagesInPlaceOrder() const {
    std::vector<NodePtr> pages = getChildren();
    std::stable_sort(pages.begin(), pages.end(), [](const NodePtr& a, const NodePtr& b) {
        const ZUPoint pa = a->getPosition(), pb = b->getPosition();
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
    const int target = m_index + (direction < 0 ? -1 : 1);
    const double pageWidth = getPageSize().width;
    const int spanned = pageWidth > 0 ? static_cast<int>(m_scrollContent.width / pageWidth + 0.5) : 0;
    if (!m_scrollH || target < 0 || target >= std::max(getPageCount(), spanned)) return false;
    m_index = target;
    // A page that stands there is shown from its position; the place of a page still to come is
    // the target's page width along.
    const auto pages = pagesInPlaceOrder();
    m_offset = static_cast<size_t>(target) < pages.size() ? pages[static_cast<size_t>(target)]->getPosition()
                                                          : ZUPoint{target * pageWidth, 0};
    auto h = direction < 0 ? m_onPrev : m_onNext;
    if (h) h();
    return true;
}

std::shared_ptr<ZUAnimationNode> ZUAnimationNode::nodeWithAnimation(const std::string& name, int group, int index) {
    Host* host = Host::current();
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
    return ok ? std::static_pointer_cast<T>(n) : nullptr;
}
bool isKind(const NodePtr& n, NodeKind kind) { return n && n->kind() == kind; }
}  // namespace

std::shared_ptr<ZUButton> ZUTypeCast::castNodeToButton(const NodePtr& n) { return castIf<ZUButton>(n, isKind(n, NodeKind::Button)); }
std::shared_ptr<ZULabel> ZUTypeCast::castNodeToLabel(const NodePtr& n) { return castIf<ZULabel>(n, isKind(n, NodeKind::Label)); }
std::shared_ptr<ZUImage> ZUTypeCast::castNodeToImage(const NodePtr& n) { return castIf<ZUImage>(n, isKind(n, NodeKind::Image)); }
std::shared_ptr<ZUWindow> ZUTypeCast::castNodeToWindow(const NodePtr& n) {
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
