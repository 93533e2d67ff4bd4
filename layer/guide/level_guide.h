// The level-up function guide (module `LevelFunGuide`): when a level-up opens new functions, the
// server lists them (_MSG_USER_GUID sub-action 3) and window 5945 shows them as cards, three to a
// page. Tapping a card asks the server where the function leads (client sub-action 4 with the
// card's flag); the server's sub-action 4 answer closes the window and opens the screen it names.
// A list that arrives while window 5945 is open fills that window again.
//
// The guide dispatcher of _MSG_USER_GUID hands both replies here, the stream positioned after the
// 16-bit sub-action. The module keeps nothing between messages but the handle on its window.
//
// Window 5945: panel 2 holds the paged box 3 ("5945-2-3") and its page dots 4; the box holds page
// nodes 1, 2 ... and each page its cards 1 to 3 from the left; a card's button carries the
// entry's flag ("5945-2-3-<page>-<card>-<flag>").
#pragma once

#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

inline constexpr int kLevelGuideWndTag = 5945;
inline constexpr int kLevelGuidePanelTag = 2;
inline constexpr int kLevelGuideBoxTag = 3;
inline constexpr int kLevelGuideHintTag = 4;
inline constexpr int kLevelGuideTopImageTag = 5;
inline constexpr const char* kLevelGuideBoxPath = "5945-2-3";
inline constexpr int kLevelGuideCardsPerPage = 3;
inline constexpr int kLevelGuideMaxEntries = 12;  // the server sends no more

// Screen indices of the server's answer to a tapped card.
inline constexpr uint32_t USERGUIDLEV_SWEEPING_COPY = 1;  // nothing opens
inline constexpr uint32_t USERGUIDLEV_MEDITATION = 2;     // nothing opens
inline constexpr uint32_t USERGUIDLEV_TASK_BRANCH = 3;    // the quest log

// Server sub-action 3: reads the list and opens window 5945 (or fills the one that is open).
void LevelFunGuide_ProcessorLevelUpGuideMsg(ZUDataTransStream& stream);
// Server sub-action 4: closes window 5945, then opens the screen of the answer's index.
void LevelFunGuide_ProcessorLevelUpOpenWndMsg(ZUDataTransStream& stream);

class LevelFunGuide : public Module {
public:
    void load() override;

    struct stGuideByLev {
        uint16_t usFlag = 0;  // sent back when the card is tapped
        std::string szName;
        uint32_t nPhoto = 0;
        std::string szDescribe;  // rich-text markup
        bool operator==(const stGuideByLev&) const = default;
        static stGuideByLev initWithStream(ZUDataTransStream& s);
    };
    struct stLevelUpGuide {
        std::vector<stGuideByLev> guideByLev;  // in display order
        // The list, its whole entries up to the cap; nothing when the count itself is missing.
        static std::optional<stLevelUpGuide> initWithStream(ZUDataTransStream& s);
    };

    Screen m_screen{kLevelGuideWndTag};
};
