// The host's auto-scrolling image strip: a row of images that, once started, scrolls by itself
// (the stand-in holds the images as its children, with their tags, and records how it was set).
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <vector>

class AutoScrollNode : public ZUNode {
public:
    // A strip of the size given.
    static std::shared_ptr<AutoScrollNode> newAutoScrollNode(ZUSize size);

    // The strip's images: all five (the newer fight strip) or the first four (the older one), and
    // the host's mode flag.
    void setScrollNodeNewFight(const std::vector<NodePtr>& images, int mode);
    void setScrollNode1(const std::vector<NodePtr>& images, int mode);
    // Seconds a full round takes.
    void setDuratio(double seconds) { m_duration = seconds; }
    // Starts the scrolling; the handler, when given, is the host's to call when the strip stops.
    void startAutoScroll(std::function<void()> onStop = {});

    bool isNewFight() const { return m_newFight; }
    int mode() const { return m_mode; }
    double duration() const { return m_duration; }
    bool isScrolling() const { return m_scrolling; }

private:
    void setImages(const std::vector<NodePtr>& images, int mode);
    bool m_newFight = false;
    int m_mode = 0;
    double m_duration = 0;
    bool m_scrolling = false;
    std::function<void()> m_onStop;
};
