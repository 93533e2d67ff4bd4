// The timed-event list (module `NewActivityWnd`, window 4302): today's operating events on the
// left, the pane of the selected row on the right. Row 1 is the overview of all events; the event
// at position k of the list has row tag k + 1 (the borrowed-arrows event has no row of its own).
// Selecting a ranking or progress event sends its standing query (_MSG_EVENTAWARD 1, u8 kind, no
// busy indicator); the pane's claim button (tag kind + 1000) sends _MSG_EVENTAWARD 6 with the kind.
//
// Window 4302 (480 x 320): 4302-1 the red frame holding 2 the title bar, 3 the title, 4 the close
// button, 5 the pane container (300 x 270), 6 the event list (150 x 258) and 10 an empty node.
// The pane 4302-1-5-1 (modules NewActivityWnd2, rows NewActivityWnd3): 2 and 3 ornaments, 4 the
// name, 5 the event text, 6 the go-to button (tag kind + 10000); the overview adds text box 10.
// A further pane (NewActivityWnd1, shown by nothing; host entry "NewActivityWnd1.initControl"
// answers it through LuaReCall's node): 1 the pane (300 x 270) holding 2 a framed panel
// (280 x 190) with 3 and 4 ornaments, 5 the name, 6 a button "str3356", 7 and 8 text boxes and
// 11-15 five 46 x 46 slot buttons.
// Host entry "NewActivityWnd_setDataToRightWndOfType": LuaReCall nid the row tag, uid the type.
// Tag 4302 is also the friends' player popup's: the list opens while no window of the tag stands.
#pragma once

#include "host/kit/node.h"
#include "layer/event/activity_all.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>

inline constexpr int kTimedEventWndTag = 4302;

// Opens window 4302 with today's events unless a window of the tag stands.
void NewActivityWnd_showNewActivityWnd(ActivityDataList list);
// The overview (type 1) or the event pane of the row tag (type 2).
void NewActivityWnd_setDataToRightWndOfType(int64_t data, int type);

class NewActivityWnd : public Module {
public:
    void load() override;
    void showNewActivityWnd(ActivityDataList list);
    // The window over the list it shows (kept while it stands).
    std::shared_ptr<ZUWindow> initControlWith(ActivityDataList list);
    std::shared_ptr<ZUWindow> initControl();
    void releaseControl();
    void wndClose();
    void onCloseBtnClick(int tag);
    void sendDataListToWnd();
    void onListSelect(int listTag, int itemTag, int index);
    void setListDataToRightWnd(int rowTag);
    void sendLookTopMsg(uint32_t kind);
    void onClickgetGift(int tag);
    void onClickGoTo(int tag);
    void onClickgotoknock(int tag);
    void onClickgotomojin(int tag);
    void setDataToRightWndOfOne();
    void setDataToRightWndOfTwo(int rowTag);

    std::optional<ActivityDataList> m_allActivityDataList;
    Screen m_screen{kTimedEventWndTag};

private:
    // The emptied pane container with a fresh pane in it; null without the container.
    std::shared_ptr<ZUNode> newPane();
};

// The pane and row layouts of the list; the layouts have no close hooks.
namespace NewActivityWnd1 {
inline constexpr int kPanelTag = 2, kNameTag = 5, kButtonTag = 6, kFirstTextTag = 7, kSecondTextTag = 8;
inline constexpr int kFirstSlotTag = 11, kSlotCount = 5;
// The panel's frame: a tip frame below client version 339, a round one from 339 on.
std::shared_ptr<ZUNode> initControl();
inline void releaseControl() {}
}  // namespace NewActivityWnd1
namespace NewActivityWnd2 {
std::shared_ptr<ZUNode> initControl();
}  // namespace NewActivityWnd2
namespace NewActivityWnd3 {
std::shared_ptr<ZUNode> initControl();
}  // namespace NewActivityWnd3
