/*
 * Keeps alerts in a queue and draws the front one in a group of its own. An alert stays in the
 * queue while it is on the screen, so view_ and the front of the queue belong together. A tapped
 * button leads to answer(), which removes the alert, presents the next one and then runs the
 * button's action.
 */
#include "engine/alerts.h"

#include "engine/touch.h"

namespace plinkadoo {
namespace {

constexpr double panelWidth = 280;
constexpr double margin = 18;
constexpr double innerWidth = panelWidth - 2 * margin;
constexpr double gap = 8;
constexpr double buttonHeight = 40;

constexpr Color ink{0.169, 0.129, 0.251};
constexpr RectStyle panelStyle{.fill = {1, 0.965, 0.878}, .cornerRadius = 18, .strokeWidth = 3, .stroke = ink};
constexpr RectStyle buttonStyle{.fill = {1, 0.788, 0.2}, .cornerRadius = 14, .strokeWidth = 2, .stroke = ink};
constexpr TextStyle titleStyle{.font = {19, true}, .color = ink, .wrapWidth = innerWidth};
constexpr TextStyle messageStyle{.font = {15}, .color = ink, .wrapWidth = innerWidth};
constexpr TextStyle labelStyle{.font = {16, true}, .color = ink};

/// Two buttons stand side by side; one or three fill a row each.
Bounds buttonPlace(double index, std::size_t count) {
    // The inner width is 280 - 2 * 18 = 244, so half is 118. Two buttons start at x = -122 and x =
    // 4, and the second ends at 122.
    constexpr double half = (innerWidth - gap) / 2;
    if (count == 2) return {-innerWidth / 2 + index * (half + gap), 0, half, buttonHeight};
    return {-innerWidth / 2, index * (buttonHeight + gap), innerWidth, buttonHeight};
}

}  // namespace

Alerts::Alerts(Display display, Size area, Typesetter& typesetter, Observer& observer, Action beforeChange)
    : display_(display),
      area_(area),
      typesetter_(typesetter),
      observer_(observer),
      beforeChange_(std::move(beforeChange)) {}

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    // An earlier alert is still at the front, so this one waits until answer() presents it.
    if (queue_.size() > 1) return;
    beforeChange_();
    present();
}

void Alerts::answer(std::size_t button) {
    if (!view_) return;
    beforeChange_();
    // Copied out because the pop destroys the alert. A number past the last button makes at()
    // throw while the queue is still whole.
    const Action action = button == 0 ? nullptr : queue_.front().buttons.at(button - 1).action;
    queue_.pop_front();
    view_.reset();
    if (!queue_.empty()) present();
    // Runs last, when the queue and view are settled again, so the action may itself call show().
    if (action) action();
}

void Alerts::present() {
    const Alert& alert = queue_.front();
    view_ = std::make_shared<Group>(display_);
    const Vec middle{area_.width / 2, area_.height / 2};
    view_->addRect({area_.width * 2, area_.height * 2}, {.fill = black}, {.position = middle, .alpha = 0.55});

    // Laid out downwards from the panel's top edge, then centred as a whole.
    Group& panel = view_->addGroup();
    double y = margin;
    for (const auto& [text, style] : {std::pair{alert.title, titleStyle}, std::pair{alert.message, messageStyle}}) {
        const double height = typesetter_.measure(text, style).height;
        panel.addText(text, style, {.position = {0, y + height / 2}});
        y += height + gap;
    }
    double bottom = y;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        Bounds place = buttonPlace(static_cast<double>(i), alert.buttons.size());
        // y already includes one gap below the message, so the buttons start two gaps, 16 units,
        // below it.
        place.y += y + gap;
        addButton(panel, i + 1, place);
        bottom = place.y + place.height;
    }
    const double height = bottom + margin;
    // The height is known only after the texts and buttons are laid out. The background is
    // therefore added after them, and toFront() lifts them over it.
    view_->addRect({panelWidth, height}, panelStyle, {.position = middle});
    panel.position = middle - Vec{0, height / 2};
    panel.toFront();
    observer_.alertShown(alert);
}

void Alerts::addButton(Group& panel, std::size_t number, const Bounds& place) {
    Rect& face = panel.addRect(place.size(), buttonStyle, {.position = place.centre()});
    panel.addText(queue_.front().buttons[number - 1].label, labelStyle, {.position = place.centre()});
    TouchRouter::listen(face, view_, [this, &face, number](Touch& touch) {
        if (touch.phase == Phase::began) touch.takeFocus();
        const bool pressed = touch.hasFocus() && touch.phase != Phase::cancelled && face.box().contains(touch.point);
        face.alpha = pressed ? 0.5 : 1;
        // Stays the last step, because answer() lets go of the view that holds this button's face.
        if (pressed && touch.phase == Phase::ended) answer(number);
    });
}

}  // namespace plinkadoo
