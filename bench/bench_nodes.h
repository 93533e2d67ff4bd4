// What a benchmark's windows hold, looked up by tag path from the scene's UI root, for the counters
// of bench_layer.h (reportRows, reportMade).
#pragma once

#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/node.h"

#include <cstddef>
#include <string_view>

// The items of the list box at `path`; 0 when no list box stands there.
inline size_t listItemsAt(Host& host, std::string_view path) {
    size_t n = 0;
    host.call([&] {
        if (auto list = ZUTypeCast::castNodeToListBox(ZUFunction::getUiNodeByIdlist(path))) n = static_cast<size_t>(list->itemCount());
    });
    return n;
}

// The children of the node at `path`; 0 when no node stands there.
inline size_t childrenAt(Host& host, std::string_view path) {
    size_t n = 0;
    host.call([&] {
        if (NodePtr node = ZUFunction::getUiNodeByIdlist(path)) n = node->getChildren().size();
    });
    return n;
}
