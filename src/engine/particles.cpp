/*
 * Emits particles, moves them on by frames and draws them in the coordinates of their emitter's
 * group. fire emits a burst at once, while start only sets the sources running, and the emitter's
 * advance emits what falls due. ParticleSystem::advance takes the living emitters through a frame,
 * and tells the listeners of ended particles once all of them are done. Groups own the emitters;
 * the system keeps weak references, so removing an emitter from its group is enough to end it.
 */
#include "engine/particles.h"

#include <algorithm>

namespace plinkadoo {
namespace {

constexpr Vec up{0, -1};

double changed(double fraction, double perSecond) {
    // Applies one frame's share of a rate and keeps the result from 0 to 1, so a fade or a colour
    // change stops at its limit.
    return std::clamp(fraction + perSecond * secondsPerFrame, 0.0, 1.0);
}

}  // namespace

void Emitter::attach(Emission emission) {
    display().resources.expect(emission.type->picture.file);
    // Particles point to their type without owning it. The source keeps it alive, and sources stay
    // for as long as the emitter does.
    sources_.push_back({std::move(emission)});
}

void Emitter::fire() {
    sound.play();
    for (const Source& source : sources_) {
        // Each particle takes its own slice of the directions, which makes a burst round and not lumpy.
        const int count = source.emission.rate;
        // With a rate of 4 and a fraction of 0.5, slice 1 gets the way 0.375 and slice 3 gets
        // 0.875.
        for (int slice = 0; slice < count; ++slice) emit(*source.emission.type, (slice + random_.fraction()) / count);
    }
}

void Emitter::start() {
    sound.play();
    for (Source& source : sources_) {
        // A source that is still running begins again with its delay; particles already out live
        // on.
        source.running = Frames{0};
        source.emitted = 0;
    }
}

void Emitter::emit(const ParticleType& type, double way) {
    const double zoom = std::abs(scale.x);
    const double turn = type.followsEmitter ? rotation : 0;

    const double bearing = turn + random_.between(0, 360);
    // The root spreads births evenly over the disc's area: a fraction of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const double distance = type.shape == EmissionShape::disc ? type.radius * std::sqrt(random_.fraction()) : 0;
    // The way maps to either side of the middle: with a variation of 30 degrees, 0 gives -30, 0.5
    // gives 0 and 0.75 gives 15. A particle born at some bearing faces the emitter by looking the
    // opposite way, hence the 180.
    const double direction = (type.facesEmitter ? bearing + 180 : turn) + (2 * way - 1) * type.directionVariation;
    const double twist = random_.between(-type.rotationVariation, type.rotationVariation);
    const double speed = type.speed + random_.between(0, type.speedVariation);

    // A negative speed is turned into a reversed heading with a positive speed, because advance
    // brakes towards zero from above. The fields not named here, fall and age, start at zero.
    particles_.push_back({
        .type = &type,
        .zoom = zoom,
        .position = position + rotated(up, bearing) * (distance * zoom),
        .heading = rotated(up, direction) * std::copysign(1, speed),
        .speed = std::abs(speed),
        .alpha = type.opacity.start + random_.between(0, type.opacity.variation),
        .scale = std::min(type.scale.start + random_.between(0, type.scale.variation), type.scale.largest),
        .rotation = type.turnsAlongPath ? direction : direction + twist,
        .color = type.color,
    });
}

void Emitter::emitDue(Source& source) {
    if (!source.running) return;
    const Emission& emission = source.emission;
    // The time spent emitting so far, without the delay and never beyond the duration. With a
    // delay of 500 ms and a rate of 10, 800 ms after the start gives 300 ms, so 3 particles are
    // due in all. Comparing with that total, not adding a share each frame, loses nothing to
    // rounding.
    const Ticks emitting = std::clamp<Ticks>(++*source.running - emission.delay, 0ms, emission.duration);
    for (; source.emitted < emitting * emission.rate / 1s; ++source.emitted) emit(*emission.type, random_.fraction());
    // Checked after emitting, so that the last frame still brings out the rest of the total.
    if (*source.running >= emission.delay + emission.duration) source.running.reset();
}

void Emitter::Particle::advance() {
    ++age;
    // The fall builds up: a weight of 0.1 moves the particle down by 0.1, 0.2 and 0.3 in its first
    // three frames. Unlike the speed, it is in units a frame and is not multiplied by
    // secondsPerFrame.
    fall += type->weight;
    position += (heading * (speed * secondsPerFrame) + Vec{0, fall}) * zoom;
    speed = std::max(speed + type->speedChange, 0.0);
    alpha = changed(alpha, age > type->opacity.fadeOutDelay ? type->opacity.fadeOut : type->opacity.fadeIn);
    scale = std::min(scale + type->scale.growth * secondsPerFrame, type->scale.largest);
    rotation += type->rotationChange * secondsPerFrame;
    const Color change = type->colorChange;
    color = {changed(color.red, change.red), changed(color.green, change.green), changed(color.blue, change.blue)};
}

std::vector<Vec> Emitter::advance(const Bounds& screen) {
    // Emission comes first, so new particles already move in the frame of their birth.
    for (Source& source : sources_) emitDue(source);
    for (Particle& particle : particles_) particle.advance();

    const Transform toScreen = parent()->transform();
    std::vector<Vec> ends;
    std::erase_if(particles_, [&](const Particle& particle) {
        const ParticleType& type = *particle.type;
        // Being transparent ends a particle only after the fade-out delay; otherwise one that
        // fades in from zero could end at birth.
        const bool faded = particle.age > type.opacity.fadeOutDelay && particle.alpha < 1e-9;
        // Tests the particle's position alone, not the extent of its picture.
        const bool lost = type.endsOffScreen && !screen.contains(toScreen.apply(particle.position));
        const bool over = faded || lost || particle.age >= type.life;
        if (over) ends.push_back(particle.position);
        return over;
    });
    return ends;
}

void Emitter::paint(Canvas& canvas, const Transform& at) const {
    // Particles stand in the group's coordinates, and take the opacity of the drawing, which a fading group may lend.
    Transform outer = parent()->transform();
    // Replaces the opacity gathered through the groups. Inside a layer, the layer applies the
    // group's opacity, and keeping it here would count it twice.
    outer.alpha = at.alpha;
    for (const Particle& particle : particles_) {
        const Transform place{particle.position, particle.scale * particle.zoom, particle.rotation, particle.alpha};
        canvas.drawPicture(particle.type->picture, {.tint = particle.color, .blend = particle.type->blend},
                           outer * place);
    }
}

Emitter& ParticleSystem::addEmitter(Group& group, std::string name, const Pose& pose) {
    auto& emitter = group.add<Emitter>(pose, random_, std::move(name));
    emitters_.push_back(std::static_pointer_cast<Emitter>(emitter.shared_from_this()));
    return emitter;
}

void ParticleSystem::advance() {
    // Listeners run last and on copies: they may fire or remove any emitter.
    std::vector<std::pair<std::weak_ptr<Emitter>, Vec>> ends;
    for (const auto& weak : emitters_) {
        // The lock keeps the emitter alive while it advances. One that is gone is passed over.
        const auto emitter = weak.lock();
        if (!emitter) continue;
        for (const Vec end : emitter->advance(screen_)) {
            if (emitter->onParticleEnd) ends.emplace_back(weak, end);
        }
    }
    for (const auto& [weak, end] : ends) {
        // Looked up again for each end, since an earlier listener may have removed the emitter or
        // taken its listener away. The copy lets a listener remove its own emitter while it runs.
        const auto listener = weak.expired() ? nullptr : weak.lock()->onParticleEnd;
        if (listener) listener(end);
    }
}

void ParticleSystem::clear() {
    for (const auto& weak : emitters_) {
        // Particles that go this way are not reported to onParticleEnd.
        if (const auto emitter = weak.lock()) emitter->remove();
    }
    emitters_.clear();
}

std::size_t ParticleSystem::particleCount() const {
    std::size_t count = 0;
    for (const auto& weak : emitters_) {
        if (const auto emitter = weak.lock()) count += emitter->particles_.size();
    }
    return count;
}

}  // namespace plinkadoo
