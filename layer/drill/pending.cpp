// Stand-ins until the drill-ground screens are built (layer/PENDING.md).
#include "layer/drill/drill.h"

#include "host/net/stream.h"
#include "layer/pending.h"

// Each function hands its own name to pending::called as text, so a call can be told apart by that
// name. Where arguments come in, some are passed along as plain numbers: list sizes, a tag, a
// mark, a count or a position. No function here keeps state, calls another one or writes to the
// lists it receives, even where the reference is not const, so the order of calls does not matter
// here.
void yanwu_init() { pending::called("yanwu_init"); }
void WorldCup::reqWndMeg() { pending::called("WorldCup.reqWndMeg"); }
void yanwu_showWnd(const styanwuInfo& summary) { pending::called("yanwu_showWnd", summary.stYanWuFieldInfo.size()); }
void yanwu_close_wnd() { pending::called("yanwu_close_wnd"); }
void yanwu1_showWnd() { pending::called("yanwu1_showWnd"); }
// The list is only measured; gradeMark follows as the second number.
void yanwu1_showpeo(styanwu1Info& list, int gradeMark) {
    pending::called("yanwu1_showpeo", list.stYanWuPlayerInfo.size(), gradeMark);
}
void yanwu1_show_new(styanwu1Info& list) { pending::called("yanwu1_show_new", list.stYanWuPlayerInfo.size()); }
void yanwu1_xing(styanwu1Info& list, int gradeMark) {
    pending::called("yanwu1_xing", list.stYanWuPlayerInfo.size(), gradeMark);
}
void yanwu1_zdbutton(int gradeMark) { pending::called("yanwu1_zdbutton", gradeMark); }
// Two sizes go out, first the added players, then the list they refer to.
void yanwu1_del_owe(const styanwu1add_NumInfo& added, styanwu1Info& list) {
    pending::called("yanwu1_del_owe", added.stYanWuPlayerInfo.size(), list.stYanWuPlayerInfo.size());
}
void yanwu1_addpeop(const styanwu1add_NumInfo& added, styanwu1Info& list, int gradeMark) {
    pending::called("yanwu1_addpeop", added.stYanWuPlayerInfo.size(), list.stYanWuPlayerInfo.size(), gradeMark);
}
// The list parameter has no name because only the freed position is reported.
void yanwu1_del_peo(const styanwu1delInfo& freed, styanwu1Info&) { pending::called("yanwu1_del_peo", freed.nPosition); }
void yanwu1_news(const styanwu1newscountInfo& news) { pending::called("yanwu1_news", news.stnewsInfo.size()); }
void yanwu1_time_end(const stYanWuAwardInfo& award) { pending::called("yanwu1_time_end", award.nPartaleTimes); }
void yanuw3_init(int tag, styanwu1Info&, int gradeMark) { pending::called("yanuw3_init", tag, gradeMark); }
void yanwu1_buy_hufu(uint32_t count) { pending::called("yanwu1_buy_hufu", count); }
// The world-cup replies: the sub-action and the bytes left after it, read nothing.
void WorldCup::recvMsg(uint32_t subAction, ZUDataTransStream& stream) {
    // remaining() is taken without a read before it, so the number is what the caller left in the
    // stream.
    pending::called("WorldCup.recvMsg", subAction, stream.remaining());
}
void WorldCupWiner::recvMsg(uint32_t subAction, ZUDataTransStream& stream) {
    pending::called("WorldCupWiner.recvMsg", subAction, stream.remaining());
}
