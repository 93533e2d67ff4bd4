// Drinking with friends (module `OnTheWine`, rows by `OnTheWine1`): window 7029, built in code,
// lists the friends, those that can still be drunk with first, seven rows at a time, and claims
// the friendliness and popularity rewards. Its receiver of _MSG_FLOWER is registered at load and
// closes the busy indicator on every _MSG_FLOWER message.
//
// _MSG_FLOWER, 16-bit sub-action first, busy indicator on each request:
//   MSG_DRINK_OPEN_INFO          request: nothing; reply: OpenDrinkingInfo
//   MSG_DRINK_SENDWINE (8)       request: u32 friend id, 0 with all
//   MSG_DRINK_GETREWARD (9)      request: u8 1 popularity, 0 friendliness
//   MSG_DRINK_SENDWINEINFO_BEGIN (10), _END (11)  reply: u32 n, n x {u32 id, u8 state}
//
// Tag paths: 7029-7 drink with all, 7029-1-2 popularity label, 7029-1-3 friendliness label (a
// claim button 1 or 2 inside when claimable), 7029-4 the friend list (rows: 2 name, 3 level,
// 4 friendliness, 5 the drink button tagged with the friend id), 7029-8 the list header,
// 7029-5-6 the drinking log, 7029-10008 the picture between them.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/relation/relation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace relation {

inline constexpr uint32_t MSG_DRINK_OPEN_INFO = 1008;
inline constexpr uint32_t MSG_DRINK_SENDWINE = 8;
inline constexpr uint32_t MSG_DRINK_GETREWARD = 9;
inline constexpr uint32_t MSG_DRINK_SENDWINEINFO_BEGIN = 10;
inline constexpr uint32_t MSG_DRINK_SENDWINEINFO_END = 11;

inline constexpr int kOnTheWineWndTag = 7029;
inline constexpr int kWineRowsAtOnce = 7;

struct OpenDrinkingInfo {
    uint8_t sendrewardflag = 0;
    uint8_t recrewardflag = 0;
    uint32_t sendtimes = 0;
    uint32_t receivetimes = 0;
    uint32_t contentnum = 0;
    std::vector<std::string> contentInfo;

    static OpenDrinkingInfo initWithStream(ZUDataTransStream& s);
};

struct stDringInfo {
    uint32_t id = 0;
    uint8_t state = 0;  // 1 can be drunk with
    static stDringInfo initWithStream(ZUDataTransStream& s);
};

// An entry of the drinking list; `full` once the sort has joined it with its friend record.
struct DrinkEntry {
    uint32_t id = 0;
    uint8_t state = 0;
    bool full = false;
    uint32_t lev = 0;
    uint32_t power = 0;
    std::string szName;
    uint8_t ucOnlineFlag = 0;
};

class OnTheWine1 : public Module {
public:
    void load() override {}
    static std::shared_ptr<ZUDragNode> initControl();
};

class OnTheWine : public Module {
public:
    void load() override;
    void recvOnTheWineData();
    void handle(ZUDataTransStream& s, uint32_t action);

    void showWnd();
    std::shared_ptr<ZUWindow> initControl();
    void showDrinkingInfo();
    void SortFriend();
    void Friend_ListBox(bool forScroll, int count = kWineRowsAtOnce);
    void listScrollEnd(int tag);
    void onSendWine(int tag);
    void onSendAllWine();
    void sendWine(uint32_t id);
    void onClickReward(int tag);
    void friendOnline(const std::vector<FriendOnlineFlag>& flags);
    int getOnTheWineStateCount() const;
    void releaseControl();

    const std::vector<DrinkEntry>& entries() const { return m_stDrinkState; }

private:
    void addParts(const std::vector<stDringInfo>& part);
    NodePtr buildRow(const DrinkEntry& e) const;
    void UpdateItem(uint32_t id);
    void redrawRows(int count);
    void setRewardLabel(int tag, uint8_t flag, uint32_t value, const char* prefixKey, int claimTag);
    void layHeader();
    void setVipLook();

    std::vector<DrinkEntry> m_stDrinkState;
    std::optional<OpenDrinkingInfo> m_onTheWineData;
    bool m_nFriendShow = false;
    int m_nVipLevel = 0;
    bool m_readEnd = false;
    Screen m_screen{kOnTheWineWndTag};
};

}  // namespace relation
