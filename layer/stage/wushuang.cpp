// The official-seal panel (module `wushuang1`) and the unparalleled-token panel (module
// `wushuang`) that the instance window 2023 shows as its child 12007. Both are built anew from the
// record passed in and keep nothing.
//
// Tag paths below 12007: 5555 the touch catcher, 2 the frame with 333 the close button; seal panel
// 2-3 .. 2-18 (5 the seal picture, 7-10 attribute lines, 11 bar, 12 progress, 14 salary, 15
// upgrade, 16 salary button); token panel 2-3 .. 2-11 (6 tokens held, 7 bar, 9 progress, 10 claim).
#include "layer/stage/wushuang.h"

#include "host/sys/resources.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/stage/stage.h"

#include <algorithm>
#include <cstdio>

// Builds two panels from server records and sends the requests behind their buttons. Each
// initControl starts from the shared shell of panelFrame, fills the frame through the small add
// helpers in the frame's own 300 by 290 layout units, and returns the root for the caller to
// attach. Progress runs from the record's counts through progressFraction to addProgressBar and
// newFillBar. Button handlers capture nothing, so a record is needed only while its panel is being
// built. Pictures that fail to load are left out and the rest of the panel still appears.
LAYER_MODULE_NAMED(WushuangPanel, "wushuang");
LAYER_MODULE_NAMED(WushuangPanel, "wushuang1");

namespace {

constexpr uint32_t ACTION_GETUNPARA_AWARD = 49;
constexpr uint32_t ACTION_UP_CHOP = 51;
constexpr uint32_t kDailySalary = 1;
// Compared with the record's idItem; at this level the seal panel shows a full bar and its own
// text instead of the counts.
constexpr int32_t kTopSealLevel = 9;

// The x is fixed at 150, half the frame's width of 300, so callers choose only the height and the
// tag.
void addText(ZUNode& frame, const std::string& text, int tag, double y) { addLabel(frame, text, 12, 150, y, std::nullopt, tag); }

// Centre is in unscaled layout units, converted here by SX and SY. Returns null when the picture
// can't be made, so a caller that adds children to the result must test it first.
std::shared_ptr<ZUImage> addPicture(ZUNode& parent, const std::string& path, int tag, ZUPoint centre, double scale = 1) {
    auto image = NewImageNode(path);
    if (!image) return nullptr;
    image->setAnchorPoint(ANCHOR_CENTER);
    image->setPosition(SX(centre.x), SY(centre.y));
    image->setScale(scale);
    parent.addChild(image, 1, tag);
    return image;
}

std::shared_ptr<ZUButton> addButton(ZUNode& frame, const std::string& title, int tag, ZUPoint centre, ClickHandler handler) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTitle(title);
    b->setContentSize({SX(80), SY(28)});
    b->setAnchorPoint(ANCHOR_CENTER);
    b->setPosition(SX(centre.x), SY(centre.y));
    b->luaSetSelectorOnClicked(std::move(handler));
    frame.addChild(b, 2, tag);
    return b;
}

// The root 12007 with its touch catcher 5555 and the frame 2 with its close button 333.
std::pair<NodePtr, std::shared_ptr<ZUDragNode>> panelFrame() {
    // Returns both nodes: the caller fills the frame, but hands on the root, which holds the frame
    // as a child.
    auto root = newPanel(12007, 480, 320, ZUDragNode::EnumFrameTypeNone);
    root->setBackgroundColor({0, 0, 0, 180});
    auto catcher = ZUWindow::window();
    catcher->setContentSize({SX(480), SY(320)});
    catcher->setFrameVisibled(false);
    catcher->setBackButtonVisibled(false);
    catcher->setCloseButtonVisibled(false);
    // A touch beside the frame must not close the panel; closing goes through button 333, for both
    // panels.
    catcher->setAutoCloseOnTouchSpace(false);
    root->addChild(catcher, 0, 5555);
    auto frame = newPanel(2, 300, 290, ZUDragNode::EnumFrameTyperedwindowstip);
    frame->setAnchorPoint(ANCHOR_CENTER);
    frame->setPosition(SX(240), SY(160));
    root->addChild(frame, 1, 2);
    auto close = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
    if (const std::string p = RES("img/new00123.png"); !p.empty()) close->setBackgroundImage(p);
    close->setContentSize({SX(24), SY(24)});
    close->setTouchRectScale(4);
    close->setPosition(SX(270), SY(260));
    close->luaSetSelectorOnClicked([](int) { wushuang1_closed(); });
    // Order 3 puts the button above the pictures at 1 and the text buttons at 2.
    frame->addChild(close, 3, 333);
    return {root, frame};
}

// Pads n with zeros to at least the given digits: stem "2.0/weapons/new010", n 4 and two digits
// give "2.0/weapons/new01004.pn". A wider n is not cut, and a result over 63 characters would be
// truncated.
std::string fileNumber(const char* stem, int n, int digits, const char* ending) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%0*d%s", stem, digits, n, ending);
    return buf;
}

}  // namespace

double progressFraction(int64_t have, int64_t need) {
    // Keeps the division below from meeting a zero need: with nothing required, any positive count
    // is full and zero is empty.
    if (need <= 0) return have > 0 ? 1 : 0;
    // The casts avoid integer division, which would drop the fraction: 30 of 120 gives 0.25, while
    // 150 of 120 is held at 1.
    return std::clamp(static_cast<double>(have) / static_cast<double>(need), 0.0, 1.0);
}

// Without a size the back keeps the picture's own. Returns null unless both pictures load, so
// there is never a back without its fill.
std::shared_ptr<ZUImage> newFillBar(const std::string& back, const std::string& fill, std::optional<ZUSize> size,
                                    double fraction) {
    auto b = NewImageNode(back);
    auto f = NewImageNode(fill);
    if (!b || !f) return nullptr;
    if (size) b->setContentSize({SX(size->width), SY(size->height)});
    // Read after the resize and already in scaled units, so the fill's width is not passed through
    // SX again. A 200-unit bar at 0.25 shows a fill 50 units wide, starting at the left edge.
    const ZUSize at = b->getContentSize();
    // The fill never runs past the back, whatever the counts.
    f->setRealRect({{0, 0}, {at.width * std::clamp(fraction, 0.0, 1.0), at.height}});
    f->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    f->setPosition(0, 0);
    b->addChild(f, 1, 1);
    return b;
}

void addProgressBar(ZUNode& frame, int tag, double y, double fraction) {
    auto back = newFillBar("2.0/battle/new00957.pn", "2.0/battle/new00956.pn", ZUSize{200, 14}, fraction);
    if (!back) return;
    back->setAnchorPoint(ANCHOR_CENTER);
    back->setPosition(SX(150), SY(y));
    frame.addChild(back, 1, tag);
}

// An absent kind counts as 0 and so takes the default text, as does any kind not listed.
std::string wushuang1_getgenre(std::optional<int32_t> kind) {
    switch (kind.value_or(0)) {
        case 4111: return L("str21136");
        case 4571: return L("str21137");
        case 4551: return L("str21138");
        case 4973: return L("str21139");
        default: return L("str21135");
    }
}

// The three senders only send; none of them changes the panel or waits for a reply.
void wushuang1_uplev() { Request(_MSG_INSTANCE, ACTION_UP_CHOP).send(); }
void wushuang1_getward() { Request(_MSG_USERINFO, USERINFO_EVERYAWARD_UPDATA_GIFT).u8(kDailySalary).send(); }
void wushuang_getward() { Request(_MSG_INSTANCE, ACTION_GETUNPARA_AWARD).send(); }

NodePtr wushuang1::initControl(const stguanyin_countAward& r) {
    auto [root, frame] = panelFrame();
    addPicture(*frame, "kernal/redtop.png", 3, {150, 288});
    addPicture(*frame, "2.0/battle/new00954.pn", 4, {150, 265});
    // Level 0 or below shows the bare seal picture, with no layers on it.
    if (auto seal = addPicture(*frame, "2.0/weapons/new00971.pn", 5, {60, 215}, 0.45); seal && r.idItem > 0) {
        const ZUSize s = seal->getContentSize();
        const ZUPoint middle{s.width / 2, s.height / 2};
        const int level = r.idItem;
        // The level picks the file numbers: level 3 gives new00963, new01006 and new01060. Each
        // offset belongs to its own picture series, so they can't be merged.
        const std::pair<std::string, double> layers[] = {
            {fileNumber("2.0/battle/new009", 60 + level, 2, ".pn"), 2.5},
            {fileNumber("2.0/weapons/new010", 3 + level, 2, ".pn"), 2.5},
            {fileNumber("2.0/battle/new010", 57 + level, 2, ".pn"), 2},
        };
        for (const auto& [path, scale] : layers)
            if (auto image = NewImageNode(path)) {
                image->setAnchorPoint(ANCHOR_CENTER);
                // The middle comes from the seal's content size, already in node units; SX and SY
                // here would scale it twice.
                image->setPosition(middle);
                image->setScale(scale);
                seal->addChild(image);
            }
    }
    addText(*frame, L("str21120"), 6, 240);
    // Four attribute lines; a record with fewer entries leaves the missing lines empty.
    for (int i = 0; i < 4; ++i) {
        const size_t at = static_cast<size_t>(i);
        const std::string line = at < r.guanyin_name.size()
                                     ? wushuang1_getgenre(r.guanyin_name[at].nAttrType) + std::to_string(r.guanyin_name[at].nAttrData)
                                     : std::string();
        // Lines step down by 16 from 225 to 177 and take tags 7 to 10. Labels are added even when
        // empty, so these tags always exist.
        addLabel(*frame, line, 12, 190, 225 - 16 * i, std::nullopt, 7 + i);
    }
    addText(*frame, L("str21130") + std::to_string(r.NowPass), 18, 150);
    const bool top = r.idItem == kTopSealLevel;
    addProgressBar(*frame, 11, 132, top ? 1.0 : progressFraction(r.NowPass, r.UpNeedNumber));
    std::string progress;
    // The top level is tested first, so its text wins whatever the counts say. Otherwise 30 of 120
    // reports 90 missing; an exact match already counts as reached. The subtraction is done in 64
    // bits so that it can't overflow.
    if (top)
        progress = L("str21160");
    else if (r.UpNeedNumber > r.NowPass)
        progress = L("str21125") + std::to_string(int64_t{r.UpNeedNumber} - r.NowPass) + L("str21142");
    else
        progress = L("str21147");
    addText(*frame, progress, 12, 114);
    addPicture(*frame, "guoguan/new00757.png", 13, {40, 90});
    addText(*frame, L("str21126") + std::to_string(r.ChopSalary) + L("str21148"), 14, 90);
    addButton(*frame, L("str21129"), 15, {90, 55}, [](int) { wushuang1_uplev(); });
    addButton(*frame, L("str21127"), 16, {210, 55}, [](int) { wushuang1_getward(); });
    addText(*frame, L("str21128"), 17, 25);
    return root;
}

NodePtr wushuang::initControl(const stwushuangAward& r) {
    auto [root, frame] = panelFrame();
    addPicture(*frame, "kernal/redtop.png", 3, {150, 288});
    // The coin is a child of the token picture, so without the token it is not tried.
    if (auto token = addPicture(*frame, "2.0/weapons/new00971.pn", 4, {150, 230}, 0.45))
        if (auto coin = NewImageNode("2.0/battle/new00960.pn")) {
            coin->setAnchorPoint(ANCHOR_CENTER);
            coin->setPosition(token->getContentSize().width / 2, token->getContentSize().height / 2);
            coin->setScale(2.1);
            token->addChild(coin);
        }
    addPicture(*frame, "2.0/battle/new00959.pn", 5, {150, 185});
    addText(*frame, L("str21131") + std::to_string(r.NowNumber) + L("str21141"), 6, 165);
    addProgressBar(*frame, 7, 145, progressFraction(r.NowNumber, r.NextNumer));
    addPicture(*frame, "img/2001008.png", 8, {40, 120});
    // With 40 held and 100 needed the text names 60 missing and the award that follows; at or
    // above the need it switches to the other text.
    const std::string progress =
        r.NextNumer > r.NowNumber ? L("str21132") + std::to_string(int64_t{r.NextNumer} - r.NowNumber) + L("str21143") +
                                        std::to_string(r.NextAward) + L("str21140")
                                  : L("str21146");
    addText(*frame, progress, 9, 120);
    addButton(*frame, L("str21134"), 10, {150, 70}, [](int) { wushuang_getward(); });
    addText(*frame, L("str21133"), 11, 30);
    return root;
}
