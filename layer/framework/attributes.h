// Attributes of items and characters as the server sends them: a four-digit attribute type id,
// whose first three digits (id / 10) name the family, and a value. These give the display name
// of a type and what a value of it is worth in combat power.
#pragma once

#include "layer/framework/module.h"

#include <cstdint>
#include <optional>
#include <string>

// The short (two-character) name of an exact attribute type id (4111, 4923 ...); nothing for any
// other id, even of a known family (4921).
std::optional<std::string> GlobalFunction_getAttributeNameByTypeId(int64_t typeId);
// The four-character name of the id's family; "" for an unknown family.
std::string GlobalFunction_getAttributeNameByTypeIdOfHunter(int64_t typeId);
// The family's name padded to four characters, to line up with the four-character names in lists;
// "" for an unknown family and for the two elite-weapon families.
std::string NewGlobalFunction_getAttributeNameByTypeIdOfHunter(int64_t typeId);
// The combat-power worth of value for the id's family, not rounded (3 intelligence: 4.32);
// 0 for an unknown family.
double GlobalFunction_getAttributeGetZhanLi(int64_t typeId, double value);

// The module of these functions; they need nothing from its loading.
class Attributes : public Module {
public:
    void load() override;
};
