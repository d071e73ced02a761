#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "scenes/learn/celebration.h"

namespace plinkadoo {

/// Plays a lesson of "learnnum" on the engine's own clock, as a child who always knows the answer.
class Lesson : public Observer {
public:
    void attach(Engine& engine) { engine_ = &engine; }

    /// Answers five, and starts the turtle, the longest of the animals.
    void playToAnimal() {
        answerUntil(chooseHeard_);
        wait(3s);
        tap(turtleKey);
    }

    /// Answers all ten, and touches all ten stars at once: 30 rockets.
    void playToFireworks() {
        answerUntil(starsOffered_);
        wait(2s);
        engine_->audio.stopAll();
        for (int star = 0; star < answersPerLesson; ++star) tap({17.0 + 32 * star, 20});
        if (engine_->stats().particles < 30) throw std::runtime_error("the rockets did not go up");
    }

    void wait(Frames time) {
        for (; time > Frames{0}; --time) engine_->runFrame();
    }

    void soundStarted(const std::string& file, int /*channel*/, bool /*loop*/) override {
        static const std::map<std::string, Vec> keys{
            {"one.wav", {57, 145}},   {"two.wav", {159, 145}}, {"three.wav", {261, 145}}, {"four.wav", {57, 219}},
            {"five.wav", {159, 219}}, {"six.wav", {261, 219}}, {"seven.wav", {57, 293}},  {"eight.wav", {159, 293}},
            {"nine.wav", {261, 293}}, {"ten.wav", {159, 367}},
        };
        if (keys.contains(file)) answer_ = keys.at(file);
        chooseHeard_ = chooseHeard_ || file == "choose.wav";
        starsOffered_ = starsOffered_ || file == "touchstars.wav";
    }

private:
    static constexpr Vec turtleKey{57, 367};
    /// Taken for a corner key only while the animals are offered.
    static constexpr Vec sharkKey{261, 367};

    void answerUntil(const bool& reached) {
        engine_->scenes.change("learnnum");
        while (!reached) {
            if (engine_->clock.now() > 600s) throw std::runtime_error("the lesson does not go on");
            wait(10s);
            if (!reached) tap(sharkKey);
            tap(answer_);
        }
    }

    void tap(Vec point) {
        engine_->touch(Phase::began, point);
        engine_->touch(Phase::ended, point);
    }

    Engine* engine_ = nullptr;
    Vec answer_;
    bool chooseHeard_ = false;
    bool starsOffered_ = false;
};

}  // namespace plinkadoo
