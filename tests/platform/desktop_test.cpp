/*
 * Checks where the app's documents go under given values of XDG_DATA_HOME and HOME, and what is
 * said when saving fails and later works again. The folder test holds both variables in guards
 * that put them back, and works from inside a temporary folder, where a path wrongly taken as
 * relative would show up. The saving test runs an engine and a recorder against one hindrance at a
 * time: two saves while it stands, then two after it is lifted.
 */
#include "platform/desktop.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "support/rig.h"

namespace plinkadoo {
namespace {

namespace fs = std::filesystem;

/// Sets a variable, or unsets it for nothing, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied at once, as the string that getenv points to may change or go when setenv or
        // unsetenv runs.
        if (const char* before = std::getenv(name)) before_ = before;
        if (value) ::setenv(name, value->c_str(), 1);
        if (!value) ::unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() {
        if (before_) ::setenv(name_, before_->c_str(), 1);
        // A variable that was not set before is removed and not left empty, since an empty one
        // still counts as set.
        if (!before_) ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(DataFolder, IsNeverRelativeAndFallsBackOnTheUsersOwnHome) {
    const TemporaryFolder started;
    const fs::path here = started.path();
    // Read from the user database and not from HOME, so it holds in the cases where HOME is unset
    // or relative.
    const fs::path ownHome = ::getpwuid(::getuid())->pw_dir;
    const std::string app = "plinkadoo-data-folder-test";
    // A relative or empty XDG_DATA_HOME counts as none, and so does a relative HOME: "data" with
    // HOME at here/home gives here/home/.local/share and the app's name.
    const struct {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        fs::path folder;
    } cases[] = {
        {here / "xdg", here / "home", here / "xdg" / app},
        {"data", here / "home", here / "home/.local/share" / app},
        {"", here / "home", here / "home/.local/share" / app},
        {std::nullopt, here / "home", here / "home/.local/share" / app},
        // Found, and not made, so that the user's own home stays as it was.
        {"data", std::nullopt, ownHome / ".local/share" / app},
        {std::nullopt, "home", ownHome / ".local/share" / app},
    };
    const fs::path before = fs::current_path();
    fs::current_path(here);
    for (const auto& [xdgDataHome, home, folder] : cases) {
        const Variable xdg{"XDG_DATA_HOME", xdgDataHome};
        const Variable homeVariable{"HOME", home};
        EXPECT_EQ(documentsFolder(app), folder) << xdgDataHome.value_or("(unset)") << ", " << home.value_or("(unset)");
    }
    {
        const Variable xdg{"XDG_DATA_HOME", "data"};
        const Variable homeVariable{"HOME", here / "home"};
        EXPECT_EQ(findDocuments(app), here / "home/.local/share" / app);
        EXPECT_TRUE(fs::is_directory(here / "home/.local/share" / app));
        // The places where a relative "data" could have ended up: under the current folder, under
        // the home, or dropped, with the app's folder right here.
        EXPECT_FALSE(fs::exists(here / "data") || fs::exists(here / "home/data") || fs::exists(here / app));
    }
    // Left before the temporary folder is destroyed at the end of the test.
    fs::current_path(before);
}

using SaveTrouble = Rig;

TEST_F(SaveTrouble, IsSaidOnceNamingTheFileAndTheCauseAndOnceMoreWhenSavingWorksAgain) {
    const std::string again = "app: F/settings.json is saved again\napp: F/recording1 is saved again\n";
    const struct {
        const char* what;
        fs::path documents;
        // What it returns keeps the hindrance up for as long as it is held; a null one has nothing
        // to lift, so the path too long stays too long.
        std::function<std::shared_ptr<void>()> hinder;
        std::string printed;
        /// Once the hindrance is gone. A box never saves over what it could not read.
        std::string thenPrinted;
    } cases[] = {
        {"a full disk", folder, [] { return std::make_shared<FullDisk>(); },
         "app: cannot save F/settings.json: File too large\napp: cannot save F/recording1: File too large\n", again},
        {"a read-only folder", folder,
         [&] { return std::make_shared<Unreadable>(folder, fs::perms::owner_read | fs::perms::owner_exec); },
         "app: cannot save F/settings.json: Permission denied\napp: cannot save F/recording1: Permission denied\n",
         again},
        {"an unreadable folder", folder, [&] { return std::make_shared<Unreadable>(folder); },
         "app: cannot save F/settings.json: Permission denied\napp: cannot save F/recording1: Permission denied\n",
         "app: F/recording1 is saved again\n"},
        {"a path too long", folder / std::string(300, 'x'), [] { return nullptr; },
         "app: cannot save F/settings.json: File name too long\napp: cannot save F/recording1: File name too long\n",
         ""},
        {"a folder where the draft goes", folder,
         [&] {
             fs::create_directory(folder / "settings.json.tmp");
             // The pointer is null, yet the deleter still runs when the last owner goes, and takes
             // the folder away.
             return std::shared_ptr<void>(nullptr, [&](void*) { fs::remove(folder / "settings.json.tmp"); });
         },
         "app: cannot save F/settings.json: Is a directory\n", "app: F/settings.json is saved again\n"},
    };
    for (const auto& [what, documents, hinder, printed, thenPrinted] : cases) {
        SCOPED_TRACE(what);
        const std::string folderName = documents.string();
        const auto named = [&](std::string text) {
            // Steps past the name just put in, so that an "F/" within it is not replaced in turn.
            for (std::size_t at = 0; (at = text.find("F/", at)) != text.npos; at += folderName.size()) {
                text.replace(at, 1, folderName);
            }
            return text;
        };
        put(folder / "settings.json", R"({"starcount": 40})");
        std::ostringstream said;
        SaveReporter reporter{"app", said};
        Engine app{config(), {system, speaker, microphone, font, {}, folder, documents}, reporter};
        Scope scenes{app};
        Recorder& recorder = scenes.addRecorder("recording1");
        const auto saveBoth = [&](std::int64_t stars) {
            app.box("settings").setCount("starcount", stars);
            app.box("settings").save();
            recorder.start();
            microphone.passFrame();
            app.runFrame();
            recorder.stop();
        };

        {
            const std::shared_ptr<void> hindrance = hinder();
            // The test first asks for the settings box here, under the hindrance, so in the
            // unreadable folder it cannot read its file.
            saveBoth(50);
            saveBoth(60);
        }
        // Empties the stream but keeps the object, into which the reporter goes on writing.
        EXPECT_EQ(std::exchange(said, {}).str(), named(printed));
        // A failed save loses nothing: the box holds 60, the file still has its 40, and no draft
        // is left.
        EXPECT_EQ(app.box("settings").count("starcount"), 60);
        EXPECT_EQ(contentOf(folder / "settings.json"), R"({"starcount": 40})");
        EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));

        saveBoth(70);
        saveBoth(80);
        EXPECT_EQ(said.str(), named(thenPrinted));
        fs::remove(folder / "recording1");
    }
}

}  // namespace
}  // namespace plinkadoo
