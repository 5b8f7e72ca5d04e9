/*
 * Enters each projector in RenderWorld's lists for exactly its own lifetime.
 */
#include "platform/render/Projector.h"

#include "platform/render/RenderWorld.h"

namespace platform {

Projector::Projector() {
    RenderWorld::Add(*this);
}

Projector::~Projector() {
    RenderWorld::Remove(*this);
}

}  // namespace platform
