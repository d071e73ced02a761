#pragma once

#include <memory>
#include <vector>

#include "engine/display.h"

class b2Body;
class b2World;

namespace plinkadoo {

/// Convex, about the object's position, and unaffected by its scale.
using Polygon = std::vector<Vec>;

Polygon rectangle(const Bounds& bounds);

enum class Motion { dynamic, fixed };

struct BodyOptions {
    Motion motion = Motion::dynamic;
    double density = 1;
    double friction = 0.3;
    double bounce = 0;
    /// Without any, the object's box.
    std::vector<Polygon> shapes;
};

/// A world whose bodies are display objects. Moving or turning an object moves its body; removing it ends the body.
class Physics {
public:
    Physics();
    ~Physics();

    /// Replaces the body that the object has.
    void addBody(DisplayObject& object, const BodyOptions& options);
    void removeBody(const DisplayObject& object);
    /// In content units a second. Also ends the body's spin.
    void setVelocity(const DisplayObject& object, Vec velocity);
    void weld(const DisplayObject& a, const DisplayObject& b, Vec point);

    void step();
    /// Ends every body; the objects stay where they are.
    void clear();
    std::size_t bodyCount() const;

private:
    struct Body {
        std::weak_ptr<DisplayObject> object;
        b2Body* body;
        /// As of the last step: an object found elsewhere has been moved by hand.
        Vec position;
        double rotation;
    };

    b2Body* bodyOf(const DisplayObject& object) const;
    /// Ends the bodies of this object, or with null those whose object is gone.
    void endBodiesOf(const DisplayObject* object);

    std::unique_ptr<b2World> world_;
    std::vector<Body> bodies_;
};

}  // namespace plinkadoo
