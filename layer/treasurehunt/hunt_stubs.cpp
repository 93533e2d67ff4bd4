// The exchange page and the hunt bag as the hub reaches them.
#include "layer/treasurehunt/hunt_parts.h"

namespace hunt_parts {
void buildExchangePage(const NodePtr&) {}
void exchangeUpdataButton() {}
void exchangeReleaseControl() {}
void bagReleaseControl() {}
uint32_t getBagItemNum() { return 0; }
uint32_t getNumberBULB() { return 0; }
void showBag() {}
}  // namespace hunt_parts
