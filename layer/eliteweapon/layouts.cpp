/*
 * Builds the node trees of the elite weapon pages, the material bag window and the rows and cells
 * that fill them. The helpers in the anonymous namespace make a node and pass it to place for tag,
 * anchor and position; the initControl builders then join the nodes with attach. A null node
 * passes through both without a check at the call site, so a builder reads as a flat list.
 * Coordinates are design units relative to the parent chosen later in attach. No state is kept
 * between calls. Other code finds the nodes by tag path, so changing a tag or a parent breaks
 * those paths.
 */
#include "layer/eliteweapon/layouts.h"

#include "host/kit/table_box.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <string>

LAYER_MODULE(ShadowFlare1);
LAYER_MODULE(ShadowFlare2);
LAYER_MODULE(ShadowFlare3);
LAYER_MODULE(ShadowFlare4);
LAYER_MODULE(ShadowFlare5);
LAYER_MODULE(ShadowFlare6);

namespace {

// Placeholder for labels filled in later. Its exact text is checked by the layout tests, so the
// two spaces must stay two.
constexpr const char* kBlank = "  ";

// Puts a node at a design point with an anchor and tag.
template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> n, int tag, double x, double y, ZUPoint anchor = ANCHOR_LEFT_BOTTOM) {
    // A null node, as from a picture that did not resolve, is handed back unchanged, which lets
    // the factories wrap their result without testing it.
    if (!n) return n;
    n->setTag(tag);
    n->setAnchorPoint(anchor);
    n->setPosition(AUTO_POS(x, y));
    return n;
}

// Attaches child to parent when both exist.
void attach(const NodePtr& parent, const NodePtr& child) {
    // A child whose parent is null stays unattached and is freed when the builder's local pointer
    // goes out of scope.
    if (parent && child) parent->addChild(child);
}

// The panel is anchored at its lower left corner, so children placed in it count from the point
// given here. Dragging is switched off because the node serves only as a frame.
std::shared_ptr<ZUDragNode> panel(int tag, double x, double y, double w, double h, int frame) {
    auto n = ZUDragNode::node();
    n->setFrameVisibled(true);
    n->setDragEnabled(false);
    n->setFrameType(frame);
    n->setContentSize(AUTO_SIZE(w, h));
    return place(n, tag, x, y);
}

// The default anchor is the centre, unlike panels, labels and boxes, which sit by their lower left
// corner. Fill pictures pass the corner explicitly so that they start at their parent's origin.
std::shared_ptr<ZUImage> image(const char* path, int tag, double x, double y, ZUPoint anchor = ANCHOR_CENTER) {
    return place(ZUImage::imageWithFile(path), tag, x, y, anchor);
}

// The font size goes through F as the position goes through AUTO_POS, so callers give plain design
// numbers for both.
std::shared_ptr<ZULabel> label(const std::string& text, int tag, double x, double y, double size = 12,
                               ZUPoint anchor = ANCHOR_LEFT_BOTTOM) {
    return place(ZULabel::labelWithStringFont(text, DEFAULT_FONT_NAME(), F(size)), tag, x, y, anchor);
}

// A nine-slice button with a title text.
std::shared_ptr<ZUButton> textButton(const std::string& title, int tag, double x, double y, double w = 80,
                                     double h = 26) {
    // Needs no picture file, so it exists even where a resource pack lacks the images; the point
    // given is its centre.
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setTitleFontSize(F(12));
    b->setContentSize(AUTO_SIZE(w, h));
    return place(b, tag, x, y, ANCHOR_CENTER);
}

// A plain-picture button; each picture set only when it resolves.
std::shared_ptr<ZUButton> imageButton(int tag, double x, double y, double w, double h, const char* background,
                                      const char* title = nullptr, const char* selected = nullptr) {
    auto b = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    b->setContentSize(AUTO_SIZE(w, h));
    // The three pictures are looked up separately: a path that is null or does not resolve leaves
    // only its own slot unset, and the others are still applied.
    if (background)
        if (const std::string p = RES(background); !p.empty()) b->setBackgroundImage(p);
    if (title)
        if (const std::string p = RES(title); !p.empty()) b->setTitleImage(p);
    if (selected)
        if (const std::string p = RES(selected); !p.empty()) b->setSelectedImage(p);
    return place(b, tag, x, y, ANCHOR_CENTER);
}

// The scaled size is given twice, to the factory and as content size; keep the two equal, since
// the tests read the content size.
std::shared_ptr<ZUListBox> listBox(int tag, double x, double y, double w, double h) {
    auto l = ZUListBox::boxWithWidthHeight(AUTO_W(w), AUTO_H(h));
    l->setContentSize(AUTO_SIZE(w, h));
    return place(l, tag, x, y);
}

std::shared_ptr<ZUTextBox> textBox(int tag, double x, double y, double w, double h) {
    auto t = ZUTextBox::boxWithWidthHeight(AUTO_W(w), AUTO_H(h));
    t->setContentSize(AUTO_SIZE(w, h));
    t->setText("");
    return place(t, tag, x, y);
}

}  // namespace

// Builds the weapon page as two panels side by side, 12 to 232 and 240 to 468 across the 480 units
// of the root. All nodes are made first and joined afterwards, so the lower block only describes
// the hierarchy.
NodePtr ShadowFlare1::initControl() {
    auto root = panel(1, 0, 0, 480, 320, ZUDragNode::EnumFrameTypeNone);
    auto weapon = panel(2, 12, 20, 220, 260, ZUDragNode::EnumFrameTypeTip2);
    // There is no background here; the picture is passed as the title image.
    auto help = imageButton(4, 205, 240, 20, 20, nullptr, "img/new00875.png");
    auto level = label(L("strtul00033"), 5, 110, 235, 12, ANCHOR_CENTER);
    auto back = image("2.8/bagua/new00281.png", 20, 110, 130);
    auto picture = image("2.8/shenbing/new02831.png", 21, 110, 150);
    auto caption = image("2.8/bagua/new00283.png", 22, 60, 30);

    auto detail = panel(3, 240, 20, 228, 260, ZUDragNode::EnumFrameTypeTip2);
    auto bar1 = image("img/img0015.png", 7, 114, 232);
    auto bar2 = image("img/img0015.png", 8, 114, 112);
    auto heading = label(L("strtul00017"), 9, 14, 238);
    // Spans 160 to 230 in height, room for five of the 14-unit rows that ShadowFlare5 builds.
    auto attributes = listBox(10, 14, 160, 200, 70);
    auto skillFrame = image("img/new00002.png", 11, 36, 130);
    auto skillIcon = image("img/new00002.png", 19, 23, 23);
    auto skillText = textBox(12, 64, 105, 150, 55);
    auto lower = label(L("strtul00019"), 13, 14, 96);
    // Covers nearly the same area as the cost list with tag 18: this one reaches from 28 to 92,
    // that one from 32 to 92. Both are built and neither is hidden here, so whoever fills the page
    // has to choose which one shows.
    auto conditions = listBox(14, 14, 28, 200, 64);
    auto button = textButton(L("strtul00027"), 15, 114, 16);
    auto expBar = image("img/new00647.png", 16, 114, 150);
    // Placed at the origin of the bar it is attached to, so it follows when the bar moves.
    auto expFill = image("img/new00646.png", 17, 0, 0, ANCHOR_LEFT_BOTTOM);
    auto costs = listBox(18, 14, 32, 200, 60);

    attach(root, weapon);
    attach(weapon, back);
    attach(weapon, picture);
    attach(weapon, help);
    attach(weapon, level);
    attach(weapon, caption);
    attach(root, detail);
    attach(detail, bar1);
    attach(detail, bar2);
    attach(detail, heading);
    attach(detail, attributes);
    attach(detail, skillFrame);
    // The icon hangs below the frame, so its point 23, 23 counts from the frame's corner, and
    // moving the frame moves both.
    attach(skillFrame, skillIcon);
    attach(detail, skillText);
    attach(detail, lower);
    attach(detail, conditions);
    attach(detail, button);
    attach(detail, expBar);
    attach(expBar, expFill);
    attach(detail, costs);
    return root;
}

// Builds the smelting page in two columns: the silver side with its orb, bar and button is centred
// on x 110, the ingot side on x 360. The top row pairs icons with blank labels for the three
// stocks.
NodePtr ShadowFlare2::initControl() {
    auto root = panel(1, 0, 0, 480, 320, ZUDragNode::EnumFrameTypeNone);
    auto back = image("2.8/bagua/new28006.png", 2, 240, 150);
    auto back2 = image("2.6/numone/new01257.png", 3, 240, 20);
    auto silverFurnace = image("2.8/bagua/new28004.png", 4, 110, 170);
    auto ingotFurnace = image("2.8/bagua/new28005.png", 5, 360, 170);
    auto orbFrame = image("2.8/bagua/new28001.png", 6, 110, 130);
    // The orb is always made; it takes its tag, size and picture only when its picture resolves.
    auto orb = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES("2.8/bagua/new28002.png"); !p.empty()) {
        orb->setBackgroundImage(p);
        orb->setContentSize(AUTO_SIZE(35, 35));
        // Only here does the orb receive tag 7, so when its picture is missing the paths 1-6-7 and
        // 1-6-7-8 find nothing, although the button itself is still attached to the frame.
        place(orb, 7, 22, 22);
    }
    auto orbFill = image("2.8/bagua/new28003.png", 8, 0, 0, ANCHOR_LEFT_BOTTOM);
    // A child of the frame, not of the orb, so it remains reachable when the orb has no tag. The
    // bag window differs: there the percent label hangs below the gauge's back picture.
    auto percent = label(kBlank, 9, 22, 22, 10, ANCHOR_CENTER);
    auto orbCaption = label(L("strtul00030"), 10, 110, 100, 12, ANCHOR_CENTER);
    auto silver = textButton(L("strtul00021"), 11, 110, 55);
    auto ingot = textButton(L("strtul00022"), 12, 360, 55);
    auto hint = textBox(13, 20, 8, 260, 15);
    auto ingotCaption = label(kBlank, 14, 330, 35, 10);
    auto note = label(L("strtul00031"), 15, 300, 8, 10);
    auto bar = image("2.0/battle/new00957.png", 16, 110, 85);
    auto barFill = image("2.0/battle/new00956.png", 17, 0, 0, ANCHOR_LEFT_BOTTOM);
    auto priceIcon = image("img/2001008.png", 18, 350, 80);
    auto price = label(kBlank, 19, 362, 80, 12, ANCHOR_CENTER);
    auto title = image("2.8/bagua/new00286.png", 20, 240, 300);
    auto silverIcon = image("img/2001001.png", 21, 20, 270);
    auto silverCount = label(kBlank, 22, 35, 270);
    auto ingotIcon = image("img/2001008.png", 23, 60, 270);
    auto ingots = label(kBlank, 24, 75, 270);
    auto ironIcon = image("2.8/bagua/new28008.png", 25, 190, 270);
    auto iron = label(kBlank, 26, 205, 270);
    auto speedUp = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    speedUp->setContentSize(AUTO_SIZE(80, 26));
    if (const std::string p = RES("img/new00705.pn"); !p.empty()) speedUp->setTitleImage(p);
    // Sits at the same height as the smelting bar, to its right.
    place(speedUp, 27, 200, 85, ANCHOR_CENTER);

    attach(root, back);
    attach(root, back2);
    attach(root, silverFurnace);
    attach(root, ingotFurnace);
    attach(root, orbFrame);
    attach(orbFrame, orb);
    attach(orb, orbFill);
    attach(orbFrame, percent);
    attach(root, orbCaption);
    attach(root, silver);
    attach(root, ingot);
    attach(root, hint);
    attach(root, ingotCaption);
    attach(root, note);
    attach(root, bar);
    attach(bar, barFill);
    attach(root, priceIcon);
    attach(root, price);
    attach(root, title);
    attach(root, silverIcon);
    attach(root, silverCount);
    attach(root, ingotIcon);
    attach(root, ingots);
    attach(root, ironIcon);
    attach(root, iron);
    attach(root, speedUp);
    return root;
}

// Returns a whole window instead of a page root, so paths into it start at the panel's tag 2. The
// window covers the full 480 by 320, while the visible panel takes 300 by 280 in the middle.
std::shared_ptr<ZUWindow> ShadowFlare3::initControl() {
    auto window = ZUWindow::window();
    window->setTag(kBagWindowTag);
    window->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    window->setPosition(0, 0);
    window->setContentSize(AUTO_SIZE(480, 320));
    window->luaSetSelectorOnClose([] { ShadowFlare3::releaseControl(); });

    auto root = panel(2, 90, 20, 300, 280, ZUDragNode::EnumFrameTypeRound);
    auto pageLabel = label(" ", 1, 90, 30, 12, ANCHOR_CENTER);
    auto title = label(L("strtul00030"), 3, 150, 262, 14, ANCHOR_CENTER);
    auto close = imageButton(4, 285, 265, 30, 30, "kernal/close-normal.png", nullptr, "kernal/close-selected.png");
    // The 192 units are four cells of 48, the grid that the material bag lays out. The box has no
    // table yet; createBagTable adds the pages, so the page count is 0 until then.
    auto grid = ZUTableBox::boxWithWidthHeight(AUTO_W(192), AUTO_H(192));
    grid->setContentSize(AUTO_SIZE(192, 192));
    place(grid, 5, 10, 50);
    auto enter = textButton(L("strtul00034"), 6, 250, 30);
    auto gaugeFrame = image("2.8/bagua/new28001.png", 8, 250, 200);
    auto gaugeBack = image("2.8/bagua/new28002.png", 9, 0, 0, ANCHOR_LEFT_BOTTOM);
    auto gaugeFill = image("2.8/bagua/new28003.png", 13, 0, 0, ANCHOR_LEFT_BOTTOM);
    // Centred at 17, 17, about the middle of the 35-unit gauge.
    auto gaugePercent = label(kBlank, 7, 17, 17, 10, ANCHOR_CENTER);
    auto caption = label(L("strtul00035"), 10, 210, 120, 11);
    auto caption2 = label(L("strtul00036"), 11, 210, 100, 11);
    // The gauge drawing sets this same position again whenever it writes the count, so a move has
    // to be made in both places.
    auto value = label(kBlank, 12, 158, 50, 11);

    attach(window, root);
    attach(root, pageLabel);
    attach(root, title);
    attach(root, close);
    attach(root, grid);
    attach(root, enter);
    attach(root, gaugeFrame);
    attach(gaugeFrame, gaugeBack);
    attach(gaugeBack, gaugeFill);
    attach(gaugeBack, gaugePercent);
    attach(root, caption);
    attach(root, caption2);
    attach(root, value);
    return window;
}

// One cell of the bag. The amount is a child of the button, not of the root, because the bag gives
// the button a new tag when it fills the cell and then reaches the amount through the button.
NodePtr ShadowFlare4::initControl() {
    auto root = panel(1, 0, 0, 48, 48, ZUDragNode::EnumFrameTypeNone);
    auto button = imageButton(2, 24, 24, 46, 46, "img/new00002.png");
    // Anchored at the right, so a longer number grows to the left and stays inside the cell.
    auto amount = label(kBlank, 3, 44, 2, 9, ANCHOR_RIGHT_BOTTOM);
    attach(root, button);
    attach(button, amount);
    return root;
}

// The labels form two pairs, starting at 0 and 10 and again at 100 and 110, so one row holds two
// entries side by side.
NodePtr ShadowFlare5::initControl() {
    auto root = panel(1, 0, 0, 200, 14, ZUDragNode::EnumFrameTypeNone);
    attach(root, label(kBlank, 2, 0, 0, 10));
    attach(root, label(kBlank, 3, 10, 0, 10));
    attach(root, label(kBlank, 4, 100, 0, 10));
    attach(root, label(kBlank, 5, 110, 0, 10));
    return root;
}

NodePtr ShadowFlare6::initControl(std::optional<int> form) {
    // An empty optional compares unequal to 2, so a call without a form gets the short row. Form 2
    // gives height 24 and middle 12; form 1, 3 or none gives 16 and 8.
    const double height = form == 2 ? 24 : 16;
    const double middle = height / 2;
    auto root = panel(1, 0, 0, 200, height, ZUDragNode::EnumFrameTypeNone);
    attach(root, image("img/2001001.png", 2, 10, middle));
    // The anchor is the left edge at half height, so text of any length starts at 24 and stays
    // centred on the icon's line.
    attach(root, label(kBlank, 3, 24, middle, 10, {0, 0.5}));
    attach(root, label(kBlank, 4, 150, middle, 10, {0, 0.5}));
    return root;
}
