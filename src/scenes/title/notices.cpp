/*
 * Fades in a notice of three pictures, two of them worked by hold gates, unless the settings or
 * the store flags rule it out. Both gates listen in one inner scope, so ending it silences them
 * together.
 */
#include "scenes/title/notices.h"

namespace plinkadoo {
namespace {

constexpr Millis noticesFade = 600ms;

}  // namespace

Notices::Notices(Screen& screen, const Sound& click)
    : app_(screen.app),
      touches_(screen.scope.addInner()),
      puzzleHint_(addHint(screen.root, "Hold for 3 seconds", 14, white, {240, 343})),
      crossHint_(addHint(screen.root, "Hold X to remove notices", 13, white, {105, 351})),
      puzzle_(screen.root.addImage(puzzlePicture, {.position = {240, 400}, .scale = 0.7, .alpha = 0})),
      tryMe_(screen.root.addImage({"tryme6.png", {164, 73}}, {.position = {90, 400}, .alpha = 0})),
      cross_(screen.root.addImage({"cancelbutton.png", {37, 37}}, {.position = {20, 352}, .scale = 0.6, .alpha = 0})),
      puzzleGate_(screen, {&puzzle_}, puzzleHint_, click, [this] { openStore(); }),
      crossGate_(screen, {&cross_}, crossHint_, click, [this] { removeForGood(); }) {
    // Returning here leaves the pictures transparent and the gates without touch handlers.
    if (!app_.settings.showsNotices() || app_.store.otherapp || app_.store.nookapp) return;
    fadeAll(pictures(), 1, noticesFade);
    puzzleGate_.listen(touches_);
    crossGate_.listen(touches_);
}

void Notices::openStore() {
    // The gate does not reset itself after firing, and the notice stays up for another hold.
    puzzleGate_.letGo();
    const StoreLinks& links = app_.build.links;
    app_.openLink(app_.store.googleapp ? links.puzzleApp : links.moreApps);
}

void Notices::removeForGood() {
    touches_.end();
    fadeAll(pictures(), 0, noticesFade);
    // A fired gate leaves its hint showing.
    crossHint_.fadeTo(0, noticesFade);
    app_.settings.removeNotices();
}

}  // namespace plinkadoo
