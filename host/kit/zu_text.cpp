/*
 * Creates an empty text with its width set and height 0, and joins its runs in the order added.
 */
#include "host/kit/zu_text.h"

std::shared_ptr<ZUText> ZUText::textWithWidthFont(double width, const std::string& font, double fontSize) {
    auto t = makeNode<ZUText>();
    t->m_width = width;
    t->m_font = font;
    t->m_fontSize = fontSize;
    t->setContentSize({width, 0});
    return t;
}

std::string ZUText::displayText() const {
    std::string out;
    for (const Run& r : m_runs) out += r.text;
    return out;
}
