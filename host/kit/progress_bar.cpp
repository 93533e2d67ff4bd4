/*
 * Makes progress bars and writes their text; %g drops trailing zeros, so 2.50 of 10 reads
 * "2.5/10".
 */
#include "host/kit/progress_bar.h"

#include <cstdio>

std::shared_ptr<ZUProgressBar> ZUProgressBar::barWithType(int type) {
    auto b = makeNode<ZUProgressBar>();
    b->m_type = type;
    return b;
}

std::string ZUProgressBar::displayText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%g/%g", m_value, m_max);
    return text;
}
