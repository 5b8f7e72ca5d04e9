/*
 * Funnels release through one flag: Dispose(false) sets it without the hook, and later calls
 * return early.
 */
#include "foundation/util/Disposable.h"

namespace game {

Disposable::~Disposable() {
    disposed = true;
}

void Disposable::Dispose() {
    Dispose(true);
}

void Disposable::Dispose(bool disposing) {
    if (disposed) {
        return;
    }
    if (disposing) {
        Disposing();
    }
    // Set last: if the hook throws, the object still counts as not disposed.
    disposed = true;
}

}  // namespace game
