/*
 * Builds the name-entry dialog from its layout and carries out its confirm. The builder looks up
 * the controls, dresses them as the caller's look asks and ties the confirm button to
 * confirmAddDialog, passing the request and the close callback along. The press then finds the
 * edit anew by its path from the UI root, so no control is held between building and pressing.
 */
#include "layer/friend/add_friend_dialog.h"

#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/friend/contacts.h"

#include <utility>

namespace {
constexpr const char* kConfirmImage = "img/new00024.png";
constexpr const char* kPlaceholderKey = "str5110";
constexpr const char* kEmptyNameKey = "str2001";
constexpr double kConfirmWidth = 61, kConfirmHeight = 30;
}  // namespace

std::shared_ptr<ZUWindow> buildAddDialog(uint32_t subAction, AddDialogLook look, std::function<void()> close) {
    auto wnd = ZUFunction::getUiById(kAddDialogTag);
    if (!wnd) return nullptr;
    // A layout without one of its controls leaves that control's part undone.
    auto confirm = find<ZUButton>(wnd, kAddDialogConfirmTag);
    auto edit = find<ZUEdit>(wnd, kAddDialogEditTag);
    if (look.restyled) {
        wnd->setFrameVisibled(false);
        for (auto [tag, frame] : {std::pair{kAddDialogLineFrameTag, ZUDragNode::EnumFrameTypeLine},
                                  std::pair{kAddDialogRoundFrameTag, ZUDragNode::EnumFrameTypeRound}}) {
            if (auto panel = find<ZUDragNode>(wnd, tag)) {
                panel->setFrameType(frame);
                panel->setFrameVisibled(true);
            }
        }
        if (confirm) {
            confirm->setButtonType(ZUButton::EnumBtnType9Atlas);
            confirm->setContentSize({SX(kConfirmWidth), SY(kConfirmHeight)});
        }
        if (edit) {
            edit->setBottomColor(color_transparent);
            edit->setFontColor(color_white);
        }
    }
    // Independent of the restyling: a label key alone also turns the label white.
    if (look.labelKey)
        if (auto label = find<ZULabel>(wnd, kAddDialogLabelTag)) {
            label->setString(L(look.labelKey));
            label->setColor(color_white);
        }
    if (confirm) {
        setTitleImageIfPresent(*confirm, kConfirmImage);
        // `close` is moved into the handler here, so the parameter must not be used after this
        // line. The handler keeps its own copy of subAction.
        confirm->luaSetSelectorOnClicked([subAction, close = std::move(close)](int) { confirmAddDialog(subAction, close); });
    }
    if (edit) {
        edit->setPlaceHolder(L(kPlaceholderKey));
        edit->setMaxCharCount(kAddDialogMaxChars);
        edit->setMinCharCount(0);
    }
    return wnd;
}

void confirmAddDialog(uint32_t subAction, const std::function<void()>& close) {
    // The dialog stands on the Screen of the window that opened it, which this builder does not know.
    auto edit = uiFind<ZUEdit>(kAddDialogEditPath);
    // Without the edit there is no name to read, so nothing is sent and the dialog is left open.
    if (!edit) return;
    // A copy of the text, so the name does not depend on the edit once the dialog closes.
    const std::string name = edit->getContentText();
    if (name.empty()) {
        showMessage(L(kEmptyNameKey));
        return;
    }
    sendFriendNameRequest(subAction, 0, name);
    // Calling an empty std::function would throw, hence the test.
    if (close) close();
}
