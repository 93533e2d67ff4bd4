// The vase-knocking board (`knock`): window 9005 with eight vases, the knock-all button (later the
// refresh button), the free-knock and points labels, and the points shop's three prize pages.
//
// Requests: _MSG_USERINFO USERINFO_PUSH_UNLOCK u16 108 at each opening; _MSG_COPYAWARD u16 9 (clear)
// and _MSG_EXCHANGESHOP u8 10 u8 20 (the prize list) at each opening and refresh; a knock is
// _MSG_COPYAWARD u16 8 u8 0 u32 position u32 1, a knock-all u16 8 u8 0 u32 0 u32 0; an exchange is
// _MSG_EXCHANGESHOP u8 8 u8 20 u32 prize type u8 the prize's place from 0.
// Replies: _MSG_COPYAWARD 8 (u8 n, n x u32 position, u32 prize kind, u32 amount, u8 doubled), 25
// (the free knocks) and 27 (u32 points) through the copy-award handler; the prize list through the
// treasure hunt's show-more reader.
#pragma once

#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/treasurehunt/treasurehunt.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr int kKnockWndTag = 9005;

class KnockModule : public Module {
public:
    static constexpr int kVases = 8;

    void load() override;

    void knock_Click();
    std::shared_ptr<ZUWindow> initControl();
    // The window built, the minigame chooser closed for it.
    std::shared_ptr<ZUWindow> buildOverSignIn();
    void releaseControl();
    void msgknock(ZUDataTransStream& s);
    void resh_Point(std::optional<uint32_t> points);
    void resh_btn();
    void jif_Info(ZUDataTransStream& s);

    // arming, once the prize list is there
    void knockware();
    void allknockware();
    void gameexplainbtn();
    // presses
    void knockwarenews(int tag);
    void allknockwarenews();
    void Reload();
    void explain();
    void onCloseBtnClick();
    void openedTip(int tag);
    // Knocks the opened vase 300+p again as position p (no control calls it).
    void knock_quxiao(int tag);
    void delpAni();
    // the points shop
    void prize();
    void onClickUpPage();
    void onClickDownPage();
    void prizeexplain(int tag);
    void exchange_Tip(int tag);
    void exchange_action();

    Screen m_screen{kKnockWndTag};
    std::array<uint32_t, kVases> m_itemshow{};  // the prize kind of each position, 0 unopened
    std::array<uint32_t, kVases> m_value{};     // the last amount of each position
    std::array<uint32_t, kVases> m_seat{};      // the position each single knock sends
    std::array<bool, kVases> m_itemTip{};       // an opened vase's press shows the item tip
    int m_biaozhi = 0;                          // 1 from a knock-all until the refresh
    int m_shuaxin = 0;                          // 8 once every position holds a prize
    uint32_t m_dwPoints = 0;                    // the last points received, kept for good
    std::vector<stMoreRewardInfo> m_KnockRewardInfo;
    int m_position = 0;  // the 0-based place of the prize whose popup opened last
    int m_mark = 0;      // 1 once the prize pages of this window are sized

private:
    void wire();
    void openVase(int p, uint32_t kind, uint32_t amount, bool doubled);
};
