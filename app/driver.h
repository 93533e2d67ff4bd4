// Drives the stand-in host the way a player and the server would: touches by tag path, replies
// and sub-messages, clock advances, and readable views of what the layer sent and shows.
// Shared by layerhost and the test harness.
#pragma once

#include "host/net/transport.h"

#include <cstdint>
#include <string>
#include <vector>

class Host;
class Layer;

namespace driver {

// The outcome of a touch: empty when it happened, else why not.
using TouchResult = std::string;

// A press on the button (or other touchable control) at a tag path.
TouchResult press(Host& host, const std::string& path);
// A touch on item `index` of the list box at the path.
TouchResult select(Host& host, const std::string& path, int index);
// A touch on page tab `index` of the multi-page at the path.
TouchResult page(Host& host, const std::string& path, int index);
// Typing a text into the edit (or text box) at the path, then ending input.
TouchResult type(Host& host, const std::string& path, const std::string& text);
// Dragging the drag node or drag button at the path and letting it go at a screen point.
TouchResult drag(Host& host, const std::string& path, double x, double y);

// A request or reply body decoded field by field: `_MSG_MAILBOX u16:MAILACTION_QUERY_LIST u32:1`.
// The type and the first field are named when the layer has defined a name for them.
std::string describeRequest(const Layer* layer, const SentRequest& r);
// The navigation stack and the node tree below the UI root (then the windows on the scene
// itself, when there are any), one node a line, indented.
std::string dump(Host& host);
// Quotes a text for printing: "..." with \" \\ \n escapes.
std::string quote(const std::string& s);

}  // namespace driver
