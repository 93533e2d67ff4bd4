/*
 * Names a quality frame by its mark: mark 3 gives "quality:3".
 */
#include "host/kit/quality.h"

#include <string>

std::shared_ptr<ZUImage> getQualityNode(int mark) {
    if (mark < 0) return nullptr;
    auto frame = makeNode<ZUImage>();
    frame->setImage("quality:" + std::to_string(mark));
    return frame;
}
