// Shared tip windows (module `TipWindows`): a descriptive tip (an item, a talent, a reward ...) in
// the host's tip window, optionally with an item icon and a few buttons, and message windows shown,
// refreshed and removed under a tag of the caller's. Unlike the confirmation dialogs, a new tip
// replaces the open one.
//
// The tip text is marked-up text ("_" breaks lines, "*" and a digit colour what follows); a title
// may carry a colour mark too. Button names come as one text with "_" between two names, with
// their count; the host tags the buttons 0, 1 ... in order and the return handler gets the tag of
// the pressed one.
#pragma once

#include "host/kit/dialogs.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/module.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The tip slot on the running scene's UI root; the guide points at its first button ("888888-0").
inline constexpr int kTipSlotTag = 888888;

// The item frame of a tip with an icon, in the tip's top right corner, and the icon in it.
inline constexpr const char* kTipIconFramePath = "img/new00002.png";
inline constexpr double kTipIconFrameScale = 0.7;
inline constexpr int kTipIconFrameTag = 100;  // clear of the button tags 0, 1 ...
inline constexpr int kTipIconTag = 1;         // inside the frame
inline constexpr int kTipIconLineSize = 16;   // characters per line of a tip with an icon

// Gets the tag of the pressed tip button.
using TipReturnHandler = std::function<void(int)>;

// A tip in slot 888888 (an open tip is removed first); null without a running scene or a tip
// window from the host. Buttons only when both names and count are given. perLineSize, when
// given, is the number of characters per line (else the host's default).
std::shared_ptr<TipWindow> luaShowTip(const std::string& text, const std::optional<std::string>& buttonNames = {},
                                      std::optional<int> count = {}, TipReturnHandler handler = {},
                                      const std::optional<std::string>& title = {},
                                      std::optional<int> perLineSize = {});

// The same with an item icon (iconPath a resolved resource path) in the frame image, scaled by
// scale or 0.7, at 16 characters per line. An icon that cannot be made (or a frame that does not
// resolve) leaves the tip without icon and frame, at its own size.
std::shared_ptr<TipWindow> luaShowTipHaveIcon(const std::string& text, const std::optional<std::string>& title,
                                              const std::optional<std::string>& iconPath,
                                              const std::optional<std::string>& buttonNames = {},
                                              std::optional<int> count = {}, TipReturnHandler handler = {},
                                              std::optional<double> scale = {});

// A host message window of kind under the caller's tag on the UI root (the child of that tag is
// removed first). buttonName titles its single button (with buttonNameSize); a true closeVisible
// shows its close button; removeWin, when given, sets whether a press removes the window. Null
// without a tag, a running scene or a window from the host.
std::shared_ptr<MessageWindow> GlobalFunction_luaShowTip(const std::string& text,
                                                         const std::optional<std::string>& buttonName,
                                                         std::optional<double> buttonNameSize, YesNoHandler handler,
                                                         int kind, bool closeVisible, std::optional<bool> removeWin,
                                                         std::optional<int> tag);
// Replaces the text of the message window under tag; nothing when there is none.
void GlobalFunction_luaUpdataTip(const std::optional<std::string>& text, std::optional<int> tag);
// Removes the UI root's child of tag (nothing when absent).
void GlobalFunction_luaRemoveTip(std::optional<int> tag);
// The same, as feature modules call it to close their frame windows and tips.
void closeWindowById(int id);

class TipWindows : public Module {
public:
    void load() override;
};
