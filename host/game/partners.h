// The hero's partners and the battle line-up, as the host keeps them.
//
// The hero (Hero, host/game/state.h) lists his partners in partner order: getPartnerWithPos(0)
// to getPartnerWithPos(partnerSize() - 1). The map layer keeps the line-up (getFormationInfo):
// the nine places of the three-by-three grid and who stands on each. A partner fights when he
// stands on one of them (isParterFighter).
//
// A place's idRole is below 1 (kClosed) for a place not open yet, 1 (kOpen) for an open empty
// place, and otherwise the id of the role standing there; role ids are therefore above 1. The
// stand-in opens all nine places until a test or scenario closes some.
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

// The battle line-up: nine places (index 0 to 8, place number minus 1), each closed, open and
// empty, or held by a role with the role's speed.
struct FormationInfo {
    static constexpr int kPlaces = 9;
    static constexpr uint32_t kClosed = 0;
    static constexpr uint32_t kOpen = 1;
    struct Place {
        uint32_t idRole = kOpen;
        int32_t nSpeed = 0;  // the standing role's speed; 0 or less: none given
        bool operator==(const Place&) const = default;
    };
    std::array<Place, kPlaces> posInfo{};
    // How many more roles may join: the roster size less the roles standing, never below 0.
    int nPlayer_num = kPlaces;
    int rosterSize = kPlaces;  // the most roles that may stand at once (the server's rule)

    // Puts the role on an open place (0 to 8) with a speed; false for a place out of range or
    // closed. A role standing elsewhere leaves that place, and the role standing on the new place,
    // if any, takes the place he left (or rests when he stood nowhere). Without a place, the first
    // open empty one (false when none is).
    bool place(uint32_t idRole, std::optional<int> at = std::nullopt, int32_t speed = 0);
    // Takes the role off the line-up (his place stays open).
    void remove(uint32_t idRole);
    // Opens or closes a place; closing it sends its role to rest.
    void setOpen(int at, bool open);
    bool holds(uint32_t idRole) const;
    // The place index the role stands on, or nothing.
    std::optional<int> placeOf(uint32_t idRole) const;
    void setRosterSize(int n);

private:
    void recount();
};

// True when the partner stands in the battle line-up.
bool isParterFighter(uint32_t partnerId);

class Host;
class ZUDataTransStream;
// The stand-in's answer to a formation move (_MSG_USERINFO USERINFO_FORMATION: u32 role id, u8
// place 1 to 9, 0 to rest), read from the request past its sub-action: the busy indicator goes
// down, the line-up changes as the server would change it (a refused move changes nothing), and
// the host calls the functions that redraw the screens showing the line-up, when they are
// registered: showFormationWnd while the formation window (kFormationWindowTag) stands, and
// BlowRecruit_refresh.
inline constexpr int kFormationWindowTag = 5601;
void answerFormationMove(Host& host, ZUDataTransStream& request);
