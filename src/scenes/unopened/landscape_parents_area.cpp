/*
 * Lays out the parents' area for a phone held sideways by supplying Rules; ParentsArea does the
 * rest. One language key selects the texts and four of the pictures, and the store flags decide
 * which links show and what they open.
 */
#include "scenes/unopened/landscape_parents_area.h"

namespace plinkadoo {
namespace {

/// The display language: a key of the translations, and a part of four picture names.
const std::string language = "en";

/// For each text key, the text in each language.
std::map<std::string, std::map<std::string, std::string>> translations(const Credits& credits) {
    // Each row needs an entry for the language in use, or at() throws std::out_of_range while the
    // rules are being built.
    return {
        {"Created by:", {{"en", "Created by:"}}},      {"Full credits at:", {{"en", "Full credits at:"}}},
        {"Dedicated to:", {{"en", "Dedicated to:"}}},  {"creator", {{"en", credits.creator}}},
        {"web address", {{"en", credits.webAddress}}}, {"dedication", {{"en", credits.dedication}}},
    };
}

Picture translated(const std::string& stem, Size size) {
    return {stem + "-" + language + ".png", size};
}

YardLayout yard(const PlatformInfo& info) {
    // The comparison is strict: a height of 960 gives a corner at -30, and 961 gives -45.
    const bool longPhone = info.model == "iPhone" && info.screenPixels.height > 960;
    // The sheets are not named and keep their defaults. Both laps are 500 longer than the default
    // ones: a vibratory roller body at 601.5 is set back to -668.5.
    return {.backdrop = {"creditsback2.png", {568, 360}},
            .backdropCorner = {longPhone ? -45.0 : -30.0, -20},
            .wallY = 180,
            .blocksBehindFireworks = {0, 65, 390, 455, 520, -65},
            .blocksInFront = {195, 260, 325, 130},
            .fireworks = {.launcher = {240, 210}, .explosions = {240, 210}, .rocketSpeed = 100},
            .vibratoryRoller = {-210, 247},
            .roadRoller = {575, 203},
            .vibratoryRollerLap = 1270,
            .roadRollerLap = 1370};
}

std::vector<ParentsArea::Link> links(App& app) {
    const BuildSettings& build = app.build;
    const Action rateOnNook = [&app] { app.engine.system.showRatingPopup("nook", app.build.nookProductId); };
    // Unless both hold, the social picture is still added, but transparent.
    const bool social = build.googleplus && app.store.googleapp;
    return {
        {translated("moreapps2", {283, 33}),
         {.position = {240, 72}},
         app.opener(app.store.windowsapp ? "" : build.links.moreApps)},
        {translated("webtext", {305, 33}),
         {.position = {240, 112}, .alpha = app.store.otherapp ? 0.0 : 1.0},
         app.opener(build.website)},
        {translated("rate", {209, 29}),
         {.position = {240, 32}},
         app.store.nookapp ? rateOnNook : app.opener(build.links.puzzleApp)},
        {{"gplus.png", {60, 60}},
         {.position = {430, 85}, .scale = 0.8, .alpha = social ? 1.0 : 0.0},
         app.opener(build.socialPage)},
    };
}

}  // namespace

ParentsArea::Rules landscapeParentsArea(App& app) {
    // The closure owns the map and returns copies, so the rules refer to nothing that ends with
    // this function.
    const auto text = [texts = translations(app.build.credits)](const char* key) { return texts.at(key).at(language); };
    // The frame is a quarter turn about (320, 0): layout x runs down the portrait screen and y
    // from right to left, so the back button at (420, 300) lands at (20, 420). The third caption
    // brings the count to 3 at x -201.5; one frame later, at -203, the count is 4 and the line
    // rests there, as parksAt is unset.
    return {
        .frame = {.position = {320, 0}, .rotation = 90},
        .yard = yard(app.engine.info),
        .captions = {.crossings = {{text("Created by:"), 417},
                                   {text("Full credits at:"), 1129},
                                   {text("Dedicated to:"), 1195}},
                     .y = 230,
                     .speed = -Yard::speed,
                     .turningPoint = -200,
                     .stopsAtCount = 4},
        .names = {.crossings = {{text("creator"), -29}, {text("web address"), -364}, {text("dedication"), -560}},
                  .y = 279,
                  .speed = Yard::speed,
                  .turningPoint = 800,
                  .stopsAtCount = 4},
        .namesWaitForRoller = true,
        .links = links(app),
        .backLabel = translated("backtext", {93, 34}),
        .back = {.position = {420, 300}, .scale = 0.7},
        .leavesAsUsual = false,
    };
}

}  // namespace plinkadoo
