// The three-against-three pairing clock and the opponent list 5916 (module `Team`).
//
// Pairing reply _MSG_TEAM 91: u8 type (not used), u32 seconds. 0: no random pairing runs; any other
// value: one runs, and the clock of the room window (label 2036-5000) counts up once a second from
// that value after showing 00:00; the start button 2036-101-7 takes the stop or the start title.
// The clock stops at an hour (59:59).
//
// Opponent list 5916 (layout 5916; list box 3): one row a team of the room but the player's own;
// choosing one sends _MSG_TEAM 89 (u32 team id) and closes the list. Rows are tagged by team id.
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/team/team_room.h"

#include <algorithm>
#include <string>

namespace {

constexpr double kTickSeconds = 1.0;
constexpr int kHour = 3600;

constexpr TagPath kOpponentList{"3"};
constexpr const char* kOpponentTitleImage = "img/titile57.png";
constexpr double kRowWidth = 195, kRowHeight = 30;

constexpr const char* kClockTextKey = "str5094";
constexpr const char* kStartTitleKey = "str5091";
constexpr const char* kStopTitleKey = "str0237";
constexpr const char* kLeaderKey = "str2039";
constexpr const char* kLevelKey = "str0013";

std::string clockText(int seconds) { return L(kClockTextKey) + " " + makeTime(seconds, Min_Sec); }

void addRowText(ZUNode& row, const std::string& text, double x, double y) {
    auto node = getItemTextNode(text, 0);
    if (!node) return;
    node->setPosition(SX(x), SY(y));
    row.addChild(node);
}

}  // namespace

void TeamRoom::countTime(ZUDataTransStream& s) {
    auto label = m_room.at<ZULabel>(team_room::kClock);
    auto start = m_room.at<ZUButton>(team_room::kStartButton);
    if (!label || !start) return;
    s.readByte();  // the pairing type, not used
    const uint32_t seconds = s.readInt();
    if (s.isShort()) return;
    // A count beyond an hour is an hour: the clock shows 59:59 and stops at its next tick.
    m_countTime = static_cast<int>(std::min<uint32_t>(seconds, kHour));
    if (seconds == 0) {
        label->setIsVisible(false);
        team_room::setButtonTitle(*start, L(kStartTitleKey));
        m_peiDuiFlag = false;
        m_clock.cancel();
        return;
    }
    label->setIsVisible(true);
    label->setString(clockText(0));
    team_room::setButtonTitle(*start, L(kStopTitleKey));
    m_peiDuiFlag = true;
    if (m_clock.running()) return;  // the running clock goes on from the new value
    m_room.every<&TeamRoom::onTimer>(m_clock, kTickSeconds);
}

void TeamRoom::onTimer() {
    auto label = m_room.at<ZULabel>(team_room::kClock);
    if (!label) return;
    label->setString(clockText(std::min(m_countTime, kHour - 1)));
    ++m_countTime;
    if (m_countTime >= kHour) m_clock.cancel();
}

void TeamRoom::showHitTeamList() {
    // An open list is not refreshed.
    if (!m_opponents.open<&TeamRoom::layoutWnd>(Screen::How::Push, kOpponentWndTag, kOpponentTitleImage)) return;
    auto list = m_opponents.at<ZUListBox>(kOpponentList);
    if (!list) return;
    list->luaSetSelectorOnItemSelected(on<&TeamRoom::teamItemSelect>());
    for (const team_room::stInstTeam& team : m_teamInfo.records()) {
        if (team.idTeam == m_ownTeam) continue;
        auto row = newListRow(kRowWidth, kRowHeight);
        addRowText(*row, "*9" + L(kLeaderKey) + " " + team.szLeaderName, 5, 10);
        addRowText(*row, "*9" + L(kLevelKey) + " " + std::to_string(team.usLevel), 125, 10);
        list->addItem(row);
        row->setTag(static_cast<int>(team.idTeam));  // the team id, back to unsigned on the choice
    }
}

void TeamRoom::teamItemSelect(int, int itemTag, int) {
    Request(_MSG_TEAM, MSG_ITEM_3v3_BATTLE).u32(static_cast<uint32_t>(itemTag)).send(false);
    m_opponents.close();
}
