/*
 * Builds the rules of each lesson from a subject and the animal lane, setting only what departs
 * from the defaults in QuizRules.
 */
#include "scenes/learn/lessons.h"

#include "phone/animal_lane.h"

namespace plinkadoo::lessons {

QuizRules colors() {
    // These times schedule a third word, so thirdWord has to name a sound.
    return {.phone = {subjects::colors, animals({.back = {.y = 82}})},
            .intro = "practicecolors.wav",
            .times = threeWordTimes,
            .thirdWord = "shape.wav"};
}

QuizRules shapes() {
    return {.phone = {subjects::shapes, animals()}, .intro = "practiceshapes.wav", .firstKeyFadesAnswer = true};
}

QuizRules numbers(Subject subject) {
    return {.phone = {subject, animals()}, .intro = "practicenumbers.wav"};
}

QuizRules letters(Subject subject) {
    return {.phone = {subject, animals()}, .intro = "practiceletters.wav", .nameChannel = channel::voice};
}

}  // namespace plinkadoo::lessons
