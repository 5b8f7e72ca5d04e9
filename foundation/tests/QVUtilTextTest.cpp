/*
 * Checks QVUtil's text, number, easing, scene-tree, animation and device helpers, mostly through
 * tables whose rows carry their own expected result. The tree and clip tests each build a small
 * engine scene in a fixture; the clip tests then advance it frame by frame, since the coroutines
 * under test make progress only as the engine runs. The device test swaps in a process-wide fake
 * and has to take it out again at the end.
 */
#include "foundation/util/QVUtil.h"

#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/FakeDeviceInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

// allowed is what CheckChatMsg returns, so false means that a banned word was found.
struct ChatCase {
    const char*         why;
    const char*         message;
    const char*         banned;
    bool                allowed;
};

class QVUtilChat : public ::testing::TestWithParam<ChatCase> {};

TEST_P(QVUtilChat, BannedWordsAreFoundAsWholeWordsInAnyCase) {
    const ChatCase& c = GetParam();
    // The unrelated entry comes first, so the check has to go on past a word that does not match.
    const std::vector<std::string> banned{"unrelated", c.banned};
    EXPECT_EQ(QVUtil::CheckChatMsg(c.message, banned), c.allowed) << c.why;
}

// A hit counts only when the word stands alone. In "worldly world" the hit at index 0 runs on into
// "ly" and is passed over, and the search must continue to the one at index 8. The empty word is a
// case of its own because an empty text is found at any position.
INSTANTIATE_TEST_SUITE_P(Cases, QVUtilChat, ::testing::Values(
    ChatCase{"a whole word, other case", "Hello World", "world", false},
    ChatCase{"part of a word only", "Hello World", "wor", true},
    ChatCase{"word at the start", "World peace", "WORLD", false},
    ChatCase{"word inside a longer word", "worldly goods", "world", true},
    ChatCase{"second occurrence is whole", "worldly world", "world", false},
    ChatCase{"the word alone", "world", "world", false},
    ChatCase{"full-width letters normalise", "hello \xEF\xBD\x97\xEF\xBD\x8F\xEF\xBD\x92\xEF\xBD\x8C\xEF\xBD\x84", "world", false},
    ChatCase{"a carriage return in the list is dropped", "Hello World", "world\r", false},
    ChatCase{"an empty banned word bans nothing", "Hello World", "", true},
    ChatCase{"the message is shorter than the word", "wo", "world", true}));

TEST(QVUtilChat, RecursiveStringCheckHonoursTheFrontBlankFlag) {
    // At the start of the text the word counts only when a blank stood before it.
    EXPECT_FALSE(QVUtil::RecursiveStringCheck("bad day", "bad", true));
    EXPECT_TRUE(QVUtil::RecursiveStringCheck("bad day", "bad", false));
    // Here the blank is part of the text itself, so the word counts even though the flag is false.
    EXPECT_FALSE(QVUtil::RecursiveStringCheck("a bad day", "bad", false));
}

struct SplitCase {
    const char*         text;
    int                 length;
    bool                dots;
    const char*         expected;
};

class QVUtilSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(QVUtilSplit, CutsToTheLengthInCharacters) {
    EXPECT_EQ(QVUtil::SplitString(GetParam().text, GetParam().length, GetParam().dots), GetParam().expected);
}

// The length counts characters and not bytes: the last row holds three characters of three bytes
// each, and cutting to 2 keeps six bytes. The dots come on top of the length and only when
// something was cut, so "0123" at length 4 stays as it is.
INSTANTIATE_TEST_SUITE_P(Cases, QVUtilSplit, ::testing::Values(
    SplitCase{"0123456789", 4, true, "0123..."},
    SplitCase{"0123456789", 4, false, "0123"},
    SplitCase{"0123", 4, true, "0123"},
    SplitCase{"", 4, true, ""},
    SplitCase{"\xED\x95\x9C\xEA\xB8\x80\xEB\xA7\x90", 2, true, "\xED\x95\x9C\xEA\xB8\x80..."}));

struct ColorCase {
    const char*         why;
    const char*         text;
    int                 orgValue;
    int                 diffValue;
    const char*         expected;
};

class QVUtilColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(QVUtilColor, SwapsTheTagBeforeThePlaceholder) {
    const ColorCase& c = GetParam();
    // The 0 is the number inside the placeholder, so only {0} is looked for; a text with {1} comes
    // back unchanged.
    EXPECT_EQ(QVUtil::ChangeColor(c.text, 0, c.orgValue, c.diffValue, "[00ff00]"), c.expected) << c.why;
}

// A swap needs differing values, a colour tag before the placeholder and a closing [-] after it;
// if one is lacking, the text stays as it was. With two tags in front, the nearer one is replaced
// and the earlier one keeps its colour.
INSTANTIATE_TEST_SUITE_P(Cases, QVUtilColor, ::testing::Values(
    ColorCase{"the case it serves", "Atk [ff0000]{0}[-] up", 1, 2, "Atk [00ff00]{0}[-] up"},
    ColorCase{"equal values change nothing", "Atk [ff0000]{0}[-] up", 2, 2, "Atk [ff0000]{0}[-] up"},
    ColorCase{"no closing tag", "Atk [ff0000]{0} up", 1, 2, "Atk [ff0000]{0} up"},
    ColorCase{"no placeholder", "Atk [ff0000]{1}[-] up", 1, 2, "Atk [ff0000]{1}[-] up"},
    ColorCase{"no colour tag before it", "Atk {0}[-] up", 1, 2, "Atk {0}[-] up"},
    ColorCase{"the last of two tags", "[0000ff]a[ff0000]{0}[-]", 1, 2, "[0000ff]a[00ff00]{0}[-]"},
    ColorCase{"an upper-case tag", "[FF00AA]{0}[-]", 1, 2, "[00ff00]{0}[-]"}));

TEST(QVUtilText, SmallTextHelpers) {
    EXPECT_EQ(QVUtil::FormatComma(1234567), "1,234,567");
    EXPECT_EQ(QVUtil::FormatComma(-1000), "-1,000");
    // One letter or digit anywhere is enough; this does not test that the whole text is
    // alphanumeric.
    EXPECT_TRUE(QVUtil::CheckAlphabetNumber("--a--"));
    EXPECT_TRUE(QVUtil::CheckAlphabetNumber("7"));
    EXPECT_FALSE(QVUtil::CheckAlphabetNumber("\xED\x95\x9C !?"));
    EXPECT_EQ(QVUtil::EscapeURL("a b&c"), "a%20b%26c");
    EXPECT_EQ(QVUtil::Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(QVUtil::Base64Decode("Zm9vYmFy"), "foobar");
    platform::LogCapture log;
    // Text that can't be decoded gives an empty string, so a caller can't tell it from the
    // encoding of an empty one.
    EXPECT_EQ(QVUtil::Base64Decode("***"), "");
    EXPECT_THROW(QVUtil::Assert(false), std::logic_error);
    EXPECT_NO_THROW(QVUtil::Assert(true));
}

struct SuidCase {
    int                 id;
    const char*         expected;
};

class QVUtilSuid : public ::testing::TestWithParam<SuidCase> {};

// With the build's multiplier, 2654435761.
TEST_P(QVUtilSuid, IsTheScaledIdModuloABillionInGroupsOfThree) {
    // For -7 the product is -18581050327, whose remainder modulo 1000000000 is -581050327. The
    // product needs more than 32 bits, so it has to be formed in a wider type before the remainder
    // is taken.
    EXPECT_EQ(QVUtil::idToSuid(GetParam().id), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QVUtilSuid, ::testing::Values(
    SuidCase{1, "654-435-761"},
    SuidCase{-7, "-581-050-327"},        // the remainder keeps the sign
    SuidCase{0, "--"}));                 // "#" writes no leading zero, the separators stay

// The function takes the start, the end and then the progress from 0 to 1.
struct EaseCase {
    const char*         name;
    float               (*ease)(float, float, float);
    float               middle;          // at 0.5 from 0 to 1
};

class QVUtilEase : public ::testing::TestWithParam<EaseCase> {};

TEST_P(QVUtilEase, RunsFromStartToEndThroughTheCurve) {
    const EaseCase& c = GetParam();
    // Starting at 2 rather than 0 catches a curve that forgets to add the start or scales by the
    // end instead of by the difference.
    EXPECT_NEAR(c.ease(2.0f, 6.0f, 0.0f), 2.0f, 1e-5f) << c.name;
    EXPECT_NEAR(c.ease(2.0f, 6.0f, 1.0f), 6.0f, 1e-5f) << c.name;
    EXPECT_NEAR(c.ease(0.0f, 1.0f, 0.5f), c.middle, 1e-5f) << c.name;
}

// The middles follow from the curves: OutCubic gives (0.5 - 1)^3 + 1 = 0.875, OutCirc gives the
// square root of 1 - 0.25, and InOutQuint passes through 0.5 where its halves meet. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Penner, QVUtilEase, ::testing::Values(
    EaseCase{"OutBounce", &QVUtil::GetEaseOutBounce, 0.765625f},
    EaseCase{"InOutQuint", &QVUtil::GetEaseInOutQuint, 0.5f},
    EaseCase{"OutCirc", &QVUtil::GetEaseOutCirc, 0.8660254f},
    EaseCase{"OutCubic", &QVUtil::GetEaseOutCubic, 0.875f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(QVUtilNumbers, DistanceAndColour) {
    // The differences are 3 and 4, which gives the whole number 5.
    EXPECT_FLOAT_EQ(QVUtil::DistancePlanePoint(3.0f, 0.0f, 0.0f, 4.0f), 5.0f);
    // Each channel is divided by 255, so 51 becomes 0.2.
    const platform::Color colour = QVUtil::ColorPercentFromBinary(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    EXPECT_FLOAT_EQ(colour.g, 0.0f);
    EXPECT_FLOAT_EQ(colour.b, 0.2f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
}

// Has no behaviour of its own: it is something to count in the tree tests and a host for
// coroutines in the clip tests.
struct Marker : platform::Component {};

// The tree is Root with A (holding A1 and A2) and B (holding a second A). Members are initialised
// in the order they are declared, so the engine must stay above the scene and each parent above
// its children.
struct QVUtilHierarchy : ::testing::Test {
    platform::Engine engine;
    platform::Scene& scene = engine.ActiveScene();
    platform::GameObject& root = scene.CreateObject("Root");
    platform::GameObject& a = scene.CreateObject("A", &root.GetTransform());
    platform::GameObject& a1 = scene.CreateObject("A1", &a.GetTransform());
    platform::GameObject& a2 = scene.CreateObject("A2", &a.GetTransform());
    platform::GameObject& b = scene.CreateObject("B", &root.GetTransform());
    platform::GameObject& bA = scene.CreateObject("A", &b.GetTransform());

    std::vector<std::string> Names(const std::vector<platform::GameObject*>& list) const {
        std::vector<std::string> names;
        for (const platform::GameObject* object : list) {
            // Two objects are called "A", so the one under B is told apart by its address; by name
            // alone a wrong order could go unnoticed.
            names.push_back(object == &bA ? "B/A" : object->Name());
        }
        return names;
    }
};

TEST_F(QVUtilHierarchy, GetAllChildsPutsEachChildAfterItsDescendants) {
    std::vector<platform::GameObject*> all;
    QVUtil::GetAllChilds(all, root, std::nullopt);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"A1", "A2", "A", "B/A", "B"}));
    std::vector<platform::GameObject*> named;
    // The filter compares whole names: A1 and A2 are not listed for "A". Leaving it unset lists
    // all descendants, and the starting object is not among them.
    QVUtil::GetAllChilds(named, root, "A");
    EXPECT_EQ(Names(named), (std::vector<std::string>{"A", "B/A"}));
}

TEST_F(QVUtilHierarchy, GetAllChildsByComponentCountsEachComponent) {
    // With two markers A2 is expected twice, so a caller that acts once per object has to remove
    // the repeats. The marker on the root must not show up.
    a2.AddComponent<Marker>();
    a2.AddComponent<Marker>();
    b.AddComponent<Marker>();
    root.AddComponent<Marker>();
    std::vector<platform::GameObject*> found;
    QVUtil::GetAllChilds<Marker>(found, root);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"A2", "A2", "B"}));
}

TEST_F(QVUtilHierarchy, GetChildFromNameFindsTheFirstNameContainingTheText) {
    // A1 contains "A" as well, so getting A shows that an object is tested before its children,
    // the reverse of the order in GetAllChilds. A part of the name is enough here, as "2" shows
    // for A2.
    EXPECT_EQ(QVUtil::GetChildFromName(root, "A"), &a);
    EXPECT_EQ(QVUtil::GetChildFromName(root, "2"), &a2);
    EXPECT_EQ(QVUtil::GetChildFromName(root, "Root"), nullptr) << "the object itself is not searched";
}

TEST_F(QVUtilHierarchy, LayersChangeOnDescendantsOnly) {
    QVUtil::GetAllChildsChangeLayerAllChild(root, "Enemy");
    EXPECT_EQ(root.Layer(), 0);
    for (const platform::GameObject* object : {&a, &a1, &a2, &b, &bA}) {
        EXPECT_EQ(object->Layer(), 9) << object->Name();
    }
    platform::LogCapture log;
    // An unknown layer name is logged and the layers already set stay as they are.
    QVUtil::GetAllChildsChangeLayerAllChild(root, "NoSuchLayer");
    EXPECT_EQ(a.Layer(), 9);
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    QVUtil::ChangeLayerAllChild(3, a);
    EXPECT_EQ(a.Layer(), 9);
    EXPECT_EQ(a1.Layer(), 3);
}

// The clip lasts one second and fixes neither Once nor Loop; those are set on the Animation that
// plays it.
std::shared_ptr<const platform::AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<platform::AnimationClip>(name, 1.0f, platform::WrapMode::Default);
    clip->AddCurve("alpha", platform::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    return clip;
}

// At 10 frames a second one frame is 0.1 s, so a one-second clip takes about ten frames. The frame
// counts and time limits in the tests below depend on this.
struct QVUtilClips : ::testing::Test {
    platform::Engine engine{platform::EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    platform::GameObject& model = engine.ActiveScene().CreateObject("Model");
    platform::Animation& animation = model.AddComponent<platform::Animation>();
    platform::GameObject& runner = engine.ActiveScene().CreateObject("Runner");
    platform::Component& host = runner.AddComponent<Marker>();

    void SetUp() override {
        // Automatic play is switched off before the first frame runs, so that no clip is started
        // except by the test.
        animation.SetPlayAutomatically(false);
        animation.AddClip(Clip("Attack"));
        animation.AddClip(Clip("Idle"));
        engine.RunFrame();
    }
};

TEST_F(QVUtilClips, AutoPlayAtEndAnimationPlaysTheFirstOnceThenLoopsTheSecond) {
    host.StartCoroutine(QVUtil::AutoPlayAtEndAnimation(platform::Ref<platform::GameObject>(model), "Attack", "Idle"));
    // No frame has run since StartCoroutine, so the coroutine must run at once up to its first
    // wait.
    EXPECT_TRUE(animation.IsPlaying("Attack"));
    EXPECT_EQ(animation.GetWrapMode(), platform::WrapMode::Once);
    engine.RunFrames(5);
    EXPECT_TRUE(animation.IsPlaying("Attack"));
    ASSERT_TRUE(engine.RunUntil([&] { return animation.IsPlaying("Idle"); }, 3.0));
    EXPECT_EQ(animation.GetWrapMode(), platform::WrapMode::Loop);
    // Three seconds are about three lengths of the clip, so one that played only once would have
    // stopped by now.
    engine.RunFor(3.0);
    EXPECT_TRUE(animation.IsPlaying("Idle")) << "the second clip loops";
}

TEST_F(QVUtilClips, WaitForAnimationWaitsForAOnceClipButNotForALoop) {
    animation.SetWrapMode(platform::WrapMode::Once);
    animation.Play("Attack");
    bool done = false;
    // The lambda object is gone at the end of this statement while the coroutine lives on, so what
    // it needs comes in as parameters, which the coroutine keeps, and not as captures. The flag is
    // still a reference and must outlive the coroutine.
    host.StartCoroutine([](platform::Ref<platform::Animation> clip, bool& flag) -> platform::Routine {
        co_await QVUtil::WaitForAnimation(clip);
        flag = true;
    }(platform::Ref<platform::Animation>(animation), done));
    engine.RunFrames(3);
    // Three frames are only 0.3 s of the one-second clip, so the wait can't be over yet.
    EXPECT_FALSE(done);
    ASSERT_TRUE(engine.RunUntil([&] { return done; }, 3.0));
    EXPECT_FALSE(animation.IsPlaying());

    animation.SetWrapMode(platform::WrapMode::Loop);
    animation.Play("Idle");
    bool looped = false;
    host.StartCoroutine([](platform::Ref<platform::Animation> clip, bool& flag) -> platform::Routine {
        co_await QVUtil::WaitForAnimation(clip);
        flag = true;
    }(platform::Ref<platform::Animation>(animation), looped));
    // A looping clip has no end to wait for, so the wait must return at once: the flag is set
    // within StartCoroutine, before another frame runs.
    EXPECT_TRUE(looped);
}

TEST(QVUtilDevice, QueriesGoToTheDeviceInfo) {
    auto fake = std::make_unique<platform::FakeDeviceInfo>();
    fake->SetSdkLevel(30);
    fake->SetKeyboardHeight(420);
    fake->SetAndroidId("9774d56d682e549c");
    // Ownership of the fake moves away here, so its values have to be set before this line.
    platform::DeviceInfo::Install(std::move(fake));
    EXPECT_EQ(QVUtil::GetSDKLevel(), 30);
    EXPECT_EQ(QVUtil::GetKeyboardSize(), 420);
    std::string expected = QVUtil::Md5Sum("9774d56d682e549c");
    // Md5Sum gives lower-case digits while the device id is expected in upper case. Taking each
    // character as unsigned char keeps toupper within the range it is defined for.
    std::transform(expected.begin(), expected.end(), expected.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(QVUtil::GetAdMobTestDeviceID(), expected);
    // Takes the fake out again so that later tests don't see it. The checks above are EXPECTs,
    // which go on after a failure, so this line is still reached when one of them fails.
    platform::DeviceInfo::Install(nullptr);
}

}  // namespace
}  // namespace game
