// Dialogs the server puts in front of the player without a request (module `NewShowMsgWindow`).
// Only one case shows anything: a choice dialog for a bag-full event, whose confirm button opens
// the bag. The module builds no window of its own.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

// Dialog styles.
inline constexpr uint32_t DIALOG_STYLE_YES_NO = 0;  // a choice dialog, for the bag-full events only
inline constexpr uint32_t DIALOG_STYLE_OK = 1;      // nothing is shown
inline constexpr uint32_t DIALOG_STYLE_HINT = 2;    // a three-second hint; nothing is shown

// Event types: the bag was full while ...
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_BEIGN = 0;  // first marker of the range
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_COPY = 1;   // taking the rewards of an instance
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_WIPE = 2;   // a sweep
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_VIPSHOP = 3;  // buying in the special-offer mall
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_CELADON = 4;  // the vase-knocking game
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_TREASURE_HUNT = 5;
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_ESHOP = 6;  // buying in the gold mall
inline constexpr uint32_t EVENT_TYPE_PACKAGE_LIMIT_END = 7;    // end marker of the range

// The values after the count are read only below this count.
inline constexpr uint32_t kDialogValueCap = 200;
// The main interface's hero operation that opens the bag.
inline constexpr int kOpenBagPage = 1001;

// The body of _MSG_SHOW_DIALOG (no sub-action).
struct stDialogStyle {
    uint32_t ucDialogStyle = 0;
    uint32_t nEventType = 0;
    std::optional<std::string> szMsgBuf;  // the text to show
    uint32_t ucAmount = 0;
    std::vector<uint32_t> values;         // not used by the dialog

    // Nothing when the reply runs short.
    static std::optional<stDialogStyle> initWithStream(ZUDataTransStream& s);
};

class NewShowMsgWindow : public Module {
public:
    void load() override;
    void initControl() {}
    void releaseControl() {}
    // The handler of _MSG_SHOW_DIALOG.
    void recvNewShowMsgWindow();
    // The choice dialog's buttons: 1 opens the bag.
    static void openBackpack(int button);

    std::optional<stDialogStyle> tmpMsg;  // the last record read in full
};
