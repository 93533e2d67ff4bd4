// The protocol's shared table (module `Commands`, folder ServerDefine): message-type numbers, the
// width of each type's first field, and the constants that modules use without defining them
// (feature-unlock types, map-kind bits, event types and the shared sub-action families).
//
// Every number here is the value on the wire. Numbers the server gave us are as given; the ones
// agreed with the server for this client are chosen here, once, and listed in docs/protocol.md:
// message types from 1801 up, sub-actions of 16-bit families from 1001 up (clear of the server's
// small numbers). A family's later members join its list below; the compile-time checks at the end
// refuse a number used twice.
//
// Loading the module registers every name with the layer's name registry, so that scenarios and
// request dumps can use the names.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- message types: name, number

#define COMMANDS_MESSAGE_TYPES(X)                                                                \
    X(_MSG_GENERAL, 1000) /* base of the numbering */                                            \
    X(_MSG_USERINFO, 1006)                                                                       \
    X(_MSG_ITEM, 1009)                                                                           \
    X(_MSG_NAME, 1015)                                                                           \
    X(_MSG_FRIEND, 1019)                                                                         \
    X(_MSG_QUIZGAME, 1021)                                                                       \
    X(_MSG_TEAM, 1023)                                                                           \
    X(_MSG_TEAMMEMBER, 1026)                                                                     \
    X(_MSG_ITEMTYPEINFO_NEW, 1032)                                                               \
    X(_MSG_SHOP, 1033)                                                                           \
    X(_MSG_STAGEHELP, 1037)                                                                      \
    X(_MSG_YK_REGISTER_OK, 1055)                                                                 \
    X(_MSG_TRAINING, 1062)                                                                       \
    X(_MSG_USER_GUID, 1090)                                                                      \
    X(_MSG_FLOWER, 1150)                                                                         \
    X(_MSG_RANK, 1151)                                                                           \
    X(_MSG_SKILLSTUDY, 1161)                                                                     \
    X(_MSG_INSTANCE, 1170)                                                                       \
    X(_MSG_SYNWAR, 1176)                                                                         \
    X(_MSG_COPYAWARD, 1182)                                                                      \
    X(_MSG_THROUGH, 1185)                                                                        \
    X(_MSG_PLAYERINFO, 1303)                                                                     \
    X(_MSG_MAILBOX, 1500)                                                                        \
    X(_MSG_VIPSHOP, 1508)                                                                        \
    X(_MSG_REMITRMB, 1511)                                                                       \
    X(_MSG_MATERIALMADE, 1521)                                                                   \
    X(_MSG_SHOWUPDATE, 1527)                                                                     \
    X(_MSG_ARENA, 1530)                                                                          \
    X(_MSG_HELP_MANUAL, 1531)                                                                    \
    X(_MSG_SYSTEM_NOTICE, 1533)                                                                  \
    X(_MSG_UNNAMED_1601, 1601) /* one request of the fate-grid and soul-jade screens */          \
    X(_MSG_ACHIEVE, 1609)                                                                        \
    X(_MSG_TRIBE, 1613)                                                                          \
    X(_MSG_EXCHANGESHOP, 1615)                                                                   \
    X(_MSG_ALTAR, 1620)                                                                          \
    X(_MSG_SOUNDEFFECT, 1621)                                                                    \
    X(_MSG_GIFTINFO, 1622)                                                                       \
    X(_MSG_ITEM_SOUL, 1624)                                                                      \
    X(_MSG_EVENTAWARD, 1625)                                                                     \
    X(_MSG_ESCORTTYPE, 1626)                                                                     \
    X(_MSG_USERPVPWAR, 1627)                                                                     \
    X(_MSG_USERCALLBOSS, 1628)                                                                   \
    X(_MSG_TREASURE, 1703)                                                                       \
    X(_MSG_HUNTER, 1704)                                                                         \
    X(_MSG_ACTIVE, 1705)                                                                         \
    X(_MSG_MEETFAIRY, 1706)                                                                      \
    X(_MSG_CHIBI_ITEMINFO, 1707)                                                                 \
    /* agreed with the server for this client */                                                 \
    X(_MSG_ACHIEVEMENT_EX, 1801)                                                                 \
    X(_MSG_ACHIEVEMENT_TITLE, 1802)                                                              \
    X(_MSG_ACTION, 1803)                                                                         \
    X(_MSG_ACTQUEST, 1804)                                                                       \
    X(_MSG_BORROW_ARROWS, 1805)                                                                  \
    X(_MSG_CASTTIME, 1806)                                                                       \
    X(_MSG_CONNECT_EX, 1807)                                                                     \
    X(_MSG_CONNECT_PK, 1808)                                                                     \
    X(_MSG_CROSSSERVERWAR, 1809)                                                                 \
    X(_MSG_DUPNAME, 1810)                                                                        \
    X(_MSG_EUDEMONINFO, 1811)                                                                    \
    X(_MSG_EUEDGENERAL, 1812)                                                                    \
    X(_MSG_EVENTCALENDAR_EX, 1813)                                                               \
    X(_MSG_INSTANCE_MENU, 1814)                                                                  \
    X(_MSG_ITEMTYPEINFO, 1815)                                                                   \
    X(_MSG_LEVELUP, 1816)                                                                        \
    X(_MSG_LOGINBACK, 1817)                                                                      \
    X(_MSG_MAGICINFO, 1818)                                                                      \
    X(_MSG_MAPWORLD_INFO, 1819)                                                                  \
    X(_MSG_MIBAO, 1820)                                                                          \
    X(_MSG_MONEYTREE, 1821)                                                                      \
    X(_MSG_NOBILITY, 1822)                                                                       \
    X(_MSG_PLOT, 1823)                                                                           \
    X(_MSG_SHOWSTATUS, 1824)                                                                     \
    X(_MSG_SHOW_DIALOG, 1825)                                                                    \
    X(_MSG_SUPERSHOP, 1826)                                                                      \
    X(_MSG_TEACHER_STUDENT, 1827)                                                                \
    X(_MSG_WINGSFANTASY, 1828)                                                                   \
    X(_MSG_WING_FASHION, 1829)                                                                   \
    X(_MSG_CALENDARACTION, 2402)

// ---- sub-actions of the shared families: name, number, message type

#define COMMANDS_SUB_ACTIONS(X)                                                                  \
    X(USERINFO_SEVEN_GIFT, 94, _MSG_USERINFO)                                                    \
    X(USERINFO_VIPGIFT_AWARD, 92, _MSG_USERINFO) /* request: u8 the VIP level whose gift is claimed */ \
    X(USERINFO_FORMATION, 38, _MSG_USERINFO) /* request: u32 role id, u8 place 1-9 (0 rests) */  \
    X(USERINFO_GUIDE_BEGIN, 79, _MSG_USERINFO) /* reply: guide begin; request: a guide's end */  \
    X(USERINFO_PUSH_UNLOCK, 1001, _MSG_USERINFO) /* 16-bit unlock type follows */                \
    X(USERINFO_EVERYAWARD_GIFT, 104, _MSG_USERINFO) /* request: the salary list */               \
    X(USERINFO_EVERYAWARD_UPDATA_GIFT, 105, _MSG_USERINFO) /* 8-bit kind follows */              \
    X(USERINFO_SCALE_AWARD, 114, _MSG_USERINFO) /* level-tiered download gift */                 \
    X(USERINFO_GET_ARMY_GIFT, 124, _MSG_USERINFO)                                                \
    X(USERINFO_UNABLE_CHECK, 131, _MSG_USERINFO) /* privacy flag: one byte */                    \
    X(USERINFO_ICON_TIMES, 1002, _MSG_USERINFO) /* badge counts of the main screen */            \
    X(USERINFO_VIP_INFO, 1003, _MSG_USERINFO) /* asks the VIP screen's data */                   \
    X(USERINFO_SPELLEMONEY, 1101, _MSG_USERINFO) /* cornucopia touch u8 2 or 3; reply: its info */ \
    X(USERINFO_SPELLEMONEY_OK, 1102, _MSG_USERINFO) /* reply: a touch succeeded (no body) */     \
    X(USERINFO_SHOW_ACTIVITY, 1004, _MSG_USERINFO) /* an activity opens or closes */             \
    X(USERINFO_UNLOCK_EFFECT, 1021, _MSG_USERINFO) /* reply: a function opens (icon, type) */    \
    X(USERINFO_MAP_OPEN, 1022, _MSG_USERINFO) /* reply: a map opens (image, texts, type) */      \
    X(USERINFO_FUNCTION_PATHING, 80, _MSG_USERINFO) /* request: byte function type */            \
    X(USERINFO_SHOW_INFO, 86, _MSG_USERINFO) /* request: byte kind, u32 id; reply: a part */     \
    X(USERINFO_FUNCTION_PROMPT, 1011, _MSG_USERINFO) /* reply: a function tip */                 \
    X(USERINFO_SHOW_END, 1012, _MSG_USERINFO) /* reply: the last part of a show-off list */      \
    X(USERINFO_BUY_TIREDNESS, 43, _MSG_USERINFO) /* request: u8 0 (the stamina purchase) */      \
    X(USERINFO_SHOW_CHG_PRO_WND, 1061, _MSG_USERINFO) /* reply: open the profession change */    \
    X(USERINFO_ELF_GUARD_OPEN, 1062, _MSG_USERINFO) /* reply: the guardian record */             \
    X(USERINFO_ELF_GUARD_TRAIN, 1063, _MSG_USERINFO) /* request: u8 0, u32 mode; reply: result */ \
    X(USERINFO_MONEYLIMIT, 1071, _MSG_USERINFO) /* reply: too little money for a request */      \
    X(USERINFO_RMBLIMIT, 1072, _MSG_USERINFO) /* reply: too few ingots for a request */          \
    X(USERINFO_ALL_SKILL, 1073, _MSG_USERINFO) /* reply to USERINFO_CHICK_SKILL: the skills */   \
    X(USERINFO_CURREMCY3LIMIT, 1081, _MSG_USERINFO) /* reply: too little divine jade */          \
    X(USERINFO_MINIBOSS_FRIENDLIST, 1094, _MSG_USERINFO) /* reply: friends to invite (posted by the host) */ \
    X(ACTION_TRIBEWAR_PAIR_INFO, 15, _MSG_SYNWAR) /* guild-war pairing */                        \
    X(ACTION_TRIBEWAR_INVITE, 10, _MSG_SYNWAR) /* not sent; no reply handled */ \
    X(ACTION_TRIBEWAR_ENTER_MAP, 11, _MSG_SYNWAR) /* request: nothing (enter the war map) */ \
    X(ACTION_TRIBEWAR_LEAVE_MAP, 12, _MSG_SYNWAR) /* request: nothing */ \
    X(ACTION_TRIBEWAR_REPORT, 13, _MSG_SYNWAR) /* the older screens' report list */ \
    X(ACTION_TRIBEWAR_WARINFO, 14, _MSG_SYNWAR) /* request: u8 round, u32 guild; reply: one side */ \
    X(ACTION_TRIBEWAR_SIGN, 16, _MSG_SYNWAR) /* request: nothing (sign the guild up) */ \
    X(ACTION_TRIBEWAR_CLOSE_WINDOW, 17, _MSG_SYNWAR) /* request: nothing, no indicator */ \
    X(ACTION_TRIBEWAR_BET, 18, _MSG_SYNWAR) /* request: u32 guild; reply: the bet record */ \
    X(ACTION_TRIBEWAR_BETOK, 19, _MSG_SYNWAR) /* request: u8 0, u32 guild bet on */ \
    X(ACTION_TRIBEWAR_WARVIEW, 20, _MSG_SYNWAR) /* request: nothing; answered with 14 */ \
    X(MSG_SOCIATY_WAR_AWARD, 83, _MSG_TRIBE) /* army-group salary */                             \
    X(MSG_REQUEST_SOCIATY, 9, _MSG_TRIBE) /* request: u32 guild id (apply to join) */             \
    X(MSG_VIEW_SOCIATY_INFO2, 57, _MSG_TRIBE) /* request: u32 guild id (another guild) */         \
    X(MSG_SOCIATY_MEMBER_LIST2, 58, _MSG_TRIBE) /* request: u32 guild id (its members) */         \
    X(MSG_INVITE_SOCIATY_MEMBER_LIST, 80, _MSG_TRIBE) /* the guild members to invite: a part */  \
    X(MSG_INVITE_SOCIATY_MEMBER_LIST_END, 86, _MSG_TRIBE) /* reply: their last part */           \
    X(MSG_TRIBE_LEAVE, 1, _MSG_TRIBE) /* leave the guild: u8 0 */                                \
    X(MSG_TRIBE_DISMISS, 3, _MSG_TRIBE) /* dismiss the guild (leader): u8 0 */                   \
    X(MSG_TRIBE_KICKOUT, 4, _MSG_TRIBE) /* u8 0, u32 member id; reply: u32 id */                 \
    X(MSG_TRIBE_SUCCESSION, 5, _MSG_TRIBE) /* request: u8 1, u32 new leader */                   \
    X(MSG_SOCIATY_LIST, 6, _MSG_TRIBE) /* the guild list */                                      \
    X(MSG_CREATE_SOCIATY_INFO, 7, _MSG_TRIBE) /* the creation cost; reply: u32 */                \
    X(MSG_CREATE_SOCIATY_OK, 8, _MSG_TRIBE) /* u8 0, u32 0, str name */                          \
    X(MSG_CLEAR_REQUEST_SOCIATY, 10, _MSG_TRIBE) /* withdraw an application */                   \
    X(MSG_VIEW_SOCIATY_INFO, 11, _MSG_TRIBE) /* u32 guild id; reply: stSocietyInfo */            \
    X(MSG_SOCIATY_MEMBER_LIST, 12, _MSG_TRIBE) /* u32 guild id; reply: the members */            \
    X(MSG_SOCIATY_MEMBER_UPDATE, 13, _MSG_TRIBE) /* reply: changed member rows */                \
    X(MSG_SOCIATY_PROPOSER_LIST, 14, _MSG_TRIBE) /* the applicants */                            \
    X(MSG_SOCIATY_PROPOSER_ADMIT, 15, _MSG_TRIBE) /* request: u32 applicant id */                \
    X(MSG_SOCIATY_PROPOSER_REFUSE, 16, _MSG_TRIBE) /* request: u32 applicant id */               \
    X(MSG_SOCIATY_PROPOSER_DEL, 17, _MSG_TRIBE) /* reply: u32 applicant id handled */            \
    X(MSG_SOCIATY_SET_TENET, 18, _MSG_TRIBE) /* request: notice and introduction */              \
    X(MSG_SOCIATY_SET_RANK, 19, _MSG_TRIBE) /* request: u8 0, u32 id, u32 position */            \
    X(MSG_FAST_REQUEST_SOCIATY, 20, _MSG_TRIBE) /* request: quick application */                 \
    X(MSG_SOCIATY_UPDATE_LIST, 28, _MSG_TRIBE) /* reply: one guild-list row */                   \
    X(MSG_SOCIATY_EXP_SEND_LIST, 29, _MSG_TRIBE) /* the contribution journal */                  \
    X(MSG_SOCIATY_CAMPAIGNS, 30, _MSG_TRIBE) /* the guild campaigns */                           \
    X(MSG_SOCIATY_SAINT_CALLED_OUT, 31, _MSG_TRIBE) /* request: u8 0 (the rally) */              \
    X(MSG_GOLDTOUCH_JOIN, 32, _MSG_TRIBE) /* not sent under _MSG_TRIBE */                        \
    X(MSG_GOLDTOUCH_MEMBER_CALLED, 33, _MSG_TRIBE) /* not sent under _MSG_TRIBE */               \
    X(MSG_QUIZ_ACTION_QUIZ, 1, _MSG_QUIZGAME) /* quiz: a part of the questions */               \
    X(MSG_QUIZ_ACTION_QUIZ_END, 2, _MSG_QUIZGAME) /* quiz: last part of the questions */        \
    X(MSG_QUIZ_ACTION_ANSWER, 3, _MSG_QUIZGAME) /* quiz: request u8 the answer */               \
    X(MSG_QUIZ_ACTION_CURRENT_STATUS, 4, _MSG_QUIZGAME) /* quiz: its state and count-down */    \
    X(MSG_QUIZ_ACTION_RANK_INFO, 5, _MSG_QUIZGAME) /* quiz: a part of the ranking */            \
    X(MSG_QUIZ_ACTION_CUR_RANK, 6, _MSG_QUIZGAME) /* quiz: the own result */                    \
    X(MSG_QUIZ_ACTION_CLOSE_QUIZ, 7, _MSG_QUIZGAME) /* quiz: the close, acknowledged */         \
    X(MSG_GOLDTOUCH_OPEN, 34, _MSG_TRIBE) /* the money tree sends it on _MSG_MEETFAIRY */        \
    X(MSG_SOCIATY_TAKE_PART_CAMPAIGN, 35, _MSG_TRIBE) /* request: u16 campaign type */           \
    X(MSG_SOCIATY_RAPPELZ_SUCCEED, 38, _MSG_TRIBE) /* reply: str text */                         \
    X(MSG_GOLDTOUCH_SUCCESS, 39, _MSG_TRIBE) /* not sent under _MSG_TRIBE */                     \
    X(MSG_SOCIATY_GOTO_MAP, 40, _MSG_TRIBE) /* request: enter the guild hall */                  \
    X(MSG_SOCIATY_BOSS_TIME_LIST, 41, _MSG_TRIBE) /* reply: the guild-boss times */              \
    X(MSG_SOCIATY_CHICK_FEAST, 49, _MSG_TRIBE) /* reply: u32 seconds left */                     \
    X(MSG_SOCIATY_SIGN_GAME_INFO, 55, _MSG_TRIBE) /* the guild-war sign-up */                    \
    X(MSG_SOCIATY_SIGN_GAME_LIST, 56, _MSG_TRIBE) /* the guilds signed up */                     \
    X(MSG_SOCIATY_ACCUSE_LEADER, 59, _MSG_TRIBE) /* request: u8 0, u32 leader id */              \
    X(MSG_SOCIATY_ACCUSE_STATUS, 60, _MSG_TRIBE) /* u8 0 ask, 1 for, 2 against; reply: str */    \
    X(MSG_SOCIATY_CAMPAIGNS_SIGNPICS, 61, _MSG_TRIBE) /* the campaigns for the assistant */      \
    X(MSG_SOCIATY_OPEN_LOTTERY, 62, _MSG_TRIBE) /* reply: open the guild cards */                \
    X(MSG_SOCIATY_CHICK_LOTTERY, 63, _MSG_TRIBE) /* draw a guild card */                         \
    X(MSG_SOCIATY_RANK_LOTTERY, 64, _MSG_TRIBE) /* the guild card ranking */                     \
    X(MSG_SOCIATY_OPEN_LOTTERY1, 65, _MSG_TRIBE) /* reply: open the palace cards */              \
    X(MSG_SOCIATY_CHICK_LOTTERY1, 66, _MSG_TRIBE) /* draw palace cards */                        \
    X(MSG_SOCIATY_CHICK_RUFFLE, 67, _MSG_TRIBE) /* shuffle and change */                         \
    X(MSG_SOCIATY_CHICK_ENSURE, 68, _MSG_TRIBE) /* request: confirm the drawn cards */           \
    X(MSG_SOCIATY_MORALE_TRAIN, 71, _MSG_TRIBE) /* morale training: the count */                 \
    X(MSG_SOCIATY_MORALE_TRAIN_OK, 72, _MSG_TRIBE) /* request: u8 0, u32 mode */                 \
    X(MSG_SOCIATY_RAPPELZ_JION, 77, _MSG_TRIBE) /* reply: the sworn oath's joined */             \
    X(MSG_SOCIATY_RAPPELZ_OPEN, 78, _MSG_TRIBE) /* reply: the sworn oath */                      \
    X(MSG_INVITE_UPDATE_TRIBEINFO, 81, _MSG_TRIBE) /* reply: stSocietyInfo again */              \
    X(MSG_SOCIATY_ACTIVIES_BEGIN, 84, _MSG_TRIBE) /* reply: a guild activity began */            \
    X(MSG_SOCIATY_ACTIVIES_END, 85, _MSG_TRIBE) /* reply: it ended */                            \
    X(MSG_TRIBE_BOSS_MS_QUERY, 87, _MSG_TRIBE) /* expedition bosses: a part */                   \
    X(MSG_TRIBE_BOSS_MS_QUERY_END, 88, _MSG_TRIBE) /* reply: their last part */                  \
    X(MSG_TRIBE_BOSS_MS_UPDATE, 91, _MSG_TRIBE) /* reply: one boss changed */                    \
    X(MSG_TRIBE_BOSS_MS_CALL, 89, _MSG_TRIBE) /* request: u8 0, u32 boss type (call it) */       \
    X(MSG_TRIBE_BOSS_MS_FIGHT, 90, _MSG_TRIBE) /* request: u8 0, u32 boss type (fight it) */     \
    X(MSG_AUCTIONS_QUERY, 94, _MSG_TRIBE) /* loot auction: a part */                             \
    X(MSG_AUCTIONS_QUERY_END, 95, _MSG_TRIBE) /* reply: its last part */                         \
    X(MSG_AUCTIONS_HISTORY_QUERY, 96, _MSG_TRIBE) /* own bids: a part */                         \
    X(MSG_AUCTIONS_HISTORY_QUERY_END, 97, _MSG_TRIBE) /* reply: their last part */               \
    X(MSG_AUCTIONS_UPDATE, 98, _MSG_TRIBE) /* reply: one auction item */                         \
    X(MSG_AUCTIONS_HIS_AWARD, 99, _MSG_TRIBE) /* u32 auction id */                               \
    X(MSG_AUCTIONS_USER_AUCTIONS, 100, _MSG_TRIBE) /* request: u32 auction id, u32 price */      \
    X(MSG_SOCIATY_SET_BOSS_TIME, 42, _MSG_TRIBE) /* request: u8 0, u32 each time chosen */         \
    X(MSG_SOCIATY_RAPPELZ_MEMBER, 79, _MSG_TRIBE) /* request: call the sworn oath */               \
    X(MSG_SOCIATY_ALTAR_TYPE, 1, _MSG_ALTAR) /* reply: the guild statue's incense */               \
    X(MSG_SOCIATY_ALTAR_SEND_LIST, 2, _MSG_ALTAR) /* reply: its latest records */                  \
    X(MSG_SOCIATY_ALTAR_OK, 3, _MSG_ALTAR) /* request: u8 0, u32 incense type */                   \
    X(MSG_SOCIATY_ALTAR_INFO, 4, _MSG_ALTAR) /* reply: the guild statue */                         \
    X(MSG_SOCIATY_ALTAR_TYPE2, 5, _MSG_ALTAR) /* reply: the shared statue's incense */             \
    X(MSG_SOCIATY_ALTAR_SEND_LIST2, 6, _MSG_ALTAR) /* reply: its latest records */                 \
    X(MSG_SOCIATY_ALTAR_OK2, 7, _MSG_ALTAR) /* request: u8 0, u32 incense type */                  \
    X(MSG_SOCIATY_ALTAR_INFO2, 8, _MSG_ALTAR) /* reply: the shared statue */                       \
    X(MSG_SOCIATY_ALTAR_OPEN, 9, _MSG_ALTAR) /* request: open the guild statue */                  \
    X(MSG_SOCIATY_ALTAR_OPEN2, 10, _MSG_ALTAR) /* request: open the shared statue */               \
    X(MSG_SOCIATY_DONATE_TYPE, 11, _MSG_ALTAR) /* reply: the donation kinds */                     \
    X(MSG_SOCIATY_DONATE_SEND_LIST, 12, _MSG_ALTAR) /* reply: the latest donations */              \
    X(MSG_SOCIATY_DONATE_OK, 13, _MSG_ALTAR) /* request: u8 0, u32 donation type */                \
    X(MSG_SOCIATY_DONATE_TRIBE_INFO, 14, _MSG_ALTAR) /* reply: the guild's experience */           \
    X(ACTION_COPY_MONSTOR_NAME, 17, _MSG_INSTANCE) /* the main screen's sweep button */          \
    X(ACTION_OPEN_CHOP, 50, _MSG_INSTANCE) /* request: opens the official-seal panel */          \
    X(MSG_TEAM_LEAVE, 1, _MSG_TEAM) /* request, nothing further: the hero leaves his team */     \
    X(MSG_SEND_MENU_INFO, 1, _MSG_INSTANCE_MENU) /* the challenge hub's counters */             \
    X(MSG_BUY_INSTANCE_TIME, 2, _MSG_INSTANCE_MENU) /* request: u8 purchase kind */               \
    X(EVENTAWARD_TREASURE_INFO, 17, _MSG_COPYAWARD) /* the treasure hunt's info */               \
    X(EVENTAWARD_TREASURE_HUNT, 18, _MSG_COPYAWARD) /* request: u32 hunts; reply: the result */  \
    X(EVENTAWARD_TREASURE_WORLD_MSG, 19, _MSG_COPYAWARD) /* the hunt history, a part */          \
    X(EVENTAWARD_TREASURE_WORLD_TIP, 20, _MSG_COPYAWARD) /* ticker entries, pushed */            \
    X(EVENTAWARD_TREASURE_CLOSE, 21, _MSG_COPYAWARD) /* request: the hunt page closed */         \
    X(EVENTAWARD_TREASURE_HUNT_MONEY, 22, _MSG_COPYAWARD) /* request: u32 1, a money hunt */     \
    X(MSG_OPEN_LUCKY_WHEEL, 3, _MSG_COPYAWARD) /* reply: the lucky wheel's record */              \
    X(MSG_LUCKY_WHEEL_AWARD, 4, _MSG_COPYAWARD) /* request: u8 start; reply: the spin's result */  \
    X(MSG_LUCKY_WHEEL_END, 5, _MSG_COPYAWARD) /* request: the wheel stopped, nothing after */      \
    X(ACTION_BORROW_ARROWS_QUERY_SELF, 1, _MSG_BORROW_ARROWS) /* reply: arrows and free borrows */ \
    X(ACTION_BORROW_ARROWS_QUERY_DATA, 2, _MSG_BORROW_ARROWS) /* request; reply: the event record */ \
    X(ACTION_BORROW_ARROWS_BORROW, 3, _MSG_BORROW_ARROWS) /* request: u32 level 1 to 4 */         \
    X(ACTION_BORROW_ARROWS_GET_BOX, 4, _MSG_BORROW_ARROWS) /* request: u32 prize 1 to 3 */        \
    X(ACTION_BORROW_ARROWS_BAG_FULL, 5, _MSG_BORROW_ARROWS) /* reply: nothing after */            \
    X(MSG_CELADON_FREE_TIMES, 25, _MSG_COPYAWARD)                                                \
    X(MSG_CELADON_HUNT_TIMES, 26, _MSG_COPYAWARD)                                                \
    X(MSG_CELADON_AWARD, 8, _MSG_COPYAWARD) /* request: u8 0, u32 vase, u32 knocks (0: all) */     \
    X(MSG_CELADON_CLEAR, 9, _MSG_COPYAWARD) /* request: a new vase board, nothing after */         \
    X(MSG_CELADON_POINTS, 27, _MSG_COPYAWARD) /* reply: u32 vase points */                         \
    X(ACHIEVEMENT_ACTION_GET_INFO, 8, _MSG_ACHIEVE)                                              \
    X(MAILACTION_QUERY_LIST, 1001, _MSG_MAILBOX)                                                 \
    X(MAILACTION_QUERY_INFO, 1002, _MSG_MAILBOX)    /* request: mail id; reply: stMailDetail */  \
    X(MAILACTION_ACCEPT, 1003, _MSG_MAILBOX)        /* request: mail id (take the attachment) */ \
    X(MAILACTION_ACCEPT_SUCCESS, 1004, _MSG_MAILBOX) /* reply: nothing further */                \
    X(MAILACTION_SEND, 1005, _MSG_MAILBOX)          /* request: a new mail */                    \
    X(MAILACTION_SEND_SUCCESS, 1006, _MSG_MAILBOX)  /* reply: nothing further */                 \
    X(MAILACTION_DEL_MANY, 1007, _MSG_MAILBOX)      /* request: ids; reply: how many went */     \
    X(MAILACTION_UPDATE_PHOTO, 1008, _MSG_MAILBOX)  /* reply, pushed: unread mails */            \
    X(MSG_FLOWER_SEND_CONDITION, 1001, _MSG_FLOWER) /* reply: stFlowerCondition */               \
    X(MSG_FLOWER_SEND_RECORD, 1002, _MSG_FLOWER)    /* reply: stSendFlowerList */                \
    X(MSG_FLOWER_SEND_GET_MAX, 1003, _MSG_FLOWER)   /* reply: stFlowerSum */                     \
    X(GIFTINFO_NEWBIE_PRIVILEGE, 7, _MSG_GIFTINFO) /* request: the state; reply: the record */   \
    X(GIFTINFO_GET_NEWBIE_PRIVILEGE, 8, _MSG_GIFTINFO) /* request: claim the day's gold */       \
    X(GIFTINFO_LOGIN_AWARD, 17, _MSG_GIFTINFO) /* the seven-day login state; reply: u8 flag, u32 days */ \
    X(GIFTINFO_QUERY_INVITE_INFO, 39, _MSG_GIFTINFO) /* the invitation record */                \
    X(GIFTINFO_BIND_INVITE_CODE, 40, _MSG_GIFTINFO) /* request: str code; reply: u8 status */    \
    X(GIFTINFO_AWARD_INVITE, 41, _MSG_GIFTINFO) /* request: u32 gift type; reply: stInviteGift */ \
    X(ACTION_REQUEST_GET_TEACHER, 1, _MSG_TEACHER_STUDENT) /* request: u32 wished-for master */ \
    X(ACTION_DELETE_STUDENT, 6, _MSG_TEACHER_STUDENT) /* request: u32 apprentice id */           \
    X(ACTION_DELETE_TEACHER, 7, _MSG_TEACHER_STUDENT) /* request: u32 master id */               \
    X(OTHERPLAYDATA_CHECK, 11, _MSG_PLAYERINFO) /* u32 player id, u32 partner id, str name */     \
    X(GIFTINFO_BUY_NEWBIE_PRIVILEGE, 9, _MSG_GIFTINFO) /* request: buy the privilege */          \
    X(GIFTINFO_24HOURS_GIVE_WRING, 23, _MSG_GIFTINFO) /* the 24-hour wing gift's claim; nothing after */ \
    X(ITEMACT_EQUIP, 5, _MSG_ITEM) /* wears an item: u32 item id, u8 position, u16 place, u32 owner */ \
    X(ITEMACT_UNEQUIP, 6, _MSG_ITEM) /* takes one off: u32 item id, u8 position, u16 place, u32 owner */ \
    X(ITEMACT_MOVE, 28, _MSG_ITEM) /* moves a bag item onto another place */                     \
    X(ITEMACT_CHIBI_TIDYUP_SUCCESS, 198, _MSG_ITEM) /* tidies the hunt bag; reply 1707: tidy done */ \
    X(ITEMACT_CHIBI_GET_ITEM, 199, _MSG_ITEM) /* u32 item id out of the hunt bag; 1707: done */  \
    X(ITEMACT_CHIBI_ONEKEY_GET_ITEM, 200, _MSG_ITEM) /* everything out of the hunt bag */       \
    X(ITEMSHOW_ADDITEM, 1, _MSG_CHIBI_ITEMINFO) /* u8 count, the item records */               \
    X(ITEMSHOW_CHIBI_DROP, 19, _MSG_CHIBI_ITEMINFO) /* u32 item id gone */                     \
    X(ITEMSHOW_CHIBI_TIDY, 20, _MSG_CHIBI_ITEMINFO) /* u32 item id, u16 new place */           \
    X(ITEMSHOW_CLEAR_CHIBI, 21, _MSG_CHIBI_ITEMINFO) /* the hunt bag emptied */                 \
    X(ITEMACT_PLUGGEM, 71, _MSG_ITEM) /* a gem into a hole: owner, item, u8 hole */               \
    X(ITEMACT_PLUGGEM_FAST, 67, _MSG_ITEM) /* the fast inlay: u8 0, owner, item, u32 hole */      \
    X(SCRIPT_MAGICTYPE_QUERY_END_MAGIC_HOESE, 1001, _MSG_MAGICINFO) /* the mount skills, whole */ \
    X(MSG_MAGICS_CURRENT_TITLE, 1011, _MSG_MAGICINFO) /* reply: the worn title's shown state */  \
    X(SCRIPT_ARMYGROUP_QUERY_MAGIC, 65, _MSG_MAGICINFO) /* u32 hero id; reply: a part */         \
    X(SCRIPT_ARMYGROUP_QUERY_MAGIC_END, 66, _MSG_MAGICINFO) /* reply: the guild skills' last part */ \
    X(SCRIPT_ARMYGROUP_UPDATE_MAGIC, 67, _MSG_MAGICINFO) /* reply: one guild skill changed */     \
    X(SCRIPT_ARMYGROUP_LEVEL_UP_OK, 68, _MSG_MAGICINFO) /* request: u32 hero id, u32 next level */ \
    X(MSG_MAGICS_OPEN_USERTALENT, 1012, _MSG_MAGICINFO) /* reply: the stunts (talents) */       \
    X(MSG_MAGICS_SEND_TALENTINFO, 1013, _MSG_MAGICINFO) /* a stunt's talents */                  \
    X(MSG_MAGICS_STUDY_USERTALENT, 1014, _MSG_MAGICINFO) /* request: learn a talent */           \
    X(SYSTEMNOTICE_NOTICE_INFO, 2, _MSG_SYSTEM_NOTICE) /* request: u32 version; reply: a notice */  \
    X(SYSTEMNOTICE_EVEVTCALENDAR_INFO, 3, _MSG_SYSTEM_NOTICE) /* the event notice */             \
    X(SYSTEMNOTICE_HISTORY_INFO, 4, _MSG_SYSTEM_NOTICE) /* a part of the notice versions */      \
    X(SYSTEMNOTICE_HISTORY_INFOEND, 5, _MSG_SYSTEM_NOTICE) /* their last part */                 \
    X(DUPNAMEACTION_PLAYER, 1, _MSG_DUPNAME) /* the player's name must change */                 \
    X(DUPNAMEACTION_TRIBE, 4, _MSG_DUPNAME) /* the guild's name must change */                   \
    X(GIFTINFO_OPEN_PRISON_DIALOG, 10, _MSG_GIFTINFO) /* the penalty dialog; request: pay */      \
    X(GIFTINFO_FIRST_RECHARGE_FLAG, 1, _MSG_GIFTINFO) /* first-charge state: three u32 */ \
    X(GIFTINFO_FIRST_RECHARE_DETAIL, 2, _MSG_GIFTINFO) /* first-charge gift list: u8 count, tiers */ \
    X(GIFTINFO_RECHARE_GIFT_FLAG, 3, _MSG_GIFTINFO) /* recharge tiers' state */ \
    X(GIFTINFO_RECHARE_DETAIL, 4, _MSG_GIFTINFO) /* a part of the recharge tiers */ \
    X(GIFTINFO_GET_RECHARGE_AWARD, 5, _MSG_GIFTINFO) /* request: u32 gift type, u32 unlock type */ \
    X(GIFTINFO_RECHARE_DETAIL_END, 6, _MSG_GIFTINFO) /* the recharge tiers' last part */ \
    X(GIFTINFO_SEND_GIFT_INFO_BEGIN, 11, _MSG_GIFTINFO) /* sign-in gifts, a part */ \
    X(GIFTINFO_SEND_GIFT_INFO_END, 12, _MSG_GIFTINFO) /* sign-in gifts, the last part */ \
    X(GIFTINFO_GET_GIFT_AWARD, 13, _MSG_GIFTINFO) /* a sign-in gift claimed; nothing after */ \
    X(GIFTINFO_RAND_GIFT_INFO_BEGIN, 14, _MSG_GIFTINFO) /* random-gift wheel prizes, a part */ \
    X(GIFTINFO_RAND_GIFT_INFO_END, 15, _MSG_GIFTINFO) /* their last part */ \
    X(GIFTINFO_GET_RAND_GIFT_AWARD, 16, _MSG_GIFTINFO) /* an award: u8 type, u32 item, u32 amount */ \
    X(GIFTINFO_ADD_LOTTERDRAWTIMES, 19, _MSG_GIFTINFO) /* revel turntable: one more draw */ \
    X(GIFTINFO_LOTTERDRAWTIMES_INFO_BEGIN, 20, _MSG_GIFTINFO) /* revel turntable information */ \
    X(GIFTINFO_LOTTERDRAWTIMES_INFO_END, 21, _MSG_GIFTINFO) /* the same, then its window opens */ \
    X(GIFTINFO_LOTTERDRAWTIMES_AWARD, 22, _MSG_GIFTINFO) /* a revel draw's result */ \
    X(GIFTINFO_RUSH_TO_PURCHASE, 24, _MSG_GIFTINFO) /* the rush purchase: u8 bought */ \
    X(GIFTINFO_GETRUSH_TO_PURCHASE, 25, _MSG_GIFTINFO) /* request: buy the rush purchase */ \
    X(GIFTINFO_GETTOTAL_RECHARGE, 27, _MSG_GIFTINFO) /* request: claim the golden egg */ \
    X(GIFTINFO_GETTOTAL_RECHARGE_FAIL, 26, _MSG_GIFTINFO) /* the golden egg refused */ \
    X(GIFTINFO_CHECK_GIFT_INFO, 28, _MSG_GIFTINFO) /* request: u32 the gift's condition (a sign-in gift not yet reached) */ \
    X(GIFTINFO_UI_UNIFY, 29, _MSG_GIFTINFO) /* an award popup */ \
    X(GIFTINFO_OPEN_SEVEN_GIFT, 30, _MSG_GIFTINFO) /* sets the seven-day gift mark */ \
    X(GIFTINFO_LEVEGIFT, 31, _MSG_GIFTINFO) /* the growth gift popup */ \
    X(GIFTINFO_AWARD_LEVEGIFT, 32, _MSG_GIFTINFO) /* request: claim the growth gift */ \
    X(GIFTINFO_SEND_IOSCOMPENSATION, 33, _MSG_GIFTINFO) /* u8 store-compensation flag */ \
    X(GIFTINFO_GET_IOSCOMPENSATION, 34, _MSG_GIFTINFO) /* the compensation gift claimed */ \
    X(GIFTINFO_BUY_NEWCUTWILL, 35, _MSG_GIFTINFO) /* u32 token time */ \
    X(GIFTINFO_SEND_NEWCUTWILLINFO, 36, _MSG_GIFTINFO) /* u32 token time */ \
    X(GIFTINFO_LOGINSEND_NEWCUTWILLINFO, 37, _MSG_GIFTINFO) /* u32 privilege-token state */ \
    X(GIFTINFO_WUTWILL_TIRED, 38, _MSG_GIFTINFO) /* u8 month-card gift state */ \
    X(GIFTINFO_TURNTABLE_INFO_BEGIN, 42, _MSG_GIFTINFO) /* turntable, a part */ \
    X(GIFTINFO_TURNTABLE_INFO_END, 43, _MSG_GIFTINFO) /* turntable, the last part */ \
    X(GIFTINFO_TURNTABLE_AWARD, 44, _MSG_GIFTINFO) /* a single draw */ \
    X(GIFTINFO_TURNTABLE_BATCH_AWARD, 45, _MSG_GIFTINFO) /* ten draws */ \
    X(GIFTINFO_TURNTABLE_PRAYINFO, 46, _MSG_GIFTINFO) /* prayer for gold */ \
    X(GIFTINFO_TURNTABLE_PRAYAWARD, 47, _MSG_GIFTINFO) /* a prayer's award */ \
    X(MSG_SYNGAME_TIME, 1001, _MSG_CALENDARACTION) /* campaign count-down, posted by the host */ \
    X(MSG_SET_AUTO_BOSS_FIGHT, 25, _MSG_CALENDARACTION) /* request: u8 0, the automatic boss fight off */ \
    X(MSG_MINI_BOSS_INVITE_FRIEND, 37, _MSG_CALENDARACTION) /* request: u32 the invited friend */ \
    X(MSG_TOP_UP_INTEGRAL, 44, _MSG_CALENDARACTION) /* request: u32 the event's data; reply: the points event */ \
    X(USERINFO_LIMIT_ACTIVE_GIFT, 1005, _MSG_USERINFO) /* request: u8 cell, u32 kind; reply: the points gifts */ \
    X(HELP_OPEN_DATA_LIBRARY, 1, _MSG_HELP_MANUAL) /* reply: the topic list */                   \
    X(HELP_CLICK_DATA_LIBRARY, 2, _MSG_HELP_MANUAL) /* 32-bit topic id; reply: its detail */     \
    X(HELP_DETAILS_DATA_LIBRARY, 3, _MSG_HELP_MANUAL) /* 32-bit topic id; reply: fuller text */  \
    X(HELP_FIGHT_GUIDE, 4, _MSG_HELP_MANUAL) /* reply: the fight guide */                        \
    X(VIPSHOPACT_CLEAR, 1, _MSG_VIPSHOP) /* request: u8 case; reply: a list part */              \
    X(VIPSHOPACT_BUY, 3, _MSG_VIPSHOP) /* buy an offer */                                        \
    X(VIPSHOPACT_BUY_SUCCESS, 4, _MSG_VIPSHOP) /* reply: a purchase's result */                  \
    X(VIPSHOPACT_CLEAR_END, 5, _MSG_VIPSHOP) /* reply: the last part of a list */                \
    X(VIPSHOPACT_GREEN_HANDS_GIFT, 6, _MSG_VIPSHOP) /* reply: the guide's level gift was bought */ \
    X(VIPSHOPACT_NEXT_FRESH_TIME, 7, _MSG_VIPSHOP) /* reply: u8 month, u8 day of the refresh */  \
    X(MSG_SHOP_BUY, 1, _MSG_SHOP) /* u16 2, u32 item type, u32 count (the host answers) */       \
    X(EXCHANGESHOPACT_ADD, 2, _MSG_EXCHANGESHOP) /* request: u32 shop type; reply: a list part */ \
    X(EXCHANGESHOPACT_BUY, 3, _MSG_EXCHANGESHOP) /* u32 shop, u32 good, u16 count (mall: u32 id) */ \
    X(EXCHANGESHOPACT_END, 4, _MSG_EXCHANGESHOP) /* reply: the last list part */                 \
    X(EXCHANGESHOPACT_BUY_EMONEY_GOOD, 5, _MSG_EXCHANGESHOP) /* a purchase with gold, as 3 */    \
    X(EXCHANGESHOPACT_BUY_EMONEY_GOOD_SUCCESS, 6, _MSG_EXCHANGESHOP) /* reply: nothing further */ \
    X(EXCHANGESHOPACT_BUY_HERO, 7, _MSG_EXCHANGESHOP) /* no message carries it */                \
    X(EXCHANGESHOPACT_BUY_ITEMS, 8, _MSG_EXCHANGESHOP) /* u8 shop, u32 prize (shop 20: u8 place) */ \
    X(EXCHANGESHOPACT_SHOW_MORE, 10, _MSG_EXCHANGESHOP) /* u8 shop type; reply: its prize list */ \
    X(SUPER_SHOP_EMONEY_WRING_ADD, 2, _MSG_SUPERSHOP) /* reply: an exchange list, read as an end */ \
    X(SUPER_SHOP_EMONEY_WRING_END, 3, _MSG_SUPERSHOP) /* reply: an exchange list end */          \
    X(SUPER_SHOP_REBATE_LEVEL_ADD, 10, _MSG_SUPERSHOP) /* request: the level offers; reply: a part */ \
    X(SUPER_SHOP_REBATE_LEVEL_END, 11, _MSG_SUPERSHOP)                                           \
    X(SUPER_SHOP_REBATE_VIP_ADD, 12, _MSG_SUPERSHOP) /* request: the VIP offers; reply: a part */ \
    X(SUPER_SHOP_REBATE_VIP_END, 13, _MSG_SUPERSHOP)                                             \
    X(SUPER_SHOP_REBATE_DAY_ADD, 14, _MSG_SUPERSHOP) /* request: the daily offers; reply: a part */ \
    X(SUPER_SHOP_REBATE_DAY_END, 15, _MSG_SUPERSHOP)                                             \
    X(VIPSHOP_NEXT_FRESH_TIME, 16, _MSG_SUPERSHOP) /* reply: u8 month, u8 day */                 \
    X(SUPER_SHOP_EXCHANGE_ITEM_ADD, 20, _MSG_SUPERSHOP) /* request: u32 shop 6; reply: a part */ \
    X(SUPER_SHOP_EXCHANGE_FORMULA_END, 21, _MSG_SUPERSHOP)                                       \
    X(SUPER_SHOP_EXCHANGE_WRING_ADD, 22, _MSG_SUPERSHOP) /* request: u32 shop 6; reply: a part */ \
    X(SUPER_SHOP_EXCHANGE_WRING_END, 23, _MSG_SUPERSHOP)                                         \
    X(SUPER_SHOP_EXCHANGE_GIFT_ADD, 24, _MSG_SUPERSHOP) /* request: u32 shop 6; reply: a part */ \
    X(SUPER_SHOP_EXCHANGE_GIFT_END, 25, _MSG_SUPERSHOP)                                          \
    X(SUPER_SHOP_EVERYDAYEXCHANGE, 26, _MSG_SUPERSHOP) /* reply: the daily-exchange data */      \
    X(SUPER_SHOP_BUYDAYEXCHANGE, 27, _MSG_SUPERSHOP) /* request: u8 buy type, u32 item; reply: done */ \
    X(ACT_SEND_CROSSSERVER_BEGIN, 21, _MSG_RANK) /* the cross-server power ranking: request; reply: a part */ \
    X(ACT_SEND_CROSSSERVER_END, 22, _MSG_RANK) /* reply: its last part */                         \
    X(USERINFO_SERIOUS_EVENT_BEGIN, 132, _MSG_USERINFO) /* request: the major world events; reply: a part */ \
    X(USERINFO_SERIOUS_EVENT_END, 133, _MSG_USERINFO) /* reply: their last part (chosen) */        \
    X(ACT_SEND_RANK_RECHARGE, 13, _MSG_RANK) /* reply: the recharge ranking */ \
    X(ACT_SEND_RANK_SPENDEMONEY, 14, _MSG_RANK) /* reply: the spending ranking */ \
    X(ACT_SEND_RANK_CURRENCY8, 15, _MSG_RANK) /* reply: the honour-currency ranking */ \
    X(ACT_SEND_HORSE_RANK, 18, _MSG_RANK) /* reply: the mount-level ranking (rank, name, value) */ \
    X(EVENTAWARD_QUERY, 1, _MSG_EVENTAWARD) /* request: u8 event kind (tiers, standing, progress) */ \
    X(EVENTAWARD_TODAY_QUERY, 4, _MSG_EVENTAWARD) /* request: nothing; reply: a part of today's events */ \
    X(EVENTAWARD_TODAY_QUERYEND, 5, _MSG_EVENTAWARD) /* reply: the last part of today's events */ \
    X(EVENTAWARD_GETAWARD, 6, _MSG_EVENTAWARD) /* request: u8 event kind (claim its award) */ \
    X(WORLDCUPLQUIZ_GROUP_INFO, 8, _MSG_EVENTAWARD) /* request: nothing; reply: the stage's matches */ \
    X(WORLDCUPLQUIZ_WIN_INFO, 9, _MSG_EVENTAWARD) /* request: nothing; reply: the champion candidates */ \
    X(WORLDCUPLQUIZ_GROUP_BET, 10, _MSG_EVENTAWARD) /* request: u32 match, u32 team, u8 level; reply: the acknowledgement */ \
    X(WORLDCUPLQUIZ_WIN_BET, 11, _MSG_EVENTAWARD) /* request: u32 team, u8 level; reply: the acknowledgement */ \
    X(WORLDCUPLQUIZ_HISTORY_BEGIN, 12, _MSG_EVENTAWARD) /* request: nothing; reply: a part of the picks */ \
    X(WORLDCUPLQUIZ_HISTORY_END, 13, _MSG_EVENTAWARD) /* reply: the last part of the picks */ \
    X(WORLDCUPLQUIZ_SUPPORT_HISTORY, 14, _MSG_EVENTAWARD) /* request: u32 stage; reply: the support counts */ \
    X(EVENTAWARD_DETAIL, 2, _MSG_EVENTAWARD) /* reply: a part of an event's tier list */ \
    X(EVENTAWARD_DETAIL_END, 3, _MSG_EVENTAWARD) /* reply: its last part */ \
    X(EVENTAWARD_QUERY_USERINFO, 7, _MSG_EVENTAWARD) /* reply: u32 kind, u32 user data, u32 data */ \
    X(EVENTAWARD_ACTIVE_DETAIL_BEGIN, 15, _MSG_EVENTAWARD) /* liveness tiers, first part */ \
    X(EVENTAWARD_ACTIVE_DETAIL_END, 16, _MSG_EVENTAWARD) /* liveness tiers, last part */ \
    X(EVENTAWARD_ACTIVE_AWARD, 17, _MSG_EVENTAWARD) /* a liveness claim's answer */ \
    X(GIFTINFO_FIRST_RECHARGEGIFE, 48, _MSG_GIFTINFO) /* request: claim a period's first-recharge gift */ \
    X(MSG_CALENDAR_BOSS_CONTINUE, 7, _MSG_EVENTCALENDAR_EX) /* reply: u8 category, u32 time left */ \
    X(USERINFO_OPEN_WORLD_EVENT, 75, _MSG_USERINFO) /* request: nothing; reply: a part of the world events */ \
    X(USERINFO_JION_WORLD_EVENT, 76, _MSG_USERINFO) /* request: u16 world-event kind, u8 1 */ \
    X(USERINFO_GOODNESS, 96, _MSG_USERINFO) /* request: nothing; reply (LuaData): u8 the deeds open */ \
    X(USERINFO_GOODNESS_OK, 97, _MSG_USERINFO) /* request: u8 0, u32 the deed 1 to 3 */ \
    X(USERINFO_OPERATING_ACTIVITIES, 1091, _MSG_USERINFO) /* reply, pushed: one operating event */ \
    X(USERINFO_LEVEL_SURPLUS, 1092, _MSG_USERINFO) /* reply: the remaining-times record */ \
    X(USERINFO_OPEN_WORLD_EVENT_END, 1093, _MSG_USERINFO) /* reply: the end of the world events */ \
    X(USERINFO_USE_EVERYDAY, 52, _MSG_USERINFO) /* request: u8 0, u32 daily task id */ \
    X(USERINFO_INTERIM_AWARD, 54, _MSG_USERINFO) /* request: nothing; reply: the interim award */ \
    X(USERINFO_OPEN_EVERYDAY, 1191, _MSG_USERINFO) /* request: nothing; reply: the daily-use list */ \
    X(USERINFO_SEND_USERINFO, 1192, _MSG_USERINFO) /* reply: the player's standing (assistant) */ \
    X(USERINFO_OFFLINE_PROMPT, 1193, _MSG_USERINFO) /* reply, pushed: the unfinished activities */ \
    X(USERINFO_OPEN_CONVOYRING, 1281, _MSG_USERINFO) /* request: nothing; reply: the ring escort's state */ \
    X(USERINFO_CLOSE_CONVOY, 1282, _MSG_USERINFO) /* request: nothing (the ring window closed) */ \
    X(USERINFO_CONVOYRING_INFO, 1283, _MSG_USERINFO) /* request: nothing; reply: the envoy choice */ \
    X(USERINFO_CALLOUT_GANDALF, 1284, _MSG_USERINFO) /* request: u8 0 */ \
    X(USERINFO_CALLOUT_HOBBIT, 1285, _MSG_USERINFO) /* request: u8 0 */ \
    X(USERINFO_REFRESHCONVOY, 1286, _MSG_USERINFO) /* request: u8 0 (a new envoy) */ \
    X(USERINFO_ENCOURAGE, 1287, _MSG_USERINFO) /* request: u8 0; reply: str text */ \
    X(USERINFO_START_RING, 1288, _MSG_USERINFO) /* request: nothing; reply: nothing read */ \
    X(USERINFO_RING_BATTLE, 1289, _MSG_USERINFO) /* request: u32 convoy owner id */ \
    X(USERINFO_FRIENDLIST, 1290, _MSG_USERINFO) /* request: nothing; reply: u16 n, n x stFriend */ \
    X(USERINFO_FRIEND_HELP, 1291, _MSG_USERINFO) /* request: u8 0 invite / 2 withdraw, u32 friend id */ \
    X(USERINFO_SPEEDUP_CONVOY, 1292, _MSG_USERINFO) /* request: u8 0, u32 kind (0 cool-down, 1 own escort) */ \
    X(USERINFO_TAKERING_INFO, 1293, _MSG_USERINFO) /* reply: u32 own id, u16 n, n x stRingConvoy */ \
    X(USERINFO_MEMBER_DEL, 1294, _MSG_USERINFO) /* reply: u32 owner id (a convoy leaves the road) */ \
    X(USERINFO_MEMBER_CHANGE, 1295, _MSG_USERINFO) /* reply: u32 owner id, u8 times intercepted */ \
    X(ACTION_ACTIVE_SHOW, 0, _MSG_ACTIVE) /* request: the activity points */ \
    X(ACTION_ACTIVE_SHOWEND, 1, _MSG_ACTIVE) /* reply: their last part */ \
    X(ACTION_ACTIVE_GETAWARD, 2, _MSG_ACTIVE) /* request: u8 the reward's place */ \
    X(MSGMONEYTREEACTION_OPENMENU, 17, _MSG_MONEYTREE) /* reply: the furnace slots */ \
    X(MSGMONEYTREEACTION_PLANTTREE, 18, _MSG_MONEYTREE) /* request: u8 slot 1-3 (start) */ \
    X(MSGMONEYTREEACTION_GETREWARD, 19, _MSG_MONEYTREE) /* request: u8 slot 1-3 (collect) */ \
    X(MSGMONEYTREEACTION_SPEEDUP, 20, _MSG_MONEYTREE) /* request: u8 slot 1-3 (speed up) */ \
    X(ACHIEVEMENT_EX_ACTION_OPEN_VIEW, 1, _MSG_ACHIEVEMENT_EX) /* request: nothing; reply: nothing read */ \
    X(ACHIEVEMENT_EX_ACTION_CLOSE_VIEW, 2, _MSG_ACHIEVEMENT_EX) /* request: nothing */ \
    X(ACHIEVEMENT_EX_ACTION_SHOW_FINISH_LIST, 3, _MSG_ACHIEVEMENT_EX) /* reply: u8 n, n achievements (taken) */ \
    X(ACHIEVEMENT_EX_ACTION_SHOW_UNFINISH_LIST, 4, _MSG_ACHIEVEMENT_EX) /* reply: the same, not finished */ \
    X(ACHIEVEMENT_EX_ACTION_SHOW_AWARD_LIST, 5, _MSG_ACHIEVEMENT_EX) /* reply: the same, to claim */ \
    X(ACHIEVEMENT_EX_ACTION_UPDATE_LIST, 6, _MSG_ACHIEVEMENT_EX) /* reply: u8 n, n updates */ \
    X(ACHIEVEMENT_EX_ACTION_USER_AWARD, 7, _MSG_ACHIEVEMENT_EX) /* request: u32 the achievement claimed */ \
    X(TITLE_ACTION_OPEN_TITLE_VIEW, 1, _MSG_ACHIEVEMENT_TITLE) /* request: nothing; reply: nothing read */ \
    X(TITLE_ACTION_CLOSE_TITLE_VIEW, 2, _MSG_ACHIEVEMENT_TITLE) /* request: nothing */ \
    X(TITLE_ACTION_SHOW_FINISH_LIST, 3, _MSG_ACHIEVEMENT_TITLE) /* reply: u8 n, n titles (held) */ \
    X(TITLE_ACTION_SHOW_UNFINISH_LIST, 4, _MSG_ACHIEVEMENT_TITLE) /* reply: the same, not finished */ \
    X(TITLE_ACTION_SHOW_AWARD_LIST, 5, _MSG_ACHIEVEMENT_TITLE) /* reply: the same, to claim */ \
    X(TITLE_ACTION_UPDATE_LIST, 6, _MSG_ACHIEVEMENT_TITLE) /* reply: u8 n, n updates */ \
    X(TITLE_ACTION_USER_SHOW_TITLE_INFO, 7, _MSG_ACHIEVEMENT_TITLE) /* request: u8 wear, u32 title, u32 previous */ \
    X(TITLE_ACTION_USER_AWARD_TITLE, 8, _MSG_ACHIEVEMENT_TITLE) /* request: u32 the title claimed */ \
    X(TITLE_ACTION_USER_LOGIN, 9, _MSG_ACHIEVEMENT_TITLE) /* reply: nothing (the lists are emptied) */ \
    X(MSG_QX_ACTION_MONEYTREEINFO, 21, _MSG_MONEYTREE) /* request: nothing; reply (LuaData): the money-tree record */ \
    X(MSG_QX_ACTION_BEATMONEYTREE, 22, _MSG_MONEYTREE) /* request: u8 the host's beat flag */ \
    X(MSG_QX_ACTION_ENTERMONEYTREE, 23, _MSG_MONEYTREE) /* request: u8 mode 0, or u8 mode 1 and u8 difficulty 0-5 */ \
    X(MSG_QX_ACTION_GOLDGUARDREWARD, 25, _MSG_MONEYTREE) /* request: nothing; reply (LuaData): the golden-guard list */ \
    X(MSG_QX_ACTION_MONEYGUARD_AWARD, 1026, _MSG_MONEYTREE) /* reply (LuaData): u32 money won, u32 seconds */

// ---- feature-unlock types (tested with luaIsUnlock; main-screen buttons carry them as tags, so
// they stay below the fixed button ids from 1000)

#define COMMANDS_UNLOCK_TYPES(X)                                                                 \
    X(UNLOCK_TYPE_TYPE1, 1) /* daily salary */                                                   \
    X(UNLOCK_TYPE_TYPE2, 2) /* good deeds */                                                     \
    X(UNLOCK_TYPE_TYPE3, 3) /* drinking with friends */                                          \
    X(UNLOCK_TYPE_TYPE4, 4) /* warrior souls */                                                  \
    X(UNLOCK_TYPE_TYPE5, 5) /* the treasure merchant */                                          \
    X(UNLOCK_TYPE_AREAN, 6) /* challenge hub and arena; UNLOCK_TYPE_TYPE6 below is the same */   \
    X(UNLOCK_TYPE_TYPE7, 7)                                                                      \
    X(UNLOCK_TYPE_TYPE8, 8) /* daily activity */                                                 \
    X(UNLOCK_TYPE_TYPE9, 9) /* money */                                                          \
    X(UNLOCK_TYPE_TYPE10, 10)                                                                    \
    X(UNLOCK_TYPE_TYPE12, 12)                                                                    \
    X(UNLOCK_TYPE_TYPE13, 13)                                                                    \
    X(UNLOCK_TYPE_TYPE34, 34)                                                                    \
    X(UNLOCK_TYPE_TYPE89, 89)                                                                    \
    X(UNLOCK_TYPE_TYPE111, 111)                                                                  \
    X(UNLOCK_TYPE_TYPE112, 112)                                                                  \
    X(UNLOCK_TYPE_TYPE113, 113) /* recharge rewards */                                           \
    X(UNLOCK_TYPE_MAGIC_LEVELUP, 17)                                                             \
    X(UNLOCK_TYPE_WOLRD_BOSS, 19) /* world activities */                                         \
    X(UNLOCK_TYPE_MAIL, 22)                                                                      \
    X(UNLOCK_TYPE_SKILL, 23) /* automatic training */                                            \
    X(UNLOCK_TYPE_EQUIP_STRENGTHEN, 28)                                                          \
    X(UNLOCK_TYPE_RECRUITPARTNER, 32)                                                            \
    X(UNLOCK_TYPE_KITS, 42) /* daily kit */                                                      \
    X(UNLOCK_TYPE_RECHARGE_GIFT, 51)                                                             \
    X(UNLOCK_TYPE_TYPE56, 56)                                                                    \
    X(UNLOCK_TYPE_TYPE57, 57)                                                                    \
    X(UNLOCK_TYPE_TYPE58, 58)                                                                    \
    X(UNLOCK_TYPE_TYPE59, 59)                                                                    \
    X(UNLOCK_TYPE_TYPE60, 60)                                                                    \
    X(UNLOCK_TYPE_TYPE61, 61)                                                                    \
    X(UNLOCK_TYPE_ARENA_GIFT, 64)                                                                \
    X(UNLOCK_TYPE_RANK, 83)                                                                      \
    X(UNLOCK_TYPE_HORSE, 97)                                                                     \
    X(UNLOCK_TYPE_CHIBI_TREASURE, 107) /* treasure hunt */                                       \
    X(UNLOCK_TYPE_CELADON, 108) /* vase knocking */                                              \
    X(UNLOCK_TYPE_BORROW_ARROW_EX, 109) /* boats */                                              \
    /* implied by the tag paths of the screens and guides that show them (below 200) */          \
    X(UNLOCK_TYPE_NORMAL_WORK, 11) /* "5918-5933-5914-11": the social entry */                   \
    X(UNLOCK_TYPE_HUNT, 15) /* "5918-5933-5914-15": the practice entry */                        \
    X(UNLOCK_TYPE_SEVEN_GIFT, 25) /* "11003-1-1-2-25": the reward hall's entry */                \
    X(UNLOCK_TYPE_ADDUP_ONLINE_GIFT, 62) /* "11003-1-1-2-62"; the reward tip of type 62 */       \
    X(UNLOCK_TYPE_COLLECTMONEY, 66) /* "5918-5932-66"; the daily salary window */                \
    X(UNLOCK_TYPE_HERO_COPY, 68) /* "5913-2-68-68": the challenge list's entry */                \
    X(UNLOCK_TYPE_ELFGUARD, 76) /* "5918-5933-5914-76": the practice entry */                    \
    X(UNLOCK_TYPE_SEED, 79) /* "5913-2-79-79": the function list's entry */                      \
    X(UNLOCK_TYPE_USER_TALENT, 80) /* "5918-5933-5914-80": the practice entry */                 \
    X(UNLOCK_TYPE_LIBRARY, 85) /* "5913-2-85-85": the function list's entry */                   \
    X(UNLOCK_TYPE_HELPER, 87) /* "5918-5932-87": the assistant */                                \
    /* from here agreed with the server for this client */                                       \
    X(UNLOCK_TYPE_EVERYDAYE_TASK, 201)                                                           \
    X(UNLOCK_TYPE_VIP_PERFERENCE_SHOP, 202)                                                      \
    X(UNLOCK_TYPE_DEVIL_COPY, 203)                                                               \
    X(UNLOCK_TYPE_MOODS_GIFT, 206)                                                               \
    X(UNLOCK_TYPE_FRIENDS_GIFT, 207)                                                             \
    X(UNLOCK_TYPE_TIRNED_AWARD, 208)                                                             \
    X(UNLOCK_TYPE_VIP_GIFT, 209)                                                                 \
    X(UNLOCK_TYPE_SIGN_IN, 211)                                                                  \
    X(UNLOCK_TYPE_ACHIEVE_AWARD, 212)                                                            \
    X(UNLOCK_TYPE_TRIBE_GIFT, 213)                                                               \
    X(UNLOCK_TYPE_SOCIATY_WAR_AWARD, 214)                                                        \
    X(UNLOCK_TYPE_PRIVATE_ACTIVITY, 215)                                                         \
    X(UNLOCK_TYPE_LOTTERY_DRAW, 216)                                                             \
    X(UNLOCK_TYPE_RUSH_TO_PURCHASE, 217)                                                         \
    X(UNLOCK_TYPE_GRAND_TOTAL_RECHARGE, 218)                                                     \
    X(UNLOCK_TYPE_PRODUCE_MAGIC_DRUG, 219)                                                       \
    X(UNLOCK_TYPE_MEET_FAIRY, 220)                                                               \
    X(UNLOCK_TYPE_24HOURS_GIVE_WING, 221)                                                        \
    X(UNLOCK_TYPE_FIRSTRUSHED_GIFT, 222)                                                         \
    X(UNLOCK_TYPE_ELITEWEAPONS, 223)                                                             \
    X(UNLOCK_TYPE_ITEM_SOUL, 224)                                                                \
    X(UNLOCK_TYPE_WING, 225)                                                                     \
    X(UNLOCK_TYPE_TREASURE, 226)                                                                 \
    X(UNLOCK_TYPE_TRIBE, 227)                                                                    \
    X(UNLOCK_TYPE_TEAM, 228)                                                                     \
    X(UNLOCK_TYPE_FRIEND, 229)                                                                   \
    X(UNLOCK_TYPE_GOOD_LUCK, 230)                                                                \
    X(UNLOCK_TYPE_ACHIEVE, 232)                                                                  \
    X(UNLOCK_TYPE_TWELVE_ANIMALS, 234)                                                           \
    X(UNLOCK_TYPE_BOOK, 236) /* chosen: "5918-5933-5914-4" is TYPE4's number */                  \
    X(UNLOCK_TYPE_THROUGH, 240)                                                                  \
    X(UNLOCK_TYPE_RUNE_STONE, 241)                                                               \
    X(UNLOCK_TYPE_LOGIN_AWARD, 242)                                                              \
    X(UNLOCK_TYPE_KILL_KING, 243)                                                                \
    X(UNLOCK_TYPE_FIRST_RECHARGE_GIFT, 244)                                                      \
    X(UNLOCK_TYPE_RECHARGE_RETURN, 245)                                                          \
    X(UNLOCK_TYPE_THANKSGIVINGDAY, 246)                                                          \
    X(UNLOCK_TYPE_WING_SHOP, 247)                                                                \
    X(UNLOCK_TYPE_LEVGIFT, 249) /* growth gift */                                                \
    X(UNLOCK_TYPE_BUY_PHYSICAL_POWER, 250) /* beginner-guide types share these numbers */        \
    X(UNLOCK_TYPE_MONEY_SYMBOL, 251)                                                             \
    X(UNLOCK_TYPE_EXTRA31, 253) /* multi-player instances */                                     \
    X(UNLOCK_TYPE_PVPBATTLE, 254) /* the brawl */                                                \
    X(UNLOCK_TYPE_3V3, 255)                                                                      \
    X(UNLOCK_TYPE_BUDDHIST_SCRIPTURES, 256) /* the ring escort */                                \
    X(UNLOCK_TYPE_TRAIN, 257) /* attribute training */                                           \
    X(UNLOCK_TYPE_FLOWER, 258) /* sending flowers */                                             \
    X(UNLOCK_TYPE_IMMORTALITY, 259) /* immortality, a page of the role window */                 \
    X(UNLOCK_TYPE_EQUIP_REFINE, 260) /* the workshop's star page */                              \
    X(UNLOCK_TYPE_PARTNER_CHANGE_JOB, 266) /* a partner's career change keeps attributes */     \
    X(UNLOCK_TYPE_EXTRA27, 267) /* the guardian spirit's gold training */                        \
    /* the daily activities of the liveness page */                                             \
    X(UNLOCK_TYPE_ESCORT_TYPE, 270)                                                              \
    X(UNLOCK_TYPE_TRIBE_CAMPAIGN_FATTY, 271)                                                     \
    X(UNLOCK_TYPE_DAYBREAK, 272)                                                                 \
    X(UNLOCK_TYPE_KNOCK, 273)                                                                    \
    X(UNLOCK_TYPE_CLEARANCE, 274)                                                                \
    X(UNLOCK_TYPE_MORALE_TRAIN, 275)                                                             \
    X(UNLOCK_TYPE_TRIBE_CAMPAIGN_RAPPZLE, 276)                                                   \
    X(UNLOCK_TYPE_EMONEYHURT, 277) /* the ingot awakening of fate grids */                       \
    X(UNLOCK_TYPE_WIPEOUT_COPY, 278) /* instance sweeps */                                       \
    X(UNLOCK_TYPE_DEVIL_COPY_REFRESH, 279) /* the demon instances' refresh */                     \
    X(UNLOCK_TYPE_PVPSUBSTITUTE, 290) /* the warlords' substitute fighter; chosen */               \
    X(UNLOCK_TYPE_DUELTEMPLE, 291) /* the duel temple; chosen */                                  \
    X(UNLOCK_TYPE_TRIBE_CAMPAIGN_TRIBE_BOSS, 280) /* the guild's abyss treasure */               \
    X(UNLOCK_TYPE_TRIBE_BOSS_MS, 281) /* the guild expedition */                                 \
    X(UNLOCK_TYPE_EXTRA17, 261) /* the ring escort's speed-ups */                                \
    X(UNLOCK_TYPE_EXTRA18, 262) /* the ring escort's HOBBIT call-out */                          \
    X(UNLOCK_TYPE_EXTRA19, 263) /* the ring escort's encouragement */                            \
    X(UNLOCK_TYPE_EXTRA20, 264) /* the ring escort's GANDALF call-out */                          \
    X(UNLOCK_TYPE_SHARE, 268) /* the invitation-code gift of the reward hall; chosen */

// ---- map-kind bits (tested with isKindOfMap), those that no module defines for itself

#define COMMANDS_MAP_KINDS(X)                                                                    \
    X(MAPTYPE_BATTLE_DISABLE, 16)                                                                \
    X(MAPTYPE_CALLBOSS_MAP, 2048)       /* summoned boss */                                      \
    X(MAPTYPE_NEWBIE_COPY, 4096)        /* newbie instance */                                    \
    X(MAPTYPE_REHEARSE_MAP, 32768)                                                               \
    X(MAPTYPE_BOSS_MAP, 131072)                                                                  \
    X(MAPTYPE_TRIBE_BOSS_MS_MAP, 524288) /* guild boss */                                        \
    X(MAPTYPE_COPYMAP, 2097152)         /* instance */                                           \
    X(MAPTYPE_PVP_WAR_MAP, 4194304)                                                              \
    X(MAPTYPE_ARENA, 33554432)                                                                   \
    X(MAPTYPE_SYN_CAMPAIGN_WAR, 67108864) /* guild campaign war */                               \
    X(MAPTYPE_YANWUFIELD_MAP, 1073741824) /* drill field */                                      \
    /* agreed with the server for this client */                                                 \
    X(MAPTYPE_THROUGH_MAP, 134217728)                                                            \
    X(MAPTYPE_YIQIDQFIELD_MAP, 268435456) /* one-against-many stage; agreed with the server */ \
    X(MAPTYPE_TRIBE_BOSS_MAP, 536870912) /* guild boss; agreed with the server */                \
    X(MAPTYPE_FATTY_MAP, 2147483648)     /* agreed with the server */                            \
    X(MAPTYPE_DUEL, 16777216)            /* duel temple; agreed with the server */                \
    X(MAPTYPE_SINGLE_TREE_MAP, 8388608)  /* agreed with the server */

// ---- event types

#define COMMANDS_EVENT_TYPES(X)                                                                  \
    X(S_WONDERFULEVENT_TYPE_TOTALMONEY, 88) /* accumulated money spent */                        \
    X(S_WONDERFULEVENT_TYPE_RMB_RECHARGE, 52) /* recharge rebate: its button key is 10052 */     \
    X(S_WONDERFULEVENT_TYPE_REGRESSION_1, 70) /* stands in the activity group's list as it is */ \
    X(WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, 10021) /* an event key: the daily first-charge event */\
    X(S_WONDERFULEVENT_TYPE_TURNTABLE, 76) /* the activity popup's turntable entry, as it is */  \
    X(S_WONDERFULEVENT_TYPE_ARMYGROUP, 45) /* its key 10045 is captioned "str3367" */            \
    X(S_WONDERFULEVENT_TYPE_EQUIPUP, 30) /* the equipment-strengthen event: costs halved */       \
    X(WONDERFULEVENT_TYPE_BORROW_ARROWS, 10060) /* keys of the operating-event table: */         \
    X(WONDERFULEVENT_TYPE_ELITE, 10090)        /* [ELITE, MOODS_ACTIVE] never shows */           \
    X(WONDERFULEVENT_TYPE_MOODS_ACTIVE, 10094)  /* in the activity popup */                      \
    X(WONDERFULEVENT_TYPE_EXPLAIN, 10098)                                                         \
    X(S_WONDERFULEVENT_TYPE_HUNTHALF, 81) /* fate-grid awakenings at half the price; chosen */    \
    X(S_WONDERFULEVENT_TYPE_HUNTFAST, 82) /* the one-key awakening without the VIP level; chosen */ \
    X(S_WONDERFULEVENT_TYPE_COPYDOUBLEEXP, 83) /* double experience in instances; chosen */       \
    /* the other kinds of operating events; chosen */                                         \
    X(S_WONDERFULEVENT_TYPE_ACCUMULATE_GIFT, 1)                                               \
    X(S_WONDERFULEVENT_TYPE_ACTIVE_AWARD, 2)                                                  \
    X(S_WONDERFULEVENT_TYPE_ACTIVE_GIFT, 3)                                                   \
    X(S_WONDERFULEVENT_TYPE_ACTIVITY, 4)                                                      \
    X(S_WONDERFULEVENT_TYPE_AREARANK, 5)                                                      \
    X(S_WONDERFULEVENT_TYPE_BORROW_ARROWS, 60)                                                 \
    X(S_WONDERFULEVENT_TYPE_BOSS_3, 7)                                                        \
    X(S_WONDERFULEVENT_TYPE_BUYTIMELIMIT, 8)                                                  \
    X(S_WONDERFULEVENT_TYPE_CONNUCOPIA, 9)                                                    \
    X(S_WONDERFULEVENT_TYPE_COPY_DROPOUT, 10)                                                 \
    X(S_WONDERFULEVENT_TYPE_COPY_GIFT, 11)                                                    \
    X(S_WONDERFULEVENT_TYPE_CURRENCY8_RANK, 12)                                               \
    X(S_WONDERFULEVENT_TYPE_DOUBLEAWARD, 13)                                                  \
    X(S_WONDERFULEVENT_TYPE_DOUBLEDATI, 14)                                                   \
    X(S_WONDERFULEVENT_TYPE_DOUBLE_HIT, 15)                                                   \
    X(S_WONDERFULEVENT_TYPE_ENJOY_GIFT, 16)                                                   \
    X(S_WONDERFULEVENT_TYPE_ENJOY_GIFT_1, 17)                                                 \
    X(S_WONDERFULEVENT_TYPE_ESCORT, 18)                                                       \
    X(S_WONDERFULEVENT_TYPE_EVERYDAY_RMB, 19)                                                 \
    X(S_WONDERFULEVENT_TYPE_EVERY_QUEST, 20)                                                  \
    X(S_WONDERFULEVENT_TYPE_EXPENSE_EMONEY, 23)                                               \
    X(S_WONDERFULEVENT_TYPE_EXPLAIN_BEGIN, 22)                                                \
    X(S_WONDERFULEVENT_TYPE_FIRSTRUSH_GIFT, 21)                                               \
    X(S_WONDERFULEVENT_TYPE_FIRST_CHARGE, 24)                                                 \
    X(S_WONDERFULEVENT_TYPE_FREE_ARROWS, 25)                                                  \
    X(S_WONDERFULEVENT_TYPE_GEM_COMPOUND, 26)                                                 \
    X(S_WONDERFULEVENT_TYPE_GOODNESSDEAL, 27)                                                 \
    X(S_WONDERFULEVENT_TYPE_GRASS_LEV1, 28)                                                   \
    X(S_WONDERFULEVENT_TYPE_GRASS_LEV2, 29)                                                   \
    X(S_WONDERFULEVENT_TYPE_HORSE_RANK, 48)                                                   \
    X(S_WONDERFULEVENT_TYPE_HUNT_EMONEY, 31)                                                  \
    X(S_WONDERFULEVENT_TYPE_HUNT_GIFT, 32)                                                    \
    X(S_WONDERFULEVENT_TYPE_IKKITOUSEN_FREE, 33)                                              \
    X(S_WONDERFULEVENT_TYPE_LOGIN, 34)                                                        \
    X(S_WONDERFULEVENT_TYPE_LOOT_ESCORT, 35)                                                  \
    X(S_WONDERFULEVENT_TYPE_MONEY_TREE, 36)                                                   \
    X(S_WONDERFULEVENT_TYPE_MORALETRAIN, 37)                                                  \
    X(S_WONDERFULEVENT_TYPE_MORALETRAIN_FREE_TIMES, 38)                                       \
    X(S_WONDERFULEVENT_TYPE_ONLINE_GIFT, 39)                                                  \
    X(S_WONDERFULEVENT_TYPE_PERCENT, 40)                                                      \
    X(S_WONDERFULEVENT_TYPE_PERRMB, 41)                                                       \
    X(S_WONDERFULEVENT_TYPE_PERRMB_PERCENT, 42)                                               \
    X(S_WONDERFULEVENT_TYPE_PIPULAR_ACTIVITIES, 43)                                           \
    X(S_WONDERFULEVENT_TYPE_PRAYACTIVE, 44)                                                   \
    X(S_WONDERFULEVENT_TYPE_PRICERANK, 46)                                                    \
    X(S_WONDERFULEVENT_TYPE_PVP_WIN, 47)                                                      \
    X(S_WONDERFULEVENT_TYPE_QIAODOUBLE, 49)                                                   \
    X(S_WONDERFULEVENT_TYPE_REBATE_SOULE, 50)                                                 \
    X(S_WONDERFULEVENT_TYPE_RECHARGE_RANK, 51)                                                \
    X(S_WONDERFULEVENT_TYPE_RECHARGE_TERM, 53)                                                \
    X(S_WONDERFULEVENT_TYPE_REGRESSION, 54)                                                   \
    X(S_WONDERFULEVENT_TYPE_RMB_DIFFPERCENT, 55)                                              \
    X(S_WONDERFULEVENT_TYPE_RMB_XUNBAO, 56)                                                   \
    X(S_WONDERFULEVENT_TYPE_SALARY, 57)                                                       \
    X(S_WONDERFULEVENT_TYPE_SEVENDAY_GIFT, 58)                                                \
    X(S_WONDERFULEVENT_TYPE_SOUL_CURRENCY3, 59)                                               \
    X(S_WONDERFULEVENT_TYPE_SOUL_EMONEY, 6)                                                  \
    X(S_WONDERFULEVENT_TYPE_SPEND_EMONEY_RANK, 61)                                            \
    X(S_WONDERFULEVENT_TYPE_SYN_WAR, 62)                                                      \
    X(S_WONDERFULEVENT_TYPE_TOTALCOST, 63)                                                    \
    X(S_WONDERFULEVENT_TYPE_TOTALCOST_EVERYDAY, 64)                                           \
    X(S_WONDERFULEVENT_TYPE_TOTALRMB, 65)                                                     \
    X(S_WONDERFULEVENT_TYPE_TREASURE, 66)                                                     \
    X(S_WONDERFULEVENT_TYPE_TRIBE_LEVEL, 67)                                                  \
    X(S_WONDERFULEVENT_TYPE_WINGRANK, 68)                                                     \
    X(S_WONDERFULEVENT_TYPE_WORLD_BOSS, 69)                                                   \
    X(S_WONDERFULEVENT_TYPE_WORLD_CUPL, 71)                                                   \
    X(WONDERFULEVENT_TYPE_RECHARGEGIFE, 99) /* a kind: a period's first-recharge event */     \
    X(S_WONDERFULEVENT_TYPE_RMB_KNOCK, 84) /* paid vase knocking; chosen */

#define COMMANDS_DEFINE_2(name, value) inline constexpr uint32_t name = value;
#define COMMANDS_DEFINE_3(name, value, type) inline constexpr uint32_t name = value;
COMMANDS_MESSAGE_TYPES(COMMANDS_DEFINE_2)
COMMANDS_SUB_ACTIONS(COMMANDS_DEFINE_3)
COMMANDS_UNLOCK_TYPES(COMMANDS_DEFINE_2)
COMMANDS_EVENT_TYPES(COMMANDS_DEFINE_2)
#undef COMMANDS_DEFINE_2
#undef COMMANDS_DEFINE_3
#define COMMANDS_DEFINE_MAP_KIND(name, value) inline constexpr uint64_t name = value;
COMMANDS_MAP_KINDS(COMMANDS_DEFINE_MAP_KIND)
#undef COMMANDS_DEFINE_MAP_KIND

// The challenge hub's unlock type under its older name: the button finder looks the pass-through
// stages up under this name and the position finder under UNLOCK_TYPE_AREAN, which is the same
// button (kept out of the table above, whose values are distinct).
inline constexpr uint32_t UNLOCK_TYPE_TYPE6 = UNLOCK_TYPE_AREAN;

// The offer cases of a special-offer purchase (_MSG_VIPSHOP VIPSHOPACT_BUY: item type, case, value,
// day type): an offer limited by the hero's level.
inline constexpr uint32_t VIPSHOP_LIMIT_LEV = 1;
inline constexpr uint32_t VIPSHOP_LIMIT_EVERYDAY = 2;  // the daily offers
inline constexpr uint32_t VIPSHOP_LIMIT_VIP = 3;       // offers limited by the VIP level

// The exchange shops' types (_MSG_EXCHANGESHOP): 32 bits wide in list requests, purchases (3, 5)
// and list records, 8 bits in prize lists (10) and prize exchanges (8).
inline constexpr uint32_t SHOP_ARTIFACT = 6;                 // the wing shop and the mall
inline constexpr uint32_t EXCHANGE_TYPE_HUNT_TREASURE = 9;   // the treasure hunt's exchange
inline constexpr uint32_t EXCHANGE_TYPE_BORROW_ARROW = 10;   // the lottery boat
inline constexpr uint32_t EXCHANGE_TYPE_CELADON = 20;        // the vase knocking's points prizes
// An exchange good whose cost item is this is priced in gold.
inline constexpr uint32_t EXCHANGE_COST_EMONEY = 7;

// ---- names, for the registry

namespace commands {

struct NamedConstant {
    const char* name;
    int64_t value;
    uint32_t scope;  // the message type of a sub-action; 0 for other constants
};

#define COMMANDS_ROW_2(name, value) {#name, name, 0},
#define COMMANDS_ROW_3(name, value, type) {#name, name, type},
inline constexpr NamedConstant kMessageTypes[] = {COMMANDS_MESSAGE_TYPES(COMMANDS_ROW_2)};
inline constexpr NamedConstant kSubActions[] = {COMMANDS_SUB_ACTIONS(COMMANDS_ROW_3)};
inline constexpr NamedConstant kUnlockTypes[] = {COMMANDS_UNLOCK_TYPES(COMMANDS_ROW_2)};
inline constexpr NamedConstant kMapKinds[] = {COMMANDS_MAP_KINDS(COMMANDS_ROW_2)};
inline constexpr NamedConstant kEventTypes[] = {COMMANDS_EVENT_TYPES(COMMANDS_ROW_2)};
#undef COMMANDS_ROW_2
#undef COMMANDS_ROW_3

// True when no two rows share a value within a scope.
template <size_t N>
constexpr bool allDistinct(const NamedConstant (&rows)[N]) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (rows[i].value == rows[j].value && rows[i].scope == rows[j].scope) return false;
    return true;
}

// True when every row is a single bit.
template <size_t N>
constexpr bool allSingleBits(const NamedConstant (&rows)[N]) {
    for (const auto& r : rows)
        if (r.value <= 0 || (r.value & (r.value - 1)) != 0) return false;
    return true;
}

static_assert(allDistinct(kMessageTypes), "two message types share a number");
static_assert(allDistinct(kSubActions), "two sub-actions of one message type share a number");
static_assert(allDistinct(kUnlockTypes), "two unlock types share a number");
static_assert(allDistinct(kMapKinds) && allSingleBits(kMapKinds), "map kinds must be distinct single bits");
static_assert(allDistinct(kEventTypes), "two event types share a number");

}  // namespace commands

// ---- the first field of a body, by message type and direction
//
// Most types start every body with a 16-bit sub-action. The rows below are the exceptions; a row
// with a sub-action value applies only to that sub-action (the preview request 15 of
// _MSG_ITEMTYPEINFO_NEW, the tower reply 24 of _MSG_INSTANCE, which the tower reader reads in 8
// bits while the dungeon reader reads the same reply in 16). A 16-bit sub-action written as two
// 8-bit fields, the value and then 0, is the same bytes.

enum class MsgDirection : uint8_t { Request, Reply };

enum class FirstFieldKind : uint8_t {
    SubAction,  // the body starts with the sub-action
    None,       // no sub-action: the body starts with the message's own first field (a time stamp, an id ...)
    ValueFirst, // no sub-action: the reply starts with a value (user id, dialog style)
    IdFirst,    // an id, then the sub-action
};

struct FirstField {
    FirstFieldKind kind = FirstFieldKind::SubAction;
    uint8_t leadBytes = 0;       // bytes of the leading value or id (0 for SubAction)
    uint8_t subActionBytes = 2;  // bytes of the sub-action (0 when there is none)
    bool operator==(const FirstField&) const = default;
};

namespace commands {

inline constexpr uint32_t kAnySubAction = 0xFFFFFFFFu;

enum class Applies : uint8_t { Requests, Replies, Both };

struct FirstFieldRow {
    uint32_t type;
    Applies applies;
    uint32_t subAction;  // kAnySubAction: every sub-action of the type
    FirstField field;
};

inline constexpr FirstField kByte{FirstFieldKind::SubAction, 0, 1};
inline constexpr FirstField kShort{FirstFieldKind::SubAction, 0, 2};

inline constexpr FirstFieldRow kFirstFields[] = {
    // 8-bit sub-action, requests and replies
    {_MSG_EXCHANGESHOP, Applies::Both, kAnySubAction, kByte},
    {_MSG_HELP_MANUAL, Applies::Both, kAnySubAction, kByte},
    {_MSG_RANK, Applies::Both, kAnySubAction, kByte},
    {_MSG_SUPERSHOP, Applies::Both, kAnySubAction, kByte},
    {_MSG_SYSTEM_NOTICE, Applies::Both, kAnySubAction, kByte},
    {_MSG_VIPSHOP, Applies::Both, kAnySubAction, kByte},
    // 8-bit sub-action in replies
    {_MSG_NAME, Applies::Replies, kAnySubAction, kByte},
    {_MSG_STAGEHELP, Applies::Replies, kAnySubAction, kByte},
    {_MSG_TEAMMEMBER, Applies::Replies, kAnySubAction, kByte},
    // 8-bit sub-action in requests (_MSG_CASTTIME: the value 0, then item id and owner id)
    {_MSG_ITEMTYPEINFO, Applies::Requests, kAnySubAction, kByte},
    {_MSG_CONNECT_EX, Applies::Requests, kAnySubAction, kByte},
    {_MSG_CASTTIME, Applies::Requests, kAnySubAction, kByte},
    // one sub-action in 8 bits
    {_MSG_ITEMTYPEINFO_NEW, Applies::Requests, 15, kByte},  // preview by item id
    {_MSG_INSTANCE, Applies::Replies, 24, kByte},           // the tower reader: open the tower window
    // no sub-action
    {_MSG_REMITRMB, Applies::Requests, kAnySubAction, {FirstFieldKind::None, 1, 0}},     // card kind
    {_MSG_ACTION, Applies::Requests, kAnySubAction, {FirstFieldKind::None, 4, 0}},       // time stamp
    {_MSG_CONNECT_PK, Applies::Requests, kAnySubAction, {FirstFieldKind::None, 4, 0}},   // account id
    {_MSG_SHOWSTATUS, Applies::Replies, kAnySubAction, {FirstFieldKind::ValueFirst, 4, 0}},  // user id
    {_MSG_SHOW_DIALOG, Applies::Replies, kAnySubAction, {FirstFieldKind::ValueFirst, 4, 0}}, // dialog style
    // an id first
    {_MSG_LEVELUP, Applies::Replies, kAnySubAction, {FirstFieldKind::IdFirst, 4, 2}},
};

constexpr bool appliesTo(Applies a, MsgDirection d) {
    return a == Applies::Both || (a == Applies::Requests) == (d == MsgDirection::Request);
}

}  // namespace commands

// The first field of a body of `type` going in `direction`; `subAction`, when known, picks the row
// of a single sub-action (the writer of a request knows it; a reply reader names the one it reads).
constexpr FirstField firstField(uint32_t type, MsgDirection direction, uint32_t subAction = commands::kAnySubAction) {
    FirstField general = commands::kShort;
    bool found = false;
    for (const auto& row : commands::kFirstFields) {
        if (row.type != type || !commands::appliesTo(row.applies, direction)) continue;
        if (row.subAction == commands::kAnySubAction) {
            if (!found) general = row.field;
            found = true;
        } else if (row.subAction == subAction) {
            return row.field;
        }
    }
    return general;
}

// Bytes of the sub-action (1 or 2; 0 for the types without one).
constexpr uint8_t subActionWidth(uint32_t type, MsgDirection direction, uint32_t subAction = commands::kAnySubAction) {
    return firstField(type, direction, subAction).subActionBytes;
}
