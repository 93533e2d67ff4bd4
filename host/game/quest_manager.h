// The host's quest manager and its NPC dialogs, and the effect player of quest events.
//
// CActQuestMgr keeps the quest-over flags and quest states the layer hands it (each call is kept,
// in order, and written to the host trace as "quests <call>"), and lists an NPC's active quests in
// the dialog being defined. Which quests an NPC offers is host data: tests and scenarios set them
// with setActiveQuests.
//
// An NPC dialog is defined by SysDialogText (its body), any number of quest rows and options, and
// SysDialogEnd, which pushes the dialog window 5501 on the running scene's navigation stack:
//   5501-1        the body text (label)
//   5501-200-6    the rows, tagged 1, 2 ... in order: the quests first, then the options (buttons)
// A definition that SysDialogEnd does not close shows nothing.
#pragma once

#include "host/kit/node.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSysDialogWindowTag = 5501;
inline constexpr int kSysDialogTextTag = 1;
inline constexpr int kSysDialogBodyTag = 200;
inline constexpr int kSysDialogRowsTag = 6;

class CActQuestMgr {
public:
    // Null without a host.
    static CActQuestMgr* getSingleton();
    // One parameter (index 1 to 10) of a quest-over flag group; `init` for the whole set at login.
    void AddQverFlag(uint32_t type, uint32_t group, int index, uint32_t param, bool init);
    void AddQuestStatus(uint32_t questId, uint32_t status);
    // Adds the NPC's active quests to the dialog being defined.
    void ActiveQuestShow();

    void setActiveQuests(std::vector<std::string> names) { m_active = std::move(names); }
    const std::vector<std::string>& calls() const { return m_calls; }
    // The state last given for a quest; nothing when none was.
    std::optional<uint32_t> questStatus(uint32_t questId) const;

private:
    void record(std::string call);
    std::vector<std::string> m_active;
    std::vector<std::string> m_calls;
    std::vector<std::pair<uint32_t, uint32_t>> m_status;
};

// ---- NPC dialog definition
void SysDialogText(const std::string& text);
void SysDialogOption(const std::string& text, int a, int b, int c, int d);
void SysDialogEnd();

// ---- the effect player
class triggerEffect {
public:
    // Plays effect `first` (with `second`) once at a point of the screen; the stand-in traces
    // "effect createShowedEffect(first, second, x, y)".
    static void createShowedEffect(int first, int second, ZUPoint at);
};
