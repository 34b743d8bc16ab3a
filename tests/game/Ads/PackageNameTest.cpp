// The package name the plugin is made with, and the one GetGoogleAppID gives, by store and by
// what the template holds.

#include <string>

#include "Ads/AdsTest.h"

namespace camp {
namespace {

using Marn::Ads::StoreType;

// The two expected names are kept apart because they follow different rules: toPlugin depends on
// the store, while googleAppId comes from the Play name whatever the store is.
struct PackageCase {
    const char* name;
    StoreType store;
    const char* playName;
    const char* storeId;  // the Huawei or Apple id, for those stores
    const char* toPlugin;
    const char* googleAppId;
};

// The program's identifier when the template does not give a usable one.
constexpr const char* kApp = "org.camptrip.game";

class PackageNameTest : public testing::AdsTest, public ::testing::WithParamInterface<PackageCase> {};

TEST_P(PackageNameTest, ThePluginAndGetGoogleAppIdGetTheirNames) {
    const PackageCase& c = GetParam();
    // The template is changed before Init, which builds the service from it. The tweak holds c by
    // reference and reads it during that build; gtest keeps the parameter alive for the whole
    // test.
    tweakTemplate([&c](Marn::Ads::Ads& a) {
        a.m_storeType = c.store;
        a.m_GooglePlay_PackageName = c.playName;
        // The id of a store that is not in use gets a text of its own, so a mix-up between the two
        // ids would show in the results.
        a.m_Huawei_AppID = c.store == StoreType::Huawei ? c.storeId : "huawei-unused";
        a.m_Apple_AppID = c.store == StoreType::Apple ? c.storeId : "apple-unused";
    });
    ASSERT_TRUE(Marn::Ads::MarnAds::Init());
    const auto made = fake().entries(Utils::MarnAds, engine::kConstructorName);
    ASSERT_EQ(made.size(), 1u);
    // Counting from 0, argument 8 of the plugin's constructor is the package name and argument 11
    // the store as an integer.
    EXPECT_EQ(made[0].arguments.at(8), engine::Value(c.toPlugin));
    EXPECT_EQ(made[0].arguments.at(11), engine::Value(static_cast<int>(c.store)));
    EXPECT_EQ(ads().GetGoogleAppID(), c.googleAppId);
    EXPECT_EQ(ads().GetStoreType(), c.store);
    EXPECT_EQ(ads().GetHuaweiAppID(), c.store == StoreType::Huawei ? c.storeId : "huawei-unused");
    EXPECT_EQ(ads().GetAppleAppID(), c.store == StoreType::Apple ? c.storeId : "apple-unused");
}

// The Play name has a length limit for the plugin only: "abcde", with five characters, is replaced
// by the program's identifier, while "abcdef", with six, is passed on. GetGoogleAppID gives
// "abcde" back as it stands. For Huawei and Apple the plugin gets the store's own id, so "C1234"
// goes out although a full Play name is set.
INSTANTIATE_TEST_SUITE_P(
    Stores, PackageNameTest,
    ::testing::Values(
        PackageCase{"PlayEmpty", StoreType::GooglePlay, "", "", kApp, kApp},
        PackageCase{"PlayShort", StoreType::GooglePlay, "abcde", "", kApp, "abcde"},
        PackageCase{"PlaySixCharacters", StoreType::GooglePlay, "abcdef", "", "abcdef", "abcdef"},
        PackageCase{"PlayFull", StoreType::GooglePlay, "com.example.pkg", "", "com.example.pkg",
                    "com.example.pkg"},
        PackageCase{"Huawei", StoreType::Huawei, "com.example.pkg", "C1234", "C1234", "com.example.pkg"},
        PackageCase{"HuaweiEmpty", StoreType::Huawei, "com.example.pkg", "", "", "com.example.pkg"},
        PackageCase{"Apple", StoreType::Apple, "", "id555", "id555", kApp},
        PackageCase{"AppleEmpty", StoreType::Apple, "com.example.pkg", "", "", "com.example.pkg"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace camp
