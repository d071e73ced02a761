#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenes/title/marquee.h"
#include "scenes/title/yard.h"
#include "shell/screen.h"

namespace plinkadoo {

/// Links to the store and the web site, over the yard with its rollers, random fireworks and the credits.
class ParentsArea : public Screen {
public:
    struct Link {
        Picture picture;
        Pose pose;
        Action open;
    };

    struct Rules {
        /// Where the whole layout stands in the content area.
        Pose frame;
        YardLayout yard;
        MarqueeLine::Route captions;
        MarqueeLine::Route names;
        /// The names hold still in the frame in which the vibratory roller leaves.
        bool namesWaitForRoller = false;
        /// The vibratory roller is held back while this name, counted from 0, crosses.
        std::optional<int> nameWithoutRoller;
        std::vector<Link> links;
        Picture backLabel;
        Pose back;
        /// Otherwise only the back button leaves, and at once.
        bool leavesAsUsual = true;
    };

    ParentsArea(App& app, const Rules& rules);

private:
    void step();
    void goBack();

    const Rules rules_;
    Group& frame_;
    Yard yard_;
    MarqueeLine captions_;
    MarqueeLine names_;
    // The counts of the captions and of the names.
    int tcounter_ = 0;
    int tcounter2_ = 0;
};

/// The parents' area that the title opens.
ParentsArea::Rules portraitParentsArea(App& app);

}  // namespace plinkadoo
