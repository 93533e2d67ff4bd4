/*
 * Lists the hero's titles in a tabbed window, sends the wear and the show-or-hide requests, and
 * draws the worn title over the hero's figure on the map. Picking a tab empties the list and asks
 * for that tab's kind; the reply's parts gather in titlemsg and the last one draws them. Selecting
 * a cell sets mark, which the wear button turns into a title id. btnIsVisible links the button to
 * the replies: a press changes it at once, and the show reply, which carries only an icon, reads
 * it to choose between putting and removing the figure's title.
 */
#include "layer/honours/player_title.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/colors.h"
#include "host/kit/layout.h"
#include "host/kit/widgets.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/global_define.h"
#include "layer/framework/layer.h"
#include "layer/framework/look.h"
#include "layer/framework/paged_list.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/honours/honours.h"

#include <algorithm>
#include <string>

LAYER_MODULE(PlayerTitle);

namespace tt = title;

namespace {

constexpr const char* kTitleImage = "img/titile61.png";
// In layout units, scaled with SX and SY where they are used. One list page holds three cells side
// by side.
constexpr double kListPageW = 290, kListPageH = 115;
constexpr int kDescriptionWidth = 8;  // wide characters a line
// The description in a cell: clear of the cell's own children 1 and 2 and of its button, tagged
// with the title's list index (from 1).
constexpr int kDescriptionTag = 0;

PlayerTitle* module() { return PlayerTitle::get(); }

// The title name the hero wears; "" without a hero.
std::string heroTitle() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getTitle() : std::string();
}

// Without a figure or an icon file nothing is changed, so a title already in the slot stays there.
void putFigureTitle(uint32_t icon, const std::string& name) {
    MapObject* figure = getScroleMapobj();
    if (!figure) return;
    if (NodePtr node = newFigureTitle(icon, name)) figure->setTitle(node, tt::kFigureSlot);
}

void removeFigureTitle() {
    if (MapObject* figure = getScroleMapobj()) figure->removeTitle(tt::kFigureSlot);
}

void setButtonTitle(ZUButton& button, const char* key) {
    button.setTitle(L(key));
    button.setTitleFontSize(F(15));
    button.setTitleColor(Button_Normal_Color);
}

// The window from its layout, titled, its tabs and their buttons bound.
std::shared_ptr<ZUWindow> newTitleWindow() {
    auto wnd = ZUFunction::getUiById(tt::kWindowTag);
    if (!wnd) return nullptr;
    if (const std::string image = RES(kTitleImage); !image.empty()) wnd->setTitleWithImage(image);
    wnd->setBackgroundColor(colorWindowRedBG());
    if (auto tabs = find<ZUMultiPage>(wnd, tt::kTabsTag)) {
        tabs->luaSetSelectorOnPageSelected(on<&PlayerTitle::onPageSelected>());
        // Each page has its own wear and show buttons under the same two tags, so all pages are
        // bound up front. onButton tells them apart by tag, and the handlers work on the page
        // selected at that time.
        for (int i = 0; i < tabs->pageCount(); ++i) {
            NodePtr page = tabs->getPageWithIndex(i);
            if (auto drag = ZUTypeCast::castNodeToDragNode(page)) {
                drag->setFrameType(ZUDragNode::EnumFrameTypeRound);
                drag->setFrameVisibled(true);
            }
            if (!page) continue;
            for (int tag : {tt::kWearTag, tt::kShowTag})
                if (auto button = find<ZUButton>(page, tag))
                    button->luaSetSelectorOnClicked(on<&PlayerTitle::onButton>());
        }
    }
    return wnd;
}

}  // namespace

// The reads must keep the order of the fields in the record. A short stream is not noticed here;
// the caller checks isShort after reading.
stTieleInfo stTieleInfo::initWithStream(ZUDataTransStream& s) {
    stTieleInfo t;
    t.idTitle = s.readInt();
    s.readText(t.szTitleName);
    s.readText(t.szDesignation);
    t.idPhoto = s.readInt();
    return t;
}

NodePtr newFigureTitle(uint32_t icon, const std::string& name) {
    auto image = ZUImage::imageWithFile(RES("Skill/" + std::to_string(icon) + ".png"));
    if (!image) return nullptr;
    // The name is a child of the icon, centred on its width, so both move and go away as one node.
    auto label = newLabel(name, 12);
    label->setAnchorPoint({0.5, 0});
    label->setPosition(image->getContentSize().width / 2, SY(6));
    image->addChild(label, 1, 1);
    return image;
}

PlayerTitle* PlayerTitle::get() { return layerModule<PlayerTitle>(); }

void PlayerTitle::load() {
    LAYER_NAME_IN(MSG_MAGICS_QUERY_TITLE, _MSG_MAGICINFO);
    LAYER_NAME_IN(MSG_MAGICS_SAVE_TITLE, _MSG_MAGICINFO);
    LAYER_NAME_IN(MSG_MAGICS_LOGIN_TITLE, _MSG_MAGICINFO);
    LAYER_NAME_IN(MSG_MAGICS_SHOW_TITLE, _MSG_MAGICINFO);
    LAYER_NAME_IN(NAMEACT_USER_DESIGNATION, _MSG_NAME);
    LuaData* data = LuaData::getSingleton();
    ZUMessageCenter* centre = ZUMessageCenter::getSingleton();
    // Without either of them no handler is set, and the window's opener is not registered.
    if (!data || !centre) return;
    data->luaSetSelectorOnRecvData(on<&PlayerTitle::recvPlayerTitleInfo>(), LuaData_MSG_MAGICS_CURRENT_TITLE);
    data->luaSetSelectorOnRecvData(on<&PlayerTitle::recvQueryPlayerTitle>(), LuaData_MSG_MAGICS_QUERY_TITLE);
    data->luaSetSelectorOnRecvData(on<&PlayerTitle::recvLoginPlayerTitle>(), LuaData_MSG_MAGICS_LOGIN_TITLE);
    data->luaSetSelectorOnRecvData(on<&PlayerTitle::recvPlayerTitleShow>(), LuaData_MSG_MAGICS_SHOW_TITLE);
    centre->luaRegistCommand(on<&PlayerTitle::recvPlayerTitleName>(), _MSG_NAME);
    // The main interface's opener, called by name.
    if (Host* host = Host::current()) host->registerEntry("showPlayerTitleWnd", [] { ::showPlayerTitleWnd(); });
}

// ---- the window

void PlayerTitle::sendQuery(int kind) { Request(_MSG_MAGICINFO, MSG_MAGICS_QUERY_TITLE).u8(static_cast<uint32_t>(kind)).send(); }

void PlayerTitle::showPlayerTitleWnd() {
    // An open window is taken again: back on the first kind, its list empty and asked again.
    if (auto tabs = m_screen.at<ZUMultiPage>(tt::kTabs)) {
        tabs->selectPageWithIndex(0);  // its handler empties the list and asks for kind 1
        return;
    }
    // If the window cannot be opened, nothing is asked and the old state is left alone.
    if (!m_screen.open<&newTitleWindow, &PlayerTitle::onWndClose>()) return;
    titlemsg.clear();
    mark.reset();
    sendQuery(1);
}

NodePtr PlayerTitle::currentPage() const {
    auto tabs = m_screen.at<ZUMultiPage>(tt::kTabs);
    if (!tabs) return nullptr;
    // A negative selected index counts as the first page.
    return tabs->getPageWithIndex(std::max(tabs->selectedPageIndex(), 0));
}

std::shared_ptr<ZUButton> PlayerTitle::showButton() const {
    NodePtr page = currentPage();
    return find<ZUButton>(page, tt::kShowTag);
}

// Pages count from 0 and kinds from 1, so page 2 asks for kind 3. The list has to be emptied first
// because reply parts are appended to it, and mark goes with it since it is an index into that
// list.
void PlayerTitle::onPageSelected(int tabs, int page) {
    titlemsg.clear();
    mark.reset();
    sendQuery(page + 1);
}

void PlayerTitle::onButton(int tag) {
    if (tag == tt::kWearTag)
        onWear();
    else if (tag == tt::kShowTag)
        onShowOrHide();
}

void PlayerTitle::onWear() {
    // mark counts from 1 and the vector from 0, so mark 4 means titlemsg[3]. No selection, or one
    // outside the list, sends nothing.
    if (!mark || *mark < 1 || static_cast<size_t>(*mark) > titlemsg.size()) return;
    const uint32_t id = titlemsg[static_cast<size_t>(*mark) - 1].idTitle;
    if (id == 0) return;
    Request(_MSG_MAGICINFO, MSG_MAGICS_SAVE_TITLE).u32(id).send();
}

// Despite its name, btnIsVisible is 0 while the title is shown and 1 while it is hidden. Until a
// reply has set it, a press does nothing.
void PlayerTitle::onShowOrHide() {
    auto button = showButton();
    if (!button) return;
    if (btnIsVisible == 0) {
        setButtonTitle(*button, "str6028");
        Request(_MSG_MAGICINFO, MSG_MAGICS_SHOW_TITLE).u8(1).send(false);
        // Set without waiting for the answer, because recvPlayerTitleShow reads this value to know
        // which way the switch went.
        btnIsVisible = 1;
    } else if (btnIsVisible == 1) {
        // A hero without a title has nothing to show, so the state stays hidden and no request
        // goes out.
        if (heroTitle().empty()) return;
        setButtonTitle(*button, "str6029");
        Request(_MSG_MAGICINFO, MSG_MAGICS_SHOW_TITLE).u8(0).send(false);
        btnIsVisible = 0;
    }
}

void PlayerTitle::onWndClose() {
    titlemsg.clear();
    mark.reset();
    // With no value, neither the button nor a show reply acts until a later message sets the state
    // again.
    btnIsVisible.reset();
}

// ---- the title list

void PlayerTitle::recvQueryPlayerTitle() {
    // Comes before the early returns, so that a missing or short reply also ends the wait.
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t n = s->readShort();
    // Read into a list of its own, so that records from a short part never reach titlemsg.
    std::vector<stTieleInfo> part;
    readRecords(*s, n, part);
    const uint32_t last = s->readByte();
    if (s->isShort()) return;  // a part cut short is dropped: its end is not known
    NodePtr page = currentPage();
    if (n == 0) {
        // The text stays on the page once added; the check keeps a repeated empty answer from
        // stacking a second one over it.
        if (page && !find(page, tt::kEmptyTag)) {
            auto empty = newLabel(L("str6070"), 15);
            empty->setAnchorPoint(ANCHOR_CENTER);
            empty->setPosition(page->getContentSize().width / 2, page->getContentSize().height / 2 + SY(30));
            page->addChild(empty, 2, tt::kEmptyTag);
        }
        return;
    }
    titlemsg.insert(titlemsg.end(), part.begin(), part.end());
    // A last byte of 0 means more parts follow. With parts of 20 and 5 titles, the first is only
    // stored and the second draws all 25.
    if (last == 0) return;
    if (page) drawTitles(*page);
}

void PlayerTitle::drawTitles(ZUNode& page) {
    auto box = find<ZUPageScrollBox>(&page, tt::kBoxTag);
    if (!box) return;
    // The whole list is drawn anew, so old cells must go first or they would stay under the new
    // ones.
    box->removeAllChildrenWithCleanup();
    box->setPageSize({SX(kListPageW), SY(kListPageH)});
    const int64_t pages = pageCountFor(static_cast<int64_t>(titlemsg.size()), tt::kPerPage);
    for (int64_t i = 1; i <= pages; ++i) {
        auto holder = ZUNode::node();
        holder->setContentSize({SX(kListPageW), SY(kListPageH)});
        holder->setPosition(SX(kListPageW * static_cast<double>(i - 1)), 0);
        // j is the index in the whole list, not within the page: page 3 covers 7 to 9, and with 7
        // titles it stops after 7.
        for (int64_t j = 3 * (i - 1) + 1; j <= 3 * i && static_cast<size_t>(j) <= titlemsg.size(); ++j) {
            const stTieleInfo& t = titlemsg[static_cast<size_t>(j) - 1];
            NodePtr cell = ZUFunction::getUiByZipAndId(tt::kWindowTag, tt::kCellNode);
            if (!cell) return;
            const int tag = static_cast<int>(j);
            if (auto drag = ZUTypeCast::castNodeToDragNode(cell)) {
                drag->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
                drag->setFrameVisibled(true);
            }
            const ZUSize size = cell->getContentSize();
            // The column within the page, from 0: cell 7 is at the left edge and cell 9 two cell
            // widths further.
            cell->setPosition(size.width * static_cast<double>((j - 1) % 3), 0);
            if (NodePtr frame = find(cell, 1))
                if (auto icon = ZUImage::imageWithFile(RES("Skill/" + std::to_string(t.idPhoto) + ".png"))) {
                    icon->setAnchorPoint(ANCHOR_CENTER);
                    icon->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                    frame->addChild(icon, 1, 1);
                }
            if (auto name = find<ZULabel>(cell, 2)) {
                name->setString("- " + t.szTitleName + " -");
                name->setColor(color_yellow);
            }
            auto button = ZUButton::button(ZUButton::EnumBtnTypeNormalImg);
            button->setContentSize(size);
            button->luaSetSelectorOnClicked(on<&PlayerTitle::onSelectTitle>());
            // The button covers the whole cell, and its tag is the list index that onSelectTitle
            // works with.
            cell->addChild(button, 3, tag);
            auto text = ParsedNode::getParsedNode(getNewLinStr(t.szDesignation, kDescriptionWidth), 0, F(11));
            text->setAnchorPoint({0.5, 1});
            text->setPosition(size.width / 2, SY(45));
            cell->addChild(text, 2, kDescriptionTag);
            // setCellFrame later finds the cell by this tag under the holder tagged i, so both
            // must keep counting from 1.
            holder->addChild(cell, 0, tag);
        }
        box->addChild(holder, 0, static_cast<int>(i));
    }
    // As wide as all the pages together, so that the last one can be scrolled to.
    box->setScrollContentSize({SX(kListPageW * static_cast<double>(pages)), SY(kListPageH)});
}

// The holder's number is j divided by three, rounded up: cell 3 gives 5 / 3 = 1 and cell 4 gives 6
// / 3 = 2. Nothing happens if the cell is not there.
void PlayerTitle::setCellFrame(int j, int frameType) {
    NodePtr page = currentPage();
    NodePtr box = find(page, tt::kBoxTag);
    NodePtr holder = find(box, (j + tt::kPerPage - 1) / tt::kPerPage);
    if (auto cell = find<ZUDragNode>(holder, j)) cell->setFrameType(frameType);
}

void PlayerTitle::onSelectTitle(int j) {
    // An empty mark never equals j, so the first selection passes; pressing the selected cell
    // again does nothing.
    if (mark == j) return;
    NodePtr page = currentPage();
    NodePtr box = find(page, tt::kBoxTag);
    NodePtr holder = find(box, (j + tt::kPerPage - 1) / tt::kPerPage);
    // The old cell gets its normal frame back while mark still names it, so at most one cell looks
    // selected.
    if (mark) setCellFrame(*mark, ZUDragNode::EnumFrameTypeListNormal);
    if (!holder) return;
    setCellFrame(j, ZUDragNode::EnumFrameTypeListSelect);
    mark = j;
}

// ---- the state of the worn title

void PlayerTitle::recvPlayerTitleInfo() {
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    s->readInt();  // the title id, not used
    const uint32_t hidden = s->readByte();
    if (s->isShort()) return;
    // Stored before the button is looked up, so the state is kept even when no window is open.
    btnIsVisible = static_cast<int>(hidden);
    auto button = showButton();
    if (!button) return;
    // Hidden also takes the title off the figure. The shown case changes only the button, since
    // this reply carries no icon to draw.
    if (hidden == 1) {
        setButtonTitle(*button, "str6028");
        removeFigureTitle();
    } else if (hidden == 0 && !heroTitle().empty()) {
        setButtonTitle(*button, "str6029");
    }
}

// The reply does not say whether the title was shown or hidden, so that comes from btnIsVisible
// and the name from the hero. With no state set, the figure is left as it is.
void PlayerTitle::recvPlayerTitleShow() {
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const uint32_t icon = s->readInt();
    if (s->isShort() || !getScroleMapobj()) return;
    if (btnIsVisible == 1) {
        removeFigureTitle();
    } else if (btnIsVisible == 0) {
        if (heroTitle().empty()) return;
        putFigureTitle(icon, heroTitle());
    }
}

// Takes the name from the message itself instead of asking the hero. A title marked hidden draws
// nothing, and btnIsVisible is not touched.
void PlayerTitle::recvLoginPlayerTitle() {
    CLOSE_WAIT();
    LuaData* data = LuaData::getSingleton();
    ZUDataTransStream* s = data ? data->getDataTransStream() : nullptr;
    if (!s) return;
    const std::string name = s->readText();
    const uint32_t hidden = s->readByte();
    const uint32_t icon = s->readInt();
    if (s->isShort()) return;
    if (hidden == 0) putFigureTitle(icon, name);
}

void PlayerTitle::recvPlayerTitleName() {
    CLOSE_WAIT();
    ZUDataTransStream* s = RECV();
    if (!s) return;
    const uint32_t sub = readSubAction(*s);
    if (s->isShort()) return;
    // _MSG_NAME carries other sub-actions as well; those are reported as not handled before any
    // field of this one is read.
    if (sub != NAMEACT_USER_DESIGNATION) {
        subActionNotHandled();
        return;
    }
    const std::string name = s->readText();
    const uint32_t icon = s->readInt();
    if (s->isShort()) return;  // read whole before anything changes
    // Marked as hidden so that the call below takes its show branch: with the window open and a
    // title on the hero, the button gets "str6029", the show request goes out and the state
    // becomes 0.
    btnIsVisible = 1;
    onShowOrHide();
    // Draws the name and icon from this message at once, without waiting for the answer to the
    // show request.
    putFigureTitle(icon, name);
}

// ---- the face

void showPlayerTitleWnd() {
    // Does nothing while the module is not loaded.
    if (auto* m = module()) m->showPlayerTitleWnd();
}
