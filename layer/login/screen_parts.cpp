#include "layer/login/screen_parts.h"

#include "host/kit/navigation.h"
#include "host/sys/resources.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"

ZUNode* runningSceneNode() {
    ZUBaseScene* scene = getRunningScene();
    return scene ? scene->getSceneNode() : nullptr;
}

void stretchToFill(ZUNode& image, ZUSize size) {
    image.setAnchorPoint({0.5, 0.5});
    image.setPosition(size.width / 2, size.height / 2);
    const ZUSize own = image.getContentSize();
    if (own.width > 0 && own.height > 0) {
        image.setScaleX(size.width / own.width);
        image.setScaleY(size.height / own.height);
    } else {
        image.setContentSize(size);
    }
}

void fitWidth(ZUNode& node, double width) {
    const ZUSize own = node.getContentSize();
    if (own.width > 0) {
        node.setScaleX(width / own.width);
    } else {
        node.setContentSize({width, own.height});
        node.setScaleX(1);
    }
}

bool setFrameFromFiles(ZUDragNode& panel, const std::string& image, const std::string& description) {
    const ZUStringPtr img = getRealUIResourcePath(image);
    const ZUStringPtr ini = getRealUIResourcePath(description);
    if (!img || !ini) return false;
    panel.setFrameWithFile(img->getData(), ini->getData());
    return true;
}

