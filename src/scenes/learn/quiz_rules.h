#pragma once

#include <optional>
#include <string>

#include "phone/channels.h"
#include "phone/toy_phone.h"

namespace plinkadoo {

/// When each step of a question comes, counted from the event that asks it.
struct Question {
    Millis prompt;
    Millis name;
    std::optional<Millis> thirdWord;
    Millis unlock;
};

/// The question after each event.
struct QuizTimes {
    Question entry;
    Question afterAnswers1To4;
    Question afterAnswers6To9;
    Question afterFirstMiss;
    Question afterSecondMiss;
    Question repeated;
    Question afterPush;
    Question afterOtherShows;
    Question afterLesson;
};

/// "Push the green shape."
inline constexpr QuizTimes threeWordTimes{
    .entry = {2000ms, 3100ms, 3800ms, 3900ms},
    .afterAnswers1To4 = {4500ms, 5600ms, 6300ms, 6400ms},
    .afterAnswers6To9 = {4500ms, 5600ms, 6700ms, 6700ms},
    .afterFirstMiss = {2200ms, 3400ms, 4100ms, 4200ms},
    .afterSecondMiss = {4500ms, 5600ms, 6300ms, 6400ms},
    .repeated = {0ms, 1100ms, 1800ms, 1900ms},
    .afterPush = {1000ms, 2100ms, 2800ms, 2900ms},
    .afterOtherShows = {1000ms, 2100ms, {}, 2100ms},
    .afterLesson = {3500ms, 4600ms, 5300ms, 5400ms},
};

/// "Push the circle."
inline constexpr QuizTimes twoWordTimes{
    .entry = {2000ms, 3100ms, {}, 3200ms},
    .afterAnswers1To4 = {4500ms, 5600ms, {}, 5600ms},
    .afterAnswers6To9 = {4500ms, 5600ms, {}, 5600ms},
    .afterFirstMiss = {2200ms, 3400ms, {}, 3500ms},
    .afterSecondMiss = {4500ms, 5600ms, {}, 6000ms},
    .repeated = {0ms, 1100ms, {}, 1100ms},
    .afterPush = {1000ms, 2100ms, {}, 2900ms},
    .afterOtherShows = {1000ms, 2100ms, {}, 2100ms},
    .afterLesson = {3500ms, 4600ms, {}, 5400ms},
};

/// How a quiz shows the answers.
enum class AnswerImage {
    /// Only a right answer shows, and fades before the next question.
    rightOnesBriefly,
    /// Every press shows, until the next one.
    everyPress,
};

/// Who picks the show after the fifth right answer.
enum class Reward { childChooses, random };

/// What sets one quiz apart from the others.
struct QuizRules {
    PhoneModel phone;
    std::string intro;
    QuizTimes times = twoWordTimes;
    /// Needed where the times have one.
    std::string thirdWord;
    int nameChannel = channel::question;
    AnswerImage answerImage = AnswerImage::rightOnesBriefly;
    Reward reward = Reward::childChooses;
    /// The night picture is centred on the screen.
    double nightHeight = 693;
    /// When the floor goes down for the falling stars, after the tenth right answer.
    Millis floorDrops = 6500ms;
    bool firstKeyFadesAnswer = false;
    bool newItemsEachLesson = false;
    /// Random numbers thrown away before the first target is drawn.
    int discardedDraws = 0;
};

}  // namespace plinkadoo
