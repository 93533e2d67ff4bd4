// The penalty dialog (module `plugin`): the server holds a player in its penalty state and offers
// release against a fine in gold with the gift reply _MSG_GIFTINFO GIFTINFO_OPEN_PRISON_DIALOG,
// which the gift dispatcher hands to PlugIn_recvData. The dialog 4111 shows the fine and the
// server's text; paying sends the same sub-action back with nothing after it. What follows the
// payment is the server's.
//
// Reply body after the sub-action: u32 fine in gold, string text (absent: a single space).
//
// Tag paths: "4111-2" the panel with label 3 the fine, label 4 the text, box 5 and pay button 6.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>

class ZUDataTransStream;

inline constexpr int kPenaltyWndTag = 4111;

class plugin : public Module {
public:
    void load() override;
    void recvData(ZUDataTransStream& dt);
    void showWnd();
    void onSendEmoneyMsg();
    // The dialog's close (releaseControl, then wndClose).
    void releaseControl();

    std::optional<uint32_t> punishEmoney;  // the last notice's fine; none after the dialog closes
    std::optional<std::string> content;
    Screen m_screen{kPenaltyWndTag};
};

// The gift dispatcher's hand-over: the stream stands just after the sub-action.
void PlugIn_recvData(ZUDataTransStream& dt);
// Opens the dialog for the recorded fine and text, unless it is open.
void ShowWndPlugIn();
// The pay button's press.
void onSendEmoneyMsg();
