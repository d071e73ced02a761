/*
 * Swaps two stacked pictures as a touch moves on and off the button. The handler refers to both
 * pictures, so they must live as long as it does.
 */
#include "engine/picture_button.h"

namespace plinkadoo {

PictureButton::PictureButton(Scope& scope, Group& group, const Look& look, Vec centre, Action onPress) {
    Image& normal = group.addImage(look.normal, {.position = centre});
    Image& pressed = group.addImage(look.pressed, {.position = centre, .visible = false});
    label_ = &group.addText(look.label, {.font = {20, true}, .embossed = true}, {.position = centre});

    scope.onTouch(normal, [&normal, &pressed, onPress = std::move(onPress)](Touch& touch) {
        if (touch.phase == Phase::began) touch.takeFocus();
        if (!touch.hasFocus()) return;
        touch.consume();
        const bool down = touch.phase == Phase::began || touch.phase == Phase::moved;
        pressed.visible = down && normal.box().contains(touch.point);
        normal.visible = !pressed.visible;
        // Comes last, since the action may end the scope and the pictures with it.
        if (touch.phase == Phase::began) onPress();
    });
}

}  // namespace plinkadoo
