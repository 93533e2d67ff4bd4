// The seven-day login popup (module `MarryLumi`): popup 9101, a frameless panel on the running
// scene's UI root, shows the day count and claims the event partner. _MSG_GIFTINFO, 16-bit
// sub-action, nothing after it: 17 asks the state (reply: u8 claim flag, u32 days, through the
// gift-info dispatcher), 18 claims.
//
// Tag paths from the UI root: 9101-1 the top text, 9101-2 the portrait panel (button 1), 9101-3
// the right panel (claim button 101), 9101-102 the day line, 9101-103 the close button.
#pragma once

#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace relation {

inline constexpr uint32_t GIFTINFO_GET_LOGIN_AWARD = 18;
inline constexpr int kMarryLumiTag = 9101;

class MarryLumi : public Module {
public:
    void load() override;
    void SendLoginAward();
    void SendGetAward();
    void ReceData(ZUDataTransStream& s);
    void OpenMainWnd();
    std::shared_ptr<FrameWindow> CreateMainWnd();
    void UpdateWindow(ZUNode& popup);
    void onCloseWnd();
    void onMarryLumi(int tag);
    void onPhotoClick(int tag);
    void ShowTipWnd();

    uint32_t dayCount() const { return m_nGetCount; }
    std::optional<uint8_t> clickEnable() const { return bClickEnable; }

private:
    uint32_t m_nGetCount = 0;
    std::optional<uint8_t> bClickEnable;
    Overlay m_popup{kMarryLumiTag};  // the popup on the UI root
};

}  // namespace relation
