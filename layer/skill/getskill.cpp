/*
 * Builds a window about one skill in one of two forms, chosen by the skill's key. The wide form
 * sets the icon beside an explanation, whose text key is worked out from the same number; the
 * narrow form shows the icon in a slot and on an animation, each followed by a fixed text. Both
 * share the frame, the panel, the divider and up to three pictures, and both end in one button
 * that calls Gui_SkillMoveAction. The window is only built and returned, so showing it is up to
 * the caller, and nothing is kept between calls.
 */
#include "layer/skill/getskill.h"

#include "host/game/lookface.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/skill/skill.h"

#include <array>

LAYER_MODULE_NAMED(GetSkill, "getskill");

namespace {

constexpr uint32_t kKeyBase = 2000000;  // 20000 then the group and the position digits
constexpr int kGroups = 5;
constexpr int kNarrowPosition = 5;
// Five groups of four texts follow one another from here, str21177 to str21196.
constexpr int kFirstExplanation = 21177;
constexpr int kExplainedPositions = 4;
constexpr ZUColor kCaptionColour{255, 255, 0, 255};
constexpr ZUColor kPanelColour{0, 0, 0, 160};
constexpr const char* kDivider = "img/img0015.png";
constexpr const char* kSlotImage = "2.0/fight/new01016.pn";
constexpr const char* kSlotOverlay = "2.0/fight/new01017.pn";
constexpr double kSlotFilled = 0.8;
constexpr int kSlotAnimation = 1060;
constexpr double kButtonTouchScale = 10;
constexpr double kWideWidth = 440, kNarrowWidth = 360, kPanelHeight = 280;

// Places a picture by its centre, in design units. Returns null, with nothing added, when the
// picture cannot be made, so a caller that hangs children on it must test the result.
NodePtr image(const std::string& path, double x, double y, int tag, ZUNode& parent) {
    auto img = NewImageNode(path);
    if (!img) return nullptr;
    img->setAnchorPoint(ANCHOR_CENTER);
    img->setPosition(SX(x), SY(y));
    parent.addChild(img, 0, tag);
    return img;
}

void caption(ZUNode& parent, const char* key, double x, double y, int tag) {
    auto label = newLabel(L(key), 14);
    label->setColor(kCaptionColour);
    label->setAnchorPoint(ANCHOR_CENTER);
    label->setPosition(SX(x), SY(y));
    parent.addChild(label, 0, tag);
}

// A marked-up text box that takes no input, scrolling or touch.
void textBox(ZUNode& parent, const std::string& text, double x, double y, double w, double h, int tag) {
    // No anchor point is set, unlike in image and caption, so x and y are not to be taken as the
    // centre.
    auto box = ZUTextBox::boxWithWidthHeight(SX(w), SY(h));
    box->setParserDelegate(getTextParser());
    box->setInputEnabled(false);
    box->setScrollVertical(false);
    box->setText(text);
    box->setPosition(SX(x), SY(y));
    parent.addChild(box, 0, tag);
}

void button(ZUNode& panel, const char* title, double x, double y) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(L(title));
    b->setContentSize({SX(90), SY(32)});
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(x), SY(y));
    b->setTouchRectScale(kButtonTouchScale);
    b->setIsTouchMoveClose(true);
    // The handler captures nothing, so it does not depend on anything that ends with the building
    // function.
    b->luaSetSelectorOnClicked([](int tag) { Gui_SkillMoveAction(); });
    panel.addChild(b, 2, getskill::kButtonTag);
}

std::string iconPath(const std::string& keyText) { return "skill/" + keyText + ".png"; }

}  // namespace

namespace getskill {

// True for position 5 of the groups 0 to 4: 2000005, 2000015 and so on to 2000045, but not
// 2000055. The lower bound is tested first because the unsigned subtraction would wrap for a
// smaller key.
bool isNarrowKey(uint32_t key) {
    if (key < kKeyBase) return false;
    const uint32_t rest = key - kKeyBase;
    return rest < static_cast<uint32_t>(kGroups * 10) && rest % 10 == kNarrowPosition;
}

// The text key of a skill's explanation, or nothing for a key outside the groups or the positions
// 1 to 4. Key 2000032 is group 3, position 2, and gives 21177 + 3 * 4 + 2 - 1 = 21190, so
// "str21190".
std::optional<std::string> explain_skill(uint32_t key) {
    if (key < kKeyBase) return std::nullopt;
    const uint32_t rest = key - kKeyBase;
    const uint32_t group = rest / 10, position = rest % 10;
    if (group >= kGroups || position < 1 || position > kExplainedPositions) return std::nullopt;
    return "str" + std::to_string(kFirstExplanation + group * kExplainedPositions + position - 1);
}

}  // namespace getskill

// keyText names the icon file while key chooses the form and the explanation, so both must belong
// to the same skill. A zero in n1 to n4 means no picture; n4 is used by the wide form alone.
NodePtr getskill_initControl(const std::string& keyText, uint32_t n1, uint32_t n2, uint32_t n3, uint32_t n4, uint32_t key) {
    const bool narrow = getskill::isNarrowKey(key);
    auto wnd = ZUWindow::window();
    wnd->setTag(getskill::kWindowTag);
    wnd->setContentSize({SX(480), SY(320)});
    // Back button, close button and closing by a touch beside the window are all off, which leaves
    // the panel's button as the control to go on with.
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    wnd->setAutoCloseOnTouchSpace(false);
    wnd->luaSetSelectorOnClose([] {});  // releaseControl of getskill: no wndClose is defined

    auto frame = ZUDragNode::node();
    frame->setFrameType(ZUDragNode::EnumFrameTypeNone);
    frame->setFrameVisibled(false);
    frame->setContentSize({SX(480), SY(320)});
    wnd->addChild(frame, 0, getskill::kFrameTag);
    const double width = narrow ? kNarrowWidth : kWideWidth;
    auto panel = newPanel(getskill::kPanelTag, width, kPanelHeight, ZUDragNode::EnumFrameTypeRound);
    panel->setBackgroundColor(kPanelColour);
    // Centres the panel in the 480 by 320 frame: the left edge is at 20 for the wide form and at
    // 60 for the narrow one.
    panel->setPosition(SX((480 - width) / 2), SY((320 - kPanelHeight) / 2));
    frame->addChild(panel, 0, getskill::kPanelTag);

    if (auto divider = NewImageNode(kDivider)) {
        divider->setScaleX(narrow ? 4 : 5);
        divider->setAnchorPoint(ANCHOR_CENTER);
        divider->setPosition(SX(width / 2), SY(145));
        panel->addChild(divider, 0);
    }
    const std::array<uint32_t, 3> pictures{n1, n2, n3};
    // The pictures stand 130 apart around the middle, at 90, 220 and 350 in the wide form. A zero
    // leaves its place empty and the others do not close up. The index becomes a double before 1
    // is taken off, as an unsigned 0 - 1 would wrap.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] != 0)
            image("2.0/skill/" + std::to_string(pictures[i]) + ".jpg", width / 2 + (static_cast<double>(i) - 1) * 130, 205,
                  4 + static_cast<int>(i), *panel);

    if (!narrow) {
        caption(*panel, "str21152", width / 2, 265, 7);
        auto iconBox = newPanel(15, 200, 110, ZUDragNode::EnumFrameTypeLine);
        iconBox->setPosition(SX(10), SY(25));
        panel->addChild(iconBox, 0, 15);
        image(iconPath(keyText), 40, 60, 10, *iconBox);
        // The 0 is a fixed part of the name: 7 gives new07.png.
        if (n4 != 0) image("2.0/skill/new0" + std::to_string(n4) + ".png", 130, 60, 12, *iconBox);
        caption(*iconBox, "str21153", 100, 100, 8);
        auto textFrame = newPanel(16, 210, 110, ZUDragNode::EnumFrameTypeLine);
        textFrame->setPosition(SX(220), SY(25));
        panel->addChild(textFrame, 0, 16);
        // A key without an explanation leaves the box empty; the window still opens.
        textBox(*textFrame, getskill::explain_skill(key) ? L(*getskill::explain_skill(key)) : "", 5, 5, 200, 85, 11);
        caption(*textFrame, "str21156", 105, 100, 11);
        button(*panel, "str21157", width / 2, 5);
        return wnd;
    }
    // From here on the narrow form, since the wide one has returned. Overlay and icon are children
    // of the slot and are placed by its own size, so they go with it when it is missing.
    if (auto slot = image(kSlotImage, 40, 85, 0, *panel)) {
        if (auto overlay = NewImageNode(kSlotOverlay)) {
            // Anchored at the bottom edge, so the scaling to 0.8 lowers the top and the overlay
            // seems to fill from below.
            overlay->setAnchorPoint({0.5, 0});
            overlay->setScaleY(kSlotFilled);  // the progress overlay, filled to 80 per cent
            overlay->setPosition(slot->getContentSize().width / 2, 0);
            slot->addChild(overlay, 0);
        }
        if (auto icon = NewImageNode(iconPath(keyText))) {
            icon->setAnchorPoint(ANCHOR_CENTER);
            icon->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
            slot->addChild(icon, 1);
        }
    }
    textBox(*panel, L("str21197"), 70, 60, 100, 60, 21);
    LookfaceParser* parser = LookfaceParser::getSingleton();
    // Without the parser or the animation the middle stays empty, and the icon that would ride on
    // it is left out too.
    if (auto animation = parser ? parser->getAnimationByIndex(kSlotAnimation, kSlotAnimation) : nullptr) {
        animation->setAnchorPoint(ANCHOR_CENTER);
        animation->setPosition(SX(200), SY(85));
        if (auto icon = NewImageNode(iconPath(keyText))) {
            icon->setAnchorPoint(ANCHOR_CENTER);
            animation->addChild(icon, 1);
        }
        panel->addChild(animation, 0);
    }
    textBox(*panel, L("str21198"), 240, 60, 100, 60, 22);
    button(*panel, "str21199", width / 2, 25);
    return wnd;
}
