/*
 * Carries out touches on a host by tag path, and prints what the host shows and what was sent. The
 * functions that take a path share one course: findFor resolves it, the node is cast to the
 * control wanted, the control's own state is tested, and the gesture runs inside host.call. A
 * refusal comes back as a non-empty text giving the reason. On the printing side, describeRequest
 * renders one request and dump walks the node trees through dumpNode, both using quote for texts.
 */
#include "app/driver.h"

#include "host/host.h"
#include "host/kit/drag_button.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/outside_touch.h"
#include "host/kit/widgets.h"
#include "host/sys/resources.h"
#include "layer/framework/layer.h"

#include <sstream>

namespace driver {
namespace {

// Returns at the first test that fails, going from the whole screen down to the node, so the
// reason names the outermost obstacle. An empty result means that out is non-null, which the
// callers rely on when they cast and dereference it.
TouchResult findFor(Host& host, const std::string& path, NodePtr& out) {
    if (host.indicator().shown) return "the busy indicator is up";
    if (!getRunningScene()) return "no scene is running";
    out = ZUFunction::getUiNodeByIdlist(path);
    if (!out) return "no node at " + path;
    if (!out->isShownOnScreen()) return "node " + path + " is hidden";
    return {};
}

}  // namespace

TouchResult press(Host& host, const std::string& path) {
    NodePtr n;
    if (auto err = findFor(host, path, n); !err.empty()) return err;
    if (auto box = ZUTypeCast::castNodeToCheckBox(n)) {
        if (!box->getIsTouchEnabled()) return "check box " + path + " takes no touches";
        host.call([&] { box->click(); });
        return {};
    }
    // A node can cast to both a window and a button. The second cast sends such a node on to the
    // button branch below, so touch() is kept for a window that is no button.
    if (auto wnd = ZUTypeCast::castNodeToWindow(n); wnd && !ZUTypeCast::castNodeToButton(n)) {
        // A touch on the window itself (a story window turning its pages): its touch hook.
        bool took = false;
        host.call([&] { took = wnd->touch(); });
        return took ? TouchResult{} : "window " + path + " takes no touches";
    }
    auto b = ZUTypeCast::castNodeToButton(n);
    if (!b) return "node " + path + " is a " + nodeKindName(n->kind()) + ", not a button";
    if (!b->getIsTouchEnabled()) return "button " + path + " takes no touches";
    host.call([&] { b->click(); });
    return {};
}

TouchResult select(Host& host, const std::string& path, int index) {
    NodePtr n;
    if (auto err = findFor(host, path, n); !err.empty()) return err;
    auto lb = ZUTypeCast::castNodeToListBox(n);
    if (!lb) return "node " + path + " is no list box";
    if (index < 0 || index >= lb->itemCount())
        return "list " + path + " has " + std::to_string(lb->itemCount()) + " items, no item " + std::to_string(index);
    host.call([&] { lb->selectByTouch(index); });
    return {};
}

TouchResult page(Host& host, const std::string& path, int index) {
    NodePtr n;
    if (auto err = findFor(host, path, n); !err.empty()) return err;
    auto mp = ZUTypeCast::castNodeToMultiPage(n);
    if (!mp) return "node " + path + " is no multi-page";
    if (index < 0 || index >= mp->pageCount())
        return "multi-page " + path + " has " + std::to_string(mp->pageCount()) + " pages, no page " + std::to_string(index);
    host.call([&] { mp->selectPageWithIndex(index); });
    return {};
}

TouchResult type(Host& host, const std::string& path, const std::string& text) {
    NodePtr n;
    if (auto err = findFor(host, path, n); !err.empty()) return err;
    if (auto box = ZUTypeCast::castNodeToTextbox(n)) {
        if (!box->getInputEnabled()) return "text box " + path + " takes no input";
        host.call([&] { box->typeText(text); });
        return {};
    }
    auto e = ZUTypeCast::castNodeToEdit(n);
    if (!e) return "node " + path + " is no edit";
    if (!e->getIsTouchEnabled()) return "edit " + path + " takes no input";
    host.call([&] { e->typeText(text); });
    return {};
}

TouchResult touchOutside(Host& host, int tag) {
    if (host.indicator().shown) return "the busy indicator is up";
    if (!getRunningScene()) return "no scene is running";
    // Starts as NoWindow, the one outcome reported as a refusal; another value counts as a touch
    // that happened. There is no path to resolve here, so the two screen tests of findFor are
    // repeated above.
    OutsideTouch outcome = OutsideTouch::NoWindow;
    host.call([&] { outcome = touchOutsideWindow(tag); });
    if (outcome == OutsideTouch::NoWindow) return "no window " + std::to_string(tag);
    return {};
}

TouchResult drag(Host& host, const std::string& path, double x, double y) {
    NodePtr n;
    if (auto err = findFor(host, path, n); !err.empty()) return err;
    if (auto button = std::dynamic_pointer_cast<DragButton>(n)) {
        if (!button->getIsTouchEnabled()) return "drag button " + path + " takes no touches";
        // A control without an end handler is refused, so a drag that would report to nobody shows
        // up as a failed touch and not as a success.
        if (!button->hasDragEndHandler()) return "drag button " + path + " reports no drag end";
        host.call([&] { button->dragTo(x, y); });
        return {};
    }
    auto d = ZUTypeCast::castNodeToDragNode(n);
    if (!d) return "node " + path + " is a " + nodeKindName(n->kind()) + ", not a drag node or drag button";
    if (!d->getDragEnabled()) return "drag node " + path + " cannot be dragged";
    if (!d->hasDragEndHandler()) return "drag node " + path + " reports no drag end";
    host.call([&] { d->dragTo(x, y); });
    return {};
}

// Escapes the quote, the backslash and the line feed, the three that unescape in the scenario
// player reads back; other bytes, tabs and UTF-8 included, pass through unchanged. The letter a, a
// line feed and the letter b become the six characters "a\nb" on a single line.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {
// Requests whose text fields are secrets (a prepaid card's number and password, _MSG_REMITRMB):
// printed as <secret>, whatever they hold. The bytes sent are not touched.
constexpr uint16_t kSecretTextRequests[] = {1511};
bool secretTexts(uint16_t type) {
    for (uint16_t t : kSecretTextRequests)
        if (t == type) return true;
    return false;
}
}  // namespace

std::string describeRequest(const Layer* layer, const SentRequest& r) {
    std::ostringstream out;
    // Without a layer, or when it has no name for the type, the number is printed: type 7 with a
    // u16 of 5 and a text hi gives 7 u16:5 str:"hi".
    const std::string* typeName = layer ? layer->names().nameOf(r.type, NameRegistry::kScopeMessageType) : nullptr;
    out << (typeName ? *typeName : std::to_string(r.type));
    bool first = true;
    for (const auto& f : r.fields) {
        out << ' ';
        switch (f.kind) {
            case FieldKind::U8: out << "u8:"; break;
            case FieldKind::U16: out << "u16:"; break;
            case FieldKind::U32: out << "u32:"; break;
            case FieldKind::Str: out << "str:" << (secretTexts(r.type) ? std::string("<secret>") : quote(f.text)); break;
        }
        if (f.kind != FieldKind::Str) {
            // The request type is the scope of this lookup, so one number can have different names
            // under different requests. Just the first field is looked up, and a text in first
            // place uses up that chance.
            const std::string* sub = (first && layer) ? layer->names().nameOf(f.value, r.type) : nullptr;
            if (sub) out << *sub;
            else out << f.value;
        }
        first = false;
    }
    return out.str();
}

namespace {
// A resolved resource path names the pack's folder on this machine: the dump shows it relative
// to the pack, as the layer asked for it, so a dump reads the same everywhere.
std::string packRelative(std::string text, const std::string& packFolder) {
    // The slash test keeps a sibling folder intact: with the pack at /a/pack, /a/pack/ui/x.png
    // becomes ui/x.png while /a/pack2/x.png stays whole. The size test comes first, so the index
    // just after the prefix is in range.
    if (!packFolder.empty() && text.size() > packFolder.size() && text.starts_with(packFolder) && text[packFolder.size()] == '/')
        text.erase(0, packFolder.size() + 1);
    return text;
}

void dumpNode(std::ostringstream& out, const ZUNode& n, int depth, const std::string& packFolder) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << n.getTag() << ' ' << nodeKindName(n.kind());
    const std::string text = packRelative(n.displayText(), packFolder);
    if (!text.empty()) out << ' ' << quote(text);
    if (!n.getIsVisible()) out << " hidden";
    out << '\n';
    for (const auto& c : n.getChildren()) dumpNode(out, *c, depth + 1, packFolder);
}
}  // namespace

std::string dump(Host& host) {
    std::ostringstream out;
    auto* scene = host.runningScene();
    if (!scene) return "no scene\n";
    out << "stack:";
    for (const auto& c : scene->getNavigationController()->controllers()) out << ' ' << c->getTag();
    out << '\n';
    out << "ui root\n";
    const std::string& packFolder = host.resources().root();
    for (const auto& c : scene->getUINode()->getChildren()) dumpNode(out, *c, 1, packFolder);
    // Windows on the scene itself (loading screen, story windows), when there are any.
    bool first = true;
    for (const auto& c : scene->getSceneNode()->getChildren()) {
        // The UI root's tree was printed above; skipping the root when it turns up among the
        // scene's children keeps that tree from appearing twice.
        if (c.get() == scene->getUINode()) continue;
        if (first) out << "scene\n";
        first = false;
        dumpNode(out, *c, 1, packFolder);
    }
    return out.str();
}

}  // namespace driver
