// Short functions over the host kit (module `base_Package`): requests and reply reading, node
// makers, lookups and node changes that do nothing or give null for an absent value, so callers
// need no tests of their own.
//
// Requests come two ways:
//   - Request, a value that writes the first field in the width the message-type table gives:
//         Request(_MSG_MAILBOX, MAILACTION_QUERY_LIST).u32(1).u32(4).send();
//   - the plain-style builder: one current request (newOutPutStream ... sendData).
// Replies are read from the stream the handler gets (RECV), with readSubAction for the first
// field, or through the plain-style cursor: one current reply (getCurDataStream, readCur...).
// The current request and the current reply are independent of each other. Before the module has
// loaded the plain-style builder and cursor hold nothing: they give null and do nothing.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/commands.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BtnMainInterface;
class CountDownNode;
class FrameWindow;
class Hero;
class MapObject;
class ParsedNode;
class TextParser;
class ZUBaseScene;
class ZUCheckBox;
class ZURadioGroup;
class ZUWindowController;

// ---- the first field by the message-type table

// Writes a request's first field: the sub-action in its width, or, for the types whose requests
// start with a value instead (_MSG_REMITRMB, _MSG_ACTION, _MSG_CONNECT_PK), that value in its width.
void writeFirstField(ZUDataTransStream& s, uint32_t first);
// Reads a reply's sub-action in its width. A reader of a single sub-action that has a width of its
// own names it (the tower reader of _MSG_INSTANCE: readSubAction(s, 24)). For the types that start
// with an id (_MSG_LEVELUP) read the id with readLead first. 0 and nothing read for the types
// without a sub-action.
uint32_t readSubAction(ZUDataTransStream& s, uint32_t forSubAction = commands::kAnySubAction);
// Inside a reply handler: the sub-action just read is none that this handler takes. The host traces
// a reply that every handler of its type passes over, once ("reply type T sub-action S: not
// handled"); a sub-action that any handler takes, or that the host routes elsewhere, is not traced.
void subActionNotHandled();
// Reads the leading id or value of the replies that start with one (_MSG_LEVELUP, _MSG_SHOWSTATUS,
// _MSG_SHOW_DIALOG) in its width; 0 and nothing read for other types.
uint32_t readLead(ZUDataTransStream& s);

// ---- a request as a value

class Request {
public:
    // A request of `type` with an empty body.
    explicit Request(uint32_t type);
    // A request of `type` starting with `first` (see writeFirstField).
    Request(uint32_t type, uint32_t first);

    Request& u8(uint32_t v) {
        if (m_stream) m_stream->writeByte(v);
        return *this;
    }
    Request& u16(uint32_t v) {
        if (m_stream) m_stream->writeShort(v);
        return *this;
    }
    Request& u32(uint32_t v) {
        if (m_stream) m_stream->writeInt(v);
        return *this;
    }
    Request& str(std::string_view text) {
        if (m_stream) m_stream->writeString(text);
        return *this;
    }
    // Marks the field written last as a secret: sent as it is, redacted in every trace.
    Request& secret() {
        if (m_stream) m_stream->markLastSecret();
        return *this;
    }
    // Hands it to the sender, once, and shows the busy indicator when `wait`. Nothing when the
    // host gave no stream (no connection).
    void send(bool wait = true);

    explicit operator bool() const { return m_stream != nullptr; }
    const std::shared_ptr<ZUDataTransStream>& stream() const { return m_stream; }

private:
    std::shared_ptr<ZUDataTransStream> m_stream;
};

// ---- the plain-style request builder: one current request

// Opens a request of the type and makes it the current one (null when the host gives no stream).
// Without a type: null, and the current request stays as it was.
std::shared_ptr<ZUDataTransStream> newOutPutStream(std::optional<uint32_t> type);
// Append to the current request; nothing without one or without a value.
void writeByte(std::optional<int64_t> v);
void writeShort(std::optional<int64_t> v);
void writeInt(std::optional<int64_t> v);
// The first field in the width the table gives for the current request's type (writeFirstField).
void writeSubAction(std::optional<int64_t> v);
// A text, with its length in bytes.
void writeData(std::optional<std::string_view> text);
// With a current request and a flag: sends it, and shows the busy indicator when the flag is
// true. In every case the current request is dropped; without a flag nothing is sent.
void sendData(std::optional<bool> flag);

// ---- the plain-style reply cursor: one current reply

// Makes the message centre's reply being handled the current reply and gives it; null outside a
// handler. The cursor keeps its own reader of that reply, at the position the handler's reader had,
// and gives it, so that record readers given this stream and the readCur functions share one
// position. The host does not see that reader: a reply cut short there is not traced, so a reply
// handler reads the stream it is handed (RECV, or the sub-message's) instead.
std::shared_ptr<ZUDataTransStream> getCurDataStream();
// The same with the sub-message being delivered (LuaData).
std::shared_ptr<ZUDataTransStream> getLuaDataStream();
void setLuaDataStream(std::shared_ptr<ZUDataTransStream> stream);
void setCurDataStreamNil();
// The next field of the current reply; nothing without a current reply. A string read from the
// reply may itself be absent (null).
std::optional<uint32_t> readCurByte();
std::optional<uint32_t> readCurShort();
std::optional<uint32_t> readCurInt();
ZUStringPtr readCurString();
// The current reply's sub-action in its width (readSubAction).
std::optional<uint32_t> readCurSubAction();

// ---- the busy indicator, when the host has one

void openWaitWnd();
void CloseWaitWnd();

// ---- node makers

std::shared_ptr<FrameWindow> NewWindow();  // a frameless pop-up panel
std::shared_ptr<ZUWindow> NewZUWindowNode();
std::shared_ptr<ZUDragNode> NewDragNode();
std::shared_ptr<ZUImage> NewImageNode(std::string_view path);  // null when the image is missing
std::shared_ptr<ZURadioGroup> NewRadioGroup();
std::shared_ptr<ZUCheckBox> NewRadio();
std::shared_ptr<ZUButton> newButton(std::optional<int> kind = std::nullopt);
std::shared_ptr<BtnMainInterface> newBtnMainInterface(int imageId);
// Its time set when seconds are given; the display kind when given.
std::shared_ptr<CountDownNode> newCountDownNode(std::optional<int> seconds = std::nullopt,
                                                std::optional<int> kind = std::nullopt);
// Seconds the server gives (a 32-bit count, or a sum of such) as a count-down's int: past the
// int range they stand at its end rather than wrap (a wrapped count below 0 would end at once).
int countDownSeconds(int64_t seconds);
// A label in the default font at the device size of a design font size.
std::shared_ptr<ZULabel> newLabel(const std::string& text, double designFontSize);
std::shared_ptr<ParsedNode> newParsedNode(const std::string& markedUpText, double designFontSize);
// Null when the pack has no such animation.
std::shared_ptr<ZUAnimationNode> getNewAnimationNode(int group, int index);
// The same animation as the host's effect table plays it (effect id group x 10000 + index): at
// the table's frame rate, and scaled on both axes when the table asks for it.
std::shared_ptr<ZUAnimationNode> getEffectAnimationNode(int group, int index);

// ---- scene and lookup

ZUBaseScene* getCurentScene();
NodePtr getNewNode(const NodePtr& parent, std::optional<std::string_view> path);
std::shared_ptr<ZUWindow> getUIEdit_Node(int layoutId);
NodePtr getUIEdit_File_Node(int packageId, int nodeId);
NodePtr getCurNode_(const NodePtr& node, int tag);
bool checkNode(const NodePtr& node);
size_t getChildrenCount(const NodePtr& node);
TextParser* getTextParser();
// The full path of a resource, or nothing when it is missing.
std::optional<std::string> getImageData(std::string_view path);
// The data table's record of an item type; null without tables or for a type the table lacks.
struct ItemInfoRecord;
const ItemInfoRecord* itemRecordOf(uint32_t type);
// The pushed controller of the window with the tag, or null.
std::shared_ptr<ZUWindowController> getWindowScreen(int tag);
// Wraps the window node in a controller and pushes it when there is a navigation stack; gives the
// controller (null when the node is no window).
std::shared_ptr<ZUWindowController> addWindowScreen(const NodePtr& window);

// ---- node changes; each does nothing without its node

void setCountDownNodeTime(const NodePtr& node, int seconds);
void setContentSize(const NodePtr& node, double w, double h);  // not scaled
void setPosition(const NodePtr& node, double x, double y);     // not scaled
void setAnchorPoint(const NodePtr& node, double x, double y);
// These also do nothing without their second value.
void setColor(const NodePtr& node, std::optional<ZUColor> colour);
void setTag(const NodePtr& node, std::optional<int> tag);
void setFrameType(const NodePtr& node, std::optional<int> frameType);   // a framed container
void setFrameVisibled(const NodePtr& node, std::optional<bool> visible); // a framed container or a window
void setIsVisibled(const NodePtr& node, std::optional<bool> visible);
void addChild(const NodePtr& parent, const NodePtr& child);
void luaSetSelectorOnClicked(const NodePtr& button, ClickHandler handler);
void addButtonClickEvent(const NodePtr& button, ClickHandler handler);
void removeAllChildrenWithCleanup(const NodePtr& node);
// Removes the child with the tag from the scene's UI root.
void RemoveChildByTag(ZUBaseScene* scene, int tag);
void RemoveNode(const NodePtr& node, int tag);
void luaSetSelectorOnEvent(const std::shared_ptr<ZUWindowController>& ctrl, std::function<void(int tag, int event)> handler);
// The title of a page of a multi-page, in the default font at the device size; needs the text and
// the size.
void setZUMultiPage_title(const NodePtr& node, std::optional<std::string> text, std::optional<double> designFontSize,
                          int pageIndex);
// A button's title in the default font at the device size of 15.
void setZUButtonTitle(const NodePtr& button, const std::string& text);

// ---- measures and scale; nothing for an absent argument

std::optional<double> getNodeWidth(const NodePtr& node);
std::optional<double> getNodeHeight(const NodePtr& node);
std::optional<double> getPositionX(const NodePtr& node);
std::optional<double> getPositionY(const NodePtr& node);
// A design length times the UI scale read at this call.
std::optional<double> getX(std::optional<double> v);
std::optional<double> getWidth(std::optional<double> v);
std::optional<double> getY(std::optional<double> v);
std::optional<double> getHeight(std::optional<double> v);

// ---- casts; null for an absent node or one of another kind

std::shared_ptr<ZULabel> castNodeToLabel(const NodePtr& node);
std::shared_ptr<ZUTextBox> castNodeToTextbox(const NodePtr& node);
std::shared_ptr<ZUDragNode> castNodeToDragNode(const NodePtr& node);
std::shared_ptr<ZUWindow> castNodeToWindowNode(const NodePtr& node);
std::shared_ptr<ZUWindow> castNodeToWindow(const NodePtr& node);
std::shared_ptr<ZUImage> castNodeToImage(const NodePtr& node);
std::shared_ptr<ZUButton> castNodeToButton(const NodePtr& node);
std::shared_ptr<ZUListBox> castNodeToListBox(const NodePtr& node);
std::shared_ptr<ZUMultiPage> castNodeToMultiPage(const NodePtr& node);
std::shared_ptr<ZURadioGroup> castNodeToRadioGroup(const NodePtr& node);
std::shared_ptr<ZUCheckBox> castNodeToCheckBox(const NodePtr& node);

// ---- the hero

// The hero as a character figure, and the hero's figure as a map object; null without a hero.
Hero* getScrole();
MapObject* getScroleMapobj();
void stopRoleMove();
// The hero's current animation (action id); nothing without a hero.
std::optional<int> getRoleAnimation();
