/*
 * Compiles JSON layouts into flat templates, builds node trees from them, and finds nodes in live
 * trees by following tags. Building by id goes through compiledLayout, which caches per host what
 * compileFile and compile made, and then through instantiate, which reads the template and never
 * changes it. Field types and integer ranges are checked during compiling, so instantiate relies
 * on them without checking again. Lookups turn a text path, a fixed prefix with added steps or a
 * constant path into a span of tags, and all of them end in the same recursive find.
 */
#include "host/kit/layout.h"

#include "host/host.h"
#include "host/kit/navigation.h"
#include "host/kit/table_box.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "host/sys/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <optional>
#include <memory>

using nlohmann::json;

namespace {

// ---- layouts compiled once
//
// A layout file is read and checked once per host, on its first use, into a compact template:
// its nodes in one flat array, each with its kind, fields and the indices of its children. A
// window or a package node is then built from the template with no JSON access and no text made
// unless a field is wrong (which was traced, once, when the template was made).

enum class LayoutKind : uint8_t {
    Window, Button, Label, Image, DragNode, Edit, TextBox, ListBox, MultiPage, PageScrollBox, CheckBox, Node,
    RadioGroup, TableBox, PageHint, Table,
};

struct KindName {
    const char* name;
    LayoutKind kind;
};
constexpr KindName kKindNames[] = {
    {"window", LayoutKind::Window},       {"button", LayoutKind::Button},         {"label", LayoutKind::Label},
    {"image", LayoutKind::Image},         {"dragnode", LayoutKind::DragNode},     {"edit", LayoutKind::Edit},
    {"textbox", LayoutKind::TextBox},     {"listbox", LayoutKind::ListBox},       {"multipage", LayoutKind::MultiPage},
    {"pagescrollbox", LayoutKind::PageScrollBox}, {"checkbox", LayoutKind::CheckBox}, {"node", LayoutKind::Node},
    {"radiogroup", LayoutKind::RadioGroup}, {"tablebox", LayoutKind::TableBox},   {"pagehint", LayoutKind::PageHint},
    {"table", LayoutKind::Table},
};

// Matches the whole name with case counting, so "Button" is unknown. A new kind needs an entry in
// kKindNames, a case in makeNode and, if it takes text or special children, a case in instantiate.
std::optional<LayoutKind> kindNamed(const std::string& name) {
    for (const KindName& k : kKindNames)
        if (name == k.name) return k.kind;
    return std::nullopt;
}

// The has-flags tell a field that was given from one left out: "pos": [0, 0] is applied, while a
// missing "pos" leaves the position the node was constructed with.
struct TemplateNode {
    LayoutKind kind = LayoutKind::Node;
    bool hasTag = false, hasPos = false, hasSize = false, hasAnchor = false, hasVisible = false, hasText = false;
    bool hasImage = false, hasCell = false, visible = true;
    int tag = 0;
    // It needs no flag, because 0 is what a missing "z" means when the child is added.
    int z = 0;  // its z-order among its parent's children
    ZUPoint pos, anchor;
    ZUSize size;
    std::string text;  // a key of the text table
    std::string image;
    int rows = 0, columns = 0;  // a table's grid
    double cellWidth = 0, cellHeight = 0;
    // Indices into CompiledLayout::nodes rather than pointers, since that array is reallocated
    // while the children are being compiled.
    std::vector<uint32_t> children;
};

constexpr uint32_t kNoNode = UINT32_MAX;
// The root is at depth 0, so a node at depth 64 is still compiled and one at 65 is not. This
// bounds the recursion of compile, and with it that of instantiate.
constexpr int kMaxDepth = 64;

// A parent stands before its children in `nodes`. The window and the package nodes of one file
// share the array, and each is reached by its root index.
struct CompiledLayout {
    std::vector<TemplateNode> nodes;
    uint32_t window = kNoNode;  // the window of a window file
    bool isWindowFile = false;
    // A package's nodes by their tags, in file order (kNoNode: the node was left out).
    std::vector<std::pair<int64_t, uint32_t>> package;
};

// A short array reads as zeros at its end: "size": [120] gives 120 by 0. The elements must already
// be known to be numbers, because get<double> throws on other types.
double num(const json& j, size_t i) { return j.size() > i ? j[i].get<double>() : 0.0; }

// The type a node's field must have, and the words for it.
enum class Want { Text, Integer, Boolean, Numbers, List };

bool holds(const json& v, Want want) {
    switch (want) {
        case Want::Text: return v.is_string();
        case Want::Integer: return v.is_number_integer();
        case Want::Boolean: return v.is_boolean();
        // An empty array passes too, so "pos": [] counts as given and becomes (0, 0).
        case Want::Numbers: return v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); });
        case Want::List: return v.is_array();
    }
    return false;
}

const char* wantName(Want want) {
    switch (want) {
        case Want::Text: return "a string";
        case Want::Integer: return "an integer";
        case Want::Boolean: return "a boolean";
        case Want::Numbers: return "an array of numbers";
        case Want::List: return "an array";
    }
    return "";
}

// A fraction and an integer are both called "number" here, so "z": 1.5 is traced as "is a number,
// not an integer".
std::string typeName(const json& v) {
    const std::string name = v.type_name();
    return (name == "array" || name == "object" ? "an " : "a ") + name;
}

struct FieldType {
    const char* name;
    Want want;
};
// Keys outside this table are not checked by wellTyped. "rows", "columns" and "cell" are among
// them: compile tests those itself, and a wrong type there does not cost the layout the node.
constexpr FieldType kFieldTypes[] = {
    {"kind", Want::Text},      {"tag", Want::Integer},  {"pos", Want::Numbers},   {"size", Want::Numbers},
    {"anchor", Want::Numbers}, {"z", Want::Integer},    {"visible", Want::Boolean}, {"text", Want::Text},
    {"image", Want::Text},     {"children", Want::List},
};

// Where a node comes from, for the trace: the layout file and the node's tag path in it.
struct Origin {
    // Only a view: the string with the file name has to outlive the whole compile call, as the
    // local in compileFile does.
    std::string_view file;
    std::string path;
};

// A node whose field has the wrong type is left out, and the trace says where.
bool wellTyped(const json& j, const Origin& at) {
    for (const auto& f : kFieldTypes) {
        auto it = j.find(f.name);
        // A missing field is fine. The first wrong one in table order ends the check, so a node
        // with two wrong fields is traced for one.
        if (it == j.end() || holds(*it, f.want)) continue;
        hostTrace(std::string(at.file) + ": " + at.path + ": field \"" + f.name + "\" is " + typeName(*it) + ", not " +
                  wantName(f.want) + "; the node is left out");
        return false;
    }
    return true;
}

// An integer field within int: false (and traced) when it lies outside.
bool fitsInt(const json& v, const char* field, const Origin& at) {
    // Non-negative integers are parsed as unsigned, and one past INT64_MAX would turn negative if
    // read as int64_t: 18446744073709551615 would become -1 and pass. It is therefore compared as
    // unsigned; 2147483647 fits and 2147483648 does not.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                                             : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    if (!fits)
        hostTrace(std::string(at.file) + ": " + at.path + ": field \"" + field + "\" is " + v.dump() +
                  ", outside the range of an int; the node is left out");
    return fits;
}

// Called on a child before anything about it was checked. On a value that is not an object find
// gives end(), so the step falls back to the position: the third child without a tag under "node
// 12" is traced as "node 12-#2".
std::string stepOf(const json& j, size_t index) {
    auto it = j.find("tag");
    return it != j.end() && it->is_number_integer() ? std::to_string(it->get<int64_t>()) : "#" + std::to_string(index);
}

// Compiles a node and its children into the layout's array; kNoNode when it is left out.
uint32_t compile(CompiledLayout& out, const json& j, int depth, const Origin& at) {
    if (!j.is_object()) return kNoNode;
    if (depth > kMaxDepth) {
        hostTrace(std::string(at.file) + ": " + at.path + ": nodes deeper than " + std::to_string(kMaxDepth) +
                  " are left out");
        return kNoNode;
    }
    // Has to come before the reads below: value() and get() throw on a type they cannot convert,
    // and this check is what keeps a wrong field from ending the whole layout.
    if (!wellTyped(j, at)) return kNoNode;
    TemplateNode t;
    // A missing "kind" means a plain node, whereas a kind that is given but unknown drops the node
    // together with its children.
    const std::string kindText = j.value("kind", std::string("node"));
    const std::optional<LayoutKind> kind = kindNamed(kindText);
    if (!kind) {
        hostTrace(std::string(at.file) + ": " + at.path + ": unknown kind \"" + kindText + "\"; the node is left out");
        return kNoNode;
    }
    t.kind = *kind;
    if (auto it = j.find("tag"); it != j.end()) {
        if (!fitsInt(*it, "tag", at)) return kNoNode;
        t.hasTag = true;
        t.tag = it->get<int>();
    }
    if (auto it = j.find("z"); it != j.end()) {
        if (!fitsInt(*it, "z", at)) return kNoNode;
        t.z = it->get<int>();
    }
    if (auto it = j.find("pos"); it != j.end()) t.hasPos = true, t.pos = {num(*it, 0), num(*it, 1)};
    if (auto it = j.find("size"); it != j.end()) t.hasSize = true, t.size = {num(*it, 0), num(*it, 1)};
    if (auto it = j.find("anchor"); it != j.end()) t.hasAnchor = true, t.anchor = {num(*it, 0), num(*it, 1)};
    if (auto it = j.find("visible"); it != j.end()) t.hasVisible = true, t.visible = it->get<bool>();
    if (auto it = j.find("text"); it != j.end()) t.hasText = true, t.text = it->get<std::string>();
    if (auto it = j.find("image"); it != j.end()) t.hasImage = true, t.image = it->get<std::string>();
    if (t.kind == LayoutKind::Table) {
        // A grid of "rows" by "columns" cells; its cells are made with it and take no children.
        auto count = [&](const char* key) {
            auto it = j.find(key);
            // A missing or non-integer count is 0, and others are held to 0..64: 200 gives 64 and
            // -3 gives 0. The clamp runs on the 64-bit value, before it is narrowed to int.
            return it != j.end() && it->is_number_integer() ? static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, 64)) : 0;
        };
        t.rows = count("rows");
        t.columns = count("columns");
        if (auto it = j.find("cell"); it != j.end() && holds(*it, Want::Numbers)) {
            t.hasCell = true;
            t.cellWidth = num(*it, 0);
            t.cellHeight = num(*it, 1);
        }
    }
    // The index is taken before the push and stays right as the array grows. Nothing below returns
    // kNoNode, so a node that was refused never takes a slot.
    const uint32_t index = static_cast<uint32_t>(out.nodes.size());
    out.nodes.push_back(std::move(t));
    if (auto it = j.find("children"); it != j.end()) {
        // Gathered apart from the node, because each recursive compile may reallocate out.nodes
        // and leave a reference into it dangling.
        std::vector<uint32_t> children;
        size_t i = 0;
        for (const auto& c : *it) {
            // The counter moves on for refused children too, so "#2" is the position in the file's
            // list. Children of a table are compiled as well: their mistakes are traced, though
            // they are not linked to it.
            const uint32_t child = compile(out, c, depth + 1, {at.file, at.path + "-" + stepOf(c, i++)});
            // A table's cells are its own: what a layout lists under it is left out.
            if (child != kNoNode && out.nodes[index].kind != LayoutKind::Table) children.push_back(child);
        }
        // The node is looked up afresh by its index now that the recursion has finished growing
        // the array.
        out.nodes[index].children = std::move(children);
    }
    return index;
}

// The concrete type made for each kind must agree with the static casts in instantiate, which go
// by the kind alone. The leading :: reaches the global template, since the plain name means this
// function here.
NodePtr makeNode(const TemplateNode& t) {
    switch (t.kind) {
        case LayoutKind::Window: return ZUWindow::window();
        case LayoutKind::Button: return ZUButton::button();
        case LayoutKind::Label: return ::makeNode<ZULabel>();
        case LayoutKind::Image: return ::makeNode<ZUImage>();
        case LayoutKind::DragNode: return ZUDragNode::node();
        case LayoutKind::Edit: return ZUEdit::edit();
        case LayoutKind::TextBox: return ::makeNode<ZUTextBox>();
        case LayoutKind::ListBox: return ::makeNode<ZUListBox>();
        case LayoutKind::MultiPage: return ::makeNode<ZUMultiPage>();
        case LayoutKind::PageScrollBox: return ::makeNode<ZUPageScrollBox>();
        case LayoutKind::CheckBox: return ZUCheckBox::box();
        case LayoutKind::Node: return ZUNode::node();
        case LayoutKind::RadioGroup: return ZURadioGroup::newZURadioGroup();
        // The box starts at 0 by 0; a "size" in the layout is applied afterwards by instantiate.
        case LayoutKind::TableBox: return ZUTableBox::boxWithWidthHeight(0, 0);
        case LayoutKind::PageHint: return ZUPageHint::hintWithType();
        case LayoutKind::Table: {
            auto table = ZUTable::tableWithRowsAndColumns(t.rows, t.columns);
            if (t.hasCell) {
                // Every column as wide and every row as high as the cell.
                for (int c = 0; c < table->getColumns(); ++c) table->setNodeWidthForColumn(c, t.cellWidth);
                for (int r = 0; r < table->getRows(); ++r) table->setNodeHeightForRow(r, t.cellHeight);
                // Called once, after the last width and height are set, and not for each column or
                // row.
                table->reflashData();
            }
            return table;
        }
    }
    // Reached only by a value that is no enumerator. compile stores only kinds from kKindNames,
    // and each of those has a case above.
    return nullptr;
}

// Builds the node of the template and its children.
NodePtr instantiate(const CompiledLayout& layout, uint32_t index, const TextTable* texts) {
    const TemplateNode& t = layout.nodes[index];
    NodePtr n = makeNode(t);
    if (t.hasTag) n->setTag(t.tag);
    if (t.hasPos) n->setPosition(t.pos);
    if (t.hasSize) n->setContentSize(t.size);
    if (t.hasAnchor) n->setAnchorPoint(t.anchor);
    if (t.hasVisible) n->setIsVisible(t.visible);
    std::string text;
    // The template holds the key and the words are looked up at each build, so a shared template
    // does not depend on one host's text table. With no table the key itself is shown.
    if (t.hasText) text = texts ? texts->get(t.text) : t.text;
    switch (t.kind) {
        case LayoutKind::Button: {
            auto* b = static_cast<ZUButton*>(n.get());
            b->setTitle(text);
            b->setBackgroundImage(t.image);
            break;
        }
        case LayoutKind::Label: static_cast<ZULabel*>(n.get())->setString(text); break;
        case LayoutKind::Window: static_cast<ZUWindow*>(n.get())->setTitle(text); break;
        case LayoutKind::TextBox: static_cast<ZUTextBox*>(n.get())->setText(text); break;
        case LayoutKind::Edit: static_cast<ZUEdit*>(n.get())->setContentText(text); break;
        case LayoutKind::Image: static_cast<ZUImage*>(n.get())->setImage(t.image); break;
        case LayoutKind::CheckBox: static_cast<ZUCheckBox*>(n.get())->setDescribe(text); break;
        default: break;
    }
    for (uint32_t c : t.children) {
        // The child is complete with its own subtree before it is handed to its parent.
        NodePtr child = instantiate(layout, c, texts);
        const LayoutKind childKind = layout.nodes[c].kind;
        switch (t.kind) {
            // Pages and items are added in the order of the file; the "z" of such a child has no
            // effect here.
            case LayoutKind::MultiPage: static_cast<ZUMultiPage*>(n.get())->addPage(child); break;
            case LayoutKind::ListBox: static_cast<ZUListBox*>(n.get())->addItem(child); break;
            case LayoutKind::RadioGroup:
                // Its check-box children are its items, tagged by index; others are plain children.
                if (childKind == LayoutKind::CheckBox) static_cast<ZURadioGroup*>(n.get())->addItem(std::static_pointer_cast<ZUCheckBox>(child));
                else n->addChild(child, layout.nodes[c].z, -1);
                break;
            case LayoutKind::TableBox:
                if (childKind == LayoutKind::Table) static_cast<ZUTableBox*>(n.get())->addTable(std::static_pointer_cast<ZUTable>(child));
                else n->addChild(child, layout.nodes[c].z, -1);
                break;
            default: n->addChild(child, layout.nodes[c].z, -1); break;
        }
    }
    return n;
}

std::string layoutFileName(int id) { return "layouts/" + std::to_string(id) + ".json"; }

// The compiled layouts of a host, by id (null: no such file, or not a layout). A layout of the
// pack's own is compiled once for the hosts that share the pack.
struct CompiledLayouts {
    // A null entry is kept on purpose: it records that the id has no layout, so later requests do
    // not ask the resources again.
    std::unordered_map<int, std::shared_ptr<const CompiledLayout>> byId;
};

// The result is never null. A file with neither "window" nor "package" gives an empty layout, in
// which the lookups find nothing; a file with both has both compiled.
std::unique_ptr<CompiledLayout> compileFile(int id, const json& j) {
    auto out = std::make_unique<CompiledLayout>();
    const std::string file = layoutFileName(id);
    if (auto it = j.find("window"); it != j.end()) {
        out->isWindowFile = true;
        if (!it->is_object()) hostTrace(file + ": the window is " + typeName(*it) + ", not an object");
        else out->window = compile(*out, *it, 0, {file, "node " + std::to_string(id)});
    }
    auto it = j.find("package");
    if (it == j.end()) return out;
    if (!it->is_array()) {
        hostTrace(file + ": the package is " + typeName(*it) + ", not an array");
        return out;
    }
    size_t index = 0;
    std::unordered_set<int64_t> tags;
    for (const auto& node : *it) {
        // Counts each element, including the skipped ones, so that the trace gives the position in
        // the file.
        const size_t at = index++;
        if (!node.is_object()) continue;
        auto tag = node.find("tag");
        // A package node is asked for by its tag, so one without a tag could not be reached and is
        // passed over.
        if (tag == node.end()) continue;
        if (!tag->is_number_integer()) {
            hostTrace(file + ": package node " + std::to_string(at) + ": field \"tag\" is " + typeName(*tag) +
                      ", not an integer; the node is left out");
            continue;
        }
        // Capped instead of wrapped: 9223372036854775808 becomes INT64_MAX and not a negative tag.
        // Such a node is then refused by fitsInt inside compile.
        const int64_t value = tag->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(tag->get<uint64_t>(), INT64_MAX))
                                                        : tag->get<int64_t>();
        // A lookup by tag finds the first node of it.
        if (!tags.insert(value).second)
            hostTrace(file + ": package node tag " + std::to_string(value) + " given twice; the first stands");
        // A refused node keeps its entry with kNoNode. It still counts as the first of its tag, so
        // a later duplicate does not take its place.
        out->package.emplace_back(value, compile(*out, node, 0, {file, "node " + std::to_string(value)}));
    }
    return out;
}

// The layout `id` of the current host, compiled on its first use.
const CompiledLayout* compiledLayout(int id) {
    // The cache belongs to the current host, so without one there is nothing to look in and the
    // result is null.
    Host* host = Host::current();
    if (!host) return nullptr;
    auto& cache = host->facility<CompiledLayouts>().byId;
    auto it = cache.find(id);
    if (it == cache.end()) {
        std::shared_ptr<const CompiledLayout> compiled;
        if (const json* j = host->resources().layoutJson(id))
            compiled = host->resources().shared<CompiledLayout>("compiled " + layoutFileName(id), [&] {
                return std::shared_ptr<const CompiledLayout>(compileFile(id, *j));
            });
        it = cache.emplace(id, std::move(compiled)).first;
    }
    // The cache entry shares ownership and the caller gets a bare pointer, to be used only while
    // the host and its entry exist.
    return it->second.get();
}

const TextTable* texts() {
    Host* host = Host::current();
    return host ? &host->text() : nullptr;
}

// The tags of a text path, parsed into a buffer on the stack (paths of more steps than it holds
// spill into a vector); false when a step is not a number.
class ParsedPath {
public:
    // Clears the earlier result first, so an object can be used again. "5932-1007" is cut at the
    // dash into 5932, the view moves on five characters, and 1007 is then the last step.
    bool parse(std::string_view path) {
        m_count = 0;
        m_more.clear();
        while (!path.empty()) {
            const size_t dash = path.find('-');
            std::string_view step = path.substr(0, dash);
            // A trailing dash ends the path.
            if (step.empty()) {
                // "3-" and "3--" both give the single step 3, while "-3" and "3--4" are refused
                // for the empty step before a number. A lone "-" ends here with no steps and fails
                // at the final size test.
                if (dash == std::string_view::npos || dash + 1 == path.size()) break;
                return false;
            }
            int v = 0;
            auto [p, ec] = std::from_chars(step.data(), step.data() + step.size(), v);
            // The number must use up the whole step: "12a" stops at the letter and fails, as does
            // a value past int. A step cannot be negative, since the dash is always taken as the
            // separator.
            if (ec != std::errc() || p != step.data() + step.size()) return false;
            push(v);
            if (dash == std::string_view::npos) break;
            path.remove_prefix(dash + 1);
        }
        return size() != 0;
    }
    // The span points into this object, so it is good only while the object lives and until the
    // next parse.
    std::span<const int> tags() const {
        return m_more.empty() ? std::span<const int>(m_tags.data(), m_count) : std::span<const int>(m_more);
    }

private:
    size_t size() const { return m_more.empty() ? m_count : m_more.size(); }
    void push(int v) {
        if (m_more.empty() && m_count < m_tags.size()) {
            m_tags[m_count++] = v;
            return;
        }
        // The seventeenth step moves the first sixteen over, and from then on m_more holds the
        // whole path. The other methods take a non-empty m_more as the sign of that.
        if (m_more.empty()) m_more.assign(m_tags.begin(), m_tags.begin() + m_count);
        m_more.push_back(v);
    }
    std::array<int, 16> m_tags{};
    size_t m_count = 0;
    std::vector<int> m_more;
};

// Copies the steps out for a caller that keeps them; `tags` is left as it was when the path does
// not parse.
bool parsePath(std::string_view path, std::vector<int>& tags) {
    ParsedPath p;
    if (!p.parse(path)) return false;
    tags.assign(p.tags().begin(), p.tags().end());
    return true;
}

// Matches tags[i] among the children and recurses for the rest. A null from below makes the loop
// try the next child of that tag, which is how the search backs out of a dead end. `newestFirst`
// holds for this step only, as the recursion passes false.
NodePtr find(const ZUNode* from, std::span<const int> tags, size_t i, bool newestFirst) {
    if (i == tags.size()) return nullptr;
    // When there is an index its answer is final and the children are not scanned, so it has to
    // hold every child of the tag in the order of the child list. A null result means no index,
    // and the scan below does the same work.
    if (const std::vector<ZUNode*>* hits = from->indexedChildrenWithTag(tags[i])) {
        auto tryHit = [&](ZUNode* c) -> NodePtr {
            // The index holds bare pointers; shared_from_this gives the caller a share in the
            // ownership of the node found.
            return i + 1 == tags.size() ? c->shared_from_this() : find(c, tags, i + 1, false);
        };
        if (newestFirst) {
            for (auto it = hits->rbegin(); it != hits->rend(); ++it)
                if (auto hit = tryHit(*it)) return hit;
            return nullptr;
        }
        for (ZUNode* c : *hits)
            if (auto hit = tryHit(c)) return hit;
        return nullptr;
    }
    const auto& children = from->getChildren();
    auto tryChild = [&](const NodePtr& c) -> NodePtr {
        if (c->getTag() != tags[i]) return nullptr;
        return i + 1 == tags.size() ? c : find(c.get(), tags, i + 1, false);
    };
    if (newestFirst) {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto hit = tryChild(*it)) return hit;
        return nullptr;
    }
    for (const auto& c : children)
        if (auto hit = tryChild(c)) return hit;
    return nullptr;
}

NodePtr findFromRoot(std::span<const int> tags) {
    auto* scene = getRunningScene();
    if (!scene) return nullptr;
    // The whole path has to match below one root: steps matched under the UI root are not carried
    // over to the search from the scene node.
    if (auto hit = find(scene->getUINode(), tags, 0, true)) return hit;
    // Windows on the scene itself (the loading screen, story windows) are found by their own tag.
    return find(scene->getSceneNode(), tags, 0, true);
}

}  // namespace

NodePtr buildNodeFromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into null.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return nullptr;
    // The template lives only for this call and is not cached, so the same text is parsed and
    // compiled anew each time.
    CompiledLayout layout;
    const uint32_t root = compile(layout, j, 0, {"layout text", "node " + stepOf(j, 0)});
    return root == kNoNode ? nullptr : instantiate(layout, root, texts());
}

std::shared_ptr<ZUWindow> ZUFunction::getUiById(int id) {
    const CompiledLayout* layout = compiledLayout(id);
    // The kind test is what makes the cast below valid: a "window" object without "kind": "window"
    // compiles as a plain node and gives null here.
    if (!layout || layout->window == kNoNode || layout->nodes[layout->window].kind != LayoutKind::Window) return nullptr;
    auto w = std::static_pointer_cast<ZUWindow>(instantiate(*layout, layout->window, texts()));
    // Set after the build, so it replaces a tag the file gives the window.
    w->setTag(id);
    return w;
}

NodePtr ZUFunction::getUiByZipAndId(int packageId, int nodeId) {
    const CompiledLayout* layout = compiledLayout(packageId);
    if (!layout) return nullptr;
    // The first entry with the tag decides, even when its node was left out: the result is then
    // null and the search does not go on.
    for (const auto& [tag, root] : layout->package)
        if (tag == nodeId) return root == kNoNode ? nullptr : instantiate(*layout, root, texts());
    return nullptr;
}

NodePtr ZUFunction::getUiNodeByIdlist(std::string_view path) {
    if (!getRunningScene()) return nullptr;
    ParsedPath tags;
    if (!tags.parse(path)) return nullptr;
    return findFromRoot(tags.tags());
}

NodePtr ZUFunction::getUiNodeByIdlistAndParent(std::string_view path, ZUNode* parent) {
    if (!parent) return nullptr;
    ParsedPath tags;
    if (!tags.parse(path)) return nullptr;
    // Below a given parent the first-added child is tried first at the first step as well, unlike
    // a search from the root.
    return find(parent, tags.tags(), 0, false);
}

NodePtr ZUFunction::getUiNodeByIdlistAndParent(std::string_view path, const NodePtr& parent) {
    return getUiNodeByIdlistAndParent(path, parent.get());
}

TagPathPrefix::TagPathPrefix(std::string_view prefix) {
    // A prefix may have at most 10 of the 12 steps, which leaves room for at least two more.
    // parsePath has to run first, as it fills the m_tags that is then measured.
    m_valid = parsePath(prefix, m_tags) && m_tags.size() <= kMaxSteps - 2;
}

// When it returns false, `out` may be partly filled; the callers return null without reading it.
bool TagPathPrefix::withSteps(std::initializer_list<int64_t> steps, Steps& out) const {
    // Checked before anything is written: a prefix of three tags takes up to nine more steps, and
    // a tenth makes the lookup find nothing.
    if (!m_valid || m_tags.size() + steps.size() > out.tags.size()) return false;
    out.count = 0;
    for (int t : m_tags) out.tags[out.count++] = t;
    for (int64_t step : steps) {
        // A text path holds no negative step and none past int.
        if (step < 0 || step > std::numeric_limits<int>::max()) return false;
        out.tags[out.count++] = static_cast<int>(step);
    }
    return true;
}

NodePtr TagPathPrefix::findIn(const ZUNode* parent, std::initializer_list<int64_t> steps) const {
    Steps path;
    if (!parent || !withSteps(steps, path)) return nullptr;
    // The :: is needed because the member find hides the free function inside this class.
    return ::find(parent, std::span<const int>(path.tags.data(), path.count), 0, false);
}

NodePtr TagPathPrefix::find(std::initializer_list<int64_t> steps) const {
    Steps path;
    if (!withSteps(steps, path)) return nullptr;
    return findFromRoot(std::span<const int>(path.tags.data(), path.count));
}

// An invalid path prints just the steps it accepted: "3-19" with a step of -1 added still reads
// "3-19".
std::string TagPath::text() const {
    std::string out;
    for (size_t i = 0; i < m_count; ++i) {
        if (i) out += '-';
        out += std::to_string(m_tags[i]);
    }
    return out;
}

NodePtr TagPath::findIn(const ZUNode* parent) const {
    if (!parent || !valid()) return nullptr;
    return ::find(parent, steps(), 0, false);
}

NodePtr TagPath::find() const {
    // valid() is also false for a path with no steps, such as one made from an empty list.
    if (!valid()) return nullptr;
    return findFromRoot(steps());
}
