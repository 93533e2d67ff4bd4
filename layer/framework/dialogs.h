// Shared confirmation dialogs (module `SharedDialogs`): every screen asks the player to confirm an
// action, or tells a short outcome, through these functions. Each puts the host's message window
// topmost in a fixed slot, one dialog per slot: while a slot is taken a new request is dropped,
// not queued, and its handler never runs. Each tells its caller whether its dialog showed.
//
// The window kind (WIN_YES_NO, WIN_YES, WIN_NULL, WIN_AUTO_CLOSE ...; plain 1 and 2 are WIN_YES and
// WIN_YES_NO) decides the host's buttons and whether the window closes by itself. The host calls
// the yes/no handler with 1 for yes or confirm and 0 for no, and removes its window after a press
// of its own buttons or the auto-close time. The layer's own buttons of a point dialog (type 1)
// leave the window open: their handlers remove slot 788889 themselves.
#pragma once

#include "host/kit/dialogs.h"
#include "layer/framework/module.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Slots, children of the running scene's UI root (or, for the one-against-many stage, of the
// battle node) at the topmost z-order.
inline constexpr int kConfirmSlotTag = 888889;  // also taken by the stage-challenge tip
inline constexpr int kPointSlotTag = 788889;    // the guide points at "788889-1"

// Tags inside a point dialog: the layer's own buttons carry the value their press hands on.
inline constexpr int kPointSureButtonTag = 1;
inline constexpr int kPointCloseButtonTag = 0;
inline constexpr int kPointTextTag = 2;

// Gets the pressed button: 1 yes or confirm, 0 no.
using YesNoHandler = std::function<void(int)>;

// Does nothing: a handler for a press that must do nothing.
void NullHandler(int);

// The running scene's UI root, or null before a scene runs.
ZUNode* runningUiRoot();
// Adds node to parent topmost (Max_Int) under tag.
void addToTopSlot(ZUNode& parent, const NodePtr& node, int tag);

// A dialog in slot 888889 of the UI root. False (and the handler never runs) with no running
// scene, a taken slot or no window from the host.
bool luashowConfirmationWindow(const std::string& text, int kind, YesNoHandler handler = {});
// The same, under the name the official-seal envelope tip calls.
bool luashowConfirmationWindowforguanyin(const std::string& text, int kind, YesNoHandler handler = {});
// A dialog centred in the battle node of the map layer, in its slot 888889; null without a map
// layer or battle node, or while the slot is taken.
std::shared_ptr<MessageWindow> luashowConfirmationWindowforyiqidq(const std::string& text, int kind,
                                                                  YesNoHandler handler = {});

// A dialog in slot 788889 with a second, smaller marked-up text (pointText, may be absent).
// Type 1 adds the layer's own two buttons (callers then pass WIN_NULL): tag 1 titled sureTitle,
// whose press calls handler with 1, and tag 0 titled "str0237", whose press calls closeHandler
// with 0. False with no running scene or a taken slot.
bool luashowConfirmationWindowPoint(const std::string& text, const std::optional<std::string>& pointText,
                                    const std::string& sureTitle, int kind, YesNoHandler handler = {},
                                    YesNoHandler closeHandler = {}, int type = 0);
// The point dialog standing in slot 788889 of the UI root, if any.
bool pointDialogShown();
// Takes it off the UI root, with clean-up (its handlers never run); nothing when none stands.
// The layer's own buttons of a type-1 point dialog call this, as do screens that close it with
// their window.
void closePointDialog();
// A confirmation dialog stands in slot 888889 of the UI root.
bool confirmationShown();

// The money prompt of equipment strengthening: shown only while armed, and disarmed by every call
// (also one that shows nothing) until Globalfunc_m_getmoney_mark re-arms it. Like a point dialog,
// but it does not wait for slot 788889 to be free.
bool luashowConfirmationWindowPointforqh(const std::string& text, const std::optional<std::string>& pointText,
                                         const std::string& sureTitle, int kind, YesNoHandler handler = {},
                                         YesNoHandler closeHandler = {}, int type = 0);
// Re-arms the money prompt.
void Globalfunc_m_getmoney_mark();

// A message window made and placed by the host's luaShowMessage, for battle outcomes and revival
// prompts. Gives the window when the host made one and a handler was given; null otherwise (the
// window still shows without a handler).
std::shared_ptr<MessageWindow> luaShowBattleMessage(const std::string& text, int kind, YesNoHandler handler = {});

class SharedDialogs : public Module {
public:
    void load() override;

    // The money prompt may show while this is true.
    bool m_getmoney_mark = true;
};
