/*
 * Counts down whole digits on real time over a backdrop, then marks itself finished and fades the
 * backdrop out. Awake hands AbilityOfferView two callbacks: one starts or hides the count, the
 * other reports isStart. Show starts one coroutine that waits, counts, sets isStart and fades, in
 * that order. Show and Hide both stop the previous coroutine through countRoutine, so two counts
 * don't write to the same digit.
 */
#include "stage/screens/ContinueGameCount.h"

#include "combat/run/AbilityOfferView.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/BoxCollider2D.h"

#include <cmath>
#include <string>

namespace game {

void ContinueGameCount::Awake() {
    isStart = false;
    const platform::Ref<ContinueGameCount> self(this);
    // The slots capture a Ref instead of this and test it at each call, since a bare pointer would
    // dangle once the component is destroyed.
    AbilityOfferView::showCountdown = [self](bool show) {
        if (ContinueGameCount* countdown = self.Get()) {
            if (show) {
                countdown->Show(kResumeCount);
            } else {
                countdown->Hide();
            }
        }
    };
    // The slots outlive the scene; once the countdown is gone they show nothing and count as
    // finished, so a continued run is never held forever.
    AbilityOfferView::isCountdownDone = [self] { return !self || self->isStart; };
}

void ContinueGameCount::Show(float countTime) {
    SetBackdropShown(true);
    SetDigitShown(true);
    StopCoroutine(countRoutine);
    countRoutine = StartCoroutine(CountRoutine(countTime));
}

void ContinueGameCount::Hide() {
    StopCoroutine(countRoutine);
    SetBackdropShown(false);
    SetDigitShown(false);
}

platform::Routine ContinueGameCount::CountRoutine(float countTime) {
    co_await platform::WaitForSecondsRealtime{kLeadIn};
    float elapsed = 0.0f;
    while (elapsed < countTime) {
        if (UILabelGroupControl* digit = lbCount.Get()) {
            // With countTime 3, the first frame writes 3, elapsed 0.5 gives floor(2.5) = 2, and
            // the last second shows 0.
            digit->SetText(std::to_string(static_cast<int>(std::floor(countTime - elapsed))));
        }
        co_await platform::NextFrame{};
        elapsed += platform::Time::UnscaledDeltaTime();
    }
    SetDigitShown(false);
    SetTouchBlocked(false);
    // Set before the fade, so whoever waits on isCountdownDone can go on while the backdrop is
    // still fading.
    isStart = true;

    platform::Sprite* backdrop = spBack.Get();
    // The fade scales the alpha found here, so a backdrop that starts at 0.5 passes 0.25 midway
    // instead of jumping to full first.
    const float startAlpha = backdrop != nullptr ? backdrop->Alpha() : 0.0f;
    for (float faded = 0.0f; faded < kFadeSeconds; faded += platform::Time::UnscaledDeltaTime()) {
        if (platform::Sprite* back = spBack.Get()) {
            back->SetAlpha(startAlpha * (1.0f - faded / kFadeSeconds));
        }
        co_await platform::NextFrame{};
    }
    // The loop ends before it writes an exact zero, so the last alpha is set here.
    if (platform::Sprite* back = spBack.Get()) {
        back->SetAlpha(0.0f);
    }
    SetBackdropShown(false);
}

void ContinueGameCount::SetBackdropShown(bool shown) const {
    if (platform::Sprite* backdrop = spBack.Get()) {
        backdrop->GetGameObject().SetActive(shown);
    }
}

void ContinueGameCount::SetDigitShown(bool shown) const {
    if (UILabelGroupControl* digit = lbCount.Get()) {
        digit->GetGameObject().SetActive(shown);
    }
}

void ContinueGameCount::SetTouchBlocked(bool blocked) const {
    if (platform::Sprite* backdrop = spBack.Get()) {
        if (platform::BoxCollider2D* blocker = backdrop->GetComponent<platform::BoxCollider2D>()) {
            blocker->SetEnabled(blocked);
        }
    }
}

void ContinueGameCount::ReadFields(const platform::FieldReader& fields) {
    fields.Read("spBack", spBack);
    fields.Read("lbCount", lbCount);
}

}  // namespace game
