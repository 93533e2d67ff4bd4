// The help library (module `HelpSystem`): window 8002, the server's help topics on the left and the
// chosen topic's text on the right. The client holds no help text: it asks the topic list when the
// player opens the library, a topic's detail when the player presses the topic, and its fuller text
// from the detail button. Everything travels in _MSG_HELP_MANUAL, whose bodies begin with an 8-bit
// sub-action (the HELP_ family in layer/framework/commands.h); the fight-guide reply of the same
// type goes to the grow-stronger window.
//
// Window 8002: the topic panel 800201 holds the list box 1 of rows, each row one or two topic
// buttons tagged with the topic's place in the list (from 1); the detail panel 800202 holds the
// title 1, the detail button 2 (only for a detail with a topic id), the divider 3 and the text 4.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZUDataTransStream;

inline constexpr int kHelpLibraryTag = 8002;
inline constexpr int kHelpTopicPanelTag = 800201;
inline constexpr int kHelpDetailPanelTag = 800202;
inline constexpr int kHelpTopicListTag = 1;
inline constexpr int kHelpTitleTag = 1, kHelpDetailButtonTag = 2, kHelpDividerTag = 3, kHelpTextTag = 4;
inline constexpr const char* kHelpTopicListPath = "8002-800201-1";

// Asks the topic list; the window opens on the reply. No waiting indicator.
void sendOpenHelpSystemMsg();
// Asks a topic's detail, then the fuller text; both show the waiting indicator.
void sendQueryHelpDetail_HelpSystem(uint32_t titleId);
void sendQueryHelpAllDetail_HelpSystem(uint32_t titleId);
// The window's close: forgets the topics, the panel geometry and the detail.
void onClickClose_HelpSystem();
// The one reply handler of _MSG_HELP_MANUAL.
void processMSG_HELP_MANUAL();

class HelpSystem : public Module {
public:
    void load() override;

    struct Title {
        uint32_t titleId = 0;
        std::string titleName;
        bool operator==(const Title&) const = default;
    };
    struct TitleDetail {
        uint32_t titleId = 0;  // 0: no fuller text
        std::string titleName;
        std::string detail;  // rich-text markup
        bool operator==(const TitleDetail&) const = default;
    };
    // Panel sizes, in design units, fixed when the window is built.
    struct Geometry {
        double topicW = 0, detailW = 0, height = 0;
    };

    void open_HelpSystem();
    // The bare window; its panels are added once it stands.
    std::shared_ptr<ZUWindow> initControl();
    // The close hook: forgets the topics, the panel geometry and the detail.
    void releaseControl();
    void showTitleList();
    void showDetailContent();
    // A topic list reply's records join the topics held; a topic id held already, or sent twice
    // in the reply, keeps its first record.
    void processTitleListData(std::vector<Title> records);
    // Whether a topic of the id would be added: none is held.
    bool isAdd(uint32_t titleId);
    void titleButtonAction(int tag);
    void showAllDetailAction();

    PartedList<Title, &Title::titleId> m_titleList;  // arrival order, one per id
    std::optional<TitleDetail> m_currentTitleDetail;
    std::optional<Geometry> m_geometry;
    Screen m_screen{kHelpLibraryTag};
};
