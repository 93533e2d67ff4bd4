// A text node that writes its text out letter by letter (the story windows' speech). The stand-in
// shows the whole text at once; whether the letter-by-letter run was asked for is kept.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>

class VerbatimDisplay : public ZUNode {
public:
    // A node of the size, in the font.
    static std::shared_ptr<VerbatimDisplay> newVerbatimDisplay(double width, double height, const std::string& font,
                                                               double fontSize);
    VerbatimDisplay() : ZUNode(NodeKind::VerbatimText) {}

    // Gives the node its text; with `verbatim` the text is written out letter by letter.
    void setVerbatimText(const std::string& text, bool verbatim) {
        m_text = text;
        m_running = verbatim;
    }
    // Shows the rest of the text at once.
    void stopVerbatim() { m_running = false; }
    bool isVerbatimRunning() const { return m_running; }
    const std::string& getText() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    double getFontSize() const { return m_fontSize; }
    std::string displayText() const override { return m_text; }

private:
    std::string m_text, m_font;
    double m_fontSize = 0;
    bool m_running = false;
};
