#pragma once

#include "foundation/ui/UIGropupController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/RoutineScheduler.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The full-screen overlay of a scene change: it covers the old scene, locks touch, tells the
// caller when the screen is covered, survives the scene load and uncovers the new scene. Its
// logo animation is the logo element's tweens, sampled by hand on real time: tween group 1 is
// "LogoFadeIn", group 2 "LogoFadeOut".
class UIFadeInOut : public platform::Component {
public:
    static constexpr std::string_view kTemplatePath = "UI/FadeInOut";
    static constexpr int    kLoadingTextureCount = 5;
    static constexpr int    kLogoFadeInGroup = 1;
    static constexpr int    kLogoFadeOutGroup = 2;
    static constexpr float  kLogoLeadIn = 0.3f;    // real seconds before the fade-in animation
    static constexpr float  kLogoLeadOut = 0.1f;   // and after it

    static inline platform::Ref<UIFadeInOut> _instance;
    static inline bool      isTouchLock = false;

    std::vector<platform::Ref<UIGropupController>> loadingTexture;
    platform::Ref<platform::GameObject> logo;
    platform::Ref<UIGropupController>   back;
    platform::Ref<platform::GameObject> logoAnimation;
    platform::Ref<platform::GameObject> target;
    std::string         function;
    bool                isProcessRun = false;
    bool                isFadeOutTrigger = false;
    bool                isBackgoundRun = false;
    int                 loadingTextureIndex = 0;
    bool                isInGame = false;

    // Covers the screen, then sends `function` to `target`.
    static void         FadeIn(platform::GameObject* target, std::string_view function, float fadeinTime,
                               float fadeoutTime, bool isAnim, bool isInGame);
    // Unlocks touch and uncovers the screen; the overlay then goes away.
    static void         FadeOut();
    // Switches every UI input camera of the loaded scenes off (lock) or on.
    static void         TouchLock(bool isLock);
    static void         SetBackgroundColor(const platform::Color& color);
    // The overlay: the existing one, else one made from the template; none if it cannot be made.
    static UIFadeInOut* Instance();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    static UIFadeInOut* Existing();
    void                BeginFadeIn(platform::GameObject* caller, std::string_view message, float fadeinTime,
                                    float fadeoutTime, bool isAnim);
    void                BeginFadeOut();
    void                StartProcess(std::string_view animation, bool isFadeIn);
    platform::Routine   Process(std::string animation, bool isFadeIn);
    void                DeliverMessage(bool isFadeIn);
    UIGropupController* ChosenPicture() const;
    float               LogoClipLength(int group) const;
    void                SampleLogoClip(int group, float elapsed) const;

    platform::RoutineId process;
    bool                hasTarget = false;       // a target was given and has not been told yet
};

}  // namespace game
