// The beginner guide's types and their step tables (the mask engine in beginner_guide.h reads
// them). A type's builder puts each step at its fixed number; the optional first step (the bottom
// bar's show toggle, the top group's fold toggle) is decided once, from the main screen's state
// when the type is built.
//
// The type constants are globals: feature screens name them when they show, restart or end a
// guide. Most share the number of the unlock type of their feature. The pointer-guide engine has
// server guide codes of its own under two of the same names (GUIDE_TYPE_AREAN,
// GUIDE_TYPE_RECRUITPARTNER); those live in that engine's namespace, these at global scope.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/commands.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

// ---- the 34 types, in the order in which the loader tests them
inline constexpr int64_t GUIDE_TYPE_RECEIVE_QUEST = 1000;
inline constexpr int64_t GUIDE_TYPE_INST = 1001;
inline constexpr int64_t GUIDE_TYPE_OVER_QUEST = 1002;
inline constexpr int64_t GUIDE_TYPE_RECEIVE_MAINQUEST = 1006;
inline constexpr int64_t GUIDE_TYPE_AUTOINST = 1007;
inline constexpr int64_t GUIDE_TYPE_OVER_MAINQUEST = 1008;
inline constexpr int64_t GUIDE_TYPE_STRENGTHEN = UNLOCK_TYPE_EQUIP_STRENGTHEN;
inline constexpr int64_t GUIDE_TYPE_ATTR_TRAIN = UNLOCK_TYPE_TRAIN;
inline constexpr int64_t GUIDE_TYPE_BOOK = UNLOCK_TYPE_BOOK;
inline constexpr int64_t GUIDE_TYPE_SKILL = UNLOCK_TYPE_SKILL;
inline constexpr int64_t GUIDE_TYPE_BUY_PHYSICAL_POWER = UNLOCK_TYPE_BUY_PHYSICAL_POWER;
inline constexpr int64_t GUIDE_TYPE_MONEY_SYMBOL = UNLOCK_TYPE_MONEY_SYMBOL;
inline constexpr int64_t GUIDE_TYPE_HELPER = UNLOCK_TYPE_HELPER;
inline constexpr int64_t GUIDE_TYPE_AREAN = UNLOCK_TYPE_AREAN;
inline constexpr int64_t GUIDE_TYPE_MORECOPY = UNLOCK_TYPE_EXTRA31;
inline constexpr int64_t GUIDE_TYPE_SEED = UNLOCK_TYPE_SEED;
inline constexpr int64_t GUIDE_TYPE_COLLECTMONEY = UNLOCK_TYPE_COLLECTMONEY;
inline constexpr int64_t GUIDE_TYPE_PVPBATTLE = UNLOCK_TYPE_PVPBATTLE;
inline constexpr int64_t GUIDE_TYPE_WOLRD_BOSS = UNLOCK_TYPE_WOLRD_BOSS;
inline constexpr int64_t GUIDE_TYPE_RANK = UNLOCK_TYPE_RANK;
inline constexpr int64_t GUIDE_TYPE_HERO_COPY = UNLOCK_TYPE_HERO_COPY;
inline constexpr int64_t GUIDE_TYPE_HUNT = UNLOCK_TYPE_HUNT;
inline constexpr int64_t GUIDE_TYPE_FLOWER = UNLOCK_TYPE_FLOWER;
inline constexpr int64_t GUIDE_TYPE_GUILD = UNLOCK_TYPE_NORMAL_WORK;
inline constexpr int64_t GUIDE_TYPE_3V3 = UNLOCK_TYPE_3V3;
inline constexpr int64_t GUIDE_TYPE_RECRUITPARTNER = UNLOCK_TYPE_RECRUITPARTNER;
inline constexpr int64_t GUIDE_TYPE_FORMAT_1 = 1003;
inline constexpr int64_t GUIDE_TYPE_FORMAT_2 = 1004;
inline constexpr int64_t GUIDE_TYPE_FORMAT_3 = 1005;
inline constexpr int64_t GUIDE_TYPE_TALENT = UNLOCK_TYPE_USER_TALENT;
inline constexpr int64_t GUIDE_TYPE_CHANGEJOB = 90;
inline constexpr int64_t GUIDE_TYPE_ELFGUARD = UNLOCK_TYPE_ELFGUARD;
inline constexpr int64_t GUIDE_TYPE_LIBRARY = UNLOCK_TYPE_LIBRARY;
inline constexpr int64_t GUIDE_TYPE_BUDDHIST_SCRIPTURES = UNLOCK_TYPE_BUDDHIST_SCRIPTURES;

namespace beginner_guide {

// The drag hint of a step: from and to on the design space, then two values the mask node takes
// as they are.
struct DragHint {
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    double value1 = 0;
    bool value2 = false;
    bool operator==(const DragHint&) const = default;
};

// One step of a loaded type.
struct GuideStep {
    std::string strlist;  // tag path from the scene's UI node; "" for a rectangle step
    ZURect rect;          // design units, lower-left origin; all zero: located by strlist
    int dir = 1;          // Right_Direction .. Bottom_Direction of the mask node
    bool inMainFlag = false;    // the hole goes on the main-interface mask
    bool notShowDialog = false; // set on the optional first steps
    std::optional<DragHint> fromTo;

    bool locatedByPath() const {
        return rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == 0 && rect.size.height == 0;
    }
};

// A loaded type: its steps by number (from 1; a number may be missing) and its restart flag.
struct StepList {
    std::map<int, GuideStep> steps;
    std::optional<bool> restartFlag;
};

// ---- the tables

enum class FirstStep : uint8_t { None, BottomBar, TopFold };

struct StepRow {
    int step = 0;
    const char* path = "";
    double x = 0, y = 0, w = 0, h = 0;
    int dir = 1;
    bool inMain = false;
    std::optional<DragHint> drag;
};

struct TypeRow {
    int64_t type;
    const char* builder;  // the builder's name
    FirstStep first;
    std::span<const StepRow> steps;
};

// Every type with a table, in the loader's order (the first row of a type number builds it).
std::span<const TypeRow> typeRows();
// The row of a type; null for a number that matches no row.
const TypeRow* findType(int64_t type);
// The row of a builder by its name; null when no row has it.
const TypeRow* findBuilder(const std::string& builder);

// Fills `list` with the steps of `row`, the optional first step decided from the main screen's
// bars as they are now. Steps already in the list at those numbers are replaced.
void buildSteps(const TypeRow& row, StepList& list);
// The same by type; a type that matches no row adds nothing.
void buildSteps(int64_t type, StepList& list);

}  // namespace beginner_guide
