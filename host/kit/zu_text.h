// A text node of a fixed width that wraps what is added to it (the host's ZUText), in one font;
// each added run keeps its own colour.
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>
#include <vector>

class ZUText : public ZUNode {
public:
    // An empty text `width` wide (screen points) in the font at the size.
    static std::shared_ptr<ZUText> textWithWidthFont(double width, const std::string& font, double fontSize);
    ZUText() : ZUNode(NodeKind::Text) {}

    struct Run {
        std::string text;
        ZUColor colour;
        bool operator==(const Run&) const = default;
    };
    // Appends a run of plain text (no mark-up is read in it).
    void addNormalText(const std::string& text, ZUColor colour) { m_runs.push_back({text, colour}); }
    const std::vector<Run>& runs() const { return m_runs; }
    double getWidth() const { return m_width; }
    const std::string& getFontName() const { return m_font; }
    double getFontSize() const { return m_fontSize; }
    // The runs' texts, joined.
    std::string displayText() const override;

private:
    double m_width = 0;
    std::string m_font;
    double m_fontSize = 0;
    std::vector<Run> m_runs;
};
