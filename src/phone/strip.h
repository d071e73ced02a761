#pragma once

#include <vector>

#include "engine/display.h"

namespace plinkadoo {

/// Where a strip's pictures stand: a row of x places for each count, oldest picture first.
struct StripLayout {
    using Places = std::vector<std::vector<double>>;

    Places places;
    /// The places that they jump to in a dance.
    Places dancePlaces;
    double y = 65;
};

namespace strips {

/// A quiz's answer image.
StripLayout single();
StripLayout rowOfSix();
StripLayout rowOfSeven(double y = 65);

}  // namespace strips

/// The pictures at the top of the phone: a quiz's answer image or the row of free play.
/// When the layout is full, a new picture pushes the oldest out for good.
class Strip {
public:
    Strip(Group& group, StripLayout layout) : group_(group), layout_(std::move(layout)) {}

    /// Oldest first.
    const Objects& pictures() const { return pictures_; }

    /// Puts the picture on top of the scene.
    Image& append(const Picture& picture);
    void setDancing(bool dancing);
    /// Takes away the picture that stands at this x. The others keep their places.
    void removeAt(double x);
    bool hasPictureAt(double x) const;
    void clear();

private:
    Group& group_;
    StripLayout layout_;
    Objects pictures_;
};

}  // namespace plinkadoo
