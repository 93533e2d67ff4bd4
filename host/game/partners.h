// The hero's partners and the battle line-up, as the host keeps them.
//
// The hero (Hero, host/game/state.h) lists his partners in partner order: getPartnerWithPos(0)
// to getPartnerWithPos(partnerSize() - 1). The map layer keeps the line-up (getFormationInfo):
// the nine places of the three-by-three grid and who stands on each. A partner fights when he
// stands on one of them (isParterFighter).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// One partner as getPartnerWithPos gives him.
struct PartnerInfo {
    uint32_t nID = 0;
    std::string strName{};
    std::string strClanName{};
    std::string strSkillTypeName{};
    int usLevel = 0;
    int32_t nFacePhoto = 0;
    uint32_t dwLookFace = 0;
    uint32_t dwHpGrowUp = 0;
    uint32_t dwExp = 0;
    uint32_t dwMaxExp = 0;
    int ucAgrle = 0;
    int32_t nHp = 0, nAtk = 0, nSkillAtk = 0, nDef = 0, nSkillDef = 0;
};

// The battle line-up: nine places, each empty (idRole 0) or held by a role.
struct FormationInfo {
    static constexpr int kPlaces = 9;
    struct Place {
        uint32_t idRole = 0;
        int32_t nSpeed = 0;
    };
    std::array<Place, kPlaces> posInfo{};
    int nPlayer_num = 0;  // places held

    // Puts the role on a place (0 to 8), taking him off any other place first; false for a place
    // out of range. Without a place, the first empty one (false when none is empty).
    bool place(uint32_t idRole, std::optional<int> at = std::nullopt);
    // Takes the role off the line-up.
    void remove(uint32_t idRole);
    bool holds(uint32_t idRole) const;

private:
    void recount();
};

// True when the partner stands in the battle line-up.
bool isParterFighter(uint32_t partnerId);
