/*
 * Tests the fireworks scenes and the two parents' areas, mostly by exact frame numbers. Players
 * are stepped to a known frame, and positions, texts, sounds and events are read there. The link
 * test compares what each store's build opens with the links in its own settings.
 */
#include "support/player.h"

namespace plinkadoo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FireworksShows, AFrameLaunchesOneRocketThatBurstsInTheSkyAtTheNextEmitter) {
    for (const char* scene : {"fireworks", "fireworksb"}) {
        const auto child = Player::in(scene);
        // The emitters take turns, and the fourth launch shows that the first one comes round
        // again.
        for (const char* emitter : {"Explosion1", "Explosion2", "Explosion3", "Explosion1"}) {
            const Vec before = child->see(emitter).centre;
            child->tap({55, 425});
            // A second tap in the same frame must not launch another rocket; the sound and
            // particle counts below would be higher if it did.
            child->tap({265, 425});
            child->framesUntil([&] { return child->hasHeard("fireworks_explode.wav"); });
            EXPECT_EQ(child->listen().size(), 2);
            EXPECT_EQ(child->engine().stats().particles, 3 + 25);
            EXPECT_NE(child->see(emitter).centre, before);
            EXPECT_TRUE((Bounds{0, 0, 320, 260}.contains(child->see(emitter).centre)));
            // The particles of this burst must be gone before the next round counts its own.
            child->wait(3s);
        }
    }
}

TEST(FireworksShows, LeavingPutsOutTheRocketsInFlight) {
    const auto child = Player::in("fireworks");
    child->tap({55, 425});
    // The pause puts the two rockets at different points of their flight when the scene is left.
    child->frames(5);
    child->tap({55, 425});
    child->choose("backtext.png");
    EXPECT_THAT(child->listen(3s), IsEmpty());
    EXPECT_EQ(child->scene(), "title");
}

TEST(ParentsAreas, TheMarqueesChangeTheirTextsOnTheirFramesAndThenStayAway) {
    const Credits names = buildSettings(Store::google).credits;
    using Changes = std::vector<std::pair<std::int64_t, std::string>>;
    // Each number is the first frame on which the text can be seen.
    const std::pair<const char*, Changes> marquees[] = {
        {"credits2",
         {{412, "Letter Sounds By:"},
          {420, names.voice},
          {939, names.dedication},
          {962, "Dedicated to:"},
          {1446, names.webAddress},
          {1559, "More info and full credits at:"}}},
        {"credits3", {{412, "Full credits at:"}, {554, names.webAddress}, {1299, "Dedicated to:"}}},
    };
    for (const auto& [scene, changes] : marquees) {
        Player parent{{.scene = scene}};
        for (const auto& [frame, text] : changes) {
            // Stops one frame early to see that the text is still absent. From 412 to 420 this
            // runs 7 frames, and the single step after it reaches 420.
            parent.frames(frame - 1 - parent.frame());
            EXPECT_FALSE(parent.sees(text)) << text;
            parent.frames(1);
            EXPECT_TRUE(parent.sees(text)) << text;
        }
        parent.wait(60s);
        // Two looks a minute apart tell a marquee that has stopped from one that happens to be out
        // of sight.
        const Vec parked = parent.see(changes.back().second).centre;
        parent.wait(60s);
        EXPECT_EQ(parent.see(changes.back().second).centre, parked);
        EXPECT_TRUE(parent.hasHeard("fireworks_explode.wav"));
    }
}

TEST(ParentsAreas, TheRollersComeRoundAgainWithTheirWheelsOn) {
    Player parent{{.scene = "credits2"}};
    parent.frames(451);
    EXPECT_EQ(parent.see("roadrollerbodysm.png").centre.x, 768.5);
    for (int second = 0; second < 200; ++second, parent.wait(1s)) {
        for (const auto& [body, wheels] :
             {std::pair{"roadrollerbodysm.png", "roadrollers.png"}, {"vibratorybodysm.png", "vibratorys.png"}}) {
            const double x = parent.see(body).centre.x;
            const double wheelsX = parent.see(wheels).centre.x;
            // Body and wheels may part only while both are far out: the body beyond -90 or 410,
            // the wheels beyond -35 or 355. A body at 440 with wheels at 380 passes, but one at
            // 300 with wheels at 350 does not.
            EXPECT_TRUE(std::abs(x - wheelsX) < 40 || (std::abs(x - 160) > 250 && std::abs(wheelsX - 160) > 195));
        }
    }
}

TEST(ParentsAreas, TheLinksLeadWhereTheStoreHasAPage) {
    // Review requests are listed before web addresses, whatever the order of the taps. A control
    // that leads nowhere adds nothing, so the list gets shorter.
    const auto opened = [](const char* scene, Store store, std::initializer_list<Vec> controls) {
        const auto parent = Player::in(scene, {.store = store});
        for (const Vec control : controls) parent->tap(control);
        Names all = parent->events("review");
        for (const std::string& url : parent->events("url")) all.push_back(url);
        return all;
    };
    for (const auto& [name, store] : storesByName) {
        const BuildSettings build = buildSettings(store);
        Names portrait{build.links.rate, build.links.moreApps, build.website};
        Names landscape{build.links.puzzleApp, build.links.moreApps, build.website};
        // The general case above holds for the stores not named here; these lines replace it where
        // a control has no page or another one.
        if (store == Store::windows) landscape = {build.website};
        if (store == Store::nook) portrait = {build.website}, landscape = {"nook", build.website};
        if (store == Store::other) portrait = landscape = {};
        EXPECT_EQ(opened("credits2", store, {{160, 138}, {160, 172}, {160, 210}}), portrait) << name;
        EXPECT_EQ(opened("credits3", store, {{288, 240}, {248, 240}, {208, 240}}), landscape) << name;
    }
}

TEST(ParentsAreas, TheTurnedOneLeavesAtOnceByItsBackButton) {
    const auto parent = Player::in("credits3");
    // The finger lifts 60 units from where it went down, and the scene must change all the same.
    parent->down({20, 420});
    parent->up({20, 480});
    EXPECT_THAT(parent->events("scene"), ElementsAre("credits3", "title"));
}

}  // namespace
}  // namespace plinkadoo
