// The mount skill page (module `Mounts4`, page 3 of window 11011) and the mount's skill list,
// kept for the other pages from the opening on.
//
// Requests (_MSG_MAGICINFO, busy indicator after sending):
//   SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE 70     u32 0                          the list
//   SCRIPT_MAGICTYPE_LEVEL_UP_OK_HOESE 71     u32 0, u32 target skill id     level up
// The replies come as host sub-messages (subscribed at load from client version 340), the body
// stMagicInfo: LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE holds the whole list (read by
// recvSkillInfoMsg), LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE is taken and ignored
// (recvSkillInfoMsgEnd), LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE carries changed levels
// (recvSkillUpdate). A cut body is dropped whole.
//
// A skill id is skill type x 1000 + level; its item record gives name, icon and description, its
// study record the cost of reaching that level (talent pills 3901000032, war merit, total mount
// level).
//
// Tag paths below page node 3 (content 1):
//   1-2        the cells: cell i (position from 1) holds the icon button i (its effect 8899, the
//              selection 1250), 2 the name, 3 "str30284" with step and level
//   1-3        the selected skill: 8 the target level's icon (effect 8899), 9 its level line,
//              10-15 its description, 11-16 the requirements, 20 the cost row (5000), 14 the
//              level-up button "str30322"
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <vector>

inline constexpr uint32_t SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE = 70;
inline constexpr uint32_t SCRIPT_MAGICTYPE_LEVEL_UP_OK_HOESE = 71;
inline constexpr uint32_t SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE = 72;
inline constexpr uint32_t kTalentPillType = 3901000032u;
inline constexpr int kMountSkillSubscribeVersion = 340;

struct stMagicInfoDetail {
    uint32_t nMagicType = 0;
    uint8_t ucLevel = 0;
    uint32_t skillId() const { return nMagicType * 1000u + ucLevel; }
};

struct stMagicInfo {
    uint32_t idOwner = 0;
    std::vector<stMagicInfoDetail> Data;
    // Nothing when the body is cut.
    static std::optional<stMagicInfo> read(ZUDataTransStream& s);
};

class MountSkillPage : public Module {
public:
    void load() override;

    void sendSkillReq();
    const std::optional<stMagicInfo>& getSkillData() const { return m_stAllMagicInfo; }
    NodePtr initControl();
    void init();
    void releaseControl();
    void recvSkillInfoMsg();
    void recvSkillInfoMsgEnd();
    void recvSkillUpdate();
    void onClickSkillBtn(int tag);
    void onClickLevUpBtn();
    void onClickLevUpFail(int tag);
    void updateLeftInfo();
    void updateRightInfo(int index);

    std::optional<stMagicInfo> m_stAllMagicInfo;
    uint32_t m_levUpSkill = 0;
    int m_choiceBtn = 0;
    int m_errorNum = 0;  // 1 talent pills, 2 war merit, 3 total mount level short

private:
    NodePtr content() const;
    void redraw(int position);
};
