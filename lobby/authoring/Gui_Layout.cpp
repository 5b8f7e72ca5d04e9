/*
 * Works out where a text and a picture go for one of nine positions and two margins, then moves
 * their transforms there. Awake stores the screen and picture sizes, finds the elements and calls
 * Place, so a later change of screen size or margins moves nothing. TextOffset and PictureOrigin
 * depend only on their arguments and count pixels from the bottom-left corner; Place turns the
 * results into offsets from the centre.
 */
#include "lobby/authoring/Gui_Layout.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace game {

using platform::Vector2;

void Gui_Layout::ReadFields(const platform::FieldReader& fields) {
    fields.Read("_positionType", _positionType);
    fields.Read("margin_x", margin_x);
    fields.Read("margin_y", margin_y);
}

void Gui_Layout::Awake() {
    screenX = platform::Screen::Width();
    screenY = platform::Screen::Height();
    // The elements are the first text and picture at or under this object.
    _gui_text = platform::Ref<platform::Label>(GetGameObject().GetComponentInChildren<platform::Label>(true));
    _gui_texture = platform::Ref<platform::Texture>(GetGameObject().GetComponentInChildren<platform::Texture>(true));
    // Without a picture the size stays 0, and Place skips that element.
    if (const platform::Texture* picture = _gui_texture.Get()) {
        _guiWidth = static_cast<float>(picture->width);
        _guiHeight = static_cast<float>(picture->height);
    }
    Place();
}

// On an 800 by 600 screen with margins 10 and 20, TopRight gives (790, 580).
Vector2 Gui_Layout::TextOffset(positionType position, Vector2 screen, Vector2 margin) {
    const float w = screen.x, h = screen.y, mx = margin.x, my = margin.y;
    switch (position) {
        case positionType::TopLeft:      return {mx, h - my};
        case positionType::TopMiddle:    return {w / 2 - mx, h - my};
        case positionType::TopRight:     return {w - mx, h - my};
        case positionType::MiddleLeft:   return {mx, h / 2};
        case positionType::Middle:       return {w / 2 + mx, h / 2 + my};
        case positionType::MiddleRight:  return {w - mx, h / 2 + my};
        case positionType::BottomLeft:   return {mx, my};
        case positionType::BottomMiddle: return {w / 2 + mx, my};
        case positionType::BottomRight:  return {w - mx, my};
    }
    // Reached only by a value outside the nine positions, which is treated as Middle.
    return {w / 2 + mx, h / 2 + my};
}

// The margin keeps the picture's near edge away from the screen's edge; on a centred axis it
// shifts the picture right or up. On 800 by 600 with margins 10 and 20, a 100 by 50 picture at
// TopRight starts at (690, 530), so its far corner is at (790, 580).
Vector2 Gui_Layout::PictureOrigin(positionType position, Vector2 screen, Vector2 margin, Vector2 picture) {
    const float w = screen.x, h = screen.y, mx = margin.x, my = margin.y, pw = picture.x, ph = picture.y;
    switch (position) {
        case positionType::TopLeft:      return {mx, h - ph - my};
        case positionType::TopMiddle:    return {w / 2 + mx - pw / 2, h - ph - my};
        case positionType::TopRight:     return {w - mx - pw, h - ph - my};
        case positionType::MiddleLeft:   return {mx, my + h / 2 - ph / 2};
        case positionType::Middle:       return {mx + w / 2 - pw / 2, my + h / 2 - ph / 2};
        case positionType::MiddleRight:  return {w - mx - pw, my + h / 2 - ph / 2};
        case positionType::BottomLeft:   return {mx, my};
        case positionType::BottomMiddle: return {w / 2 + mx - pw / 2, my};
        case positionType::BottomRight:  return {w - mx - pw, my};
    }
    return {mx + w / 2 - pw / 2, my + h / 2 - ph / 2};
}

void Gui_Layout::Place() const {
    const Vector2 screen(static_cast<float>(screenX), static_cast<float>(screenY));
    const Vector2 margin(margin_x, margin_y);
    // Widget positions count from the screen's centre.
    const Vector2 centre = screen * 0.5f;
    if (platform::Label* text = _gui_text.Get()) {
        const Vector2 at = TextOffset(_positionType, screen, margin) - centre;
        text->GetTransform().SetLocalPosition(platform::Vector3(at.x, at.y, 0.0f));
    }
    if (platform::Texture* picture = _gui_texture.Get()) {
        const Vector2 size(_guiWidth, _guiHeight);
        // Half the size leads from the corner to the picture's middle. The TopRight example
        // becomes (690, 530) + (50, 25) - (400, 300) = (340, 255).
        const Vector2 at = PictureOrigin(_positionType, screen, margin, size) + size * 0.5f - centre;
        picture->GetTransform().SetLocalPosition(platform::Vector3(at.x, at.y, 0.0f));
    }
}

}  // namespace game
