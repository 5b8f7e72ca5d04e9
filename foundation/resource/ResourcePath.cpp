/*
 * Builds two folder locations as text, without checking here that either exists.
 */
#include "foundation/resource/ResourcePath.h"

#include "platform/assets/Resources.h"
#include "platform/storage/AppFolders.h"

namespace game {

std::string ResourcePath::PatchFileFullPathFromDisk() {
    return platform::AppFolders::DataFolder().string();
}

// The ".." stays unresolved: a root of "/g/Data/Resources" gives
// "/g/Data/../Attachments/android/".
std::string ResourcePath::PatchAttachmentsFullPath() {
    return platform::Resources::Root().parent_path().string() + "/../Attachments/android/";
}

}  // namespace game
