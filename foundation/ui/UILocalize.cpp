/*
 * Compares the table's version with the one last applied on every Update, and fetches the text
 * again only when they differ.
 */
#include "foundation/ui/UILocalize.h"

#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace game {

void UILocalize::Update() {
    if (shownVersion != TableMgr::LocalizeVersion()) {
        Apply();
    }
}

void UILocalize::Apply() {
    // Recorded before the label check, so an object without a label warns once per enable or
    // version change instead of every frame.
    shownVersion = TableMgr::LocalizeVersion();
    platform::Label* label = GetGameObject().GetComponent<platform::Label>();
    if (label == nullptr) {
        platform::Log::Warningf("UILocalize '{}' on '{}' has no label to show it", key, GetGameObject().Name());
        return;
    }
    label->SetText(TableMgr::LocalizeString(key));
}

void UILocalize::ReadFields(const platform::FieldReader& fields) {
    fields.Read("key", key);
}

}  // namespace game
