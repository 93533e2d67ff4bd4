/*
 * Gives the fate-grid windows their tests on an item's type id, their picture paths and their
 * builders for labels, icons, buttons and windows. Builders named addHunter attach what they make
 * to the parent given, while those named newHunter return it unattached, so the caller must add
 * it. A picture that does not resolve shows up as an empty path, an empty optional or a null
 * image.
 */
#include "layer/fategrid/hunter_common.h"

#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

namespace {

constexpr const char* kFallbackIcon = "img/ItemTemp.png";
constexpr double kNameFontSize = 10;
constexpr double kLevelFontSize = 9;

struct QualityColour {
    int digit;
    ZUColor colour;
};
constexpr QualityColour kNameColours[] = {
    {5, color_green}, {6, color_skyBlue}, {7, color_purple}, {8, color_yellow}, {9, color_orange}, {0, color_orange},
};

}  // namespace

// Open below, closed above: ITEMID_HUNT_GRAY_END itself still counts as grey, while
// ITEMID_HUNT_END is shown.
bool isShownHunter(uint32_t type) { return type > ITEMID_HUNT_GRAY_END && type <= ITEMID_HUNT_END; }

bool isHunterExpCard(uint32_t type) { return type >= ITEMID_HUNT_EXP_BEGIN && type <= ITEMID_HUNT_EXP_END; }

std::optional<ZUColor> hunterNameColour(uint32_t type) {
    // Digits 1 to 4 have no row, so the loop ends without a match for them.
    for (const auto& q : kNameColours)
        if (q.digit == qualityOf(type)) return q.colour;
    return std::nullopt;
}

std::string hunterIconPath(uint32_t iconId, bool shortForm) {
    std::string path = RES("item/" + std::to_string(iconId) + (shortForm ? ".jp" : ".jpg"));
    if (path.empty()) path = RES(kFallbackIcon);
    return path;
}

std::shared_ptr<ZUImage> newHunterIcon(uint32_t iconId, bool shortForm) {
    const std::string path = hunterIconPath(iconId, shortForm);
    // Holds only when the fallback picture is missing as well; imageWithFile is not called with an
    // empty path.
    if (path.empty()) return nullptr;
    auto icon = ZUImage::imageWithFile(path);
    if (icon) icon->setContentSize({SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)});
    return icon;
}

std::shared_ptr<ZULabel> addHunterNameLabel(ZUNode& parent, ZUSize size, const BagItem& item, double below) {
    auto label = newLabel(item.getName(), kNameFontSize);
    label->setAnchorPoint({0.5, 0.5});
    // A negative y hangs the label under the parent's lower edge. The size is used as it comes,
    // and the batch swallow cells pass their content size, already scaled, so only below goes
    // through SY.
    label->setPosition(size.width / 2, -SY(below));
    if (auto colour = hunterNameColour(item.getIdType())) label->setColor(*colour);
    parent.addChild(label);
    return label;
}

std::shared_ptr<ZULabel> addHunterLevelLabel(ZUNode& parent, ZUSize size, uint32_t level) {
    auto label = newLabel("lv." + std::to_string(level), kLevelFontSize);
    // Anchored at its own lower right corner, so a longer number grows to the left instead of past
    // the parent's edge.
    label->setAnchorPoint({1, 0});
    label->setPosition(size.width, 0);
    parent.addChild(label);
    return label;
}

std::string plainNumber(double v) { return formatText("%s", v); }

namespace {
constexpr GodLabels kGodLabels[] = {
    {GOD_HUNTER_DRAGON, "str3306", "str3307"},
    {GOD_HUNTER_TIGER, "str3308", "str3309"},
    {GOD_HUNTER_BRID, "str3310", "str3311"},
    {GOD_HUNTER_TURTLE, "str3312", "str3313"},
};
constexpr const char* kWindowTitle = "img/new00481.png";
constexpr const char* kLockImage = "img/new00259.png";
}  // namespace

// The result points into a table of static lifetime: it stays valid and must not be freed.
const GodLabels* godLabelsOf(uint32_t type) {
    for (const GodLabels& g : kGodLabels)
        if (g.type == type) return &g;
    return nullptr;
}

std::optional<std::string> hunterTipIcon(uint32_t iconId) {
    std::string path = RES("item/" + std::to_string(iconId) + ".jpg");
    if (path.empty()) return std::nullopt;
    return path;
}

std::shared_ptr<ZUWindow> newHunterWindow(int tag) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setAnchorPoint({0.5, 0});
    wnd->setPosition(getScreenWidth() / 2.0, 0);
    if (const std::string title = RES(kWindowTitle); !title.empty()) wnd->setTitleWithImage(title);
    return wnd;
}

std::shared_ptr<ZUImage> addHunterImage(ZUNode& parent, const char* path, int tag, ZUPoint at, ZUSize size) {
    return addImageAt(parent, path, tag, at, size);
}

std::shared_ptr<ZUButton> newHunterLockButton(const ZUNode& slot, int tag) {
    auto lock = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    lock->setTag(tag);
    lock->setContentSize({SX(28), SY(28)});
    lock->setAnchorPoint({0.5, 0.5});
    // Half the slot's size, in the slot's own coordinates: the slot needs its final size before
    // this call, and the lock sits centred once it is added to the slot as a child.
    lock->setPosition(slot.getContentSize().width / 2, slot.getContentSize().height / 2);
    lock->setTitle("");
    lock->setTitleFontSize(F(15));
    if (const std::string image = RES(kLockImage); !image.empty()) lock->setBackgroundImage(image);
    return lock;
}
