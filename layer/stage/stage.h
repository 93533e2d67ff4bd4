// Stage challenges: what other subsystems and the host call. The pass-through stages (window
// 6030), their battle prompts, the tower-rush award marks and rank window, the sky-reaching tower
// and the seal and token panels, and the tower-rush window 12005 are built.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Asks the pass-through stages of a layer (0 to 6; anything else is 0) and kind (2 elite, else
// normal); the reply opens window 6030.
void Through_sendOpenWndInfo(int layer, std::optional<int> kind = std::nullopt);
// The host's entry: asks window 6030 again at layer 0 in the kind last asked for.
void Through_sendOpenWndInfoEx();
// Writes the entries left into the open window 6030 (nothing without a count or a window).
void Through_refreshLeaveEnterTimes(std::optional<int64_t> count);
// The host's entry: asks for the door to the next stage.
void Through_sendChangeMap();
// Shows a marked-up text in the stage tip (slot 888889 of the UI root); nothing while the slot is
// taken or without a text.
void Through2_showThroughTip(const std::optional<std::string>& text);

// Window 6030 asked for and not closed yet.
bool g_Through_bisOpen();
// An entry purchase of window 6030 awaits the challenge hub's next reply; the hub clears it after
// every reply.
bool g_Through_bBuyTimes();
void g_Through_bBuyTimes_false();

// One row of a tower-rush ranking, as both sources read it.
struct MSG_yiqidqrankInfo {
    uint8_t ucIndex = 0;
    uint32_t idUser = 0;
    uint32_t dwData = 0;
    uint16_t ucLevel = 0;
    std::string szUser;
    uint32_t idPhoto = 0;
    uint8_t ucType = 0;
};
void yiqi_setRankWndInfo(const std::vector<MSG_yiqidqrankInfo>& rows, int myRank);
bool through_yiqidqrank();
void through_yiqidqrank_false();
void yiqidqrank_nil();

// Asks for the tower-rush window 12005 (_MSG_THROUGH 10); its reply opens it.
void yiqidq_data();
// The rankings window's tower-rush page flag: 0 at start, 1 once the tower rush asked for the
// rankings, nothing once the tower-rush window has closed.
std::optional<int> yiqi_return_open();

// ---- the token and seal panels of the instance window 2023 (child 12007)

// The unparalleled-token record (_MSG_INSTANCE reply 48): tokens held, tokens the next award
// needs, the next award's size.
struct stwushuangAward {
    int32_t NowNumber = 0;
    int32_t NextNumer = 0;
    int32_t NextAward = 0;
    bool operator==(const stwushuangAward&) const = default;
};
// The official-seal record (_MSG_INSTANCE reply 50): the seal grade (0 none), its attribute
// entries, seals held, seals the next grade needs, the daily salary.
struct stguanyin_nameAward {
    int32_t nAttrType = 0;
    int32_t nAttrData = 0;
    bool operator==(const stguanyin_nameAward&) const = default;
};
struct stguanyin_countAward {
    int32_t idItem = 0;
    uint32_t usAmount = 0;
    std::vector<stguanyin_nameAward> guanyin_name;
    int32_t NowPass = 0;
    int32_t UpNeedNumber = 0;
    int32_t ChopSalary = 0;
    bool operator==(const stguanyin_countAward&) const = default;
};

namespace wushuang {
// The token panel: a node tagged 12007 over the design space, filled from the record; its close
// button (tag 333) calls the instance window's wushuang1_closed. The caller adds it to window 2023.
NodePtr initControl(const stwushuangAward& record);
}  // namespace wushuang

namespace wushuang1 {
// The seal panel, a node tagged 12007 of the same form, filled from the record.
NodePtr initControl(const stguanyin_countAward& record);
}  // namespace wushuang1
// The pass-through kind last asked for (1 normal, 2 elite); nothing before the first.
std::optional<int> Through_getCurThroughType();

