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
#include <vector>

using nlohmann::json;

namespace {

NodePtr makeNode(const std::string& kind) {
    if (kind == "window") return ZUWindow::window();
    if (kind == "button") return ZUButton::button();
    if (kind == "label") return std::make_shared<ZULabel>();
    if (kind == "image") return std::make_shared<ZUImage>();
    if (kind == "dragnode") return ZUDragNode::node();
    if (kind == "edit") return ZUEdit::edit();
    if (kind == "textbox") return std::make_shared<ZUTextBox>();
    if (kind == "listbox") return std::make_shared<ZUListBox>();
    if (kind == "multipage") return std::make_shared<ZUMultiPage>();
    if (kind == "pagescrollbox") return std::make_shared<ZUPageScrollBox>();
    if (kind == "checkbox") return ZUCheckBox::box();
    if (kind == "node") return ZUNode::node();
    if (kind == "radiogroup") return ZURadioGroup::newZURadioGroup();
    if (kind == "tablebox") return ZUTableBox::boxWithWidthHeight(0, 0);
    if (kind == "pagehint") return ZUPageHint::hintWithType();
    return nullptr;
}

double num(const json& j, size_t i) { return j.size() > i ? j[i].get<double>() : 0.0; }

// The type a node's field must have, and the words for it.
enum class Want { Text, Integer, Boolean, Numbers, List };

bool holds(const json& v, Want want) {
    switch (want) {
        case Want::Text: return v.is_string();
        case Want::Integer: return v.is_number_integer();
        case Want::Boolean: return v.is_boolean();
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

std::string typeName(const json& v) {
    const std::string name = v.type_name();
    return (name == "array" || name == "object" ? "an " : "a ") + name;
}

struct FieldType {
    const char* name;
    Want want;
};
constexpr FieldType kFieldTypes[] = {
    {"kind", Want::Text},      {"tag", Want::Integer},  {"pos", Want::Numbers},   {"size", Want::Numbers},
    {"anchor", Want::Numbers}, {"z", Want::Integer},    {"visible", Want::Boolean}, {"text", Want::Text},
    {"image", Want::Text},     {"children", Want::List},
};

// Where a node comes from, for the trace: the layout file and the node's tag path in it.
struct Origin {
    std::string_view file;
    std::string path;
};

// A node whose field has the wrong type is left out, and the trace says where.
bool wellTyped(const json& j, const Origin& at) {
    for (const auto& f : kFieldTypes) {
        auto it = j.find(f.name);
        if (it == j.end() || holds(*it, f.want)) continue;
        hostTrace(std::string(at.file) + ": " + at.path + ": field \"" + f.name + "\" is " + typeName(*it) + ", not " +
                  wantName(f.want) + "; the node is left out");
        return false;
    }
    return true;
}

std::string stepOf(const json& j, size_t index) {
    auto it = j.find("tag");
    return it != j.end() && it->is_number_integer() ? std::to_string(it->get<int64_t>()) : "#" + std::to_string(index);
}

NodePtr build(const json& j, int depth, const Origin& at) {
    if (!j.is_object() || depth > 64) return nullptr;
    if (!wellTyped(j, at)) return nullptr;
    const std::string kind = j.value("kind", std::string("node"));
    NodePtr n;
    if (kind == "table") {
        // A grid of "rows" by "columns" cells; its cells are made with it and take no children.
        auto count = [&](const char* key) {
            auto it = j.find(key);
            return it != j.end() && it->is_number_integer() ? std::clamp(it->get<int>(), 0, 64) : 0;
        };
        auto table = ZUTable::tableWithRowsAndColumns(count("rows"), count("columns"));
        if (auto it = j.find("cell"); it != j.end() && holds(*it, Want::Numbers)) {
            // Every column as wide and every row as high as the cell.
            for (int c = 0; c < table->getColumns(); ++c) table->setNodeWidthForColumn(c, num(*it, 0));
            for (int r = 0; r < table->getRows(); ++r) table->setNodeHeightForRow(r, num(*it, 1));
            table->reflashData();
        }
        n = table;
    } else {
        n = makeNode(kind);
    }
    if (!n) {
        hostTrace(std::string(at.file) + ": " + at.path + ": unknown kind \"" + kind + "\"; the node is left out");
        return nullptr;
    }
    if (auto it = j.find("tag"); it != j.end()) n->setTag(it->get<int>());
    if (auto it = j.find("pos"); it != j.end()) n->setPosition(num(*it, 0), num(*it, 1));
    if (auto it = j.find("size"); it != j.end()) n->setContentSize({num(*it, 0), num(*it, 1)});
    if (auto it = j.find("anchor"); it != j.end()) n->setAnchorPoint({num(*it, 0), num(*it, 1)});
    if (auto it = j.find("visible"); it != j.end()) n->setIsVisible(it->get<bool>());
    std::string text;
    if (auto it = j.find("text"); it != j.end()) {
        Host* host = Host::current();
        text = host ? host->text().get(it->get<std::string>()) : it->get<std::string>();
    }
    std::string image;
    if (auto it = j.find("image"); it != j.end()) image = it->get<std::string>();
    if (auto b = ZUTypeCast::castNodeToButton(n)) {
        b->setTitle(text);
        b->setBackgroundImage(image);
    } else if (auto l = ZUTypeCast::castNodeToLabel(n)) {
        l->setString(text);
    } else if (auto w = ZUTypeCast::castNodeToWindow(n)) {
        w->setTitle(text);
    } else if (auto t = ZUTypeCast::castNodeToTextbox(n)) {
        t->setText(text);
    } else if (auto e = ZUTypeCast::castNodeToEdit(n)) {
        e->setContentText(text);
    } else if (auto im = ZUTypeCast::castNodeToImage(n)) {
        im->setImage(image);
    } else if (auto cb = ZUTypeCast::castNodeToCheckBox(n)) {
        cb->setDescribe(text);
    }
    if (auto it = j.find("children"); it != j.end()) {
        size_t index = 0;
        for (const auto& c : *it) {
            NodePtr child = build(c, depth + 1, {at.file, at.path + "-" + stepOf(c, index++)});
            if (!child) continue;
            const int z = static_cast<int>(std::clamp<int64_t>(c.value("z", int64_t{0}), INT32_MIN, INT32_MAX));
            if (auto mp = ZUTypeCast::castNodeToMultiPage(n)) {
                mp->addPage(child);
            } else if (auto lb = ZUTypeCast::castNodeToListBox(n)) {
                lb->addItem(child);
            } else if (auto rg = ZUTypeCast::castNodeToRadioGroup(n); rg && ZUTypeCast::castNodeToCheckBox(child)) {
                rg->addItem(ZUTypeCast::castNodeToCheckBox(child));  // its items, tagged by index
            } else if (auto tb = ZUTypeCast::castNodeToTableBox(n); tb && ZUTypeCast::castNodeToTable(child)) {
                tb->addTable(ZUTypeCast::castNodeToTable(child));  // its pages, tagged by index
            } else if (ZUTypeCast::castNodeToTable(n)) {
                continue;
            } else {
                n->addChild(child, z, -1);
            }
        }
    }
    return n;
}

std::string layoutFileName(int id) { return "layouts/" + std::to_string(id) + ".json"; }

// Parsed layout files, per host (they are read once).
const json* layoutFile(int id) {
    Host* host = Host::current();
    if (!host) return nullptr;
    return host->resources().layoutJson(id);
}

// Tags of a path; false when a step is not a number.
bool parsePath(std::string_view path, std::vector<int>& tags) {
    tags.clear();
    while (!path.empty()) {
        const size_t dash = path.find('-');
        std::string_view step = path.substr(0, dash);
        // A trailing dash ends the path.
        if (step.empty()) {
            if (dash == std::string_view::npos || dash + 1 == path.size()) break;
            return false;
        }
        int v = 0;
        auto [p, ec] = std::from_chars(step.data(), step.data() + step.size(), v);
        if (ec != std::errc() || p != step.data() + step.size()) return false;
        tags.push_back(v);
        if (dash == std::string_view::npos) break;
        path.remove_prefix(dash + 1);
    }
    return !tags.empty();
}

NodePtr find(const ZUNode* from, std::span<const int> tags, size_t i, bool newestFirst) {
    if (i == tags.size()) return nullptr;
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
    if (auto hit = find(scene->getUINode(), tags, 0, true)) return hit;
    // Windows on the scene itself (the loading screen, story windows) are found by their own tag.
    return find(scene->getSceneNode(), tags, 0, true);
}

}  // namespace

NodePtr buildNodeFromJson(std::string_view text) {
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return nullptr;
    return build(j, 0, {"layout text", "node " + stepOf(j, 0)});
}

std::shared_ptr<ZUWindow> ZUFunction::getUiById(int id) {
    const json* j = layoutFile(id);
    if (!j || !j->contains("window")) return nullptr;
    const std::string file = layoutFileName(id);
    auto n = build(j->at("window"), 0, {file, "node " + std::to_string(id)});
    auto w = ZUTypeCast::castNodeToWindow(n);
    if (!w) return nullptr;
    w->setTag(id);
    return w;
}

NodePtr ZUFunction::getUiByZipAndId(int packageId, int nodeId) {
    const json* j = layoutFile(packageId);
    if (!j) return nullptr;
    auto it = j->find("package");
    if (it == j->end() || !it->is_array()) return nullptr;
    const std::string file = layoutFileName(packageId);
    size_t index = 0;
    for (const auto& node : *it) {
        const size_t at = index++;
        if (!node.is_object()) continue;
        auto tag = node.find("tag");
        if (tag == node.end()) continue;
        if (!tag->is_number_integer()) {
            hostTrace(file + ": package node " + std::to_string(at) + ": field \"tag\" is " + typeName(*tag) +
                      ", not an integer; the node is left out");
            continue;
        }
        if (tag->get<int64_t>() == nodeId) return build(node, 0, {file, "node " + std::to_string(nodeId)});
    }
    return nullptr;
}

NodePtr ZUFunction::getUiNodeByIdlist(std::string_view path) {
    if (!getRunningScene()) return nullptr;
    std::vector<int> tags;
    if (!parsePath(path, tags)) return nullptr;
    return findFromRoot(tags);
}

NodePtr ZUFunction::getUiNodeByIdlistAndParent(std::string_view path, ZUNode* parent) {
    if (!parent) return nullptr;
    std::vector<int> tags;
    if (!parsePath(path, tags)) return nullptr;
    return find(parent, tags, 0, false);
}

NodePtr ZUFunction::getUiNodeByIdlistAndParent(std::string_view path, const NodePtr& parent) {
    return getUiNodeByIdlistAndParent(path, parent.get());
}

TagPathPrefix::TagPathPrefix(std::string_view prefix) {
    m_valid = parsePath(prefix, m_tags) && m_tags.size() <= kMaxSteps - 2;
}

bool TagPathPrefix::withSteps(std::initializer_list<int64_t> steps, Steps& out) const {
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
    return ::find(parent, std::span<const int>(path.tags.data(), path.count), 0, false);
}

NodePtr TagPathPrefix::find(std::initializer_list<int64_t> steps) const {
    Steps path;
    if (!withSteps(steps, path)) return nullptr;
    return findFromRoot(std::span<const int>(path.tags.data(), path.count));
}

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
    if (!valid()) return nullptr;
    return findFromRoot(steps());
}
