// The instance treasure-chest store, window 4419 (module Store): six closed chests, the price,
// open and open-all buttons and a close button; the draw opens every chest, the won rewards fly
// out and are listed in the chat area. The guild expedition uses tag 4419 too: the store holds
// its own window through its Screen, and opens none while any window 4419 stands.
//
// Window 4419: 1 the panel, holding 10003 background, 10004 ornament, 10013 caption and price,
// 10005 the six cells 1 to 6 (each a chest button of its tag), 10014 open, 10044 open all,
// 10015 close; while drawing 51 to 56 the opening animations; 11, 12 ... the flying rewards.
// Requests: _MSG_COPYAWARD 11 (open) and 16 (open all) u32 chest id, u32 item id; 12 (decline).
#pragma once

#include "host/kit/layout.h"
#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"

#include <cstdint>
#include <memory>
#include <vector>

inline constexpr int kStoreTag = 4419;
inline constexpr TagPath kStorePanel{"1"};
inline constexpr TagPath kStoreCells{"1-10005"};

class Store : public Module {
public:
    void load() override;
    // Reply 13: a chest is used; opens the store.
    void recvDataResId(ZUDataTransStream& s);
    // Reply 10: the chest's contents (kept, not shown).
    void recvDataInfo(ZUDataTransStream& s);
    // Reply 11: the draw result; starts the opening.
    void recvData(ZUDataTransStream& s);
    // Reply 16 and the close button.
    void closeWnd();
    void sendData(uint32_t subAction);
    void reveal();
    void finish();

    struct Award {
        uint32_t idItemType = 0, usNum = 0, value = 0;
    };
    struct Won {
        uint32_t Type = 0, dwNum = 0;
    };
    uint32_t Resid = 0, m_Money = 0, idItem = 0;
    std::vector<Award> stAwardValue;
    std::vector<Won> won;
    std::vector<int> time;  // the chest (1 to 6) each won reward flies out of
    bool flag = false;
    Screen m_screen{kStoreTag, Screen::Guard::Own};

private:
    void reset();
    std::shared_ptr<ZUWindow> initControl();
    void onWindowEvent(int tag, int event);
    void goToCoins();
};

void Store_recvDataResId(ZUDataTransStream& s);
void Store_recvDataInfo(ZUDataTransStream& s);
void Store_recvData(ZUDataTransStream& s);
void store_closeWnd();
