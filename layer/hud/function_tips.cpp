/*
 * Shows the function tips that the server prompts for and handles their button. A received prompt
 * is read from the data stream into a new frame, which is attached to the main interface and
 * recorded in the module's m_wndObjectTable. Each record carries a serial, and the frame's close
 * hook uses it to drop exactly that record. A button press sends the function type to the server
 * and closes every recorded tip of that type.
 */
#include "layer/hud/function_tips.h"

#include "host/host.h"
#include "host/kit/face_image.h"
#include "host/kit/zu_text.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "host/sys/device.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/hud/hud.h"

#include <algorithm>
#include <string>

LAYER_MODULE(FunctionTip);

namespace {

constexpr double kTextFontSize = 10;
constexpr double kButtonFontSize = 12;

// The picture id is read in two ways: for skill training it names a file under Skill, otherwise it
// is a face id. Without a picture the tip still shows its texts.
void showPicture(FrameWindow& frame, const FunctionPrompt& p) {
    NodePtr picture = p.functionType == FUNCTION_TIP_SKILL_TRAINING
                          ? NodePtr(ZUImage::imageWithFile("Skill/" + std::to_string(p.pictureId) + ".png"))
                          : NodePtr(getFaceImg(p.pictureId));
    if (!picture) return;
    const ZUSize size = frame.getContentSize();
    picture->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    // The anchor is the bottom left, so the picture's own height is subtracted to keep its top 15
    // units below the frame's: at scale 1, height 100 and picture 40 give y = 45.
    picture->setPosition(SX(15), size.height - picture->getContentSize().height - SY(15));
    frame.addChild(picture);
}

// The tip's content, laid out in design units on the frame.
void showFunctionTip(FrameWindow& frame, const FunctionPrompt& p) {
    const ZUSize size = frame.getContentSize();
    showPicture(frame, p);
    if (!p.name.empty()) {
        auto name = newLabel(p.name, kTextFontSize);
        name->setColor(getColorYellow());
        name->setAnchorPoint(ANCHOR_LEFT_TOP);
        name->setPosition(size.width * 0.38, size.height - SY(15));
        frame.addChild(name);
    }
    if (!p.detail.empty()) {
        auto detail = ZUText::textWithWidthFont(size.width * 0.55, DEFAULT_FONT_NAME(), F(kTextFontSize));
        detail->addNormalText(p.detail, getColorGreen());
        detail->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
        detail->setPosition(size.width * 0.38, size.height * 0.7);
        frame.addChild(detail);
    }
    if (!p.buttonText.empty()) {
        auto go = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        go->setTitle(p.buttonText);
        go->setTitleFontSize(F(kButtonFontSize));
        go->setTitleColor(getColorWhite());
        go->setContentSize({SX(80), SY(20)});
        go->setAnchorPoint({0.5, 0});
        go->setPosition(size.width / 2, SY(10));
        go->luaSetSelectorOnClicked([](int tag) { openButtonAction(tag); });
        // The function type travels as the button's tag, which the click handler passes on to
        // openButtonAction.
        frame.addChild(go, 0, p.functionType);
    }
}

}  // namespace

// The reads follow the order of the fields in the stream and must not be rearranged. Shortness is
// checked once after the last read, before any value is handed out.
std::optional<FunctionPrompt> FunctionPrompt::initWithStream(ZUDataTransStream& s) {
    FunctionPrompt p;
    p.name = s.readText();
    p.detail = s.readText();
    p.pictureId = s.readInt();
    p.buttonText = s.readText();
    // The cast keeps the type within 0 to 255; a byte read as -56 becomes 200.
    p.functionType = static_cast<uint8_t>(s.readByte());
    if (s.isShort()) return std::nullopt;
    return p;
}

void FunctionTip::load() {
    if (auto* data = LuaData::getSingleton())
        data->luaSetSelectorOnRecvData(open_FunctionTip, LuaData_USERINFO_FUNCTION_PROMPT);
}

FunctionTip* FunctionTip::get() { return layerModule<FunctionTip>(); }

// Resets the record and gives it a fresh serial, but neither attaches the frame nor lists the
// record; the caller does both once the content is in. The returned pointer holds the frame until
// then.
std::shared_ptr<FrameWindow> FunctionTip::newTip(Tip& tip, double width, double height, double x, double y) {
    tip = Tip{};
    tip.serial = ++m_lastSerial;
    auto frame = FrameWindow::frameWnd();
    frame->setContentSize({width, height});
    frame->setAnchorPoint(ANCHOR_LEFT_BOTTOM);
    frame->setPosition(x, y);
    frame->setOutSpaceClickClose(true);
    // The hook captures the serial by value, not the record: the record is later moved into the
    // list and may move again as the list changes, so a reference to it would dangle.
    frame->luaSetReturnSelector([serial = tip.serial] { coloseWnd_FunctionTip(serial); });
    tip.m_frameWndNode = frame;
    return frame;
}

// Parses before it writes anything, so on false the record's prompt fields and the frame's content
// are untouched and the caller can drop both.
bool FunctionTip::porcessFunctionInfo(Tip& tip, FrameWindow& frame, ZUDataTransStream& s) {
    auto prompt = FunctionPrompt::initWithStream(s);
    if (!prompt) return false;
    tip.prompt = *prompt;
    tip.m_functionImageId = prompt->pictureId;
    tip.m_functionType = prompt->functionType;
    // Tips with the same picture share this tag; the serial is what tells them apart.
    frame.setTag(static_cast<int>(prompt->pictureId));
    showFunctionTip(frame, *prompt);
    return true;
}

void open_FunctionTip() {
    FunctionTip* m = FunctionTip::get();
    auto mainInterface = getMainInterface();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!m || !mainInterface || !s) return;
    m->m_pMainInterface = mainInterface;

    const double width = SX(150);
    const double height = SY(100);
    FunctionTip::Tip tip;
    // Leaves 50 units free at the right edge: at scale 1 on a screen 480 wide, x = 480 - 150 - 50
    // = 280.
    auto frame = m->newTip(tip, width, height, getScreenWidth() - width - SX(50), SY(50));
    // A short prompt is dropped whole: no half-filled tip.
    if (!FunctionTip::porcessFunctionInfo(tip, *frame, *s)) return;
    mainInterface->addChild(frame);
    m->m_wndObjectTable.push_back(std::move(tip));
}

// Drops the record only and leaves the frame to whoever closes it. An unknown serial does nothing,
// which is the normal case for tips that openButtonAction has already taken out.
void coloseWnd_FunctionTip(uint64_t tipSerial) {
    FunctionTip* m = FunctionTip::get();
    if (!m) return;
    auto& tips = m->m_wndObjectTable;
    auto it = std::find_if(tips.begin(), tips.end(),
                           [tipSerial](const FunctionTip::Tip& t) { return t.serial == tipSerial; });
    if (it != tips.end()) tips.erase(it);
}

// The request goes out first, even when the module is gone and there are no tips to close.
void openButtonAction(int functionType) {
    Request(_MSG_USERINFO, USERINFO_FUNCTION_PATHING).u8(static_cast<uint32_t>(functionType)).send(false);
    FunctionTip* m = FunctionTip::get();
    if (!m) return;
    auto& tips = m->m_wndObjectTable;
    // Taken out of the list first, so that their close hooks find nothing left to drop.
    std::vector<FunctionTip::Tip> closing;
    // Erasing yields the next position, so the iterator advances by hand only past tips that stay.
    for (auto it = tips.begin(); it != tips.end();) {
        if (it->m_functionType == functionType) {
            closing.push_back(std::move(*it));
            it = tips.erase(it);
        } else {
            ++it;
        }
    }
    // Walks the local list, so a close hook that changes m_wndObjectTable cannot disturb this
    // loop.
    for (const auto& tip : closing)
        if (auto frame = tip.m_frameWndNode.get()) frame->removeFromParentAndCleanup();
}
