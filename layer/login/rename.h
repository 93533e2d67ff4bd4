// The forced rename (module `ChangeNameWnd`): when the server finds the player's name, or the name
// of the player's guild, to be a duplicate, it sends _MSG_DUPNAME and the rename window 6060 opens.
// The player types a new name and confirms it in a dialog; the client sends it, and a further
// _MSG_DUPNAME brings the window back. The client checks the name only for being empty; every
// other verdict is the server's.
//
// _MSG_DUPNAME, 16-bit sub-action first: the reply carries the kind only (DUPNAMEACTION_PLAYER or
// DUPNAMEACTION_TRIBE); the request carries the kind and the new name as typed.
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <optional>

inline constexpr int kRenameWndTag = 6060;
inline constexpr int kNpcDialogWndTag = 5501;  // closed when the rename window comes
// From the UI root.
inline constexpr const char* kRenameBoxPath = "6060-5-2-7-3";
inline constexpr const char* kRenameHeadingPath = "6060-5-2-8";
inline constexpr const char* kRenameHintPath = "6060-5-2-6";
inline constexpr const char* kRenameConfirmPath = "6060-5-4";
inline constexpr const char* kRenameClosePath = "6060-5-2-9";

class ChangeNameWnd : public Module {
public:
    void load() override;
    void recvUpdataNameMsg();
    void showWindow();
    std::shared_ptr<ZUWindow> renameWindow();
    void setWndAttr(int type);
    void onSureChangeNameBtnClick();
    // The dialog's answer for the kind (1 yes, 0 no).
    void sendNewName(int type, int pressed);

    std::optional<int> m_type;  // the kind of the open window; kept after it closes
    Screen m_screen{kRenameWndTag};
};
