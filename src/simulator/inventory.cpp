/*
 * Flattens a tree of display objects into a list of plain records. collect() walks the groups
 * depth first, in child order, and describe() turns each other object into an ObjectInfo.
 * Visibility is combined on the way down, while position, scale, rotation and opacity come from
 * drawnTransform().
 */
#include "simulator/inventory.h"

#include "engine/particles.h"
#include "engine/sprite.h"

namespace plinkadoo {
namespace {

ObjectInfo describe(const DisplayObject& object, bool visible, Typesetter& typesetter) {
    const Transform drawn = object.drawnTransform();
    ObjectInfo info{.centre = drawn.origin,
                    .size = object.size(),
                    .scale = drawn.scale,
                    .rotation = drawn.rotation,
                    .alpha = drawn.alpha,
                    .visible = visible};
    // The first matching type sets the kind and the fields that go with it. An object of another
    // type keeps an empty kind and name.
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        info.kind = "image";
        info.name = image->file();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        info.kind = "sprite";
        info.name = sprite->frame().picture.file;
    } else if (const auto* text = dynamic_cast<const Text*>(&object)) {
        info.kind = "text";
        info.name = text->text;
        // A text's size comes from the typesetter and replaces the one set above.
        info.size = typesetter.measure(text->text, text->style);
    } else if (const auto* rect = dynamic_cast<const Rect*>(&object)) {
        info.kind = "rect";
        info.fill = rect->style.fill;
    } else if (const auto* emitter = dynamic_cast<const Emitter*>(&object)) {
        info.kind = "emitter";
        info.name = emitter->name();
    }
    return info;
}

void collect(const Group& group, bool visible, Typesetter& typesetter, std::vector<ObjectInfo>& found) {
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            // A hidden group passes false down, so a visible image inside it is listed with
            // `visible` false.
            collect(*inner, visible && child->visible, typesetter, found);
        } else {
            found.push_back(describe(*child, visible && child->visible, typesetter));
        }
    }
}

}  // namespace

std::vector<ObjectInfo> takeInventory(const Group& group, Typesetter& typesetter) {
    std::vector<ObjectInfo> found;
    collect(group, group.visible, typesetter, found);
    return found;
}

}  // namespace plinkadoo
