// Master and apprentice (module `Master`): the only receiver of _MSG_TEACHER_STUDENT, the
// relation list and the pending requests, the senders, and the panel of the friends window's
// second page (not opened by the friends window in this build; it is built and filled when it is).
//
// _MSG_TEACHER_STUDENT, 16-bit sub-action first; request fields / reply fields:
//   0 ask to take the target as apprentice: u32 target (sent by nobody)
//   1 ask the target to be master: u32 target (the player view)
//   2, 3 accept a request: u32 requester; reply: u32 requester (the request goes, no refresh)
//   4, 5 refuse a request: u32 requester; reply: u32 requester (the request goes, refresh)
//   6, 7 dismiss an apprentice, leave the master: u32 id (the member popup)
//   8 ask the pending requests; reply: a part of stMasterMsg, more follow
//   9 reply: stMasterInfo, the relation list (refresh)
//   10 ask the rewards; reply: stPriceInfo (the rewards window 11031)
//   11 claim one relation's reward: u32 partner id
//   12, 13 ask candidate masters / apprentices; reply: stFindMasterInfo (the find window 11032)
//   14 reply: the last part of stMasterMsg (refresh)
//   15 reply: u32 requester, a pending request went (refresh)
// Every reply closes the busy indicator first.
//
// The panel: root node (tag 1) in page 1 of the friends window's page set "4301-1", holding the
// table box 2 with 2 x 5 tables; each cell holds the holder node 1.
#pragma once

#include "host/kit/node.h"
#include "host/net/stream.h"
#include "layer/framework/module.h"
#include "layer/framework/parted_list.h"
#include "layer/relation/relation_reply.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZUTableBox;
class ZUTable;

namespace relation {

inline constexpr uint32_t ACTION_REQUEST_GET_STUDENT = 0;
inline constexpr uint32_t ACTION_ACCEPT_STUDENT = 2;
inline constexpr uint32_t ACTION_ACCEPT_TEACHER = 3;
inline constexpr uint32_t ACTION_REJECT_STUDENT = 4;
inline constexpr uint32_t ACTION_REJECT_TEACHER = 5;
inline constexpr uint32_t ACTION_QUERY_REQUEST = 8;
inline constexpr uint32_t ACTION_SHOW_RELATION = 9;
inline constexpr uint32_t ACTION_QUERY_AWARD = 10;
inline constexpr uint32_t ACTION_GET_AWARD = 11;
inline constexpr uint32_t ACTION_SEARCH_TEACHER = 12;
inline constexpr uint32_t ACTION_SEARCH_STUDENT = 13;
inline constexpr uint32_t ACTION_QUERY_REQUEST_END = 14;
inline constexpr uint32_t ACTION_DELETE_REQUEST = 15;

inline constexpr int TEACHER_COUNT = 1;
inline constexpr int STUDENT_COUNT = 3;
inline constexpr int TABLE_ROW = 2;
inline constexpr int TABLE_COL = 5;
inline constexpr int kCardsPerPage = TABLE_ROW * TABLE_COL;

// Kinds of a relation entry.
inline constexpr uint8_t MASTER_NONE = 0;
inline constexpr uint8_t STUDENT_REQ = 1;
inline constexpr uint8_t TEACHER_REQ = 2;
inline constexpr uint8_t MASTER_TEACHER = 3;
inline constexpr uint8_t MASTER_STUDENT = 4;

// One master, apprentice, request or candidate (the search entry has this layout too, its second
// field being the look code).
struct stMasterEntry {
    uint32_t idActor = 0;
    uint32_t dwPhoto = 0;  // portrait code 1 to 5 (dwLookface of a candidate)
    uint32_t dwCombat = 0;
    uint8_t ucFlag = 0;
    uint8_t ucLevel = 0;
    uint8_t ucVipLevel = 0;
    uint32_t nRank = 0;
    std::string szName;
    std::string szTribeName;

    static stMasterEntry initWithStream(ZUDataTransStream& s);
};

// stMasterInfo, stMasterMsg and stFindMasterInfo: a 16-bit count and that many entries (their two
// names may be left out at the end of the body).
using stMasterList = CountedList<stMasterEntry>;

// The portrait of a portrait or look code.
const char* masterPortrait(uint32_t code);
// The VIP badge of a VIP level (1 and on).
std::string masterVipBadge(uint32_t vipLevel);
// An empty 2 x 5 card table whose cells hold a holder node (tag 1).
std::shared_ptr<ZUTable> newCardTable();
// The holder of cell i of table p in the box, or null.
NodePtr cardHolder(const ZUTableBox& box, int page, int cell);

class Master : public Module {
public:
    void load() override;

    // ---- the receiver and the lists
    void recvInfo();
    void handle(ZUDataTransStream& s, uint32_t action);
    int getTeacherNumber() const;
    int getStudentNumber() const;
    void clear();

    // ---- senders
    void sendFindTeacherMsg();
    void sendFindStudentMsg();
    void sendReqMasterMsg();
    void sendGetStudentMsg(uint32_t id);
    void sendGetTeacherMsg(uint32_t id);
    void sendCloseStudentMsg(uint32_t id);
    void sendCloseTeacherMsg(uint32_t id);
    void sendPriceReqMsg();

    // ---- the panel
    std::shared_ptr<ZUNode> initControl();
    void init() {}
    void reorderMasterInfo();
    void showMasterInfo();
    void setMasterInfo();
    std::shared_ptr<ZUNode> getMainNode() const;

    const std::vector<stMasterEntry>& relations() const { return m_MasterInfo; }
    const std::vector<stMasterEntry>& requests() const { return m_MasterMsg.records(); }
    bool requestsStarted() const { return m_msgStarted; }
    uint32_t requestCount() const { return m_msgCount; }
    const std::vector<stMasterEntry>& panelList() const { return m_MasterAll; }
    uint32_t pendingId() const { return m_curMsgId; }

private:
    void refresh();
    void gather(stMasterList part);
    void removeRequest(uint32_t id);
    NodePtr setPriceNode();
    NodePtr setEmptyMasterNode(int position, bool master);
    NodePtr setMasterNode(int position);
    NodePtr setMsgNode(int position);
    void onClickMasterPhoto(int tag);
    void onClickAccept(int tag);
    void onClickClose(int tag);

    std::vector<stMasterEntry> m_MasterInfo;
    // The pending requests in arrival order, by requester: a removal takes the first of its id out
    // (parts only append, so a request sent twice stands twice).
    PartedList<stMasterEntry, &stMasterEntry::idActor> m_MasterMsg;
    bool m_msgStarted = false;
    uint32_t m_msgCount = 0;
    uint32_t m_curMsgId = 0;
    std::vector<stMasterEntry> m_MasterAll;
};

}  // namespace relation
