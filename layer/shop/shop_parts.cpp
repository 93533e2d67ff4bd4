/*
 * Builds the bare window that shop screens fill, with one empty page per tab, and decodes one good
 * of a special-offer list from the stream.
 */
#include "layer/shop/shop_parts.h"

#include "layer/framework/base_package.h"
#include "layer/framework/fields.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

std::shared_ptr<ZUWindow> newShopWindow(int tag, const char* title, std::initializer_list<const char*> pageTitles) {
    auto wnd = ZUWindow::window();
    wnd->setContentSize({SX(480), SY(320)});
    wnd->setTag(tag);
    wnd->setPosition(0, 0);
    if (const std::string image = RES(title); !image.empty()) wnd->setTitleWithImage(image);
    auto tabs = ZUMultiPage::pageWithType(1);
    tabs->setContentSize({SX(480), SY(320)});
    for (const char* pageTitle : pageTitles) {
        auto page = ZUNode::node();
        page->setContentSize({SX(480), SY(320)});
        tabs->addPage(page);
        // The page just added is the last one, so its title goes to pageCount() - 1: 0 for the
        // first page, 1 for the second.
        tabs->setTitleAtPage(tabs->pageCount() - 1, RES(pageTitle));
    }
    wnd->addChild(tabs, 0, 1);
    return wnd;
}

stVipGoods stVipGoods::initWithStream(ZUDataTransStream& s) {
    stVipGoods g;
    // The reads must keep the order of the wire, as each one moves the stream on.
    g.idItemType = s.readInt();
    g.dwOldMoney = s.readInt();
    g.dwNewMoney = s.readInt();
    readAbsentText(s, g.szName);
    g.nLimitLev = s.readInt();
    g.ucDayType = s.readByte();
    g.ucState = s.readByte();
    g.ucLimitVIPLevel = s.readByte();
    return g;
}
