// Developer samples of the host's UI kit and of request sending (module `SampleWindows`). Nothing
// in the layer opens them: a developer calls them by name (the host's entry table). Each builds its
// sample at once on the running scene, and none tests whether its sample is already there, so a
// second call adds or pushes a second one. Sizes and points are unscaled screen points, except the
// frame of createFreWnd. Without a running scene nothing is added or pushed.
#pragma once

#include "host/kit/layout.h"
#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <string>

class BagNode;

inline constexpr int kSampleFrameTag = 3001;       // also the nearby-players window of the friends screens
inline constexpr int kSampleCountDownTag = 1;
inline constexpr int kSampleFrameButtonTag = 100;
inline constexpr int kSampleControllerTag = 1000;  // also the quest window's tag
inline constexpr int kSampleBagTag = 23998;
inline constexpr int kSampleBagLayout = 999999;
inline constexpr TagPath kSampleBagButtonPath{"999999-8"};
inline constexpr const char* kSampleBagButtonCaption = "Bag function button ";
inline constexpr const char* kSampleTipButtons = "Function 1_Function 2";
inline constexpr int kSampleTipKind = 3;
inline constexpr const char* kSampleFunctionChosen[] = {"Function 1", "Function 2"};

// Frame 3001 with a count-down and a button that closes the frame.
void createFreWnd();
// An empty window in a controller tagged 1000, pushed, with no event handler.
void createTestWndCtrl();
// A window in a controller tagged 1000, pushed, and a message box on the UI root.
void testWndCtrl();
// A bag view tagged 23998 whose items are moved by dragging.
void createBag();
// A square that moves.
void createEnd2();
// A square that grows from a tenth of its size to full size.
void createEnd3();
// A _MSG_USERINFO request carrying a text, a 32-bit, a 16-bit and an 8-bit value, no sub-action.
// Called by name, it takes the text from LuaReCall's text, the 32-bit value from its uID, and the
// 16-bit and 8-bit values from the low 16 bits and the next 8 bits of its nID.
void sendMsg(const std::string& str, uint32_t int32, uint32_t short16, uint32_t byte8);

class SampleWindows : public Module {
public:
    void load() override;
    // A dragged item button was let go at a screen point: asks the server to move the item.
    void exChangePackItem(int place, double x, double y);
    void showSelectedItemTip();

    NodeRef<BagNode> m_bagView;  // the view made last; drop points are resolved on it
};
