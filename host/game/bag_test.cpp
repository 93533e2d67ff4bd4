/*
 * Checks bag lookups, the scratch item, the line-up and the partner list on small hand-built data.
 * The steps inside a test build on each other, above all in the line-up tests, where each expected
 * nPlayer_num follows from the placements before it. The scratch item test needs a Host first,
 * because ItemProcessor::getSingleton finds the bag through the current host.
 */
#include "host/game/bag.h"

#include "host/game/state.h"
#include "host/game/tables.h"
#include "host/host.h"

#include <gtest/gtest.h>

namespace {

TEST(WornItem, EffectsAndGemsOutsideTheirRangeGiveNothing) {
    BagItem item;
    item.effects = {{"Attack", "", 300, 5}, {"Crit", "Critical", 50, 2}};
    // Index 1 is hole 2. The id is above 2^31, so it would not fit a signed 32-bit field.
    item.gems[1].idType = 3900120004u;
    EXPECT_EQ(item.getEffectAmount(), 2);
    EXPECT_EQ(item.getEffectNameByPos(1), "Crit");
    EXPECT_EQ(item.getNewEffectNameByPos(1), "Critical");
    EXPECT_EQ(item.getNewEffectNameByPos(0), "Attack");  // no newer name: the old one
    EXPECT_EQ(item.getParamByPos(0), 300);
    EXPECT_EQ(item.GetStrengthenAdd(1), 2);
    // The nearest positions on either side of the valid range, 0 to 1.
    for (int pos : {-1, 2}) {
        EXPECT_EQ(item.getEffectNameByPos(pos), "");
        EXPECT_EQ(item.getParamByPos(pos), 0);
        EXPECT_EQ(item.GetStrengthenAdd(pos), 0);
    }
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(item.getvecGem(2), nullptr);
    EXPECT_EQ(item.getvecGem(2)->idType, 3900120004u);
    EXPECT_EQ(item.getvecGem(1)->idType, 0u);
    EXPECT_EQ(item.getvecGem(0), nullptr);
    EXPECT_EQ(item.getvecGem(4), nullptr);
}

TEST(WornItem, ExtraAttributeLinesPastTheirCountGiveNothing) {
    BagItem item;
    // The negative value shows that line values are signed, unlike the type codes.
    item.attrs = {{4211, 30}, {4571, -2}};
    EXPECT_EQ(item.getAttrAmount(), 2);
    EXPECT_EQ(item.getAttrTypeValue(1), 4571u);
    EXPECT_EQ(item.getAttrData(1), -2);
    for (int i : {-1, 2, 6}) {
        EXPECT_EQ(item.getAttrTypeValue(i), 0u) << i;
        EXPECT_EQ(item.getAttrData(i), 0) << i;
    }
}

TEST(WornItem, APieceIsFoundByItsPositionAndOwner) {
    ItemProcessor bag;
    BagItem a, b;
    a.id = 1;
    a.position = 113;
    a.ownerId = 7;
    b.id = 2;
    b.position = 113;
    b.ownerId = 8;
    // Both pieces sit at 113, so a search by position alone would stop at item 1; asking for owner
    // 8 has to pass over it.
    bag.addItem(a);
    bag.addItem(b);
    ASSERT_NE(bag.getItemByPositionOwner(113, 8), nullptr);
    EXPECT_EQ(bag.getItemByPositionOwner(113, 8)->id, 2u);
    EXPECT_EQ(bag.getItemByPositionOwner(114, 7), nullptr);
    // An unknown type code gives an empty optional, which differs from a name that is empty.
    EXPECT_FALSE(bag.getItemAttrName(4211));
    bag.setItemAttrName(4211, "Atk");
    EXPECT_EQ(bag.getItemAttrName(4211), "Atk");
}

TEST(WornItem, TheScratchItemTakesATypesNameIconAndEffects) {
    Host host;
    ItemInfoRecord info;
    info.id = 100010106;
    info.name = "Steel Sword";
    info.icon = 1006;
    info.effects = {{"Attack", "", 360, 6}};
    BagItem* scratch = ItemProcessor::getSingleton()->getItem();
    ASSERT_NE(scratch, nullptr);
    scratch->setItemtypeInfo(info);
    EXPECT_EQ(scratch->getIdType(), 100010106u);
    EXPECT_EQ(scratch->getName(), "Steel Sword");
    EXPECT_EQ(scratch->getIconID(), 1006u);
    EXPECT_EQ(scratch->getParamByPos(0), 360);
    EXPECT_EQ(host.bag().ItemSize(), 0u) << "the scratch item is no bag item";
    // Only the pointer is withheld; the scratch record itself is not cleared.
    host.bag().setScratchPresent(false);
    EXPECT_EQ(ItemProcessor::getSingleton()->getItem(), nullptr);
}

TEST(LineUp, APartnerFightsWhileHeStandsOnAPlace) {
    Host host;
    FormationInfo& lineUp = host.mapLayerState().formationInfo();
    EXPECT_EQ(lineUp.posInfo[0].idRole, 1u) << "every place open and empty at first";
    EXPECT_EQ(lineUp.nPlayer_num, 9);
    EXPECT_TRUE(lineUp.place(501, 4));
    // 501 stands on place 4, so the first free one is place 0. Two of nine are then taken, which
    // leaves 7.
    EXPECT_TRUE(lineUp.place(502));  // the first free place
    EXPECT_EQ(lineUp.posInfo[0].idRole, 502u);
    EXPECT_EQ(lineUp.nPlayer_num, 7) << "how many more may join";
    EXPECT_TRUE(isParterFighter(501));
    EXPECT_FALSE(isParterFighter(503));
    // 0 and 1 are the marks of a closed and an open empty place, so neither may be taken for a
    // role id.
    EXPECT_FALSE(isParterFighter(0)) << "a closed place holds nobody";
    EXPECT_FALSE(isParterFighter(1)) << "nor an open empty one";
    // Nobody joins here: place 4 goes back to the mark 1 and the count stays at 7.
    EXPECT_TRUE(lineUp.place(501, 8));  // moves him
    EXPECT_EQ(lineUp.posInfo[4].idRole, 1u);
    EXPECT_EQ(lineUp.nPlayer_num, 7);
    // Places run from 0 to 8, so 9 is refused.
    EXPECT_FALSE(lineUp.place(504, 9));
    lineUp.remove(501);
    EXPECT_FALSE(isParterFighter(501));
    EXPECT_EQ(host.mapLayerState().getFormationInfo()->nPlayer_num, 8);
    host.setMapLayerPresent(false);
    EXPECT_TRUE(isParterFighter(502)) << "the line-up is the hero's, map or no map";
}

TEST(LineUp, AFullLineUpTakesNobodyWithoutAPlace) {
    FormationInfo lineUp;
    // The ids start at 2 because 1 marks an open place. The nine roles fill the places in order,
    // which puts role 2 on place 0.
    for (uint32_t id = 2; id <= 10; ++id) ASSERT_TRUE(lineUp.place(id));
    EXPECT_FALSE(lineUp.place(11));
    // Naming a place works even when the line-up is full: 11 takes over from 2 and the count stays
    // at 0.
    EXPECT_TRUE(lineUp.place(11, 0));  // the one standing there leaves
    EXPECT_FALSE(lineUp.holds(2));
    EXPECT_EQ(lineUp.nPlayer_num, 0);
}

TEST(LineUp, ARoleMovingOntoAnotherSwapsPlacesAndAClosedPlaceTakesNobody) {
    FormationInfo lineUp;
    // With a roster of three, two placements leave room for 1 more, although more places than that
    // are open.
    lineUp.setRosterSize(3);
    ASSERT_TRUE(lineUp.place(501, 1, 90));
    ASSERT_TRUE(lineUp.place(502, 4, 70));
    EXPECT_EQ(lineUp.nPlayer_num, 1);
    // No speed is passed, so the stored 90 has to travel with 501.
    EXPECT_TRUE(lineUp.place(501, 4));  // onto 502: they swap, each with his speed
    EXPECT_EQ(lineUp.posInfo[4].idRole, 501u);
    EXPECT_EQ(lineUp.posInfo[4].nSpeed, 90);
    EXPECT_EQ(lineUp.posInfo[1].idRole, 502u);
    EXPECT_EQ(lineUp.posInfo[1].nSpeed, 70);
    lineUp.setOpen(7, false);
    EXPECT_EQ(lineUp.posInfo[7].idRole, 0u);
    EXPECT_FALSE(lineUp.place(503, 7));
    EXPECT_FALSE(lineUp.place(1, 6)) << "1 marks an open place, never a role";
    // After the swap 502 stands on place 1. Closing it leaves only 501 fighting, so 3 - 1 = 2 may
    // join.
    lineUp.setOpen(1, false);
    EXPECT_FALSE(lineUp.holds(502)) << "closing a place sends its role to rest";
    EXPECT_EQ(lineUp.nPlayer_num, 2);
}

TEST(Partners, ListedInPartnerOrderAndReplacedInPlace) {
    Host host;
    Hero& hero = host.hero();
    hero.addPartner({.nID = 7, .strName = "Ann", .usLevel = 30});
    hero.addPartner({.nID = 9, .strName = "Bo", .usLevel = 31});
    // The same nID replaces the first record: the size stays 2 and Ann keeps position 0, now at
    // level 35.
    hero.addPartner({.nID = 7, .strName = "Ann", .usLevel = 35});
    ASSERT_EQ(hero.partnerSize(), 2);
    EXPECT_EQ(hero.getPartnerWithPos(0)->usLevel, 35);
    EXPECT_EQ(hero.getPartnerWithPos(1)->nID, 9u);
    EXPECT_EQ(hero.getPartnerWithPos(2), nullptr);
    EXPECT_EQ(hero.getPartnerWithPos(-1), nullptr);
    EXPECT_EQ(hero.getPartner(9)->strName, "Bo");
    EXPECT_EQ(hero.getPartner(8), nullptr);
}

}  // namespace
