/*
 * Builds the hero's figure from three animations: the look face, the mount and the weapon. An id
 * of 0 selects the plain mount or the profession's plain weapon; other ids go through
 * partAnimation, which derives the animation number from the group.
 */
#include "layer/framework/hero_figure.h"

#include "host/game/lookface.h"
#include "host/game/state.h"
#include "layer/framework/game_values.h"

#include <climits>
#include <cstdint>

namespace {

// The animation `group` x `factor` + 1 of a group; null when the id leaves the host's range.
std::shared_ptr<ZUAnimationNode> partAnimation(LookfaceParser& parser, int64_t group, int64_t factor, int flag) {
    // Worked out in 64 bits so that the range check sees the true number: mount 7 gives 7 * 10 + 1
    // = 71.
    const int64_t index = group * factor + 1;
    if (group > INT_MAX || index > INT_MAX) return nullptr;
    return parser.getAnimationByIndex(static_cast<int>(group), static_cast<int>(index), flag);
}

}  // namespace

std::shared_ptr<ZURoleNode> GlobalFunction_createHero(double scale) {
    if (CLIENT_VERSION() < kHeroFigureVersion) return nullptr;
    Hero* hero = Hero::getSingleton();
    LookfaceParser* parser = LookfaceParser::getSingleton();
    // The look face is narrowed to int below, so larger ids must be refused first.
    if (!hero || !parser || hero->getLookFace() > INT_MAX) return nullptr;

    auto role = ZURole::roleWithAnimation(
        parser->getAnimationByLookfaceAndIndex(static_cast<int>(hero->getLookFace()), kRidingFigureAction));
    if (!role) return nullptr;

    const int64_t horse = hero->getHorsePhotoId();
    auto mount = horse == 0 ? parser->getAnimationByIndex(kPlainMountGroup, kPlainMountAnimation)
                            : partAnimation(*parser, horse, 10, 1);
    const int64_t superWeapon = hero->getSuperWeaponId();
    // Profession 3 gives group 1213 and animation 121301.
    auto weapon = superWeapon == 0 ? partAnimation(*parser, kPlainWeaponBase + hero->getProfessionID(), 100, 0)
                                   : partAnimation(*parser, superWeapon, 100, 1);
    if (!mount || !weapon) return nullptr;

    role->setHorseAnimation(mount);
    role->setSuperWeaponAnimation(weapon);
    auto node = ZURoleNode::nodeWithRole(role);
    node->setScale(scale);
    return node;
}
