#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

namespace game {

// Legacy layout tool: puts a text and a picture at one of nine screen positions, once, when
// created. Positions are screen pixels from the bottom-left corner; our widgets sit on their
// objects' transforms, so each element is placed through its own object, the text's at its
// offset and the picture's rectangle at its inset origin.
class Gui_Layout : public platform::Component {
public:
    enum class positionType { TopLeft, TopMiddle, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, BottomMiddle, BottomRight };

    positionType        _positionType = positionType::Middle;
    float               margin_x = 0.0f;
    float               margin_y = 0.0f;
    int                 screenX = 0;
    int                 screenY = 0;
    platform::Ref<platform::Label>   _gui_text;
    platform::Ref<platform::Texture> _gui_texture;
    float               _guiWidth = 0.0f;
    float               _guiHeight = 0.0f;

    // Where the text goes for a screen of width by height with margins.
    static platform::Vector2 TextOffset(positionType position, platform::Vector2 screen, platform::Vector2 margin);
    // The bottom-left corner of a picture of the given size.
    static platform::Vector2 PictureOrigin(positionType position, platform::Vector2 screen, platform::Vector2 margin,
                                           platform::Vector2 picture);

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    void                Place() const;
};

}  // namespace game
