// The skill module `SkillNode1`: the skill page of the host's role window 2011 (skill_page.cpp),
// the shortage prompts of the skill face (skill.h), the two server requests for them, and the
// skill page's battle-honour prompt.
//
// The skill page is the content of the role window's skill tab, one page per owner: the hero on
// page 0, then each fighting partner that has sent his skills, up to six skill cells a page; the
// right panel shows the selected skill's next level and raises it. The host calls the page by
// name (SkillNode1_showSkillNode, _hideSkillNode, _loadSkillData, _releaseControl); the page
// draws nothing until the fill call.
//
// Requests (_MSG_MAGICINFO, 16-bit sub-action, each with the busy indicator):
//   SCRIPT_MAGICTYPE_QUERY_MAGIC  u32 owner id (the hero, or one fighting partner as his page is
//                                 reached; each once per opening)
//   SCRIPT_MAGICTYPE_LEVEL_UP_OK  u32 owner id, u32 target skill id (type x 1000 + level + 1)
// Sub-messages subscribed at load:
//   LuaData_MSG_MAGICS_QUERY      stMagicInfo1: u32 owner, u8 n, n x (u32 type, u8 level)
//   LuaData_MSG_MAGICS_UPDATA     the same layout: the owner's new levels
//   LuaData_USERINFO_MONEYLIMIT (_MSG_USERINFO USERINFO_MONEYLIMIT)  the money prompt (no body)
//   LuaData_USERINFO_RMBLIMIT   (_MSG_USERINFO USERINFO_RMBLIMIT)    the ingot question "str0439"
// A reply is read whole before anything changes; a cut one is dropped.
//
// Tag paths (from the role window):
//   2011-1                 the page node          2011-1-2  left panel
//   2011-1-2-17            the page box; page P is its child tagged P (0 the hero)
//   2011-1-2-17-P-(3+k)    cell k (1 to 6; 1-3 the top row); in it the button, retagged
//                          record index x 1000 + skill index when filled (9+k icon frame,
//                          15+k name, 21+k stage)   e.g. "2011-1-2-17-0-4-1005"
//   2011-1-2-18            page dots      2011-1-2-10012 / -10013  previous / next page
//   2011-1-3               right panel: 9 level-up button, 12 icon frame (9999 icon, 9998
//                          effect, 10 stage), 7-21 description, 8-22 costs (8-12000 highest
//                          level), 4 battle-honour sign, 5-1 the hero's battle honour in digits
//
// Prompts and their answers:
//   pointer prompt 788889-1 (sure) and 788889-0 (close): the layer's own buttons; each handler
//   below takes the prompt down itself. Confirmation 888889: the host's window, which closes
//   itself on an answer.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/look.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ZUPageScrollBox;
struct MagicTypeRecord;

// Sub-actions of _MSG_MAGICINFO.
inline constexpr uint32_t SCRIPT_MAGICTYPE_QUERY_MAGIC = 0;
inline constexpr uint32_t SCRIPT_MAGICTYPE_LEVEL_UP_OK = 1;

inline constexpr int kInstanceWindowTag = 2023;  // the main-story instance window

namespace skill_page {
inline constexpr int kRoleWindowTag = 2011;
inline constexpr int kRoleTabsTag = 10;  // the role window's tab bar
inline constexpr int kSkillTabIndex = 1;
inline constexpr int kPageNodeTag = 1;
inline constexpr int kLeftPanelTag = 2;
inline constexpr int kPageBoxTag = 17;
inline constexpr int kPageHintTag = 18;
inline constexpr int kPreviousTag = 10012;
inline constexpr int kNextTag = 10013;
inline constexpr int kRightPanelTag = 3;
inline constexpr int kLevelUpTag = 9;
inline constexpr int kIconFrameTag = 12;
inline constexpr int kPanelIconTag = 9999;
inline constexpr int kPanelEffectTag = 9998;
inline constexpr int kPanelStageTag = 10;
inline constexpr int kDescriptionBoxTag = 7;
inline constexpr int kDescriptionTag = 21;
inline constexpr int kCostBoxTag = 8;
inline constexpr int kCostTag = 22;
inline constexpr int kHighestTag = 12000;
inline constexpr int kHonourSignTag = 4;
inline constexpr int kHonourBoxTag = 5;
inline constexpr int kHonourDigitsTag = 1;
// In a page (SkillNode2): the owner label and cell k's parts.
inline constexpr int kOwnerLabelTag = 3;
inline constexpr int kCells = 6;
constexpr int cellTag(int k) { return 3 + k; }
constexpr int cellIconFrameTag(int k) { return 9 + k; }
constexpr int cellNameTag(int k) { return 15 + k; }
constexpr int cellStageTag(int k) { return 21 + k; }
constexpr int cellButtonTag(int k) { return 27 + k; }
// On an icon frame: the skill icon, the level effect and the selection effect.
inline constexpr int kCellIconTag = 2000;
inline constexpr int kCellEffectTag = 9990;
inline constexpr int m_tag_skillAni = 2013;
inline constexpr int kSelectionAnimation = 1036;  // group and index of the selection effect
inline constexpr double kPageWidth = 235;   // design units
inline constexpr double kPageHeight = 210;
inline constexpr int kTagsPerRecord = 1000;  // a cell button: record index x 1000 + skill index
}  // namespace skill_page

// One skill of an owner.
struct stMagicInfo2 {
    uint32_t nMagicType = 0;
    uint8_t ucLevel = 0;
    static stMagicInfo2 initWithStream(ZUDataTransStream& s);
    uint32_t skillId() const { return nMagicType * 1000 + ucLevel; }
};

// The skills of one owner. The reader gives nothing for a cut record.
struct stMagicInfo1 {
    uint32_t idOwner = 0;
    uint8_t ucAmount = 0;
    std::vector<stMagicInfo2> Data;
    static std::optional<stMagicInfo1> initWithStream(ZUDataTransStream& s);
};

// Stage and place of a skill level as a cell shows it: stages of 20 levels without end (stage 9 from
// level 161). The right panel shows the skill tier of GlobalFunction_getSkillLevelMsg instead,
// whose stage 8 holds every level above 140.
struct SkillStage {
    int stage = 0;
    int place = 0;
    bool operator==(const SkillStage&) const = default;
};
SkillStage cellSkillStage(int level);

class SkillNode1 : public Module {
public:
    void load() override;

    // The skill page's prompt for too little battle honour: "str0460" with "str0461"; "str20158"
    // closes the top window (the role window) and opens the main-story instance window, or asks
    // the challenge hub when that window does not open.
    static void showBattleHonorPrompt();

    // ---- answers
    // Sure of the money prompts: the prompt and the top window close, the coin-getting window
    // opens, both money marks are re-armed (whatever the button).
    static void OpenWnd(int pressed);
    // Cancel of the money prompts and of Global_showRechangeWindowPoint: the prompt closes and both
    // money marks are re-armed.
    static void close(int pressed);
    // Yes of GuidePoint_shoprechange: the recharge entry (also without a running scene).
    static void Open_rechange(int pressed);
    static void gotoGetBattleHonor(int pressed);
    static void closeGetBattleHonor(int pressed);
    // The server's ingot prompt.
    static void BuyeMoney();

    // ---- the skill page: host entries (skill_page.cpp)
    void showSkillNode();
    void hideSkillNode();
    void loadSkillData();
    void releaseControl();
    // Forgets the module state but the page width (and calls SkillNode2's releaseControl).
    void wndClose();

    // ---- requests
    void sendQueryMagic(uint32_t owner);
    // Asks the skills of the first fighting partner past the n-th (counted from 1) not asked yet
    // in this opening; at most one request.
    void requestEudMagic(int n);
    // Builds the partner pages 1 to maxPage - 1 that are missing, up to the first that exists.
    void createAllNode(int maxPage);

    // ---- replies
    void recvMagicData(ZUDataTransStream* s);
    void recvMagicUpdata(ZUDataTransStream* s);

    // ---- touches
    void selectSkill(int tag);
    void levelUp();
    void previousPage();
    void nextPage();
    void scrolledToNext();

    // ---- state, cleared by wndClose but the page width
    std::vector<stMagicInfo1> m_stAllMagicInfo;         // in arrival order, one per owner
    std::map<int, uint32_t> m_skillOwnerIndex;          // page index to owner id
    std::set<uint32_t> m_skillTmpMagicTable;            // partners asked in this opening
    std::optional<uint32_t> m_skillLevelUpTag;          // target skill id of the selection
    std::optional<uint32_t> m_skillIdOwner;             // owner sent with the level-up
    std::optional<int> m_skillCurTag;                   // button tag of the selected cell
    std::optional<int> m_skillCurPage;                  // page shown when it was selected
    std::optional<uint32_t> m_Money, m_Godexp;          // what the next level costs
    double m_skillNodeSizeWidth = 0;
    NodeRef<ZUNode> m_pBaseNode;    // "2011-1"
    NodeRef<ZUNode> m_pDragNode;    // "2011-1-3"
    NodeRef<ZUPageScrollBox> m_pPage;  // "2011-1-2-17"

private:
    // What a cell shows for one skill and level, found once while the page stands (the host fills
    // every page after every list); wndClose forgets it.
    struct ShownSkill {
        uint32_t type = 0;
        uint8_t level = 0;
        const MagicTypeRecord* record = nullptr;  // null: the skill has no cell
        const std::string* icon = nullptr;        // null: the pack has no icon
        SkillLevelLook look;
        std::string stage;  // the stage text of the level
    };
    std::vector<ShownSkill> m_shownSkills;
    const ShownSkill& shownSkill(const stMagicInfo2& skill);

    // ---- the page's parts (skill_page.cpp)
    NodePtr initControl();
    int pageShown() const;
    NodePtr pageAt(int index) const;
    // Builds a page (cells hidden) at its place in the box, tagged with its index.
    NodePtr addPage(int index);
    // Fills a page from a record; gives the tag of the first cell filled, if any.
    std::optional<int> fillPage(int index, size_t recordIndex, const std::string& owner, ZUColor ownerColour);
    void fillRightPanel(uint32_t target);
    void showCosts(ZUNode& panel, uint32_t target);
    void showHonour(ZUNode& panel, uint32_t honour);
    void markSelected(int tag);
    // Selection as a touch makes it; `keep` keeps the owner and the page of the selection before.
    void select(int tag, bool keep);
    uint32_t ownerLevel() const;
};
