/*
 * Keeps a Box2D world in step with display objects, converting between content units and degrees
 * on one side and metres and radians on the other. Each entry pairs a weak reference to an object
 * with its body and the placement last seen. A step drops the entries of vanished objects, carries
 * moves made by hand into the world, simulates, then writes dynamic bodies back. Entries exist
 * only while there is a world.
 */
#include "engine/physics.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace plinkadoo {
namespace {

// Box2D is tuned for moving shapes of about 0.1 to 10 metres, which here means 3 to 300 units.
constexpr double unitsPerMetre = 30;
// Pulls towards larger y, at 9.8 * 30 = 294 units per second squared.
constexpr float gravity = 9.8F;
constexpr int velocityIterations = 8;
/// Generous, since a body that is moved by position pushes only through these.
constexpr int positionIterations = 10;

b2Vec2 toMetres(Vec v) {
    return {static_cast<float>(v.x / unitsPerMetre), static_cast<float>(v.y / unitsPerMetre)};
}

float toRadians(double degrees) {
    return static_cast<float>(degrees * radiansPerDegree);
}

void addFixture(b2Body& body, const Polygon& polygon, const BodyOptions& options) {
    // Box2D takes 3 to 8 corners for a polygon.
    std::vector<b2Vec2> corners(polygon.size());
    std::ranges::transform(polygon, corners.begin(), toMetres);
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));

    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(options.density);
    fixture.friction = static_cast<float>(options.friction);
    fixture.restitution = static_cast<float>(options.bounce);
    body.CreateFixture(&fixture);
}

}  // namespace

Polygon rectangle(const Bounds& bounds) {
    const auto [x, y, width, height] = bounds;
    return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
}

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::addBody(DisplayObject& object, const BodyOptions& options) {
    if (!world_) {
        world_ = std::make_unique<b2World>(b2Vec2{0, gravity});
        // A sleeping body would ignore one that is moved into it by position.
        world_->SetAllowSleeping(false);
    }
    // One body per object, since bodyOf finds only the first. Box2D destroys a body's joints with
    // it, so replacing a body also undoes its welds.
    removeBody(object);

    b2BodyDef definition;
    definition.type = options.motion == Motion::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(object.position);
    definition.angle = toRadians(object.rotation);
    b2Body* body = world_->CreateBody(&definition);
    for (const Polygon& shape : options.shapes) addFixture(*body, shape, options);
    if (options.shapes.empty()) {
        // Shapes are relative to the body's origin, hence the box's centre less the object's
        // position.
        addFixture(*body, rectangle(Bounds::around(object.box().centre() - object.position, object.size())), options);
    }
    bodies_.push_back({object.weak_from_this(), body, object.position, object.rotation});
}

void Physics::removeBody(const DisplayObject& object) {
    endBodiesOf(&object);
}

void Physics::setVelocity(const DisplayObject& object, Vec velocity) {
    if (b2Body* body = bodyOf(object)) {
        body->SetLinearVelocity(toMetres(velocity));
        body->SetAngularVelocity(0);
    }
}

void Physics::weld(const DisplayObject& a, const DisplayObject& b, Vec point) {
    // Without a world there are no entries either, so this also guards the use of world_ below.
    if (!bodyOf(a) || !bodyOf(b)) return;
    b2WeldJointDef joint;
    joint.Initialize(bodyOf(a), bodyOf(b), toMetres(point));
    world_->CreateJoint(&joint);
}

void Physics::step() {
    if (!world_) return;
    // Must come first: the loops below use the locked objects without a null check.
    endBodiesOf(nullptr);
    for (const Body& entry : bodies_) {
        const auto object = entry.object.lock();
        // Exact comparison works because the entry holds a copy of the very values that the object
        // had after the last step.
        if (object->position != entry.position || object->rotation != entry.rotation) {
            entry.body->SetTransform(toMetres(object->position), toRadians(object->rotation));
        }
    }
    world_->Step(static_cast<float>(secondsPerFrame), velocityIterations, positionIterations);
    for (Body& entry : bodies_) {
        const auto object = entry.object.lock();
        // Fixed bodies are not written back, but their placement is still noted below, so one move
        // is carried over once.
        if (entry.body->GetType() == b2_dynamicBody) {
            object->position = Vec{entry.body->GetPosition().x, entry.body->GetPosition().y} * unitsPerMetre;
            object->rotation = entry.body->GetAngle() / radiansPerDegree;
        }
        entry.position = object->position;
        entry.rotation = object->rotation;
    }
}

void Physics::clear() {
    bodies_.clear();
    world_.reset();
}

std::size_t Physics::bodyCount() const {
    // Entries of vanished objects linger until the next step, so they are not counted.
    return std::ranges::count_if(bodies_, [](const Body& entry) { return !entry.object.expired(); });
}

b2Body* Physics::bodyOf(const DisplayObject& object) const {
    const auto found = std::ranges::find(bodies_, &object, [](const Body& entry) { return entry.object.lock().get(); });
    return found == bodies_.end() ? nullptr : found->body;
}

void Physics::endBodiesOf(const DisplayObject* object) {
    std::erase_if(bodies_, [&](const Body& entry) {
        const bool ends = entry.object.lock().get() == object;
        if (ends) world_->DestroyBody(entry.body);
        return ends;
    });
}

}  // namespace plinkadoo
