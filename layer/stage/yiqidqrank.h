// The tower-rush rank window 12010 (module `yiqidqrank`) and its player-action popup 4404.
//
// Tag paths: 12010-2 and 12010-3 the two rank buttons (the week ranking of the stage challenges,
// the rankings' floors ranking), 10022 heading picture, 25 help (frame 1000 with text box 11),
// 3335 source note, 10003 title picture, 10002 the list area (10011 own rank, 10007-10010
// headings, 10012 the list box; each row 10021 with background 10023 and texts 10024-10027).
// Popup 4404: 10109 the player's name, buttons 10101-10108.
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kYiqidqRankWndTag = 12010;
inline constexpr int kYiqidqRankPopupTag = 4404;

// A row as the window shows it: the player's id and the four column texts.
struct yiqidqRankRow {
    uint32_t id = 0;
    std::string column1, name, column3, column4;
};

// The rank buttons: ask the stage challenges' week ranking, or the rankings' floors ranking;
// both empty the two collected lists.
void yiqidq_cgrank();
void yiqidq_jfrank();

class yiqidqrank : public Module {
public:
    void load() override {}
    std::shared_ptr<ZUWindow> initControl();
    // Opens window 12010 when it is not open and rebuilds its list from the rows.
    void fill(std::vector<yiqidqRankRow> rows, int myRank, bool stageSource);
    void onSelect(int list, int item, int index);
    void onUnselect();
    void showHelp();
    void openPopup(uint32_t id, const std::string& name);
    // The player pop-up with its menu, its close hook its own.
    std::shared_ptr<ZUWindow> popupWindow(const std::string& name);
    void onPopupButton(int tag);
    void wndClose();

    std::vector<yiqidqRankRow> m_yiqidqranking;
    NodeRef<ZUImage> m_ImgChilk;
    std::optional<uint32_t> m_idRole;
    std::string m_RoleName;
    std::vector<std::string> m_bShield;
    // Both tags are shared with other windows.
    Screen m_screen{kYiqidqRankWndTag, Screen::Guard::Own};
    Screen m_popup{kYiqidqRankPopupTag, Screen::Guard::Own};
};
