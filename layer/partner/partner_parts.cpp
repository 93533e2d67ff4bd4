/*
 * Builds buttons and text boxes from sizes in design units, which SX and SY turn into screen
 * units, and finds the body of the reply being delivered.
 */
#include "layer/partner/partner_parts.h"

#include "host/kit/widgets.h"
#include "host/sys/device.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <string>

ZUDataTransStream* postedBody() {
    // Before the singleton exists there is no body either, so callers need a single null test.
    LuaData* data = LuaData::getSingleton();
    return data ? data->getDataTransStream() : nullptr;
}

std::shared_ptr<ZUButton> pictureButton(const char* picture, double designWidth, double designHeight, int tag, int type) {
    auto b = ZUButton::button(type);
    b->setTag(tag);
    b->setContentSize({SX(designWidth), SY(designHeight)});
    // A picture that does not resolve leaves the button without a background, still sized and
    // tagged.
    if (const std::string p = RES(picture); !p.empty()) b->setBackgroundImage(p);
    return b;
}

std::shared_ptr<ZUTextBox> richTextBox(double designWidth, double designHeight, double x, double y) {
    auto box = ZUTextBox::boxWithWidthHeight(SX(designWidth), SY(designHeight));
    box->setPosition(SX(x), SY(y));
    box->setParserDelegate(TextParser::getSingleton());
    return box;
}

std::shared_ptr<ZUButton> titledButton(const char* key, double designWidth, double designHeight, int tag) {
    auto b = ZUButton::button(ZUButton::EnumBtnType9Atlas);
    b->setTag(tag);
    b->setContentSize({SX(designWidth), SY(designHeight)});
    b->setTitle(L(key));
    b->setTitleFontSize(getFontSize(15));
    return b;
}
