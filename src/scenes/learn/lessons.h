#pragma once

#include "scenes/learn/quiz_rules.h"

/// The six learning scenes.
namespace plinkadoo::lessons {

QuizRules colors();
QuizRules shapes();
QuizRules numbers(Subject subject);
QuizRules letters(Subject subject);

}  // namespace plinkadoo::lessons
