/*
 * Builds all four menus at once, those other than the title's transparent, and shows one at a
 * time. switchTo() fades the pictures, and attachMenu() gives the shown menu's entries their touch
 * handlers in menuHandlers_, which is ended at every switch. Entries can be pressed, while
 * decoration only fades along with them. The Info button and the notices work through hold gates
 * instead.
 */
#include "scenes/title/title.h"

#include "effects/swing.h"
#include "shell/config.h"

namespace plinkadoo {
namespace {

constexpr Millis menuFade = 400ms;
constexpr int starsPerSegment = 10;
constexpr int segmentCount = 10;
constexpr int leftPuzzleX = 80;

struct SubjectButton {
    const char* subject;
    const Picture& face;
    Picture label;
    Vec centre;
};

}  // namespace

Title::Title(App& app, Memory& memory)
    : Screen(app), memory_(memory), click_(scope.loadSound(clickSound)), menuHandlers_(scope.addInner()) {
    engine.seedFromClock();
    addBackdrop(root, "phoneback7.jpg");
    buildSubjectMenu();
    buildRecordMenu();
    buildExtrasMenu();
    // Has to follow the record and extras menus, whose builders assign to entries and would wipe
    // out the back entry.
    buildBackButton();
    const Control info = buildTitleMenu();
    buildBear();
    parentsGate_.emplace(*this, info, addHint(root, "Hold for 3 seconds", 14, black, {160, 95}), click_, [this] {
        // Plain app would name the constructor's parameter here, which the lambda does not
        // capture.
        this->app.settings.setPuzzlePlace(leftPuzzleX);
        leaveAtOnceFor("credits2");
    });
    buildPuzzleEntrance();
    notices_.emplace(*this, click_);
    // Comes after parentsGate_ is filled, since attachMenu() dereferences it for the title menu.
    attachMenu();
}

Control Title::addButton(const Picture& face, const Picture& label, Vec centre) {
    return addControl(root, face, label, {.position = centre, .alpha = 0});
}

void Title::buildSubjectMenu() {
    const SubjectButton buttons[] = {
        {"lets", greyButton, {"letstext.png", {78, 34}}, {86, 115}},
        {"llets", greyButton, {"lletstext.png", {78, 34}}, {234, 115}},
        {"num", yellowButton, {"numstext.png", {75, 39}}, {86, 165}},
        {"num11", yellowButton, {"numstext11.png", {123, 39}}, {234, 165}},
        {"shapes", greyButton, {"shapestext.png", {103, 35}}, {86, 215}},
        {"colors", greyButton, {"colorstext.png", {103, 35}}, {234, 215}},
    };
    // The action reads activity_ on release, not now: after "play", the subject "num11" opens
    // "playnum11". It copies the subject pointer because the array is gone by then, while the
    // string literal remains.
    for (const SubjectButton& button : buttons) {
        menu(Mode::subjects)
            .entries.push_back({addButton(button.face, button.label, button.centre),
                                [this, subject = button.subject] { leaveAtOnceFor(activity_ + subject); }});
    }
}

void Title::buildRecordMenu() {
    menu(Mode::record).entries = {
        {addButton(yellowButton, {"recmesstext.png", {125, 34}}, {160, 115}), [this] { leaveAtOnceFor("recorder"); }},
        {addButton(yellowButton, {"recpostext.png", {125, 34}}, {160, 165}),
         [this] { leaveAtOnceFor("positiverecorder"); }},
    };
}

void Title::buildExtrasMenu() {
    Menu& extras = menu(Mode::extras);
    // Only whole tens count: 37 stars light 3 segments, and 100 or more light all ten and make the
    // fireworks button work.
    const std::int64_t litSegments = app.settings.starBalance() / starsPerSegment;
    const Control fireworks = addButton(yellowButton, {"fireworkstext.png", {125, 34}}, {160, 115});
    if (litSegments >= segmentCount) {
        extras.entries = {{fireworks, [this] { leaveAtOnceFor("fireworks"); }}};
    } else {
        // Without an entry the button gets no handler; it just appears dimmed.
        extras.decoration = {{fireworks.face, dimmed}, {fireworks.label, dimmed}};
    }

    const auto addPicture = [&](const Picture& picture, Vec centre) {
        extras.decoration.emplace_back(&root.addImage(picture, {.position = centre, .alpha = 0}), 1);
    };
    const auto addBar = [&](double x, double width, Color color, bool lit) {
        Rect& bar = root.addRect({width, 20}, {.fill = color, .strokeWidth = 1, .stroke = color},
                                 {.position = {x, 145}, .anchor = anchors::topLeft, .alpha = 0});
        if (lit) extras.decoration.emplace_back(&bar, 1);
    };
    addPicture({"fireworkstext2.png", {150, 25}}, {160, 182});
    addBar(95, 130, {0.247, 0.247, 0.247}, true);
    // Ten segments of 13 cover the dark bar's 130, from x 95 to 225. Unlit ones are created but
    // left out of decoration, so they stay transparent.
    for (int i = 0; i < segmentCount; ++i) addBar(95 + 13 * i, 13, {0.118, 1, 0}, i < litSegments);
    addPicture({"starbox.png", {141, 25}}, {160, 155});
}

void Title::buildBackButton() {
    const Entry back{addButton(greyButton, backLabel, {160, 265}), [this] { switchTo(Mode::title); }};
    // One and the same button is entered in all three menus, and each fades it as its own.
    for (const Mode mode : {Mode::subjects, Mode::record, Mode::extras}) menu(mode).entries.push_back(back);
}

Control Title::buildTitleMenu() {
    // A button is hidden through visible rather than alpha, because fade() sets alpha to 1
    // whenever the menu returns.
    const auto add = [this](const Picture& label, Vec centre, bool visible = true) {
        return addControl(root, yellowButton, label, {.position = centre, .visible = visible});
    };
    // The entries hold copies of this closure, since they outlive the method.
    const auto choose = [this](const char* activity) {
        activity_ = activity;
        switchTo(Mode::subjects);
    };
    // Extras fills the gap that the hidden buttons leave.
    const StoreFlags& store = app.store;
    // With appleapp, Record is visible and Extras goes below it. Otherwise Extras takes Record's
    // place at x 85, or the middle of the row at 160 when otherapp hides Info too.
    const Vec extrasPlace = store.appleapp ? Vec{160, 230} : Vec{store.otherapp ? 160.0 : 85.0, 180};

    Menu& first = menu(Mode::title);
    first.entries = {
        {add({"learntext.png", {118, 17}}, {85, 130}), [choose] { choose("learn"); }},
        {add({"phonetext.png", {70, 16}}, {235, 130}), [choose] { choose("play"); }},
        {add({"recordtext.png", {123, 14}}, {85, 180}, store.appleapp), [this] { switchTo(Mode::record); }},
    };
    const Control info = add({"infotext.png", {96, 14}}, {235, 180}, !store.otherapp);
    // Info is decoration because the parents' gate, not onRelease(), handles its touches.
    first.decoration = {{info.face, 1}, {info.label, 1}};
    first.entries.push_back({add({"extrastext.png", {52, 15}}, extrasPlace), [this] { switchTo(Mode::extras); }});
    return info;
}

void Title::buildBear() {
    constexpr Vec bear{160, 340};
    // Added before the body, so that the arm lies behind it.
    Image& arm = root.addImage({"beararm.png", {44, 46}}, {.position = bear + Vec{12, 5}});
    root.addImage({"bear.png", {71, 101}}, {.position = bear});
    root.addImage({"grasscover.png", {60, 24}}, {.position = bear + Vec{0, 54}});
    scope.everyFrame([&arm, wave = Swing{25, 49}]() mutable { arm.rotation += 0.6 * wave.step(); });
}

/// Nothing ever shows this picture, so no touch reaches it: the puzzle stays closed.
void Title::buildPuzzleEntrance() {
    Image& picture = root.addImage(puzzlePicture, {.position = {leftPuzzleX, 420}, .scale = 0.7, .alpha = 0});
    onRelease(scope, {&picture}, click_, [this] {
        if (memory_.mode) leaveAtOnceFor("puzzle1");
    });
}

void Title::Menu::fade(bool in) const {
    for (const Entry& entry : entries) fadeAll(entry.control.pictures(), in ? 1 : 0, menuFade);
    for (const auto& [picture, alpha] : decoration) picture->fadeTo(in ? alpha : 0, menuFade);
}

void Title::switchTo(Mode mode) {
    menu(shown_).fade(false);
    menu(mode).fade(true);
    // shown_ has to change before attachMenu(), which reads it. The old menu loses its handlers at
    // once, while its pictures are still fading.
    memory_.mode = shown_ = mode;
    menuHandlers_.end();
    attachMenu();
}

void Title::attachMenu() {
    for (const Entry& entry : menu(shown_).entries) onRelease(menuHandlers_, entry.control, click_, entry.action);
    // Listening in menuHandlers_ makes the gate stop together with the title menu.
    if (shown_ == Mode::title) parentsGate_->listen(menuHandlers_);
}

}  // namespace plinkadoo
