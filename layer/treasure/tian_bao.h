// The heavenly board (module `TianBao`, window 14070), the third of the treasure tabs: one layer of
// twelve slots a board, two layers, each slot made through the making window 8007. The board's
// state (layer and made-slot flags) is the treasure-making module's heavenly record, taken again on
// every opening and every state update.
//
// Requests (_MSG_TREASURE, layer/treasure/treasure_board.h): ACTION_TREASURE_MADE_SKY u8 layer,
// u8 position; ACTION_TREASURE_MADEFAST_SKY u8 0, u32 layer, u32 position. It reads no reply: the
// treasure-making module stores ACTION_TREASURE_SHOW_SKY and calls TianBao_refreshWndAfterBuy.
//
// Tag paths: those of layer/treasure/layered_board.h below 14070 ("14070-53"); 50 the merchant.
// Gates: client version 355, hero level 70; the layers above 1 want level 80.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasure/treasure_board.h"

#include <cstdint>
#include <memory>
#include <optional>

inline constexpr int kTianBaoWndTag = 14070;
inline constexpr int kTianBaoVersion = 355;
inline constexpr int kTianBaoLevel = 70;
inline constexpr int kTianBaoUpperLevel = 80;

// Redraws the open board from the heavenly record, as on opening; nothing while it is closed.
void TianBao_refreshWndAfterBuy();
// The heavenly record the treasure-making module keeps: the same record on every call (an empty
// one while that module is not loaded).
const stTreasureMade& tianbaoINFO();

class TianBaoBoard : public Module {
public:
    void load() override;

    bool IS_SHOW_WND = true;
    std::optional<uint32_t> m_curLayer;
    std::optional<uint32_t> m_curPosition;
    const stTreasureMade* m_stTreasureMade = nullptr;

    void showTreasureWnd();
    std::shared_ptr<ZUWindow> initControl();
    std::shared_ptr<ZUWindow> inPlaceOfTop();
    void releaseControl();
    void wndCloss();
    void ControlOperating();
    void refreshWndAfterBuy();
    void TianBao_treasureIsMake();
    void sendMake();
    void onekey_sendMake();
    void onClickTreasure(int tag);
    void onClickMake(int tag);
    void onClickTreasureBtn();
    void onClickMysticalBtn();
    void onClickTianBaoBtn() {}
    void onClickClose();
    void setPliesNum();
    void setBright(bool complete);
    void setBtnImg();
    void setBtnName();
    void setHp(bool complete);
    void setLineImg(bool complete);
    bool getBright(int bit) const;
    bool isBright(int line) const;
    static bool isMake(uint32_t formulaType);

    // The board stacks as often as it is opened (the opener looks for no board standing).
    Screen m_screen{kTianBaoWndTag, Screen::Guard::Own};

private:
    const stTreasureMade& record() const { return m_stTreasureMade ? *m_stTreasureMade : tianbaoINFO(); }
};
