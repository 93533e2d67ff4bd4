// The beginner guide's types and their step tables (the mask engine in beginner_guide.h reads
// them). A type's builder puts each step at its fixed number; the optional first step (the bottom
// bar's show toggle, the top group's fold toggle) is decided once, from the main screen's state
// when the type is built.
//
// The type constants are globals: feature screens name them when they show, restart or end a
// guide. Most share the number of the unlock type of their feature. The pointer-guide engine has
// server guide codes of its own under two of the same names (GUIDE_TYPE_AREAN,
// GUIDE_TYPE_RECRUITPARTNER); those live in that engine's namespace, these at global scope. The
// types are declared in layer/guide/guide.h.
#pragma once

#include "host/kit/node.h"
#include "layer/framework/commands.h"
#include "layer/guide/guide.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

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
