/*
 * Runs the scenes on simulated players and checks the picture and sound files on disk against what
 * the scenes need of them. The picture tests gather the objects that a scene reports, find the
 * file behind each one through resources(), and measure its pixels in the units of the scene. The
 * sound test needs no player and compares the length of each clip with a limit.
 */
#include <algorithm>
#include <map>
#include <set>

#include <SDL_image.h>

#include "platform/desktop.h"
#include "platform/sdl.h"
#include "scenes/scene_table.h"
#include "shell/config.h"
#include "support/player.h"

namespace plinkadoo {
namespace {

const std::filesystem::path& resources() {
    // Searched for on the first call only; later calls share the result.
    static const std::filesystem::path folder = findResources(appName);
    return folder;
}

// A failed ASSERT leaves only this function, so the caller goes on to the next picture.
void expectDrawnAtItsSize(const ObjectInfo& image) {
    // The vehicle scenes squash these two.
    if (image.name == "phoneback2.png" || image.name == "nightback.png") return;
    const Surface bitmap{IMG_Load((resources() / image.name).c_str())};
    ASSERT_TRUE(bitmap) << image.name;
    // A picture that is drawn larger, or that has only its plain file, may hold more pixels than units, each side
    // rounded up to whole pixels.
    const double pixelsPerUnit = bitmap->w / image.size.width;
    EXPECT_GE(pixelsPerUnit, 1) << image.name;
    // Rounding a side up to a whole pixel adds less than one pixel, which shifts its ratio by less
    // than 1 / side. The shorter side shifts most: for a picture of 50 by 20 units the two ratios
    // may differ by 0.05.
    const double rounding = 1 / std::min(image.size.width, image.size.height);
    EXPECT_NEAR(bitmap->h / image.size.height, pixelsPerUnit, rounding) << image.name;
}

TEST(Resources, EveryPictureOfEverySceneHasTheShapeAtWhichItIsShown) {
    std::set<std::string> checked;
    EXPECT_EQ(sceneTable().size(), 25);
    for (const auto& entry : sceneTable()) {
        // Enough visits for every letter to be drawn.
        for (std::uint64_t seed = 1; seed <= (entry.first.ends_with("lets") ? 8 : 1); ++seed) {
            for (const ObjectInfo& object : Player{{.scene = entry.first, .seed = seed}}.simulator().objects()) {
                // insert() reports true only for a name not met before, so a picture shared by
                // several scenes is loaded once.
                if (object.kind == "image" && checked.insert(object.name).second) expectDrawnAtItsSize(object);
            }
        }
    }
    // Shows that the visits above were enough to reach this picture; otherwise it would go
    // unchecked without a word.
    EXPECT_TRUE(checked.contains("lz.png"));
}

/// How far a picture's ink reaches to the left and to the right of its middle, in its own units.
struct Reach {
    double left;
    double right;
};

// Takes the outermost columns that hold a pixel with any opacity. If 100 units are 400 pixels
// wide, the zoom is 4; ink in columns 40 to 359 then reaches 50 - 10 = 40 to the left and 90 - 50
// = 40 to the right. A picture without ink gets a negative reach on both sides.
Reach inkOf(const ObjectInfo& picture) {
    const std::string finest = picture.name.substr(0, picture.name.size() - 4) + "@4x.png";
    const Surface loaded{IMG_Load((resources() / finest).c_str())};
    // In this format the fourth byte of each pixel is its alpha, whatever the format of the file.
    const Surface bitmap{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    int first = bitmap->w;
    int last = -1;
    for (int y = 0; y < bitmap->h; ++y) {
        // Rows are pitch bytes apart, which can be more than four times the width.
        const auto* row = static_cast<const Uint8*>(bitmap->pixels) + static_cast<std::ptrdiff_t>(y) * bitmap->pitch;
        for (int x = 0; x < bitmap->w; ++x) {
            if (row[4 * x + 3] == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    const double middle = picture.size.width / 2;
    const double zoom = bitmap->w / picture.size.width;
    // The ink ends at the right edge of its last column, hence the one added.
    return {middle - first / zoom, (last + 1) / zoom - middle};
}

TEST(Resources, InAFullRowEveryItemStandsApartFromItsNeighboursAndOnTheScreen) {
    // Digits 4 or 5 units apart read as one number.
    constexpr double blackBetween = 8;
    for (const std::string scene :
         {"playcolors", "playshapes", "playnum11", "playnum", "phoneb", "playlets", "playllets"}) {
        SCOPED_TRACE(scene);
        std::map<std::string, Reach> items;
        std::vector<ObjectInfo> row;
        for (std::uint64_t seed = 1; seed <= (scene.ends_with("lets") ? 8 : 1); ++seed) {
            const auto child = Player::in(scene, {.seed = seed});
            for (int item = 1; item <= 10; ++item) {
                child->tap(keys::item(item));
                const ObjectInfo newest = child->stripPictures().back();
                items.try_emplace(newest.name, inkOf(newest));
            }
            row = child->stripPictures();
        }
        // Fewer names would mean that some item was never drawn and its neighbours never tested.
        EXPECT_EQ(items.size(), scene.ends_with("lets") ? 26 : 10);
        // Any item may stand beside any other, and at either end.
        const double scale = row.front().scale.x;
        const double apart = row[1].centre.x - row[0].centre.x;
        for (const auto& [name, ink] : items) {
            EXPECT_GE(row.front().centre.x - scale * ink.left, 0) << name;
            EXPECT_LE(row.back().centre.x + scale * ink.right, config().area.width) << name;
            for (const auto& [right, rightInk] : items) {
                // With centres 60 apart, a scale of 0.5 and reaches of 40 and 50, the gap is 60 -
                // 45 = 15. The loops also pair each item with itself, as a row may repeat one.
                EXPECT_GE(apart - scale * (ink.right + rightInk.left), blackBetween) << name << " beside " << right;
            }
        }
    }
}

TEST(Resources, EveryLineEndsBeforeTheNextOneStarts) {
    std::map<std::string, Millis> limits{{"pushthe.wav", 1100ms}, {"tryagain.wav", 1200ms},
                                         {"nicebut.wav", 2400ms}, {"doinggreat.wav", 2500ms},
                                         {"ringing.wav", 4500ms}, {"applause.wav", 4000ms}};
    for (const std::string subject : {"colors", "shapes", "numbers", "letters"}) {
        limits["practice" + subject + ".wav"] = 2000ms;
    }
    for (const std::string color :
         {"green", "purple", "orange", "yellow", "blue", "red", "pink", "black", "white", "grey"}) {
        limits[color + ".wav"] = 700ms;
    }
    for (const auto& [file, limit] : limits) {
        const auto clip = Clip::open(resources() / file, Loading::stream);
        ASSERT_TRUE(clip) << file;
        EXPECT_LE(clip->length, limit) << file;
    }
}

}  // namespace
}  // namespace plinkadoo
