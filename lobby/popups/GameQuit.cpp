/*
 * Fills the quit panel's captions and ends the app when the player accepts. Awake registers the
 * accept message, OnEnable refreshes the texts whenever the panel is shown, and accepting runs
 * through KillProcess, which saves before it hands over to the purchase manager.
 */
#include "lobby/popups/GameQuit.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "services/store/InAppManager.h"

namespace game {
namespace {

// A label the scene leaves unset is skipped.
void SetText(const platform::Ref<platform::Label>& label, std::string_view key) {
    if (platform::Label* target = label.Get()) {
        target->SetText(TableMgr::LocalizeString(key));
    }
}

}  // namespace

void GameQuit::Awake() {
    isStart = true;
    SetText(quitNoLabel, "gmQN");
    SetText(quitYesLabel, "gmQY");
    RegisterMessage("ClickQuitAccept", [this] { ClickQuitAccept(); });
}

void GameQuit::OnEnable() {
    isStart = false;
    // Again on every showing: the player may have changed the language since the first.
    SetText(quitNoLabel, "gmQN");
    SetText(quitYesLabel, "gmQY");
    // Both quit labels get the same text, so whichever of them the scene uses is filled.
    SetText(lbQuit, "kpRR");
    SetText(lbQuit_new, "kpRR");
    if (platform::GameObject* animation = callshop.Get()) {
        animation->SetActive(true);
    }
}

void GameQuit::ClickQuitAccept() {
    KillProcess();
}

void GameQuit::KillProcess() {
    GameDataMgr::SaveData(false);
    // Must stay after the save, since the process may not live past this call.
    InAppManager::Instance().KillProcess();
}

void GameQuit::ReadFields(const platform::FieldReader& fields) {
    fields.Read("callshop", callshop);
    fields.Read("lbQuit", lbQuit);
    fields.Read("lbQuit_new", lbQuit_new);
    fields.Read("quitNoLabel", quitNoLabel);
    fields.Read("quitYesLabel", quitYesLabel);
}

}  // namespace game
