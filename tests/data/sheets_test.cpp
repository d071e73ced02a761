/*
 * Checks the sprite-sheet tables against the picture files they describe and against where scenes
 * finally show the frames. The first two tests read the tables alone or beside the loaded
 * pictures; the last starts whole scenes through Player and looks at the resulting centres.
 */
#include <SDL_image.h>

#include "data/frame_tables.h"
#include "data/sprite_data.h"
#include "platform/desktop.h"
#include "platform/sdl.h"
#include "shell/config.h"
#include "support/player.h"

namespace plinkadoo {
namespace {

// A name is looked up in its own sheet only, so another sheet's frame yields nothing.
TEST(Sheets, FramesAreFoundByName) {
    EXPECT_EQ(roadrollers.getFrameIndex("roadrollertire2lg"), 5);
    EXPECT_EQ(vibratorys.getFrameIndex("vibratorytireslg1"), 3);
    EXPECT_EQ(vibratorys.getFrameIndex("roadrollertire2lg"), std::nullopt);
}

TEST(Sheets, EveryFrameLiesOnItsSheetWhichMeasuresItsPicture) {
    const std::map<std::string, FrameList> sheets{
        {"vibratorys.png", vibratorys.getSpriteSheetData()},
        {"roadrollers.png", roadrollers.getSpriteSheetData()},
        {"eye@2x.png", eye2x::getSpriteSheetData()},
        {"bulldozertires@2x.png", bulldozertires2x::getSpriteSheetData()},
        {"bulldozerarm@2x.png", bulldozerarm2x::getSpriteSheetData()},
        {"bulldozertiresmini.png", bulldozertiresmini::getSpriteSheetData()},
        {"jacks.png", jacks::getSpriteSheetData()},
    };
    for (const auto& [file, list] : sheets) {
        const Surface picture{IMG_Load((findResources(appName) / file).c_str())};
        // Stops the test before picture-> would dereference null.
        ASSERT_TRUE(picture) << file;
        // Pixels are whole, so a sheet drawn at some pixels to the unit may gain a fraction of one.
        const double pixelsPerUnit = picture->w / list.sheet.width;
        EXPECT_GE(pixelsPerUnit, 1) << file;
        // The scale comes from the width alone; at 2 pixels to the unit, a sheet 50 units high may
        // measure 99 to 101 pixels.
        EXPECT_NEAR(picture->h, list.sheet.height * pixelsPerUnit, 1) << file;
        for (const SpriteFrameRecord& frame : list.frames) {
            EXPECT_LE(frame.textureRect.x + frame.textureRect.width, list.sheet.width) << file;
            EXPECT_LE(frame.textureRect.y + frame.textureRect.height, list.sheet.height) << file;
        }
    }
}

TEST(Sheets, TrimmedFramesLandOnTheirVehiclesThroughAnchorTurnAndMirror) {
    const Vec eye = Player::in("puzzle1")->see("eye@2x.png").centre;
    EXPECT_NEAR(eye.x, 108.9, 1e-6);
    EXPECT_NEAR(eye.y, 346.9, 1e-6);

    const auto yard = Player::in("fireworks");
    // Taking the difference leaves out where the yard puts the vehicle.
    EXPECT_EQ(yard->see("vibratorys.png").centre - yard->see("vibratorybodysm.png").centre, (Vec{-2.5, 33}));
}

}  // namespace
}  // namespace plinkadoo
