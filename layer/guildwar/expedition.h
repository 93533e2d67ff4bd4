// The guild expedition's own pieces, shared by the expedition window and its explanation and
// auction pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One expedition boss of the boss list.
struct stShowMSItem {
    uint32_t dwBossType = 0;  // its last decimal digit is the grade, 1 to 5
    uint8_t ucWeekFlag = 0;   // 0 daily, 1 weekly
    uint16_t usLimitLevel = 0;
    uint32_t dwCostSynActive = 0;
    uint8_t ucCurFightTimes = 0, ucMaxFightTimes = 0, ucCurCallTimes = 0, ucMaxCallTimes = 0;
    uint32_t dwBossLife = 0, dwMaxBossLife = 0;
    uint8_t ucBtnState = 0;  // 0 locked, 1 may be called, 2 may be fought
    uint32_t dwIcon = 0, dwBGIcon = 0;
    std::string szBossName;
};

// The colour switch of a grade, put before a boss name: 1 "*0", 2 "*3", 3 "*8", 4 "*7", 5 "*5",
// any other "*0".
std::string SocietyExpedition_setColour(uint32_t grade);
// A life in its short form: below 100000 as it is; above 99999999 in hundred millions rounded up
// with "str0284"; else in ten thousands rounded up with "str0285".
std::string expeditionShortNumber(uint32_t v);
// The same with the two unit texts already looked up.
std::string expeditionShortNumber(uint32_t v, const std::string& hundredMillions, const std::string& tenThousands);
// A call cost: below 10000 as it is, else in ten thousands in plain decimals with "str0285".
std::string expeditionCostText(uint32_t c);
std::string expeditionCostText(uint32_t c, const std::string& tenThousands);
// Call (89) and fight (90) requests for a boss type, with the busy indicator; nothing without one.
void SocietyExpedition_sendCallBossMsg(std::optional<uint32_t> typeId);
void SocietyExpedition_sendChallengeMsg(std::optional<uint32_t> typeId);
// ---- used by the award window
// A boss list is held (from its first part until the window closes).
bool SocietyExpedition_hasBossList();
// The held boss at a row index (from 1), or null.
const stShowMSItem* SocietyExpedition_bossAt(size_t index);
// ---- used by the auction pages (auction_list.h)
class ZUNode;
// The tab page of the expedition window at that index while its own window stands, else null.
std::shared_ptr<ZUNode> SocietyExpedition_page(int index);
