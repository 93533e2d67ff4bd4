/*
 * Times the letter-by-letter run of a text node with a single scheduler entry for the whole run.
 * m_timer holds that entry, 0 meaning none; cancelRun, also called by the destructor, takes it off
 * again.
 */
#include "host/kit/verbatim.h"

#include "host/host.h"
#include "host/sys/scheduler.h"

#include <cstddef>

std::shared_ptr<VerbatimDisplay> VerbatimDisplay::newVerbatimDisplay(double width, double height,
                                                                     const std::string& font, double fontSize) {
    auto n = makeNode<VerbatimDisplay>();
    n->setContentSize({width, height});
    n->m_font = font;
    n->m_fontSize = fontSize;
    return n;
}

VerbatimDisplay::~VerbatimDisplay() { cancelRun(); }

void VerbatimDisplay::cancelRun() {
    if (!m_timer) return;
    if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_timer);
    m_timer = 0;
}

void VerbatimDisplay::setVerbatimText(const std::string& text, bool verbatim, double interval) {
    // This form cancels an earlier run first, so a node never has two entries waiting.
    setVerbatimText(text, verbatim);
    Host* host = Host::current();
    if (!verbatim || !host) return;
    size_t letters = 0;
    // Counts characters, not bytes: "aé" is three bytes but two letters, so at 0.5 seconds a
    // letter it ends after 1 second.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++letters;  // continuation bytes belong to the letter before
    // Weak, so the waiting entry does not keep the node alive.
    std::weak_ptr<ZUNode> weak = weak_from_this();
    m_timer = host->scheduler().scheduleScriptFunc(
        [weak] {
            auto self = std::static_pointer_cast<VerbatimDisplay>(weak.lock());
            if (!self) return;
            // Cleared before the handler runs: it may start a new text, whose timer and running
            // flag must not be overwritten.
            self->m_timer = 0;
            self->m_running = false;
            if (auto h = self->m_onEnd) h();
        },
        static_cast<double>(letters) * interval, false, true);
}
