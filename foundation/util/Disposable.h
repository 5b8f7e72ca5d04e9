#pragma once

namespace game {

// A base with an idempotent release hook: Disposing runs at most once, and only on request.
class Disposable {
public:
                        Disposable() = default;
    // Reclaimed without Dispose: marked disposed, the hook is skipped (the derived part is gone).
    virtual             ~Disposable();
                        Disposable(const Disposable&) = default;
    Disposable&         operator=(const Disposable&) = default;

    virtual void        Dispose();
    // Runs the hook only when disposing is true; marks the object disposed either way.
    void                Dispose(bool disposing);

    bool                IsDisposed() const { return disposed; }

protected:
    // Derived classes release their resources here.
    virtual void        Disposing() {}

private:
    bool                disposed = false;
};

}  // namespace game
