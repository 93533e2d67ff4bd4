// The server's guide start. The guide-begin record (the _MSG_USERINFO reply USERINFO_GUIDE_BEGIN,
// which the host posts as LuaData_USERINFO_GUIDE_BEGIN: 32-bit code, 32-bit id) names a guide code
// from 2000 to 2029; each code starts a pointer guide after its conditions on the bag and the
// client version, or has a side effect (a mark read at the next battle, a level-gift or shop guide
// frame, the official-seal envelope). The codes that clear before they start (2007, 2021, 2024 to
// 2028) drop every guide that was running; the others queue theirs behind the current one.
//
// The codes are constants of this engine. Two of their names, GUIDE_TYPE_AREAN and
// GUIDE_TYPE_RECRUITPARTNER, are also beginner-guide types of other values, so the codes live in
// the namespace guide_code.
#pragma once

#include <cstdint>

class ZUDataTransStream;
struct BagItem;

namespace guide_code {
inline constexpr int GUIDE_TYPE_LEARN_SKILL = 2000;
inline constexpr int GUIDE_TYPE_CHALLENGE_COPY = 2001;
inline constexpr int GUIDE_TYPE_BUY_POWER = 2002;
inline constexpr int GUIDE_TYPE_AREAN = 2003;
inline constexpr int GUIDE_TYPE_NEWBIE_EMONEY = 2004;
inline constexpr int GUIDE_TYPE_FIRST_RECHARGE_GIFT = 2005;
inline constexpr int GUIDE_TYPE_RECRUITPARTNER = 2007;
inline constexpr int GUIDE_TYPE_MONEY_TREE = 2008;
inline constexpr int GUIDE_TYPE_ADDUP_ONLINE_GIFT = 2009;
inline constexpr int GUIDE_TYPE_AREAN_AWARD = 2010;
inline constexpr int GUIDE_TYPE_GEM_INLAY = 2011;
inline constexpr int GUIDE_TYPE_SEVEN_GIFT = 2012;
inline constexpr int GUIDE_TYPE_RUNE_STONE = 2013;
inline constexpr int GUIDE_TYPE_EQUIP_STRENGTHEN = 2014;
inline constexpr int GUIDE_TYPE_LOOT_ESCORT = 2017;
inline constexpr int GUIDE_TYPE_AUTO_BATTLE = 2019;
inline constexpr int GUIDE_TYPE_BUY_GIFT = 2020;
inline constexpr int GUIDE_TYPE_HORSE_SYS = 2021;
inline constexpr int GUIDE_TYPE_guanyin = 2022;
inline constexpr int GUIDE_TYPE_VIP_SHOP = 2023;
inline constexpr int GUIDE_TYPE_CALLBOSS = 2024;
inline constexpr int GUIDE_TYPE_ACHIEVE = 2025;
inline constexpr int GUIDE_TYPE_CHIBI_TREASURE = 2026;
inline constexpr int GUIDE_TYPE_CELADON_EX = 2027;
inline constexpr int GUIDE_TYPE_BORROW_ARROW_EX = 2028;
inline constexpr int GUIDE_TYPE_CUTWILL = 2029;
}  // namespace guide_code

// Flag of the level-1 gift guide message that opens the gift box.
inline constexpr int OPEN_GIFTBOX = 0;
// The loot-escort guide needs this client version.
inline constexpr int kEscortGuideVersion = 328;

// Handler of LuaData_USERINFO_GUIDE_BEGIN: reads code and id and acts by the code.
void GuidePoint_setSeverInfo();
// Acts on one guide code (what the handler does with a whole record).
void GuidePoint_startByCode(int code, uint32_t id);
// The level-1 gift guide message (_MSG_USER_GUID sub-action 1): 8-bit flag, 16-bit bag place
// (not used); OPEN_GIFTBOX starts the level-1 gift guide. Nothing without a stream.
void GuidePoint_setStepInfo(ZUDataTransStream* stream);
// The skill guide message (_MSG_USER_GUID sub-action 5): a 32-bit skill type id; the five first
// skills of the professions start the skill level-up guide. Nothing without a stream.
void GuidePoint_setStepSkillInfo(ZUDataTransStream* stream);
// A function opened (the function-unlock tip): UNLOCK_TYPE_TYPE1 starts the salary guide, 1000 the
// arena-challenge guide; anything else nothing.
void GuidePoint_setAutoInfo(int64_t unlockType);
// The hero's starting weapon of the profession, in the bag or worn; null when none.
const BagItem* GuidePoint_EquipWeapon();
// The clearing for an exclusive guide, then the mount guide queued (the loop not started).
void GuidePoint_InitHorse();
// The clearing for an exclusive guide.
void GuidePoint_Initmojiang();
