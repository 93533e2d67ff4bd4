// Layouts by id and tag-path lookup.
//
// Layout files are JSON in the resource pack, resources/layouts/<id>.json, either a window
//   {"window": {node}}                       built by getUiById(id)
// or a package of nodes
//   {"package": [{node}, {node} ...]}         one node built by getUiByZipAndId(id, node tag)
// where a node is
//   {"kind": "button", "tag": 3, "pos": [x, y], "size": [w, h], "anchor": [ax, ay], "z": 0,
//    "visible": true, "text": "str0468", "image": "img/new00077.png", "children": [ ... ]}
// (every key may be left out, "kind" is then "node"; "text" goes through the text table). A node
// with a field of the wrong type (a number for "kind", a text for "z" ...) or of an unknown kind is
// left out, as if the file did not have it, and the host's trace names the file, the node's tag
// path and the field.
// Kinds: window, button, label, image, dragnode, edit, textbox, listbox (children are its
// items), multipage (children are its pages), pagescrollbox, node, checkbox ("text" its caption),
// radiogroup (its check-box children are its items, tagged 0, 1 ... by order), tablebox (its table
// children are its pages, tagged likewise), pagehint (page dots) and table ("rows" and "columns":
// the grid's cells, made with it; "cell": [w, h] the size of each).
//
// Tag paths: "5932-1007" finds, below the running scene's UI root, the child tagged 5932 and in
// it the child tagged 1007. At the first step the newest child with the tag is tried first; at
// later steps the first-added. Where a step's tag is shared by siblings, the search goes on into
// the next sibling of that tag when the rest of the path is not found below the one tried. A path
// that the UI root does not hold is looked for among the scene's own children (the windows added
// to the scene itself rather than to its UI root).
#pragma once

#include "host/kit/node.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ZUFunction {
    // The layout `id` as a window tagged with the id; null when there is no such layout.
    static std::shared_ptr<ZUWindow> getUiById(int id);
    // Node `nodeId` of layout package `packageId`; null when either is missing.
    static NodePtr getUiByZipAndId(int packageId, int nodeId);
    static NodePtr getUiNodeByIdlist(std::string_view path);
    static NodePtr getUiNodeByIdlistAndParent(std::string_view path, const NodePtr& parent);
    static NodePtr getUiNodeByIdlistAndParent(std::string_view path, ZUNode* parent);
};

// Builds a node tree from layout JSON text (as in a layout file's node); null when malformed.
NodePtr buildNodeFromJson(std::string_view json);

// A tag path whose leading steps are fixed ("5932-1010-5914-"): they are parsed once, and each
// lookup adds its own last steps as numbers, so code that looks such paths up on every rebuild
// makes and parses no text. A lookup finds what the text path would (getUiNodeByIdlist, or
// getUiNodeByIdlistAndParent below a parent); a step below 0 or past int finds nothing, as no
// text path holds one; a prefix that does not parse finds nothing.
class TagPathPrefix {
public:
    explicit TagPathPrefix(std::string_view prefix);
    NodePtr findIn(const ZUNode* parent, std::initializer_list<int64_t> steps) const;
    NodePtr find(std::initializer_list<int64_t> steps) const;

private:
    static constexpr size_t kMaxSteps = 12;
    struct Steps {
        std::array<int, kMaxSteps> tags{};
        size_t count = 0;
    };
    bool withSteps(std::initializer_list<int64_t> steps, Steps& out) const;

    std::vector<int> m_tags;
    bool m_valid = false;
};

// A tag path whose steps are known when the program is built: "3-19" in code is parsed by the
// compiler (a malformed constant does not compile), so a lookup parses and allocates nothing.
// `then` adds steps worked out at run time (a row's index). A lookup finds what the text path
// would below a parent (getUiNodeByIdlistAndParent) or from the UI root (getUiNodeByIdlist).
class TagPath {
public:
    static constexpr size_t kMaxSteps = 12;

    consteval TagPath(const char* text) {  // NOLINT: implicit by design, for constants
        int value = 0;
        bool inStep = false;
        for (const char* c = text; *c; ++c) {
            if (*c == '-') {
                if (!inStep) throw "a tag path step is empty";
                push(value);
                value = 0;
                inStep = false;
            } else if (*c >= '0' && *c <= '9') {
                if (value > (2147483647 - (*c - '0')) / 10) throw "a tag path step is past int";
                value = value * 10 + (*c - '0');
                inStep = true;
            } else {
                throw "a tag path holds only digits and dashes";
            }
        }
        if (inStep) push(value);
        if (m_count == 0) throw "a tag path is empty";
    }
    constexpr TagPath(std::initializer_list<int> steps) {
        for (int step : steps) push(step);
    }

    // The path with more steps; a step below 0, or one past the room, makes a path that finds nothing.
    constexpr TagPath then(std::initializer_list<int> steps) const {
        TagPath out = *this;
        for (int step : steps) out.push(step);
        return out;
    }
    constexpr TagPath then(int step) const { return then({step}); }
    // The path with the steps of another path after its own.
    constexpr TagPath then(const TagPath& more) const {
        TagPath out = *this;
        for (size_t i = 0; i < more.m_count; ++i) out.push(more.m_tags[i]);
        if (!more.m_valid) out.m_valid = false;
        return out;
    }

    constexpr std::span<const int> steps() const { return {m_tags.data(), m_count}; }
    constexpr bool valid() const { return m_valid && m_count > 0; }
    // "3-19", for traces.
    std::string text() const;

    NodePtr findIn(const ZUNode* parent) const;
    NodePtr findIn(const NodePtr& parent) const { return findIn(parent.get()); }
    NodePtr find() const;

    constexpr bool operator==(const TagPath& o) const {
        if (m_count != o.m_count || m_valid != o.m_valid) return false;
        for (size_t i = 0; i < m_count; ++i)
            if (m_tags[i] != o.m_tags[i]) return false;
        return true;
    }

private:
    constexpr void push(int step) {
        if (step < 0 || m_count == kMaxSteps) {
            m_valid = false;
            return;
        }
        m_tags[m_count++] = step;
    }
    std::array<int, kMaxSteps> m_tags{};
    size_t m_count = 0;
    bool m_valid = true;
};
