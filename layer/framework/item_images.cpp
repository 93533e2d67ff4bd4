#include "layer/framework/item_images.h"

#include "host/game/state.h"
#include "host/sys/resources.h"
#include "layer/framework/game_values.h"
#include "layer/framework/look.h"

#include <array>
#include <string>

LAYER_MODULE(ItemImages);

void ItemImages::load() {
    // Everything here is a constant or a free function: there is nothing to register.
}

namespace {

constexpr const char* kItemFallbackPath = "img/ItemTemp.png";
constexpr uint32_t kPremiumIconShownAs = 2001008;  // icon 3 is drawn with the premium-currency image
constexpr uint32_t kPlainIconOfPremium = 3;
constexpr uint32_t kFirstPlayerFace = 10000;        // face ids below are no player faces

std::optional<std::string> resolve(const std::string& path) {
    ZUStringPtr p = getRealUIResourcePath(path);
    if (!p) return std::nullopt;
    return p->getData();
}

std::optional<std::string> resolveOrFallback(const std::string& path) {
    if (auto p = resolve(path)) return p;
    return resolve(kItemFallbackPath);
}

// The plot photo numbers don't follow the ids (1 has 5000020, 2 has 5000017), so they are listed,
// not computed.
struct Profession {
    int id;
    const char* portrait;
    uint32_t plotPhoto;
};
// The count must match the rows: a count too large adds a zeroed row, which id 0 would match with
// a null portrait.
constexpr std::array<Profession, 5> kProfessions{{
    {1, "img/new00627.png", 5000020},
    {2, "img/new00630.png", 5000017},
    {3, "img/new00629.png", 5000018},
    {4, "img/new00628.png", 5000019},
    {5, "2.0/begin/new01013.png", 5000021},
}};
constexpr const char* kUnknownProfessionPortrait = "img/new00627.png";

// The result points into the constant table, so it stays valid and is not to be freed.
const Profession* findProfession(std::optional<int> id) {
    if (!id) return nullptr;
    for (const Profession& p : kProfessions)
        if (p.id == *id) return &p;
    return nullptr;
}

struct SpecialAwardRow {
    uint32_t code;
    uint32_t icon;         // 0: none
    const char* nameKey;   // null: none
};
// A row with neither icon nor name still counts: code 102 gives special true and two empty
// optionals, which tells callers not to look it up as an item.
constexpr std::array<SpecialAwardRow, 10> kSpecialAwards{{
    {CUSTOM_AWARD_MONEY, 2001001, "str5167"},
    {CUSTOM_AWARD_REPUTATION, 2001003, "str5168"},
    {CUSTOM_AWRAD_EMONEY, 2001008, "str5169"},
    {CUSTOM_AWARD_LIFE_CRYSTAL, 2001004, "str8161"},
    {CUSTOM_AWARD_TIRED, 2001005, "str5170"},
    {CUSTOM_AWARD_CURRENCY1, 2001006, "str5171"},
    {CUSTOM_AWARD_CURRENCY2, 0, nullptr},
    {CUSTOM_AWARD_CURRENCY3, 2005003, nullptr},
    {CUSTOM_AWARD_CURRENCY4, 2005002, "str0340"},
    {CUSTOM_AWARD_CURRENCY5, 2001017, "str21090"},
}};

}  // namespace

ItemImage getItemImageByIcon(uint32_t icon) {
    const uint32_t shown = icon == kPlainIconOfPremium ? kPremiumIconShownAs : icon;
    return {resolveOrFallback("item/" + std::to_string(shown) + ".jpg"),
            {{0, 0}, {SX(ITEMICON_SIZE), SY(ITEMICON_SIZE)}}};
}

// value_or keeps the optional engaged, so callers detect a missing image by empty text, not by
// has_value().
ItemImage getAugurImagePathByIcon(uint32_t icon) {
    return {resolveOrFallback("item/img" + std::to_string(icon) + ".jpg").value_or(std::string()),
            {{0, 0}, {44, 60}}};
}

std::optional<std::string> getFaceImagePath(std::optional<uint32_t> faceId) {
    // The empty check comes first, since the comparison reads the id.
    if (!faceId || *faceId < kFirstPlayerFace) return std::nullopt;
    return resolve("faceicon/" + std::to_string(*faceId) + ".jpg");
}

std::string getProfession() {
    Hero* hero = Hero::getSingleton();
    // With no hero the id is 0, so the key asked for is "str6040".
    const int id = hero ? hero->getProfessionID() : 0;
    return L("str604" + std::to_string(id));
}

std::optional<std::string> GlobalFunction_getPhotoByPrfession(std::optional<int> profession) {
    const Profession* p = findProfession(profession);
    // The default covers unknown professions only; a known one whose file is missing gives
    // nothing.
    return resolve(p ? p->portrait : kUnknownProfessionPortrait);
}

std::optional<uint32_t> GlobalFunction_getPlotDailogHeroPhoto() {
    Hero* hero = Hero::getSingleton();
    // No hero becomes an empty id, which findProfession answers with null, the same as for an
    // unknown profession.
    const Profession* p = findProfession(hero ? std::optional<int>(hero->getProfessionID()) : std::nullopt);
    if (!p) return std::nullopt;
    return p->plotPhoto;
}

SpecialAward GlobalFunction_getIsSpeciaItem(uint32_t code) {
    for (const SpecialAwardRow& row : kSpecialAwards) {
        if (row.code != code) continue;
        SpecialAward award;
        award.special = true;
        // 0 in the table turns into an empty optional here, so callers never see icon 0.
        if (row.icon != 0) award.icon = row.icon;
        if (row.nameKey) award.name = L(row.nameKey);
        return award;
    }
    return {};
}
