// The engine's drag-able message box: a text in a box on the UI root, closed by the player.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <string>

class ZUMessageBox : public ZUNode {
public:
    static std::shared_ptr<ZUMessageBox> boxWithContent(const std::string& text);
    const std::string& getContent() const { return m_text; }
    void luasetSelectorOnClose(std::function<void()> h) { m_onClose = std::move(h); }
    // The player closes it: it leaves its parent, then the close handler runs.
    void close();
    std::string displayText() const override { return m_text; }

private:
    std::string m_text;
    std::function<void()> m_onClose;
};
