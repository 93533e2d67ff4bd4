// Invitation codes (module `friendGeneralize`, rows by `friendGeneralize1`): window 4405 shows the
// player's own code with a copy button, the close-friend gift (bound through an inviter's code
// typed in the gift-code window 4431) and the first invite-count gift. _MSG_GIFTINFO, 16-bit
// sub-action first, busy indicator on each request; the replies come from the gift-info
// dispatcher, the stream after the sub-action:
//   39 request nothing; reply stSendInviteInfo: str code, u32 close-friend gift type, u8 status,
//      u8 n, max(n, 1) x stInviteGift
//   40 request str code; reply u8 the close-friend gift's new status
//   41 request u32 gift type; reply stInviteGift: u32 gift type, u8 earned, u8 claimed, u8 total
//
// Tag paths: 4405-2 the panel (3 title strip, 4 title, 5 close, 6 line, 7 code line, 8 copy,
// 9 the gift rows). A row (list item 0 the close-friend gift, 1 the invite-count gift): 2 back,
// 3 icon (retagged 1991, 1992), 4 name, 5 count, 6 action (3002 while row 2 offers a claim),
// 7 description.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace relation {

inline constexpr int kFriendGeneralizeWndTag = 4405;
inline constexpr int kCdkeyWndTag = 4431;

struct stInviteGift {
    uint32_t idGiftType = 0;
    uint8_t ucFinTimes = 0;
    uint8_t ucAwardTimes = 0;
    uint8_t ucTotalTimes = 0;
    static stInviteGift initWithStream(ZUDataTransStream& s);
};

struct stSendInviteInfo {
    std::string szInviteCode;
    uint32_t idFriendGiftType = 0;
    uint8_t giftStatus = 0;
    uint8_t ucGiftAmount = 0;
    std::vector<stInviteGift> InfoGift;
    static stSendInviteInfo initWithStream(ZUDataTransStream& s);
};

class friendGeneralize1 : public Module {
public:
    void load() override {}
    static std::shared_ptr<ZUDragNode> initControl();
    void releaseControl() {}
};

class friendGeneralize : public Module {
public:
    void load() override;
    void requestWndMsg();
    void recv(ZUDataTransStream& s, std::optional<uint32_t> subAction);
    void showFriendGeneralizeWnd();
    std::shared_ptr<ZUWindow> inPlaceOfTop();
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl() {}
    void onEnterMsgBtnClick();
    void onCodeSend();
    void sendFriendGeneralizeMsg(const std::string& code);
    void getFriendGeneralizeGifeMsg(uint32_t idGiftType);
    void onCopyBtnClick(int tag);
    void onClaim(int tag);
    void onGiftIcon(int tag);

    const std::optional<stSendInviteInfo>& record() const { return m_friendGeneralize_Msg; }
    const std::optional<stInviteGift>& gift() const { return m_stInviteGift_Msg; }

private:
    void fillRow1(ZUNode& row);
    void fillRow2(ZUNode& row);
    void setClaimState(ZUNode& row, const stInviteGift& g, int claimTag);
    void bindResult(uint8_t status);
    void claimResult();
    NodePtr rowAt(int index) const;

    std::optional<stSendInviteInfo> m_friendGeneralize_Msg;
    std::optional<stInviteGift> m_stInviteGift_Msg;
    Screen m_screen{kFriendGeneralizeWndTag};
    // The gift-code window's layout, reused for the invitation code.
    Screen m_codeScreen{kCdkeyWndTag};
};

}  // namespace relation
