/*
 * Ties the UI component types to the names that templates use for them. The entries are made when
 * the function runs, not at program start, so call it before anything looks these names up in the
 * registry. A new component needs both its header above and a line in the function.
 */
#include "platform/ui/RegisterUiComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragCamera.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenFloat.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIModelMount.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace platform {

// Each line gives the class twice: the compiler checks the template argument, but not the string.
// A misspelt string still builds and registers the type under the wrong name, and renaming a class
// does not change the name that existing templates must use.
void RegisterUiComponents() {
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<UICamera>("UICamera");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Widget>("Widget");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Sprite>("Sprite");
    ComponentRegistry::Register<Texture>("Texture");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Grid>("Grid");
    ComponentRegistry::Register<Table>("Table");
    // A template may leave out the Panel beside a ScrollView: its Awake logs a warning and adds a
    // clipping one.
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<DragScrollView>("DragScrollView");
    ComponentRegistry::Register<DraggableCamera>("DraggableCamera");
    ComponentRegistry::Register<DragCamera>("DragCamera");
    ComponentRegistry::Register<SpringPosition>("SpringPosition");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    // Slider reuses ProgressBar's value, fill direction and drawing, but has its own entry so that
    // a template can choose between a bar that only shows a value and one that follows the
    // pointer.
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<UIInput>("UIInput");
    ComponentRegistry::Register<UIModelMount>("UIModelMount");
    ComponentRegistry::Register<UIAnchor>("UIAnchor");
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenRotation>("TweenRotation");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<TweenColor>("TweenColor");
    ComponentRegistry::Register<TweenFloat>("TweenFloat");
}

}  // namespace platform
