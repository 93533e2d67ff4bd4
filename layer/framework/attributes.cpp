#include "layer/framework/attributes.h"

#include "host/sys/text.h"

#include <array>

LAYER_MODULE(Attributes);

void Attributes::load() {
    // Everything here is a free function: there is nothing to register.
}

namespace {

struct AttributeFamily {
    int family;              // the first three digits of the type id
    int exactId;             // the one id with a short name, 0 for none
    const char* shortName;   // text key, with exactId
    const char* hunterName;  // text key of the four-character name
    const char* paddedName;  // text key of the padded name; nullptr for none
    const char* padding;     // written after the padded name
    double weight;           // combat power of one point ...
    double divisor;          // ... divided by this
};

constexpr std::array<AttributeFamily, 21> kFamilies{{
    {492, 4923, "str8131", "str3354", "str0404", "", 5, 1},              // critical hit
    {421, 4211, "str9145", "str0389", "str0389", "", 1.5, 1},            // physical defence
    {457, 4571, "str9144", "str0390", "str0390", "", 2.5, 1},            // skill attack
    {458, 4581, "str9146", "str0391", "str0391", "", 1.5, 1},            // skill defence
    {411, 4111, "str9143", "str0388", "str0388", "", 2.5, 1},            // physical attack
    {496, 4963, "str8125", "str0405", "str0405", "", 3, 1},              // critical resistance
    {202, 2021, "str8128", "str30340", "str0401", "", 1.44, 1},          // intelligence
    {201, 2011, "str8127", "str30339", "str0400", "", 6.5, 1},           // force
    {498, 4981, "str3343", "str0402", "str0402", "", 4, 1},              // armour-break damage
    {481, 4811, "str3342", "str0403", "str0403", "", 20, 1},             // damage reduction
    {455, 4551, "str5069", "str3353", "str0399", "", 1, 10},             // life
    {497, 0, nullptr, "str0406", "str0406", "", 6, 1},                   // critical damage
    {476, 0, nullptr, "str30332", "str30332", "", 6, 1},                 // critical defence
    {477, 0, nullptr, "str30333", "str30333", "", 5, 1},                 // physical attack strength
    {478, 0, nullptr, "str30334", "str30334", "", 20, 1},                // skill attack strength
    {479, 0, nullptr, "str30335", "str9316", " ", 10, 1},                // parry
    {480, 0, nullptr, "str30336", "str9317", " ", 10, 1},                // precision
    {474, 4741, "str5012", "str30337", "str9318", " ", 5, 1},            // block
    {475, 4751, "str5013", "str30338", "str9319", " ", 5, 1},            // break
    {489, 0, nullptr, "strtul00020", nullptr, "", 2, 1},                 // elite-weapon damage
    {490, 0, nullptr, "strtul00040", nullptr, "", 2, 1},                 // elite-weapon resistance
}};

const AttributeFamily* familyOf(int64_t typeId) {
    const int64_t family = typeId / 10;
    for (const AttributeFamily& f : kFamilies)
        if (f.family == family) return &f;
    return nullptr;
}

}  // namespace

std::optional<std::string> GlobalFunction_getAttributeNameByTypeId(int64_t typeId) {
    for (const AttributeFamily& f : kFamilies)
        if (f.exactId != 0 && f.exactId == typeId) return _LTParser(f.shortName);
    return std::nullopt;
}

std::string GlobalFunction_getAttributeNameByTypeIdOfHunter(int64_t typeId) {
    const AttributeFamily* f = familyOf(typeId);
    return f ? _LTParser(f->hunterName) : std::string();
}

std::string NewGlobalFunction_getAttributeNameByTypeIdOfHunter(int64_t typeId) {
    const AttributeFamily* f = familyOf(typeId);
    if (!f || !f->paddedName) return {};
    return _LTParser(f->paddedName) + f->padding;
}

double GlobalFunction_getAttributeGetZhanLi(int64_t typeId, double value) {
    const AttributeFamily* f = familyOf(typeId);
    return f ? value * f->weight / f->divisor : 0;
}
