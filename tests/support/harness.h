// The shared test fixture: a fresh host and layer per test, with ways to act as the player and
// the server and to read what the layer did.
#pragma once

#include "app/driver.h"
#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "host/net/transport.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"
#include "host/sys/text.h"
#include "layer/framework/layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The resource pack the tests use unless a test sets up its own.
std::string defaultResourceDir();

class LayerTest : public ::testing::Test {
protected:
    // A host on the default resource pack and a layer with no module loaded yet.
    LayerTest();
    ~LayerTest() override;

    // Runs start-up: the loader over the pack's module list.
    void startLayer();
    // Runs the named modules only (they must be compiled in), in this order.
    void loadModules(const std::vector<std::string>& names);

    // ---- the server
    void reply(uint16_t type, const BodyBuilder& body = {});
    void subMessage(uint32_t id, const BodyBuilder& body = {});

    // ---- what the layer sent
    const std::vector<SentRequest>& sent() const;
    // Every request sent so far, described field by field, then forgotten.
    std::vector<std::string> takeSent();
    // The same with every field as its number ("1521 u16:3 u32:3900010002 u8:0"), as the wire has it.
    std::vector<std::string> takeSentNumbers();
    std::string describe(const SentRequest& r) const;
    // takeSentNumbers, closing the busy indicator the requests raised.
    std::vector<std::string> sentNumbers();
    // The messages shown so far, then forgotten.
    std::vector<std::string> takeMessages();

    // ---- the player; each expects the touch to happen
    void press(const std::string& path);
    void select(const std::string& path, int index);
    void page(const std::string& path, int index);
    void type(const std::string& path, const std::string& text);
    // Drags the drag node (or drag button) at the path and lets it go at a screen point, or on the
    // centre of the node at another path.
    void drag(const std::string& path, double x, double y);
    void dragOnto(const std::string& path, const std::string& targetPath);
    std::string tryDrag(const std::string& path, double x, double y);
    // The screen point of a point of the node at the path, in its own space (its lower-left corner
    // by default); the origin when there is no node.
    ZUPoint screenPointOf(const std::string& path, ZUPoint local = {}) const;
    // The same, giving why a touch could not happen ("" when it did).
    std::string tryPress(const std::string& path);
    // A touch outside the newest window with the tag (it closes when it closes on such touches).
    void touchOutside(int tag);
    std::string tryTouchOutside(int tag);

    void tick(double seconds);
    // Runs f as the host runs layer code (a throw out of it is contained and traced).
    template <class F>
    void run(F&& f) {
        host.call(std::forward<F>(f));
    }
    // Calls a function by name as the host does.
    void call(const std::string& name);

    // ---- what is on screen
    NodePtr node(const std::string& path) const;
    std::string text(const std::string& path) const;
    // The text of the node at a tag path below a node ("2-4"); a missing node fails the running
    // test and gives "", so that a helper that returns a value never reads through it.
    std::string textBelow(const NodePtr& from, const std::string& path) const;
    std::vector<int> stackTags() const;
    // The title picture of the newest window on the stack with the tag, as a path in the resource
    // pack ("img/titile55.png"), whether the window was given it resolved or as the pack names it;
    // "" when no such window stands or it has no title picture.
    std::string titlePicture(int tag) const;
    // The picture of a tab of the multi-page at the path, as a path in the resource pack; "" when
    // there is no such multi-page or the tab has no picture.
    std::string tabPicture(const std::string& path, int index) const;
    // A bare window of the tag put on the stack as another screen's would be (through a Screen
    // that guards nothing and sets no close hook); null without a navigation stack.
    std::shared_ptr<ZUWindow> pushWindowOf(int tag);
    // The same with a window made by the test (false when it could not go up).
    bool pushWindowOf(const std::shared_ptr<ZUWindow>& wnd);
    bool indicatorShown() const;
    std::string dump();

    // A window's request answered twice over: once while the window that asked stands, once after
    // `close` has closed it. `ask` puts the window up and sends the request, `answer` gives the
    // server's answer; after each run every window is closed and what they sent is forgotten.
    // Gives the navigation stack right after each answer.
    struct AnswerStacks {
        std::vector<int> whileOpen, afterClose;
    };
    AnswerStacks answerTwice(const std::function<void()>& ask, const std::function<void()>& close,
                             const std::function<void()>& answer);

    Host host;
    std::unique_ptr<Layer> layer;
};
