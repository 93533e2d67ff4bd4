/*
 * Shows tips and message windows as children of the running scene's UI root, found and replaced by
 * tag. The two tip functions share one path: empty the tip slot, get a window from the host, fill
 * it in, then hand it to the top slot, so both kinds of tip displace each other. The message
 * window functions do the same under a tag the caller supplies, and later calls reach the window
 * through that tag alone. No state is kept here: the node tree is the only record of what is open.
 */
#include "layer/framework/tips.h"

#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"

LAYER_MODULE(TipWindows);

void TipWindows::load() {
    // Everything here is a free function: there is nothing to register.
}

namespace {

// A fresh tip window for slot 888888 (the open tip removed first); null without a running scene
// or a window from the host.
std::shared_ptr<TipWindow> newTipInSlot(ZUNode*& root) {
    // Handed back through the parameter so that the caller adds the window to the same root the
    // old tip was taken from.
    root = runningUiRoot();
    if (!root) return nullptr;
    // The old tip goes before the new one is made, so a null window from the host leaves the slot
    // empty.
    root->removeChildByTag(kTipSlotTag);
    return TipWindow::newWindow();
}

// Names without a count, or a count without names, leave the tip with no buttons: "Use_Sell" alone
// sets nothing.
void setButtons(TipWindow& tip, const std::optional<std::string>& names, std::optional<int> count) {
    if (names && count) tip.setButtons(*names, *count);
}

void setHandler(TipWindow& tip, TipReturnHandler handler) {
    if (handler) tip.luaSetReturnSelector(std::move(handler));
}

// The item frame with the icon in its centre; null when the icon cannot be made or the frame
// image does not resolve.
std::shared_ptr<ZUImage> makeIconFrame(const std::string& iconPath, double scale) {
    // The icon is tried first: without it no frame is made, and a tip never shows an empty frame.
    auto icon = ZUImage::imageWithFile(iconPath);
    if (!icon) return nullptr;
    auto frame = ZUImage::imageWithFile(kTipIconFramePath);
    if (!frame) return nullptr;
    // With this anchor the position set later names the frame's top right corner, so a larger
    // scale grows it left and down, into the tip.
    frame->setAnchorPoint(ANCHOR_RIGHT_TOP);
    frame->setScale(scale);
    const ZUSize fs = frame->getContentSize();
    icon->setAnchorPoint(ANCHOR_CENTER);
    // Half the frame's content size puts the centre-anchored icon in the middle of the frame's own
    // coordinates.
    icon->setPosition(fs.width / 2, fs.height / 2);
    frame->addChild(icon, 1, kTipIconTag);
    return frame;
}

}  // namespace

std::shared_ptr<TipWindow> luaShowTip(const std::string& text, const std::optional<std::string>& buttonNames,
                                      std::optional<int> count, TipReturnHandler handler,
                                      const std::optional<std::string>& title, std::optional<int> perLineSize) {
    ZUNode* root = nullptr;
    auto tip = newTipInSlot(root);
    if (!tip) return nullptr;
    // A line size of 0 stands for the host's default.
    tip->setText(text, perLineSize.value_or(0));
    setButtons(*tip, buttonNames, count);
    setHandler(*tip, std::move(handler));
    if (title) tip->setTitle(*title);
    addToTopSlot(*root, tip, kTipSlotTag);
    return tip;
}

std::shared_ptr<TipWindow> luaShowTipHaveIcon(const std::string& text, const std::optional<std::string>& title,
                                              const std::optional<std::string>& iconPath,
                                              const std::optional<std::string>& buttonNames,
                                              std::optional<int> count, TipReturnHandler handler,
                                              std::optional<double> scale) {
    ZUNode* root = nullptr;
    auto tip = newTipInSlot(root);
    if (!tip) return nullptr;

    // From here on a null frame means a plain tip: neither the resizing nor the adding below takes
    // place.
    auto frame = iconPath ? makeIconFrame(*iconPath, scale.value_or(kTipIconFrameScale)) : nullptr;
    if (frame) {
        // Room for the frame: wider twice over, and at least an icon and a margin high.
        ZUSize size = tip->getContentSize();
        // With SX doubling and a tip of width 0, the two steps give 80 and then 160.
        size.width += SX(40);
        if (size.height < frame->getContentSize().height + 20) {
            size.height = frame->getChildByTag(kTipIconTag)->getContentSize().height + SY(40);
        }
        size.width += SX(40);
        tip->setContentSize(size);
    }

    tip->setText(text, kTipIconLineSize);
    setButtons(*tip, buttonNames, count);
    // An empty count compares unequal to 1, so only a tip with exactly one button gets here.
    if (buttonNames && count == 1) {
        if (auto only = tip->getChildByTag(0)) {
            // The anchor is the middle of the button's top edge, so half the tip's width centres
            // it: x is 80 in a tip 160 wide. Its y is kept as the host set it.
            only->setAnchorPoint({0.5, 1});
            only->setPosition(tip->getContentSize().width / 2, only->getPosition().y);
        }
    }
    setHandler(*tip, std::move(handler));
    if (title) tip->setTitle(*title, false);

    if (frame) {
        // The size is read afresh, after the text, buttons and title have been set, so the frame
        // sits in the corner of the tip as it now stands.
        const ZUSize size = tip->getContentSize();
        frame->setPosition(size.width - SX(15), size.height - SY(12));
        tip->addChild(frame, 1, kTipIconFrameTag);
    }
    addToTopSlot(*root, tip, kTipSlotTag);
    return tip;
}

std::shared_ptr<MessageWindow> GlobalFunction_luaShowTip(const std::string& text,
                                                         const std::optional<std::string>& buttonName,
                                                         std::optional<double> buttonNameSize, YesNoHandler handler,
                                                         int kind, bool closeVisible, std::optional<bool> removeWin,
                                                         std::optional<int> tag) {
    ZUNode* root = runningUiRoot();
    // Checked before anything is removed: a call without a tag leaves every open window alone.
    if (!tag || !root) return nullptr;
    // Whatever node holds the tag is removed, not just a message window, and it stays removed when
    // the host gives no new window.
    root->removeChildByTag(*tag);
    auto wnd = MessageWindow::windowWithContentType(text, kind);
    if (!wnd) return nullptr;
    if (handler) wnd->luaSetYesOrNoClicked(std::move(handler));
    if (buttonName) wnd->setOneButtonName(*buttonName, buttonNameSize.value_or(0));
    // False makes no call, leaving the close button as the window came.
    if (closeVisible) wnd->setCloseButtonVisibled(true);
    // The optional is tested, not its value, so an explicit false is passed on while an absent one
    // keeps the window's own setting.
    if (removeWin) wnd->setIsRemoveWindow(*removeWin);
    addToTopSlot(*root, wnd, *tag);
    return wnd;
}

void GlobalFunction_luaUpdataTip(const std::optional<std::string>& text, std::optional<int> tag) {
    ZUNode* root = runningUiRoot();
    // An absent text keeps the old one; an empty string is a text and replaces it.
    if (!tag || !root || !text) return;
    // Only a message window has a text to replace; another node under the tag is left alone.
    if (auto wnd = find<MessageWindow>(root, *tag)) wnd->setText(*text);
}

void GlobalFunction_luaRemoveTip(std::optional<int> tag) {
    ZUNode* root = runningUiRoot();
    if (!tag || !root) return;
    root->removeChildByTag(*tag);
}

// The plain int always becomes a tag that is present, so only a missing root stops the removal.
void closeWindowById(int id) { GlobalFunction_luaRemoveTip(id); }
