// Flowers (module `SendFlowersProcessor`): the flower window 5905 (layout 5905) of a player, its
// summary, the kinds that can be sent and the record of flowers received, and the sent and
// ninety-nine-flower animations. The receiver of the flower sub-actions of _MSG_FLOWER is
// registered by the first SendFlowersProcessor::getSingleton of a layer.
//
// _MSG_FLOWER, 16-bit sub-action first, no busy indicator:
//   MSG_FLOWER_OPEN_SENDFLOWER request: u32 player id
//   MSG_FLOWER_SEND_FLOWER     request: u8 0, u32 target, u32 flowers (1, 9, 99); reply: nothing
//   MSG_FLOWER_SEND_GET_MAX    reply: stFlowerSum (sets the target)
//   MSG_FLOWER_SEND_CONDITION  reply: stFlowerCondition (another player's window only)
//   MSG_FLOWER_SEND_RECORD     reply: stSendFlowerList (one page of records)
//   MSG_FLOWER_OPEN_END        reply: nothing (end of an opening)
//   MSG_FLOWER_SEND_SHOW_99    reply: nothing (the ninety-nine-flower effect)
//
// Tag paths of window 5905: 1 the summary (1 face frame with the face 1, 2 name, 3 total row
// with 1 label, 2 icon, 3 count, 4 rich text, 5 ranking link), 2 the records (21 another
// player's list, 22 the own list, 23 the ranking link above them), 3 the kinds (i: the kind at
// position i, with button i, image 101 (overlay 1) and rich text 102). Nodes on the UI root:
// 5703 the sent animation, 5704 and 5705 the ninety-nine-flower effect.
#pragma once

#include "host/kit/navigation.h"
#include "host/net/stream.h"
#include "layer/framework/messages.h"
#include "layer/framework/module.h"
#include "layer/framework/screen.h"
#include "layer/relation/relation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace relation {

inline constexpr uint32_t MSG_FLOWER_OPEN_SENDFLOWER = 1004;
inline constexpr uint32_t MSG_FLOWER_SEND_FLOWER = 1005;
inline constexpr uint32_t MSG_FLOWER_OPEN_END = 1006;
inline constexpr uint32_t MSG_FLOWER_SEND_SHOW_99 = 1007;

inline constexpr int kSendFlowerWndTag = 5905;
inline constexpr int kFlowerSentAniTag = 5703;
inline constexpr int kFlower99AniTags[] = {5704, 5705};

// Fills window 5905 for one reply; the instance lives as long as the handlers of the controls it
// built.
class SendFlowersController : public std::enable_shared_from_this<SendFlowersController> {
public:
    // Takes the window 5905 the module holds open, or opens it; false when neither can be.
    bool init();
    // Each given the record read whole from the reply (the end of an opening: no page).
    void refreshGetMax(const stFlowerSum& sum);
    void refreshCondition(const stFlowerCondition& cond);
    void refreshRecord(const stSendFlowerList* page);
    void onClickSendFlowerBtn(int tag);
    void onClickPlayerName(int tag);
    void menuCallBack(int index);
    void onClickRankingList(int tag);
    void onClickConfirmationWindow(int button);
    void ctrlEvent(int tag, int event);
    void releaseControl();

private:
    static std::shared_ptr<ZUWindow> newWindow(const std::shared_ptr<SendFlowersController>& builder);
    std::shared_ptr<ZUWindow> window() const;
    bool isOwnView() const;
    void setupRecordPanel();

    std::optional<stFlowerSum> getMaxInfo;
    std::optional<stFlowerCondition> flowerCond;
    std::optional<stSendFlowerList> flowerList;
    uint32_t m_selectPlayerId = 0;
    std::string m_selectPlayerName;
};

class SendFlowers : public Module {
public:
    void load() override;
    SendFlowersProcessor* processor();
    void processSendFlower();
    // The sent-flowers animation has played: it and the flower window go.
    void sentAnimationEnded();
    // Either half of the 99-flower animation has played: both go.
    void bouquetAnimationEnded();

    Screen m_screen{kSendFlowerWndTag, Screen::Guard::None};
    Overlay m_sentAni{kFlowerSentAniTag};
    Overlay m_bouquetAni[2]{Overlay{kFlower99AniTags[0]}, Overlay{kFlower99AniTags[1]}};

private:
    std::unique_ptr<SendFlowersProcessor> m_processor;
};

}  // namespace relation
