// What the partner modules build and read the same way: the body of the sub-message being
// delivered, reply handlers that reach a module of the running layer, and buttons.
#pragma once

#include "host/kit/node.h"
#include "host/net/message_center.h"
#include "host/net/stream.h"
#include "layer/framework/layer.h"

#include <functional>
#include <memory>

// The body of the sub-message being delivered; null outside a delivery.
ZUDataTransStream* postedBody();

// A button of a size in design units with the picture when it resolves.
std::shared_ptr<ZUButton> pictureButton(const char* picture, double designWidth, double designHeight, int tag,
                                        int type = ZUButton::EnumBtnTypeNormalImg);
// A text box of a size at a point, in design units, reading rich text with the host's parser.
std::shared_ptr<ZUTextBox> richTextBox(double designWidth, double designHeight, double x, double y);
// A nine-slice button titled with a text key's text in font 15.
std::shared_ptr<ZUButton> titledButton(const char* key, double designWidth, double designHeight, int tag);
