/*
 * Wraps the host's streams, nodes and singletons in free functions that test for absent values
 * before they act. The plain-style request and reply functions share state held by the loaded
 * module: one request being built and one reply being read, each in its own slot. A request is
 * opened, filled field by field in wire order and then sent, which empties its slot; a reply is
 * first taken from the message centre or LuaData and then read in order. The Request class keeps
 * its stream to itself and does not touch that state. The remaining functions keep nothing between
 * calls and look up the host's singletons each time they need them.
 */
#include "layer/framework/base_package.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/transport.h"
#include "host/sys/device.h"
#include "host/sys/resources.h"
#include "layer/framework/fields.h"
#include "layer/framework/layer.h"
#include "layer/framework/screen.h"

#include <algorithm>
#include <limits>

namespace {

// Holds the two current streams. They live in the module rather than in globals, so without a
// running module there is nowhere to keep a stream and the functions below give null or do
// nothing.
class BasePackage : public Module {
public:
    void load() override {}
    static BasePackage* running() { return layerModule<BasePackage>(); }

    std::shared_ptr<ZUDataTransStream> request;  // the builder's
    std::shared_ptr<ZUDataTransStream> reply;    // the cursor's
};

// A borrowed pointer, for use within one call: opening another request or sending this one takes
// it out of the module.
ZUDataTransStream* currentRequest() {
    BasePackage* m = BasePackage::running();
    return m ? m->request.get() : nullptr;
}

ZUDataTransStream* currentReply() {
    BasePackage* m = BasePackage::running();
    return m ? m->reply.get() : nullptr;
}

// The cursor's own reader of a reply that its dispatcher owns only while the handler runs.
std::shared_ptr<ZUDataTransStream> takeReply(const ZUDataTransStream* live) {
    BasePackage* m = BasePackage::running();
    if (!m) return nullptr;
    // The copy has a read position of its own, so reading through the cursor does not move the
    // handler's reader. A null source clears the slot, so that a failed lookup cannot leave an
    // earlier reply to be read as if it were the new one.
    m->reply = live ? std::make_shared<ZUDataTransStream>(*live) : nullptr;
    return m->reply;
}

// Runs one of the stream's read functions on the current reply. The optional keeps "no reply"
// apart from a field whose value is 0.
template <class T>
std::optional<T> readCur(T (ZUDataTransStream::*read)()) {
    ZUDataTransStream* s = currentReply();
    if (!s) return std::nullopt;
    return (s->*read)();
}

}  // namespace

LAYER_MODULE_NAMED(BasePackage, "base_Package");

// ---- first field

void writeFirstField(ZUDataTransStream& s, uint32_t first) {
    // The stream knows its own message type, so the layout is looked up from it and the caller
    // passes only the value.
    const FirstField f = firstField(s.getType(), MsgDirection::Request, first);
    // The layout gives two widths; the kind of the first field decides which of them applies to
    // this value.
    writeUInt(s, first, f.kind == FirstFieldKind::SubAction ? f.subActionBytes : f.leadBytes);
}

// A width of 0 means that the type has no sub-action: the stream is then not touched, and the next
// read starts where this one would have. A returned 0 can therefore be either a value read or no
// field at all.
uint32_t readSubAction(ZUDataTransStream& s, uint32_t forSubAction) {
    const FirstField f = firstField(s.getType(), MsgDirection::Reply, forSubAction);
    return f.subActionBytes ? readUInt(s, f.subActionBytes) : 0;
}

void subActionNotHandled() {
    if (ZUMessageCenter* centre = ZUMessageCenter::getSingleton()) centre->passReply();
}

// Reading moves the stream past the lead, so the fields after it, a sub-action included, can be
// read only once this has been called.
uint32_t readLead(ZUDataTransStream& s) {
    const FirstField f = firstField(s.getType(), MsgDirection::Reply);
    return f.leadBytes ? readUInt(s, f.leadBytes) : 0;
}

// ---- Request

Request::Request(uint32_t type) : m_stream(ZUDataTransStream::streamWithCommand(type)) {}

// The first field is written on construction, so what is chained afterwards follows it on the
// wire. Without a stream nothing is written and the request tests as false.
Request::Request(uint32_t type, uint32_t first) : Request(type) {
    if (m_stream) writeFirstField(*m_stream, first);
}

void Request::send(bool wait) {
    if (!m_stream) return;
    if (ZUDataTransThread* sender = ZUDataTransThread::getSingleton()) sender->transData(m_stream);
    // Letting go of the stream makes a second send, or a field added later, do nothing, and the
    // request tests as false from here on.
    m_stream.reset();
    if (wait) openWaitWnd();
}

// ---- builder

std::shared_ptr<ZUDataTransStream> newOutPutStream(std::optional<uint32_t> type) {
    BasePackage* m = BasePackage::running();
    // Tested before the slot is touched, so a call without a type leaves a half-built request
    // intact.
    if (!type || !m) return nullptr;
    // A request still in the slot is dropped here unsent.
    m->request = ZUDataTransStream::streamWithCommand(*type);
    return m->request;
}

// The cast keeps the low 32 bits: -1 is handed to the stream as 4294967295. The same holds for the
// writers below that take a number.
void writeByte(std::optional<int64_t> v) {
    if (ZUDataTransStream* s = currentRequest(); s && v) s->writeByte(static_cast<uint32_t>(*v));
}
void writeShort(std::optional<int64_t> v) {
    if (ZUDataTransStream* s = currentRequest(); s && v) s->writeShort(static_cast<uint32_t>(*v));
}
void writeInt(std::optional<int64_t> v) {
    if (ZUDataTransStream* s = currentRequest(); s && v) s->writeInt(static_cast<uint32_t>(*v));
}
// Appends at the current end like the other writers, so it has to be the first write after
// newOutPutStream for the value to be the first field.
void writeSubAction(std::optional<int64_t> v) {
    if (ZUDataTransStream* s = currentRequest(); s && v) writeFirstField(*s, static_cast<uint32_t>(*v));
}
// The length counts bytes, not characters: two characters of three UTF-8 bytes each give 6.
void writeData(std::optional<std::string_view> text) {
    if (ZUDataTransStream* s = currentRequest(); s && text) s->writeData(*text, text->size());
}

void sendData(std::optional<bool> flag) {
    BasePackage* m = BasePackage::running();
    if (!m) return;
    // Taken out of the module before the tests below, so every way out leaves no current request,
    // and later writes cannot reach one that has been handed to the sender.
    std::shared_ptr<ZUDataTransStream> request = std::move(m->request);
    m->request.reset();
    if (!request || !flag) return;
    if (ZUDataTransThread* sender = ZUDataTransThread::getSingleton()) sender->transData(request);
    if (*flag) openWaitWnd();
}

// ---- cursor

std::shared_ptr<ZUDataTransStream> getCurDataStream() {
    // Each call takes a new copy at the handler's position, so calling this again within one
    // handler puts the cursor back: after a readCurInt, a second call makes the next read give
    // that same field again.
    ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
    return takeReply(centre ? centre->getDataTransStream() : nullptr);
}

// Fills the same slot as getCurDataStream, so whichever of the two is called last decides what the
// readCur functions read.
std::shared_ptr<ZUDataTransStream> getLuaDataStream() {
    LuaData* post = LuaData::getSingleton();
    return takeReply(post ? post->getDataTransStream() : nullptr);
}

void setLuaDataStream(std::shared_ptr<ZUDataTransStream> stream) {
    // Kept as given, not copied: reads through the cursor also move the position seen by whoever
    // else holds this stream. A null stream clears the slot.
    if (BasePackage* m = BasePackage::running()) m->reply = std::move(stream);
}

void setCurDataStreamNil() {
    if (BasePackage* m = BasePackage::running()) m->reply.reset();
}

// Each call moves the shared cursor on, so these must be called in the order and with the widths
// of the reply's fields.
std::optional<uint32_t> readCurByte() { return readCur(&ZUDataTransStream::readByte); }
std::optional<uint32_t> readCurShort() { return readCur(&ZUDataTransStream::readShort); }
std::optional<uint32_t> readCurInt() { return readCur(&ZUDataTransStream::readInt); }
// Null stands both for no current reply and for a string that is absent in the reply, so a caller
// cannot tell the two apart here.
ZUStringPtr readCurString() {
    ZUDataTransStream* s = currentReply();
    return s ? s->readString() : nullptr;
}
std::optional<uint32_t> readCurSubAction() {
    ZUDataTransStream* s = currentReply();
    if (!s) return std::nullopt;
    return readSubAction(*s);
}

// ---- indicator

void openWaitWnd() {
    // The result of init() is tested before each use, so without an indicator both functions do
    // nothing.
    if (ZUActivityIndicator::init()) ZUActivityIndicator::show();
}
void CloseWaitWnd() {
    if (ZUActivityIndicator::init()) ZUActivityIndicator::close();
}

// ---- node makers

std::shared_ptr<FrameWindow> NewWindow() { return FrameWindow::frameWnd(); }
std::shared_ptr<ZUWindow> NewZUWindowNode() { return ZUWindow::window(); }
std::shared_ptr<ZUDragNode> NewDragNode() { return ZUDragNode::node(); }
std::shared_ptr<ZUImage> NewImageNode(std::string_view path) { return ZUImage::imageWithFile(path); }
std::shared_ptr<ZURadioGroup> NewRadioGroup() { return ZURadioGroup::newZURadioGroup(); }
std::shared_ptr<ZUCheckBox> NewRadio() { return ZUCheckBox::box(); }

// Without a kind the host's own default applies, rather than one chosen here.
std::shared_ptr<ZUButton> newButton(std::optional<int> kind) {
    return kind ? ZUButton::button(*kind) : ZUButton::button();
}

std::shared_ptr<BtnMainInterface> newBtnMainInterface(int imageId) {
    return BtnMainInterface::getMainInterfaceButton(imageId);
}

// The kind is fixed when the node is made, while the time is set afterwards; without seconds the
// node keeps the time it was made with.
std::shared_ptr<CountDownNode> newCountDownNode(std::optional<int> seconds, std::optional<int> kind) {
    auto n = kind ? CountDownNode::newCountDownNode(*kind) : CountDownNode::newCountDownNode();
    if (seconds) n->setTime(*seconds);
    return n;
}

// 3000000000 becomes 2147483647, where a plain cast to a 32-bit int would give -1294967296.
int countDownSeconds(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::shared_ptr<ZULabel> newLabel(const std::string& text, double designFontSize) {
    return ZULabel::labelWithStringFont(text, getDefaultFontName(), getFontSize(designFontSize));
}

// The design size is passed on unconverted, unlike in newLabel, which calls getFontSize first.
std::shared_ptr<ParsedNode> newParsedNode(const std::string& markedUpText, double designFontSize) {
    return getItemTextNode(markedUpText, 0, designFontSize);
}

std::shared_ptr<ZUAnimationNode> getNewAnimationNode(int group, int index) {
    LookfaceParser* parser = LookfaceParser::getSingleton();
    return parser ? parser->getAnimationByIndex(group, index) : nullptr;
}

std::shared_ptr<ZUAnimationNode> getEffectAnimationNode(int group, int index) {
    LookfaceParser* parser = LookfaceParser::getSingleton();
    auto effect = parser ? parser->getAnimationByIndex(group, index) : nullptr;
    if (!effect) return nullptr;
    // Group 12, index 34 gives 120034. The ids stay distinct only while the index is below 10000:
    // group 1 with index 10000 would give 20000, the id of group 2, index 0.
    const int effectId = group * 10000 + index;
    // The parser needs no test of its own here: without one the effect is null and the function
    // has already returned.
    effect->setFPS(parser->getEffectFPS(effectId));
    // When the table asks for no scaling, the node keeps the scale it came with.
    if (parser->isNeedScale(effectId)) {
        const auto [sx, sy] = parser->getEffectScaleValue(effectId);
        effect->setScaleX(sx);
        effect->setScaleY(sy);
    }
    return effect;
}

// ---- scene and lookup

ZUBaseScene* getCurentScene() { return ZUBaseScene::getRunningScene(); }

NodePtr getNewNode(const NodePtr& parent, std::optional<std::string_view> path) {
    if (!parent || !path) return nullptr;
    return ZUFunction::getUiNodeByIdlistAndParent(*path, parent);
}

std::shared_ptr<ZUWindow> getUIEdit_Node(int layoutId) { return ZUFunction::getUiById(layoutId); }
NodePtr getUIEdit_File_Node(int packageId, int nodeId) { return ZUFunction::getUiByZipAndId(packageId, nodeId); }

NodePtr getCurNode_(const NodePtr& node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }
bool checkNode(const NodePtr& node) { return node != nullptr; }
// A missing node counts as 0, the same as a node without children; checkNode tells them apart.
size_t getChildrenCount(const NodePtr& node) { return node ? node->getChildrenCount() : 0; }
TextParser* getTextParser() { return TextParser::getSingleton(); }

// Gives the resolved path, not the contents of the image. A missing resource is an empty optional
// rather than an empty string.
std::optional<std::string> getImageData(std::string_view path) {
    auto full = getRealUIResourcePath(path);
    if (!full) return std::nullopt;
    return full->getData();
}

const ItemInfoRecord* itemRecordOf(uint32_t type) {
    const TableParser* tables = TableParser::getSingleton();
    return tables ? tables->getItemInfoByKey(type) : nullptr;
}

std::shared_ptr<ZUWindowController> getWindowScreen(int tag) {
    ZUNavigationController* nav = getCurentSceneNavigationController();
    return nav ? nav->getWindowControllerByTag(tag) : nullptr;
}

std::shared_ptr<ZUWindowController> addWindowScreen(const NodePtr& window) {
    auto ctrl = ZUWindowController::controllerWithWindow(ZUTypeCast::castNodeToWindow(window));
    // Without a navigation controller the new controller is still returned, only not pushed, so a
    // non-null result does not prove that the window is on the stack.
    if (getCurentSceneNavigationController()) Screen::place(ctrl, Screen::How::Push);
    return ctrl;
}

// ---- node changes

void setCountDownNodeTime(const NodePtr& node, int seconds) {
    // The cast gives null for a node of another kind, so a wrong node is ignored just like a
    // missing one. The other setters that cast first work the same way.
    if (auto c = ZUTypeCast::castNodeToCountDownNode(node)) c->setTime(seconds);
}
void setContentSize(const NodePtr& node, double w, double h) {
    if (node) node->setContentSize({w, h});
}
void setPosition(const NodePtr& node, double x, double y) {
    if (node) node->setPosition(x, y);
}
void setAnchorPoint(const NodePtr& node, double x, double y) {
    if (node) node->setAnchorPoint({x, y});
}
void setColor(const NodePtr& node, std::optional<ZUColor> colour) {
    if (node && colour) node->setColor(*colour);
}
void setTag(const NodePtr& node, std::optional<int> tag) {
    if (node && tag) node->setTag(*tag);
}
void setFrameType(const NodePtr& node, std::optional<int> frameType) {
    if (!frameType) return;
    if (auto d = ZUTypeCast::castNodeToDragNode(node)) d->setFrameType(*frameType);
}
void setFrameVisibled(const NodePtr& node, std::optional<bool> visible) {
    if (!visible) return;
    // The drag node cast is tried first, and the window cast only when it fails; a node that is
    // neither stays unchanged.
    if (auto d = ZUTypeCast::castNodeToDragNode(node)) d->setFrameVisibled(*visible);
    else if (auto w = ZUTypeCast::castNodeToWindow(node)) w->setFrameVisibled(*visible);
}
void setIsVisibled(const NodePtr& node, std::optional<bool> visible) {
    if (node && visible) node->setIsVisible(*visible);
}
void addChild(const NodePtr& parent, const NodePtr& child) {
    if (parent && child) parent->addChild(child);
}
void luaSetSelectorOnClicked(const NodePtr& button, ClickHandler handler) {
    // An empty handler is ignored rather than set, so this cannot be used to remove a handler that
    // a button already has.
    if (!handler) return;
    if (auto b = ZUTypeCast::castNodeToButton(button)) b->luaSetSelectorOnClicked(std::move(handler));
}
void addButtonClickEvent(const NodePtr& button, ClickHandler handler) { luaSetSelectorOnClicked(button, std::move(handler)); }
void removeAllChildrenWithCleanup(const NodePtr& node) {
    if (node) node->removeAllChildrenWithCleanup(true);
}
void RemoveChildByTag(ZUBaseScene* scene, int tag) {
    // A missing scene and a scene without a UI root end the same way, with nothing removed.
    if (ZUNode* root = scene ? scene->getUINode() : nullptr) root->removeChildByTag(tag, true);
}
void RemoveNode(const NodePtr& node, int tag) {
    if (node) node->removeChildByTag(tag, true);
}
void luaSetSelectorOnEvent(const std::shared_ptr<ZUWindowController>& ctrl, std::function<void(int, int)> handler) {
    // As with clicks, an empty handler leaves the present one in place.
    if (ctrl && handler) ctrl->luaSetSelectorOnEvent(std::move(handler));
}
void setZUMultiPage_title(const NodePtr& node, std::optional<std::string> text, std::optional<double> designFontSize,
                          int pageIndex) {
    // The host's page titles take the text; the font is the default one at the device size.
    if (!text || !designFontSize) return;
    if (auto mp = ZUTypeCast::castNodeToMultiPage(node)) mp->setTitleAtPage(pageIndex, *text);
}
void setZUButtonTitle(const NodePtr& button, const std::string& text) {
    if (auto b = ZUTypeCast::castNodeToButton(button)) {
        b->setTitle(text);
        // Only the font size is converted from design to device size; an empty text is still set
        // and blanks the title.
        b->setTitleFontSize(getFontSize(15));
    }
}

// ---- measures

namespace {
// Takes a plain function pointer, so the lambdas passed in below must not capture anything.
std::optional<double> measure(const NodePtr& node, double (*of)(const ZUNode&)) {
    if (!node) return std::nullopt;
    return of(*node);
}
// An absent length stays absent instead of turning into 0: with a factor of 1.5, 50 gives 75 and
// nothing gives nothing.
std::optional<double> scaled(std::optional<double> v, double factor) {
    if (!v) return std::nullopt;
    return *v * factor;
}
}  // namespace

// This and the three getters below give the node's values as they stand, with no scale applied or
// removed. Passing one on to getWidth or getX would multiply it by the UI scale.
std::optional<double> getNodeWidth(const NodePtr& node) {
    return measure(node, [](const ZUNode& n) { return n.getContentSize().width; });
}
std::optional<double> getNodeHeight(const NodePtr& node) {
    return measure(node, [](const ZUNode& n) { return n.getContentSize().height; });
}
std::optional<double> getPositionX(const NodePtr& node) {
    return measure(node, [](const ZUNode& n) { return n.getPosition().x; });
}
std::optional<double> getPositionY(const NodePtr& node) {
    return measure(node, [](const ZUNode& n) { return n.getPosition().y; });
}
// Horizontal lengths use the x factor and vertical ones the y factor, and the two may differ.
// setPosition and setContentSize do not scale, so design lengths have to go through these first.
std::optional<double> getX(std::optional<double> v) { return scaled(v, gUIScale().x); }
std::optional<double> getWidth(std::optional<double> v) { return scaled(v, gUIScale().x); }
std::optional<double> getY(std::optional<double> v) { return scaled(v, gUIScale().y); }
std::optional<double> getHeight(std::optional<double> v) { return scaled(v, gUIScale().y); }

// ---- casts

std::shared_ptr<ZULabel> castNodeToLabel(const NodePtr& node) { return ZUTypeCast::castNodeToLabel(node); }
std::shared_ptr<ZUTextBox> castNodeToTextbox(const NodePtr& node) { return ZUTypeCast::castNodeToTextbox(node); }
std::shared_ptr<ZUDragNode> castNodeToDragNode(const NodePtr& node) { return ZUTypeCast::castNodeToDragNode(node); }
// This and castNodeToWindow return the same type but forward to two separate host casts.
std::shared_ptr<ZUWindow> castNodeToWindowNode(const NodePtr& node) { return ZUTypeCast::castNodeToWindowNode(node); }
std::shared_ptr<ZUWindow> castNodeToWindow(const NodePtr& node) { return ZUTypeCast::castNodeToWindow(node); }
std::shared_ptr<ZUImage> castNodeToImage(const NodePtr& node) { return ZUTypeCast::castNodeToImage(node); }
std::shared_ptr<ZUButton> castNodeToButton(const NodePtr& node) { return ZUTypeCast::castNodeToButton(node); }
std::shared_ptr<ZUListBox> castNodeToListBox(const NodePtr& node) { return ZUTypeCast::castNodeToListBox(node); }
std::shared_ptr<ZUMultiPage> castNodeToMultiPage(const NodePtr& node) { return ZUTypeCast::castNodeToMultiPage(node); }
std::shared_ptr<ZURadioGroup> castNodeToRadioGroup(const NodePtr& node) { return ZUTypeCast::castNodeToRadioGroup(node); }
std::shared_ptr<ZUCheckBox> castNodeToCheckBox(const NodePtr& node) { return ZUTypeCast::castNodeToCheckBox(node); }

// ---- hero

Hero* getScrole() { return Hero::getSingleton(); }
// Goes through the hero at each call, so the result follows the hero present at that moment.
MapObject* getScroleMapobj() {
    Hero* hero = Hero::getSingleton();
    return hero ? hero->getMapObject() : nullptr;
}
void stopRoleMove() {
    if (Hero* hero = Hero::getSingleton()) hero->stopMove();
}
// An optional, so that a missing hero cannot be mistaken for an action id.
std::optional<int> getRoleAnimation() {
    Hero* hero = Hero::getSingleton();
    if (!hero) return std::nullopt;
    return hero->getRoleAnimation();
}
