/*
 * Builds a titled menu from one "_"-joined text and hangs it on the running scene's UI root in
 * place of one already there. A clicked button takes the menu away first and then calls the
 * handler they all share, so the handler may open a new menu.
 */
#include "host/kit/menu_list.h"

#include "host/kit/navigation.h"

#include <string_view>
#include <utility>

std::shared_ptr<MenuList> menuList(const std::string& title, int style, const std::string& entries,
                                   std::function<void(int entry)> onPick) {
    ZUBaseScene* scene = getRunningScene();
    ZUNode* root = scene ? scene->getUINode() : nullptr;
    if (!root) return nullptr;
    root->removeChildByTag(kMenuListTag);
    auto menu = makeNode<MenuList>();
    menu->m_style = style;
    menu->m_title = title;
    auto label = ZULabel::labelWithStringFont(title, "", 12);
    menu->addChild(label, 0, 100);
    auto pick = std::make_shared<std::function<void(int)>>(std::move(onPick));
    std::string_view rest = entries;
    int index = 0;
    while (true) {
        // "a_b" gives button 0 "a" at y -30 and button 1 "b" at y -60. An empty text still gives
        // one button with an empty title, and a trailing "_" adds another.
        const size_t cut = rest.find('_');
        auto button = ZUButton::button(ZUButton::EnumBtnType9Atlas);
        button->setTitle(std::string(rest.substr(0, cut)));
        button->setPosition(0, -30.0 * (index + 1));
        button->setContentSize({80, 26});
        button->luaSetSelectorOnClicked([pick, index](int) {
            // The menu (and this handler) goes first: keep what the pick needs.
            const auto handler = pick;
            const int entry = index;
            if (ZUBaseScene* s = getRunningScene())
                if (ZUNode* r = s->getUINode()) r->removeChildByTag(kMenuListTag);
            if (*handler) (*handler)(entry);
        });
        menu->addChild(button, 0, index);
        ++index;
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    root->addChild(menu, 100, kMenuListTag);
    return menu;
}
