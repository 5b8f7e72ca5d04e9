#pragma once

#include "platform/sdk/Process.h"

#include <functional>

namespace platform {

// This process. Kill runs the quit handler when one is given (the app passes one that asks its
// frame loop to stop, so the frame ends and everything is torn down in order); without one it
// flushes the standard streams and exits with success.
class LocalProcess : public Process {
public:
    using QuitHandler = std::function<void()>;

                        LocalProcess() = default;
    explicit            LocalProcess(QuitHandler onKill) : onKill(std::move(onKill)) {}

    int                 GetId() const override;
    void                Kill() override;

private:
    QuitHandler         onKill;
};

}  // namespace platform
