/*
 * Lays out and redraws a board of twelve slots, seven lines and a layer number, keeping no state
 * of its own: callers hold the window, the current layer and the flags and pass them in.
 * newBoardWindow builds the fixed parts under known tags, and the draw functions find those tags
 * again and refresh what hangs on them. Slot flags run through an order table to litLines, whose
 * result drives both the line heads and the connectors. The layer steps change the caller's layer
 * first and then call back to redraw. On the making boards drawMakingSlots must run before
 * drawMakingLife, because it clears each button and may cover slots that drawMakingLife then
 * uncovers.
 */
#include "layer/treasure/layered_board.h"

#include "host/game/bag.h"
#include "host/game/bits.h"
#include "host/game/lookface.h"
#include "host/game/table_parser.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"

namespace layered_board {
namespace {

constexpr const char* kBackgroundImage = "gem/new00814.jpg";
constexpr const char* kUnlitHeadImage = "gem/new00812.png";
constexpr const char* kLitHeadImage = "gem/new00808.png";
constexpr const char* kSlotFrameImage = "gem/new00811.pn";
constexpr const char* kGaugeImage = "gem/new00813.png";
constexpr const char* kColumnConnectorImage = "gem/new00810.png";
constexpr const char* kRowConnectorImage = "gem/new00809.png";
// Glyphs 0 to 9 stand side by side from the left, each kDigitWidth wide; drawLayerNumber cuts
// digit d out at d x 15.9.
constexpr const char* kDigitStrip = "img/img7099.png";
constexpr const char* kShopImage = "img/new00266.png";
constexpr const char* kHelpImage = "img/new00264.png";
constexpr const char* kDownImage = "img/new00263.png";
constexpr const char* kUpImage = "img/new00268.png";
constexpr const char* kTreasureTabImage = "1.7/wenzi/new00898.png";
constexpr const char* kMysticalTabImage = "1.7/wenzi/new00897.png";
constexpr const char* kTianBaoTabImage = "2.5/tianbao/new01215.png";

// Where things stand, in design units (the window is 480 x 320; points are lower-left corners
// unless said otherwise).
constexpr double kSlotEdge = 36;
// kSlotTop is the lower edge of the top row, not its upper one: slot 1 spans y 200 to 236.
constexpr double kSlotLeft = 150, kSlotTop = 200;      // slot button 1
constexpr double kColumnStep = 64, kRowStep = 62;
constexpr double kFrameEdge = 40;
constexpr double kHeadWidth = 44, kHeadHeight = 30;
// With a height of 30 a column head ends at y 247, 11 units above the top row, and drawConnectors
// fills that gap.
constexpr double kColumnHeadCentreY = 262;
constexpr double kRowHeadCentreX = 95;
constexpr double kNameFontSize = 12;
constexpr double kNameBelow = 8;                        // the name's centre under the slot
constexpr ZUSize kConnector{6, 14};                     // a column piece; a row piece lies across
// The height at twelve made slots; drawLife shows a twelfth of it, 10 units, for each made slot.
constexpr ZUSize kGauge{20, 120};
constexpr ZUPoint kGaugeAt{420, 90};
constexpr ZUPoint kLifeCaptionAt{430, 75};
constexpr ZUPoint kLifeValueAt{430, 60};
// The step is smaller than the glyph width, so neighbouring digits overlap by 0.9 units.
constexpr double kDigitWidth = 15.9, kDigitHeight = 20, kDigitStep = 15;
// Cast to uint8_t where it is used, so it must stay within 0 to 255.
constexpr double kCoverAlpha = 210;
constexpr double kHeadTextFontSize = 10;

// One fixed button of the window: at is its lower-left corner and size its extent, both in design
// units that addButtonAt scales.
struct Place {
    int tag;
    const char* image;
    ZUPoint at;
    ZUSize size;
};
constexpr ZUSize kSmallButton{40, 32};
constexpr ZUSize kTabButton{64, 36};

// Buttons count from 1, row by row, so the column is (button - 1) % 4 and the row (button - 1) /
// 4. Button 6 is column 1, row 1: x = 150 + 64 = 214 and y = 200 - 62 = 138.
double slotX(int button) { return kSlotLeft + kColumnStep * ((button - 1) % 4); }
double slotY(int button) { return kSlotTop - kRowStep * ((button - 1) / 4); }

// The button's own tag becomes its child tag, so it must be set before this call or the lookups by
// tag will miss the button.
std::shared_ptr<ZUButton> addButtonAt(ZUWindow& wnd, std::shared_ptr<ZUButton> button, ZUPoint at, ZUSize size) {
    button->setPosition(SX(at.x), SY(at.y));
    button->setContentSize({SX(size.width), SY(size.height)});
    wnd.addChild(button, 1, button->getTag());
    return button;
}

// Takes the centre of the image, unlike addButtonAt, which takes a corner. When the image gives no
// node, nothing is added and null comes back, so a missing picture leaves a gap and the rest of
// the board still gets built.
std::shared_ptr<ZUImage> addImage(ZUNode& parent, const char* path, int tag, ZUPoint centre, ZUSize size, int z = 0) {
    auto image = NewImageNode(path);
    if (!image) return nullptr;
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(SX(centre.x), SY(centre.y));
    image->setContentSize({SX(size.width), SY(size.height)});
    parent.addChild(image, z, tag);
    return image;
}

// The centre of a line's head.
ZUPoint headCentre(int line) {
    if (line <= 4) return {slotX(line) + kSlotEdge / 2, kColumnHeadCentreY};
    return {kRowHeadCentreX, slotY(4 * (line - 5) + 1) + kSlotEdge / 2};
}

int connectorTag(int line, int j) { return 100 + 10 * line + j; }

// Passes a null window on as a null button, which lets setLayerButtonLook be called without
// checking the window first.
std::shared_ptr<ZUButton> windowButton(const std::shared_ptr<ZUWindow>& wnd, int tag) {
    return wnd ? at<ZUButton>(wnd, tag) : nullptr;
}

std::shared_ptr<ZUButton> slotButton(const std::shared_ptr<ZUWindow>& wnd, int button) {
    return windowButton(wnd, kSlotButtonBase + button);
}

}  // namespace

// The position must be 1 to 12. It is a board position, not a button number: callers translate a
// button through their SlotOrder first.
bool isPositionMade(uint32_t flags, int position) {
    return getAndBit(flags, getLeftMoveBit(position - 1)) > 0;
}

LineSlots lineButtons(int line) {
    if (line >= 1 && line <= 4) return {{line, line + 4, line + 8, 0}, 3};
    if (line >= 5 && line <= 7) {
        const int first = 4 * (line - 5) + 1;
        return {{first, first + 1, first + 2, first + 3}, 4};
    }
    return {{0, 0, 0, 0}, 0};
}

LinesLit litLines(const SlotOrder& order, uint32_t flags, bool complete) {
    LinesLit lit{};
    for (int line = 1; line <= kLines; ++line) {
        // A complete layer ignores the flags, so the caller may pass those of another layer.
        if (complete) {
            lit[static_cast<size_t>(line)] = true;
            continue;
        }
        const LineSlots slots = lineButtons(line);
        // Starting from count > 0 keeps a line without slots unlit; starting from true would light
        // it.
        bool all = slots.count > 0;
        for (int j = 0; j < slots.count; ++j)
            all = all && isPositionMade(flags, order[static_cast<size_t>(slots.buttons[static_cast<size_t>(j)] - 1)]);
        lit[static_cast<size_t>(line)] = all;
    }
    return lit;
}

// Adds the parts that stay for the window's life. Names and the number node start empty and heads
// start unlit; the draw functions fill them in later by tag, so a tag changed here must change
// there too.
std::shared_ptr<ZUWindow> newBoardWindow(const BoardLook& look) {
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(look.tag);
    wnd->setContentSize({SX(480), SY(320)});
    if (const std::string title = RES(look.title); !title.empty()) wnd->setTitleWithImage(title);

    if (auto background = NewImageNode(kBackgroundImage)) {
        // 40 units shorter than the window. The caption is a child of the background and is
        // measured from its top edge, so without a background there is no caption either.
        background->setContentSize({wnd->getContentSize().width, SY(280)});
        wnd->addChild(background, 0, kBackgroundTag);
        if (auto caption = NewImageNode(look.caption)) {
            caption->setAnchorPoint(ANCHOR_CENTER);
            caption->setPosition(background->getContentSize().width / 2, background->getContentSize().height - SY(14));
            background->addChild(caption, 0, kCaptionTag);
        }
    }
    for (int line = 1; line <= kLines; ++line)
        addImage(*wnd, kUnlitHeadImage, kLineHeadBase + line, headCentre(line), {kHeadWidth, kHeadHeight}, 1);
    for (int button = 1; button <= kSlots; ++button) {
        // The frame is centred on the slot and is 40 wide against 36, so it shows 2 units on each
        // side.
        const ZUPoint centre{slotX(button) + kSlotEdge / 2, slotY(button) + kSlotEdge / 2};
        addImage(*wnd, kSlotFrameImage, kSlotFrameBase + button, centre, {kFrameEdge, kFrameEdge});
        auto slot = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
        slot->setTag(kSlotButtonBase + button);
        if (const std::string back = RES(ItemBack_Normal_ImagePath); !back.empty()) slot->setBackgroundImage(back);
        addButtonAt(*wnd, slot, {slotX(button), slotY(button)}, {kSlotEdge, kSlotEdge});
        // Created blank for each slot, because writeSlotName only changes a label that exists. Its
        // z of 2 puts it above the frames and buttons.
        auto name = newLabel("", kNameFontSize);
        name->setAnchorPoint(ANCHOR_CENTER);
        name->setPosition(SX(centre.x), SY(slotY(button) - kNameBelow));
        name->setColor(getColorGreen());
        name->setBackgroundColor(getColorBlackTransparent());
        wnd->addChild(name, 2, kSlotNameBase + button);
    }

    const Place buttons[] = {
        {kShopTag, kShopImage, {20, 14}, kSmallButton},
        {kHelpTag, kHelpImage, {70, 14}, kSmallButton},
        {kDownTag, kDownImage, {170, 14}, kSmallButton},
        {kUpTag, kUpImage, {270, 14}, kSmallButton},
        {kTreasureTabTag, kTreasureTabImage, {8, 232}, kTabButton},
        {kMysticalTabTag, kMysticalTabImage, {8, 188}, kTabButton},
        {kTianBaoTabTag, kTianBaoTabImage, {8, 144}, kTabButton},
    };
    for (const Place& place : buttons) {
        // A board without a shop has no node under tag 50, so a lookup of that button finds
        // nothing.
        if (place.tag == kShopTag && !look.shop) continue;
        addButtonAt(*wnd, newImageTitledButton(place.image, {}, place.tag), place.at, place.size);
    }
    if (look.bagImage) addButtonAt(*wnd, newImageTitledButton(look.bagImage, {}, kBagTag), {400, 14}, kSmallButton);
    addButtonAt(*wnd, newCloseButton(kCloseTag, {}), {446, 286}, {30, 30});
    // An empty holder 50 units wide at x 215 to 265, between the down button ending at 210 and the
    // up button starting at 270. drawLayerNumber replaces its content.
    auto number = ZUNode::node();
    number->setPosition(SX(215), SY(14));
    number->setContentSize({SX(50), SY(kSmallButton.height)});
    wnd->addChild(number, 1, kLayerNumberTag);
    return wnd;
}

// Sets both looks from scratch, for a board that has just been opened or given a new layer. The
// step functions touch only the button whose state can change.
void drawLayerButtons(const std::shared_ptr<ZUWindow>& wnd, uint32_t layer, uint32_t top, uint32_t highest) {
    setLayerButtonLook(windowButton(wnd, kUpTag), layer >= highest || layer >= top, false);
    setLayerButtonLook(windowButton(wnd, kDownTag), layer <= 1, true);
}

// The layer is a reference into the caller's state and is lowered before draw runs, so a callback
// reading that state sees the new layer. It is always drawn complete, since it now lies below the
// layer just shown.
void stepLayerDown(const std::shared_ptr<ZUWindow>& wnd, std::optional<uint32_t>& layer, uint32_t top,
                   const LayerDraw& draw) {
    if (!layer || *layer <= 1) return;
    layer = *layer - 1;
    if (*layer <= 1) setLayerButtonLook(windowButton(wnd, kDownTag), true, true);
    // Leaving the top layer makes going up possible again: from layer 5 with top 5 the board lands
    // on 4 and the up button loses its grey look.
    if (*layer < top) setLayerButtonLook(windowButton(wnd, kUpTag), false, false);
    draw(true);
}

// Unlike the way down, the new layer may be the unfinished one. From 3 with top 4 it becomes 4,
// the up button turns grey and draw(false) lets the flags decide. With top 13 and highest 12 the
// board stops at 12, which is still below top and so drawn complete.
bool stepLayerUp(const std::shared_ptr<ZUWindow>& wnd, std::optional<uint32_t>& layer, uint32_t top,
                 uint32_t highest, const LayerDraw& draw) {
    if (!layer || *layer >= highest || *layer >= top) return false;
    layer = *layer + 1;
    // From layer 1 to 2 this brings back the down button that was hidden at layer 1.
    if (*layer > 1) setLayerButtonLook(windowButton(wnd, kDownTag), false, true);
    if (*layer >= highest || *layer >= top) setLayerButtonLook(windowButton(wnd, kUpTag), true, false);
    draw(*layer < top);
    return true;
}

void setLayerButtonLook(const std::shared_ptr<ZUButton>& button, bool grey, bool hideWhenGrey) {
    if (!button) return;
    button->setButtonType(grey ? ZUButton::EnumBtnTypeAsh : ZUButton::EnumBtnType9Atlas);
    // Without hideWhenGrey the visibility is left untouched, so the up button stays in sight when
    // grey.
    if (hideWhenGrey) button->setIsVisible(!grey);
}

void drawLayerNumber(const std::shared_ptr<ZUWindow>& wnd, int64_t number) {
    NodePtr panel = find(wnd, kLayerNumberTag);
    if (!panel) return;
    // The old digits go first, so a redraw replaces the number instead of writing over it.
    panel->removeAllChildrenWithCleanup();
    std::vector<int> digits;  // lowest first
    int64_t n = number < 0 ? 0 : number;
    // The loop body runs at least once, so 0 still gives one digit; a negative number was already
    // raised to 0.
    do {
        digits.push_back(static_cast<int>(n % 10));
        n = getIntPart(static_cast<double>(n) / 10);
    } while (n > 0);
    auto group = ZUNode::node();
    // The last glyph needs its full width, the others only a step: 205 has three digits, so 2 x 15
    // + 15.9 = 45.9 units.
    const double width = SX(kDigitStep * static_cast<double>(digits.size() - 1) + kDigitWidth);
    group->setContentSize({width, SY(kDigitHeight)});
    group->setAnchorPoint(ANCHOR_CENTER);
    group->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    for (size_t j = 0; j < digits.size(); ++j) {
        auto glyph = NewImageNode(kDigitStrip);
        // The group joins the panel only after the loop, so a glyph that fails leaves the panel
        // empty rather than showing part of a number.
        if (!glyph) return;
        glyph->setRealRect({{SX(kDigitWidth * digits[j]), 0}, {SX(kDigitWidth), SY(kDigitHeight)}});
        glyph->setAnchorPoint(ANCHOR_RIGHT_BOTTOM);
        // Glyphs are placed by their right edge, going left from the lowest digit: for 205 the 5
        // ends at 45.9, the 0 at 30.9 and the 2 at 15.9.
        glyph->setPosition(width - SX(kDigitStep * static_cast<double>(j)), 0);
        group->addChild(glyph, 0, static_cast<int>(j));
    }
    panel->addChild(group);
}

void drawLineHeads(const std::shared_ptr<ZUWindow>& wnd, const LinesLit& lit,
                   const std::function<const TreasureEffectRecord*(int line)>& effectOf) {
    if (!wnd) return;
    for (int line = 1; line <= kLines; ++line) {
        auto head = at<ZUImage>(wnd, kLineHeadBase + line);
        if (!head) continue;
        const bool on = lit[static_cast<size_t>(line)];
        if (const std::string path = RES(on ? kLitHeadImage : kUnlitHeadImage); !path.empty()) head->setImage(path);
        // Cleared before the effect is looked up, so a line without an effect on this layer does
        // not keep the bonus of the layer shown before.
        head->removeAllChildrenWithCleanup();
        const TreasureEffectRecord* effect = effectOf ? effectOf(line) : nullptr;
        if (!effect) continue;
        const std::string colour = on ? "*3" : "*0";
        // The colour mark is repeated after the break so that both rows carry it: a lit line with
        // price 20 ends in "_*3+20".
        auto text = getItemTextNode(colour + effect->attribute + "_" + colour + "+" + std::to_string(effect->price), 0,
                                    F(kHeadTextFontSize));
        if (!text) continue;
        text->setAnchorPoint(ANCHOR_CENTER);
        text->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
        head->addChild(text);
    }
}

void drawConnectors(const std::shared_ptr<ZUWindow>& wnd, const LinesLit& lit) {
    if (!wnd) return;
    // Removes the pieces of every line, lit or not, as a line lit on the previous layer may be
    // unlit on this one. The range 0 to 3 covers both the column pieces (1 to 3) and the row
    // pieces (0 to 3).
    for (int line = 1; line <= kLines; ++line)
        for (int j = 0; j <= 3; ++j) wnd->removeChildByTag(connectorTag(line, j));
    for (int line = 1; line <= 4; ++line) {
        if (!lit[static_cast<size_t>(line)]) continue;
        const double x = slotX(line) + kSlotEdge / 2;
        // From the head down to the first slot, then between the slots of the column.
        const double tops[] = {kColumnHeadCentreY - kHeadHeight / 2, slotY(line), slotY(line + 4)};
        // Each piece fills the gap between a lower edge above and an upper edge below. In column 1
        // the first runs from 247 down to 236 (11 units), the next from 200 to 174 (26 units).
        const double bottoms[] = {slotY(line) + kSlotEdge, slotY(line + 4) + kSlotEdge, slotY(line + 8) + kSlotEdge};
        for (int j = 1; j <= 3; ++j) {
            const double top = tops[j - 1], bottom = bottoms[j - 1];
            addImage(*wnd, kColumnConnectorImage, connectorTag(line, j), {x, (top + bottom) / 2},
                     {kConnector.width, top - bottom});
        }
    }
    for (int line = 5; line <= kLines; ++line) {
        if (!lit[static_cast<size_t>(line)]) continue;
        const int first = 4 * (line - 5) + 1;
        const double y = slotY(first) + kSlotEdge / 2;
        // Piece 0 joins the head to the first slot: from 95 + 22 = 117 to 150, so 33 units wide.
        // The three others span the 28 units between slots, such as 186 to 214.
        const double headRight = kRowHeadCentreX + kHeadWidth / 2;
        addImage(*wnd, kRowConnectorImage, connectorTag(line, 0), {(headRight + slotX(first)) / 2, y},
                 {slotX(first) - headRight, kConnector.width});
        for (int j = 1; j <= 3; ++j) {
            const double left = slotX(first + j - 1) + kSlotEdge, right = slotX(first + j);
            addImage(*wnd, kRowConnectorImage, connectorTag(line, j), {(left + right) / 2, y}, {right - left, kConnector.width});
        }
    }
}

void drawLife(const std::shared_ptr<ZUWindow>& wnd, int count, int64_t sum, double fontSize) {
    if (!wnd) return;
    // Removed before the count is checked, so a layer with no made slot also loses the gauge of
    // the layer before.
    for (int tag : {kGaugeTag, kLifeCaptionTag, kLifeValueTag}) wnd->removeChildByTag(tag);
    if (count <= 0) return;
    if (auto gauge = NewImageNode(kGaugeImage)) {
        // Cuts the image to the made share, multiplying before dividing: 3 of 12 slots give 120 x
        // 3 / 12 = 30 units.
        gauge->setRealRect({{0, 0}, {SX(kGauge.width), SY(kGauge.height) * count / kSlots}});
        gauge->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        gauge->setPosition(SX(kGaugeAt.x), SY(kGaugeAt.y));
        wnd->addChild(gauge, 1, kGaugeTag);
    }
    auto caption = addLabel(*wnd, L("str5069"), fontSize, kLifeCaptionAt.x, kLifeCaptionAt.y, getColorGreen(), kLifeCaptionTag);
    caption->setAnchorPoint(ANCHOR_CENTER);
    auto value = addLabel(*wnd, "+" + std::to_string(sum), fontSize, kLifeValueAt.x, kLifeValueAt.y, getColorGreen(),
                          kLifeValueTag);
    value->setAnchorPoint(ANCHOR_CENTER);
}

// Each early return leaves both text and colour as they were. The formula's scrollId is the key of
// the formula type, and 0 there or in production1 counts as no name.
void writeSlotName(const std::shared_ptr<ZUWindow>& wnd, int button, const TreasureFormulaRecord* formula, int layer) {
    auto label = wnd ? at<ZULabel>(wnd, kSlotNameBase + button) : nullptr;
    const TableParser* tables = TableParser::getSingleton();
    if (!label || !formula || formula->scrollId == 0 || !tables) return;
    const FormulaTypeRecord* type = tables->getFormulaTypeByKey(formula->scrollId);
    if (!type || type->production1 == 0) return;
    if (layer >= 1) {
        label->setString(type->name);
    } else if (const ItemInfoRecord* product = tables->getItemInfoByKey(type->production1)) {
        label->setString(product->name);
    } else {
        return;
    }
    label->setColor(getColorGreen());
}

// An id of 7 asks for "item/7.jpg". If that does not resolve, the button keeps the picture it had.
void setSlotPicture(ZUButton& button, uint32_t photoId) {
    if (const std::string path = RES("item/" + std::to_string(photoId) + ".jpg"); !path.empty()) button.setTitleImage(path);
}

void addSlotCover(ZUButton& button) {
    // Keeps to one cover per button; a second would darken the slot further and share the same
    // tag.
    if (button.getChildByTag(kCoverTag)) return;
    auto cover = ZUNode::node();
    cover->setContentSize({SX(kSlotEdge), SY(kSlotEdge)});
    cover->setBackgroundColor({0, 0, 0, static_cast<uint8_t>(kCoverAlpha)});
    cover->setAnchorPoint(ANCHOR_CENTER);
    cover->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
    button.addChild(cover, 0, kCoverTag);
}

void removeSlotCover(ZUButton& button) { button.removeChildByTag(kCoverTag); }

// Does not look for an animation already under the tag, so a caller that redraws must remove the
// old one first, as drawMakingLife does.
void addSlotAnimation(ZUButton& button, int group, int tag, int z) {
    LookfaceParser* faces = LookfaceParser::getSingleton();
    auto animation = faces ? faces->getAnimationByIndex(group, group) : nullptr;
    if (!animation) return;
    animation->setAnchorPoint(ANCHOR_CENTER);
    animation->setPosition(button.getContentSize().width / 2, button.getContentSize().height / 2);
    button.addChild(animation, z, tag);
}

void showHelpPanel(const std::shared_ptr<ZUWindow>& wnd, double width, double height, const std::string& textKey) {
    if (!wnd) return;
    auto panel = FrameWindow::frameWnd();
    panel->setContentSize({SX(width), SY(height)});
    panel->setAnchorPoint(ANCHOR_CENTER);
    panel->setPosition(wnd->getContentSize().width / 2, wnd->getContentSize().height / 2);
    if (auto text = getItemTextNode(L(textKey), 0)) {
        text->setAnchorPoint(ANCHOR_CENTER);
        text->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
        panel->addChild(text);
    }
    // z 10 puts the panel above the board's own parts, which use 0 to 2. The panel is added even
    // when the text gives no node.
    wnd->addChild(panel, 10);
}

// Adds up separate entries of the same type: a pile of 5 and two items that do not pile give 7.
// Without a bag the count is 0.
int64_t bagCountOf(uint32_t itemType) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    if (!bag) return 0;
    int64_t count = 0;
    for (size_t i = 0; i < bag->ItemSize(); ++i) {
        const BagItem* item = bag->getItemInfo(i);
        if (!item || item->getIdType() != itemType) continue;
        count += item->isPileAble() ? item->getAmount() : 1;
    }
    return count;
}

void drawMakingSlots(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, const MakingBoard& board,
                     const ClickHandler& onClick) {
    if (!wnd) return;
    for (int i = 1; i <= kSlots; ++i) {
        auto button = slotButton(wnd, i);
        if (!button) continue;
        button->luaSetSelectorOnClicked(onClick);
        // Takes away the cover and halo of the layer shown before. The handler is bound before the
        // formula is checked, so a slot without a formula still answers clicks.
        button->removeAllChildrenWithCleanup();
        const TreasureFormulaRecord* formula = board.formulaAt(layer, kMakingOrder[static_cast<size_t>(i - 1)]);
        if (!formula) continue;
        setSlotPicture(*button, formula->photoId);
        // Looks at isMake only, not at the flags, so a slot already made can be covered here until
        // drawMakingLife takes the cover off.
        if (!board.isMake(formula->scrollId)) addSlotCover(*button);
    }
    drawMakingNames(wnd, layer, board);
}

void drawMakingHeads(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, uint32_t flags, bool complete,
                     const MakingBoard& board) {
    // The lambda holds references to the arguments, which is sound because drawLineHeads calls it
    // before returning and does not keep it.
    drawLineHeads(wnd, litLines(kMakingOrder, flags, complete), [&](int line) { return board.effectAt(layer, line); });
}

void drawMakingNames(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, const MakingBoard& board) {
    if (!wnd) return;
    for (int i = 1; i <= kSlots; ++i)
        writeSlotName(wnd, i, board.formulaAt(layer, kMakingOrder[static_cast<size_t>(i - 1)]), static_cast<int>(layer));
}

// Counts made slots and adds slotLife once for each. With flags 5, positions 1 and 3 are made
// (buttons 1 and 2); at 50 life per slot the label reads "+100" and the gauge is 20 units high.
void drawMakingLife(const std::shared_ptr<ZUWindow>& wnd, int64_t layer, uint32_t flags, bool complete,
                    const MakingBoard& board) {
    if (!wnd) return;
    int count = 0;
    int64_t sum = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (!complete && !isPositionMade(flags, kMakingOrder[static_cast<size_t>(i - 1)])) continue;
        ++count;
        sum += board.slotLife(layer);
        if (auto button = slotButton(wnd, i)) {
            removeSlotCover(*button);
            // The old halo goes first, so drawing the same layer again does not stack animations.
            button->removeChildByTag(kHaloTag);
            addSlotAnimation(*button, board.haloGroup, kHaloTag);
        }
    }
    drawLife(wnd, count, sum, board.lifeFontSize);
}

// Turns a clicked button's tag into a position; the range check must come before the table is
// indexed. Tag 30 is button 3, index 2, so position 6: it is returned on the top layer while bit 5
// of the flags is clear. Lower layers are refused whatever the flags say, as they are shown
// complete.
std::optional<int> makeablePosition(int tag, std::optional<uint32_t> layer, uint32_t flags, uint32_t top) {
    if (!layer || tag <= kSlotButtonBase || tag > kSlotButtonBase + kSlots) return std::nullopt;
    const int position = kMakingOrder[static_cast<size_t>(tag - kSlotButtonBase - 1)];
    if (isPositionMade(flags, position) || *layer < top) return std::nullopt;
    return position;
}

}  // namespace layered_board
