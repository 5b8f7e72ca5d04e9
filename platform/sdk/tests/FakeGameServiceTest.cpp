/*
 * Checks the scripted game service: answers that are held back or never come, committed copies and
 * how a conflict is settled, and failures set in advance. The fake answers inside the call unless
 * it was told to hold or hang, so nothing here pumps a main loop. Reads and commits go through the
 * metadata that an earlier open handed out, which is why those tests open first.
 */
#include "platform/sdk/FakeGameService.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

using Status = GameService::SavedGameStatus;
using Metadata = GameService::SavedGameMetadata;
using namespace std::chrono_literals;

constexpr std::string_view kName = "CloudeData.sav";

// Opens kName and returns the status, or nullopt if no answer came during the call. Use it only
// while the service answers at once: the callback writes to a local variable that is gone after
// the return, so a held answer must not go through here.
std::optional<Status> OpenNow(FakeGameService& service, Metadata* game = nullptr) {
    std::optional<Status> answer;
    service.OpenWithAutomaticConflictResolution(kName, GameService::DataSource::ReadCacheOrNetwork,
                                                GameService::ConflictStrategy::UseLongestPlaytime,
                                                [&](Status status, const Metadata& opened) {
                                                    answer = status;
                                                    if (game != nullptr) {
                                                        *game = opened;
                                                    }
                                                });
    return answer;
}

TEST(FakeGameService, HoldsAnswersUntilReleasedAndAHangAnswersNothing) {
    FakeGameService service;
    std::vector<Status> answers;
    // The callback refers to the test's own vector, which outlives this lambda, so an answer
    // released later still has somewhere to go.
    const auto open = [&] {
        service.OpenWithAutomaticConflictResolution(kName, GameService::DataSource::ReadCacheOrNetwork,
                                                    GameService::ConflictStrategy::UseLongestPlaytime,
                                                    [&answers](Status status, const Metadata&) { answers.push_back(status); });
    };
    service.Hold();
    open();
    open();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(service.HeldCount(), 2u);
    // Releasing hands over both held answers and returns their number. It also ends the hold, as
    // the next open shows by answering at once.
    EXPECT_EQ(service.ReleaseHeld(), 2u);
    EXPECT_EQ(answers, (std::vector<Status>{Status::Success, Status::Success}));
    open();
    EXPECT_EQ(answers.size(), 3u) << "released: answers at once again";

    service.Hang();
    open();
    EXPECT_EQ(service.ReleaseHeld(), 0u) << "a hang holds nothing to release";
    EXPECT_EQ(answers.size(), 3u);
    // Two held opens, one answered at once and one that hangs make 4 requests, though only 3 were
    // answered.
    EXPECT_EQ(service.Opens().size(), 4u) << "every request is still counted";
}

TEST(FakeGameService, KeepsACommittedCopyAndSettlesAConflictByTheOpensStrategy) {
    FakeGameService service;
    Metadata game;
    ASSERT_EQ(OpenNow(service, &game), Status::Success);
    EXPECT_TRUE(game.isNew);
    // The last argument is a null callback: a caller that does not care about the result of a
    // commit may leave it out.
    service.CommitUpdate(game, {40s, "mine"}, std::vector<std::uint8_t>{1, 2}, nullptr);
    ASSERT_TRUE(service.SavedGame(std::string(kName)));
    EXPECT_EQ(service.SavedGame(std::string(kName))->playedTime, 40s);
    EXPECT_EQ(service.SavedGame(std::string(kName))->description, "mine");

    // The committed copy has 40s of play and this one 90s. The next open finds both, and since it
    // asks for the longest playtime, the 90s copy wins.
    service.SetConflictingCopy(std::string(kName), {{9}, 90s, "other", {}});
    ASSERT_EQ(OpenNow(service, &game), Status::Success);
    EXPECT_EQ(game.totalTimePlayed, 90s) << "the longer play is kept";
    std::vector<std::uint8_t> read;
    // Reading through the same handle must give the winner's byte 9 and not the committed 1 and 2,
    // so the metadata and the data change over together.
    service.ReadBinaryData(game, [&read](Status, const std::vector<std::uint8_t>& data) { read = data; });
    EXPECT_EQ(read, std::vector<std::uint8_t>{9});
}

TEST(FakeGameService, FailsTheOperationsItIsToldTo) {
    FakeGameService service;
    service.SetOpenStatus(Status::NetworkError);
    EXPECT_EQ(OpenNow(service), Status::NetworkError);
    service.SetOpenStatus(Status::Success);
    // Open and read fail independently. The open is set back to Success first, because the read
    // needs the handle of an opened game.
    service.SetReadStatus(Status::InternalError);
    Metadata game;
    ASSERT_EQ(OpenNow(service, &game), Status::Success);
    std::optional<Status> read;
    service.ReadBinaryData(game, [&read](Status status, const std::vector<std::uint8_t>&) { read = status; });
    EXPECT_EQ(read, Status::InternalError);
}

}  // namespace
}  // namespace platform
