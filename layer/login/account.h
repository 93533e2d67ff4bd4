// The account page and the registration page of the settings window (official-site builds), and
// the input-box helpers the account windows share.
//
// Every action is handed to the host's login service (LoginLogic); the layer never talks to the
// account server itself. Password texts are read from their masked boxes only at the moment of a
// hand-over and go straight to LoginLogic: they are not kept, written to a log or shown.
//
// Account page, panel 102 in outer tab 1 ("2012-1-108-102-..."): 5 account box, 6 password box,
// 8 server label, buttons 9 switch account, 10 switch server, 11 register, 12 change password,
// frames 20 and 21. Registration page, panel 103 in outer tab 2 ("2012-1-100-103-..."): 7 account,
// 8 password, 9 repeated password, 10 super password, buttons 21 confirm and 22 back to login,
// frames 11 to 14.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"

#include <memory>

inline constexpr int kAccountPanelTag = 102;
inline constexpr int kAccountBoxTag = 5;
inline constexpr int kPasswordBoxTag = 6;
inline constexpr int kServerLabelTag = 8;
inline constexpr int kSwitchAccountButtonTag = 9;
inline constexpr int kSwitchServerButtonTag = 10;
inline constexpr int kRegisterButtonTag = 11;
inline constexpr int kChangePasswordButtonTag = 12;

inline constexpr int kRegisterPanelTag = 103;
inline constexpr int kRegAccountBoxTag = 7;
inline constexpr int kRegPasswordBoxTag = 8;
inline constexpr int kRegRepeatBoxTag = 9;
inline constexpr int kRegSuperBoxTag = 10;
inline constexpr int kRegConfirmButtonTag = 21;
inline constexpr int kRegBackButtonTag = 22;

// Account state (LoginLogic returnAccountStateFlag).
inline constexpr int kAccountStateQuick = 0;      // a quick account not registered yet
inline constexpr int kAccountStateNoRegister = 2; // may not register

// The pages' panels below the settings window.
inline constexpr TagPath kAccountPanelPath{"1-108-102"};
inline constexpr TagPath kRegisterPanelPath{"1-100-103"};

// The boxes (below the settings window) that give up the keyboard on a touch of the window.
inline constexpr TagPath kAccountWndBoxPaths[] = {
    kAccountPanelPath.then(kAccountBoxTag),    kAccountPanelPath.then(kPasswordBoxTag),
    kRegisterPanelPath.then(kRegAccountBoxTag), kRegisterPanelPath.then(kRegPasswordBoxTag),
    kRegisterPanelPath.then(kRegRepeatBoxTag),  kRegisterPanelPath.then(kRegSuperBoxTag),
};

// Builds the account page into outer tab 1 when it is not there; gives the panel (null when the
// layout package has none).
NodePtr buildAccountPage(const NodePtr& tab);
NodePtr buildRegisterPage(const NodePtr& tab);
// A button of the account page or of the registration page was pressed.
void onAccountPageButton(int tag);
void onRegisterPageButton(int tag);

// The panel `panelTag` of layout package 2012 on a tab page, built there the first time; `built`
// tells whether this call built it. Null without the page or the package node.
NodePtr buildPanelOnce(const NodePtr& page, int panelTag, bool* built = nullptr);

// ---- shared by the windows with input boxes

// A transparent underline and white text.
void styleInputBox(ZUEdit& box);
// The keyboard lift: moves the window in 0.2 s so that the box's lower edge comes to 200 scaled
// units above the window's rest position. The box's height over the window is the sum, from the
// box up to (not including) the window, of each node's y less its anchor's share of its height.
void liftWindowForBox(const std::shared_ptr<ZUWindow>& window, const NodePtr& box, ZUPoint rest);
void moveWindowToRest(const std::shared_ptr<ZUWindow>& window, ZUPoint rest);
