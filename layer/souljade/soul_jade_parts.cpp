/*
 * Builds the pieces the soul-jade windows have in common and hands them back for the caller to
 * finish. Positions and sizes are given in design units and scaled here with SX and SY. The
 * helpers that take a parent also attach the new node under the given tag, while the window and
 * the jade icon come back unattached. A picture that does not resolve leaves its part out or falls
 * back to another one.
 */
#include "layer/souljade/soul_jade_parts.h"

#include "host/kit/quality.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/souljade/soul_jade_protocol.h"

#include <string>
#include <utility>

std::shared_ptr<ZUWindow> newSoulJadeWindow(int tag, const char* titleImage) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    if (titleImage)
        if (const std::string t = RES(titleImage); !t.empty()) wnd->setTitleWithImage(t);
    return wnd;
}

// Without its picture the button is still created with its size and touch area. No click handler
// is set; the caller does that.
std::shared_ptr<ZUButton> addCloseIcon(ZUNode& parent, int tag, ZUPoint at, double touchScale) {
    auto close = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES("img/new00123.png"); !p.empty()) close->setBackgroundImage(p);
    close->setContentSize({SX(24), SY(24)});
    close->setTouchRectScale(touchScale);
    close->setPosition(SX(at.x), SY(at.y));
    parent.addChild(close, 2, tag);
    return close;
}

std::shared_ptr<ZUImage> addRedTop(ZUNode& parent, int tag, ZUPoint topCentre) {
    auto top = NewImageNode("kernal/redtop.png");
    if (!top) return nullptr;
    top->setAnchorPoint({0.5, 1});
    top->setPosition(SX(topCentre.x), SY(topCentre.y));
    parent.addChild(top, 0, tag);
    return top;
}

namespace {
constexpr const char* kPipImage = "jade/new00735.png";
constexpr const char* kLitPipImage = "jade/new00738.png";
}  // namespace

// Tries the item's own picture, then the common substitute, and gives null when neither can be
// had, so callers must check the result.
std::shared_ptr<ZUImage> SoulJade_newSoulJadeImg(const BagItem& item, int kind, std::optional<int> num) {
    std::string path = RES("item/" + std::to_string(item.getIconID()) + ".jpg");
    if (path.empty()) path = RES("img/ItemTemp.png");
    if (path.empty()) return nullptr;
    auto image = ZUImage::imageWithFile(path);
    if (!image) return nullptr;
    image->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
    // Taken after the resize, since the frame, pips and name are all placed relative to the final
    // size.
    const ZUSize size = image->getContentSize();
    const int mark = soulJadeQualityMark(item.getIdType());
    if (mark >= 0)
        if (auto frame = getQualityNode(mark)) {
            frame->setAnchorPoint(ANCHOR_CENTER);
            frame->setPosition(size.width / 2, size.height / 2);
            image->addChild(frame);
        }
    if (kind >= 1) {
        const std::string pip = RES(kPipImage), lit = RES(kLitPipImage);
        // Both pip pictures are needed; if either is missing, no pips are drawn at all.
        if (!pip.empty() && !lit.empty()) {
            // `num` counts only for kind 3; the other kinds take the item's own count even when it
            // is given.
            const int count = kind == 3 && num ? *num : static_cast<int>(item.getData().ucAttrAmount);
            for (int i = 1; i <= 4; ++i) {
                // The loop runs from the right edge leftwards while the tags fall from 4 to 1, so
                // the pips light up from the left. With a count of 2, tags 1 and 2 are lit, the
                // two leftmost.
                const int tag = 5 - i;
                auto p = ZUImage::imageWithFile(tag <= count ? lit : pip);
                p->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
                p->setPosition(size.width - SX(3) - i * SX(6), -SY(2));
                image->addChild(p, 1, tag);
            }
        }
    }
    if (kind == 2 || kind == 3) {
        auto name = newLabel(item.getName(), 10);
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(size.width / 2, -SY(10));
        // A mark not listed here, such as -1, leaves the name in the label's own colour. There is
        // no entry for 3 because soulJadeQualityMark does not give it.
        constexpr std::pair<int, ZUColor> kColours[] = {{0, color_green}, {1, color_skyBlue}, {2, color_purple}, {4, color_yellow}};
        for (const auto& [m, colour] : kColours)
            if (m == mark) name->setColor(colour);
        image->addChild(name, 1);
    }
    return image;
}
