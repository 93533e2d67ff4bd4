// The host's quality frames: the glow laid over an item's icon to show its quality.
#pragma once

#include "host/kit/node.h"

#include <memory>

// The frame of a quality mark (0 the lowest; the workshop gives quality minus 5), as an image
// node the host draws itself: its file reads "quality:<mark>". Null for a negative mark.
std::shared_ptr<ZUImage> getQualityNode(int mark);
