// The hero's profession change (module `CareerTransition`, window 4425): the server opens it
// (LuaData_USERINFO_SHOW_CHG_PRO_WND, body not read); the player picks one of the four professions
// the hero does not have and confirms.
//
// Request: _MSG_USERINFO USERINFO_CHG_PROFESSION  u8 0, u32 profession id (busy indicator shown;
// what follows is the host's: it takes the indicator down on its answer or its time-out).
//
// Tag paths from the UI root (window 4425, built in code, drawn in this order):
//   4425-1   background               4425-8   big portrait        4425-7   title image
//   4425-3 to 4425-6   the four other professions (3000 the sliding portrait, on the window)
//   4425-9   confirm                  4425-10  text box            4425-11  explanation
//   4425-2   the present profession (10 its dimming, 12 its label)  4425-12  heading
//   4425-1000  the explanation pop-up
#pragma once

#include "host/kit/navigation.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline constexpr uint32_t USERINFO_CHG_PROFESSION = 135;

inline constexpr int kCareerTransitionWndTag = 4425;

class CareerTransition : public Module {
public:
    static constexpr int kPresentTag = 2;
    static constexpr int kFirstColumnTag = 3;
    static constexpr int kTitleTag = 7;
    static constexpr int kBigPortraitTag = 8;
    static constexpr int kConfirmTag = 9;
    static constexpr int kExplainTag = 11;
    static constexpr int kHeadingTag = 12;
    static constexpr int kSlideTag = 3000;
    static constexpr int kExplainWndTag = 1000;
    static constexpr TagPath kPresent{"2"};
    static constexpr TagPath kTitle{"7"};
    static constexpr TagPath kBigPortrait{"8"};
    static constexpr TagPath kConfirm{"9"};
    static constexpr TagPath kExplain{"11"};
    static constexpr TagPath kHeading{"12"};

    void load() override;

    void showCareerTransitionWnd();
    void setDataToWnd();
    void onHeroImageClick(int tag);
    void onEnsureClick();
    void onExplainClick();
    void actionMoveEnd();
    std::shared_ptr<ZUWindow> initControl();
    // The close callback; nothing while a newer window of the module stands.
    void releaseControl() {
        if (!m_screen.isOpen()) wndClose();
    }
    void wndClose();

    std::vector<int> m_pHeroId;          // display indices of the four other professions
    std::optional<int> m_professionTag;  // the selected display index
    Screen m_screen{kCareerTransitionWndTag};

private:
    void showColumns(int selectedTag);
};
