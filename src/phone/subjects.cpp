/*
 * Builds the ten items of a keypad from names, which become .wav and .png files. The subjects
 * share one path: tenOf calls a function for the indexes 0 to 9, and that function makes the item.
 * Colours, shapes and numbers come out the same on each call, while the letter sets draw on the
 * random numbers.
 */
#include "phone/subjects.h"

namespace plinkadoo::subjects {
namespace {

constexpr Size tile{108, 108};

// One row serves two subjects with the same picture: circle.png goes with green.wav among the
// colours and with circle.wav among the shapes.
struct Shape {
    const char* picture;
    const char* color;
    const char* name;
};

constexpr Shape shapeTable[itemCount] = {
    {"circle", "green", "circle"},        {"square", "purple", "square"},    {"triangle", "orange", "triangle"},
    {"rectangle", "yellow", "rectangle"}, {"oval", "blue", "oval"},          {"octagon", "red", "octagon"},
    {"heart", "pink", "heart"},           {"crescent", "black", "crescent"}, {"diamond", "white", "diamond"},
    {"starshape", "grey", "star"},
};

struct Numeral {
    const char* sound;
    Size size;
};

/// From 0 to 20.
constexpr Numeral numerals[] = {
    {"zero", {87, 110}}, {"one", {54, 108}}, {"two", {73, 107}},   {"three", {73, 110}}, {"four", {87, 110}},
    {"five", {79, 112}}, {"six", {77, 112}}, {"seven", {87, 110}}, {"eight", {78, 110}}, {"nine", {80, 113}},
    {"ten", {130, 111}}, {"11", {108, 108}}, {"12", {127, 111}},   {"13", {127, 111}},   {"14", {141, 111}},
    {"15", {133, 112}},  {"16", {131, 112}}, {"17", {141, 111}},   {"18", {132, 111}},   {"19", {134, 113}},
    {"20", {160, 111}},
};

Item item(const std::string& sound, const std::string& picture, Size size) {
    const Picture shown{picture + ".png", size};
    return {sound + ".wav", shown, shown};
}

Item number(int value) {
    // The table is indexed by the value, which must be from 0 to 20: 3 gives three.wav and 3.png
    // at 73 by 110.
    return item(numerals[value].sound, std::to_string(value), numerals[value].size);
}

template <class Make>
Items tenOf(Make make) {
    Items items;
    for (int i = 0; i < itemCount; ++i) items[i] = make(i);
    return items;
}

Items letterSet(Random& random, const std::string& picturePrefix) {
    std::string unused = "abcdefghijklmnopqrstuvwxyz";
    return tenOf([&](int) {
        const std::string letter(1, random.pick(unused));
        // A letter that was picked is taken out, so the ten differ; 17 of the 26 are left for the
        // last pick.
        std::erase(unused, letter[0]);
        return item(letter, picturePrefix + letter, tile);
    });
}

}  // namespace

Items colors(Random& /*random*/) {
    return tenOf([](int i) { return item(shapeTable[i].color, shapeTable[i].picture, tile); });
}

Items shapes(Random& /*random*/) {
    return tenOf([](int i) { return item(shapeTable[i].name, shapeTable[i].picture, tile); });
}

Items oneToTen(Random& /*random*/) {
    return tenOf([](int i) { return number(1 + i); });
}

Items elevenToTwenty(Random& /*random*/) {
    return tenOf([](int i) { return number(11 + i); });
}

Items digits(Random& /*random*/) {
    // The index 9 gives (1 + 9) % 10 = 0, so the zero comes last.
    return tenOf([](int i) { return number((1 + i) % 10); });
}

Items digitsWithTenKey(Random& random) {
    Items items = digits(random);
    // Only the key's picture changes: the item still says zero and puts a 0 in the strip.
    items.back().onKey = number(10).onKey;
    return items;
}

Items upperCase(Random& random) {
    return letterSet(random, "");
}

Items lowerCase(Random& random) {
    return letterSet(random, "l");
}

}  // namespace plinkadoo::subjects
