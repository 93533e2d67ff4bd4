// A text node that writes its text out letter by letter (the story windows' speech, the guide
// tip). The stand-in shows the whole text at once; whether the letter-by-letter run was asked for
// is kept. Given an interval, the run takes one interval per letter (a UTF-8 character) on the
// scheduler clock and then ends by itself: the dialogue-end handler runs.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <string>

class VerbatimDisplay : public ZUNode {
public:
    // A node of the size, in the font.
    static std::shared_ptr<VerbatimDisplay> newVerbatimDisplay(double width, double height, const std::string& font,
                                                               double fontSize);
    VerbatimDisplay() : ZUNode(NodeKind::VerbatimText) {}
    ~VerbatimDisplay() override;

    // Gives the node its text; with `verbatim` the text is written out letter by letter.
    void setVerbatimText(const std::string& text, bool verbatim) {
        cancelRun();
        m_text = text;
        m_running = verbatim;
    }
    // The same, one letter every `interval` seconds, ending by itself after the last letter.
    void setVerbatimText(const std::string& text, bool verbatim, double interval);
    // Runs when the run ends by itself (not when it is stopped).
    void luaDialogueEnd(std::function<void()> h) { m_onEnd = std::move(h); }
    // Shows the rest of the text at once: false when that cut the letter-by-letter run short,
    // true when the text already stood whole.
    bool stopVerbatim() {
        const bool whole = !m_running;
        cancelRun();
        m_running = false;
        return whole;
    }
    bool isVerbatimRunning() const { return m_running; }
    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    double getFontSize() const { return m_fontSize; }
    std::string displayText() const override { return m_text; }

protected:
    void onDetached() override { stopVerbatim(); }

private:
    void cancelRun();
    std::string m_text, m_font;
    double m_fontSize = 0;
    bool m_running = false;
    int m_timer = 0;
    std::function<void()> m_onEnd;
};
