/*
 * Runs the catalogue refresh of MoreGameManager against a test web server and checks the packages,
 * pictures and cache files it leaves. The server offers an index that leads this app to a category
 * and the category to a list; a test serves its list and calls Refresh, which runs engine frames
 * until the manager reports completion. Images come from the same server, whose PNG counter tells
 * downloads from pictures taken out of the cache. The tests at the end check the region rule, the
 * package id rule and the cache's file names without a server.
 */
#include "services/moregame/MoreGameManager.h"

#include "foundation/common/Common.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpService.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UiPictures.h"
#include "services/moregame/MoreGameCache.h"
#include "services/moregame/MoreGameCatalogue.h"
#include "services/tests/CatalogueServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr const char* kListPath = "/lists/arcade.json";
constexpr const char* kThisApp = "com.example.thisgame";

// The files below a folder that other test programs share: they make and remove their own
// folders in it meanwhile, so a folder that is gone by the time it is read is passed over.
void CollectFiles(const std::filesystem::path& folder, std::vector<std::filesystem::path>& files) {
    // The overloads with an error code report a missing folder instead of throwing; the error ends
    // the loop for this folder only, and the caller goes on with the rest.
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        // A separate code, so that an entry whose kind cannot be read does not end the walk.
        // Linked folders are not entered, which keeps the walk from circling or leaving the tree.
        std::error_code kind;
        if (entry->is_directory(kind) && !entry->is_symlink(kind)) {
            CollectFiles(entry->path(), files);
        } else if (entry->is_regular_file(kind)) {
            files.push_back(entry->path());
        }
    }
}

// Builds one list entry. The iOS id is derived from the package, com.a.one giving ios.com.a.one,
// and empty allow and deny lists leave the entry open to each region.
Json Package(const std::string& id, const std::string& image, const std::string& allow = "",
             const std::string& deny = "") {
    return Json{{"AOS_PACKAGE", id}, {"iOS_APPID", "ios." + id}, {"IMG_URL", image},
                {"AOS_ALLOW_CONTRY_CODE", allow}, {"AOS_DENY_CONTRY_CODE", deny}};
}

class MoreGameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<platform::FakeDeviceInfo>();
        device->SetCurrentLanguage("en_US");
        device->SetAppPackageName(kThisApp);
        platform::DeviceInfo::Install(std::move(device));
        platform::Settings::Current().Set(MoreGameManager::kContentServerSetting, server.Url(""));
        platform::Settings::Current().Set(MoreGameManager::kTimeoutSetting, "2");
        Common::isFirstShowMoreGame = true;  // the rate gate always passes
        // The index takes two steps: this app's package name gives the category arcade, and the
        // category gives the address where the tests put their lists.
        server.Serve("/moregame/main.json",
                     Json{{"APPS", {{std::string(kThisApp), "arcade"}}},
                          {"CATEGORYS", {{"arcade", server.Url(kListPath)}}}}
                         .dump());
    }
    void TearDown() override {
        // The engine goes first, so that whatever it tears down still finds the fake device. The
        // http reference is dead from here on.
        engine.reset();
        platform::DeviceInfo::Install(nullptr);
        Common::isFirstShowMoreGame = false;
    }

    // The deny list names another app, so this one passes. Each panel picture field gets an
    // address of its own, which makes each a separate download and cache file.
    Json List(Json packages) const {
        Json list{{"DENY_APPID", "com.other.app|"}, {"RATE", 100}, {"PACKAGE", std::move(packages)}};
        for (const std::string_view field : MoreGameCatalogue::kImageFields) {
            list[std::string(field)] = server.Url("/panel/" + std::string(field));
        }
        return list;
    }

    // One refresh, frame by frame on real time because the web worker is real; bounded.
    bool Refresh() {
        // Starting the coroutine also has to clear isDownloadComplete, or a second Refresh in the
        // same test would end on the old result without running a frame.
        MoreGameManager& manager = MoreGameManager::Instance();
        manager.StartCoroutine(manager.Initialize());
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!manager.isDownloadComplete) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            http.WaitForResults(20ms);
            engine->RunFrame();
        }
        return true;
    }

    platform::ScopedDataFolder folder;
    testing::CatalogueServer server;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    platform::HttpService& http = platform::HttpService::Of(*engine);
};

TEST_F(MoreGameManagerTest, CatalogueGivesPackagesAndPanelImages) {
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one")),
                                              Package(std::string(kThisApp),
                                                      server.Url("/img/self")),
                                              Package("com.a.two", server.Url("/img/two"))}))
                                .dump());
    ASSERT_TRUE(Refresh());
    const MoreGameManager& manager = MoreGameManager::Instance();
    ASSERT_EQ(manager.moreGamePackages.size(), 2u);
    EXPECT_EQ(manager.moreGamePackages[0].aosPackage, "com.a.one");
    EXPECT_EQ(manager.moreGamePackages[1].aosPackage, "com.a.two");
    EXPECT_EQ(manager.moreGamePackages[0].itemBGTexture.width, 64);  // the PNG's own size
    EXPECT_TRUE(manager.mainBGTexture.IsSet());
    EXPECT_TRUE(manager.closeBGTexture.IsSet());
    // 2 listed packages and 6 panel pictures make 8; this app's own entry is dropped before its
    // picture is fetched.
    EXPECT_EQ(server.PngHits(), 8);
}

TEST_F(MoreGameManagerTest, OnlyThisAppsOwnIdsHideAPackage) {
    // The Android id com.a.one differs from this app's in each case, so the iOS id alone decides.
    // Two empty ids must not count as equal, or an app without one would hide each package that
    // lacks one too.
    struct Case { const char* ownIos; const char* packageIos; bool listed; const char* why; };
    const Case cases[] = {
        {"", "", true, "an app without an iOS id matches no package"},
        {"", "123", true, "an app without an iOS id matches no package"},
        {"555", "", true, "a package without an iOS id is another game"},
        {"555", "555", false, "the same iOS id is this app"},
    };
    for (const Case& c : cases) {
        platform::Settings::Current().Set(MoreGameManager::kIosAppIdSetting, c.ownIos);
        Json package = Package("com.a.one", server.Url("/img/one"));
        package["iOS_APPID"] = c.packageIos;
        server.Serve(kListPath, List(Json::array({package})).dump());
        ASSERT_TRUE(Refresh());
        EXPECT_EQ(MoreGameManager::Instance().moreGamePackages.size(), c.listed ? 1u : 0u)
            << c.why << " (own '" << c.ownIos << "', listed '" << c.packageIos << "')";
    }
    platform::Settings::Current().Remove(MoreGameManager::kIosAppIdSetting);
}

TEST_F(MoreGameManagerTest, DenyListNamingThisAppGivesNothingAndLoadsNoImage) {
    Json list = List(Json::array({Package("com.a.one", server.Url("/img/one"))}));
    // The empty entry between the bars is passed over and the name after it is still found. 0
    // downloads show that the deny list is checked before pictures are fetched.
    list["DENY_APPID"] = "com.x.y||" + std::string(kThisApp);
    server.Serve(kListPath, list.dump());
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(MoreGameManager::Instance().moreGamePackages.empty());
    EXPECT_EQ(server.PngHits(), 0);
}

TEST_F(MoreGameManagerTest, MissingOrMistypedFieldsGiveNoEntry) {
    // Each broken entry fails in its own way: no picture field, a number for an id, a malformed
    // id, and a bare 7 instead of an object. They are dropped one by one, so the good entry
    // remains.
    Json noImage = Package("com.a.three", "");
    noImage.erase("IMG_URL");
    Json numberId = Package("com.a.four", server.Url("/img/four"));
    numberId["AOS_PACKAGE"] = 4;
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one")), noImage, numberId,
                                              Package("market://x?id=a&b", server.Url("/img/bad")), 7}))
                                .dump());
    ASSERT_TRUE(Refresh());
    ASSERT_EQ(MoreGameManager::Instance().moreGamePackages.size(), 1u);
    EXPECT_EQ(MoreGameManager::Instance().moreGamePackages[0].aosPackage, "com.a.one");
}

TEST_F(MoreGameManagerTest, WarmCacheDownloadsNoImage) {
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one"))})).dump());
    ASSERT_TRUE(Refresh());
    const int firstDownloads = server.PngHits();
    // 1 package and 6 panel pictures. The second refresh must leave the count at 7 and still set
    // the texture, which then comes from the cache.
    ASSERT_EQ(firstDownloads, 7);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(server.PngHits(), firstDownloads);
    EXPECT_TRUE(MoreGameManager::Instance().moreGamePackages[0].itemBGTexture.IsSet());
}

TEST_F(MoreGameManagerTest, TheCacheKeepsOnlyThePicturesOfTheCatalogueItLastRead) {
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one")),
                                              Package("com.a.two", server.Url("/img/two"))}))
                                .dump());
    ASSERT_TRUE(Refresh());
    const MoreGameCache cache(Common::PatchFileFullPathFromDisk());
    ASSERT_TRUE(std::filesystem::exists(cache.PathFor(server.Url("/img/two"))));
    const std::filesystem::path stranger = cache.Folder() / "notes.txt";
    ASSERT_TRUE(platform::Files::WriteAllText(stranger, "not the cache's"));

    // The next catalogue drops game two: its picture goes, the rest stays warm.
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one"))})).dump());
    ASSERT_TRUE(Refresh());
    EXPECT_FALSE(std::filesystem::exists(cache.PathFor(server.Url("/img/two"))));
    EXPECT_TRUE(std::filesystem::exists(cache.PathFor(server.Url("/img/one"))));
    EXPECT_TRUE(std::filesystem::exists(cache.PathFor(server.Url("/panel/BG_IMG_URL_ROW"))));
    EXPECT_TRUE(std::filesystem::exists(stranger)) << "a file the cache did not name is left alone";

    // Offline nothing is known about the catalogue, so nothing is thrown away.
    platform::Settings::Current().Set(MoreGameManager::kContentServerSetting, "http://127.0.0.1:1");
    MoreGameManager::Instance().moreGameMainURL = "http://127.0.0.1:1/moregame/main.json";
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(std::filesystem::exists(cache.PathFor(server.Url("/img/one"))));
}

TEST_F(MoreGameManagerTest, TheUiHoldsThePicturesOfTheLastRefreshOnly) {
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one")),
                                              Package("com.a.two", server.Url("/img/two"))}))
                                .dump());
    ASSERT_TRUE(Refresh());
    const std::string two = MoreGameCache::FileNameFor(server.Url("/img/two"));
    ASSERT_NE(platform::UiPictures::Find(two), nullptr) << "a tile can show it by name";
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one"))})).dump());
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(platform::UiPictures::Find(two), nullptr);
    EXPECT_NE(platform::UiPictures::Find(MoreGameCache::FileNameFor(server.Url("/img/one"))), nullptr);
}

TEST_F(MoreGameManagerTest, HostileImageAddressWritesNothingOutsideTheCache) {
    // The three addresses try plain parent steps, escaped ones and a last part of 300 letters, too
    // long for a file name on common file systems.
    const std::string hostile[] = {server.Url("/img/../../../../escaped"), server.Url("/img/..%2F..%2Fescaped"),
                                   server.Url("/img/") + std::string(300, 'a')};
    Json packages = Json::array();
    for (std::size_t i = 0; i < std::size(hostile); ++i) {
        packages.push_back(Package("com.a.p" + std::to_string(i), hostile[i]));
    }
    server.Serve(kListPath, List(packages).dump());
    ASSERT_TRUE(Refresh());
    const std::filesystem::path cache = std::filesystem::path(Common::PatchFileFullPathFromDisk()).lexically_normal();
    int cached = 0;
    std::vector<std::filesystem::path> written;
    // Searches from the parent of the test's folder, since a file that got out of the cache could
    // land above it.
    CollectFiles(folder.Path().parent_path(), written);
    for (const std::filesystem::path& file : written) {
        EXPECT_EQ(file.filename().string().find("escaped"), std::string::npos) << "written outside the cache: " << file;
    }
    for (const auto& entry : std::filesystem::directory_iterator(cache)) {
        // The names have one fixed length whatever the address, so the 300 letters do not show in
        // them.
        EXPECT_EQ(entry.path().filename().string().size(), 36u) << entry.path();
        ++cached;
    }
    EXPECT_GE(cached, 1);
}

TEST_F(MoreGameManagerTest, ImageOverTheSizeCapIsNeitherUsedNorCached) {
    // 16 bytes is less than a PNG's signature and header chunk, so each picture is over the cap.
    // The package is still listed without its picture, and the cache folder is not even created.
    platform::Settings::Current().Set(MoreGameManager::kMaxImageBytesSetting, "16");
    server.Serve(kListPath, List(Json::array({Package("com.a.one", server.Url("/img/one"))})).dump());
    ASSERT_TRUE(Refresh());
    ASSERT_EQ(MoreGameManager::Instance().moreGamePackages.size(), 1u);
    EXPECT_FALSE(MoreGameManager::Instance().moreGamePackages[0].itemBGTexture.IsSet());
    EXPECT_FALSE(MoreGameManager::Instance().mainBGTexture.IsSet());
    EXPECT_FALSE(std::filesystem::exists(Common::PatchFileFullPathFromDisk()));
}

TEST_F(MoreGameManagerTest, HangingServerStillEndsTheRefresh) {
    MoreGameManager& manager = MoreGameManager::Instance();
    manager.moreGameMainURL = server.Url("/hang");
    // Refresh returning true means that the manager gave up on the silent server and finished;
    // false would mean that the 20 second bound was hit.
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(manager.moreGamePackages.empty());
}

TEST_F(MoreGameManagerTest, TwentyPackagesAreAllListedForTheRegion) {
    Json packages = Json::array();
    for (int i = 0; i < 20; ++i) {
        packages.push_back(Package("com.a.p" + std::to_string(i), server.Url("/img/p" + std::to_string(i))));
    }
    server.Serve(kListPath, List(packages).dump());
    ASSERT_TRUE(Refresh());
    // The manager keeps all 20; the limit of 12 tiles belongs to the panel.
    EXPECT_EQ(MoreGameManager::Instance().moreGamePackages.size(), 20u);
}

struct RegionCase {
    const char*         why;
    const char*         region;
    const char*         allow;
    const char*         deny;
    bool                listed;
};

class RegionFilter : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionFilter, AllowListWinsOverDenyList) {
    const RegionCase& c = GetParam();
    EXPECT_EQ(MoreGameCatalogue::IsRegionListed(c.region, c.allow, c.deny), c.listed) << c.why;
}

// The lists are codes parted by bars. kr stands on both lists and is listed, us is refused when
// only the deny list names it, and an empty region is not matched by the empty entries around a
// lone bar.
INSTANTIATE_TEST_SUITE_P(Cases, RegionFilter,
                         ::testing::Values(RegionCase{"allowed and denied: allow wins", "kr", "kr|jp", "kr", true},
                                           RegionCase{"only denied", "us", "", "us", false},
                                           RegionCase{"on neither list", "us", "", "", true},
                                           RegionCase{"empty entries match nothing", "", "|", "|", true},
                                           RegionCase{"denied among others", "jp", "kr", "us||jp", false}));

struct PackageIdCase {
    const char*         id;
    bool                valid;
};

class PackageIds : public ::testing::TestWithParam<PackageIdCase> {};

TEST_P(PackageIds, OnlyWellFormedIdsReachTheStore) {
    EXPECT_EQ(MoreGameCatalogue::IsValidPackageId(GetParam().id), GetParam().valid) << GetParam().id;
}

// An id needs at least two parts joined by dots, each starting with a letter: game has one part,
// com..game an empty one, and com.1game starts a part with a digit. Characters such as & and / are
// refused, while a.b_2 shows that digits and underscores may follow the letter.
INSTANTIATE_TEST_SUITE_P(Cases, PackageIds,
                         ::testing::Values(PackageIdCase{"com.maker.game", true}, PackageIdCase{"a.b_2", true},
                                           PackageIdCase{"game", false}, PackageIdCase{"com..game", false},
                                           PackageIdCase{"com.1game", false}, PackageIdCase{"com.game&x=1", false},
                                           PackageIdCase{"", false}, PackageIdCase{"com.game/../x", false}));

TEST(MoreGameCacheTest, NamesFilesFromTheAddressHash) {
    const MoreGameCache cache("/tmp/cache");
    // The parent steps in the address do not move the file out of the folder, and two addresses
    // with the same last part get different names because the whole address counts.
    EXPECT_EQ(cache.PathFor("http://h/../../x").parent_path(), std::filesystem::path("/tmp/cache"));
    EXPECT_NE(MoreGameCache::FileNameFor("http://h/a/img"), MoreGameCache::FileNameFor("http://h/b/img"));
}

}  // namespace
}  // namespace game
