// Defeat guidance (module `LoseGuidance`): after a lost instance battle the host has the client ask
// the server for advice (LoseGuidance_SendFailMsg); the server answers with a recommended
// function and a list of further ones (_MSG_USER_GUID sub-action 2), which are stored. When the
// host then asks (LoseGuidance_IsVisible), window 2401 shows them: the recommended function on
// top, the others below as numbered buttons, four to a page, paged by two arrows. Tapping an open
// function closes the window (through the navigation stack, so its close handler runs) and leads
// into that function's screen. Closing the window forgets the advice and removes the battle.
//
// Host entry points, registered by name when the module loads: LoseGuidance_SendFailMsg, and
// LoseGuidance_IsVisible, which also answers in LuaReCall's nID (1 shown, 0 not).
//
// Window 2401: panel 2401 holds the recommended function (holder 20: its button, tagged with
// the unlock type, then its badge 2), the description box 21 (label 1), and the row 2401 with the
// arrows 1 (left) and 2 (right) and the paged box 11 ("2401-2401-2401-11"). The box holds the page
// nodes 1, 2 ...; a page holds one slot per entry, tagged with the entry's place in the whole list
// (1, 2 ...), holding the entry's button (tagged with its unlock type), its badge 2 and its
// number disc 3.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;
class ZUPageScrollBox;

inline constexpr int kLoseGuidanceWndTag = 2401;
inline constexpr const char* kLoseGuidanceBoxPath = "2401-2401-2401-11";
inline constexpr const char* kLoseGuidanceMainPath = "2401-2401-20";
inline constexpr const char* kLoseGuidanceLeftPath = "2401-2401-2401-1";
inline constexpr const char* kLoseGuidanceRightPath = "2401-2401-2401-2";
inline constexpr int SHOW_OPTIONAL_SUM = 4;  // list buttons on one page

// Sends the request for advice (_MSG_USER_GUID, sub-action GUID_COPY_FAILE, nothing more).
void LoseGuidance_SendFailMsg();
// Server sub-action 2: reads the advice and stores it; shows nothing. The guide dispatcher hands
// the stream positioned after the 16-bit sub-action.
void LoseGuidance_recvLoseStrengthenGuide(ZUDataTransStream& stream);
// Shows window 2401 from the stored advice (fills the open one again) and gives true; false, with
// nothing shown, without advice or without a navigation stack.
bool LoseGuidance_IsVisible();

class LoseGuidance : public Module {
public:
    void load() override;

    static constexpr uint32_t kFunctionOpen = 1;           // ucType of a function open to the player
    static constexpr uint32_t kRecruitPartnerPathing = 1;  // USERINFO_FUNCTION_PATHING: partner recruiting

    struct FunctionInfo {
        uint8_t ucType = 0;  // kFunctionOpen, or not yet open
        uint32_t lockType = 0;
        uint32_t IDPhoto = 0;
        std::string szDescribe;
        bool operator==(const FunctionInfo&) const = default;
        static FunctionInfo initWithStream(ZUDataTransStream& s);
    };
    struct stLoseGuidance {
        FunctionInfo stFunctionInfo;                // the recommended function
        std::vector<FunctionInfo> stFunctionInfo1;  // the further functions, in display order
        // The advice with the whole entries of its list; nothing when the recommended function or
        // the count is cut short.
        static std::optional<stLoseGuidance> initWithStream(ZUDataTransStream& s);
    };
    // The badge of a function by its unlock type; nothing for a type without one.
    static std::optional<std::string> badgeOf(uint32_t lockType);

    void InitLoseGuidance(const stLoseGuidance& advice);
    void setwndChild(ZUWindow& wnd);
    std::shared_ptr<ZUWindow> initControl();
    void onClickObject(int tag);
    void TableLeftMove();
    void TableRightMove();
    void upPageAction();
    void nextPageAction();
    void OnClose();

    std::optional<FunctionInfo> m_stFunctionInfo;
    std::optional<std::string> m_stFunctionInfoLogo;
    std::optional<std::vector<FunctionInfo>> m_stFunctionInfo1;
    std::vector<std::optional<std::string>> m_Logo;
    int m_PageTotal = 0;
    std::vector<NodeRef<ZUNode>> m_PageNode;
    int m_Page = 1;
    Screen m_screen{kLoseGuidanceWndTag};

private:
    void showPage(ZUPageScrollBox& box);
};
