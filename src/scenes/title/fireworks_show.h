#pragma once

#include "scenes/title/yard.h"
#include "shell/screen.h"

namespace plinkadoo {

/// Two big buttons that launch a rocket each time.
class FireworksShow : public Screen {
public:
    struct Rules {
        YardLayout yard;
        bool rollersDrive = false;
        bool hasWayOut = true;
    };

    FireworksShow(App& app, const Rules& rules);

private:
    void step();

    Yard yard_;
    bool rollersDrive_;
    /// A flag, not a count: at most one rocket goes up in a frame.
    bool launchRequested_ = false;
};

}  // namespace plinkadoo
