#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scenes/title/hold_gate.h"
#include "scenes/title/notices.h"
#include "shell/screen.h"

namespace plinkadoo {

/// The hub: four menus, of which one shows at a time, over a waving bear.
class Title : public Screen {
public:
    enum class Mode { title, subjects, record, extras };

    /// What the title keeps from one visit to the next.
    struct Memory {
        /// The menu shown last; none before the first change of menu.
        std::optional<Mode> mode;
    };

    Title(App& app, Memory& memory);

private:
    struct Entry {
        Control control;
        Action action;
    };
    struct Menu {
        /// Fades the menu's pictures in and out.
        void fade(bool in) const;

        std::vector<Entry> entries;
        /// Further pictures, and the alpha that each has while the menu shows.
        std::vector<std::pair<DisplayObject*, double>> decoration;
    };

    Menu& menu(Mode mode) { return menus_.at(static_cast<std::size_t>(mode)); }
    /// Transparent until its menu is shown.
    Control addButton(const Picture& face, const Picture& label, Vec centre);
    void buildSubjectMenu();
    void buildRecordMenu();
    void buildExtrasMenu();
    void buildBackButton();
    /// Returns the Info button.
    Control buildTitleMenu();
    void buildBear();
    void buildPuzzleEntrance();

    void switchTo(Mode mode);
    void attachMenu();

    Memory& memory_;
    Sound click_;
    /// The touch handlers of the menu that shows.
    Scope& menuHandlers_;
    std::array<Menu, 4> menus_;
    Mode shown_ = Mode::title;
    /// Leads the name of the scene that a subject opens.
    std::string activity_ = "learn";
    std::optional<HoldGate> parentsGate_;
    std::optional<Notices> notices_;
};

}  // namespace plinkadoo
