// The server's guide start. The guide-begin record (the _MSG_USERINFO reply USERINFO_GUIDE_BEGIN,
// which the host posts as LuaData_USERINFO_GUIDE_BEGIN: 32-bit code, 32-bit id) names a guide code
// from 2000 to 2029; each code starts a pointer guide after its conditions on the bag and the
// client version, or has a side effect (a mark read at the next battle, a level-gift or shop guide
// frame, the official-seal envelope). The codes that clear before they start (2007, 2021, 2024 to
// 2028) drop every guide that was running; the others queue theirs behind the current one.
//
// The codes are constants of this engine. Two of their names, GUIDE_TYPE_AREAN and
// GUIDE_TYPE_RECRUITPARTNER, are also beginner-guide types of other values, so the codes live in
// the namespace guide_code. The codes and the starters other screens call are declared in
// layer/guide/guide.h.
#pragma once

#include "layer/guide/guide.h"

#include <cstdint>

class ZUDataTransStream;
struct BagItem;

// Flag of the level-1 gift guide message that opens the gift box.
inline constexpr int OPEN_GIFTBOX = 0;
// The loot-escort guide needs this client version.
inline constexpr int kEscortGuideVersion = 328;

// The hero's starting weapon of the profession, in the bag or worn; null when none.
const BagItem* GuidePoint_EquipWeapon();
