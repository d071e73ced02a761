#pragma once

#include <array>
#include <string>

#include "engine/canvas.h"
#include "engine/random.h"

namespace plinkadoo {

/// What one item button stands for.
struct Item {
    std::string sound;
    Picture onKey;
    Picture inStrip;
};

inline constexpr int itemCount = 10;
/// In keypad order: the last one stands in the place of a phone's 0.
using Items = std::array<Item, itemCount>;

/// Gives the items for one visit.
using Subject = Items (*)(Random&);

namespace subjects {

Items colors(Random& random);
Items shapes(Random& random);
Items oneToTen(Random& random);
Items elevenToTwenty(Random& random);
/// The digits 1 to 9 and 0.
Items digits(Random& random);
/// The digits, but the key that dials the 0 shows a 10.
Items digitsWithTenKey(Random& random);
/// A fresh letter set: ten different letters.
Items upperCase(Random& random);
Items lowerCase(Random& random);

}  // namespace subjects
}  // namespace plinkadoo
