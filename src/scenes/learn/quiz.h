#pragma once

#include <vector>

#include "scenes/learn/celebration.h"
#include "scenes/learn/quiz_rules.h"

namespace plinkadoo {

/// A voice asks for an item and the child pushes its key. The fifth right answer earns a show, the tenth the
/// celebration and ten stars for the balance.
class Quiz : public Screen {
public:
    Quiz(App& app, QuizRules rules);

private:
    /// What the voice says besides the items' names, and the sounds of success.
    struct Sounds {
        Sounds(Screen& screen, const QuizRules& rules);

        Sound intro;
        Sound pushThe;
        Sound thirdWord;
        Sound chime;
        Sound applause;
        Sound tryAgain;
        Sound niceBut;
        Sound choose;
        Sound doingGreat;
        std::vector<Sound> praise;
    };

    Keypad::Actions keyActions();
    void drawTarget();
    void ask(const Question& when);
    void sayTarget();
    void answer(int item);
    void rightAnswer();
    void miss();
    void revealTarget();
    void fadeAnswer();
    void beginInterlude();
    void reward();
    void startShow(Corner corner);
    void endLesson();

    const QuizRules rules_;
    Sounds sounds_;
    Image& night_;
    ToyPhone phone_;
    Celebration celebration_;
    /// The pending steps of the questions.
    Scope& steps_;
    int target_ = 0;
    int rightAnswers_ = 0;
    bool missedOnce_ = false;
};

}  // namespace plinkadoo
