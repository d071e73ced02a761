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
    static const std::filesystem::path folder = findResources(appName);
    return folder;
}

void expectDrawnAtItsSize(const ObjectInfo& image) {
    // The vehicle scenes squash these two.
    if (image.name == "phoneback2.png" || image.name == "nightback.png") return;
    const Surface bitmap{IMG_Load((resources() / image.name).c_str())};
    ASSERT_TRUE(bitmap) << image.name;
    // A picture that is drawn larger, or that has only its plain file, may hold more pixels than units, each side
    // rounded up to whole pixels.
    const double pixelsPerUnit = bitmap->w / image.size.width;
    EXPECT_GE(pixelsPerUnit, 1) << image.name;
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
                if (object.kind == "image" && checked.insert(object.name).second) expectDrawnAtItsSize(object);
            }
        }
    }
    EXPECT_TRUE(checked.contains("lz.png"));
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
