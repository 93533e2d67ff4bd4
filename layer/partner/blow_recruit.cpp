/*
 * Runs the partner window with its three tabs: the player's own partners with the three battle
 * places, the recruit list, and the generals. Loading connects the server's replies and two named
 * host entries to the module; opening the window builds the first page, sets its places by hero
 * level and then fills it from the hero's partners and the map's line-up. The page's buttons carry
 * a partner's position in their tags, and the handlers look the partner up again from it and send
 * a line-up request. They do not redraw anything themselves: the page changes when
 * refreshPartnerInfo runs again. What the module remembers about a window is cleared when it
 * closes, unless a newer one already stands.
 */
#include "layer/partner/blow_recruit.h"

#include "host/game/state.h"
#include "host/host.h"
#include "host/kit/dialogs.h"
#include "host/kit/layout.h"
#include "host/kit/role.h"
#include "host/net/message_center.h"
#include "host/net/routing.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/hud/hud.h"
#include "layer/partner/generals.h"
#include "layer/partner/partner_parts.h"

#include <array>
#include <string>

LAYER_MODULE(BlowRecruit);

namespace {

// Can be null, so the callers test it before use.
BlowRecruit* module() { return layerModule<BlowRecruit>(); }

constexpr const char* kTitleImage = "img/titile31.png";
constexpr const char* kTabImages[3] = {"img/new00089.png", "img/new00136.png", "1.7/wenzi/new00895.pn"};
constexpr const char* kOwnBackground = "img/new00079.png";
constexpr const char* kHeadingImages[2] = {"img/new00077.png", "img/new00078.png"};
constexpr const char* kListUpImage = "img/new00084.png";
constexpr const char* kListDownImage = "img/new00092.png";
constexpr const char* kLockedPlaceImage = "img/new00137.png";
constexpr const char* kOpenPlaceImage = "img/new00081.png";
constexpr const char* kRowFaceImage = "img/new00090.png";
constexpr const char* kFightImage = "img/new00093.png";
constexpr const char* kPlaceholderImage = "img/new00087.png";
constexpr const char* kRestImage = "img/new00187.png";
constexpr const char* kRestPressedImage = "img/new00188.png";
constexpr const char* kViewImage = "img/new00657.png";
constexpr const char* kViewPressedImage = "img/new00658.png";
constexpr const char* kNoPlaceKey = "str3043";
constexpr const char* kNoGeneralsKey = "str6194";
// A client version below this is turned away from the generals tab with a message.
constexpr int kGeneralsVersion = 1000;
constexpr int kGeneralsPage = 2;
constexpr double kFaceScale = 0.6;
// Positions of battle places 1 to 3 on the page, in design units; the middle one stands lower than
// the outer two.
constexpr ZUPoint kPlaceAt[3] = {{217, 63}, {292, 10}, {367, 63}};
constexpr ZUSize kPlaceSize{70, 110};  // the place picture, design units
constexpr double kFigureRaise = 20;    // the figure stands this far above the place's foot
// The rest and view buttons hang at this height on the figure, one to the left and one to the
// right of its middle by kFigureButtonsDx.
constexpr double kFigureButtonsY = 140;
constexpr double kFigureButtonsDx = 25;

// The hero levels from which battle places 1, 2 and 3 are open, and the labels over a locked
// place 2 and 3 once place 1 is open.
constexpr int kPlaceOpensAt[3] = {14, 70, 100};
// Place 1 needs no text: it is locked only below level 14, where no label is drawn at all.
constexpr const char* kPlaceLockedKeys[3] = {nullptr, "str3041", "str3042"};

// Without a hero the level is 0, which is below every threshold, so all places count as locked.
int heroLevel() {
    const Hero* hero = Hero::getSingleton();
    return hero ? hero->getLeval() : 0;
}

// Null while there is no map; the callers then treat every partner as resting or do nothing.
const FormationInfo* formation() {
    const MapLayer* map = MapLayer::getSingleton();
    return map ? map->getFormationInfo() : nullptr;
}

// The battle place (1 to 3) a role stands on; 0 when none or no line-up.
int battlePlaceOf(const FormationInfo* lineUp, uint32_t id) {
    if (!lineUp) return 0;
    for (int j = 1; j <= 3; ++j)
        if (lineUp->posInfo[static_cast<size_t>(j - 1)].idRole == id) return j;
    return 0;
}

// Can return null, so each caller tests the result before placing it.
std::shared_ptr<ZUImage> image(const std::string& path, int tag) {
    auto img = ZUImage::imageWithFile(path);
    if (img) img->setTag(tag);
    return img;
}

// A null pressed picture, or one whose path does not resolve, leaves the button with its normal
// picture alone.
std::shared_ptr<ZUButton> imageButton(const char* image, const char* pressed, double w, double h, int tag) {
    auto b = pictureButton(image, w, h, tag);
    if (pressed)
        if (const std::string p = RES(pressed); !p.empty()) b->setSelectedImage(p);
    return b;
}

}  // namespace

// ---- loading

void BlowRecruit::load() {
    LAYER_NAME_IN(EUDEMONSHOW_RECRUIT_PARTNER_LIST, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_RECRUIT_PARTNER, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_TRAIN_INFO, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_TRAIN_EUDEMONTYPE, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_RECRUIT_PARTNER_LIST_END, _MSG_EUDEMONINFO);
    LAYER_NAME_IN(EUDEMONSHOW_SHOW_EUDEMONTYPE, _MSG_EUDEMONINFO);
    // The replies are connected only if the data object exists at load time; nothing here tries
    // again later.
    if (LuaData* data = LuaData::getSingleton()) {
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvRecruitListBegin>(),
                                       LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST);
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvRecruitListEnd>(),
                                       LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END);
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvRefreshRecruitList>(),
                                       LuaData_EUDEMONSHOW_RECRUIT_PARTNER);
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvRefreshRecruitInfo>(),
                                       LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE);
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvTrainInfo>(), LuaData_EUDEMONSHOW_TRAIN_INFO);
        data->luaSetSelectorOnRecvData(on<&BlowRecruit::recvTrainEudEmontype>(),
                                       LuaData_EUDEMONSHOW_TRAIN_EUDEMONTYPE);
    }
    // Makes two functions callable by name through the host. The first goes through the free
    // function, which does nothing when the module is absent.
    if (Host* host = Host::current()) {
        host->registerEntry("BlowRecruit_refresh", [] { BlowRecruit_refreshPartnerInfo(); });
        host->registerEntry("BlowRecruit_breakToFirst", entry<&BlowRecruit::breakToFirst>());
    }
}

// ---- the window

std::shared_ptr<ZUWindow> BlowRecruit::initControl() {
    auto wnd = ZUWindow::window();
    wnd->setTag(kPartnerWndTag);
    wnd->setContentSize({SX(480), SY(320)});
    auto multipage = ZUMultiPage::pageWithType(1);  // the large tabs
    multipage->setContentSize({SX(480), SY(320)});
    for (int i = 0; i < 3; ++i) {
        auto page = ZUNode::node();
        // Page tags start at 1 while page indexes start at 0, so the page at index 0 has tag 1.
        page->setTag(i + 1);
        page->setContentSize({SX(480), SY(320)});
        multipage->addPage(page);
        // A tab whose picture does not resolve is still added, just without a title picture, so
        // the page indexes stay as the handler expects them.
        if (const std::string tab = RES(kTabImages[i]); !tab.empty()) multipage->setTitleAtPage(i, tab);
    }
    wnd->addChild(multipage, 0, kPagesTag);
    // The host's window close button, as a control the guide can point at.
    wnd->setCloseButtonVisibled(false);
    // The handler captures nothing and looks the module up when clicked, so it holds no pointer
    // that could outlive the module.
    auto close = newCloseButton(kCloseTag, [](int) {
        if (auto* m = module()) m->m_screen.close();
    });
    // Anchored by its top right corner, which is put on the top right corner of the window.
    close->setAnchorPoint({1, 1});
    close->setPosition(SX(480), SY(320));
    wnd->addChild(close, 1, kCloseTag);
    return wnd;
}

std::shared_ptr<ZUWindow> BlowRecruit::initTitledControl() {
    auto wnd = initControl();
    if (auto title = image(kTitleImage, kTitleTag)) {
        title->setPosition(SX(20), SY(290));
        wnd->addChild(title, 2, kTitleTag);
    }
    return wnd;
}

void BlowRecruit::showBlowRecruitWnd() {
    // The page is built and filled only when the open succeeds; the wait indicator below is ended
    // either way.
    if (m_screen.open<&BlowRecruit::initTitledControl, &BlowRecruit::releaseControl>()) {
        if (auto multipage = m_screen.at<ZUMultiPage>(kPages)) {
            multipage->selectPageWithIndex(0);  // the window opens on page 0, before its handler
            multipage->luaSetSelectorOnPageSelected(on<&BlowRecruit::onClickedMultipage>());
            // The content tag marks a page that is already built, so its controls are not added
            // twice.
            if (NodePtr page0 = multipage->getPageWithIndex(0); page0 && !find(page0, kContentTag))
                buildOwnPartnerPage(page0);
            // The gates come after the build, since they look the place pictures up, and are set
            // once for a window: a second call would add another label over a locked place. The
            // refresh that follows empties only open places, so the labels survive it.
            setPlaceGates();
            refreshPartnerInfo();
        }
    }
    CLOSE_WAIT();
}

void BlowRecruit::showBlowRecruitWnd1() {
    showBlowRecruitWnd();
    // This selection is made after the page handler is connected, unlike the one to page 0 during
    // opening.
    if (auto multipage = m_screen.at<ZUMultiPage>(kPages)) multipage->selectPageWithIndex(1);
}

void BlowRecruit::onClickedMultipage(int, int pageIndex) {
    // The own-partner content is hidden while the recruit tab is selected and shown for the other
    // tabs.
    if (NodePtr own = m_screen.at(kOwnPage)) own->setIsVisible(pageIndex != 1);
    switch (pageIndex) {
        case 0: pageZeroSelected(); return;
        case 1:
            m_openMultipageTag = 1;
            // Despite its name, m_isFirst set means the list has already been asked for. It keeps
            // the request to one for each window; wndCloss clears it.
            if (!m_isFirst) sendHotePartnerList();
            m_isFirst = true;
            return;
        case kGeneralsPage:
            if (CLIENT_VERSION() < kGeneralsVersion) {
                // An empty value means no tab has been noted yet, so the way back leads to page 0.
                // A stored 0 counts as set and is left alone.
                if (!m_openMultipageTag) m_openMultipageTag = 0;
                showMessage(L(kNoGeneralsKey));
                // Puts the player back on the tab noted last: coming from the recruit tab,
                // m_openMultipageTag is 1 and page 1 is selected again.
                if (auto multipage = m_screen.at<ZUMultiPage>(kPages)) multipage->selectPageWithIndex(*m_openMultipageTag);
                return;
            }
            // m_openMultipageTag is not changed here, so it goes on naming the last of the first
            // two tabs.
            BlowRecruit7_sendGreatSoldierMsg();
            return;
        default: return;
    }
}

// Does the work of selecting page 0 without moving the multipage itself: the content is made
// visible again and the same steps run as for a click on the tab.
void BlowRecruit::breakToFirst() {
    if (NodePtr own = m_screen.at(kOwnPage)) own->setIsVisible(true);
    pageZeroSelected();
}

void BlowRecruit::pageZeroSelected() {
    m_openMultipageTag = 0;
    GuidePoint_LuaAddCount(GUIDE_TYPE_BlowRecruit, 5);
    auto multipage = m_screen.at<ZUMultiPage>(kPages);
    // The page is filled again only while the multipage reports its first selection. Later visits
    // keep what is drawn until refreshPartnerInfo is called from elsewhere.
    if (multipage && multipage->isPageFirstTimeSelected(0)) refreshPartnerInfo();
}

void BlowRecruit::releaseControl() {
    if (m_screen.isOpen()) return;  // a window opened since stands: the one that closed was an older one
    GuidePoint_EndGuide(GUIDE_TYPE_BlowRecruit);
    BlowRecruit7_releaseControl();
    wndCloss();
}

// Brings the module back to its state before any window. Clearing m_isFirst lets the next window
// ask for the recruit list again, and the emptied m_openMultipageTag makes page 0 the way back.
void BlowRecruit::wndCloss() {
    m_stHotelPartnerList.clear();
    m_stEudemonTrainInfo.reset();
    m_typeTrain.reset();
    m_curPartnerIndex.reset();
    m_isFirst = false;
    m_openMultipageTag.reset();
}

// ---- the own-partner page

void BlowRecruit::buildOwnPartnerPage(const NodePtr& page) {
    // All parts of the page hang on this panel, stacked as background 0, places 1 and list panel
    // 2. Its tag is what showBlowRecruitWnd tests to see whether the page is built.
    auto content = newPanel(kContentTag, 480, 320, ZUDragNode::EnumFrameTypeNone);
    content->setFrameVisibled(false);
    page->addChild(content, 0, kContentTag);
    if (auto bg = image(kOwnBackground, kOwnBackgroundTag)) {
        bg->setAnchorPoint({0.5, 0.5});
        bg->setPosition(SX(240), SY(160));
        content->addChild(bg, 0, kOwnBackgroundTag);
    }
    // Every place starts with the locked picture; setPlaceGates swaps it for those the hero's
    // level has opened.
    for (int k = 0; k < 3; ++k)
        if (auto place = image(kLockedPlaceImage, kPlaceTags[k])) {
            place->setContentSize({SX(kPlaceSize.width), SY(kPlaceSize.height)});
            place->setPosition(SX(kPlaceAt[k].x), SY(kPlaceAt[k].y));
            content->addChild(place, 1, kPlaceTags[k]);
        }

    auto panel = newPanel(kListPanelTag, 210, 274, ZUDragNode::EnumFrameTypeTip2);
    panel->setPosition(SX(5), SY(23));
    content->addChild(panel, 2, kListPanelTag);  // above the places
    // The two headings take tags 3 and 4 and stand at x 15 and 105.
    for (int k = 0; k < 2; ++k)
        if (auto heading = image(kHeadingImages[k], 3 + k)) {
            heading->setPosition(SX(15 + 90 * k), SY(245));
            panel->addChild(heading, 0, 3 + k);
        }
    // The list is 200 high and its rows are 50, so four rows are in view at a time.
    auto list = ZUListBox::boxWithWidthHeight(SX(179), SY(200));
    list->setPosition(SX(15), SY(37));
    list->luaSetSelectorOnItemSelected(on<&BlowRecruit::onListItemSelected>());
    list->luaSetSelectorOnItemUnselected(on<&BlowRecruit::onListItemUnselected>());
    panel->addChild(list, 0, kListTag);
    auto up = imageButton(kListUpImage, nullptr, 30, 22, kListUpTag);
    up->setPosition(SX(165), SY(245));
    up->luaSetSelectorOnClicked(on<&BlowRecruit::onListUp>());
    panel->addChild(up, 0, kListUpTag);
    auto down = imageButton(kListDownImage, nullptr, 30, 22, kListDownTag);
    down->setPosition(SX(165), SY(10));
    down->luaSetSelectorOnClicked(on<&BlowRecruit::onListDown>());
    panel->addChild(down, 0, kListDownTag);
}

void BlowRecruit::setPlaceGates() {
    NodePtr content = m_screen.at(kOwnPage);
    if (!content) return;
    const int level = heroLevel();
    for (int k = 0; k < 3; ++k) {
        auto place = find<ZUImage>(content, kPlaceTags[k]);
        if (!place) continue;
        // The threshold itself counts as open. At level 70 places 1 and 2 are open and place 3
        // gets the label from str3042; at level 13 all three stay locked with no label.
        if (level >= kPlaceOpensAt[k]) {
            if (const std::string open = RES(kOpenPlaceImage); !open.empty()) place->setImage(open);
            continue;
        }
        // Below level 14 every place is locked without a word; later the locked ones say when
        // they open.
        if (level < kPlaceOpensAt[0] || !kPlaceLockedKeys[k]) continue;
        auto label = newLabel(L(kPlaceLockedKeys[k]), 15);
        label->setColor(getColorRed());
        // Anchored at its bottom middle and put on the picture's upper edge, so the text stands
        // above the place and not over it.
        label->setAnchorPoint({0.5, 0});
        label->setPosition(place->getContentSize().width / 2, place->getContentSize().height);
        place->addChild(label, 0, kPlaceLabelTag);
    }
}

// Draws the page again from the current data: partners on a battle place become figures, the
// others list rows. It can be called at any time, since it returns at once when the page is not
// there.
void BlowRecruit::refreshPartnerInfo() {
    NodePtr content = m_screen.at(kOwnPage);
    if (!content) return;
    const FormationInfo* lineUp = formation();
    const int level = heroLevel();
    std::array<NodePtr, 3> places;
    for (int k = 0; k < 3; ++k) {
        places[static_cast<size_t>(k)] = find(content, kPlaceTags[k]);
        // Only open places are emptied. A locked one keeps its child, the label that says when it
        // opens.
        if (places[static_cast<size_t>(k)] && level >= kPlaceOpensAt[k])
            places[static_cast<size_t>(k)]->removeAllChildrenWithCleanup();
    }
    auto list = m_screen.at<ZUListBox>(kPartnerList);
    if (list) list->removeAllItems();

    const Hero* hero = Hero::getSingleton();
    // Goes up with each partner put on a place, in the order of the hero's partners and not of the
    // places. If the partner at position 2 stands on place 3 and the one at position 5 on place 1,
    // they get kViewButtonFirst and the tag after it.
    int viewTag = kViewButtonFirst;
    for (int i = 0; hero && i < hero->partnerSize(); ++i) {
        const PartnerInfo* partner = hero->getPartnerWithPos(i);
        if (!partner) continue;
        // Without a line-up this is 0 for everyone, so all partners go to the list.
        const int place = battlePlaceOf(lineUp, partner->nID);
        if (place == 0) {
            if (list) addListRow(*list, *partner, i);
        } else if (NodePtr picture = places[static_cast<size_t>(place - 1)]) {
            addFigure(picture, *partner, i, viewTag++);
        }
    }
    if (!list) return;
    // Fills a short list up to kListRowsShown with picture rows. The start is taken once, before
    // any are added: with two partners listed, placeholders 3 and onwards follow, and a list that
    // is long enough gets none.
    for (int row = list->itemCount() + 1; row <= kListRowsShown; ++row) {
        auto placeholder = newListRow(179, 50, kPlaceholderBase + row);
        if (auto picture = image(kPlaceholderImage, 1)) {
            picture->setAnchorPoint({0.5, 0.5});
            picture->setPosition(SX(179) / 2, SY(50) / 2);
            placeholder->addChild(picture, 0, 1);
        }
        list->addItem(placeholder);
    }
}

void BlowRecruit::addListRow(ZUListBox& list, const PartnerInfo& partner, int position) {
    // The row's tag is the partner's position, which onListItemSelected receives as itemTag and
    // uses to find the partner.
    auto row = newListRow(179, 50, position);
    std::shared_ptr<ZUImage> face = image(kRowFaceImage, 2);
    // The partner's own face takes the place of the general row picture when its file resolves;
    // otherwise the general one stays, unscaled.
    if (const std::string path = RES("faceicon/" + std::to_string(partner.nFacePhoto) + ".jp"); !path.empty()) {
        // The general picture may have failed to load, so a bare image node is made to carry the
        // face.
        if (!face) face = makeNode<ZUImage>();
        face->setImage(path);
        face->setScale(kFaceScale);
    }
    if (face) {
        face->setPosition(SX(5), SY(5));
        row->addChild(face, 0, 2);
    }
    addLabel(*row, partner.strName, 12, 55, 28, std::nullopt, 3);
    addLabel(*row, "LV." + std::to_string(partner.usLevel), 12, 55, 8, std::nullopt, 4);
    // onFightBtn takes the base off the tag again to get the position.
    auto fight = imageButton(kFightImage, nullptr, 36, 36, kFightButtonBase + position);
    fight->setPosition(SX(138), SY(7));
    fight->luaSetSelectorOnClicked(on<&BlowRecruit::onFightBtn>());
    row->addChild(fight, 0, kFightButtonBase + position);
    list.addItem(row);
}

// Puts a partner's figure on its place, with a touch area over it and two buttons. All of them are
// children of the figure, so emptying the place in refreshPartnerInfo removes them together.
void BlowRecruit::addFigure(const NodePtr& place, const PartnerInfo& partner, int position, int viewTag) {
    auto figure = ZURoleNode::nodeWithRole(MapObject::newMapObject(partner.dwLookFace));
    // Without a figure there is nothing to hang the controls on, so the place stays empty.
    if (!figure) return;
    figure->setAnchorPoint({0.5, 0});
    figure->setPosition(place->getContentSize().width / 2, SY(kFigureRaise));
    place->addChild(figure, 0, kFigureTag);
    const double w = figure->getContentSize().width;

    // Covers the whole figure at order 0; the rest and view buttons are added at order 1 so that
    // they lie above it.
    auto touch = newTouchArea(0, 0, kFigureButtonBase + position, on<&BlowRecruit::onFigureBtn>());
    touch->setContentSize(figure->getContentSize());
    figure->addChild(touch, 0, kFigureButtonBase + position);

    auto rest = imageButton(kRestImage, kRestPressedImage, 36, 36, kRestButtonBase + position);
    rest->setAnchorPoint({0.5, 0});
    rest->setPosition(w / 2 - SX(kFigureButtonsDx), SY(kFigureButtonsY));
    rest->luaSetSelectorOnClicked(on<&BlowRecruit::onRestBtn>());
    figure->addChild(rest, 1, kRestButtonBase + position);

    // Unlike the other controls, this tag is the running number from refreshPartnerInfo and holds
    // no partner position.
    auto view = imageButton(kViewImage, kViewPressedImage, 36, 36, viewTag);
    view->setAnchorPoint({0.5, 0});
    view->setPosition(w / 2 + SX(kFigureButtonsDx), SY(kFigureButtonsY));
    view->luaSetSelectorOnClicked(on<&BlowRecruit::onViewBtn>());
    figure->addChild(view, 1, viewTag);
}

// ---- the own-partner page's controls

void BlowRecruit::sendFormation(uint32_t partnerId, int place) {
    Request(_MSG_USERINFO, USERINFO_FORMATION).u32(partnerId).u8(static_cast<uint32_t>(place)).send();
}

void BlowRecruit::onFightBtn(int tag) {
    const Hero* hero = Hero::getSingleton();
    const PartnerInfo* partner = hero ? hero->getPartnerWithPos(tag - kFightButtonBase) : nullptr;
    const FormationInfo* lineUp = formation();
    // With no partner at that position or no line-up the click is dropped without a message.
    if (!partner || !lineUp) return;
    for (int j = 1; j <= 3; ++j) {
        // An idRole of 1 is taken as the mark of a free place, so the partner goes to the
        // lowest-numbered place that has it. With places 1 and 2 occupied and 3 free, the request
        // names place 3.
        if (lineUp->posInfo[static_cast<size_t>(j - 1)].idRole != 1) continue;
        // The guide step is counted only when the partner goes to place 1.
        if (j == 1) GuidePoint_LuaAddCount(GUIDE_TYPE_BlowRecruit, 6);
        sendFormation(partner->nID, j);
        return;
    }
    // Reached only when none of the three places is free.
    showMessage(L(kNoPlaceKey));
}

void BlowRecruit::onRestBtn(int tag) {
    const Hero* hero = Hero::getSingleton();
    if (const PartnerInfo* partner = hero ? hero->getPartnerWithPos(tag - kRestButtonBase) : nullptr)
        sendFormation(partner->nID, 0);
}

void BlowRecruit::onFigureBtn(int tag) {
    const Hero* hero = Hero::getSingleton();
    if (const PartnerInfo* partner = hero ? hero->getPartnerWithPos(tag - kFigureButtonBase) : nullptr)
        showPartnerInfoPopup(partnerInfoText(*partner), 0);
}

void BlowRecruit::onViewBtn(int tag) {
    // The tag is handed on unchanged, so the main interface gets the view button's number and not
    // a partner position.
    if (auto main = getMainInterface()) main->onClickHero(tag);
}

void BlowRecruit::onListItemSelected(int, int itemTag, int index) {
    // The highlight is set before the tag is looked at, so a row without a partner is marked too.
    if (auto list = m_screen.at<ZUListBox>(kPartnerList))
        if (auto row = ZUTypeCast::castNodeToDragNode(list->getItemAtIndex(index)))
            row->setFrameType(ZUDragNode::EnumFrameTypeListSelect);
    // A negative tag stands for no partner, so no popup follows.
    if (itemTag < 0) return;
    const Hero* hero = Hero::getSingleton();
    if (const PartnerInfo* partner = hero ? hero->getPartnerWithPos(itemTag) : nullptr)
        showPartnerInfoPopup(partnerInfoText(*partner), 0);
}

// Undoes the highlight that onListItemSelected set; the two rely on each other to keep one row
// marked.
void BlowRecruit::onListItemUnselected(int, int, int index) {
    if (auto list = m_screen.at<ZUListBox>(kPartnerList))
        if (auto row = ZUTypeCast::castNodeToDragNode(list->getItemAtIndex(index)))
            row->setFrameType(ZUDragNode::EnumFrameTypeListNormal);
}

void BlowRecruit::onListUp() { scrollPartnerList(1); }

void BlowRecruit::onListDown() { scrollPartnerList(-1); }

// Moves the list's offset by its height, with no bound: up adds it, down takes it away.
void BlowRecruit::scrollPartnerList(int direction) {
    if (auto list = m_screen.at<ZUListBox>(kPartnerList)) {
        ZUPoint at = list->getOffset();
        // One step is the full height of the list: with 200 design units and rows of 50, a click
        // moves it by four rows.
        at.y += direction * list->getContentSize().height;
        list->setOffset(at);
    }
}

// ---- the face

void BlowRecruit_showBlowRecruitWnd() {
    if (auto* m = module()) m->showBlowRecruitWnd();
}

void BlowRecruit_showBlowRecruitWnd1() {
    if (auto* m = module()) m->showBlowRecruitWnd1();
}

// The face of the redraw for callers outside the class, and the target of the host entry
// registered in load.
void BlowRecruit_refreshPartnerInfo() {
    if (auto* m = module()) m->refreshPartnerInfo();
}
