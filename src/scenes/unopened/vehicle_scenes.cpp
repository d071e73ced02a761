/*
 * Assembles the rules of the vehicle quizzes and the toy phone. Each quiz takes a lesson's rules,
 * lays the vehicle theme over them in withVehicles() and then changes what is its own, so those
 * changes must come last. The theme carries the keypad pictures and a function that builds the
 * lane with its four shows.
 */
#include "scenes/unopened/vehicle_scenes.h"

#include "scenes/learn/lessons.h"
#include "scenes/unopened/vehicles.h"

namespace plinkadoo::vehicleScenes {
namespace {

constexpr double shortPhone = 524;
constexpr double shortNight = 568;

class VehicleLane : public Lane {
public:
    VehicleLane(Stage stage, const VehicleOptions& options) : Lane(stage, 560, {-40, 0, 380, 4}) {
        cast<BulldozerPush>(Corner::lowerRight, stage, options);
        cast<MixerDance>(Corner::lowerLeft, stage, options.cutIn);
        cast<DumpTruckPass>(Corner::upperRight, stage, options.cutIn);
        cast<JackhammerShake>(Corner::upperLeft, stage, options.cutIn);
    }
};

Theme vehicles(const VehicleOptions& options) {
    // The corner pictures go upper left, upper right, lower left, lower right, matching the shows
    // in VehicleLane. buildLane copies the options, because the caller's can be a temporary that
    // is gone when the lane is built.
    return {.keypad = {.corners = {{{{"jackguy.png", {136, 178}}, 0.32},
                                    {{"highway.png", {82, 40}}, 1},
                                    {{"mixer.png", {160, 80}}, 0.5},
                                    {{"bull.png", {135, 96}}, 0.5}}},
                       .phoneScale = options.phoneKeyScale,
                       .firstItemShift = -2},
            .buildLane = [options](Stage stage) { return std::make_unique<VehicleLane>(stage, options); }};
}

/// The vehicle quiz on a lesson's subject.
QuizRules withVehicles(QuizRules rules, const VehicleOptions& options = {}) {
    rules.phone.theme = vehicles(options);
    rules.answerImage = AnswerImage::everyPress;
    rules.reward = Reward::random;
    rules.floorDrops = 9000ms;
    // Either way both pauses end up equal: a lesson without a third word uses the one after other
    // shows, the rest the one after a push.
    if (rules.thirdWord.empty()) {
        rules.times.afterPush = rules.times.afterOtherShows;
        rules.times.afterLesson.unlock = 4600ms;
    } else {
        rules.times.afterOtherShows = rules.times.afterPush;
    }
    return rules;
}

QuizRules numbers(Subject subject, const VehicleOptions& options) {
    QuizRules rules = withVehicles(lessons::numbers(subject), options);
    rules.phone.height = shortPhone;
    rules.nightHeight = shortNight;
    return rules;
}

}  // namespace

QuizRules colors() {
    return withVehicles(lessons::colors());
}

QuizRules oneToTen() {
    return numbers(subjects::oneToTen, {});
}

QuizRules elevenToTwenty() {
    QuizRules rules = numbers(subjects::elevenToTwenty, {.shoved = shovedPicture(56)});
    // Replaces the random reward that withVehicles() has just set.
    rules.reward = Reward::childChooses;
    rules.discardedDraws = 2;
    return rules;
}

QuizRules letters() {
    QuizRules rules = withVehicles(lessons::letters(subjects::upperCase), {.phoneKeyScale = 1});
    rules.newItemsEachLesson = true;
    return rules;
}

PhoneModel phone() {
    return {subjects::digits, vehicles({.cutIn = true}), strips::rowOfSeven(50), shortPhone};
}

}  // namespace plinkadoo::vehicleScenes
