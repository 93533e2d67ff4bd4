// Small lookups by tag path below a window, shared by the stage challenges' windows.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"

#include <optional>
#include <string>

namespace stage_nodes {

// The node at `path` ("2-13-24") below `parent`; nothing without a parent.
inline NodePtr child(const NodePtr& parent, const std::string& path) {
    return parent ? ZUFunction::getUiNodeByIdlistAndParent(path, parent) : nullptr;
}

inline std::shared_ptr<ZUButton> buttonAt(const NodePtr& parent, const std::string& path) {
    return ZUTypeCast::castNodeToButton(child(parent, path));
}

// Sets the label at `path`, and its colour when one is given.
inline void setLabel(const NodePtr& parent, const std::string& path, const std::string& text,
                     std::optional<ZUColor> colour = std::nullopt) {
    if (auto l = ZUTypeCast::castNodeToLabel(child(parent, path))) {
        l->setString(text);
        if (colour) l->setColor(*colour);
    }
}

inline void bindPress(const NodePtr& parent, const std::string& path, ClickHandler handler) {
    if (auto b = buttonAt(parent, path)) b->luaSetSelectorOnClicked(std::move(handler));
}

}  // namespace stage_nodes
