// Two small shared pieces of screen building (module `SingleComWindow`):
// - window 7027, an empty framed window that a screen fills with its own content (the seven-day
//   login gift is built on it). The user pushes it itself, sets the press handler of its close
//   button ("7027-1-10006") and adds its content under the drag node (tag 1);
// - a greyed button inside an item tip, whose press only tells the player, by the item's name,
//   why the action is not available.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"

#include <functional>
#include <memory>
#include <string>

inline constexpr int kSingleComWindowTag = 7027;
inline constexpr int kSingleComDragNodeTag = 1;
inline constexpr int kSingleComBackImageTag = 10003;
inline constexpr int kSingleComTitleImageTag = 10002;
inline constexpr int kSingleComFrontImageTag = 10005;
inline constexpr int kSingleComCloseButtonTag = 10006;
inline constexpr const char* kSingleComCloseButtonPath = "7027-1-10006";

// The pointer guide that closing window 7027 ends.
inline constexpr int kSingleComGuideFlag = 4;

// The text after the item's name in the notice of a greyed button.
inline constexpr const char* kAshNoticeTextKey = "strhax00001";

class SingleComWindow : public Module {
public:
    void load() override;

    // Window 7027, built afresh: frame, title and close button in design units; an image whose
    // path does not resolve is left out. Null when the host makes no window.
    std::shared_ptr<ZUWindow> initControl();
    // The window's close hook: forgets its nodes, ends pointer guide 4 (no effect when that guide
    // does not run), then calls wndCloss when set.
    void releaseControl();
    // Puts the resolved image path on the title image of the open window 7027.
    void setWndTitleImg(const std::string& path);

    NodeRef<ZUDragNode> m_DragNode;
    NodeRef<ZUImage> m_TitleImg;
    // Set by a user of the window; called when it closes.
    std::function<void()> wndCloss;

    // The item name that a press on any greyed button shows (the latest setWashButtonAsh's).
    std::string m_ashItemName;
};

// Greys parent's child button of buttonTag, whose press then shows itemName followed by the text
// "strhax00001". The held name is cleared first, so a call for a missing button leaves the
// greyed buttons telling only the text.
void setWashButtonAsh(ZUNode* parent, int buttonTag, const std::string& itemName);
// The notice of a greyed button.
void respondFriendly();
