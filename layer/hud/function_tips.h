// Function tips (module "FunctionTip"): the server prompts the player about a function worth using
// now (recruiting a partner, changing a partner's career, training skills). Each prompt (the host's
// sub-message LuaData_USERINFO_FUNCTION_PROMPT) becomes a small frame near the lower right corner
// of the main interface with a picture, the function's name, a description and a go button that
// asks the server to lead the hero there (_MSG_USERINFO, 16-bit USERINFO_FUNCTION_PATHING, byte
// function type, no busy indicator). Several tips can be open at once; a go button closes every tip
// of its function type, a touch outside a tip closes that tip.
#pragma once

#include "host/kit/main_interface.h"
#include "host/kit/node.h"
#include "host/kit/widgets.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Function types of a prompt.
inline constexpr int FUNCTION_TIP_RECRUIT_PARTNER = 1;
inline constexpr int FUNCTION_TIP_PARTNER_CAREER = 2;
inline constexpr int FUNCTION_TIP_SKILL_TRAINING = 3;

// The prompt's body after the sub-action. Empty texts stand for absent ones: no name line, no
// description, no go button.
struct FunctionPrompt {
    std::string name;
    std::string detail;
    uint32_t pictureId = 0;  // the picture, and the tip's identity (its frame's tag)
    std::string buttonText;
    uint8_t functionType = 0;
    // Reads the fields in order; nothing when the body runs short.
    static std::optional<FunctionPrompt> initWithStream(ZUDataTransStream& s);
};

class FunctionTip : public Module {
public:
    void load() override;
    static FunctionTip* get();

    // One open tip.
    struct Tip {
        uint64_t serial = 0;  // tells tips apart: two may share a picture id
        NodeRef<FrameWindow> m_frameWndNode;
        uint32_t m_functionImageId = 0;
        uint8_t m_functionType = 0;
        FunctionPrompt prompt;
    };
    std::vector<Tip> m_wndObjectTable;         // open tips, in order of arrival
    NodeRef<MainInterface> m_pMainInterface;  // where the last prompt put its tip
    uint64_t m_lastSerial = 0;

    // Makes `tip` a new tip with an empty frame of that size at that place (screen points),
    // anchored at its lower left corner, that closes on an outside touch; gives the frame, to
    // which the tip only refers.
    std::shared_ptr<FrameWindow> newTip(Tip& tip, double width, double height, double x, double y);
    // Reads the prompt body into the tip and builds its content on the frame; false when the body
    // is short.
    static bool porcessFunctionInfo(Tip& tip, FrameWindow& frame, ZUDataTransStream& s);
};

// Subscriber of LuaData_USERINFO_FUNCTION_PROMPT: a tip for the prompt. Dropped when there is no
// main interface or the body is short.
void open_FunctionTip();
// A tip's frame has closed: that tip leaves the list (nothing when it has left already).
void coloseWnd_FunctionTip(uint64_t tipSerial);
// The go button of a function type: asks the server to lead the hero there and closes every open
// tip of that type.
void openButtonAction(int functionType);
