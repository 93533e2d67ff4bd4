// The talents window (module `PeopleTalenSystem`, window 5906 from its layout): the hero's stunts
// as a column of buttons and, for the selected stunt, its talents as a row of buttons lit once
// learnt, with the hero's soul points. The server opens it: the talent-open record opens the
// window (or refreshes its column), the talent-info record fills the talents, the first of a stunt
// lighting them one by one every 0.2 s. When a stunt's last talent is learnt its emblem shows after
// an opening animation.
//
// _MSG_MAGICINFO, 16-bit sub-actions (agreed with the server, chosen in commands.h); the requests
// show no busy indicator:
//   MSG_MAGICS_OPEN_USERTALENT   reply (LuaData_MSG_MAGICS_OPEN_USERTALENT): u8 count, then per stunt
//                                str name, u32 picture, str text, u16 type (1 to n in list order)
//   MSG_MAGICS_SEND_TALENTINFO   request: u16 stunt type; reply (LuaData_MSG_MAGICS_SEND_TALENTINFO):
//                                str name, u32 picture, str text, u32 soul points, u8 count, then per
//                                talent str name, u32 picture, u8 state (1 learnable, 2 learnt),
//                                str text, u32 soul cost, u16 type
//   MSG_MAGICS_STUDY_USERTALENT  request: u16 talent type
//
// Tags under the window: 3 the soul panel (31 its button, 32 the points), 4 the stunt emblem, 5 the
// stunt column (buttons tagged with the stunt type), 11 to 30 the talent buttons (talent k is
// 10 + k; the layout has twenty), 6001 the opening or glow animation. Any window of the tag keeps
// a second from opening; the records refresh the module's own.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>


namespace talent {
inline constexpr int kWindowTag = 5906;
inline constexpr int kSoulPanelTag = 3;
inline constexpr int kSoulButtonTag = 31;
inline constexpr int kSoulLabelTag = 32;
inline constexpr int kEmblemTag = 4;
inline constexpr int kColumnTag = 5;
inline constexpr int kFirstTalentTag = 11;
inline constexpr int kMaxTalents = 20;  // buttons 11 to 30; 31 is the soul button
inline constexpr int kAnimationTag = 6001;
inline constexpr int kGlowTag = 1001;  // on a lit talent button
inline constexpr int kLearnable = 1;
inline constexpr int kLearnt = 2;
inline constexpr double kRevealSeconds = 0.2;
inline constexpr TagPath kSoulPanel{"3"};
inline constexpr TagPath kSoulButton{"3-31"};
inline constexpr TagPath kSoulPoints{"3-32"};
inline constexpr TagPath kEmblem{"4"};
inline constexpr TagPath kColumn{"5"};
}  // namespace talent

struct TalentStunt {
    std::string name;
    uint32_t photo = 0;
    std::string description;
    uint16_t type = 0;
    static TalentStunt initWithStream(ZUDataTransStream& s);
};

struct TalentInfo {
    std::string name;
    uint32_t photo = 0;
    uint8_t isLearn = 0;
    std::string description;
    uint32_t needSoul = 0;
    uint16_t type = 0;
    static TalentInfo initWithStream(ZUDataTransStream& s);
};

class PeopleTalenSystem : public Module {
public:
    static PeopleTalenSystem* get();
    void load() override;
    void init();

    void processOpenUserTalent();
    void processSendTalentInfo();
    bool readOpenUserTalentData(ZUDataTransStream& s);
    bool readTalentInfoData(ZUDataTransStream& s);
    void showTalentWindow();
    void refreshTalentInfo();
    void onTimmer();
    void stuntUpAnimationEnd();
    void onClickStuntBtn(int tag);
    void onClickTalentBtn(int tag);
    void sendLookStuntInfo(int type);
    void sendLearnTalent(int type);
    void ctrlEvent(int tag, int event);
    void onCloseWnd();

    // The talents of the last talent-info record.
    struct Unfinished {
        std::string stuntName;
        uint32_t stuntPhoto = 0;
        std::string stuntDescription;
        uint32_t soul = 0;
        std::vector<TalentInfo> talents;  // places 1 to num
    };

    std::vector<TalentStunt> CompletionTalent;  // places 1 to n
    std::optional<Unfinished> UnfinishedTalent;
    std::optional<int> nowPosSkill;  // the selected stunt: a place of CompletionTalent and a type
    Timer m_reveal;  // lights the learnt talents one by one
    int nCount = 0;
    bool bAniPlayer = true;
    Screen m_screen{talent::kWindowTag};

private:
    std::shared_ptr<ZUButton> talentButton(int k) const;
    // The talents that have buttons: the first twenty of the record.
    int buttonCount() const;
    // Lights talent k (from 1) when it is learnt: the selected stunt's image and the glow.
    void light(int k);
    void cancelTimer();
    std::shared_ptr<ZUWindow> talentWindow();
    // The type of the stunt at place nowPosSkill; nothing when it names no place.
    std::optional<int> selectedStuntType() const;
    // The guide the hooks act on: the talent guide, else the formation guide, when one can start.
    std::optional<int64_t> runningGuide() const;
};
