/*
 * Makes message boxes and closes them, holding box and handler through the close, since removal
 * may release both.
 */
#include "host/kit/message_box.h"

std::shared_ptr<ZUMessageBox> ZUMessageBox::boxWithContent(const std::string& text) {
    auto b = makeNode<ZUMessageBox>();
    b->m_text = text;
    return b;
}

void ZUMessageBox::close() {
    auto keep = shared_from_this();
    auto h = m_onClose;
    removeFromParentAndCleanup(true);
    if (h) h();
}
