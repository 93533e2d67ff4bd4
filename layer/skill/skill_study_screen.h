// The practice-skill study window (module `SkillStudyScreen`, window 8009): the hero's practice
// skills as pages of twelve cells with the hero's insight points above them; a cell's tap shows
// its description, a lit arrow's tap studies the skill. The server decides everything: which
// skills, their levels, whether each can be studied now (the arrow lit or grey).
//
// _MSG_SKILLSTUDY (1161) with a 16-bit sub-action, the module's own message type:
//   requests   MSG_PRACTICE_MAGIC_QUERY 3  u32 hero id       (sendOpenMsg_SkillStudyScreen)
//              SCRIPT_MAGICS_STUDY 1       u32 skill type, u32 its level (sendStudySkill_...)
//   replies    3  a list part: u32 role id (not read further), u8 n, n x (u32 nPhoto, u32 idType,
//                 str szName, u8 ucLevel, u8 ucLastlev, u8 ucCanStudy, str szDescribe)
//              4  the last part, laid out as 3: the pages are built and the busy indicator closes
//              2  a study result: str szName, u32 idOldMagicType, u32 idNewMagicType, u8 ucLevel,
//                 u16 usCanStudy, u32 nPhoto, str szDescribe, u8 m, m x (u32 idMagicType, u16
//                 usCanStudy); it closes the busy indicator
// The first part opens the window. A part or a result is read whole before anything changes: a
// part keeps the entries whose icon and type are there (a missing name or description reads as
// none), a cut result is dropped; the last part takes the busy indicator down in any case.
//
// Tag paths:
//   8009-800901          content panel (rounded frame); -1 its paged box, pages tagged 1, 2 ...
//   8009-800901-1-P-I    the cell of entry I (12 x (P - 1) + slot), in it the arrow -I
//                        (the first skill's arrow "8009-800901-1-1-1-1", the practice guide's step 4)
//   8009-800902-1        the insight label ("str8040", a colon, the hero's insight points)
//   8009-800903          the description panel of a tapped cell
// The window closes through the shared close body (neighbours::onClickClose) after its own
// clearing.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZUPageScrollBox;

inline constexpr uint32_t SCRIPT_MAGICS_STUDY = 1;
inline constexpr uint32_t SCRIPT_MAGICS_STUDY_SUC = 2;
inline constexpr uint32_t MSG_PRACTICE_MAGIC_QUERY = 3;
inline constexpr uint32_t MSG_PRACTICE_MAGIC_QUERY_END = 4;

namespace skill_study {
inline constexpr int kWindowTag = 8009;
inline constexpr int kPanelTag = 800901;
inline constexpr int kInsightBarTag = 800902;
inline constexpr int kDescriptionTag = 800903;
inline constexpr int kInsightLabelTag = 1;
inline constexpr int kBoxTag = 1;
inline constexpr int kHintTag = 2;
inline constexpr int kPerPage = 12;
inline constexpr int kPerRow = 3;
inline constexpr uint16_t kCanStudy = 1;
inline constexpr TagPath kPanel{"800901"};
inline constexpr TagPath kBox{"800901-1"};
inline constexpr TagPath kInsightLabel{"800902-1"};
}  // namespace skill_study

// One practice skill as the server lists it.
struct stPracticeMagic {
    uint32_t nPhoto = 0;  // "Skill/<nPhoto>.png"; 0 none
    uint32_t idType = 0;
    std::string szName;   // rich text; "" when absent
    uint8_t ucLevel = 0;
    uint8_t ucLastlev = 0;
    uint16_t ucCanStudy = 0;  // 1: can be studied now (8 bits in a list, 16 in a result)
    std::optional<std::string> szDescribe;
    static stPracticeMagic initWithStream(ZUDataTransStream& s);
};

// A study result.
struct stStudyResult {
    std::optional<std::string> szName;
    uint32_t idOldMagicType = 0;
    uint32_t idNewMagicType = 0;
    uint8_t ucLevel = 0;
    uint16_t usCanStudy = 0;
    uint32_t nPhoto = 0;
    std::optional<std::string> szDescribe;
    struct Pair {
        uint32_t idMagicType = 0;
        uint16_t usCanStudy = 0;
        static Pair initWithStream(ZUDataTransStream& s);
    };
    std::vector<Pair> pairs;
    // Nothing for a cut result.
    static std::optional<stStudyResult> initWithStream(ZUDataTransStream& s);
};

class SkillStudyScreen : public Module {
public:
    void load() override;

    void receiveMagicinfoMsg();
    void open_SkilStudyScreen();
    std::shared_ptr<ZUWindow> initControl();
    // The window's own clearing at its close.
    void closeWnd();

    // ---- touches
    void showDescription(int index);
    void studySkill(int index);

    // ---- state, from the window's opening to its close
    Screen m_screen{skill_study::kWindowTag};
    std::optional<std::vector<stPracticeMagic>> m_skillList;

private:
    // Reads a list part; nothing when its count is cut.
    static std::optional<std::vector<stPracticeMagic>> readPart(ZUDataTransStream& s);
    void appendPart(std::vector<stPracticeMagic> entries);
    void buildPages();
    void refreshPage();
    void applyResult(const stStudyResult& r);
    void showInsight();
    // The cell of entry `index` (from 1); rebuilt cells get their own touch areas.
    NodePtr newCell(int index, bool rebuilt) const;
};
