#pragma once

#include "scenes/learn/quiz_rules.h"

/// The quizzes and the toy phone with construction vehicles in place of the animals. They have no way out.
namespace plinkadoo::vehicleScenes {

QuizRules colors();
QuizRules oneToTen();
QuizRules elevenToTwenty();
QuizRules letters();
PhoneModel phone();

}  // namespace plinkadoo::vehicleScenes
