/*
 * Runs the credits: two marquee lines and two rollers move at one speed in a shared step(), behind
 * links and a back button. Layout and behaviour come from a Rules value, which the screen copies
 * because step() and goBack() still consult it. Everything hangs in frame_, so one pose places the
 * whole layout.
 */
#include "scenes/title/parents_area.h"

#include "shell/button.h"

namespace plinkadoo {

ParentsArea::ParentsArea(App& app, const Rules& rules)
    : Screen(app),
      rules_(rules),
      frame_(root.addGroup(rules.frame)),
      yard_(*this, frame_, rules.yard),
      captions_(frame_, rules.captions),
      names_(frame_, rules.names) {
    const Sound click = scope.loadSound(clickSound);
    for (const Link& link : rules.links) {
        Image& control = frame_.addImage(link.picture, link.pose);
        onRelease(scope, {&control}, click, link.open);
    }
    // Follows the links, so that the captions and rollers pass in front of them; the back button
    // is added later still and stays on top.
    yard_.raiseForeground(&captions_.text());
    names_.text().toFront();
    onRelease(scope, addControl(frame_, greyButton, rules.backLabel, rules.back), click, [this] { goBack(); });

    if (rules.leavesAsUsual) listenforback();
    scope.everyFrame([this] { step(); });
}

void ParentsArea::step() {
    if (engine.random.oneIn(90)) yard_.fireworks().fire();
    scope.particles().advance();

    yard_.drive();
    captions_.move(tcounter_);
    // This test belongs between drive() and wrapAround(), which sets x back once it is beyond 600.
    // Starting from -210, the roller reaches 600 in 540 frames; in the next it stands at 601.5 and
    // the names pause.
    if (!rules_.namesWaitForRoller || yard_.vibratoryRollerX() <= 600) names_.move(tcounter2_);
    yard_.wrapAround();
    captions_.turn(tcounter_);
    // turn() is true only in a frame that counts, so the delay is applied once; an unset
    // nameWithoutRoller equals no count. At 1.5 a frame, 1000 holds the roller back about 667
    // frames.
    if (names_.turn(tcounter2_) && tcounter2_ == rules_.nameWithoutRoller) yard_.delayVibratoryRoller(1000);
}

void ParentsArea::goBack() {
    if (rules_.leavesAsUsual) return leave();
    leaveAtOnceFor(titleScene);
}

ParentsArea::Rules portraitParentsArea(App& app) {
    const BuildSettings& build = app.build;
    const Credits& credits = build.credits;
    // The captions' count reaches 4 when the last text passes -200, then rises in each frame to
    // 100, where the line is parked at 545.
    ParentsArea::Rules rules{
        .captions = {.crossings = {{"Created by:", 417},
                                   {"Letter Sounds By:", 624},
                                   {"Dedicated to:", 695},
                                   {"More info and full credits at:", 545}},
                     .y = 360,
                     .speed = -Yard::speed,
                     .turningPoint = -200,
                     .stopsAtCount = 100,
                     .parksAt = 545},
        .names = {.crossings = {{credits.creator, -29},
                                {credits.voice, -178},
                                {credits.dedication, -160},
                                {credits.webAddress, -250}},
                  .y = 409,
                  .speed = Yard::speed,
                  .turningPoint = 600,
                  .stopsAtCount = 5},
        .nameWithoutRoller = 3,
        .links = {{{"moreapps2.png", {283, 33}}, {.position = {160, 172}}, app.opener(build.links.moreApps)},
                  {{"webtext.png", {305, 33}},
                   {.position = {160, 210}, .alpha = app.store.otherapp ? 0.0 : 1.0},
                   app.opener(build.website)},
                  {{"rate.png", {209, 29}}, {.position = {160, 138}}, app.opener(build.links.rate)}},
        .backLabel = backLabel,
        .back = {.position = {160, 445}},
    };
    // Set separately, because naming the fireworks member in the initializer would replace the
    // yard's default launcher and explosion places as well.
    rules.yard.fireworks.colorBase = 0.5;
    return rules;
}

}  // namespace plinkadoo
