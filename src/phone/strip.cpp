/*
 * Keeps a row of pictures and gives them their x places from the layout's row for their count.
 * Appending drops the oldest picture when the layout is full, and setDancing switches between the
 * plain places and the dance places. Pictures are found again by the x that they stand at.
 */
#include "phone/strip.h"

#include <algorithm>

namespace plinkadoo {

StripLayout strips::single() {
    return {.places = {{160}}, .dancePlaces = {{160}}};
}

StripLayout strips::rowOfSix() {
    return {.places = {{160},
                       {132, 188},
                       {104, 160, 216},
                       {76, 132, 188, 244},
                       {48, 104, 160, 216, 272},
                       {20, 76, 132, 188, 244, 300}},
            .dancePlaces = {{160},
                            {138, 188},
                            {160, 216, 104},
                            {132, 188, 244, 76},
                            {104, 272, 216, 160, 48},
                            {244, 188, 76, 300, 132, 20}}};
}

StripLayout strips::rowOfSeven(double y) {
    StripLayout layout{.places = {{160},
                                  {142, 178},
                                  {122, 160, 198},
                                  {106, 142, 178, 214},
                                  {84, 122, 160, 198, 236},
                                  {70, 106, 142, 178, 214, 250},
                                  {46, 84, 122, 160, 198, 236, 274}},
                       .y = y};
    // In the dance the oldest takes the rightmost place, and the others move one to the left.
    layout.dancePlaces = layout.places;
    // Rows are listed oldest first, so the last place goes to the front: {122, 160, 198} becomes
    // {198, 122, 160}.
    for (auto& row : layout.dancePlaces) std::rotate(row.begin(), row.end() - 1, row.end());
    return layout;
}

Image& Strip::append(const Picture& picture) {
    // The layout has one row for each count, so the number of rows is also the most pictures that
    // fit.
    if (pictures_.size() == layout_.places.size()) {
        pictures_.front()->remove();
        pictures_.erase(pictures_.begin());
    }
    Image& image = group_.addImage(picture, {.position = {0, layout_.y}, .scale = 0.42});
    pictures_.push_back(&image);
    // The picture was made at x 0. This gives it its place, and spaces the others for the new
    // count.
    setDancing(false);
    return image;
}

void Strip::setDancing(bool dancing) {
    const StripLayout::Places& places = dancing ? layout_.dancePlaces : layout_.places;
    // An empty strip does not get as far as the index of size minus one, which would wrap around.
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->position.x = places[pictures_.size() - 1][i];
}

void Strip::removeAt(double x) {
    std::erase_if(pictures_, [x](DisplayObject* picture) {
        // The comparison is exact, so a picture that has been moved off its place is not met.
        const bool met = picture->position.x == x;
        if (met) picture->remove();
        return met;
    });
}

bool Strip::hasPictureAt(double x) const {
    return std::ranges::any_of(pictures_, [x](const DisplayObject* picture) { return picture->position.x == x; });
}

void Strip::clear() {
    for (DisplayObject* picture : pictures_) picture->remove();
    pictures_.clear();
}

}  // namespace plinkadoo
