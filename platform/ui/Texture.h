#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/Widget.h"

#include <string>

namespace platform {

// A whole picture, not from an atlas (banners, downloaded images, loading pictures); uvRect
// picks the part of it that is shown.
class Texture : public Widget {
public:
    std::string         textureName;
    Rect                uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void                ReadFields(const FieldReader& fields) override;
};

}  // namespace platform
