/*
 * Creates tagged nodes under a parent that the caller passes in and hands them back, so the caller
 * can go on to fill or adjust them.
 */
#include "layer/guide/guide_windows.h"

#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

namespace guide_windows {

std::shared_ptr<ZUImage> addImage(ZUNode& parent, std::string_view path, int tag, double x, double y, ZUPoint anchor) {
    auto image = ZUImage::imageWithFile(std::string(path));
    // Leaves before the parent is touched, so a caller may ignore the result and simply go without
    // the picture.
    if (!image) return nullptr;
    image->setTag(tag);
    image->setAnchorPoint(anchor);
    image->setPosition(SX(x), SY(y));
    parent.addChild(image);
    return image;
}

std::string functionImage(int64_t number, std::string_view ending) {
    return "MainInterfaceImg/" + std::to_string(number) + std::string(ending);
}

std::vector<NodePtr> addPages(ZUPageScrollBox& box, int pages) {
    const ZUSize page = box.getPageSize();
    std::vector<NodePtr> out;
    for (int k = 1; k <= pages; ++k) {
        NodePtr node = ZUNode::node();
        node->setTag(k);
        node->setContentSize(page);
        // The width is the box's own, so it is not scaled again: at width 300, page 3 stands at
        // 600.
        node->setPosition((k - 1) * page.width, 0);
        box.addPage(node);
        out.push_back(node);
    }
    box.setScrollContentSize({page.width * pages, page.height});
    return out;
}

}  // namespace guide_windows
