/*
 * Feeds message bodies to the initWithStream readers of the player records and compares the
 * decoded fields with known values. One parameterised test reads a complete figure under two
 * client versions; the other tests cover bodies that end early and the records behind the more
 * tab's views. A body becomes a stream through streamOf, a record is read from it, and then both
 * the record and the stream's own state are checked, because a reader can fill its fields and
 * still run out of bytes. Where the layout depends on the client version, loadAt has to run before
 * the read.
 */
#include "layer/player/player_records.h"

#include "host/host.h"
#include "layer/framework/game_values.h"
#include "tests/support/harness.h"

#include <cstdint>
#include <vector>

namespace {

// One figure as a server of version 328 sends it: Li, level 55, profession 3, look-face 10112,
// one piece (cell 2, item 9001, type 100010110, picture 2001008), skill 101 in slot 0, one soul
// (type 1811010005, level 4, attributes 4111 and 4211), rank 9, wing 4001, capability 9000, VIP 3,
// guild "Wolves".
const std::vector<uint8_t> kFigure328 = {
    0xF5, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x4C, 0x69, 0x37, 0x00, 0x03, 0x80, 0x27, 0x00, 0x00,
    0x2C, 0x01, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00,
    0x2C, 0x01, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x36, 0x01, 0x00, 0x00, 0xD2, 0x00, 0x00, 0x00,
    0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00,
    0xD2, 0x04, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x01, 0x02, 0x29, 0x23,
    0x00, 0x00, 0x7E, 0x08, 0xF6, 0x05, 0x70, 0x88, 0x1E, 0x00, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,
    0x4D, 0x00, 0x00, 0x00, 0xD5, 0xD1, 0xF1, 0x6B, 0xB9, 0x0B, 0x00, 0x00, 0x04, 0x0F, 0x10, 0x00,
    0x00, 0x73, 0x10, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0xA1, 0x0F, 0x00, 0x00, 0x15, 0x00, 0x00,
    0x00, 0x16, 0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x19, 0x00, 0x00,
    0x00, 0x1A, 0x00, 0x00, 0x00, 0x1B, 0x00, 0x00, 0x00, 0x28, 0x23, 0x00, 0x00, 0x03, 0x00, 0x00,
    0x00, 0x06, 0x00, 0x57, 0x6F, 0x6C, 0x76, 0x65, 0x73,
};
// The same figure from a server of version 327: no rank between the soul and the wing.
const std::vector<uint8_t> kFigure327 = {
    0xF5, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x4C, 0x69, 0x37, 0x00, 0x03, 0x80, 0x27, 0x00, 0x00,
    0x2C, 0x01, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0xD0, 0x07, 0x00, 0x00,
    0x2C, 0x01, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x36, 0x01, 0x00, 0x00, 0xD2, 0x00, 0x00, 0x00,
    0x0B, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x00, 0x00,
    0xD2, 0x04, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x01, 0x02, 0x29, 0x23,
    0x00, 0x00, 0x7E, 0x08, 0xF6, 0x05, 0x70, 0x88, 0x1E, 0x00, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,
    0x4D, 0x00, 0x00, 0x00, 0xD5, 0xD1, 0xF1, 0x6B, 0xB9, 0x0B, 0x00, 0x00, 0x04, 0x0F, 0x10, 0x00,
    0x00, 0x73, 0x10, 0x00, 0x00, 0xA1, 0x0F, 0x00, 0x00, 0x15, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00,
    0x00, 0x17, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x19, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00,
    0x00, 0x1B, 0x00, 0x00, 0x00, 0x28, 0x23, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x06, 0x00, 0x57,
    0x6F, 0x6C, 0x76, 0x65, 0x73,
};

class PlayerRecords : public LayerTest {
protected:
    // The version is set before the modules load, so that anything they look up while loading
    // already sees it.
    void loadAt(int version) {
        host.settings().loadAni = version + kClientVersionOffset;
        loadModules({"global000"});
    }
    // The bytes come in by value: a shared constant such as kFigure328 is copied at the call, and
    // only that copy is moved into the stream.
    static ZUDataTransStream streamOf(std::vector<uint8_t> bytes) { return ZUDataTransStream(1303, std::move(bytes)); }
};

// A client version, the body that belongs to it and the rank expected from it. An empty rank means
// the field was not read at all, which is different from a rank of 0.
struct RankCase {
    int version;
    const std::vector<uint8_t>* bytes;
    std::optional<uint32_t> rank;
};

class CapturedFigure : public PlayerRecords, public ::testing::WithParamInterface<RankCase> {};

// The rank sits in the middle of the record, so a wrong version gate damages more than one field.
// Read with a rank, the 327 body would give 4001, the wing, as the rank and 21 as the wing, with
// the later fields moved on by four bytes.
TEST_P(CapturedFigure, ReadsTheRankFromVersion328Only) {
    const RankCase& c = GetParam();
    loadAt(c.version);
    ZUDataTransStream s = streamOf(*c.bytes);
    const stViewOtherAll f = stViewOtherAll::initWithStream(s);
    // The two checks belong together: isShort catches a reader that wants more bytes than the body
    // has, remaining catches one that stops too soon.
    EXPECT_FALSE(s.isShort());
    EXPECT_EQ(s.remaining(), 0u);
    EXPECT_EQ(f.idObj, 501u);
    EXPECT_EQ(f.ucObjType, 1);
    EXPECT_EQ(f.szName, "Li");
    EXPECT_EQ(f.usLev, 55);
    EXPECT_EQ(f.ucProfession, 3);
    EXPECT_EQ(f.dwLowLookFace, 10112u);
    // Fifteen neighbouring numbers are compared as one list, so a failure prints them all and a
    // shift by one field is easy to spot.
    EXPECT_EQ((std::vector<uint32_t>{f.dwReputation, f.currExp, f.upExp, f.dwLife, f.dwPhyAtk, f.dwPhyDef, f.dwSkillAtk,
                                     f.dwSkillDef, f.dwStrength, f.dwIntellect, f.dwAtkDamage, f.dwDefDamage, f.dwCritRate,
                                     f.dwResilienceRate, f.dwCritDmgRate}),
              (std::vector<uint32_t>{300, 50, 100, 2000, 300, 200, 310, 210, 11, 12, 13, 14, 1234, 16, 17}));
    EXPECT_EQ(f.stEquInfo, (std::vector<stEquip_Info>{{2, 9001, 100010110, 2001008}}));
    // An unused slot reads as 0, so a skill's index in the set stays its slot number.
    EXPECT_EQ(f.idMagicTypeSet[0], 101u);
    EXPECT_EQ(f.idMagicTypeSet[4], 0u);
    EXPECT_EQ(f.stSoulInfo, (std::vector<stSoul_Info>{{1, 77, 1811010005, 3001, 4, 4111, 4211}}));
    EXPECT_EQ(f.nFightCapacityRank, c.rank);
    EXPECT_EQ(f.idWingPhoto, 4001u);
    EXPECT_EQ((std::vector<uint32_t>{f.nSabotage, f.nCritResistance, f.nAttackStrength, f.nSkillStrength, f.nWithStand,
                                     f.nAccurate, f.nBlock, f.nCapability, f.nVip}),
              (std::vector<uint32_t>{21, 22, 23, 24, 25, 26, 27, 9000, 3}));
    EXPECT_EQ(f.szTribeName, "Wolves");
}

// 328 is the first version with a rank and 327 the last without, so the pair stands on both sides
// of the gate. Each version must keep its own body.
INSTANTIATE_TEST_SUITE_P(Versions, CapturedFigure,
                         ::testing::Values(RankCase{328, &kFigure328, 9}, RankCase{327, &kFigure327, std::nullopt}));

// The default for a missing string belongs to the record that reads it: one blank in a figure, an
// empty string in the two smaller records. The tests compare exactly, so " " and "" do not pass
// for each other.
TEST_F(PlayerRecords, AbsentStringsTakeTheirRecordsDefaults) {
    loadAt(400);
    // A figure cut behind its type: its name and guild are one blank, and the part keeps it.
    BodyBuilder part;
    // The header is player 501, partner 0 and a count of 2; then comes figure 77 with type 1, and
    // the body ends. The first figure has its id and is kept with defaults, the second has none
    // and is dropped.
    part.u32(501).u32(0).u8(2).u32(77).u8(1);
    ZUDataTransStream s = streamOf(part.bytes());
    const ViewOtherPart p = ViewOtherPart::initWithStream(s);
    // A part counts as whole once its header and count are read, even when its figures are cut.
    // ASSERT is used here and for the size because the lines below index the first figure.
    ASSERT_TRUE(p.whole);
    ASSERT_EQ(p.figures.size(), 1u) << "the second figure announced has no id in the body";
    EXPECT_EQ(p.figures[0].idObj, 77u);
    EXPECT_EQ(p.figures[0].szName, " ");
    EXPECT_EQ(p.figures[0].szTribeName, " ");
    EXPECT_TRUE(p.figures[0].stEquInfo.empty());

    // The popup's and the partner frame's strings are empty instead.
    ZUDataTransStream simple = streamOf(BodyBuilder().u32(40).u32(9).u32(10001).bytes());
    EXPECT_EQ(stPlayerSimpleInfo::initWithStream(simple), (stPlayerSimpleInfo{40, 9, 10001, ""}));
    ZUDataTransStream detailed = streamOf(BodyBuilder().u32(10001).bytes());
    EXPECT_EQ(stPlayerDetailedInfo::initWithStream(detailed), (stPlayerDetailedInfo{10001, "", ""}));

    // A part cut before its count adds nothing.
    ZUDataTransStream cut = streamOf(BodyBuilder().u32(501).u32(0).bytes());
    // PlayerView::recvData takes the ids and figures of a part only when whole is set, so this
    // part would leave the collected look as it was.
    EXPECT_FALSE(ViewOtherPart::initWithStream(cut).whole);
}

TEST_F(PlayerRecords, TheMoreViewsRecordsReadTheirListsAndTrailers) {
    BodyBuilder wings;
    // Two counted lists come first, two attribute pairs and one entry of the second list, and
    // three plain numbers follow. A miscounted list would show in those trailing numbers. The type
    // 2900000105 is above 2147483647, so it has to be kept unsigned.
    wings.u32(7001).u32(2900000105).u8(2).u32(4111).u32(30).u32(4211).u32(40).u8(1).u8(3).u32(3900110001)
        .u32(3100000009).u32(5).u32(55);
    ZUDataTransStream w = streamOf(wings.bytes());
    const auto wing = stPlayerstEquipWingInfoInfo::initWithStream(w);
    EXPECT_FALSE(w.isShort());
    EXPECT_EQ(wing.idItem, 7001u);
    EXPECT_EQ(wing.idItemType, 2900000105u);
    EXPECT_EQ(wing.stEquipAttrInfo, (std::vector<stPlayerstEquipAttrInfoInfo>{{4111, 30}, {4211, 40}}));
    EXPECT_EQ(wing.stWingGamInfo, (std::vector<stPlayerstWingGamInfoInfo>{{3, 3900110001}}));
    EXPECT_EQ(wing.idWingFashion, 3100000009u);
    EXPECT_EQ(wing.nlev, 5u);
    EXPECT_EQ(wing.dwFantasyAddition, 55u);

    // The mount's pieces carry their type before their id; a negative fighting power stays one.
    BodyBuilder horse;
    // The fourth number, 0xFFFFFFFF, must be read as a signed 32-bit value to come out as -1. The
    // two lists after it each have a one-byte count, here 1 and 2.
    horse.u32(1400000021).u32(111010).u32(0).u32(0xFFFFFFFF).u8(1).u32(3).u32(1500000005).u32(8001).u8(2).u32(1021).u32(1040);
    ZUDataTransStream h = streamOf(horse.bytes());
    const auto mount = stPlayerstPlayerHorseInfo::initWithStream(h);
    EXPECT_FALSE(h.isShort());
    EXPECT_EQ(mount.nHorseFace, -1);
    EXPECT_EQ(mount.stHorseEquip, (std::vector<stPlayerstHorseEquipInfo>{{3, 1500000005, 8001}}));
    EXPECT_EQ(mount.stMagicType, (std::vector<stPlayerstMagicTypeInfo>{{1021}, {1040}}));

    // A jade list that promises more than the body holds keeps the whole jades and reads short.
    BodyBuilder jades;
    // Three jades are promised. The first is complete with one attribute pair (4111, 5); of the
    // second only its first number, 9, is there, so one jade remains.
    jades.u8(3).u32(1).u32(2).u8(1).u32(4111).u32(5).u32(9);
    ZUDataTransStream j = streamOf(jades.bytes());
    const auto soul = stPlayersoulInfo::initWithStream(j);
    EXPECT_TRUE(j.isShort());
    ASSERT_EQ(soul.stEquipInfo.size(), 1u);
    EXPECT_EQ(soul.stEquipInfo[0].stEquipAttrInfo, (std::vector<stPlayerEquipAttrInfoInfo>{{4111, 5}}));
}

}  // namespace
