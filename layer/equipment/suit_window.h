// The suit window (module `EquipmentSuit`, window 9204): a popup over the workshop showing which
// suit stars one role holds (the hero or a fighting partner, turned through with the arrows),
// the suit's attributes of the selected star and which slots meet it. No request.
//
// Tag paths from the window:
//   9204-1-2            close button
//   9204-1-5-13         the role's name; 9204-1-5-18, -19 turn left and right
//   9204-1-5-8          the star list: a row per star, 1 status text, 3 star label, 889 the dimming
//   9204-1-6-12         the suit title; 9204-1-6-9-16 the attributes, 9204-1-6-10-17 the slots
//                       (rows of two halves: labels 2 and 3, icons 4 and 5)
#pragma once

#include "host/kit/node.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int kEquipmentSuitWndTag = 9204;

class EquipmentSuit : public Module {
public:
    static EquipmentSuit* get();
    void load() override {}

    // Opens the window on a role (nothing: the hero; a role not among the fighters shows the
    // hero); `tag` 1 right after a new suit star was announced. Nothing while it is open.
    void show(std::optional<uint32_t> roleId, int tag);
    std::shared_ptr<ZUWindow> buildWindow();
    void releaseControl();
    void onClose();
    void turn(int step);
    void AddListItem(std::optional<int> tag);
    void onListSelect(int listTag, int itemTag, int itemIndex);

    // ---- state, back at its start on every close
    int m_index = 0;  // 0 the hero, k the k-th fighting partner
    std::vector<uint32_t> m_partnerIds;
    std::vector<std::string> m_partnerNames;
    std::vector<uint32_t> m_worn;  // ids of the worn equipment, whoever wears it
    Screen m_screen{kEquipmentSuitWndTag};

private:
    std::optional<uint32_t> roleId() const;
    void showName();
};

// The opener the workshop calls with the role of its current list page.
void showEquipmentSuitWindow(std::optional<uint32_t> roleId, int tag);
