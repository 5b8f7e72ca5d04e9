/*
 * Checks that Disposable runs its Disposing hook at most once and not from the destructor, by
 * counting calls in an int that outlives the resource.
 */
#include "foundation/util/Disposable.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class CountingResource : public Disposable {
public:
    explicit CountingResource(int& calls) : calls(calls) {}

protected:
    void Disposing() override { ++calls; }

private:
    int& calls;
};

TEST(Disposable, DisposeTwiceRunsTheHookOnce) {
    int calls = 0;
    CountingResource resource(calls);
    EXPECT_FALSE(resource.IsDisposed());
    resource.Dispose();
    resource.Dispose();
    resource.Dispose(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(resource.IsDisposed());
}

TEST(Disposable, DisposeWithoutDisposingSkipsTheHookForGood) {
    int calls = 0;
    CountingResource resource(calls);
    // This marks the object as disposed without the hook, so the later plain Dispose has nothing
    // left to do.
    resource.Dispose(false);
    EXPECT_TRUE(resource.IsDisposed());
    resource.Dispose();
    EXPECT_EQ(calls, 0);
}

TEST(Disposable, DestructionWithoutDisposeSkipsTheHook) {
    int calls = 0;
    { CountingResource resource(calls); }
    // The inner block has already destroyed the object here.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace game
