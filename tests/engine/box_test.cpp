/*
 * Tests how Box loads, changes and saves its JSON file, above all when the file or the disk is
 * bad. The tests put something in the way, work through one Box and then look at the file itself,
 * often through a fresh Box, since the first would answer from memory. Content that can be read
 * but not used is moved to the damaged path; what cannot be read at all stays where it is.
 */
#include "engine/box.h"

#include <sys/stat.h>

#include "support/rig.h"

namespace plinkadoo {
namespace {

class Boxes : public testing::Test {
protected:
    /// Reads and saves the box, whose values live on in memory whatever stands in its file's place.
    void expectLeftAlone() {
        Box box{file};
        EXPECT_EQ(box.count("stars"), 0);
        box.setCount("stars", 7);
        box.save();
        EXPECT_EQ(box.count("stars"), 7);
        EXPECT_FALSE(exists(damaged));
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "box.json";
    std::filesystem::path damaged = folder.path() / "box.json.damaged";
};

TEST_F(Boxes, ADamagedFileIsSetAsideWholeAndTheBoxStartsAfresh) {
    // Well-formed, but over a mebibyte long, and so treated as damage as well.
    const std::string large = R"({"stars": 40, "more": ")" + std::string(1 << 20, '*') + R"("})";
    for (const std::string& content :
         {std::string{}, std::string{R"({"stars": 4)"}, std::string{"[1]"}, std::string{"\xff\0\x01", 3}, large}) {
        put(file, content);
        Box box{file};
        EXPECT_EQ(box.count("stars"), 0);
        box.setCount("stars", 7);
        box.save();
        EXPECT_EQ(Box{file}.count("stars"), 7);
        // Only the newest is kept.
        EXPECT_TRUE(contentOf(damaged) == content) << content.size();
    }
}

TEST_F(Boxes, AValueOfTheWrongKindReadsAsItsDefaultAndSparesTheOthers) {
    // Nested so deep that a parser which recurses for each bracket could run out of stack.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& value :
         std::vector<std::string>{"-10", "\"ten\"", "2.5", "null", "[30]", "{\"a\":1}", deep}) {
        put(file, R"({"odd": )" + value + R"(, "stars": 40, "name": "Ada"})");
        Box box{file};
        EXPECT_EQ(box.count("odd"), 0) << value;
        EXPECT_TRUE(box.flag("odd", true)) << value;
        box.setCountIfAbsent("stars", 0);
        // A real change, without which save would leave the file as it is and prove nothing about
        // the rest.
        box.setFlag("new", true);
        box.save();
        EXPECT_EQ(Box{file}.count("stars"), 40) << value;
        EXPECT_THAT(contentOf(file), testing::HasSubstr("Ada"));
        EXPECT_FALSE(exists(damaged));
    }
}

TEST_F(Boxes, AFileThatCannotBeReadIsLeftAlone) {
    put(file, R"({"stars": 40})");
    {
        // The file is unreadable just for this block, so that its count can be checked afterwards.
        const Unreadable locked{file};
        expectLeftAlone();
    }
    EXPECT_EQ(Box{file}.count("stars"), 40);
}

TEST_F(Boxes, NeitherAPipeNorAFolderInItsPlaceIsWaitedForOrReplaced) {
    // A plain open of a pipe waits for a writer, and the test would hang.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    expectLeftAlone();
    EXPECT_TRUE(is_fifo(file));

    remove(file);
    create_directory(file);
    expectLeftAlone();
    EXPECT_TRUE(is_directory(file));
}

TEST_F(Boxes, AStaleDraftIsReplacedAndNeverFollowed) {
    const auto elsewhere = folder.path() / "elsewhere";
    put(elsewhere, "precious");
    // Writing through this link would overwrite the other file.
    create_symlink(elsewhere, draftOf(file));
    Box box{file};
    box.setCount("stars", 7);
    box.save();
    EXPECT_TRUE(contentOf(elsewhere) == "precious");
    EXPECT_EQ(Box{file}.count("stars"), 7);
}

TEST_F(Boxes, AnUnchangedBoxIsNotRewritten) {
    const std::string asWritten = R"({"on":true})";
    put(file, asWritten);
    Box box{file};
    box.setFlag("on", true);
    box.save();
    EXPECT_EQ(contentOf(file), asWritten);
}

TEST_F(Boxes, AFullDiskKeepsTheOldFileAndTheNextSaveTriesAgain) {
    put(file, R"({"stars": 40})");
    Box box{file};
    box.setCount("stars", 50);
    {
        const FullDisk full;
        box.save();
    }
    EXPECT_EQ(box.count("stars"), 50);
    EXPECT_EQ(Box{file}.count("stars"), 40);
    EXPECT_FALSE(exists(draftOf(file)));

    // No value has changed since the failed save, so the box must still count itself as unsaved.
    box.save();
    EXPECT_EQ(Box{file}.count("stars"), 50);
}

}  // namespace
}  // namespace plinkadoo
