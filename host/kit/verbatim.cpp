#include "host/kit/verbatim.h"

std::shared_ptr<VerbatimDisplay> VerbatimDisplay::newVerbatimDisplay(double width, double height,
                                                                     const std::string& font, double fontSize) {
    auto n = std::make_shared<VerbatimDisplay>();
    n->setContentSize({width, height});
    n->m_font = font;
    n->m_fontSize = fontSize;
    return n;
}
