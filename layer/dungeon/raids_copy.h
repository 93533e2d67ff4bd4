// The raid sweep: RaidsCopyProcessor (the sweep's instance type and id, its open, start and stop
// requests) and RaidsCopyController (the module: the processor, the two sub-messages the sweep
// hears, and the sweep window 5801, or 5802 for elite instances, with its monster list, turn
// choice, automatic selling, start/stop button and award text).
//
// Window 5801/5802: 1, 2 frames; 3, 4 labels; 5 the award text; 7 the monster names; 8 automatic
// selling; 9 start/stop; 5802 only: 10 the turn choice (0 a number of turns, 1 all stamina), 11
// the turns typed. Requests: _MSG_INSTANCE ACTION_COPY_MONSTOR_NAME, ACTION_COPYWIPE_MONSTOR_AWARD,
// ACTION_COPY_WIPE_END or ACTION_COPY_WIPEGROUP_END, and ACTION_COPYLAYER_LIST u8 3 at a demon
// raid's close.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kRaidWndTag = 5801;
inline constexpr int kEliteRaidWndTag = 5802;
inline constexpr TagPath kRaidAwardText{"5"};
inline constexpr TagPath kRaidMonsterList{"7"};
inline constexpr TagPath kRaidAutoSell{"8"};
inline constexpr TagPath kRaidStart{"9"};
inline constexpr TagPath kRaidTurnChoice{"10"};
inline constexpr TagPath kRaidTurns{"11"};

// stMontorName: the monster-name reply (sub-action 17).
struct stMontorName {
    uint8_t ucType = 0;
    uint32_t nId = 0;
    uint8_t ucAmount = 0;
    std::vector<std::string> strName;
    // Names missing at the end of the body read as " "; nothing when the body is cut inside a
    // field.
    static std::optional<stMontorName> read(ZUDataTransStream& s);
};

// stRaidsAward: one award line (_MSG_COPYAWARD 2).
struct stRaidsAward {
    uint8_t ucType = 0, ucTurns = 0, ucStrap = 0;
    uint32_t dwEXP = 0, dwGodEXP = 0, dwMoney = 0;
    std::string szItem, szNames;
    uint32_t dwEMoney = 0;
    static std::optional<stRaidsAward> read(ZUDataTransStream& s);
};

// Its state is its module's: RaidsCopyController holds it, one per layer.
class RaidsCopyProcessor {
public:
    // The running layer's processor; null while RaidsCopyController is not loaded.
    static RaidsCopyProcessor* getSingleton();
    // _MSG_INSTANCE ACTION_COPY_MONSTOR_NAME: B kind, I id, busy indicator. It reads no state, so
    // the instance list asks with it whether the sweep module is loaded or not.
    static void sendOpenRaid(int kind, uint32_t id);
    // ACTION_COPYWIPE_MONSTOR_AWARD: B kind, I id, B turns (at most 255), B automatic selling.
    void sendStartRaid(int turns, bool autoSell);
    // ACTION_COPY_WIPE_END for elite sweeps, else ACTION_COPY_WIPEGROUP_END; no fields.
    void sendStopRaid();
    void setCopyType(int t) { m_copyType = t; }
    int getCopyType() const { return m_copyType; }
    void setIdTemplate(uint32_t id) { m_id = id; }
    uint32_t getIdTemplate() const { return m_id; }

    int m_copyType = 0;
    uint32_t m_id = 0;
};

class RaidsCopyController : public Module {
public:
    void load() override;
    static RaidsCopyController* getSingleton();
    // A monster-name reply: the raid it names becomes the processor's, and its window (5802 for
    // an elite raid, else 5801) opens unless a raid window stands.
    void showWindow(const stMontorName& names);
    // The window of a monster-name reply, not yet pushed; null without a window.
    std::shared_ptr<ZUWindow> initWithCopyType(const stMontorName& names);
    void addAwardInfo(ZUDataTransStream& s);
    // The monster-name sub-message opens the window; the sweep's end stops it.
    void onMsgMonstorName();
    void onMsgStopRaids();
    void stopRaids();
    void setTurn(int turns);
    std::string makeText(const stRaidsAward& award);
    void onClickStartRaids();
    void onClickStopRaids();
    void onWndClose();
    void onEditBeginInput();
    void onEditEndInput();
    // A keystroke into the turns box; true refuses it.
    bool onEditInsertText(const std::string& text);
    void onWindowTouched();
    void onRadioGroupItemSelected(int index);

    // The stamina the hero can spend and the turns it pays for (5 a turn).
    static int mostTurns();
    static int defaultTurns();

    RaidsCopyProcessor m_processor;
    int m_turns = 0;
    bool m_isAutoSell = false;
    int m_seleteIndex = 0;
    Screen m_screen{kRaidWndTag};  // takes the tag of the window it opens
    std::deque<std::string> m_lines;  // the award text's lines, oldest first

private:
    // The start/stop button and the turn choice of the window given (the open one, or the one
    // being built).
    void setButton(const std::shared_ptr<ZUWindow>& wnd, bool start);
    // Item 0 of the turn choice names the stamina the turns cost, followed by `unit`.
    void setTurn(const std::shared_ptr<ZUWindow>& wnd, int turns, const std::string& unit);
    bool eliteOpen() const;
};

// Shows a raid window from a monster-name reply (the stream after the sub-action) unless one is
// open.
void showRaidsCopyWindow(ZUDataTransStream& s);
