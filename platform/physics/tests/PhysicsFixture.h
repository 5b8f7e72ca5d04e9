/*
 * Supplies what the physics tests share: a tolerant vector comparison, a component that records
 * callbacks as text, and a fixture holding an engine with a physics world. A test places colliders
 * through the helpers, gives some of them bodies, runs frames, and then compares query results or
 * logged entries. The helpers hand out references to components that belong to game objects, so a
 * reference must not outlive its object.
 */
#pragma once

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Measures the straight distance, not each axis by itself. A NaN coordinate fails, because a
// comparison with NaN is false.
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Writes every physics callback its object hears as "Enter:Other", "Stay:Other", ...
class EventLog final : public Component, public PhysicsListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Hit and Part keep solid contacts apart from the Enter and Exit of triggers in the same
        // log.
        Note("Hit", *collision.collider);
        lastCollision = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Note("Part", *collision.collider); }

    // Matches whole entries: "Enter:Wall" does not count "Enter:Wall2".
    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& line : lines) {
            count += line == entry ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> lines;
    Collision lastCollision;
    std::function<void(Collider&)> onEnter;   // runs after the entry is noted

private:
    // Entries carry only the other collider's name, so objects sharing a name cannot be told
    // apart. onEnter runs for trigger enters alone, since solid contacts arrive here as "Hit".
    void Note(const char* what, Collider& other) {
        lines.push_back(std::string(what) + ":" + other.Name());
        if (onEnter && std::string(what) == "Enter") {
            onEnter(other);
        }
    }
};

// An engine with a world and one fixed step per frame.
inline constexpr float kStep = 0.02f;

struct PhysicsFixture : ::testing::Test {
    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = kStep, .seed = std::nullopt}};
    // Members are initialised in declaration order, so engine must stay above world. Fields of
    // derived fixtures come later still and may already create objects.
    PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());

    GameObject& Object(const std::string& name, const Vector3& position, int layer = 0) {
        GameObject& object = engine.ActiveScene().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        BoxCollider& box = Object(name, position, layer).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    SphereCollider& Sphere(const std::string& name, const Vector3& position, float radius, int layer = 0) {
        SphereCollider& sphere = Object(name, position, layer).AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    // Gravity is off unless asked for, unlike Rigidbody's own default, so a dynamic body does not
    // fall during a test by accident.
    Rigidbody& Body(Collider& collider, bool kinematic, bool gravity = false) {
        Rigidbody& body = collider.GetGameObject().AddComponent<Rigidbody>();
        body.SetIsKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    static int Layer(const char* name) { return LayerMask::NameToLayer(name); }
};

}  // namespace platform
