/*
 * Runs the hunt's hub window: asks the server for its data, builds the two-tab frame and fills
 * each tab with the root node of another module. Control passes through replies: the hunt info
 * opens the window, whose building asks for the featured rewards, and that answer fills the hunt
 * page. The exchange page is built on its first visit and refreshed on later ones. The featured
 * rewards are kept here and read by the hunt page, so a new list means a new page. Closing the
 * window clears this state and releases the page modules in turn.
 */
#include "host/game/table_parser.h"
#include "host/host.h"
#include "host/kit/item_tip.h"
#include "host/kit/navigation.h"
#include "host/kit/widgets.h"
#include "layer/framework/base_package.h"
#include "layer/framework/commands.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"
#include "layer/framework/parted_list.h"
#include "layer/framework/screen.h"
#include "layer/framework/text_functions.h"
#include "layer/framework/window_parts.h"
#include "layer/guide/guide.h"
#include "layer/lottery/lottery.h"
#include "layer/shop/shop.h"
#include "layer/treasurehunt/hunt.h"
#include "layer/treasurehunt/hunt_parts.h"

LAYER_MODULE_NAMED(TreasureHuntModule, "TreasureHunt");

namespace {

TreasureHuntModule* hub() { return layerModule<TreasureHuntModule>(); }

// Each tab's page node carries its own tag, while the content a module builds hangs below it under
// tag 1. The presence of that child is what tells a built page from an empty one.
constexpr int kTabsTag = 1, kHuntPageTag = 500, kExchangePageTag = 1000, kContentTag = 1;
constexpr TagPath kTabs{"1"};
constexpr TagPath kEventsPopup{"5918-5932-10111-5999"};
constexpr int kMorePanelTag = 190, kMoreListTag = 192, kMoreCloseTag = 99;

NodePtr pageNode(const std::shared_ptr<ZUMultiPage>& tabs, int index) {
    // Index 0 is the hunt page, and any other index gives the exchange page.
    if (!tabs) return nullptr;
    return tabs->getPageWithTag(index == 0 ? kHuntPageTag : kExchangePageTag);
}

}  // namespace

void TreasureHunt::sendHuntWndReq() {
    if (auto* m = hub()) m->sendHuntWndReq();
}
void TreasureHunt::recvRoleInfo(ZUDataTransStream& s) {
    if (auto* m = hub()) m->recvRoleInfo(s);
    else CLOSE_WAIT();
}
const std::vector<stPartnerInfo>& TreasureHunt::getRoleInfo() {
    // The result is a reference, so the empty list for a module that isn't there must outlive the
    // call.
    static const std::vector<stPartnerInfo> none;
    auto* m = hub();
    return m ? m->getRoleInfo() : none;
}
void TreasureHunt::recvMoreRewardInfo(ZUDataTransStream& s) {
    if (auto* m = hub()) m->recvMoreRewardInfo(s);
    else CLOSE_WAIT();
}
void TreasureHunt1::onClikcRoleBtn(int tag) {
    if (auto* m = layerModule<TreasureHunt1Module>()) m->onClikcRoleBtn(tag);
}

void TreasureHuntModule::load() {
    if (Host* host = Host::current()) host->registerEntry("TreasureHunt_sendHuntWndReq", entry<&TreasureHuntModule::sendHuntWndReq>());
}

// Sends the requests but opens nothing itself: the window appears when recvHuntWndInfo has read
// the hunt info. The events popup is taken down first.
void TreasureHuntModule::sendHuntWndReq() {
    if (NodePtr popup = uiFind(kEventsPopup)) popup->removeFromParentAndCleanup(true);
    Request(_MSG_USERINFO, USERINFO_PUSH_UNLOCK).u16(UNLOCK_TYPE_CHIBI_TREASURE).send(false);
    Request(_MSG_COPYAWARD, EVENTAWARD_TREASURE_INFO).send();
    sendExchangeShopList(EXCHANGE_TYPE_HUNT_TREASURE);
}

void TreasureHuntModule::showTreasureHuntWnd() { m_screen.open<&TreasureHuntModule::initControl, &TreasureHuntModule::releaseControl>(); }

void TreasureHuntModule::sendMoreRewardMsg() { sendExchangeShopShowMore(EXCHANGE_TYPE_HUNT_TREASURE, true); }

// Builds the frame with two empty pages. The rewards are requested here because their reply is
// what calls init and so fills page 0.
std::shared_ptr<ZUWindow> TreasureHuntModule::initControl() {
    sendMoreRewardMsg();
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(kHuntWndTag);
    wnd->setPosition(0, 0);
    if (const std::string& image = RES("1.6/treasure/new00887.png"); !image.empty()) wnd->setTitleWithImage(image);
    auto tabs = ZUMultiPage::pageWithType(1);
    tabs->setContentSize({SX(480), SY(320)});
    const std::pair<int, const char*> pages[] = {{kHuntPageTag, "1.6/treasure/new00889.png"},
                                                 {kExchangePageTag, "1.6/treasure/new00885.png"}};
    for (const auto& [tag, title] : pages) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(320)});
        page->setTag(tag);
        tabs->addPage(page);
        // Titles go by index, and the page just added is the last one.
        if (const std::string& image = RES(title); !image.empty()) tabs->setTitleAtPage(tabs->pageCount() - 1, image);
    }
    wnd->addChild(tabs, 0, kTabsTag);
    return wnd;
}

// Builds the page's nodes, hangs them under the tab, then fills them. It runs again for each
// featured list received while the window is open.
void TreasureHuntModule::buildHuntPage(const NodePtr& page) {
    auto* p = layerModule<TreasureHunt1Module>();
    if (!p || !page) return;
    NodePtr root = p->initControl();
    if (!root) return;
    root->setPosition(0, 0);
    // A later prize list builds the page afresh in place of the one standing.
    page->removeChildByTag(kContentTag, true);
    // The root has to hang in the window before init runs: setEmoney and setKey look the page up
    // from the window down and would find nothing to write to.
    page->addChild(root, 0, kContentTag);
    p->init(root);
    p->updataButton(root);
}

// Does nothing when the window is closed, so a late reward list can't build a page without a hub.
void TreasureHuntModule::init() {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    if (!tabs) return;
    tabs->luaSetSelectorOnPageSelected(on<&TreasureHuntModule::onClickedMultiPage>());
    buildHuntPage(pageNode(tabs, 0));
}

void TreasureHuntModule::onClickedMultiPage(int, int index) {
    auto tabs = m_screen.find<ZUMultiPage>(kTabs);
    NodePtr page = pageNode(tabs, index);
    if (!page) return;
    auto* hunt = layerModule<TreasureHunt1Module>();
    // A page with content is only brought up to date, since gold, keys and lamps may have changed
    // while the other tab was in front.
    if (page->getChildByTag(kContentTag)) {
        if (index == 0) {
            if (!hunt) return;
            hunt->setEmoney();
            hunt->setKey();
            hunt->updateNumberQXD();
        } else if (auto* exchange = layerModule<TreasureHunt2Module>()) {
            exchange->refreshShopInfo();
            exchange->updataButton();
        }
        return;
    }
    if (index == 0) buildHuntPage(page);
    else buildExchangePage(page);
}

// The caller has checked that the page is empty, so no old content is removed here. As with the
// hunt page, the root is attached before the exchange module fills it.
void TreasureHuntModule::buildExchangePage(const NodePtr& page) {
    auto* exchange = layerModule<TreasureHunt2Module>();
    NodePtr root = exchange ? exchange->initControl() : nullptr;
    if (!root) return;
    root->setPosition(0, 0);
    page->addChild(root, 0, kContentTag);
    exchange->init(root);
    exchange->updataButton();
    exchange->seExchangeShopInfo();
    exchange->seExchangeShopRoleInfo();
    exchange->setBulbNum();
}

// Runs when the hub closes. The lists go first, then each module drops its own state; the hunt
// page's release also sends the close message to the server.
void TreasureHuntModule::releaseControl() {
    m_roleInfo.clear();
    m_MoreRewardInfo.clear();
    if (auto* p = layerModule<TreasureHunt1Module>()) p->releaseControl();
    if (auto* exchange = layerModule<TreasureHunt2Module>()) exchange->releaseControl();
    auto* bag = layerModule<TreasureHunt3Module>();
    if (bag) bag->releaseControl();
    WingsShop::releaseControl();
    if (bag && bag->getBagItemNum() > 0) showMessage(L("str9290"));
    GuidePoint_Hunt_clear();
}

void TreasureHuntModule::recvMoreRewardInfo(ZUDataTransStream& s) {
    CLOSE_WAIT();
    const uint32_t type = s.readByte();
    if (s.isShort()) return;
    // One reply serves several shops and its leading type byte names the one meant. That byte is
    // already consumed, so the other readers start at the count.
    if (type == EXCHANGE_TYPE_BORROW_ARROW) {
        LotteryBoat::recvMoreRewardInfo(s);
        return;
    }
    if (type == EXCHANGE_TYPE_CELADON) {
        knock_jif_Info(s);
        return;
    }
    if (type != EXCHANGE_TYPE_HUNT_TREASURE) return;
    // The whole list is read before anything changes: a cut reply keeps what it really holds.
    std::vector<stMoreRewardInfo> list;
    const uint32_t count = s.readByte();
    if (s.isShort()) return;
    readRecords(s, count, list);
    m_MoreRewardInfo = std::move(list);
    // The first two goods are the featured ones; a missing one leaves 0.
    m_ismkt = m_MoreRewardInfo.size() > 0 ? m_MoreRewardInfo[0].idItemtype : 0;
    m_ismkt2 = m_MoreRewardInfo.size() > 1 ? m_MoreRewardInfo[1].idItemtype : 0;
    // init builds page 0 afresh, featured column included: a second column over it would draw
    // every featured prize twice, so only the lamp count is added here.
    init();
    auto* hunt = layerModule<TreasureHunt1Module>();
    if (!hunt) return;
    if (auto tabs = m_screen.find<ZUMultiPage>(kTabs))
        if (NodePtr page = pageNode(tabs, 0))
            if (find(page, kContentTag)) hunt->updateNumberQXD();
    // init has just made a new money button, so the look for a used-up limit has to be applied
    // again.
    hunt->chgTreasureHuntBtn();
}

void TreasureHuntModule::recvRoleInfo(ZUDataTransStream& s) {
    CLOSE_WAIT();
    // Cleared before the reading, so a reply cut in its header leaves no partner rather than the
    // one before.
    m_roleInfo.clear();
    s.readByte();   // records per page
    s.readByte();   // type
    s.readByte();   // clan
    s.readShort();  // pages
    const uint32_t count = s.readByte();
    // The skipped header bytes need no check of their own: if the stream ended in one of them, it
    // is short here too.
    if (s.isShort()) return;
    readRecords(s, count, m_roleInfo);
}

void TreasureHuntModule::showRoleInfoWnd(bool) {
    // Shows the first record; with none received yet the press does nothing.
    if (m_roleInfo.empty()) return;
    showPartnerInfoPopup(partnerInfoText(m_roleInfo.front()), 10);
}

// Fills a window with one row per good. The look carries what differs between callers: tags, text
// keys, the partner's picture and the handlers. The goods are taken as non-const because each one
// is given its row's tag.
void TreasureHunt::fillMoreRewardsWindow(ZUWindow& wnd, std::vector<stMoreRewardInfo>& goods,
                                         const MoreRewardsLook& look) {
    const TableParser* tables = TableParser::getSingleton();
    wnd.setTag(look.windowTag);
    auto panel = newPanel(kMorePanelTag, 300, 270, ZUDragNode::EnumFrameTypeTip2);
    panel->setPosition(AUTO_POS(90, 25));
    addLabel(*panel, L(look.titleKey), 14, 120, 250);
    auto list = ZUListBox::boxWithWidthHeight(AUTO_W(280), AUTO_H(230));
    list->setPosition(AUTO_POS(10, 10));
    const std::string countText = L(look.countKey), partnerName = L("strdov00014"), madeText = L("strdov00046"),
                      dateEnd = L("strdov00012");
    int row = 0;
    for (stMoreRewardInfo& r : goods) {
        ++row;
        const ItemInfoRecord* item = tables ? tables->getItemInfoByKey(r.idItemtype) : nullptr;
        auto line = newListRow(280, 50);
        const int tag = look.rowTagBase + row;
        // Overwrites the position with the icon's tag, which is how a press finds its good again.
        // With a tag base of 99 the first row gets 100 and the second 101.
        r.nPosition = tag;
        auto icon = ZUButton::button();
        icon->setBackgroundImage(RES("img/new00002.png"));
        icon->setContentSize(AUTO_SIZE(40, 40));
        icon->setPosition(AUTO_POS(5, 5));
        const bool partner = r.idItemtype == kFeaturedPartnerType;
        // showPartner may be left empty; the partner then counts as not pictured. Any other good
        // needs both a table entry and its image.
        const bool pictured = partner ? look.showPartner && look.showPartner(*icon)
                                      : item && setTitleImageIfPresent(*icon, "item/" + std::to_string(item->icon) + ".jpg");
        // A look with pressOnlyWhenPictured set leaves an icon without a picture unpressable;
        // otherwise the handler is set regardless.
        if (pictured || !look.pressOnlyWhenPictured) icon->luaSetSelectorOnClicked(partner ? look.onPartner : look.onGood);
        if (row == 1)
            if (auto glow = hunt_parts::highlight()) icon->addChild(glow);
        if (r.dwMadeNum > 0) addLabel(*icon, std::to_string(r.dwMadeNum), 9, 30, 2);
        line->addChild(icon, 0, tag);
        std::string name;
        // The partner goes by a fixed text, unless the look asks for the item name once a made
        // number is present. In that case the number is appended as for other goods.
        if (partner && !(look.madePartnerNamedAsItem && r.dwMadeNum > 0)) name = partnerName;
        else {
            name = item ? item->name : std::string();
            if (r.dwMadeNum > 0) name += madeText + std::to_string(r.dwMadeNum);
        }
        addLabel(*line, name, 11, 55, 32);
        addLabel(*line, countText + std::to_string(r.nNum), 10, 55, 18);
        addLabel(*line, hunt_parts::dateLine(r) + dateEnd, 10, 55, 4);
        list->addItem(line);
    }
    panel->addChild(list, 0, kMoreListTag);
    wnd.addChild(panel, 0, kMorePanelTag);
    wnd.addChild(newCloseButton(kMoreCloseTag, look.onClose), 1, kMoreCloseTag);
}

void TreasureHuntModule::onClikcMoreRewardBtn() { m_more.open<&TreasureHuntModule::initMoreRewardWnd>(Screen::How::Frameless); }

std::shared_ptr<ZUWindow> TreasureHuntModule::initMoreRewardWnd() {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    TreasureHunt::MoreRewardsLook look;
    look.windowTag = kMoreRewardWndTag;
    look.titleKey = "strdov00013";
    look.countKey = "strdov00009";
    look.rowTagBase = 99;
    look.showPartner = [](ZUButton& icon) {
        auto face = ZUImage::imageWithFile("faceicon/402601.jpg");
        if (!face) return false;
        face->setScale(0.6);
        face->setPosition(AUTO_POS(20, 20));
        icon.addChild(face);
        return true;
    };
    // A press on the partner goes through the hunt page's module and comes back to showRoleInfoWnd
    // here.
    look.onPartner = on<&TreasureHunt1Module::onClikcRoleBtn>();
    look.onGood = on<&TreasureHuntModule::showTipMoreReward>();
    look.onClose = closer<&TreasureHuntModule::m_more>();
    // The hub's own list is passed, not a copy, so that showTipMoreReward can compare against the
    // tags written into it.
    TreasureHunt::fillMoreRewardsWindow(*wnd, m_MoreRewardInfo, look);
    return wnd;
}

// Relies on the tags that fillMoreRewardsWindow stored in nPosition; a tag that matches no good
// shows nothing.
void TreasureHuntModule::showTipMoreReward(int tag) {
    for (const stMoreRewardInfo& r : m_MoreRewardInfo)
        if (r.nPosition == tag) {
            showTip(r.idItemtype);
            return;
        }
}
