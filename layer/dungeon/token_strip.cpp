// The token and seal strip of window 2023 (2023001 to 2023008), the elite window's token bar,
// the two panel requests, the panels' place in the window and their close.
#include "layer/dungeon/game_copy_controller.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "layer/dungeon/dungeon.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/stage/stage.h"

#include <algorithm>

namespace {

constexpr int kStripVersion = 340;
constexpr int kSealLevel = 27;
constexpr int kTokenFillTag = 2023001, kTokenLabelTag = 2023002, kSealFillTag = 2023003, kSealLabelTag = 2023004;
constexpr int kTokenBackTag = 2023007, kSealBackTag = 2023008;
// The elite bar's parts on the elite stage node; the count label's tag is the one guides know.
constexpr int kEliteBarTag = 20500, kEliteCountTag = 20501, kElitePictureTag = 20502, kEliteIconTag = 20503,
              kEliteTouchTag = 20504;
constexpr const char* kFill = "2.0/battle/new00956.png";
constexpr const char* kBack = "2.0/battle/new00957.png";
constexpr const char* kTokenIcon = "2.0/battle/new00958.png";
constexpr const char* kTokenPicture = "img/2001008.png";
constexpr const char* kSealIcon = "2.0/battle/new00955.png";
constexpr const char* kSealPicture = "2.0/battle/new00969.png";
constexpr double kBarW = 100, kBarH = 12;
constexpr ZUColor kGreen{0, 255, 0, 255};

GameCopyController* ctl() { return copyController(); }

// Count over need, at most 1; with no need, empty while the count is 0 and full above it.
double fractionOf(int64_t count, int64_t need) {
    if (need == 0) return count > 0 ? 1 : 0;
    return std::clamp(static_cast<double>(count) / static_cast<double>(need), 0.0, 1.0);
}

// Shows the left part of a fill image, the fraction of the background's width, at full height.
void cropFill(ZUNode& parent, int fillTag, int backTag, double fraction) {
    NodePtr back = find(&parent, backTag);
    auto fill = find<ZUImage>(&parent, fillTag);
    if (!back || !fill) return;
    const ZUSize size = back->getContentSize();
    fill->setImage(RES(kFill));
    fill->setRealRect({{0, 0}, {size.width * fraction, size.height}});
}

// Centres a label horizontally over a bar background, at the background's height.
void centreOver(ZUNode& parent, int labelTag, int backTag) {
    NodePtr back = find(&parent, backTag);
    NodePtr label = find(&parent, labelTag);
    if (!back || !label) return;
    label->setAnchorPoint({0.5, 0});
    label->setPosition(back->getPosition().x + back->getContentSize().width / 2, back->getPosition().y);
}

// One line of the strip: icon, bar background and fill (shown whole), empty label, picture and an
// invisible button over the line.
void addStripLine(ZUWindow& wnd, double x, double y, const char* icon, int backTag, int fillTag, int labelTag,
                  const char* picture, double pictureScale, double touchW, ClickHandler onTouch) {
    addImageAt(wnd, icon, 0, {x, y - 6}, {24, 24});
    addImageAt(wnd, kBack, backTag, {x + 28, y}, {kBarW, kBarH});
    addImageAt(wnd, kFill, fillTag, {x + 28, y}, {kBarW, kBarH});
    addLabel(wnd, "", 11, x + 28 + kBarW / 2, y, std::nullopt, labelTag);
    if (auto p = addImageAt(wnd, picture, 0, {x + 32 + kBarW, y - 6}, {24, 24})) p->setScale(pictureScale);
    auto touch = newTouchArea(touchW, 30, 0, std::move(onTouch));
    touch->setPosition(SX(x), SY(y - 9));
    wnd.addChild(touch, 3);
}

}  // namespace

// ---- the strip

bool GameCopyController::addTokenStrip(ZUWindow& wnd) {
    if (!(m_InstanceType == kStoryInstance || m_bIsAutoFindLoad) || m_wushuang_mowang_mark == 1) return true;
    // A main-story or demon window on the scene already: this build gives no window.
    if (uiFind(kStoryStageNodePath)) return false;
    addStripLine(wnd, 40, 14, kTokenIcon, kTokenBackTag, kTokenFillTag, kTokenLabelTag, kTokenPicture, 1, 120,
                 on<&GameCopyController::onClickWushuangBtn>());
    addStripLine(wnd, 260, 14, kSealIcon, kSealBackTag, kSealFillTag, kSealLabelTag, kSealPicture, 0.4, 125,
                 on<&GameCopyController::onClickguanyinBtn>());
    return true;
}

void GameCopyController::fillTokenStrip(int32_t tokens, int32_t tokensNeeded, int32_t seals, int32_t sealsNeeded, uint8_t openFlag) {
    std::shared_ptr<ZUWindow> wnd = copyWindow();
    if (!wnd) return;
    wushuang_new(tokens, tokensNeeded);
    if (RES(kFill).empty()) return;
    cropFill(*wnd, kTokenFillTag, kTokenBackTag, fractionOf(tokens, tokensNeeded));
    cropFill(*wnd, kSealFillTag, kSealBackTag, fractionOf(seals, sealsNeeded));
    setLabel(*wnd, kTokenLabelTag, std::to_string(tokens) + "/" + std::to_string(tokensNeeded));
    setLabel(*wnd, kSealLabelTag, std::to_string(seals) + "/" + std::to_string(sealsNeeded));
    centreOver(*wnd, kTokenLabelTag, kTokenBackTag);
    centreOver(*wnd, kSealLabelTag, kSealBackTag);
    if (tokens >= tokensNeeded) {
        setLabel(*wnd, kTokenLabelTag, L("str21162"), kGreen);
        centreOver(*wnd, kTokenLabelTag, kTokenBackTag);
    }
    const Hero* h = Hero::getSingleton();
    if (seals >= sealsNeeded && h && h->getLeval() >= kSealLevel) {
        setLabel(*wnd, kSealLabelTag, L(openFlag == 0 ? "str21163" : "str21160"), kGreen);
        centreOver(*wnd, kSealLabelTag, kSealBackTag);
    }
}

void GameCopyController::wushuang_new(std::optional<int32_t> count, std::optional<int32_t> need) {
    if (CLIENT_VERSION() < kStripVersion) return;
    NodePtr node = find(copyWindow(), kEliteStageNodePath);
    if (!node) return;
    for (const char* image : {kFill, "2.0/battle/new00957.pn", "2.0/battle/new00956.pn", kTokenPicture, kTokenIcon})
        if (RES(image).empty()) return;
    const bool hasNeed = need && *need != 0;
    const int64_t c = count.value_or(0);
    const std::string text = hasNeed ? std::to_string(c) + "/" + std::to_string(*need) : std::string();
    const double fraction = hasNeed ? fractionOf(c, *need) : 0;
    // A later count redraws the bar in place of the earlier one.
    for (int tag : {kEliteBarTag, kEliteCountTag, kElitePictureTag, kEliteIconTag, kEliteTouchTag}) node->removeChildByTag(tag);
    constexpr double x = 250, y = 8;
    auto bar = addImageAt(*node, kBack, kEliteBarTag, {x, y}, {kBarW, kBarH});
    if (bar)
        if (auto fill = NewImageNode(kFill)) {
            fill->setRealRect({{0, 0}, {bar->getContentSize().width * fraction, bar->getContentSize().height}});
            bar->addChild(fill, 1, 1);
        }
    addImageAt(*node, kTokenPicture, kElitePictureTag, {x + kBarW + 4, y - 6}, {24, 24});
    addImageAt(*node, kTokenIcon, kEliteIconTag, {x - 28, y - 6}, {24, 24});
    auto label = addLabel(*node, text, 13, x + kBarW / 2, y + kBarH / 2, std::nullopt, kEliteCountTag);
    label->setAnchorPoint(ANCHOR_CENTER);
    if (hasNeed && c >= *need) {
        label->setString(L("str21162"));
        label->setColor(kGreen);
    }
    auto touch = newTouchArea(135, 26, kEliteTouchTag, on<&GameCopyController::onClickWushuangBtn>());
    touch->setPosition(SX(x - 20), SY(y - 7));
    node->addChild(touch, 3, kEliteTouchTag);
}

// ---- the panels

void GameCopyController::onClickWushuangBtn() {
    if (CLIENT_VERSION() < kStripVersion) return;
    Request(_MSG_INSTANCE, ACTION_OPEN_UNPARA).send();
}

void GameCopyController::onClickguanyinBtn() {
    if (CLIENT_VERSION() < kStripVersion) return;
    const Hero* h = Hero::getSingleton();
    if (!h || h->getLevel() < kSealLevel) {
        showMessage(L("str21161"));
        return;
    }
    Request(_MSG_INSTANCE, ACTION_OPEN_CHOP).send();
}

namespace {
void placePanel(GameCopyController& m, const NodePtr& panel) {
    std::shared_ptr<ZUWindow> wnd = m.copyWindow();
    if (!wnd) return;
    wnd->setCloseButtonVisibled(false);
    if (!panel) return;
    wnd->removeChildByTag(kTokenPanelTag);
    wnd->addChild(panel, 20, kTokenPanelTag);
}
}  // namespace

void GameCopyController::onClickWushuangBtn_open(const stwushuangAward& record) {
    if (copyWindow()) placePanel(*this, wushuang::initControl(record));
}

void GameCopyController::onClickguanyinBtn_open(const stguanyin_countAward& record) {
    if (copyWindow()) placePanel(*this, wushuang1::initControl(record));
}

void GameCopyController::wushuang1_closed() {
    if (std::shared_ptr<ZUWindow> wnd = copyWindow()) {
        wnd->removeChildByTag(kTokenPanelTag);
        wnd->setCloseButtonVisibled(true);
    }
    Request(_MSG_INSTANCE, ACTION_INTERFACE_SHUT_DOWN).send();
}

void GameCopyController::registerTokenEntries() {
    // A host entry: places the seal panel as the seal reply does, with no seal record of its own.
    if (Host* host = Host::current())
        host->registerEntry("getguanyin_action", [] {
            if (auto* m = ctl()) m->onClickguanyinBtn_open(stguanyin_countAward{});
        });
}

void wushuang1_closed() {
    if (auto* m = ctl()) m->wushuang1_closed();
}
