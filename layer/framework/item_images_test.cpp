/*
 * Checks the image lookups against a host whose resource pack is empty, so a path resolves only
 * after the test adds a virtual file for it. Files are added step by step within a test, and the
 * expectations before and after each addition depend on that order.
 */
#include "layer/framework/item_images.h"

#include "host/sys/resources.h"
#include "tests/support/harness.h"

#include <filesystem>
#include <string>

namespace {

class ItemImagesTest : public LayerTest {
protected:
    // An empty pack: each test says which files exist.
    ItemImagesTest() {
        const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "item_images_empty_pack";
        std::filesystem::create_directories(empty);
        host.loadResourcePack(empty.string());
        loadModules({"global000", "ItemImages"});
    }
    // The "?" stands for a path that doesn't resolve, so a mistyped expected path fails instead of
    // matching nothing or the empty text.
    std::string full(const std::string& path) { return host.resources().resolve(path).value_or("?"); }
};

TEST_F(ItemImagesTest, ItemIconsFallBackToTheStandIn) {
    // The two scales differ so that swapped axes would show: 36 * 2 = 72 wide, 36 * 1.5 = 54 high.
    host.settings().uiScaleX = 2;
    host.settings().uiScaleY = 1.5;
    host.resources().addVirtualFile("item/2001008.jpg");
    host.resources().addVirtualFile("item/3.jpg");
    host.resources().addVirtualFile("item/700.jpg");

    ItemImage premium = getItemImageByIcon(3);
    EXPECT_EQ(premium.path, full("item/2001008.jpg"));  // never the file named after icon 3
    EXPECT_DOUBLE_EQ(premium.rect.size.width, 72);
    EXPECT_DOUBLE_EQ(premium.rect.size.height, 54);
    EXPECT_EQ(getItemImageByIcon(700).path, full("item/700.jpg"));
    EXPECT_EQ(getItemImageByIcon(701).path, std::nullopt);
    EXPECT_EQ(getAugurImagePathByIcon(701).path, std::string());  // empty text, not nothing
    EXPECT_DOUBLE_EQ(getAugurImagePathByIcon(701).rect.size.width, 44);  // unscaled

    host.resources().addVirtualFile("img/ItemTemp.png");
    EXPECT_EQ(getItemImageByIcon(701).path, full("img/ItemTemp.png"));
    EXPECT_EQ(getAugurImagePathByIcon(701).path, full("img/ItemTemp.png"));
    host.resources().addVirtualFile("item/img701.jpg");
    EXPECT_EQ(getAugurImagePathByIcon(701).path, full("item/img701.jpg"));
}

TEST_F(ItemImagesTest, FacesArePlayerFacesOnly) {
    // The file for 9999 exists, so its refusal below comes from the id limit, while 10001 passes
    // the limit and fails for want of a file.
    host.resources().addVirtualFile("faceicon/9999.jpg");
    host.resources().addVirtualFile("faceicon/10000.jpg");
    EXPECT_EQ(getFaceImagePath(9999), std::nullopt);
    EXPECT_EQ(getFaceImagePath(10000), full("faceicon/10000.jpg"));
    EXPECT_EQ(getFaceImagePath(10001), std::nullopt);
    EXPECT_EQ(getFaceImagePath(std::nullopt), std::nullopt);
}

TEST_F(ItemImagesTest, PortraitsByProfession) {
    // The portrait of profession 2 is left out on purpose, while that of profession 1 is present
    // to serve as the default.
    for (const char* p : {"img/new00627.png", "img/new00629.png", "2.0/begin/new01013.png"})
        host.resources().addVirtualFile(p);
    EXPECT_EQ(GlobalFunction_getPhotoByPrfession(3), full("img/new00629.png"));
    EXPECT_EQ(GlobalFunction_getPhotoByPrfession(5), full("2.0/begin/new01013.png"));
    EXPECT_EQ(GlobalFunction_getPhotoByPrfession(9), full("img/new00627.png"));
    EXPECT_EQ(GlobalFunction_getPhotoByPrfession(std::nullopt), full("img/new00627.png"));
    EXPECT_EQ(GlobalFunction_getPhotoByPrfession(2), std::nullopt);  // its file is missing

    // The plot photo is a bare number from the table, so no file has to be added for it.
    host.hero().setProfession(3);
    EXPECT_EQ(GlobalFunction_getPlotDailogHeroPhoto(), 5000018u);
    EXPECT_EQ(getProfession(), "str6043");
    // 6 is just past the last profession in the table; unlike the portrait, the plot photo has no
    // default.
    host.hero().setProfession(6);
    EXPECT_EQ(GlobalFunction_getPlotDailogHeroPhoto(), std::nullopt);
}

TEST_F(ItemImagesTest, SpecialAwardKinds) {
    struct Case {
        uint32_t code;
        bool special;
        std::optional<uint32_t> icon;
        std::optional<std::string> name;
    };
    // Covers rows with icon and name, with an icon only and with neither, then two codes outside
    // the table: 2 lies between the listed 1 and 5, and 3801600000 is above the signed 32-bit
    // range. Names are expected as their keys.
    const Case cases[] = {
        {CUSTOM_AWARD_MONEY, true, 2001001, "str5167"},
        {CUSTOM_AWRAD_EMONEY, true, 2001008, "str5169"},
        {CUSTOM_AWARD_CURRENCY2, true, std::nullopt, std::nullopt},
        {CUSTOM_AWARD_CURRENCY3, true, 2005003, std::nullopt},
        {CUSTOM_AWARD_CURRENCY5, true, 2001017, "str21090"},
        {2, false, std::nullopt, std::nullopt},
        {3801600000u, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const SpecialAward a = GlobalFunction_getIsSpeciaItem(c.code);
        // The code is printed on failure, since all cases share these lines.
        EXPECT_EQ(a.special, c.special) << c.code;
        EXPECT_EQ(a.icon, c.icon) << c.code;
        EXPECT_EQ(a.name, c.name) << c.code;
    }
}

}  // namespace
