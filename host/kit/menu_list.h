// The host's string menu: a small menu over the screen with a title and entries given as one text
// joined by "_"; picking an entry calls the handler with its index (from 0) and closes the menu.
// The stand-in puts it on the running scene's UI root under kMenuListTag: a title label (tag 100)
// and one button an entry, tagged with the entry's index.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <string>

inline constexpr int kMenuListTag = 9990;

class MenuList : public ZUNode {
public:
    int getStyle() const { return m_style; }
    const std::string& getMenuTitle() const { return m_title; }

private:
    friend std::shared_ptr<MenuList> menuList(const std::string&, int, const std::string&, std::function<void(int)>);
    int m_style = 0;
    std::string m_title;
};

// Shows the menu (an open one is replaced); null without a running scene.
std::shared_ptr<MenuList> menuList(const std::string& title, int style, const std::string& entries,
                                   std::function<void(int entry)> onPick);
