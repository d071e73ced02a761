#pragma once

#include "phone/hidden_back_button.h"
#include "phone/lane.h"

namespace plinkadoo {

struct AnimalOptions {
    HiddenBackButton::Options back;
    BodyOptions shoved = shovedPicture();
};

/// The turtle, the shark, the seal and the penguin, on a black display strip that also holds the way out.
Theme animals(const AnimalOptions& options = {});

}  // namespace plinkadoo
