/*
 * Counts tagged colliders that enter a trigger and ends a timed round by clearing or failing it.
 * Both outcomes go through EndRound, whose End flag blocks a second outcome and stops the clock in
 * Update.
 */
#include "lobby/authoring/Manager.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"

namespace game {

void Manager::ReadFields(const platform::FieldReader& fields) {
    fields.Read("Count", Count);
    fields.Read("_time", _time);
    fields.Read("End", End);
    fields.Read("Text_time", Text_time);
    fields.Read("ClearGUI", ClearGUI);
    fields.Read("FailGUI", FailGUI);
}

void Manager::OnTriggerEnter(platform::Collider& other) {
    if (other.CompareTag("Box")) {
        ++Count;
    } else if (other.CompareTag("Player") && !End) {
        EndRound(FailGUI);
    }
    // The comparison is strict, so the sixteenth box clears the round. Boxes still count after the
    // end, but show no screen.
    if (Count > kClearCount && !End) {
        EndRound(ClearGUI);
    }
}

void Manager::EndRound(const platform::Ref<platform::GameObject>& screen) {
    // Set even when there is no screen to show.
    End = true;
    if (platform::GameObject* shown = screen.Get()) {
        shown->SetActive(true);
    }
}

void Manager::Update() {
    if (End) {
        return;
    }
    _time += platform::Time::DeltaTime();
    if (platform::Label* label = Text_time.Get()) {
        label->SetText(platform::TextFormat::Format("{0}", _time));
    }
}

}  // namespace game
