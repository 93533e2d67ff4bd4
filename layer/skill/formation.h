// The formation (module `Formation`): window 5601, the battle formation on a grid of three rows of
// three places, and window 7006, the choice of the main character's battle skill
// (skill_choice.cpp). The host calls showFormationWnd by name; no control of the layer opens it.
//
// The window never moves a figure itself: every drop is one request, and the grid shows the host's
// line-up (getFormationInfo) when the host calls showFormationWnd again.
//
// Requests and replies (_MSG_USERINFO, 16-bit sub-action):
//   USERINFO_FORMATION 38       u32 role id, u8 place 1 to 9 (0 takes the role off the grid);
//                               busy indicator; the host keeps the line-up and answers it
//   USERINFO_CHICK_SKILL 85     nothing further (button 24); no busy indicator
//   USERINFO_REPLACE_SKILL 83   u32 skill id (the skill choice's confirm); no busy indicator
//   USERINFO_FIRST_SKILL 84     u8 army 1 to 3: an army skill's information (nothing sends it)
//   LuaData_USERINFO_REPLACE_SKILL  three strings: the front, middle and rear army-skill texts,
//                                   kept for the run (recvFSASkill)
//   LuaData_USERINFO_ALL_SKILL      u8 n, n x (u32 id, u32 picture, str name, str description):
//                                   the skill list; window 7006 opens, or refills when open
//   LuaData_USERINFO_FIRST_SKILL    u32 id, u32 picture, str, str: the current skill
// Absent strings read as empty texts.
//
// Tag paths of window 5601 (layout 5601):
//   5601-1 panel; 5601-4 the resting list, cells 1 to 8, each holding drag button i: 5601-4-i-i;
//   5601-5 / -6 the list to its start / one list height on; 5601-21 / -22 / -23 the rear, middle
//   and front army-skill tips; 5601-24 the skill list (window 7006)
//   5601-(100 + 10r) the marker of row r; 5601-(100 + 10r + c) the place of row r, column c
//   (place number 3(r - 1) + c), holding its drag button of the same tag; the figure on it is the
//   button's child 1 (with the turn badge 2 and the shadow 3); a dragged place's highlight 10001
// Tag paths of window 7006 (layout 7006): 7006-100 panel, 7006-100-1 confirm, 7006-100-3 the page
// box: page k is node k, the cell of list position t node t on page ceil(t / 3) (first cell
// "7006-100-3-1-1"), holding the picture frame 1, the name 2 and the touch button t. Window 7006
// is guarded on its own window: a list that comes while it stands fills it again.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DragButton;
class ZUListBox;

inline constexpr uint32_t USERINFO_REPLACE_SKILL = 83;
inline constexpr uint32_t USERINFO_FIRST_SKILL = 84;
inline constexpr uint32_t USERINFO_CHICK_SKILL = 85;

namespace formation {
inline constexpr int kWindowTag = 5601;
inline constexpr int kLayout = 5601;
inline constexpr int kPanelTag = 1;
inline constexpr int kRestListTag = 4;
inline constexpr int kListStartTag = 5;
inline constexpr int kListOnTag = 6;
inline constexpr int kRearTipTag = 21;
inline constexpr int kMiddleTipTag = 22;
inline constexpr int kFrontTipTag = 23;
inline constexpr int kSkillListTag = 24;
inline constexpr int kRestCells = 8;
inline constexpr int kRows = 3;
inline constexpr int kPlaces = 9;
inline constexpr int kHighlightTag = 10001;
inline constexpr int kFigureTag = 1;
inline constexpr int kBadgeTag = 2;
inline constexpr int kShadowTag = 3;
inline constexpr int kHeroRows = 2;  // the main character stands in the middle row only
constexpr int markerTag(int row) { return 100 + 10 * row; }
constexpr int placeTag(int row, int column) { return 100 + 10 * row + column; }
inline constexpr TagPath kRestList{"4"};
inline constexpr TagPath kSkillList{"24"};
constexpr int placeNumber(int row, int column) { return (row - 1) * 3 + column; }
constexpr int rowOf(int place) { return (place - 1) / 3 + 1; }
// Whether the row digits (the three lowest decimal digits) name the row.
bool isCanPush(int rowDigits, int row);
// The rows a role may be placed in from the resting list or moved to: place 2 of the front row,
// and any place of the middle and rear rows.
constexpr bool placeTakesRoles(int place) { return place == 2 || rowOf(place) >= 2; }

// The skill choice window.
inline constexpr int kChoiceTag = 7006;
inline constexpr int kChoicePanelTag = 100;
inline constexpr int kChoiceConfirmTag = 1;
inline constexpr int kChoicePagesTag = 3;
inline constexpr int kChoiceCellNode = 104;  // node of layout package 7006
inline constexpr int kCellPictureTag = 1;
inline constexpr int kCellNameTag = 2;
inline constexpr int kPerPage = 3;
inline constexpr double kPageWidth = 290, kPageHeight = 145;  // design units
inline constexpr TagPath kChoicePanel{"100"};
inline constexpr TagPath kChoiceConfirm{"100-1"};
inline constexpr TagPath kChoicePages{"100-3"};
}  // namespace formation

// A role of the formation: the main character or a partner.
struct FormationRole {
    uint32_t id = 0;
    uint32_t lookFace = 0;
    int level = 0;
    int rows = 0;  // nCanPushFlag: the row digits
    int32_t facePhoto = 0;
};

// The army-skill texts.
struct stTalentSkill {
    std::string szFirst, szSecond, szThird;
};

// One skill of the main character's list.
struct stChooseSkill {
    uint32_t idMagic = 0;
    uint32_t dwPhoto = 0;  // "Skill/<dwPhoto>.png"
    std::string szName;
    std::string szDescribe;
    static stChooseSkill initWithStream(ZUDataTransStream& s);
};

// The attack order over the nine places: the value of each (speed, 1 for a role without one, 0
// for nobody) and the turn it gives (1 attacks first), nothing for a place without a turn.
std::array<std::optional<int>, 9> orderHitTurn(const std::array<int, 9>& values);
// The resting list's order: highest level first, by the exchange sort the screen has always used.
void sortRestPar(std::vector<FormationRole>& roles);

class Formation : public Module {
public:
    void load() override;

    // ---- window 5601
    void showFormationWnd();
    // Builds the role lists and the attack turns; false without formation or hero information.
    bool classifyInfo();
    void showRestPar();
    void showBattlePar();
    void showCanPushPos(int rowDigits);
    void formationWndClose();
    std::shared_ptr<ZUWindow> initControl();
    void sendChangeFormation(uint32_t role, uint32_t place);
    void dragBeginLeft(int tag);
    void dragEndLeft(int tag, double x, double y);
    void dragBeginRight(int tag);
    void dragEndRight(int tag, double x, double y);
    void showArmyTip(int tag);
    void listToStart();
    void listOn();
    void recvFSASkill(ZUDataTransStream* s);

    // ---- window 7006 (skill_choice.cpp)
    void sendLookSkillList();
    void recvALLSkill(ZUDataTransStream* s);
    void recvReplaceSkill(ZUDataTransStream* s);
    void showChooseSkillWnd();
    std::shared_ptr<ZUWindow> initChoiceWindow();
    void onTitleId(int t);
    void sendChangeSkill();

    // ---- state
    std::vector<FormationRole> m_battlePar;  // the main character first
    std::vector<FormationRole> m_restPar;
    std::array<std::optional<int>, 9> m_hitTurn{};  // by place number - 1
    std::optional<stTalentSkill> TalentSkill;       // kept for the run
    std::optional<std::vector<stChooseSkill>> magicInfos;
    std::optional<uint32_t> CurrentSkillsID;  // kept for the run
    std::optional<int> mark;                  // the marked list position of window 7006
    Screen m_screen{formation::kWindowTag};
    Screen m_choiceScreen{formation::kChoiceTag, Screen::Guard::Own};

private:
    // The place node of a place number (1 to 9) on the open window, or null.
    NodePtr placeNode(int place) const;
    std::shared_ptr<DragButton> placeButton(int place) const;
    // The fighting role standing on a place, or null.
    const FormationRole* fighterOn(int place) const;
    // A role's figure (its shadow, and its turn badge when given), or null.
    NodePtr newFigure(const FormationRole& role, std::optional<int> turn) const;
    // The place (1 to 9) under a screen point, tried in place order, whose record passes `take`.
    template <class Take>
    std::optional<int> placeAt(double x, double y, Take take) const;
    void fillChoiceWindow();
};
