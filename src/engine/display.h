#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/resources.h"

namespace plinkadoo {

class Group;
struct TouchListener;

namespace anchors {
inline constexpr Vec topLeft{0, 0};
inline constexpr Vec centre{0.5, 0.5};
inline constexpr Vec bottomRight{1, 1};
}  // namespace anchors

/// Where and how an object stands in its group.
struct Pose {
    Vec position;
    /// The point of the object that lies on `position`, and about which it is scaled and turned.
    Vec anchor = anchors::centre;
    Scale scale;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
};

/// What all objects of a display tree share.
struct Display {
    const Clock& clock;
    const Resources& resources;
};

/// Anything on the screen. Its group owns it; its fade, touch handler, focus and body end with it.
class DisplayObject : public Pose, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Display display) : display_(display) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// Unscaled.
    virtual Size size() const { return {}; }
    /// The unscaled, unturned box in the group's coordinates.
    Bounds box() const { return Bounds::around(position + anchorToCentre(), size()); }
    /// From the object's own coordinates to content units, through all its groups.
    Transform transform() const;
    /// The same, with the origin in the middle of what the object draws.
    Transform drawnTransform() const;
    /// Whether a point in content units lies on the object as it is drawn.
    bool covers(Vec point) const;

    /// Replaces the fade that is running.
    void fadeTo(double target, Millis time);

    Group* parent() const { return parent_; }
    void toFront();
    /// Destroys the object.
    void remove();

    /// Brings fades and sprites up to the clock.
    virtual void animate();
    /// `outer` is the transform of the object's group.
    void draw(Canvas& canvas, const Transform& outer) const;

protected:
    Display display() const { return display_; }
    Transform localTransform() const { return {position, scale, rotation, alpha}; }
    /// How far what is drawn lies from the middle of the box.
    virtual Vec displacement() const { return {}; }
    /// `at` has its origin in the middle of what is to be drawn.
    virtual void paint(Canvas& canvas, const Transform& at) const = 0;

private:
    friend class Group;
    friend class TouchRouter;

    struct Fade {
        double from;
        double to;
        Ticks start;
        Ticks time;
    };

    Vec anchorToCentre() const;
    Transform centred(const Transform& own) const;

    Display display_;
    Group* parent_ = nullptr;
    std::optional<Fade> fade_;
    std::shared_ptr<TouchListener> listener_;
};

using Objects = std::vector<DisplayObject*>;

void fadeAll(const Objects& objects, double target, Millis time);
/// The last one ends up topmost.
void raiseAll(const Objects& objects);
void moveAll(const Objects& objects, Vec by);

class Image : public DisplayObject {
public:
    Image(Display display, Picture picture);

    const std::string& file() const { return picture_.file; }
    Size size() const override { return picture_.size; }

private:
    void paint(Canvas& canvas, const Transform& at) const override { canvas.drawPicture(picture_, {}, at); }

    Picture picture_;
};

class Rect : public DisplayObject {
public:
    Rect(Display display, Size size, const RectStyle& style) : DisplayObject(display), style(style), size_(size) {}

    Size size() const override { return size_; }

    RectStyle style;

private:
    void paint(Canvas& canvas, const Transform& at) const override { canvas.drawRect(size_, style, at); }

    Size size_;
};

/// Centred on its position. It takes no touches, so the font is not needed until it is drawn.
class Text : public DisplayObject {
public:
    Text(Display display, std::string text, const TextStyle& style)
        : DisplayObject(display), text(std::move(text)), style(style) {}

    std::string text;
    TextStyle style;

private:
    void paint(Canvas& canvas, const Transform& at) const override;
};

/// Owns its children and draws them in order, the last one on top.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    template <class Object, class... Arguments>
    Object& add(const Pose& pose, Arguments&&... arguments) {
        const auto object = std::make_shared<Object>(display(), std::forward<Arguments>(arguments)...);
        static_cast<Pose&>(*object) = pose;
        insert(*object);
        return *object;
    }
    Image& addImage(Picture picture, const Pose& pose) { return add<Image>(pose, std::move(picture)); }
    Rect& addRect(Size size, const RectStyle& style, const Pose& pose) { return add<Rect>(pose, size, style); }
    Text& addText(std::string text, const TextStyle& style, const Pose& pose) {
        return add<Text>(pose, std::move(text), style);
    }
    Group& addGroup(const Pose& pose = {}) { return add<Group>(pose); }

    /// Puts the object on top, taking it from the group that it is in.
    void insert(DisplayObject& object);
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    void animate() override;

private:
    void paint(Canvas& canvas, const Transform& at) const override;

    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace plinkadoo
