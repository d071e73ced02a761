#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/random.h"

namespace plinkadoo {

enum class EmissionShape { point = 0, disc = 2 };

/// How the particles of one kind are born and live. Rates are per second unless they say otherwise.
/// An angle varies by its variation to either side; speed, alpha and scale vary only upwards.
struct ParticleType {
    struct Opacity {
        double start = 1;
        double variation = 0;
        double fadeIn = 0;
        /// Negative. It takes over from the fade-in after the delay.
        double fadeOut = 0;
        Millis fadeOutDelay{0};
    };
    struct Growth {
        double start = 1;
        double variation = 0;
        double growth = 0;
        double largest = std::numeric_limits<double>::infinity();
    };

    std::string name;
    Picture picture;

    double speed = 0;
    double speedVariation = 0;
    /// Per frame. A negative change brakes the particle until it rests.
    double speedChange = 0;
    /// Direction 0 is straight up.
    double directionVariation = 0;
    bool followsEmitter = false;
    /// The direction leads from the particle's birthplace to the emitter.
    bool facesEmitter = false;
    /// The pull downwards, in units a frame, each frame.
    double weight = 0;

    Opacity opacity;
    Growth scale;

    double rotationVariation = 0;
    double rotationChange = 0;
    /// The picture points the way that the particle flies.
    bool turnsAlongPath = false;

    EmissionShape shape = EmissionShape::point;
    double radius = 0;
    bool endsOffScreen = false;
    Millis life{1000};

    Blend blend = Blend::paint;
    Color color = white;
    Color colorChange = black;
};

/// One particle type's part in an emitter. Types can be shared, and changed between firings.
struct Emission {
    std::shared_ptr<const ParticleType> type;
    /// The number for one firing, and the number a second once started.
    int rate = 1;
    Millis duration{0};
    Millis delay{0};
};

/// Draws its particles at its own place in the drawing order. They stay put when it moves; its scale shrinks them.
class Emitter : public DisplayObject {
public:
    Emitter(Display display, Random& random, std::string name)
        : DisplayObject(display), name_(std::move(name)), random_(random) {}

    const std::string& name() const { return name_; }
    void attach(Emission emission);

    /// Emits each type's number at once.
    void fire();
    /// Emits each type at its rate, for its duration.
    void start();

    /// Plays at each firing and start.
    Sound sound;
    /// Is told where each particle ended, in the coordinates of the emitter's group.
    std::function<void(Vec)> onParticleEnd;

private:
    friend class ParticleSystem;

    struct Particle {
        const ParticleType* type;
        /// The emitter's scale at birth.
        double zoom;
        Vec position;
        Vec heading;
        double speed;
        double fall;
        double alpha;
        double scale;
        double rotation;
        Color color;
        Frames age;

        void advance();
    };
    struct Source {
        Emission emission;
        std::optional<Frames> running;
        std::int64_t emitted = 0;
    };

    /// `way` runs from 0 to 1 across the range of directions.
    void emit(const ParticleType& type, double way);
    void emitDue(Source& source);
    /// Returns where the particles that ended did so.
    std::vector<Vec> advance(const Bounds& screen);
    void paint(Canvas& canvas, const Transform& at) const override;

    std::string name_;
    Random& random_;
    std::vector<Source> sources_;
    std::vector<Particle> particles_;
};

/// The emitters of one scene.
class ParticleSystem {
public:
    ParticleSystem(Random& random, const Bounds& screen) : random_(random), screen_(screen) {}

    Emitter& addEmitter(Group& group, std::string name, const Pose& pose);
    /// Moves every particle on by one frame.
    void advance();
    /// Removes every emitter, and its particles with it.
    void clear();
    std::size_t particleCount() const;

private:
    Random& random_;
    Bounds screen_;
    std::vector<std::weak_ptr<Emitter>> emitters_;
};

}  // namespace plinkadoo
