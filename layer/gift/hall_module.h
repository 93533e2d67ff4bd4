// The reward hall (module `GetPrice`, window 11003): its module state, shared by the award list
// (hall_list.cpp), the window with its tabs and gift panels (hall_window.cpp) and the award rows
// with their claims (hall_rows.cpp).
#pragma once

#include "host/game/state.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/gift/hall_pages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hall {

inline constexpr int GETPRICE_WND_TAG = 11003;

// The window's children.
inline constexpr int kAwardListTag = 1, kTabsTag = 2, kTitleListTag = 3, kAchieveListTag = 4;
inline constexpr int kTitleCountTag = 5, kAchieveCountTag = 6;
// Every row of the award list carries this tag, and its button stands in the row's holder 2, so
// that guides find a button as "11003-1-1-2-<award type>".
inline constexpr int kRowTag = 1, kButtonHolderTag = 2;

// Pictures of the award kinds that the hall treats apart.
inline constexpr int kPicStamina = 5052, kPicRecharge = 5001, kPicDaily = 5013, kPicSevenDay = 5022;
inline constexpr int kPicGoodDeed = 5029, kPicOnline = 5036, kPicVip = 5043, kPicArena = 5044;
inline constexpr int kPicSalary = 5045, kPicFirstCharge = 5032, kPicPopularity = 5054, kPicFriendship = 5055;
inline constexpr int kPicDownload = 5010, kPicSignIn = 5059, kPicGiftCode = 5061, kPicAchieve = 5057;
inline constexpr int kPicGuild = 5046, kPicGuildWar = 5066, kPicLevel = 5070;

// Download entry button tags: stage 1 (level 19/20) and stage 2 (level 29/30), waiting or claimable.
inline constexpr int kDownloadTag1Wait = 19000, kDownloadTag1 = 19001, kDownloadTag2Wait = 29000, kDownloadTag2 = 29001;

// The download entry of an edition (CLIENT_TYPE), download flag and hero level: its state (1
// claimable, 2 waiting) and button tag; none when the hall shows no download entry.
struct DownloadStep {
    uint8_t state;
    int tag;
    bool operator==(const DownloadStep&) const = default;
};
std::optional<DownloadStep> downloadStepFor(int edition, int flag, int level);

// One kind of award, by its picture.
struct AwardKind {
    int picture;
    const char* name;
    const char* buttonOk;  // states 0 and 1
    const char* buttonNo;  // states 2 and 3
    int prio;              // among bright entries; 0 for none
    int blackPrio;         // among dim entries; 0 for none
};

// The award kind of a picture; null for a picture outside the table.
const AwardKind* awardKind(int picture);
// Index of a kind in the table (for its resolved texts).
size_t kindIndex(const AwardKind& kind);

// An award entry: the host's unlock info of an award type, with the type it came from; or an
// entry the hall makes itself (the gift-code and download entries, no type).
struct PriceEntry {
    UnlockInfo info;
    std::optional<int64_t> tag;
};

// The resolved texts of a kind (looked up when the module loads).
struct KindTexts {
    std::string name, buttonOk, buttonNo;
};

// The parts of a row of the award list, shared by the award rows and the gift panels: the frame
// (tagged 1, with the background and the picture at the left, left out when it does not resolve),
// the name with the progress text below it, the content node in the middle, and the button in
// its holder 2 at the right (look 1 normal, 3 grey).
std::shared_ptr<ZUDragNode> newRowFrame(const std::string& picture);
void addRowTexts(ZUNode& row, const std::string& name, const std::string& progressText);
ZUNode& addRowContent(ZUNode& row);
std::shared_ptr<ZUButton> addRowButton(ZUNode& row, const std::string& title, int look, ClickHandler press);

class GetPriceModule : public Module {
public:
    void load() override;

    // ---- the award list
    void init();
    void reorderData(std::vector<PriceEntry> entries);
    // Decides the download entry; its state when one is made.
    std::optional<uint8_t> downloadStep();

    // ---- the window
    std::shared_ptr<ZUWindow> initControl();
    void showGetPriceWnd();
    void multiAction();
    void chooseTitleButton(int kind);
    NodePtr createIosGifeNode(int kind);
    void onGiftOfCutWillClick();
    void onGiftOfFriendGeneralizeClick();
    void releaseControl();
    void wndCloss() { mPriceInfo.clear(); }
    void SendCloseGetPriceWnd();

    // ---- the rows
    NodePtr createPriceNode(const PriceEntry* entry);
    void sendDownloadAward(int tag);

    const KindTexts& texts(const AwardKind& kind) const { return m_kindTexts[kindIndex(kind)]; }

    Screen m_screen{GETPRICE_WND_TAG, Screen::Guard::None};
    std::vector<PriceEntry> mPriceInfo;
    int m_downloadTag = -1;
    std::optional<bool> m_bDownPath;
    std::optional<int> GetPrice_currentTabIndex;
    GetPrice::AwardPagesState m_awardPages;  // the achievement and title pages' entries

private:
    std::vector<KindTexts> m_kindTexts;
    std::shared_ptr<ZUListBox> awardList() const;
};

GetPriceModule* module();

}  // namespace hall
