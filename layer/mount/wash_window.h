// The wash and transfer window of mount equipment (module `Mounts5`, window 11012) and the wash
// result popup 11014. The equipment page opens the window on the reply to its view request, with
// the cost: the worn piece on the left, the bag piece of the same slot on the right.
//
// Wash: the player chooses a line of the worn piece (an existing one or the first empty one) and
// pays command tablets; the server answers with a line of the bag piece and a recovery price; a
// highlight runs over the bag piece's lines every 0.2 s and comes to rest on that line, then popup
// 11014 shows the chosen line before and after, to keep or to recover for premium currency.
// Transfer: the player pays premium currency; on the reply two arrows stretch for 0.4 s, then both
// panels are drawn again.
//
// Requests (_MSG_MATERIALMADE, busy indicator after sending):
//   EQUIPMADE_HORSE_WASH 116          u32 worn piece, u32 bag piece, u32 chosen line (1 to 6)
//   EQUIPMADE_HORSE_CANCEL_WASH 117   u32 worn piece
//   EQUIPMADE_HORSE_EXCHANGE 118      u32 worn piece, u32 bag piece
// Replies (through recWinsInfo): 116 u32 result line, u32 recovery price; 118 nothing.
//
// Tag paths: 11012-2 the frame (10 close), 11012-2-3 the left panel (8 icon, 9 name, 10 main
// attribute, 11-16 separators, 17-22 row dots, 23-28 row lines, 51-56 row buttons, 160 the
// choice's glow), 11012-2-4 the right panel (29 icon, 30 name, 31 main attribute, 32-37
// separators, 44-49 row lines, 300 the scroll highlight), 11012-2-5 the action button, 11012-2-6
// and 11012-2-7 the explanations; on the window 3500 and 3600 the transfer arrows. Row r is centred
// at (80, 138 - 23.5 (r - 1)) of its 160 x 215 panel.
// Popup 11014: 80 its frame (1 recover "str30310", 2 keep "str30307").
// Both stand without their frame and close button. A new wash window takes the place of one
// standing; every wash result pushes a new popup.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kWashWindowTag = 11012;
inline constexpr int kWashResultTag = 11014;
inline constexpr TagPath kWashFrame{"2"};
inline constexpr TagPath kWashLeftPanel{"2-3"};
inline constexpr TagPath kWashRightPanel{"2-4"};

class MountWashWindow : public Module {
public:
    static constexpr double kScrollTick = 0.2;

    void load() override;

    void initControl();
    void init(bool isWash, uint32_t money);
    void setRightInfo(uint32_t id);
    void setLeftInfo(uint32_t id);
    void releaseControl();
    // This module's body of the global Mounts3.saleWndreleaseControl (popup 11014's close).
    void saleWndreleaseControl();
    void recvMsg(ZUDataTransStream& stream, uint32_t subAction);

    void onClickWndClose();
    void onClickLeftCheck(int tag);
    void onClickWashBtn();
    void onClickRechargeBtn();
    void setBtnNil();
    void scrollEffect();
    void showComplete();
    std::shared_ptr<ZUWindow> resultPopup();
    void onClickWashSure();
    void onClickRecover();
    void chgEffect();
    void chgEffectEnd();

    // The chosen line of the worn piece as it was when chosen.
    struct OldAttr {
        std::string name;
        int32_t value = 0;
        uint32_t type = 0;      // the worn piece's item type id
        uint32_t attr_num = 0;  // the attribute type code
    };

    bool m_isWash = true;
    uint32_t m_Equip = 0;
    uint32_t m_Bag = 0;
    int m_EquipAttrCount = 0;
    int m_BagAttrCount = 0;
    int m_choiceLeft = 0;
    std::optional<OldAttr> m_oldAttr;
    uint32_t m_WashMoney = 0;
    uint32_t m_RltIndex = 0;
    uint32_t m_Recover = 0;
    // The highlight's run over the bag piece's lines: the module's, since the window's close leaves
    // it to stop at its next tick; the popup's close ends it.
    Timer m_scroll;
    int m_curIndex = 1;
    int m_scrollCount = 0;
    Screen m_screen{kWashWindowTag};
    Screen m_result{kWashResultTag, Screen::Guard::Own};

private:
    void cancelTimer();
    void fillPanel(bool left, uint32_t id);
};
