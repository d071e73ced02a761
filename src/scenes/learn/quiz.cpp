/*
 * Runs a lesson as a chain of timed steps: ask() speaks the question and unlocks the keypad, a key
 * press comes back through keyActions() to answer(), and rightAnswer() or miss() leads to the next
 * ask(). The fifth and tenth right answers interrupt the chain with an interlude, and the end of
 * the show or the celebration resumes it. The steps wait in steps_, an inner scope that can be
 * ended without touching the celebration's timers. After the first draw, target_ changes only on a
 * right answer, so a missed item is asked again.
 */
#include "scenes/learn/quiz.h"

#include "shell/recording_slots.h"

namespace plinkadoo {
namespace {

constexpr int answersUntilReward = 5;
constexpr int starsPerLesson = 10;

// After a right answer.
constexpr Millis answerFades = 3500ms;
// The praise has three seconds before the reward at 7500 ms.
constexpr Millis praiseComes = 4500ms;
constexpr Millis rewardComes = 7500ms;
// After a miss.
constexpr Millis missWordComes = 1000ms;
// With the shown times, the reveal and its fade fit around the next prompt at 4500 ms and end
// before the name at 5600 ms starts.
constexpr Millis targetIsRevealed = 3400ms;
constexpr Millis revealFades = 4900ms;

std::vector<Sound> loadPraise(Screen& screen) {
    const RecordingSlots slots{screen.engine, positiveSlots, {builtInPraiseOff}};
    std::vector<Sound> praise;
    // The switch is stored as "off", so the built-in files load only while it is not on. With it
    // on and no recordings the list stays empty, which beginInterlude() checks for.
    if (!slots.isOn(builtInPraiseOff)) {
        for (const char* file : {"waytogo.wav", "ohyeah.wav", "loveit.wav", "yourock.wav", "nicejob.wav"}) {
            praise.push_back(screen.scope.loadSound(file));
        }
    }
    for (const Sound& recording : slots.openStreams(screen.scope)) praise.push_back(recording);
    return praise;
}

}  // namespace

Quiz::Sounds::Sounds(Screen& screen, const QuizRules& rules)
    : intro(screen.scope.loadSound(rules.intro)),
      pushThe(screen.scope.loadSound("pushthe.wav")),
      thirdWord(rules.thirdWord.empty() ? Sound{} : screen.scope.loadSound(rules.thirdWord)),
      chime(screen.scope.loadSound("chime.wav")),
      applause(screen.scope.loadSound("applause.wav")),
      tryAgain(screen.scope.loadSound("tryagain.wav")),
      niceBut(screen.scope.loadSound("nicebut.wav")),
      choose(rules.reward == Reward::childChooses ? screen.scope.loadSound("choose.wav") : Sound{}),
      doingGreat(screen.scope.loadSound("doinggreat.wav")),
      praise(loadPraise(screen)) {}

// The members build on one another in the order of their declaration: sounds_ reads rules_, since
// the parameter has been moved from, and celebration_ needs phone_ and night_.
Quiz::Quiz(App& app, QuizRules rules)
    : Screen(app),
      rules_(std::move(rules)),
      sounds_(*this, rules_),
      night_(root.addImage({"nightback.png", {360, rules_.nightHeight}}, {.position = {160, 240}, .alpha = 0})),
      phone_(*this, rules_.phone, keyActions()),
      celebration_(*this, phone_, night_),
      steps_(scope.addInner()) {
    for (int i = 0; i < rules_.discardedDraws; ++i) engine.random.fraction();
    drawTarget();
    sounds_.intro.play(channel::question);
    ask(rules_.times.entry);
}

Keypad::Actions Quiz::keyActions() {
    return {
        .itemPressed = [this](int item) { answer(item); },
        .phonePressed =
            [this] {
                phone_.keypad().lockAtRelease();
                ask(rules_.times.repeated);
            },
        .cornerPressed = [this](Corner corner) { startShow(corner); },
        .cornerReleased = [this](Corner corner) { phone_.lane().cornerReleased(corner); },
    };
}

void Quiz::drawTarget() {
    target_ = engine.random.whole(0, itemCount - 1);
}

// Expects a locked keypad and opens it at the last step. With the two-word `repeated` times {0,
// 1100, none, 1100}, the prompt plays within this call, and the name and the unlock follow
// together after 1100 ms.
void Quiz::ask(const Question& when) {
    const auto prompt = [this] { sounds_.pushThe.play(channel::question); };
    if (when.prompt == 0ms) prompt();
    if (when.prompt > 0ms) steps_.after(when.prompt, prompt);
    // The target is looked up when the timer fires, not when the question is scheduled.
    steps_.after(when.name, [this] { sayTarget(); });
    if (when.thirdWord) steps_.after(*when.thirdWord, [this] { sounds_.thirdWord.play(channel::thirdWord); });
    steps_.after(when.unlock, [this] { phone_.keypad().unlock(Keypad::Live::itemsAndPhone); });
}

void Quiz::sayTarget() {
    phone_.nameOf(target_).play(rules_.nameChannel);
}

void Quiz::answer(int item) {
    phone_.keypad().lockAtRelease();
    phone_.sayPressed(item);
    // Comes before the append below, so that the picture of this very press is not faded with the
    // old ones.
    if (item == 0 && rules_.firstKeyFadesAnswer) fadeAll(phone_.strip().pictures(), 0, 100ms);
    if (item == target_ || rules_.answerImage == AnswerImage::everyPress) {
        phone_.strip().append(phone_.item(item).inStrip);
    }
    item == target_ ? rightAnswer() : miss();
}

void Quiz::rightAnswer() {
    missedOnce_ = false;
    sounds_.chime.play();
    celebration_.lightStar(++rightAnswers_);
    sounds_.applause.play();
    // Drawn at once, since every branch below ends in a later question. The same item may come up
    // twice running.
    drawTarget();

    if (rightAnswers_ == answersUntilReward) {
        beginInterlude();
        // Has to follow beginInterlude(), which ends steps_ and would drop this step too.
        steps_.after(rewardComes, [this] { reward(); });
    } else if (rightAnswers_ == answersPerLesson) {
        beginInterlude();
        celebration_.start(rules_.floorDrops, [this] { endLesson(); });
    } else {
        steps_.after(answerFades, [this] { fadeAnswer(); });
        // Count 5 never gets here, so 1 to 4 take the first times and 6 to 9 the second.
        ask(rightAnswers_ < answersUntilReward ? rules_.times.afterAnswers1To4 : rules_.times.afterAnswers6To9);
    }
}

void Quiz::miss() {
    // Misses alternate: the first brings another try, the second reveals the target, and a third
    // counts as a first again. A right answer resets this.
    missedOnce_ = !missedOnce_;
    if (missedOnce_) {
        steps_.after(missWordComes, [this] { sounds_.tryAgain.play(channel::remark); });
        ask(rules_.times.afterFirstMiss);
    } else {
        steps_.after(missWordComes, [this] { sounds_.niceBut.play(channel::remark); });
        steps_.after(targetIsRevealed, [this] { revealTarget(); });
        steps_.after(revealFades, [this] { fadeAnswer(); });
        ask(rules_.times.afterSecondMiss);
    }
}

void Quiz::revealTarget() {
    sayTarget();
    Image& answer = phone_.strip().append(phone_.item(target_).inStrip);
    // Starts unseen, so that the fade has something to bring in.
    answer.alpha = 0;
    answer.fadeTo(1, phoneFade);
    sounds_.chime.play();
}

void Quiz::fadeAnswer() {
    if (rules_.answerImage == AnswerImage::rightOnesBriefly) fadeAll(phone_.strip().pictures(), 0, phoneFade);
}

/// A cancelled touch locks nothing, so the keypad is locked at the press here, and the steps of any question that
/// such a touch has left running are dropped: their unlock would open the keypad in the middle of the interlude.
void Quiz::beginInterlude() {
    phone_.keypad().lock();
    steps_.end();
    steps_.after(praiseComes, [this] {
        if (!sounds_.praise.empty()) engine.random.pick(sounds_.praise).play(channel::voice);
    });
}

void Quiz::reward() {
    constexpr Corner shows[] = {Corner::upperRight, Corner::lowerRight, Corner::lowerLeft, Corner::upperLeft};
    // A random show starts without a press. Otherwise only the corners open, and the press arrives
    // at startShow() through keyActions().
    if (rules_.reward == Reward::random) return startShow(engine.random.pick(shows));
    sounds_.choose.play();
    phone_.keypad().unlock(Keypad::Live::corners);
}

void Quiz::startShow(Corner corner) {
    // Keeps a second corner from starting another show; the question asked at this show's end
    // unlocks the keypad again.
    phone_.keypad().lock();
    phone_.lane().start(corner, [this, corner] {
        fadeAnswer();
        ask(corner == Corner::lowerRight ? rules_.times.afterPush : rules_.times.afterOtherShows);
    });
}

void Quiz::endLesson() {
    // Runs while the phone is still hidden by the night. The target is an index, so the next
    // question names whichever item now sits on that key.
    if (rules_.newItemsEachLesson) phone_.redrawItems();
    rightAnswers_ = 0;
    app.settings.addStars(starsPerLesson);
    steps_.after(1000ms, [this] { sounds_.doingGreat.play(); });
    ask(rules_.times.afterLesson);
}

}  // namespace plinkadoo
