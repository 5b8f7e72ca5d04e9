#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

#include <string_view>

namespace platform {
class Sprite;
}

namespace game {

class Character;

// An enemy's off-screen marker: it knows whether its enemy is inside the view area and, while
// it may show, points at the enemy from the screen edge. It goes when its enemy dies.
class UIEnemyPositionIcon : public platform::Component {
public:
    static constexpr int kHiddenDepth = -50;

    platform::Ref<Character> targetEnemy;
    platform::Ref<platform::Sprite> iconSprite;
    // The reference screen, fitted to the device's shape when the icon is made.
    float               width = 1280.0f;
    float               height = 720.0f;
    float               halfWidth = 640.0f;
    float               halfHeight = 360.0f;
    // Margin from the screen edge.
    float               iconOffset = 30.0f;
    platform::Rect      showRect;
    bool                isShow = false;
    bool                isEnemyVeiwRect = false;

    // "width", "height", "iconOffset".
    void                ReadFields(const platform::FieldReader& fields) override;

    // The enemy's id is not kept.
    void                SetTarget(Character& enemy, std::string_view id);

    // The reference size fitted to a screen: the longer side of the mismatch is cut.
    static platform::Vector2 FitReference(float referenceWidth, float referenceHeight, int screenWidth, int screenHeight);

protected:
    void                Awake() override;
    void                Update() override;

private:
    // The enemy's place in the icon's parent's UI space; false without a world camera.
    bool                EnemyInUi(const Character& enemy, platform::Vector3& local) const;
    void                ShowAt(const platform::Vector3& local);
};

}  // namespace game
