// The guild-war replies (_MSG_SYNWAR) as plain records, and the windows they open. Bodies after
// the 16-bit sub-action:
//   15 the pair table: u32 highlighted guild, u8 war flag (0 preparation, 1 entry open, 2 started,
//      3 not begun, 4 ended), u8 round (0-3, 4 all played), u32 seconds left, u8 n, then max(n, 1)
//      x {u8 slot 1-16, u32 guild, str name, u8 wins}
//   18 the bet: u32 stake, u8 ratio, then twice {u32 guild, str name, u8 level, u8 members}
//   14 one side of a match: u8 result (0 running, 1 won, 2 lost), str guild, u8 standing, u8 wins,
//      u8 n, n x {u32 player, u8 profession, str name, u16 kills}
// and the guild hub's sub-message of the signed-up guilds (after the sub-action the hub has read):
//   u8 n, n x {u16 number, u32 guild, str name, u16 level, u32 contribution, u8 members, u8 limit}
// A reader gives nothing for a body cut short; an absent string at the very end reads as empty.
#pragma once

#include "host/net/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct stTribePair {
    uint32_t ucIndex = 0;
    uint32_t idTribe = 0;
    std::string szTribe;
    uint32_t ucWinTimes = 0;
};

struct stWarPairInfo {
    uint32_t ucLastId = 0;
    uint32_t ucWarFlag = 0;
    uint32_t ucWarPair = 0;
    uint32_t dwLeaveTime = 0;
    uint32_t ucAmount = 0;
    std::vector<stTribePair> stPairFill;  // max(ucAmount, 1) entries; the first ucAmount count
};

struct stBetInfo {
    uint32_t dwBetMoney = 0;
    uint32_t ucScale = 0;
    uint32_t idTribe1 = 0;
    std::string szTribe1;
    uint32_t ucTribeLev1 = 0, ucMemberNum1 = 0;
    uint32_t idTribe2 = 0;
    std::string szTribe2;
    uint32_t ucTribeLev2 = 0, ucMemberNum2 = 0;
};

struct stWarReport {
    uint32_t idUser = 0;
    uint32_t ucClan = 0;
    std::string szName;
    uint32_t usKillNum = 0;
};

struct stTribeWarInfo {
    uint32_t ucMySelf = 0;
    std::string szTribeName;
    uint32_t ucAliveNum = 0;
    uint32_t ucWinTimes = 0;
    uint32_t ucMemberNum = 0;
    std::vector<stWarReport> stWarFill;
};

// (In a namespace: the partners' generals have a record of the same name.)
namespace guildwar {
struct stSignGameSociaty {
    uint32_t usNo = 0;
    uint32_t idTribe = 0;
    std::string szTribeName;
    uint32_t usLevel = 0;
    uint32_t nReputation = 0;
    uint32_t ucCurAmount = 0, ucMaxAmount = 0;
};
}  // namespace guildwar

std::optional<stWarPairInfo> readWarPairInfo(ZUDataTransStream& s);
std::optional<stBetInfo> readBetInfo(ZUDataTransStream& s);
std::optional<stTribeWarInfo> readTribeWarInfo(ZUDataTransStream& s);
// The whole list of signed-up guilds, or nothing of it.
std::optional<std::vector<guildwar::stSignGameSociaty>> readSignGameList(ZUDataTransStream& s);

// The match report window 4221: opens with the record as its left column, or adds the record to
// the open window.
void armyGroupFight1_showArmyGroupFight1Wnd(const stTribeWarInfo& record);
// The bet window 4224: opens with the record unless it is open.
void armyGroupFight4_showArmyGroupFight4Wnd(const stBetInfo& record);
// The bracket's painter: a pair table while window 4223 stands (dropped otherwise).
void showArmyFightReport(const stWarPairInfo& record);
