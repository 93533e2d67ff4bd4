// The scene graph and UI kit of the stand-in host: ZUNode and its kinds.
//
// Nodes are reference-counted; a parent owns its children. Code that remembers a node keeps a
// NodeRef, which yields null once the node is gone. Sizes and positions are in screen points;
// the layer converts from design units itself.
//
// Children keep their insertion order. getChildByTag finds the first-added child with the tag,
// except on the scene's UI root, where the newest wins (pop-ups replace each other there).
#pragma once

#include "host/kit/child_list.h"
#include "host/kit/node_pool.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ZUPoint {
    double x = 0, y = 0;
    bool operator==(const ZUPoint&) const = default;
};
struct ZUSize {
    double width = 0, height = 0;
    bool operator==(const ZUSize&) const = default;
};
struct ZURect {
    ZUPoint origin;
    ZUSize size;
};
struct ZUColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const ZUColor&) const = default;
};
inline ZUPoint ccp(double x, double y) { return {x, y}; }
inline ZUSize CCSizeMake(double w, double h) { return {w, h}; }

enum class NodeKind : uint8_t {
    Node, Window, DragNode, Label, Image, Button, Edit, TextBox, ListBox, MultiPage,
    PageScrollBox, AnimationNode, MessageWindow, TipWindow,
    FrameWindow, RadioGroup, CheckBox, CountDown, ParsedText,  // host/kit/widgets.h
    VerbatimText,  // host/kit/verbatim.h
    PageHint,      // host/kit/widgets.h
    Table, TableBox,  // host/kit/table_box.h
    Text,             // host/kit/zu_text.h
    Form, ProgressBar,  // host/kit/form.h, host/kit/progress_bar.h
    Particle,           // host/kit/particle.h
    ScrollBox,          // host/kit/scroll_box.h
};
const char* nodeKindName(NodeKind kind);

class ZUNode;
using NodePtr = std::shared_ptr<ZUNode>;
class TextParser;  // host/kit/widgets.h

// A weak handle on a node: get() is null once the node has been released.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const std::shared_ptr<T>& p) : m_p(p) {}  // NOLINT: implicit by design
    NodeRef& operator=(const std::shared_ptr<T>& p) {
        m_p = p;
        return *this;
    }
    std::shared_ptr<T> get() const { return m_p.lock(); }
    explicit operator bool() const { return !m_p.expired(); }
    void reset() { m_p.reset(); }

private:
    std::weak_ptr<T> m_p;
};

class ZUNode : public std::enable_shared_from_this<ZUNode> {
public:
    static std::shared_ptr<ZUNode> node();
    explicit ZUNode(NodeKind kind = NodeKind::Node) : m_kind(kind) {}
    virtual ~ZUNode();
    ZUNode(const ZUNode&) = delete;
    ZUNode& operator=(const ZUNode&) = delete;

    NodeKind kind() const { return m_kind; }

    int getTag() const {
        if (m_numbered && m_parent) m_parent->m_children.settle();
        return m_tag;
    }
    void setTag(int tag) {
        m_numbered = false;  // a tag of its own now
        if (tag != m_tag && m_parent) m_parent->m_children.retag(*this, tag);
        m_tag = tag;
    }
    ZUPoint getPosition() const { return m_pos; }
    void setPosition(ZUPoint p) { m_pos = p; }
    void setPosition(double x, double y) { m_pos = {x, y}; }
    ZUPoint getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(ZUPoint p) { m_anchor = p; }
    ZUSize getContentSize() const { return m_size; }
    void setContentSize(ZUSize s) { m_size = s; }
    int getZOrder() const { return m_z; }
    bool getIsVisible() const { return m_visible; }
    void setIsVisible(bool v) { m_visible = v; }
    double getScaleX() const { return m_scaleX; }
    double getScaleY() const { return m_scaleY; }
    void setScale(double s) { m_scaleX = m_scaleY = s; }
    void setScaleX(double s) { m_scaleX = s; }
    void setScaleY(double s) { m_scaleY = s; }
    double getRotation() const { return m_rotation; }
    void setRotation(double r) { m_rotation = r; }
    ZUColor getColor() const { return m_color; }
    void setColor(ZUColor c) { m_color = c; }
    uint8_t getOpacity() const { return m_color.a; }
    void setOpacity(uint8_t a) { m_color.a = a; }
    bool hasBackgroundColor() const { return m_hasBackground; }
    ZUColor getBackgroundColor() const { return m_background; }
    void setBackgroundColor(ZUColor c) {
        m_background = c;
        m_hasBackground = true;
    }

    // ---- children (host/kit/child_list.h says what holds of them)
    // Adds a child with a z-order and tag (tag -1 keeps the child's own tag). A child that has a
    // parent is moved.
    void addChild(const NodePtr& child, int z = 0, int tag = -1);
    // The same taking the caller's reference over (a node made for the parent).
    void addChild(NodePtr&& child, int z = 0, int tag = -1);
    NodePtr getChildByTag(int tag) const {
        const NodePtr* c = m_children.findHeld(tag);
        return c ? *c : nullptr;
    }
    // The same child as a plain pointer, taking no reference: for code that only looks at the
    // child or sets it while the tree holds it.
    ZUNode* childByTag(int tag) const { return m_children.find(tag); }
    // The same child as a T, null when it is of another kind; for the kinds a node's kind names
    // (buttons, labels, images, text boxes, animations) the kind is read from this node's record
    // of its children, so that the child's memory is first read when it is used.
    template <class T>
    T* childAs(int tag) const;
    // Every child with the tag, first-added first.
    std::vector<NodePtr> getChildrenByTag(int tag) const { return m_children.allWithTag(tag); }
    // The children with the tag, first-added first, from an index kept while the node has many
    // children; null when it has few (the caller then scans getChildren()).
    const std::vector<ZUNode*>* indexedChildrenWithTag(int tag) const { return m_children.indexed(tag); }
    // A node whose last reference a leaving child held (or a window's close handler dropped as
    // it left) stands until the call that lets its children go is done, and goes then.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChild(const NodePtr& child, bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup = true);
    ZUNode* getParent() const { return m_parent; }
    size_t getChildrenCount() const { return m_children.size(); }
    Children getChildren() const { return m_children.all(); }
    void reorderChild(const NodePtr& child, int z);
    // Children as they are drawn: by z-order, then insertion (a later sibling is on top).
    std::vector<NodePtr> childrenInDrawOrder() const;

    // True when this node and every ancestor are visible.
    bool isShownOnScreen() const;
    // True when the node hangs below the running scene (its UI root or its own children).
    bool isOnStage() const;
    // A point in this node's own space (origin at its lower-left corner) in the space of its
    // topmost ancestor: each node on the way maps p to position + scale * (p - anchor * size).
    // Rotation is not applied.
    ZUPoint convertToWorldSpace(ZUPoint p) const;
    // The reverse: a point of the topmost ancestor's space (a screen point, for a node on the
    // stage) in this node's own space. A node scaled to 0 on the way leaves the point as it stands
    // there. host/kit/hit_tests.h has the rectangle tests.
    ZUPoint convertToNodeSpace(ZUPoint p) const;

    // Text a dump shows for the node (label text, button title ...); empty when none.
    virtual std::string displayText() const { return {}; }
    // On the UI root: newest child wins by-tag lookups.
    void setNewestChildWins(bool on) { m_children.setNewestWins(on); }

protected:
    // Called when the node is taken out of its parent.
    virtual void onDetached() {}
    // A child left this node through removeChild (by the child, by its tag, or as another node
    // took it), before the child hears it left.
    virtual void childLeft(ZUNode& child) {}
    // Every child is about to leave (removeAllChildrenWithCleanup), the numbers due written.
    virtual void allChildrenLeaving() {}
    // Takes those of `children` that are children of this node out (ChildList::takeOut): each
    // hears it left, in the order given, and then the list lets them go, first to last. When they
    // are all the children, in their order, each leaves, hears it and goes in turn.
    template <class List>
    void removeChildren(List children);  // a vector or a deque of children
    // This node, held by a call that lets children go and is not done with the node: a leaving
    // child may hold the last reference to its parent (a row whose press handler keeps its list),
    // or a window that closes as it leaves may drop it; the node then goes when the call lets go
    // of this. Null for a node no shared_ptr owns, or one already going.
    NodePtr holdWhileChildrenGo() { return weak_from_this().lock(); }

    // The children in `items` from `from` on that were numbered by their list (markNumbered) are
    // to be numbered by their places there: written before anything reads a numbered child's
    // tag, looks a child up by tag or takes one out (see ChildList::numberDue).
    void numberDue(const std::deque<NodePtr>& items, size_t from) { m_children.numberDue(items, from); }
    void settleNumbers() const { m_children.settle(); }
    // Marks a child as numbered by its list, not tagged by its maker.
    static void markNumbered(ZUNode& child) { child.m_numbered = true; }
    // Whether a child stands among this node's list items (a list box's), as the list marked it;
    // a child loses the mark when it comes to a parent.
    static bool isListed(const ZUNode& child) { return child.m_listed; }
    static void markListed(ZUNode& child, bool on) { child.m_listed = on; }

private:
    friend class ChildList;
    // Takes a child out; `leaves` unless it is put back at once (moved to the end of this
    // node's children).
    void takeOut(const NodePtr& child, bool leaves);

    NodeKind m_kind;
    bool m_visible = true;
    bool m_hasBackground = false;
    bool m_numbered = false;  // tagged by its list with its number, not by its maker
    bool m_listed = false;    // see isListed
    int m_tag = 0;
    mutable ChildList::Place m_place;  // among its parent's children
    int m_z = 0;
    ZUNode* m_parent = nullptr;
    ChildList m_children;
    ZUPoint m_pos;
    ZUPoint m_anchor{0, 0};
    ZUSize m_size;
    double m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    ZUColor m_color;
    ZUColor m_background;
};

// Click callbacks get the tag of the control.
using ClickHandler = std::function<void(int tag)>;
// Drag-end callbacks get the dragged control's tag and the screen point where the drag ended.
using DragEndHandler = std::function<void(int tag, double x, double y)>;

// A picture path a control holds: its own copy, or one the resources keep while the process runs
// (a lookup, RES), pointed at rather than copied.
class PicturePath {
public:
    const std::string& get() const { return m_kept ? *m_kept : m_own; }
    void set(const std::string& path) {
        m_own = path;
        m_kept = nullptr;
    }
    void keep(const std::string& resolved) {
        m_kept = &resolved;
        m_own.clear();
    }

private:
    std::string m_own;
    const std::string* m_kept = nullptr;
};

class ZUButton : public ZUNode {
public:
    enum EnumBtnType { EnumBtnType9Atlas = 0, EnumBtnTypeAsh = 1, EnumBtnTypeNormalImg = 2 };
    static std::shared_ptr<ZUButton> button(int type = EnumBtnTypeNormalImg);
    ZUButton() : ZUNode(NodeKind::Button) {}

    void setTitle(const std::string& t) { m_title = t; }
    const std::string& getTitle() const { return m_title; }
    void setTitleColor(ZUColor c) { m_titleColor = c; }
    ZUColor getTitleColor() const { return m_titleColor; }
    void setTitleFontSize(double s) { m_titleSize = s; }
    double getTitleFontSize() const { return m_titleSize; }
    void setButtonType(int t) { m_type = t; }
    int getButtonType() const { return m_type; }
    // The title as an image (a resolved resource path); it stands in place of the text title.
    void setTitleImage(const std::string& path) { m_titleImage.set(path); }
    const std::string& getTitleImage() const { return m_titleImage.get(); }
    void setBackgroundImage(const std::string& path) {
        m_image.set(path);
        m_imageRect.reset();
    }
    const std::string& getBackgroundImage() const { return m_image.get(); }
    void setSelectedImage(const std::string& path) {
        m_selectedImage.set(path);
        m_selectedRect.reset();
    }
    const std::string& getSelectedImage() const { return m_selectedImage.get(); }
    // The three pictures from paths the resources gave (RES), which they keep while the process
    // runs: the button points at them rather than copying them (a page of many slots of one look).
    void setKeptTitleImage(const std::string& resolved) { m_titleImage.keep(resolved); }
    void setKeptBackgroundImage(const std::string& resolved) {
        m_image.keep(resolved);
        m_imageRect.reset();
    }
    void setKeptSelectedImage(const std::string& resolved) {
        m_selectedImage.keep(resolved);
        m_selectedRect.reset();
    }
    // The same showing only the part `rect` of the picture (a cell of a strip, in points).
    void setBackgroundImage(const std::string& path, ZURect rect) {
        m_image.set(path);
        m_imageRect = rect;
    }
    void setSelectedImage(const std::string& path, ZURect rect) {
        m_selectedImage.set(path);
        m_selectedRect = rect;
    }
    const std::optional<ZURect>& getBackgroundRect() const { return m_imageRect; }
    const std::optional<ZURect>& getSelectedRect() const { return m_selectedRect; }
    void setIsTouchEnabled(bool on) { m_touchEnabled = on; }
    bool getIsTouchEnabled() const { return m_touchEnabled; }
    // A greyed button still takes touches.
    void setIsGrey(bool on) { m_grey = on; }
    bool getIsGrey() const { return m_grey; }
    void setMusicPath(const std::string& p) { m_music = p; }
    // The touch area as a multiple of the button's size, in both directions, or across and up.
    void setTouchRectScale(double s) { m_touchScale = m_touchScaleY = s; }
    void setTouchRectScale(double across, double up) {
        m_touchScale = across;
        m_touchScaleY = up;
    }
    double getTouchRectScale() const { return m_touchScale; }
    double getTouchRectScaleY() const { return m_touchScaleY; }
    // A touch that moves off the button still counts as a press (on) or is dropped (off, the default).
    void setIsTouchMoveClose(bool on) { m_touchMoveClose = on; }
    bool getIsTouchMoveClose() const { return m_touchMoveClose; }
    // The host's forced-touch flag of a button (kept; the stand-in's touches do not read it).
    void setTouchForce(bool on) { m_touchForce = on; }
    bool getTouchForce() const { return m_touchForce; }
    void luaSetSelectorOnClicked(ClickHandler h) { m_onClicked = std::move(h); }
    bool hasClickHandler() const { return static_cast<bool>(m_onClicked); }

    // A touch: runs the click handler (false when touches are off).
    bool click();
    std::string displayText() const override { return m_title; }

private:
    std::string m_title;
    ClickHandler m_onClicked;
    int m_type = EnumBtnTypeNormalImg;
    bool m_touchEnabled = true;
    bool m_grey = false;
    bool m_touchMoveClose = false;
    bool m_touchForce = false;
    std::string m_music;
    PicturePath m_image, m_selectedImage, m_titleImage;
    std::optional<ZURect> m_imageRect, m_selectedRect;
    ZUColor m_titleColor;
    double m_titleSize = 0;
    double m_touchScale = 1, m_touchScaleY = 1;
};

class ZULabel : public ZUNode {
public:
    static std::shared_ptr<ZULabel> labelWithStringFont(const std::string& text, const std::string& font, double size);
    // The same taking the text over (a text made for the label is not copied).
    static std::shared_ptr<ZULabel> labelWithStringFont(std::string&& text, const std::string& font, double size);
    // The same from characters the label copies as it is made (digits in a buffer, a record's
    // name): no string is made in between.
    static std::shared_ptr<ZULabel> labelWithTextFont(std::string_view text, const std::string& font, double size);
    ZULabel() : ZUNode(NodeKind::Label) {}
    ZULabel(std::string_view text, const std::string& font, double size)
        : ZUNode(NodeKind::Label), m_text(text), m_font(fontName(font)), m_fontSize(size) {}
    void setString(const std::string& t) { m_text = t; }
    void setString(std::string&& t) { m_text = std::move(t); }
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_font ? *m_font : *fontName({}); }
    double getFontSize() const { return m_fontSize; }
    void setFont(const std::string& font, double size) {
        m_font = fontName(font);
        m_fontSize = size;
    }
    std::string displayText() const override { return m_text; }

private:
    // The font names labels use are few: each is kept once for the process (internName), and a
    // label points at its own.
    static const std::string* fontName(std::string_view font);
    std::string m_text;
    const std::string* m_font = nullptr;  // (no font)
    double m_fontSize = 0;
};

// The image transforms that ZUImage::setTransform takes.
inline constexpr int ZUTRANS_NONE = 0;
inline constexpr int ZUTRANS_MIRROR_ROT180 = 1;
inline constexpr int ZUTRANS_MIRROR = 2;
inline constexpr int ZUTRANS_ROT180 = 3;
inline constexpr int ZUTRANS_MIRROR_ROT270 = 4;
inline constexpr int ZUTRANS_ROT90 = 5;
inline constexpr int ZUTRANS_ROT270 = 6;
inline constexpr int ZUTRANS_MIRROR_ROT90 = 7;

class ZUImage : public ZUNode {
public:
    // Null when the file does not resolve in the resources.
    static std::shared_ptr<ZUImage> imageWithFile(std::string_view path);
    ZUImage() : ZUNode(NodeKind::Image) {}
    const std::string& getFile() const { return m_kept ? *m_kept : m_file; }
    void setImage(const std::string& path) {
        m_file = path;
        m_kept = nullptr;
    }
    // A path the resources gave (a lookup, RES), which they keep while the process runs: the image
    // points at it rather than copying it.
    void setKeptImage(const std::string& resolved) {
        m_kept = &resolved;
        m_file.clear();
    }
    void setFlipX(bool f) { m_flipX = f; }
    void setFlipY(bool f) { m_flipY = f; }
    bool getFlipX() const { return m_flipX; }
    bool getFlipY() const { return m_flipY; }
    // An image transform (0 none, 2 mirror, 3 turned by 180 degrees ...), drawn by the host.
    void setTransform(int transform) { m_transform = transform; }
    int getTransform() const { return m_transform; }
    // Shows only the part `rect` of the file (a cell of a strip, in points); the image takes the
    // rect's size.
    void setRealRect(ZURect rect) {
        m_rect = rect;
        m_hasRect = true;
        setContentSize(rect.size);
    }
    bool hasRealRect() const { return m_hasRect; }
    ZURect getRealRect() const { return m_rect; }
    std::string displayText() const override { return getFile(); }

private:
    std::string m_file;
    const std::string* m_kept = nullptr;  // set instead of m_file for a path the resources keep
    bool m_flipX = false, m_flipY = false;
    int m_transform = 0;
    bool m_hasRect = false;
    ZURect m_rect;
};

class ZUWindow : public ZUNode {
public:
    static std::shared_ptr<ZUWindow> window();
    ZUWindow() : ZUNode(NodeKind::Window) {}
    explicit ZUWindow(NodeKind kind) : ZUNode(kind) {}

    void setFrameVisibled(bool v) { m_frameVisible = v; }
    void setCloseButtonVisibled(bool v) { m_closeVisible = v; }
    void setBackButtonVisibled(bool v) { m_backVisible = v; }
    bool getCloseButtonVisibled() const { return m_closeVisible; }
    // A touch outside the window closes it (host/kit/outside_touch.h).
    void setAutoCloseOnTouchSpace(bool on) { m_autoCloseOnSpace = on; }
    bool getAutoCloseOnTouchSpace() const { return m_autoCloseOnSpace.value_or(false); }
    // Whether the closing on an outside touch was set at all, on or off.
    bool isAutoCloseOnTouchSpaceSet() const { return m_autoCloseOnSpace.has_value(); }
    void setTitle(const std::string& t) { m_title = t; }
    const std::string& getTitle() const { return m_title; }
    // The title as an image (a resolved resource path).
    void setTitleWithImage(const std::string& path) { m_titleImage = path; }
    const std::string& getTitleImage() const { return m_titleImage; }
    bool getFrameVisibled() const { return m_frameVisible; }
    // Runs (after the closing call returns) when the window is taken off the screen.
    void luaSetSelectorOnClose(std::function<void()> h) { m_onClose = std::move(h); }
    // Runs on every touch inside the window, before the touched control's own handler.
    void luaSetSelectorOnTouch(std::function<void()> h) { m_onTouch = std::move(h); }
    // Touches on the window itself (its touch hook); on by default.
    void setIsTouchEnabled(bool on) { m_touchEnabled = on; }
    bool getIsTouchEnabled() const { return m_touchEnabled; }
    // A touch inside the window (the touch hook only; false when there is none or touches are off).
    bool touch();
    std::string displayText() const override { return m_title; }

protected:
    void onDetached() override;

private:
    bool m_frameVisible = true, m_closeVisible = true, m_backVisible = false;
    std::optional<bool> m_autoCloseOnSpace;
    bool m_touchEnabled = true;
    std::string m_title, m_titleImage;
    std::function<void()> m_onClose, m_onTouch;
};

class ZUDragNode : public ZUNode {
public:
    enum EnumFrameType {
        EnumFrameTypeListNormal, EnumFrameTypeListSelect, EnumFrameTypeListGold, EnumFrameTypeTip2,
        EnumFrameTypeTip3, EnumFrameTypeRound, EnumFrameTypeLine, EnumFrameTypeNone, EnumFrameTyperedwindowstip,
        EnumFrameTypeListInput,
    };
    static std::shared_ptr<ZUDragNode> node();
    ZUDragNode() : ZUNode(NodeKind::DragNode) {}
    void setFrameType(int t) { m_frameType = t; }
    int getFrameType() const { return m_frameType; }
    void setFrameVisibled(bool v) { m_frameVisible = v; }
    // A frame drawn from an image and its frame description (resolved resource paths).
    void setFrameWithFile(const std::string& image, const std::string& description) {
        m_frameImage = image;
        m_frameDescription = description;
    }
    const std::string& getFrameImage() const { return m_frameImage; }
    const std::string& getFrameDescription() const { return m_frameDescription; }
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool getDragEnabled() const { return m_dragEnabled; }
    // Runs when the player lets a dragged node go: the node's tag and the screen point.
    void luaSetSelectorOnDragEnd(DragEndHandler h) { m_onDragEnd = std::move(h); }
    bool hasDragEndHandler() const { return static_cast<bool>(m_onDragEnd); }
    // The player drags the node and lets go at the screen point: runs the drag-end handler (false
    // when dragging is off or there is no handler).
    bool dragTo(double x, double y);

private:
    int m_frameType = EnumFrameTypeNone;
    bool m_frameVisible = true, m_dragEnabled = false;
    std::string m_frameImage, m_frameDescription;
    DragEndHandler m_onDragEnd;
};

class ZUEdit : public ZUNode {
public:
    static std::shared_ptr<ZUEdit> edit();
    ZUEdit() : ZUNode(NodeKind::Edit) {}
    void setContentText(const std::string& t) { m_text = t; }
    const std::string& getContentText() const { return m_text; }
    void setPlaceHolder(const std::string& t) { m_placeholder = t; }
    void setIsPasswordText(bool on) { m_password = on; }
    bool getIsPasswordText() const { return m_password; }
    // Digits only: the keyboard offers the digits 0 to 9 and nothing else (a text set by the
    // program is kept as it is).
    void setIsNumberText(bool on) { m_digitsOnly = on; }
    bool getIsNumberText() const { return m_digitsOnly; }
    void setMaxCharCount(int n) { m_max = n; }
    void setMinCharCount(int n) { m_min = n; }
    void setFontSize(double size) { m_fontSize = size; }
    double getFontSize() const { return m_fontSize; }
    int getMaxCharCount() const { return m_max; }
    void setIsTouchEnabled(bool on) { m_touchEnabled = on; }
    bool getIsTouchEnabled() const { return m_touchEnabled; }
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setFontColor(ZUColor c) { m_fontColor = c; }
    ZUColor getFontColor() const { return m_fontColor; }
    // The line under the text.
    void setBottomColor(ZUColor c) { m_bottomColor = c; }
    ZUColor getBottomColor() const { return m_bottomColor; }
    void luaSetSelectorOnEndInput(ClickHandler h) { m_onEnd = std::move(h); }
    void luaSetSelectorOnBeginInput(ClickHandler h) { m_onBegin = std::move(h); }
    // The player touches the box: it takes the keyboard, then the begin-input handler runs.
    void beginInput();
    bool getIsInputing() const { return m_inputing; }
    // The box gives up the keyboard: input ends and the end-input handler runs (nothing when the
    // box was not taking input).
    void detachWithIME();
    // With an insert handler, each character typed goes to it first (tag, length in bytes,
    // text); it answers true to drop the character (the opposite of a text box's handler).
    void luaSetSelectorOnInsertText(std::function<bool(int tag, int len, const std::string& text)> h) {
        m_onInsert = std::move(h);
    }
    // The player types a text and ends input: the text replaces the content, one character at a
    // time; an insert handler sees the content so far at each keystroke (and may change it) and
    // drops the characters it answers true for; what goes past the maximum (in characters) is
    // dropped, and on a digits-only box every character but a digit (the handler never sees it).
    // Then the end-input handler runs.
    void typeText(const std::string& t);
    // A password is never shown.
    std::string displayText() const override { return m_password ? std::string(m_text.empty() ? "" : "***") : m_text; }

private:
    std::string m_text, m_placeholder;
    bool m_password = false, m_touchEnabled = true, m_inputing = false, m_digitsOnly = false;
    int m_max = 0, m_min = 0;
    double m_fontSize = 0;
    ZUColor m_fontColor{0, 0, 0, 255}, m_bottomColor{0, 0, 0, 255};
    ClickHandler m_onEnd, m_onBegin;
    std::function<bool(int, int, const std::string&)> m_onInsert;
};

class ZUTextBox : public ZUNode {
public:
    static std::shared_ptr<ZUTextBox> boxWithWidthHeight(double w, double h);
    ZUTextBox() : ZUNode(NodeKind::TextBox) {}
    void setText(const std::string& t) { m_text = t; }
    void addText(const std::string& t) { m_text += t; }
    const std::string& getText() const { return m_text; }
    void setInputEnabled(bool on) { m_input = on; }
    bool getInputEnabled() const { return m_input; }
    void setScrollVertical(bool on) { m_scroll = on; }
    void setMaxCharCount(int n) { m_max = n; }
    int getMaxCharCount() const { return m_max; }
    void setFontSize(double size) { m_fontSize = size; }
    double getFontSize() const { return m_fontSize; }
    // The rich-text parser that reads the markup of the text (null: plain text).
    void setParserDelegate(TextParser* parser) { m_parser = parser; }
    TextParser* getParserDelegate() const { return m_parser; }
    // The point of the text shown at the box's origin (a scrolled box).
    void setOffset(ZUPoint p) { m_offset = p; }
    ZUPoint getOffset() const { return m_offset; }

    // ---- input (only while input is enabled)
    void luaSetSelectorOnBeginInput(ClickHandler h) { m_onBegin = std::move(h); }
    void luaSetSelectorOnEndInput(ClickHandler h) { m_onEnd = std::move(h); }
    // Each text the keyboard inserts goes to this handler first (tag, length in bytes, text); it
    // answers true to take the text, false to drop it. Without a handler every text is taken.
    void luaSetSelectorOnInsertChar(std::function<bool(int tag, int len, const std::string& text)> h) {
        m_onInsert = std::move(h);
    }
    // The control that holds the keyboard; the stand-in's text box is its own.
    ZUTextBox* getTextControl() { return this; }
    // The player touches the box: it takes the keyboard, then the begin-input handler runs.
    void beginInput();
    bool getIsInputing() const { return m_inputing; }
    // The keyboard inserts a text: the insert handler decides; a taken text is appended as far as
    // the maximum (in characters) allows.
    void insertText(const std::string& text);
    // The box gives up the keyboard: input ends and the end-input handler runs (nothing when the
    // box was not taking input).
    void detachWithIME();
    // The player types a text, one character at a time, and ends input.
    void typeText(const std::string& text);
    std::string displayText() const override { return m_text; }

private:
    std::string m_text;
    ZUPoint m_offset{};
    bool m_input = false, m_scroll = false, m_inputing = false;
    int m_max = 0;
    double m_fontSize = 0;
    TextParser* m_parser = nullptr;
    ClickHandler m_onBegin, m_onEnd;
    std::function<bool(int, int, const std::string&)> m_onInsert;
};

// List callbacks get (list tag, item tag, item index).
using ItemHandler = std::function<void(int listTag, int itemTag, int index)>;

class ZUListBox : public ZUNode {
public:
    static std::shared_ptr<ZUListBox> boxWithWidthHeight(double w, double h);
    ZUListBox() : ZUNode(NodeKind::ListBox) {}
    ~ZUListBox() override;
    // An item keeps the tag it was given; untagged items are tagged 0, 1, 2 ... by insertion (for
    // added items, their position).
    void addItem(const NodePtr& item);
    void insertItemAtIndex(const NodePtr& item, int index);
    // The same, and the items from `index` on, this one too, are numbered by their places, as
    // the list emptied and given the same items in order would number them (an item that carries
    // a tag of its own keeps it); the next item added is numbered after the last. For a list
    // whose items are put in above others: the numbers are written once something reads them (an
    // item's tag, a lookup by tag) or the list changes otherwise, so that items put in one after
    // another above many cost themselves and one pass at the end.
    void insertItemNumbered(const NodePtr& item, int index);
    void removeItemAtIndex(int index);
    void removeAllItems();
    int itemCount() const { return static_cast<int>(m_items.size()); }
    NodePtr getItemAtIndex(int index) const;
    void setSelectItem(int index) { m_selected = (index >= 0 && index < itemCount()) ? index : -1; }
    int getSelectedIndex() const { return m_selected; }
    NodePtr getSelectedItem() const { return getItemAtIndex(m_selected); }
    void luaSetSelectorOnItemSelected(ItemHandler h) { m_onSelected = std::move(h); }
    void luaSetSelectorOnItemUnselected(ItemHandler h) { m_onUnselected = std::move(h); }
    // A touch on an item: the item selected before, when another, gets the unselected handler;
    // then the touched one is selected and gets the selected handler (false when there is no
    // such item).
    bool selectByTouch(int index);
    // The player scrolled to the end of the list: the handler gets the list's tag.
    void luaSetSelectorOnScrollToEnd(ClickHandler h) { m_onScrollToEnd = std::move(h); }
    void scrollToEnd();
    // Swipes up and down (on until switched off), and the scroll offset of the items (the point of
    // the content shown at the box's origin; no bound is kept).
    void setScrollVertical(bool on) { m_scrollV = on; }
    bool getScrollVertical() const { return m_scrollV; }
    void setOffset(ZUPoint p) { m_offset = p; }
    ZUPoint getOffset() const { return m_offset; }

protected:
    // A row that leaves the box by any path leaves its items.
    void childLeft(ZUNode& child) override;
    void allChildrenLeaving() override;

private:
    // The item comes to the box as its child, tagged `tag` (-1: its own), numbered or not.
    void takeIn(const NodePtr& item, int tag, bool numbered);
    // The item at `index` went: the selection follows.
    void itemGone(size_t index);
    std::deque<NodePtr> m_items;
    int m_selected = -1;
    int m_nextTag = 0;
    bool m_namedTwice = false;  // an item put in again while it stood among the items
    bool m_scrollV = true;
    ZUPoint m_offset;
    ItemHandler m_onSelected, m_onUnselected;
    ClickHandler m_onScrollToEnd;
};

using PageHandler = std::function<void(int tag, int pageIndex)>;

class ZUMultiPage : public ZUNode {
public:
    static std::shared_ptr<ZUMultiPage> pageWithType(int type = 0);
    ZUMultiPage() : ZUNode(NodeKind::MultiPage) {}
    // A page is a child node; pages are tagged by their index unless they carry a tag.
    void addPage(const NodePtr& page);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    NodePtr getPageWithIndex(int index) const;
    // The first-added page with the tag; null when none.
    NodePtr getPageWithTag(int tag) const;
    void setTitleAtPage(int index, const std::string& title);
    const std::string& getTitleAtPage(int index) const;
    // Runs the handler at once, also for the page already selected, with selectedPageIndex new.
    void selectPageWithIndex(int index);
    int selectedPageIndex() const { return m_selected; }
    bool isPageFirstTimeSelected(int index) const;
    // Clears the page's first-selection flag: its next selection counts as the first again.
    void canclePageSelectedFlag(int index);
    void luaSetSelectorOnPageSelected(PageHandler h) { m_onSelected = std::move(h); }

private:
    std::vector<NodePtr> m_pages;
    std::vector<std::string> m_titles;
    std::vector<int> m_timesSelected;
    int m_selected = -1;
    PageHandler m_onSelected;
};

// Every child of the box is a page, in the order added (addPage or addChild), at the box's origin
// or where its caller places it (page k at k - 1 page widths); removing a child removes its page.
// The offset is the point of the content shown at the box's origin. The page index counts the
// pages in the order they stand, left to right (then bottom to top), whatever order they were
// added in: a page added later at x = 0 is page 0.
class ZUPageScrollBox : public ZUNode {
public:
    static std::shared_ptr<ZUPageScrollBox> boxWithWidthHeight(double w, double h);
    ZUPageScrollBox() : ZUNode(NodeKind::PageScrollBox) {}
    void addPage(const NodePtr& page);
    int getPageCount() const { return static_cast<int>(getChildrenCount()); }
    NodePtr getPage(int index) const;
    int getPageIndex() const { return m_index; }
    void setPageIndex(int index);
    // The size of one page; the box's own size until set.
    void setPageSize(ZUSize s) { m_pageSize = s; }
    ZUSize getPageSize() const { return m_pageSize.width > 0 ? m_pageSize : getContentSize(); }
    // The size of everything the box scrolls over.
    void setScrollContentSize(ZUSize s) { m_scrollContent = s; }
    ZUSize getScrollContentSize() const { return m_scrollContent; }
    // Swipes sideways and up or down; both on until switched off.
    void setScrollHorizontal(bool on) { m_scrollH = on; }
    void setScrollVertical(bool on) { m_scrollV = on; }
    bool getScrollHorizontal() const { return m_scrollH; }
    bool getScrollVertical() const { return m_scrollV; }
    // Shows the content from the point; the page index follows the page that stands there.
    void setOffset(ZUPoint p);
    // The pages in the order they stand (the order of the page index).
    std::vector<NodePtr> pagesInPlaceOrder() const;
    ZUPoint getOffset() const { return m_offset; }
    void luaSetSelectorOnScrollToPrevious(std::function<void()> h) { m_onPrev = std::move(h); }
    void luaSetSelectorOnScrollToNext(std::function<void()> h) { m_onNext = std::move(h); }
    // A sideways swipe: moves one page (-1 or +1), showing it from its position, and runs that
    // direction's handler; false when there is no page there or sideways swipes are off. The
    // content size counts: a box whose content is wider than its pages so far turns onto the
    // places of pages still to come (shown from the target's page width along).
    bool scroll(int direction);

private:
    int m_index = 0;
    ZUSize m_pageSize, m_scrollContent;
    ZUPoint m_offset;
    bool m_scrollH = true, m_scrollV = true;
    std::function<void()> m_onPrev, m_onNext;
};

class ZUAnimationNode : public ZUNode {
public:
    // Null when the animation is not in the resources.
    static std::shared_ptr<ZUAnimationNode> nodeWithAnimation(const std::string& name, int group = 0, int index = 0);
    ZUAnimationNode() : ZUNode(NodeKind::AnimationNode) {}
    const std::string& getAnimation() const { return m_name; }
    int getGroup() const { return m_group; }
    int getIndex() const { return m_index; }
    void setFPS(double fps) { m_fps = fps; }
    double getFPS() const { return m_fps; }
    // An animation that reports its end (a complete handler, or removal when complete) plays
    // once: the stand-in completes it when its length has passed on the scheduler clock
    // (host/kit/animation.h, where these three are defined). One that reports nothing loops.
    void luaSetSelectorOnComplete(std::function<void()> h);
    void setAutoremoveOnComplete(bool on);
    // The animation has played to its end: its complete handler runs, then it may remove itself.
    void complete();
    // Where the frames stand on the node's position: their own anchor, or their feet.
    enum EnumFrameAnchor { EnumFrameAnchorDefault = 0, EnumFrameAnchorFoot = 1 };
    void setFrameAnchor(int anchor) { m_frameAnchor = anchor; }
    int getFrameAnchor() const { return m_frameAnchor; }
    // Drawn mirrored left to right.
    void setTransMirror(bool on) { m_mirror = on; }
    bool getTransMirror() const { return m_mirror; }
    std::string displayText() const override { return m_name; }

private:
    std::string m_name;
    int m_group = 0, m_index = 0;
    int m_frameAnchor = EnumFrameAnchorDefault;
    double m_fps = 0;
    bool m_autoRemove = false, m_mirror = false;
    std::function<void()> m_onComplete;
};

class ZURadioGroup;
class ZUCheckBox;
class CountDownNode;
class ZUTable;
class ZUTableBox;

// Casts that give null on a node of another kind.
struct ZUTypeCast {
    static std::shared_ptr<ZUButton> castNodeToButton(const NodePtr& n);
    static std::shared_ptr<ZULabel> castNodeToLabel(const NodePtr& n);
    static std::shared_ptr<ZUImage> castNodeToImage(const NodePtr& n);
    static std::shared_ptr<ZUWindow> castNodeToWindow(const NodePtr& n);
    static std::shared_ptr<ZUWindow> castNodeToWindowNode(const NodePtr& n) { return castNodeToWindow(n); }
    static std::shared_ptr<ZUDragNode> castNodeToDragNode(const NodePtr& n);
    static std::shared_ptr<ZUEdit> castNodeToEdit(const NodePtr& n);
    static std::shared_ptr<ZUTextBox> castNodeToTextbox(const NodePtr& n);
    static std::shared_ptr<ZUListBox> castNodeToListBox(const NodePtr& n);
    static std::shared_ptr<ZUMultiPage> castNodeToMultiPage(const NodePtr& n);
    static std::shared_ptr<ZUPageScrollBox> castNodeToPageScrollBox(const NodePtr& n);
    static std::shared_ptr<ZUAnimationNode> castNodeToAnimationNode(const NodePtr& n);
    // host/kit/widgets.h
    static std::shared_ptr<ZURadioGroup> castNodeToRadioGroup(const NodePtr& n);
    static std::shared_ptr<ZUCheckBox> castNodeToCheckBox(const NodePtr& n);
    static std::shared_ptr<CountDownNode> castNodeToCountDownNode(const NodePtr& n);
    // host/kit/table_box.h
    static std::shared_ptr<ZUTable> castNodeToTable(const NodePtr& n);
    static std::shared_ptr<ZUTableBox> castNodeToTableBox(const NodePtr& n);
    // The casts above on a plain pointer (null on a node of another kind), taking no reference.
    template <class T>
    static T* kindCast(ZUNode* n);
    // The cast to any node class (ZUNode itself gives the node as it is): by the node's kind for
    // the classes above, else by its dynamic type.
    template <class T>
    static std::shared_ptr<T> as(const NodePtr& n) {
        if constexpr (std::is_same_v<T, ZUNode>) return n;
        else if constexpr (std::is_same_v<T, ZUButton>) return castNodeToButton(n);
        else if constexpr (std::is_same_v<T, ZULabel>) return castNodeToLabel(n);
        else if constexpr (std::is_same_v<T, ZUImage>) return castNodeToImage(n);
        else if constexpr (std::is_same_v<T, ZUWindow>) return castNodeToWindow(n);
        else if constexpr (std::is_same_v<T, ZUDragNode>) return castNodeToDragNode(n);
        else if constexpr (std::is_same_v<T, ZUEdit>) return castNodeToEdit(n);
        else if constexpr (std::is_same_v<T, ZUTextBox>) return castNodeToTextbox(n);
        else if constexpr (std::is_same_v<T, ZUListBox>) return castNodeToListBox(n);
        else if constexpr (std::is_same_v<T, ZUMultiPage>) return castNodeToMultiPage(n);
        else if constexpr (std::is_same_v<T, ZUPageScrollBox>) return castNodeToPageScrollBox(n);
        else if constexpr (std::is_same_v<T, ZURadioGroup>) return castNodeToRadioGroup(n);
        else if constexpr (std::is_same_v<T, ZUCheckBox>) return castNodeToCheckBox(n);
        else if constexpr (std::is_same_v<T, CountDownNode>) return castNodeToCountDownNode(n);
        else return std::dynamic_pointer_cast<T>(n);
    }
};

// The kind that every node of a class carries and no node of another class does (its subclasses,
// if any, carry it too), for the casts below that read a kind rather than the dynamic type; none
// for the other classes.
template <class T>
constexpr std::optional<NodeKind> ownKindOf() {
    if constexpr (std::is_same_v<T, ZUButton>) return NodeKind::Button;
    else if constexpr (std::is_same_v<T, ZULabel>) return NodeKind::Label;
    else if constexpr (std::is_same_v<T, ZUImage>) return NodeKind::Image;
    else if constexpr (std::is_same_v<T, ZUTextBox>) return NodeKind::TextBox;
    else if constexpr (std::is_same_v<T, ZUAnimationNode>) return NodeKind::AnimationNode;
    else return std::nullopt;
}

template <class T>
T* ZUTypeCast::kindCast(ZUNode* n) {
    if (!n) return nullptr;
    if constexpr (std::is_same_v<T, ZUNode>) return n;
    else if constexpr (ownKindOf<T>().has_value()) return n->kind() == *ownKindOf<T>() ? static_cast<T*>(n) : nullptr;
    else return dynamic_cast<T*>(n);
}

template <class T>
T* ZUNode::childAs(int tag) const {
    if constexpr (std::is_same_v<T, ZUNode>) return childByTag(tag);
    else if constexpr (ownKindOf<T>().has_value()) return static_cast<T*>(m_children.findOfKind(tag, *ownKindOf<T>()));
    else return ZUTypeCast::kindCast<T>(childByTag(tag));
}
