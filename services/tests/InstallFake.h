#pragma once

#include <memory>

namespace game::testing {

// Installs a new fake as the service's implementation and hands the test a handle to command it.
template <typename Service, typename Fake>
Fake* InstallFake() {
    auto fake = std::make_unique<Fake>();
    Fake* held = fake.get();
    Service::Install(std::move(fake));
    return held;
}

}  // namespace game::testing
