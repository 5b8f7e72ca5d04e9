/*
 * Checks the wiring between the shipped screens and the code that answers them, in both
 * directions. ShippedCensus plays through the scenes once and writes down each message binding and
 * each receiver as plain text. One test then asks that what a widget sends is answered by its
 * target. The other asks that what a screen answers is named by a widget, by the JSON data or by
 * the list of messages sent from code.
 */
#include "app/GameScenes.h"
#include "app/HeadlessGame.h"
#include "foundation/tests/ShippedWidgets.h"
#include "platform/assets/Json.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Messages no widget names: code sends them by name, and the behaviour tests reach them that way.
const std::map<std::string, std::string> kSentByCode = {
    {"GameStart", "the screen fade, once it covers the lobby"},
    {"LoadLobby", "the screen fade, once it covers the game scene"},
    {"OnCloseMoreGame", "the more-games panel as it closes"},
    {"SetShop", "the lobby, the HUD and the revival popup opening the cash shop on a page"},
    {"ShowBox", "the lobby opening the gacha and the reward box"},
    {"ShowResult", "the item shop presenting a bought skin in the gacha's result view"},
    {"SetRankingItem", "the ranking and the result screen filling a row"},
    {"SetMoreGame", "the lobby opening the more-games panel"},
    {"ClickCountryCode", "each language button the options panel makes"},
    {"ShowMoveFinish", "the shop panel's slide tween as it ends"},
};

// Every shipped scene, in build order, with the time its opening takes: the lobby fills its shop,
// the game scene builds the player; the logo scene is read before it leaves for a lobby.
constexpr struct {
    BuildIndex index;
    // Game time run after loading and before anything is woken or read. Too short and the opening
    // has not built its objects yet; too long and a scene that moves on by itself is gone.
    double     settleSeconds;
} kScenes[] = {{BuildIndex::Consent, 2.0}, {BuildIndex::Logo, 1.0},           {BuildIndex::Lobby, 4.0},
               {BuildIndex::LobbyXmas, 4.0}, {BuildIndex::IngameFromXmas, 4.0}, {BuildIndex::Ingame, 4.0}};

// One message that a widget's event sends. It is kept as text and not as pointers, because the
// census outlives the game it was read from.
struct Binding {
    std::string scene;
    std::string source;     // the widget's path
    std::string target;     // the receiver's path, empty when it is gone
    std::string message;
    // Whether the target had a receiver for the message at the time of reading; it stays false for
    // a target that is gone.
    bool        answered = false;
};

// One message that a component answers. An object with several such components gives several
// entries, which does no harm as the names end up in a set.
struct Receiver {
    bool        isUi = false;
    std::string scene;
    std::string path;
    std::string message;
};

struct Census {
    std::vector<Binding>  bindings;
    std::vector<Receiver> receivers;
};

// Shows every object so that each panel has woken and registered what it answers, as it does
// once a player opens it.
void WakeEverything(const platform::Scene& scene) {
    // Each object's own flag is set, whatever its parents' state, so a child hidden inside a
    // hidden panel is shown too and the order of the walk does not matter.
    for (platform::GameObject* object : AllObjects(scene)) {
        if (!object->ActiveSelf()) {
            object->SetActive(true);
        }
    }
}

// On a screen: under a UI root or a panel, not a body in the world.
bool IsUi(const platform::GameObject& object) {
    return object.GetComponentInParent<platform::UIRoot>() != nullptr || object.GetComponentInParent<platform::Panel>() != nullptr;
}

// Appends to the census, so it can be called for scene after scene. Receivers and bindings are
// gathered in the same walk but stay unmatched here: a binding is checked against its own target
// only, not against whoever else answers that name.
void Count(const platform::Scene& scene, const std::string& sceneName, Census& census) {
    for (const platform::GameObject* object : AllObjects(scene)) {
        for (const auto& component : object->Components()) {
            for (const std::string_view message : component->MessageNames()) {
                census.receivers.push_back({IsUi(*object), sceneName, PathOf(*object), std::string(message)});
            }
            for (const platform::UIEvent* event : EventsOf(*component)) {
                for (const platform::UIEvent::MessageBinding& binding : event->MessageBindings()) {
                    const platform::GameObject* target = binding.target.Get();
                    // The target has to be asked now, while its scene is loaded. The null check
                    // comes first in both uses, so a lost target gives an empty path and an
                    // unanswered binding.
                    census.bindings.push_back({sceneName, PathOf(*object), target ? PathOf(*target) : std::string(),
                                               binding.message, target != nullptr && target->HasMessageReceiver(binding.message)});
                }
            }
        }
    }
}

// The shipped scenes as a player meets them, each woken whole.
const Census& ShippedCensus() {
    // Built by the first test that asks and shared after that, as loading and settling all the
    // scenes is slow.
    static const Census census = [] {
        Census result;
        // Declared before the game and so destroyed after it: the game has the scratch data folder
        // for its whole life.
        const platform::ScopedDataFolder folder;
        HeadlessGame game(1, 30.0f);
        platform::Engine& engine = game.Engine();
        for (const auto& scene : kScenes) {
            const int index = static_cast<int>(scene.index);
            engine.LoadSceneImmediate(index);
            engine.RunFor(scene.settleSeconds);
            // A scene that has moved on would be counted under the wrong name. The failure is
            // recorded and the loop goes on, since a fatal assertion cannot be used in a function
            // that returns a value.
            if (engine.ActiveScene().BuildIndex() != index) {
                ADD_FAILURE() << "scene " << index << " left by itself before it was read";
                continue;
            }
            const std::string name = engine.ActiveScene().Name();
            WakeEverything(engine.ActiveScene());
            // The order matters: wake the objects, give them a frame to register their receivers,
            // and only then count.
            engine.RunFrame();
            Count(engine.ActiveScene(), name, result);
        }
        // Read once after the loop, because these objects outlast each scene and would otherwise
        // be counted again with every one. They are taken as they stand, without being woken.
        Count(engine.PersistentScene(), "kept across scenes", result);
        return result;
    }();
    return census;
}

// Walks the whole tree, and also goes into values whose key has matched. {"events": [{"function":
// "Open"}]} adds "Open"; a "message" that holds an object adds nothing itself, but its contents
// are still searched.
void CollectNamedMessages(const platform::Json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if ((key == "message" || key == "function") && item.is_string()) {
                names.insert(item.get<std::string>());
            }
            CollectNamedMessages(item, names);
        }
    } else if (value.is_array()) {
        for (const platform::Json& item : value) {
            CollectNamedMessages(item, names);
        }
    }
}

// Messages the data names outside widget bindings: animation clips' events and the like.
std::set<std::string> MessagesNamedInData() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::Resources::Root())) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // A file that does not parse adds no names.
        if (const std::optional<platform::Json> json = platform::ParseJson(text.str(), entry.path().string())) {
            CollectNamedMessages(*json, names);
        }
    }
    return names;
}

TEST(UiBindings, EveryMessageAShippedWidgetNamesHasAReceiverOnItsTarget) {
    const Census& census = ShippedCensus();
    // Without this floor an empty census would pass, as the loop below would check nothing.
    ASSERT_GT(census.bindings.size(), 90u) << "the scenes bind their buttons by name";
    for (const Binding& binding : census.bindings) {
        EXPECT_TRUE(binding.answered) << binding.scene << ": " << binding.source << " sends '" << binding.message
                                      << "' to '" << binding.target << "', which does not answer it";
    }
}

TEST(UiBindings, EveryMessageTheScreensAnswerIsNamedByTheDataOrSentByCode) {
    const Census& census = ShippedCensus();
    // The names from the data and those from the widgets go into one set, so a receiver needs only
    // one of the two.
    std::set<std::string> named = MessagesNamedInData();
    for (const Binding& binding : census.bindings) {
        named.insert(binding.message);
    }
    std::set<std::string> answered;
    for (const Receiver& receiver : census.receivers) {
        // Noted before the UI check, so that a receiver on a body in the world still counts for
        // the list of code-sent messages below.
        answered.insert(receiver.message);
        if (!receiver.isUi) {
            continue;
        }
        EXPECT_TRUE(named.count(receiver.message) > 0 || kSentByCode.count(receiver.message) > 0)
            << receiver.scene << ": '" << receiver.path << "' answers '" << receiver.message
            << "', which no widget, clip or code sends";
    }
    // The opposite check keeps the list honest: an entry whose receiver is gone from the scenes
    // fails here and does not linger as an excuse.
    for (const auto& [message, sender] : kSentByCode) {
        EXPECT_TRUE(answered.count(message) > 0) << "'" << message << "' (" << sender << ") has no receiver left in the scenes";
    }
}

}  // namespace
}  // namespace game::testing
