/*
 * Drives a host and the layer built on it from a test: input goes in as server replies, touches,
 * clock ticks or named calls, and the results are read back from the host's records and the node
 * tree. Touch helpers come in two forms, one that fails the test on a non-empty error text and a
 * try form that returns that text. The take helpers empty the record they read, so each call
 * reports only what came since the last clearing.
 */
#include "tests/support/harness.h"

#include "host/kit/hit_tests.h"
#include "host/net/message_center.h"
#include "layer/framework/screen.h"

#include <filesystem>

std::string defaultResourceDir() { return LAYER_DEFAULT_RESOURCES; }

// The pack is loaded before the layer is constructed, so the layer's constructor already runs
// against a host with resources.
LayerTest::LayerTest() {
    host.loadResourcePack(defaultResourceDir());
    layer = std::make_unique<Layer>(host);
}

// The layer holds on to the host it was built on, so it goes first, while the host is still whole.
LayerTest::~LayerTest() { layer.reset(); }

void LayerTest::startLayer() { layer->start(); }

void LayerTest::loadModules(const std::vector<std::string>& names) {
    host.call([&] {
        // ASSERT_TRUE returns from the lambda only: the modules after a missing one are not run,
        // but the test that called loadModules goes on with the failure recorded.
        for (const auto& n : names) ASSERT_TRUE(layer->runModule(n)) << "no module " << n;
    });
}

void LayerTest::reply(uint16_t type, const BodyBuilder& body) { host.deliverReply(type, body.bytes()); }

void LayerTest::subMessage(uint32_t id, const BodyBuilder& body) { host.deliverSubMessage(id, body.bytes()); }

// This is a reference to the host's own list, not a copy, so takeSent and takeSentNumbers empty it
// under a caller that still holds it.
const std::vector<SentRequest>& LayerTest::sent() const { return const_cast<Host&>(host).senderState().sent(); }

std::vector<std::string> LayerTest::takeSent() {
    std::vector<std::string> out;
    for (const auto& r : sent()) out.push_back(describe(r));
    host.senderState().clearSent();
    return out;
}

std::vector<std::string> LayerTest::takeSentNumbers() {
    std::vector<std::string> out;
    // Without a layer to describe by, the fields come out as plain numbers; describe passes the
    // layer instead.
    for (const auto& r : sent()) out.push_back(driver::describeRequest(nullptr, r));
    host.senderState().clearSent();
    return out;
}

std::vector<std::string> LayerTest::sentNumbers() {
    std::vector<std::string> out = takeSentNumbers();
    ZUActivityIndicator::close();
    return out;
}

std::vector<std::string> LayerTest::takeMessages() {
    // The list is copied before the clear, which empties the host's own.
    std::vector<std::string> out = host.messagesShown();
    host.messagesShown().clear();
    return out;
}

std::string LayerTest::describe(const SentRequest& r) const { return driver::describeRequest(layer.get(), r); }

void LayerTest::press(const std::string& path) {
    auto err = driver::press(host, path);
    EXPECT_EQ(err, "") << "press " << path;
}
void LayerTest::select(const std::string& path, int index) {
    auto err = driver::select(host, path, index);
    EXPECT_EQ(err, "") << "select " << path;
}
void LayerTest::page(const std::string& path, int index) {
    auto err = driver::page(host, path, index);
    EXPECT_EQ(err, "") << "page " << path;
}
void LayerTest::type(const std::string& path, const std::string& text) {
    auto err = driver::type(host, path, text);
    EXPECT_EQ(err, "") << "type " << path;
}
std::string LayerTest::tryPress(const std::string& path) { return driver::press(host, path); }

void LayerTest::touchOutside(int tag) {
    auto err = driver::touchOutside(host, tag);
    EXPECT_EQ(err, "") << "touch outside " << tag;
}

std::string LayerTest::tryTouchOutside(int tag) { return driver::touchOutside(host, tag); }

void LayerTest::drag(const std::string& path, double x, double y) {
    auto err = driver::drag(host, path, x, y);
    EXPECT_EQ(err, "") << "drag " << path;
}
void LayerTest::dragOnto(const std::string& path, const std::string& targetPath) {
    auto target = node(targetPath);
    // A missing target ends the helper here, before any drag is tried.
    ASSERT_TRUE(target) << "no node at " << targetPath;
    const ZUPoint p = screenCentreOf(*target);
    drag(path, p.x, p.y);
}
std::string LayerTest::tryDrag(const std::string& path, double x, double y) { return driver::drag(host, path, x, y); }

ZUPoint LayerTest::screenPointOf(const std::string& path, ZUPoint local) const {
    auto n = node(path);
    // A missing node gives the origin without failing the test, so a wrong path looks like a real
    // point at 0,0.
    return n ? n->convertToWorldSpace(local) : ZUPoint{};
}

void LayerTest::tick(double seconds) { host.scheduler().advance(seconds); }

void LayerTest::call(const std::string& name) { EXPECT_TRUE(host.callEntry(name)) << "no entry " << name; }

NodePtr LayerTest::node(const std::string& path) const { return ZUFunction::getUiNodeByIdlist(path); }

std::string LayerTest::text(const std::string& path) const {
    auto n = node(path);
    // A missing node and an empty text both give ""; textBelow tells them apart by failing the
    // test.
    return n ? n->displayText() : std::string();
}

std::string LayerTest::textBelow(const NodePtr& from, const std::string& path) const {
    auto n = from ? ZUFunction::getUiNodeByIdlistAndParent(path, from) : nullptr;
    if (!n) {
        ADD_FAILURE() << "no node at " << path << " below " << (from ? std::to_string(from->getTag()) : "nothing");
        return {};
    }
    return n->displayText();
}

std::shared_ptr<ZUWindow> LayerTest::pushWindowOf(int tag) {
    auto wnd = ZUWindow::window();
    wnd->setTag(tag);
    return pushWindowOf(wnd) ? wnd : nullptr;
}

bool LayerTest::pushWindowOf(const std::shared_ptr<ZUWindow>& wnd) {
    bool pushed = false;
    // A throw while opening is contained by the host, which leaves pushed false.
    if (wnd) run([&] { pushed = Screen(wnd->getTag(), Screen::Guard::None).openBuilt(wnd); });
    return pushed;
}

namespace {

// A picture as the pack names it, whether it was given resolved below the pack's root or not.
std::string packPath(std::string picture, const std::string& root) {
    // The character after the root must be a slash: with root "res", "res/img/a.png" becomes
    // "img/a.png", while "res2/img/a.png" stays whole. The strict size comparison keeps
    // picture[root.size()] inside the text.
    if (!root.empty() && picture.size() > root.size() && picture.compare(0, root.size(), root) == 0 && picture[root.size()] == '/')
        picture.erase(0, root.size() + 1);
    return picture;
}

}  // namespace

std::string LayerTest::titlePicture(int tag) const {
    auto wnd = getCurentSceneWindow(tag);
    if (!wnd) return {};
    return packPath(wnd->getTitleImage(), const_cast<Host&>(host).resources().root());
}

std::string LayerTest::tabPicture(const std::string& path, int index) const {
    auto pages = ZUTypeCast::castNodeToMultiPage(node(path));
    // Tabs count from 0, so an index equal to pageCount() is already out of range and gives "".
    if (!pages || index < 0 || index >= pages->pageCount()) return {};
    return packPath(pages->getTitleAtPage(index), const_cast<Host&>(host).resources().root());
}

std::vector<int> LayerTest::stackTags() const {
    std::vector<int> out;
    // Without a navigation controller the result is empty, the same as for an empty stack.
    if (auto* nav = getCurentSceneNavigationController())
        for (const auto& c : nav->controllers()) out.push_back(c->getTag());
    return out;
}

bool LayerTest::indicatorShown() const { return const_cast<Host&>(host).indicator().shown; }

std::string LayerTest::dump() { return driver::dump(host); }

LayerTest::AnswerStacks LayerTest::answerTwice(const std::function<void()>& ask, const std::function<void()>& close,
                                               const std::function<void()>& answer) {
    AnswerStacks out;
    // The first pass fills whileOpen and the second afterClose; the pointer both selects the
    // result and tells the passes apart.
    for (std::vector<int>* stack : {&out.whileOpen, &out.afterClose}) {
        SCOPED_TRACE(stack == &out.whileOpen ? "answered while the window stands" : "answered after it closed");
        ask();
        if (stack == &out.afterClose) close();
        answer();
        *stack = stackTags();
        // The stack has been recorded by now, so this only clears up for the next pass. Requests
        // are dropped last, to include those sent by the closing or during the tick, and
        // sentNumbers also closes the busy indicator.
        run([] { removeAllWindwoController(); });
        tick(0.1);
        sentNumbers();
    }
    return out;
}
