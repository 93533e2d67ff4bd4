// Stand-ins until the lottery screens are built (layer/PENDING.md).
#include "layer/lottery/lottery.h"

#include "layer/pending.h"

void MoneyTree::initControl2() { pending::called("MoneyTree.initControl2"); }

void MoneyTree::releaseControl() { pending::called("MoneyTree.releaseControl"); }
void showMoneyTreeNode() { pending::called("showMoneyTreeNode"); }
void MoneyTree_sendRequestMoneyTreeInfo() { pending::called("MoneyTree_sendRequestMoneyTreeInfo"); }
void MoneyTree_setEnterBtnClick() { pending::called("MoneyTree_setEnterBtnClick"); }
