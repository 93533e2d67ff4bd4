/*
 * Helpers shared by the workshop's pages and the suit window, in three groups. The first reads the
 * bag and the hero and falls back to null or 0 when there is none. The second turns a quality
 * number into colours, words and level limits, with quality 10 handled apart from the tables. The
 * third builds nodes from design units, which SX, SY and F convert, and attaches them under fixed
 * tags by which callers find them again. Images and animations may fail to resolve, and the
 * builders then leave them out.
 */
#include "layer/equipment/workshop.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/kit/quality.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/item_images.h"
#include "layer/framework/look.h"

#include <array>

namespace workshop {

namespace {
// nColorTmp: the colour digits of qualities 4 to 9; quality 10 takes that of 9.
constexpr std::array<int, 6> kColourDigits = {10, 3, 4, 7, 6, 5};
constexpr std::array<int, 5> kCeilings = {30, 50, 70, 90, 150};  // qualities 5 to 9
constexpr int kTopQualityGlow = 1027;                              // the animation of quality 10
}  // namespace

// The bag keeps ownership of the item; callers get a plain pointer and must handle null.
const BagItem* bagItem(std::optional<uint32_t> id) {
    const ItemProcessor* bag = ItemProcessor::getSingleton();
    return bag && id ? bag->getItem(*id) : nullptr;
}

int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

int64_t heroMoney() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getMoney() : 0;
}

std::optional<int> colourDigit(int q) {
    // Quality 6 reads index 2 and gives 4. Quality 10 would read index 6, past the end, hence its
    // own case.
    if (q >= 4 && q <= 9) return kColourDigits[static_cast<size_t>(q - 4)];
    if (q == 10) return kColourDigits.back();
    return std::nullopt;
}

// Quality 8 gives "*6".
std::string colourMark(int q) {
    const auto digit = colourDigit(q);
    return digit ? "*" + std::to_string(*digit) : std::string();
}

std::string qualityWord(int q) {
    // Quality 4 gives str6211 and quality 9 gives str6216.
    if (q >= 4 && q <= 9) return L("str621" + std::to_string(q - 3));
    if (q == 10) return L("strke000080");
    return {};
}

std::string oneKeyWord(int q) {
    // Quality 5 gives str8176 and quality 9 gives str8180.
    if (q >= 5 && q <= 9) return L("str" + std::to_string(8171 + q));
    if (q == 10) return L("strke000073");
    return {};
}

// Quality 5 gives 30 and quality 9 gives 150. Quality 10 has no ceiling here, so callers must
// handle the empty result.
std::optional<int> levelCeiling(int q) {
    if (q >= 5 && q <= 9) return kCeilings[static_cast<size_t>(q - 5)];
    return std::nullopt;
}

// Reads the parent's size at the time of the call, so the parent must have its final size first; a
// later resize does not move the child.
void centreIn(ZUNode& parent, const NodePtr& child, int z, int tag) {
    if (!child) return;
    const ZUSize size = parent.getContentSize();
    child->setAnchorPoint(ANCHOR_CENTER);
    child->setPosition(size.width / 2, size.height / 2);
    parent.addChild(child, z, tag);
}

void putIcon(ZUNode& frame, uint32_t icon, int q) {
    // The old icon goes before the new one is loaded, so a picture that does not resolve leaves
    // the frame empty, not with the previous item's icon.
    frame.removeChildByTag(1);
    auto picture = ZUImage::imageWithFile("item/" + std::to_string(icon) + ".jpg");
    if (!picture) return;
    // Has to precede the glow, which is centred by this size.
    picture->setContentSize({SX(36), SY(36)});
    centreIn(frame, picture, 1, 1);
    NodePtr glow;
    if (q == 10) {
        if (LookfaceParser* looks = LookfaceParser::getSingleton()) glow = looks->getAnimationByIndex(kTopQualityGlow, kTopQualityGlow);
    } else {
        // Quality 5 asks for index 0 and quality 9 for index 4.
        glow = getQualityNode(q - 5);
    }
    // The glow is a child of the picture, not of the frame, so removing tag 1 on the next call
    // takes both away.
    centreIn(*picture, glow);
}

void setRichText(ZUNode& holder, const std::string& markup, double designFontSize) {
    // Clearing first keeps a single child with tag 1, the one richText() reads.
    holder.removeAllChildrenWithCleanup();
    auto text = getItemTextNode(markup, 0, F(designFontSize));
    text->setAnchorPoint({0.5, 0});
    holder.addChild(text, 0, 1);
}

std::string richText(const ZUNode& holder) {
    const NodePtr text = find(&holder, 1);
    return text ? text->displayText() : std::string();
}

std::shared_ptr<ZULabel> label(ZUNode& parent, int tag, const std::string& text, double designFontSize, double x,
                               double y, ZUPoint anchor) {
    auto l = ZULabel::labelWithStringFont(text, DEFAULT_FONT_NAME(), F(designFontSize));
    l->setAnchorPoint(anchor);
    l->setPosition(SX(x), SY(y));
    parent.addChild(l, 1, tag);
    return l;
}

std::shared_ptr<ZUImage> image(ZUNode& parent, int tag, const std::string& path, double x, double y) {
    auto picture = ZUImage::imageWithFile(path);
    // Callers that go on to use the picture must check for null; those that just place it can
    // ignore the result.
    if (!picture) return nullptr;
    picture->setAnchorPoint(ANCHOR_CENTER);
    picture->setPosition(SX(x), SY(y));
    parent.addChild(picture, 0, tag);
    return picture;
}

std::shared_ptr<ZUDragNode> frame(ZUNode& parent, int tag, double w, double h, double x, double y, int frameType) {
    auto node = ZUDragNode::node();
    node->setContentSize({SX(w), SY(h)});
    node->setPosition(SX(x), SY(y));
    node->setFrameType(frameType);
    node->setDragEnabled(false);
    parent.addChild(node, 0, tag);
    return node;
}

PageFrame newPageFrame() {
    PageFrame f;
    f.root = ZUDragNode::node();
    f.root->setContentSize({SX(480), SY(320)});
    f.root->setFrameType(ZUDragNode::EnumFrameTypeNone);
    f.root->setDragEnabled(false);
    // The root has no parent yet, so its tag is set directly, while the other nodes get theirs
    // when they are added.
    f.root->setTag(kRootTag);
    f.left = frame(*f.root, kLeftTag, 245, 250, 8, 30, ZUDragNode::EnumFrameTypeRound);
    f.box = ZUPageScrollBox::boxWithWidthHeight(SX(kBoxW), SY(kBoxH));
    f.box->setPosition(SX(5), SY(30));
    f.left->addChild(f.box, 0, kBoxTag);
    auto hint = ZUPageHint::hintWithType(ZUPageHint::EnumPgaeHintTypeHorizontal);
    // The hint is bound to the box, so the box is created first. The hint is not in the returned
    // struct and is reached by its tag.
    hint->setBoundPageScrollBox(f.box);
    hint->setPosition(SX(122), SY(12));
    f.left->addChild(hint, 0, kHintTag);
    f.right = frame(*f.root, kRightTag, 213, 250, 258, 30, ZUDragNode::EnumFrameTypeRound);
    return f;
}

void addItemBoxes(ZUNode& right, const std::string& labelText) {
    for (int box : {4, 5}) {
        // Box 4 takes the tags 11, 13 and 15, box 5 the tags 12, 14 and 16.
        const bool before = box == 4;
        auto cell = frame(right, box, 67, 84, before ? 12 : 134, 150, ZUDragNode::EnumFrameTypeListNormal);
        image(*cell, before ? 11 : 12, ItemBack_Normal_ImagePath, 33.5, 56);
        label(*cell, before ? 13 : 14, labelText, 12, 33.5, 20);
        label(*cell, before ? 15 : 16, labelText, 12, 33.5, 4);
    }
    image(right, 6, Img5058_ImagePath, 106, 192);
    image(right, 7, "img/img0015.png", 106, 140);
    image(right, 8, "img/img0015.png", 106, 62);
}

// Does nothing when the UI root, the parser or the animation is missing; the overlay given is then
// left as it was.
void playResultAnimation(Overlay& slot, int id) {
    ZUNode* root = runningUiRoot();
    LookfaceParser* looks = LookfaceParser::getSingleton();
    if (!root || !looks) return;
    auto effect = looks->getAnimationByIndex(id, id);
    if (!effect) return;
    effect->setAutoremoveOnComplete(true);
    const ZUSize size = root->getContentSize();
    effect->setAnchorPoint(ANCHOR_CENTER);
    effect->setPosition(size.width / 2, size.height / 2);
    slot.open(effect, kResultAnimationZ);
}

}  // namespace workshop
