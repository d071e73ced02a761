#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "phone/subjects.h"
#include "simulator/inventory.h"

namespace plinkadoo {

/// Plays the app on the engine's own clock, as a child who always knows the answer. Every run is the same.
class Lesson : public Observer {
public:
    /// The corner keys, which start the shows.
    static constexpr Vec turtleKey{57, 367}, sharkKey{261, 367}, sealKey{57, 441}, penguinKey{261, 441};

    void attach(Engine& engine, Typesetter& typesetter) {
        engine_ = &engine;
        typesetter_ = &typesetter;
    }

    /// Answers five. Where the child chooses the show, the key picks it.
    void answerFive(std::optional<Vec> show = {}) {
        answer(5);
        wait(7500ms);
        if (show) tap(*show);
    }

    /// Answers all ten, until the stars can be touched.
    void answerTen(std::optional<Vec> show = {}) {
        answerFive(show);
        answer(5);
        wait(9s);
    }

    /// Ends a lesson: 30 rockets.
    void touchStars() {
        engine_->audio.stopAll();
        for (const ObjectInfo& star : all("star2.png")) tap(star.centre);
        if (engine_->stats().particles < 30) throw std::runtime_error("the rockets did not go up");
    }

    void wait(Millis time) {
        for (auto frames = std::chrono::ceil<Frames>(time); frames > Frames{0}; --frames) engine_->runFrame();
    }

    void tap(Vec point) {
        engine_->touch(Phase::began, point);
        engine_->touch(Phase::ended, point);
    }

    void drag(const std::string& picture, Vec to) {
        engine_->touch(Phase::began, see(picture));
        engine_->touch(Phase::moved, to);
        engine_->touch(Phase::ended, to);
    }

    /// The middle of the topmost picture of that name.
    Vec see(const std::string& picture) {
        const std::vector<ObjectInfo> found = all(picture);
        if (found.empty()) throw std::runtime_error("there is no " + picture);
        return found.back().centre;
    }

    void soundStarted(const std::string& file, int /*channel*/, bool /*loop*/) override {
        static const std::map<std::string, std::string> pictures = keyPictures();
        if (file == "pushthe.wav") prompted_ = true;
        if (!prompted_ || !pictures.contains(file)) return;
        prompted_ = false;
        asked_ = pictures.at(file);
        ++questions_;
    }

private:
    /// The item keys are drawn at half their size.
    static constexpr double keyScale = 0.5;

    /// What a child knows: the key's picture for each spoken name.
    static std::map<std::string, std::string> keyPictures() {
        std::map<std::string, std::string> pictures;
        Random random{1};
        for (const Subject subject :
             {subjects::colors, subjects::shapes, subjects::oneToTen, subjects::elevenToTwenty}) {
            for (const Item& item : subject(random)) pictures[item.sound] = item.onKey.file;
        }
        for (char letter = 'a'; letter <= 'z'; ++letter)
            pictures[letter + std::string{".wav"}] = letter + std::string{".png"};
        return pictures;
    }

    std::vector<ObjectInfo> all(const std::string& picture) const {
        std::vector<ObjectInfo> objects = takeInventory(engine_->stage(), *typesetter_);
        std::erase_if(objects, [&](const ObjectInfo& object) { return object.name != picture; });
        return objects;
    }

    void answer(int times) {
        for (; times > 0; --times) {
            const Frames giveUp = engine_->clock.now() + Frames{60s};
            while (questions_ == answered_) {
                if (engine_->clock.now() > giveUp) throw std::runtime_error("the lesson does not go on");
                engine_->runFrame();
            }
            answered_ = questions_;
            wait(1200ms);
            tap(rightKey());
        }
    }

    Vec rightKey() const {
        for (const ObjectInfo& picture : all(asked_)) {
            if (picture.scale.x == keyScale) return picture.centre;
        }
        throw std::runtime_error("no key shows " + asked_);
    }

    Engine* engine_ = nullptr;
    Typesetter* typesetter_ = nullptr;
    bool prompted_ = false;
    std::string asked_;
    int questions_ = 0;
    int answered_ = 0;
};

}  // namespace plinkadoo
