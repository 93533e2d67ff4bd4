// Further kinds of the UI kit: the frameless pop-up panel, radio groups and check boxes, the
// main-screen icon button, the count-down node, the marked-up text node and the rich-text parser.
// Each is as small as the layer's first users need; later users add what they read.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A frameless pop-up panel.
class FrameWindow : public ZUWindow {
public:
    static std::shared_ptr<FrameWindow> frameWnd();
    FrameWindow() : ZUWindow(NodeKind::FrameWindow) {}
    void setCloseBtnVisible(bool v) { setCloseButtonVisibled(v); }
    // An outside touch closes it.
    void setOutSpaceClickClose(bool on) { setAutoCloseOnTouchSpace(on); }
    // The return callback: the stand-in runs it when the window is taken off the screen (after
    // the closing call returns), as it does a close handler.
    void luaSetReturnSelector(std::function<void()> h) { luaSetSelectorOnClose(std::move(h)); }
};

class ZUCheckBox;

// Radio buttons: one of its items is selected (index from 0, -1 for none). Items are radio boxes
// (ZUCheckBox), tagged by their index as they are added, laid out in a grid of rows and columns.
//
// Every selection is reported, also one made by setSelectIndex: the item selected before gets the
// unselected handler, then the new one the selected handler, each with (group tag, item index).
// Selecting the item already selected reports it again as selected.
class ZURadioGroup : public ZUNode {
public:
    static std::shared_ptr<ZURadioGroup> newZURadioGroup();
    ZURadioGroup() : ZUNode(NodeKind::RadioGroup) {}
    // Rows by columns; each row `rowWidth` wide, each column cell `columnHeight` high.
    void setGrid(int rows, int columns, double rowWidth, double columnHeight);
    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    void addItem(const std::shared_ptr<ZUCheckBox>& item);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    std::shared_ptr<ZUCheckBox> getItem(int index) const;
    // Selects item `index` (nothing for an index out of range) and reports it.
    void setSelectIndex(int index);
    int getSelectIndex() const { return m_selected; }
    void luaSetSelectorOnItemSelected(std::function<void(int tag, int index)> h) { m_onSelected = std::move(h); }
    void luaSetSelectorOnItemUnselected(std::function<void(int tag, int index)> h) { m_onUnselected = std::move(h); }
    // A touch on item `index`: selects it (false when there is no such item).
    bool selectByTouch(int index);

private:
    std::vector<std::shared_ptr<ZUCheckBox>> m_items;
    int m_selected = -1;
    int m_rows = 1, m_columns = 1;
    double m_rowWidth = 0, m_columnHeight = 0;
    std::function<void(int, int)> m_onSelected, m_onUnselected;
};

// A check box. A touch flips it first, then runs the click handler.
class ZUCheckBox : public ZUNode {
public:
    static std::shared_ptr<ZUCheckBox> box();
    ZUCheckBox() : ZUNode(NodeKind::CheckBox) {}
    bool isSelect() const { return m_selected; }
    void setSelect(bool on) { m_selected = on; }
    void setDescribe(const std::string& text) { m_describe = text; }
    // The description with its font, size and colour.
    void setDescribe(const std::string& text, const std::string& font, double size, ZUColor colour) {
        m_describe = text;
        m_describeFont = font;
        m_describeSize = size;
        m_describeColour = colour;
    }
    const std::string& getDescribe() const { return m_describe; }
    double getDescribeSize() const { return m_describeSize; }
    ZUColor getDescribeColour() const { return m_describeColour; }
    void setIsTouchEnabled(bool on) { m_touchEnabled = on; }
    bool getIsTouchEnabled() const { return m_touchEnabled; }
    // The box's pictures (resolved resource paths): the background it always shows, and the tick
    // drawn over it while it is ticked.
    void setBackgroundImage(const std::string& path) { m_background = path; }
    const std::string& getBackgroundImage() const { return m_background; }
    void setSelectImage(const std::string& path) { m_tick = path; }
    const std::string& getSelectImage() const { return m_tick; }
    // The tick picture while the box is ticked and has one, else nothing ("").
    const std::string& shownTick() const;
    void luaSetSelectorOnButtonClicked(ClickHandler h) { m_onClicked = std::move(h); }
    // A touch (false when touches are off).
    bool click();
    std::string displayText() const override { return m_describe; }

private:
    bool m_selected = false, m_touchEnabled = true;
    std::string m_background, m_tick;
    std::string m_describe, m_describeFont;
    double m_describeSize = 0;
    ZUColor m_describeColour;
    ClickHandler m_onClicked;
};

// A main-screen icon button: an image id, an optional title and count-down seconds.
class BtnMainInterface : public ZUButton {
public:
    static std::shared_ptr<BtnMainInterface> getMainInterfaceButton(int imageId, const std::string& title = {},
                                                                    int seconds = 0);
    // From an image path (its background image); null when the image does not resolve.
    static std::shared_ptr<BtnMainInterface> getMainInterfaceButton(const std::string& imagePath,
                                                                    const std::string& title, int seconds);
    int getImageId() const { return m_imageId; }
    int getSeconds() const { return m_seconds; }
    void setApertureVisible(bool v) { m_aperture = v; }
    bool getApertureVisible() const { return m_aperture; }

private:
    int m_imageId = 0, m_seconds = 0;
    bool m_aperture = false;
};

enum DisplayTimeType {
    DisplayTimeType_Second = 0,
    DisplayTimeType_Minute_Second = 1,
    DisplayTimeType_Hour_Minute_Second = 2,
    DisplayTimeType_Day_Hour = 3,
};

// A count-down of whole seconds on the scheduler clock. It shows the time left in its display
// kind, goes down once a second and, at 0, stops and runs its close handler. Taken off the screen
// (out of its parent, or with a window that closes), it stops without running the handler.
class CountDownNode : public ZUNode {
public:
    static std::shared_ptr<CountDownNode> newCountDownNode(int kind = DisplayTimeType_Hour_Minute_Second,
                                                           double fontSize = 0);
    CountDownNode() : ZUNode(NodeKind::CountDown) {}
    ~CountDownNode() override;
    int getDisplayType() const { return m_kind; }
    double getFontSize() const { return m_fontSize; }
    // Starts (or restarts) the count-down from `seconds`; 0 or less stops it.
    void setTime(int seconds);
    int getCurTime() const { return m_left; }
    void luasetSelectorOnClose(std::function<void()> h) { m_onClose = std::move(h); }
    std::string displayText() const override;

protected:
    void onDetached() override { stop(); }

private:
    void tick();
    void stop();
    int m_kind = DisplayTimeType_Hour_Minute_Second;
    double m_fontSize = 0;
    int m_left = 0;
    int m_timer = 0;
    bool m_seenOnStage = false;
    std::function<void()> m_onClose;
};

// A node showing marked-up text ("_" line break, "*n" colour, "#(...)" link).
class ParsedNode : public ZUNode {
public:
    static std::shared_ptr<ParsedNode> getParsedNode(const std::string& text, int kind = 0, double fontSize = 0);
    ParsedNode() : ZUNode(NodeKind::ParsedText) {}
    const std::string& getText() const { return m_text; }
    double getFontSize() const { return m_fontSize; }
    // Extra spacing: between characters and between lines.
    void setPerWidthAndHeight(double perWidth, double perHeight) {
        m_perWidth = perWidth;
        m_perHeight = perHeight;
    }
    double getPerWidth() const { return m_perWidth; }
    double getPerHeight() const { return m_perHeight; }
    // The columns the text is laid out in (1 until set).
    void setColumns(int columns) { m_columns = columns > 0 ? columns : 1; }
    int getColumns() const { return m_columns; }
    std::string displayText() const override { return m_text; }

private:
    std::string m_text;
    double m_fontSize = 0;
    double m_perWidth = 0, m_perHeight = 0;
    int m_columns = 1;
};
// The marked-up text node of item texts (the host's getItemTextNode).
std::shared_ptr<ParsedNode> getItemTextNode(const std::string& text, int kind, double fontSize = 0);
// The marked-up text with a line break ("_") after every `perLine` characters shown: a character
// is a UTF-8 sequence, a colour mark ("*" and a digit) shows none, and a "_" of the text starts a
// new count. No break is added at the end; `perLine` below 1 leaves the text as it is.
std::string getStringLine(const std::string& text, int perLine);

// The page dots under a paged scroll box: one dot per page of the box it is bound to, the dot of
// the page shown lit.
class ZUPageHint : public ZUNode {
public:
    enum EnumPgaeHintType { EnumPgaeHintTypeHorizontal = 0, EnumPgaeHintTypeVertical = 1 };
    static std::shared_ptr<ZUPageHint> hintWithType(int type = EnumPgaeHintTypeHorizontal);
    ZUPageHint() : ZUNode(NodeKind::PageHint) {}
    int getHintType() const { return m_type; }
    void setBoundPageScrollBox(const std::shared_ptr<ZUPageScrollBox>& box) { m_box = box; }
    std::shared_ptr<ZUPageScrollBox> getBoundPageScrollBox() const { return m_box.get(); }
    // The dots of a box of table pages (host/kit/table_box.h).
    void setBoundTableBox(const std::shared_ptr<ZUTableBox>& box) { m_tables = box; }
    std::shared_ptr<ZUTableBox> getBoundTableBox() const { return m_tables.get(); }

private:
    int m_type = EnumPgaeHintTypeHorizontal;
    NodeRef<ZUPageScrollBox> m_box;
    NodeRef<ZUTableBox> m_tables;
};

// The host's rich-text parser, shared by the text boxes.
class TextParser {
public:
    static TextParser* getSingleton();
    // Links (host/kit/text_links.cpp): the link text of the link the player tapped last in any
    // parsed text, as the parser took it from that text ("" before any tap).
    const std::string& getStrLink() const;
    void setStrLink(const std::string& link);  // the player taps a link
    // Hands an address to the device's browser; the stand-in keeps each one (urlsOpened).
    void openUrl(const std::string& url);
    const std::vector<std::string>& urlsOpened() const;
};
