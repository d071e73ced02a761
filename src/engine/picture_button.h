#pragma once

#include <string>

#include "engine/display.h"
#include "engine/scope.h"

namespace plinkadoo {

/// A button with a normal and a pressed picture and an embossed label. It acts at touch-down.
class PictureButton {
public:
    struct Look {
        Picture normal;
        Picture pressed;
        std::string label;
    };

    PictureButton(Scope& scope, Group& group, const Look& look, Vec centre, Action onPress);

    void setLabel(const std::string& label) { label_->text = label; }

private:
    Text* label_;
};

}  // namespace plinkadoo
