/*
 * Implements the smaller widgets of the UI kit: radio groups, check boxes, main interface buttons,
 * count-downs and marked-up text. Widgets that call back change their own state first and then run
 * a copy of the handler, holding themselves alive meanwhile, so a handler may read the new state,
 * replace itself or remove the widget. The count-down also depends on the current host's
 * scheduler, which drives it once a second.
 */
#include "host/kit/widgets.h"

#include "host/host.h"
#include "host/kit/node_pool.h"
#include "host/sys/resources.h"
#include "host/sys/scheduler.h"

#include <algorithm>
#include <cstdio>

std::shared_ptr<FrameWindow> FrameWindow::frameWnd() { return makeNode<FrameWindow>(); }

std::shared_ptr<ZURadioGroup> ZURadioGroup::newZURadioGroup() { return makeNode<ZURadioGroup>(); }

// rowWidth is the width of a whole row, shared by its columns, while columnHeight is the height of
// one row. With 2 rows, 3 columns, 300 and 40, item 0 stands at (0, 40) and item 4, in column 1 of
// the lower row, at (100, 0). Counts below 1 become 1, which keeps the divisions valid.
void ZURadioGroup::setGrid(int rows, int columns, double rowWidth, double columnHeight) {
    m_rows = rows > 0 ? rows : 1;
    m_columns = columns > 0 ? columns : 1;
    m_rowWidth = rowWidth;
    m_columnHeight = columnHeight;
    for (int i = 0; i < itemCount(); ++i)
        m_items[i]->setPosition((i % m_columns) * m_rowWidth / m_columns, (m_rows - 1 - i / m_columns) * m_columnHeight);
}

void ZURadioGroup::addItem(const std::shared_ptr<ZUCheckBox>& item) {
    if (!item) return;
    const int index = itemCount();
    m_items.push_back(item);
    // Uses the grid as set so far; a later setGrid places the items again.
    item->setPosition((index % m_columns) * m_rowWidth / m_columns, (m_rows - 1 - index / m_columns) * m_columnHeight);
    addChild(item, 0, index);
}

std::shared_ptr<ZUCheckBox> ZURadioGroup::getItem(int index) const {
    return index >= 0 && index < itemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

// Ticks the one item and clears the others before either handler runs. The unselected handler
// comes first, with the former index, and is skipped when the index stays the same; the selected
// handler runs even then. An index outside the group changes nothing.
void ZURadioGroup::setSelectIndex(int index) {
    if (index < 0 || index >= itemCount()) return;
    auto keep = shared_from_this();
    const int before = m_selected;
    m_selected = index;
    for (int i = 0; i < itemCount(); ++i) m_items[static_cast<size_t>(i)]->setSelect(i == index);
    if (before >= 0 && before != index && m_onUnselected) {
        auto h = m_onUnselected;
        h(getTag(), before);
    }
    if (m_onSelected) {
        auto h = m_onSelected;
        h(getTag(), index);
    }
}

bool ZURadioGroup::selectByTouch(int index) {
    if (index < 0 || index >= itemCount()) return false;
    setSelectIndex(index);
    return true;
}

std::shared_ptr<ZUCheckBox> ZUCheckBox::box() { return makeNode<ZUCheckBox>(); }

const std::string& ZUCheckBox::shownTick() const {
    // The method returns a reference, so the empty result must outlive the call.
    static const std::string none;
    return m_selected ? m_tick : none;
}

bool ZUCheckBox::click() {
    if (!m_touchEnabled) return false;
    auto keep = shared_from_this();
    // Switched before the handler runs, so the handler reads the new state. With touch disabled
    // neither happens.
    m_selected = !m_selected;
    if (m_onClicked) {
        auto h = m_onClicked;
        h(getTag());
    }
    return true;
}

std::shared_ptr<BtnMainInterface> BtnMainInterface::getMainInterfaceButton(int imageId, const std::string& title,
                                                                           int seconds) {
    auto b = makeNode<BtnMainInterface>();
    b->m_imageId = imageId;
    b->m_seconds = seconds;
    b->setTitle(title);
    return b;
}

std::shared_ptr<BtnMainInterface> BtnMainInterface::getMainInterfaceButton(const std::string& imagePath,
                                                                           const std::string& title, int seconds) {
    Host* host = Host::current();
    // Looked up before the button is made: a missing image gives null, not a button without a
    // picture.
    if (!host || !host->resources().lookup(imagePath)) return nullptr;
    auto b = getMainInterfaceButton(0, title, seconds);
    b->setBackgroundImage(imagePath);
    return b;
}

// ---- count-down

std::shared_ptr<CountDownNode> CountDownNode::newCountDownNode(int kind, double fontSize) {
    auto n = makeNode<CountDownNode>();
    n->m_kind = kind;
    n->m_fontSize = fontSize;
    return n;
}

CountDownNode::~CountDownNode() { stop(); }

// May be called repeatedly: the destructor, setTime and tick all use it, and m_timer 0 means
// nothing is scheduled.
void CountDownNode::stop() {
    if (m_timer == 0) return;
    if (Host* host = Host::current()) host->scheduler().unscheduleScriptEntry(m_timer);
    m_timer = 0;
}

// Replaces a count still running. Zero or a negative time shows as 0 and starts no timer, so the
// close handler does not run for it.
void CountDownNode::setTime(int seconds) {
    stop();
    m_left = seconds > 0 ? seconds : 0;
    Host* host = Host::current();
    if (m_left == 0 || !host) return;
    // Weak, so the repeating entry does not keep the node alive.
    std::weak_ptr<ZUNode> weak = shared_from_this();
    m_timer = host->scheduler().scheduleScriptFunc(
        [weak] {
            if (auto self = std::static_pointer_cast<CountDownNode>(weak.lock())) self->tick();
        },
        1.0);
}

// Takes off one second. A node not yet put on the stage counts down as well, but one that has been
// there and left stops for good without its close handler. After setTime(3) the handler runs on
// the third tick.
void CountDownNode::tick() {
    if (isOnStage()) {
        m_seenOnStage = true;
    } else if (m_seenOnStage) {
        stop();
        return;
    }
    if (m_left > 0) --m_left;
    if (m_left > 0) return;
    // Stopped before the handler, which may call setTime: stopping afterwards would cancel the new
    // count.
    stop();
    auto keep = shared_from_this();
    if (m_onClose) {
        auto h = m_onClose;
        h();
    }
}

std::string CountDownNode::displayText() const {
    char buf[48];
    // For 90061 seconds h is 25, m is 1 and s is 1. The default form gives "25:01:01", days and
    // hours "1d 1h", and minutes and seconds "1501:01", since there the minutes are not cut at 60.
    const int s = m_left % 60, m = m_left / 60 % 60, h = m_left / 3600;
    switch (m_kind) {
        case DisplayTimeType_Second: std::snprintf(buf, sizeof buf, "%d", m_left); break;
        case DisplayTimeType_Minute_Second: std::snprintf(buf, sizeof buf, "%02d:%02d", m_left / 60, s); break;
        case DisplayTimeType_Day_Hour: std::snprintf(buf, sizeof buf, "%dd %dh", h / 24, h % 24); break;
        default: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s); break;
    }
    return buf;
}

// ---- marked-up text

std::shared_ptr<ParsedNode> ParsedNode::getParsedNode(const std::string& text, int, double fontSize) {
    auto n = makeNode<ParsedNode>();
    n->m_text = text;
    n->m_fontSize = fontSize;
    return n;
}

std::shared_ptr<ParsedNode> getItemTextNode(const std::string& text, int kind, double fontSize) {
    return ParsedNode::getParsedNode(text, kind, fontSize);
}

// Breaks text into lines of at most perLine characters with '_' as the line break: "abcdef" at 4
// becomes "abcd_ef". A break already in the text starts the count again. A limit below 1 returns
// the text unchanged.
std::string getStringLine(const std::string& text, int perLine) {
    if (perLine < 1) return text;
    std::string out;
    out.reserve(text.size() + text.size() / static_cast<size_t>(perLine) + 1);
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '_') {
            out += '_';
            count = 0;
            ++i;
            continue;
        }
        // A '*' and the one digit after it are copied together and not counted, so a break never
        // parts them. In "*12" the 2 is an ordinary character again.
        if (c == '*' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        size_t len = 1;  // a lead byte tells the length of its sequence; a stray byte stands alone
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // A sequence cut off by the end of the text is taken as far as it goes.
        len = std::min(len, text.size() - i);
        // Checked before the next character is added, not after the last one, so a text that
        // exactly fills its line gets no break at the end.
        if (count == perLine) {
            out += '_';
            count = 0;
        }
        out.append(text, i, len);
        ++count;
        i += len;
    }
    return out;
}

std::shared_ptr<ZUPageHint> ZUPageHint::hintWithType(int type) {
    auto h = makeNode<ZUPageHint>();
    h->m_type = type;
    return h;
}

TextParser* TextParser::getSingleton() {
    // Stateless in the stand-in.
    static TextParser parser;
    // One parser serves all hosts, as the link state is kept in the host; without a current host
    // the result is null.
    return Host::current() ? &parser : nullptr;
}

// ---- casts of these kinds

std::shared_ptr<ZURadioGroup> ZUTypeCast::castNodeToRadioGroup(const NodePtr& n) {
    // The kind is checked before the static cast, so a null node or one of another kind gives
    // null.
    return n && n->kind() == NodeKind::RadioGroup ? std::static_pointer_cast<ZURadioGroup>(n) : nullptr;
}
std::shared_ptr<ZUCheckBox> ZUTypeCast::castNodeToCheckBox(const NodePtr& n) {
    return n && n->kind() == NodeKind::CheckBox ? std::static_pointer_cast<ZUCheckBox>(n) : nullptr;
}
std::shared_ptr<CountDownNode> ZUTypeCast::castNodeToCountDownNode(const NodePtr& n) {
    return n && n->kind() == NodeKind::CountDown ? std::static_pointer_cast<CountDownNode>(n) : nullptr;
}
