/*
 * Builds the partner info popup, fills it and writes its two text forms. showPartnerInfoPopup
 * opens the overlay, whose builder initPopup stores the shortening and runs initControl; that
 * leaves the button and the text box in member references, through which the caller's text and
 * handler are then put in. The shortening lives in the module between being set and being used, so
 * a build consumes it and the close clears it again.
 */
#include "layer/partner/partner_popup.h"

#include "host/kit/widgets.h"
#include "layer/framework/dialogs.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/look.h"
#include "layer/framework/screen.h"
#include "layer/framework/window_parts.h"
#include "layer/partner/partner.h"

#include <string>

LAYER_MODULE(BlowRecruit6);

namespace {

BlowRecruit6* module() { return layerModule<BlowRecruit6>(); }

constexpr const char* kButtonImage = "img/new00082.png";
constexpr const char* kExchangeKey = "str30148";

// The separator goes in front of a line and only once there is text, so none leads or trails:
// "*6Lu Bu" and then "Lv 30" give "*6Lu Bu_Lv 30".
void addLine(std::string& text, const std::string& line) {
    if (!text.empty()) text += "_";
    text += line;
}
// A label and its value, joined by one blank.
template <class V>
std::string field(const char* key, const V& value) {
    if constexpr (std::is_arithmetic_v<V>)
        return L(key) + " " + std::to_string(value);
    else
        return L(key) + " " + value;
}

}  // namespace

std::shared_ptr<ZUWindow> BlowRecruit6::initControl() {
    const double e = nExtraHeight;
    // Cleared before the window is asked for, so that a failed build does not hand its shortening
    // to the next one.
    nExtraHeight = 0;
    auto wnd = ZUWindow::window();
    if (!wnd) return nullptr;
    wnd->setTag(kPartnerPopupTag);
    wnd->setAnchorPoint({0, 0});
    wnd->setContentSize({SX(160), SY(220 - e)});
    wnd->setPosition(SX(130), SY(49));
    wnd->luaSetSelectorOnClose(on<&BlowRecruit6::releaseControl>());
    auto panel = newPanel(kPanelTag, 150, 210 - e, ZUDragNode::EnumFrameTypeLine);
    panel->setPosition(SX(2), SY(2));
    wnd->addChild(panel, 0, kPanelTag);

    auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    button->setContentSize({SX(80), SY(30)});
    button->setPosition(SX(35), SY(12));
    if (const std::string image = RES(kButtonImage); !image.empty()) button->setBackgroundImage(image);
    panel->addChild(button, 0, kButtonTag);

    // The 0.6 and 0.4 shares add up to the whole shortening, which keeps the box's top 18 units
    // under the panel's: at 20 it spans 34 to 172 in a panel of 190.
    auto text = ZUTextBox::boxWithWidthHeight(SX(125), SY(150 - 0.6 * e));
    text->setPosition(SX(15), SY(42 - 0.4 * e));
    panel->addChild(text, 0, kTextTag);

    m_pButton2 = button;
    m_pTextBox3 = text;
    return wnd;
}

std::shared_ptr<ZUWindow> BlowRecruit6::initPopup(double shortening) {
    nExtraHeight = shortening;
    return initControl();
}

void BlowRecruit6::releaseControl() {
    m_pButton2.reset();
    m_pTextBox3.reset();
    nExtraHeight = 0;
}

// ---- the face

std::string partnerInfoText(const PartnerInfo& p) {
    std::string text;
    addLine(text, "*6" + p.strName);
    addLine(text, field("str5056", p.strClanName));
    addLine(text, field("str0013", p.usLevel));
    addLine(text, field("str5069", p.nHp));
    addLine(text, field("str9147", p.dwHpGrowUp));
    addLine(text, field("str9143", p.nAtk));
    addLine(text, field("str9144", p.nSkillAtk));
    addLine(text, field("str9145", p.nDef));
    addLine(text, field("str9146", p.nSkillDef));
    addLine(text, "*3" + field("str0295", p.strSkillTypeName));
    return text;
}

// The record carries no defence values, so this form has two lines fewer, and it puts the attacks
// before the health.
std::string partnerInfoText(const stPartnerInfo& p) {
    std::string text;
    addLine(text, "*6" + p.szName);
    addLine(text, field("str5056", p.szClanName));
    addLine(text, field("str0013", int{p.ucLevel}));
    addLine(text, field("str8127", p.nAtk));
    addLine(text, field("str8128", p.nSkillAtk));
    addLine(text, field("str9147", p.dwHpGrowUp));
    addLine(text, field("str5069", p.nHp));
    addLine(text, "*3" + field("str0295", p.szSkillName));
    return text;
}

void BlowRecruit6_setExtraHeight(double units) {
    if (auto* m = module()) m->nExtraHeight = units;
}

double BlowRecruit6_getExtraHeight() {
    auto* m = module();
    return m ? m->nExtraHeight : 0;
}

std::shared_ptr<ZUWindow> BlowRecruit6_initControl() {
    auto* m = module();
    return m ? m->initControl() : nullptr;
}

bool showPartnerInfoPopup(const std::string& text, double shortening, std::function<void(int)> exchange) {
    BlowRecruit6* m = module();
    // The overlay is opened last, so nothing is built without the module or a UI root; a refused
    // open leaves the standing popup's text and handler alone.
    if (!m || !runningUiRoot() || !m->m_popup.open<&BlowRecruit6::initPopup>(Max_Int, shortening)) return false;
    auto wnd = ZUTypeCast::as<ZUWindow>(m->m_popup.node());
    if (!wnd) return false;
    wnd->setBackButtonVisibled(false);
    wnd->setCloseButtonVisibled(false);
    wnd->setFrameVisibled(false);
    wnd->setAutoCloseOnTouchSpace(true);
    if (auto button = m->m_pButton2.get()) {
        // Tested before the handler is moved into the button, since a moved-from function can no
        // longer be relied on to tell.
        button->setIsVisible(static_cast<bool>(exchange));
        if (exchange) {
            button->setTitle(L(kExchangeKey));
            button->setTitleFontSize(getFontSize(14));
            button->luaSetSelectorOnClicked(std::move(exchange));
        }
    }
    if (auto box = m->m_pTextBox3.get()) {
        box->setParserDelegate(TextParser::getSingleton());
        box->setText(text);
    }
    return true;
}
