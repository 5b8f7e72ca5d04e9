/*
 * Builds small UI trees in which each widget is a new child object of the given parent, with its
 * components attached and set up on the spot. Sprites and labels start from a bare node; the
 * button and the backdrop start from a sprite and add a collider.
 */
#include "platform/desktop/OverlayWidgets.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace platform {

GameObject& OverlayWidgets::Node(Transform& parent, std::string name, float x, float y) {
    // The object is created in the parent's own scene, so the parent must already belong to one.
    GameObject& node = parent.GetGameObject().GetScene().CreateObject(std::move(name), &parent);
    node.GetTransform().SetLocalPosition(Vector3(x, y, 0.0f));
    return node;
}

Sprite& OverlayWidgets::AddSprite(Transform& parent, std::string name, std::string_view look, float x, float y, int width,
                                  int height, int depth, const Color& color) {
    Sprite& sprite = Node(parent, std::move(name), x, y).AddComponent<Sprite>();
    sprite.spriteName = std::string(look);
    sprite.type = Sprite::Type::Sliced;
    sprite.SetDimensions(width, height);
    sprite.depth = depth;
    sprite.color = color;
    return sprite;
}

Label& OverlayWidgets::AddLabel(Transform& parent, std::string name, std::string_view text, float x, float y, int fontSize,
                                int depth, const Color& color) {
    Label& label = Node(parent, std::move(name), x, y).AddComponent<Label>();
    label.fontSize = fontSize;
    label.depth = depth;
    label.color = color;
    label.SetOverflow(Label::Overflow::ResizeFreely);
    label.SetText(std::string(text));
    return label;
}

Button& OverlayWidgets::AddButton(Transform& parent, std::string name, std::string_view look, std::string_view caption, float x,
                                  float y, int width, int height, int depth, std::function<void()> onClick) {
    Sprite& face = AddSprite(parent, std::move(name), look, x, y, width, height, depth);
    GameObject& object = face.GetGameObject();
    object.AddComponent<BoxCollider2D>();
    Button& button = object.AddComponent<Button>();
    button.hover = Color(0.9f, 0.9f, 0.9f);
    button.pressed = Color(0.7f, 0.7f, 0.7f);
    button.onClick.Add(std::move(onClick));
    if (!caption.empty()) {
        // As a child at the face's origin the caption moves with the button, and one depth higher
        // it is kept apart from the face. A height of 60 gives font size 30.
        AddLabel(face.GetTransform(), "Caption", caption, 0.0f, 0.0f, height / 2, depth + 1, Color(0.1f, 0.1f, 0.12f));
    }
    return button;
}

void OverlayWidgets::Remove(Ref<GameObject>& view) {
    // With nothing behind the reference only the reset runs, so a view can be removed twice.
    if (GameObject* object = view.Get()) {
        Object::DestroyImmediate(object);
    }
    view.Reset();
}

Sprite& OverlayWidgets::AddBackdrop(Transform& parent, const Color& color, int depth) {
    Sprite& backdrop = AddSprite(parent, "Backdrop", "UI_WHITE", 0.0f, 0.0f, kBackdropSize, kBackdropSize, depth, color);
    // Replaces the sliced type that AddSprite has just set, so it has to come after that call.
    backdrop.type = Sprite::Type::Simple;
    // The sprite only covers what lies beneath; the collider is there to take the touches.
    backdrop.GetGameObject().AddComponent<BoxCollider2D>();
    return backdrop;
}

}  // namespace platform
