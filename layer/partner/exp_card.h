// The experience cards (module `ExpCard`, window 3100 from layout 3100): when the server sends a
// card, the window shows the hero's partners one to a page; confirm or batch uses the card on the
// partner of the page shown and closes the window.
//
// Reply, as a sub-message: _MSG_ITEM MSG_ITEMACT_SEND_EUDEMONADDEXP (stExpCard).
// Request: _MSG_ITEM MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD  u32 card item id, u32 partner id, u32 batch
// (0 one card, 1 in batch); no busy indicator. No reply to it is read.
//
// Tag paths from the UI root:
//   3100-101      the button panel: 31 confirm, 32 batch
//   3100-102      the page box; partner rows from package node 301 of layout 3100, one a page
//   3100-102-301  a row (the rows share the tag): 1 face (a button), 2 the bar (201 black, 202
//                 blue), 22 experience, 3 name, 5 level, 9 the card's experience
#pragma once

#include "host/kit/navigation.h"
#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <optional>

struct PartnerInfo;

inline constexpr uint32_t MSG_ITEMACT_EUDEMONUSE_ADDEXPCARD = 191;
inline constexpr uint32_t MSG_ITEMACT_SEND_EUDEMONADDEXP = 192;

inline constexpr int kExpCardWndTag = 3100;
inline constexpr int kExpCardRowTag = 301;

// The card the server offers.
struct stExpCard {
    uint32_t idItem = 0;
    uint32_t dwAddExp = 0;  // what one card gives
    uint32_t count = 0;     // not used

    static stExpCard initWithStream(ZUDataTransStream& s);
};

class ExpCard : public Module {
public:
    static constexpr int kPanelTag = 101;
    static constexpr int kBoxTag = 102;
    static constexpr int kConfirmTag = 31;
    static constexpr int kBatchTag = 32;
    static constexpr double kBarMax = 480;
    static constexpr double kBarFull = 140;
    static constexpr TagPath kBox{"102"};

    void load() override;

    void recvExpCard();
    void showExpCardCrtl3100(const stExpCard& card);
    std::shared_ptr<ZUWindow> createExpCardWnd();
    NodePtr getMateNode(int position, const PartnerInfo& partner);
    void onClickConfirm();
    void onClickBatch();
    void usedExpCard(uint32_t partnerId, uint32_t itemId, uint32_t batch);
    void onClickCancel();
    void onExpCardWndClose();

    std::optional<uint32_t> tmpIdItem;
    std::optional<uint32_t> tmpDwAddExp;
    Screen m_screen{kExpCardWndTag};

private:
    void use(uint32_t batch);
};
