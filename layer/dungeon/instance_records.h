// The instance message family _MSG_INSTANCE (1170, 16-bit sub-action) as the instance controller
// speaks it: the sub-actions and the records of its replies. Every request is one fresh stream;
// B 8-bit, S 16-bit, I 32-bit, Str a string (absent read as "").
//
// Requests (after the sub-action):
//   ACTION_RESET_CHALLENGE_LAYER 8     B 0, I 3, I group (no control sends it)
//   ACTION_COPYLAYER_LIST 10           B 3 (the demon layers; the raid sweep's close)
//   ACTION_COPYLAYER_INFO 11           B list kind, I group or area id
//   ACTION_ENTER_CHALLENGE 12          B 0, I stage id
//   ACTION_LEAVE_COPYMAP 13            nothing (the same number as the list part 13)
//   ACTION_COPY_GROUP_AWARD 16         B 3, I group
//   ACTION_COPY_MONSTOR_NAME 17        I stage id; the raid sweep: B kind, I id
//   ACTION_COPYWIPE_MONSTOR_AWARD 18   the sweep's start (copymap_sweep.h, raids_copy.h)
//   ACTION_COPY_WIPE_END 22, ACTION_COPY_WIPEGROUP_END 23, ACTION_COPY_WIPE_CLOSE_WINDOW 40: nothing
//   ACTION_BUY_HERO_TIMES_AFFIRM 30    B 0
//   ACTION_REFRESH_DEVIL_TIMES_AFFIRM 33  B 0, I stage id
//   ACTION_FINISH_NEW_SCORE 47         I stars 1 to 3
//   ACTION_OPEN_UNPARA 48, ACTION_OPEN_CHOP 50, ACTION_UNPARALLELED_INFO 52,
//   ACTION_INTERFACE_SHUT_DOWN 53      nothing
// Replies: 10 stGameCopyLayerList; 11, 13, 15 and 31 a list part (stGameCopyList); 14
// stChallengeCopyList; 17 the monster names (raids_copy.h); 22, 35, 36, 44, 45 nothing; 28
// struScore; 29 S purchases left, S entries left, S entries used; 32 S purchases left, S entries
// left; 34 S the finished run; 37 I stage id, B kind; 38 B count, score bonus rows
// (battle_rewards.h); 42 Str name, B kind; 43 I seconds; 48 stwushuangAward; 50
// stguanyin_countAward; 52 I, I, I, I, B.
#pragma once

#include "host/net/stream.h"
#include "layer/stage/stage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr uint32_t ACTION_RESET_CHALLENGE_LAYER = 8;
inline constexpr uint32_t ACTION_COPYLAYER_LIST = 10;
inline constexpr uint32_t ACTION_COPYLAYER_INFO = 11;
inline constexpr uint32_t ACTION_ENTER_CHALLENGE = 12;
inline constexpr uint32_t ACTION_MAPWOLRD_COPYGROUP_LIST = 13;
inline constexpr uint32_t ACTION_LEAVE_COPYMAP = 13;
inline constexpr uint32_t ACTION_COPYLAYER_INFO_BY_ID = 14;
inline constexpr uint32_t ACTION_COPYLAYER_INFO_END = 15;
inline constexpr uint32_t ACTION_COPY_GROUP_AWARD = 16;
// ACTION_COPY_MONSTOR_NAME 17 and ACTION_OPEN_CHOP 50 are in layer/framework/commands.h;
// ACTION_UNPARALLELED_INFO 52 in layer/dungeon/dungeon.h.
inline constexpr uint32_t ACTION_COPYWIPE_MONSTOR_AWARD = 18;
inline constexpr uint32_t ACTION_COPY_WIPE_END = 22;
inline constexpr uint32_t ACTION_COPY_WIPEGROUP_END = 23;
inline constexpr uint32_t ACTION_FINISH_SCORE = 28;
inline constexpr uint32_t ACTION_BUY_HERO_TIMES = 29;
inline constexpr uint32_t ACTION_BUY_HERO_TIMES_AFFIRM = 30;
inline constexpr uint32_t ACTION_COPYLAYER_UPDATE_INFO = 31;
inline constexpr uint32_t ACTION_REFRESH_DEVIL_TIMES = 32;
inline constexpr uint32_t ACTION_REFRESH_DEVIL_TIMES_AFFIRM = 33;
inline constexpr uint32_t ACTION_COPYWIPE_TIMES = 34;
inline constexpr uint32_t ACTION_COPYLAYER_CLS_INFO = 35;
inline constexpr uint32_t ACTION_CLOSE_INSTANCE_MENU = 36;
inline constexpr uint32_t ACTION_OPEN_QUESTCOPY = 37;
inline constexpr uint32_t ACTION_FINISH_ALL_SCORE = 38;
inline constexpr uint32_t ACTION_COPY_WIPE_CLOSE_WINDOW = 40;
inline constexpr uint32_t ACTION_SEND_INSTANCE_NAME = 42;
inline constexpr uint32_t ACTION_WIPE_INSTANCE_SUPTIMES = 43;
inline constexpr uint32_t ACTION_WIPE_INSTANCE_BEGINWIPE = 44;
inline constexpr uint32_t ACTION_WIPE_INSTANCE_FAIL = 45;
inline constexpr uint32_t ACTION_FINISH_NEW_SCORE = 47;
inline constexpr uint32_t ACTION_OPEN_UNPARA = 48;
inline constexpr uint32_t ACTION_INTERFACE_SHUT_DOWN = 53;

// Instance kinds (ucInstanceType).
inline constexpr int kStoryInstance = 1;
inline constexpr int kEliteInstance = 2;
inline constexpr int kDemonInstance = 3;

// Defines the family's names for scenarios and request dumps (in a module's load()).
void nameInstanceActions();

// stChallengeCopy: one stage.
struct stChallengeCopy {
    uint32_t idTemplate = 0;  // the stage id every stage request carries
    std::string strName;
    uint32_t nImg = 0;        // "instance/<nImg>.png"
    uint8_t ucGradeLev = 0;   // 0 not cleared; 1 to 3 the stars
    uint8_t ucOpen = 0;       // 0 closed, 1 open, 2 fought today and not reset
    uint16_t usProgress = 0;  // the stage number within its kind
    uint32_t nBossPhoto = 0;  // "PlotPhoto/<nBossPhoto>.png"

    static stChallengeCopy initWithStream(ZUDataTransStream& s);
    bool operator==(const stChallengeCopy&) const = default;
};
// Stages are shared between the cache, the current list and the cells on show.
using StageRef = std::shared_ptr<const stChallengeCopy>;

// A list record: a list part (replies 11, 13, 15, 31), a single-stage list (reply 14, no name) or
// the current list. The current list may hold no fields at all (nothing selected).
struct stGameCopyList {
    std::optional<uint32_t> nGroup;
    std::optional<uint8_t> ucInstanceType;
    std::optional<std::string> szGroupName;
    std::optional<uint8_t> ucAmount;
    std::vector<StageRef> vecChallengeCopy;

    // A list part: I group, B kind, Str name, B count, the stages. Nothing when the body is cut
    // before the last stage the count announces (a cut part is dropped whole).
    static std::optional<stGameCopyList> readPart(ZUDataTransStream& s);
    // stChallengeCopyList, the body of reply 14: I group, B kind, B count, the stages.
    static std::optional<stGameCopyList> readSingle(ZUDataTransStream& s);
};

// stGameCopyLayer and stGameCopyLayerList (reply 10).
struct stGameCopyLayer {
    uint32_t nGroup = 0;
    std::string strLayerName;
    static stGameCopyLayer initWithStream(ZUDataTransStream& s);
};
struct stGameCopyLayerList {
    std::optional<uint32_t> nGroup;
    std::optional<uint8_t> ucInstanceType;
    uint8_t ucAmount = 0;
    std::vector<stGameCopyLayer> vecGameCopyLayer;
    // Nothing when the body is cut before the last layer.
    static std::optional<stGameCopyLayerList> read(ZUDataTransStream& s);
};

// struScore, the body of reply 28: thirteen I fields.
struct struScore {
    int32_t nScoreOper = 0, nScoreCombo = 0, nScoreTime = 0, nScoreKill = 0;
    int32_t BonusExp = 0, BonusMoney = 0, BonusEmoney = 0, BonusGodExp = 0, BonusProffer = 0;
    int32_t nBonusReputation = 0, nBonusSynMoney = 0, nBonusSynContribute = 0, nBonusBattleHonor = 0;
    static struScore initWithStream(ZUDataTransStream& s);
};

// stCurrencyAward: B award type, I value (the module defines it; no instance reply reads it).
struct stCurrencyAward {
    uint8_t ucType = 0;
    uint32_t dwAwardValue = 0;
    static stCurrencyAward initWithStream(ZUDataTransStream& s);
    bool operator==(const stCurrencyAward&) const = default;
};

// The panel records of replies 48 and 50 (their structs are the stage-challenge panels', in
// layer/stage/stage.h): read field by field; nothing when the body is cut.
std::optional<stwushuangAward> readWushuangAward(ZUDataTransStream& s);
// The attribute count is 32 bits wide; a count beyond what the body holds drops the reply.
std::optional<stguanyin_countAward> readGuanyinCountAward(ZUDataTransStream& s);
