// The contests' rank window 4403 and player-action popup 4404. Each contest module owns one
// ContestRankList of its own kind: its rows, its selected row, its popup's player and its list of
// blocked names. The tags are shared with the rankings' own list and popup and with the tower
// rush's popup, so each list holds its windows by their own handles and opens nothing while any
// window of the tag stands.
//
// Window 4403: 10002 content node (10007-10010 heads, 10022 separator, 10012 list box; each row
// 10021 with background 10023 and labels 10024-10027), 10003 title image, 911 the championship's
// note. Popup 4404: 2 frame, 10101-10108 the actions, 10109 the player's name.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kContestRankWndTag = 4403;
inline constexpr int kContestPopupTag = 4404;

// One row of a contest ranking as shown: place, player id, name and the last two columns.
struct ContestRankRow {
    uint32_t nRank = 0;
    uint32_t idRole = 0;
    std::string szName;
    uint32_t column3 = 0, column4 = 0;
};

class ContestRankList {
public:
    enum class Kind { Warlords, Championship };
    explicit ContestRankList(Kind kind) : m_kind(kind) {}

    // The rows; absent (the championship's before its first part and after its main window closed).
    std::optional<std::vector<ContestRankRow>> m_rows;
    NodeRef<ZUImage> m_ImgChilk;
    std::optional<uint32_t> m_idRole;
    std::string m_RoleName;
    std::vector<std::string> m_bShield;

    // Opens the window with the rows unless a window tagged 4403 stands.
    void showRankWnd();
    void closeRankWnd();
    void start(int itemIndex);
    void stop();
    // The popup for a player unless a window tagged 4404 stands.
    void dailWindow(uint32_t id, const std::string& name);
    void OnSelectButton(int tag);
    void dailWindow_DailCloss();
    bool rankOpen() const { return m_rankScreen.isOpen(); }
    bool popupOpen() const { return m_popupScreen.isOpen(); }

private:
    std::shared_ptr<ZUWindow> initRankWnd() const;
    std::shared_ptr<ZUWindow> dailWindow_initSetInfo(const std::string& name) const;
    void setRankWndInfo(ZUWindow& wnd);

    Kind m_kind;
    Screen m_rankScreen{kContestRankWndTag, Screen::Guard::Own};
    Screen m_popupScreen{kContestPopupTag, Screen::Guard::Own};
};
