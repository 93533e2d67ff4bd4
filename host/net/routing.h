// Replies that the host splits itself: for these (message type, sub-action) pairs the host reads
// the sub-action and posts the rest of the body under a LuaData id instead of calling the
// message-centre handlers of the type. The ids are the host's own numbers (LuaData_*), kept here.
#pragma once

#include <cstdint>
#include <span>

struct SubMessageRoute {
    uint32_t type;       // message type
    uint32_t subAction;  // value of the first field
    uint8_t width;       // bytes of the first field: 1 or 2
    uint32_t id;         // LuaData id it is posted under
    const char* name;    // the id's name without the LuaData_ prefix
};

// The default routing table; later subsystems add their rows here.
std::span<const SubMessageRoute> defaultSubMessageRoutes();

// ---- sub-message ids (the host's LuaData_* numbers), by the subsystem that subscribes

// framework
inline constexpr uint32_t LuaData_MSG_SYNGAME_TIME = 101;  // campaign count-down: seconds, name

// login
inline constexpr uint32_t LuaData_USERINFO_UNABLE_CHECK = 201;  // privacy flag in force: one byte

// main interface
inline constexpr uint32_t LuaData_USERINFO_ICON_TIMES = 301;   // badge counts: kind, amount
inline constexpr uint32_t LuaData_USERINFO_SCALE_AWARD = 302;  // download-gift state: one byte
inline constexpr uint32_t LuaData_USERINFO_SHOW_ACTIVITY = 303;  // an activity opens or closes
inline constexpr uint32_t LuaData_USERINFO_FUNCTION_PROMPT = 311;  // a function tip
inline constexpr uint32_t LuaData_USERINFO_SHOW_INFO = 312;  // a part of a show-off list (Msg_tInfo18)
inline constexpr uint32_t LuaData_USERINFO_SHOW_END = 313;   // its last part
inline constexpr uint32_t LuaData_USERINFO_UNLOCK_EFFECT = 321;  // a function opens: image id, unlock type
inline constexpr uint32_t LuaData_USERINFO_MAP_OPEN = 322;  // a map opens: image id, title, detail, type

// guides
inline constexpr uint32_t LuaData_USERINFO_GUIDE_BEGIN = 401;  // a guide code starts: u32 code, u32 id

// skills: the server asks for a shortage prompt (no body read)
inline constexpr uint32_t LuaData_USERINFO_MONEYLIMIT = 701;  // too little money
inline constexpr uint32_t LuaData_USERINFO_RMBLIMIT = 702;    // too few ingots
// quests (posted by the quest hub itself, from _MSG_ACTQUEST 38)
inline constexpr uint32_t LuaData_ACTQUEST_CUR_MAIN_QUEST_GUIDE = 501;  // the main-quest guide record

// equipment workshop: the server confirms an item action
inline constexpr uint32_t LuaData_ITEMACT_GEMPLUG = 801;             // a gem went in (no body read)
inline constexpr uint32_t LuaData_ITEMACT_EQUIPMARK = 802;           // a mark: u32 scale
inline constexpr uint32_t LuaData_ITEMACT_EQUIP_STAR_ADVANCE = 803;  // a star advance (no body read)
// honours: the titles (_MSG_MAGICINFO) and the talents
inline constexpr uint32_t LuaData_MSG_MAGICS_QUERY_TITLE = 1001;      // a part of the title list
inline constexpr uint32_t LuaData_MSG_MAGICS_LOGIN_TITLE = 1002;      // the worn title at login
inline constexpr uint32_t LuaData_MSG_MAGICS_SHOW_TITLE = 1003;       // a show or hide answered: u32 icon
inline constexpr uint32_t LuaData_MSG_MAGICS_CURRENT_TITLE = 1004;    // u32 title id, u8 hidden
inline constexpr uint32_t LuaData_MSG_MAGICS_OPEN_USERTALENT = 1005;  // the stunts: the talents window opens
inline constexpr uint32_t LuaData_MSG_MAGICS_SEND_TALENTINFO = 1006;  // one stunt's talents
// dungeons: no routing row; the instance handler re-posts reply 17 itself, and the host posts the
// raid sweep's end on its own
inline constexpr uint32_t LuaData_ACTION_COPY_MONSTOR_NAME = 1101;  // the monster names of a sweep (stMontorName)
inline constexpr uint32_t LuaData_ACTION_COPY_WIPE_END = 1102;      // a raid sweep has ended (no body read)
// the grow-stronger window: a locked feature's unlock condition (_MSG_USERINFO 109): one string
inline constexpr uint32_t LuaData_USERINFO_SEND_UNLOCK_TIP = 1110;
// fate grids
inline constexpr uint32_t LuaData_ITEMACT_TMPBAG_PICKUP = 1701;  // a pick-up from the temporary bag: u32 id, u8
// daily activity: the good deeds' state (_MSG_USERINFO 96): u8 the deeds open
inline constexpr uint32_t LuaData_USERINFO_GOODNESS = 3001;
// gifts: the seven-day login gift's state (_MSG_USERINFO 94): u8 day index, u8 claimed days
inline constexpr uint32_t LuaData_USERINFO_SEVEN_GIFT = 3101;
// gifts: the salary list (_MSG_USERINFO 104): u8 count, then u8 kind, u8 flag, u32 item, i32 amount,
// i32 reputation each
inline constexpr uint32_t LuaData_USERINFO_EVERYAWARD_GIFT = 3102;
// soul jade: the server says a request costs more divine jade than the player holds (no body read)
inline constexpr uint32_t LuaData_USERINFO_CURREMCY3LIMIT = 1801;

// summoned bosses (_MSG_USERCALLBOSS, every reply) and the mini-boss friend list (_MSG_USERINFO)
inline constexpr uint32_t LuaData_CALLBOSSDATA_QUEST_BEGIN = 2701;  // a part of the own boss list
inline constexpr uint32_t LuaData_CALLBOSSDATA_QUEST_END = 2702;    // its last part
inline constexpr uint32_t LuaData_CALLBOSSDATA_RANK_INFO = 2703;    // a damage ranking
inline constexpr uint32_t LuaData_CALLBOSSDATA_OTHER_BEGIN = 2704;  // a part of other players' bosses
inline constexpr uint32_t LuaData_CALLBOSSDATA_OTHER_END = 2705;    // its last part
inline constexpr uint32_t LuaData_CALLBOSSDATA_GETAWARD = 2706;     // a claim is done
inline constexpr uint32_t LuaData_CALLBOSSDATA_OTHER_ADD = 2707;    // help requests received
inline constexpr uint32_t LuaData_CALLBOSSDATA_REBIRTH = 2708;      // a revive offer
inline constexpr uint32_t LuaData_CALLBOSSDATA_ENTERMAP = 2709;     // an entry is done
inline constexpr uint32_t LuaData_CALLBOSSDATA_CALLBOSS = 2710;     // a summon is done
inline constexpr uint32_t LuaData_CALLBOSSDATA_REFRESH = 2711;      // one boss's status changed
inline constexpr uint32_t LuaData_CALLBOSSDATA_OPEN_VIEW = 2712;    // read by nobody
inline constexpr uint32_t LuaData_USERINFO_MINIBOSS_FRIENDLIST = 2713;  // friends to invite to the mini boss

// partners: the recruit list, training and career change (_MSG_EUDEMONINFO), the transformation
// generals (_MSG_EUEDGENERAL, and their skill on _MSG_MAGICINFO), the profession window, the
// guardian spirit (_MSG_USERINFO) and the experience cards (_MSG_ITEM)
inline constexpr uint32_t LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST = 601;      // a part of the recruit list
inline constexpr uint32_t LuaData_EUDEMONSHOW_RECRUIT_PARTNER_LIST_END = 602;  // its last part
inline constexpr uint32_t LuaData_EUDEMONSHOW_RECRUIT_PARTNER = 603;           // u32 type recruited
inline constexpr uint32_t LuaData_EUDEMONSHOW_SHOW_EUDEMONTYPE = 604;          // one changed record
inline constexpr uint32_t LuaData_EUDEMONSHOW_TRAIN_INFO = 605;                // the training state
inline constexpr uint32_t LuaData_EUDEMONSHOW_TRAIN_EUDEMONTYPE = 606;         // after a training
inline constexpr uint32_t LuaData_EUDEMONSHOW_EUDEMONINFO_LIST = 607;  // members that may change career
inline constexpr uint32_t LuaData_EUDEMONSHOW_CHANGEJOB_LIST = 608;    // a member's career options
inline constexpr uint32_t LuaData_EUDEMONSHOW_CHANGEJOB_INFO = 609;    // present and target career
inline constexpr uint32_t LuaData_EUDEMONSHOW_CHANGEJOB = 610;         // the change is made
inline constexpr uint32_t LuaData_GENERALTYPEINFO_QUERY_BEGIN = 611;   // a part of the general list
inline constexpr uint32_t LuaData_GENERALTYPEINFO_QUERY_END = 612;     // its last part
inline constexpr uint32_t LuaData_GENERALTYPEINFO_RECRUIT_SUCCEED = 613;
inline constexpr uint32_t LuaData_GENERALTYPEINFO_CHANGE_SET = 614;
inline constexpr uint32_t LuaData_GENERALTYPEINFO_CHANGE_CANCEL = 615;
inline constexpr uint32_t LuaData_GENERALTYPEINFO_CHANGE_TRAIN = 616;  // a training record
inline constexpr uint32_t LuaData_GENERALTYPEINFO_TRAIN_INFO = 617;    // a training record
inline constexpr uint32_t LuaData_SCRIPT_GENERAL_LEVEL_UP = 618;       // a general's skill went up
inline constexpr uint32_t LuaData_USERINFO_SHOW_CHG_PRO_WND = 619;     // opens the profession window
inline constexpr uint32_t LuaData_USERINFO_ELF_GUARD_OPEN = 620;       // the guardian record
inline constexpr uint32_t LuaData_USERINFO_ELF_GUARD_TRAIN = 621;      // a training's outcome
inline constexpr uint32_t LuaData_ITEMACT_SEND_EUDEMONADDEXP = 622;    // an experience card
// skills: the skill page's replies (_MSG_MAGICINFO)
inline constexpr uint32_t LuaData_MSG_MAGICS_QUERY = 703;   // one owner's skills (stMagicInfo1)
inline constexpr uint32_t LuaData_MSG_MAGICS_UPDATA = 704;  // new levels: u32 owner, u8 n, n x (u32 type, u8 level)
// skills: the formation's army-skill texts and the main character's skill list
inline constexpr uint32_t LuaData_USERINFO_REPLACE_SKILL = 705;  // three strings: front, middle, rear
inline constexpr uint32_t LuaData_USERINFO_ALL_SKILL = 706;      // u8 n, n x (u32 id, u32 photo, str, str)
inline constexpr uint32_t LuaData_USERINFO_FIRST_SKILL = 707;    // the current skill: u32 id, u32 photo, str, str
// mounts: the mount skill list (stMagicInfo) and its changes, on _MSG_MAGICINFO
inline constexpr uint32_t LuaData_SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE = 1401;  // the whole list
inline constexpr uint32_t LuaData_SCRIPT_MAGICTYPE_QUERY_MAGIC_HOESE = 1402;      // a part, not read
inline constexpr uint32_t LuaData_SCRIPT_MAGICTYPE_UPDATE_MAGIC_HOESE = 1403;     // changed levels
// contest: the major world events of the world-events window (_MSG_USERINFO 132 and 133)
inline constexpr uint32_t LuaData_USERINFO_SERIOUS_EVENT_BEGIN = 2501;  // u8 n, n x stWorldEvent
inline constexpr uint32_t LuaData_USERINFO_SERIOUS_EVENT_END = 2502;    // the last part, as the first
// the guild: the weekly guild-boss times (_MSG_TRIBE 41, posted by the guild hub), and the guild
// skills on _MSG_MAGICINFO: a part (u32 morale, u8 n, n x (u32 type, u8 level)), its last part, and
// one changed skill (u32 morale, u8 count, u32 type, u8 level); a reply to the level-up request is
// taken by the host and read by nobody
inline constexpr uint32_t LuaData_SOCIATY_BOSS_TIME_LIST = 2201;
inline constexpr uint32_t LuaData_SCRIPT_ARMYGROUP_QUERY_MAGIC = 2202;
inline constexpr uint32_t LuaData_SCRIPT_ARMYGROUP_QUERY_MAGIC_END = 2203;
inline constexpr uint32_t LuaData_SCRIPT_ARMYGROUP_UPDATE_MAGIC = 2204;
inline constexpr uint32_t LuaData_SCRIPT_ARMYGROUP_LEVEL_UP_OK = 2205;  // no subscriber: nothing reads it
// guild war: the sign-up information and the guilds signed up (_MSG_TRIBE 55 and 56, posted by
// the guild hub)
inline constexpr uint32_t LuaData_MSG_SOCIATY_SIGN_GAME_INFO = 2301;
inline constexpr uint32_t LuaData_MSG_SOCIATY_SIGN_GAME_LIST = 2302;
// event hub: pushed operating events, the remaining-times record and the world-event list
// (_MSG_USERINFO)
inline constexpr uint32_t LuaData_USERINFO_OPERATING_ACTIVITIES = 2901;  // one operating event
inline constexpr uint32_t LuaData_USERINFO_LEVEL_SURPLUS = 2902;         // u32 x 4, u8, u32
inline constexpr uint32_t LuaData_USERINFO_OPEN_WORLD_EVENT = 2903;      // u8 n, n x stWorldEvent
inline constexpr uint32_t LuaData_USERINFO_OPEN_WORLD_EVENT_END = 2904;  // the list's end: nothing read
inline constexpr uint32_t LuaData_USERINFO_JION_WORLD_EVENT = 2905;      // a join's answer: u16 kind, u8 state
// event hub: the assistant's daily-use list, standing and interim award, and the offline prompt
inline constexpr uint32_t LuaData_USERINFO_OPEN_EVERYDAY = 2906;   // u16 n, u8 kind, n x stDailyTaskInfo
inline constexpr uint32_t LuaData_USERINFO_SEND_USERINFO = 2907;   // stDailyPlayerInfo
inline constexpr uint32_t LuaData_USERINFO_INTERIM_AWARD = 2908;   // u8 kind, str text
inline constexpr uint32_t LuaData_USERINFO_OFFLINE_PROMPT = 2909;  // u8 n, n x (u32 done, u32 most, str)
// escort: the ring escort's replies (_MSG_USERINFO)
inline constexpr uint32_t LuaData_USERINFO_OPEN_CONVOYRING = 2801;  // stOpenConvoy
inline constexpr uint32_t LuaData_USERINFO_TAKERING_INFO = 2802;    // u32 own id, u16 n, n x stRingConvoy
inline constexpr uint32_t LuaData_USERINFO_MEMBER_DEL = 2803;       // u32 owner id
inline constexpr uint32_t LuaData_USERINFO_MEMBER_CHANGE = 2804;    // u32 owner id, u8 times intercepted
inline constexpr uint32_t LuaData_USERINFO_CONVOYRING_INFO = 2805;  // stChoiceConvoy
inline constexpr uint32_t LuaData_USERINFO_ENCOURAGE = 2806;        // str text
inline constexpr uint32_t LuaData_USERINFO_FRIENDLIST = 2807;       // u16 n, n x stFriend
inline constexpr uint32_t LuaData_USERINFO_FRIEND_HELP = 2808;      // stFriendHelp
inline constexpr uint32_t LuaData_USERINFO_START_RING = 2809;       // nothing read
// the brawl window: the arena message hub re-posts these _MSG_ARENA replies (30-35, 37-39) itself
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_INFO = 2601;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_MAXWIN = 2602;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_RESULT = 2603;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_RESULT_END = 2604;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_UPDATE_RESULT = 2605;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_ADD_RESULT = 2606;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_CLOSE_WND = 2607;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_GAME_OVER = 2608;
inline constexpr uint32_t LuaData_ARENASCRITP_PVPBATTLE_EVERYBODY_RESULT = 2609;
// recharge and VIP: the VIP screen's information (_MSG_USERINFO USERINFO_VIP_INFO): u16 level,
// u32 experience, u32 next level's threshold, string, u32
inline constexpr uint32_t LuaData_USERINFO_VIP_INFO = 3501;
// the coin window: the cornucopia's information (_MSG_USERINFO USERINFO_SPELLEMONEY): u16 touches
// left, u32 cost, u32 coins; a successful touch (USERINFO_SPELLEMONEY_OK, no body)
inline constexpr uint32_t LuaData_USERINFO_SPELLEMONEY = 3301;
inline constexpr uint32_t LuaData_USERINFO_SPELLEMONEY_OK = 3302;
// the points exchange: its event (_MSG_CALENDARACTION MSG_TOP_UP_INTEGRAL): u32 start, u32 end,
// u32 points, string name, string description; its gifts (_MSG_USERINFO USERINFO_LIMIT_ACTIVE_GIFT):
// u32 points, u8 count, gifts of u32 item type, u32 cost, u8 flag
inline constexpr uint32_t LuaData_MSG_TOP_UP_INTEGRAL = 3502;
inline constexpr uint32_t LuaData_USERINFO_LIMIT_ACTIVE_GIFT = 3503;
// the furnace: the open-menu reply (_MSG_MONEYTREE MSGMONEYTREEACTION_OPENMENU): u32 count, then
// per slot u8 quality, u32 completeness, u32 n, n x (u32 item type, u32 amount)
inline constexpr uint32_t LuaData_MSGMONEYTREEACTION_OPENMENU = 3310;
// the money tree (_MSG_MONEYTREE): its record (MSG_QX_ACTION_MONEYTREEINFO): u32 entries left,
// u32 cooldown, u32 money, u8 flag; the golden-guard list (MSG_QX_ACTION_GOLDGUARDREWARD): u8 n,
// n x {u32 guard type, u32 reward money}, u32 cooldown; the golden-guard settlement
// (MSG_QX_ACTION_MONEYGUARD_AWARD): u32 money won, u32 seconds taken
inline constexpr uint32_t LuaData_MSG_QX_ACTION_MONEYTREEINFO = 3330;
inline constexpr uint32_t LuaData_MSG_QX_ACTION_GOLDGUARDREWARD = 3331;
inline constexpr uint32_t LuaData_MSG_QX_ACTION_MONEYGUARD_AWARD = 3332;
