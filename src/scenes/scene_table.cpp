/*
 * Maps each scene name to a builder that makes the scene afresh for a given App. Most rules are
 * computed once, while the table is filled, and copied into the builder; those of the parents'
 * areas are computed at each build. The title joins an activity to a subject to reach the twelve
 * scenes of the second and third groups, so those keys must stay in step with the title's menus.
 */
#include "scenes/scene_table.h"

#include "scenes/learn/lessons.h"
#include "scenes/learn/quiz.h"
#include "scenes/play/free_play.h"
#include "scenes/record/recorder_screen.h"
#include "scenes/title/fireworks_show.h"
#include "scenes/title/parents_area.h"
#include "scenes/title/title.h"
#include "scenes/unopened/landscape_parents_area.h"
#include "scenes/unopened/puzzle.h"
#include "scenes/unopened/vehicle_scenes.h"

namespace plinkadoo {
namespace {

using Builder = SceneTable::mapped_type;

template <class Kind, class... Rules>
Builder scene(Rules... rules) {
    // The closure holds its own copy of the rules, so one builder can serve any number of visits.
    return [rules...](App& app) { return std::make_unique<Kind>(app, rules...); };
}

Builder title() {
    // Title keeps a reference to this Memory, so what one visit writes is there for the next. The
    // builder must therefore stay in place for as long as a Title made by it lives.
    return [memory = Title::Memory{}](App& app) mutable { return std::make_unique<Title>(app, memory); };
}

Builder parentsArea(ParentsArea::Rules (*rulesFor)(App&)) {
    // The rules read store flags and build settings through the App, which sceneTable() does not
    // have.
    return [rulesFor](App& app) { return std::make_unique<ParentsArea>(app, rulesFor(app)); };
}

FireworksShow::Rules endlessFireworks() {
    // Naming only the two sheets leaves the rest of the yard at its defaults.
    return {.yard = {.vibratorySheet = {"vibratorys.png", vibratorys.getSpriteSheetData()},
                     .roadRollerSheet = {"roadrollers.png", roadrollers.getSpriteSheetData()}},
            .rollersDrive = true,
            .hasWayOut = false};
}

}  // namespace

SceneTable sceneTable() {
    constexpr auto eagerly = HiddenBackButton::Rises::atEveryTouchEvent;
    return {
        {titleScene, title()},
        {"fireworks", scene<FireworksShow>(FireworksShow::Rules{})},
        {"credits2", parentsArea(portraitParentsArea)},

        {"learncolors", scene<Quiz>(lessons::colors())},
        {"learnshapes", scene<Quiz>(lessons::shapes())},
        {"learnnum", scene<Quiz>(lessons::numbers(subjects::oneToTen))},
        {"learnnum11", scene<Quiz>(lessons::numbers(subjects::elevenToTwenty))},
        {"learnlets", scene<Quiz>(lessons::letters(subjects::upperCase))},
        {"learnllets", scene<Quiz>(lessons::letters(subjects::lowerCase))},

        {"playcolors", scene<FreePlay>(playPhone(subjects::colors, strips::rowOfSix(), {.y = 82, .rises = eagerly}))},
        {"playshapes", scene<FreePlay>(playPhone(subjects::shapes))},
        {"playnum", scene<FreePlay>(playPhone(subjects::digitsWithTenKey, strips::rowOfSeven()))},
        {"playnum11", scene<FreePlay>(playPhone(subjects::elevenToTwenty))},
        {"playlets", scene<FreePlay>(playPhone(subjects::upperCase, strips::rowOfSix(), {.rises = eagerly}))},
        {"playllets", scene<FreePlay>(playPhone(subjects::lowerCase))},

        {"recorder", scene<RecorderScreen>(ownMessages())},
        {"positiverecorder", scene<RecorderScreen>(positiveMessages())},

        // No menu opens these.
        {"learncolorsb", scene<Quiz>(vehicleScenes::colors())},
        {"learnnumc", scene<Quiz>(vehicleScenes::oneToTen())},
        {"learnnum11b", scene<Quiz>(vehicleScenes::elevenToTwenty())},
        {"learnletsb", scene<Quiz>(vehicleScenes::letters())},
        {"phoneb", scene<FreePlay>(vehicleScenes::phone())},
        {"puzzle1", scene<Puzzle>()},
        {"credits3", parentsArea(landscapeParentsArea)},
        {"fireworksb", scene<FireworksShow>(endlessFireworks())},
    };
}

}  // namespace plinkadoo
