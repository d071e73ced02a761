#include "engine/box.h"

#include "support/rig.h"

namespace plinkadoo {
namespace {

class Boxes : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "box.json";
};

TEST_F(Boxes, DamagedFilesReadAsEmptyAndCanBeSavedOver) {
    const std::string deep = R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    for (const std::string& content :
         {std::string{}, std::string{R"({"stars": 4)"}, std::string{"[1]"}, std::string{"\xff\0\x01", 3}, deep}) {
        put(file, content);
        Box box{file};
        EXPECT_EQ(box.count("stars"), 0);
        box.setCount("stars", 7);
        box.save();
        EXPECT_EQ(Box{file}.count("stars"), 7);
    }
}

TEST_F(Boxes, AValueOfTheWrongKindReadsAsItsDefaultAndSparesTheOthers) {
    for (const std::string value : {"-10", "\"ten\"", "2.5", "null", "[30]", "{\"a\":1}"}) {
        put(file, R"({"odd": )" + value + R"(, "stars": 40, "name": "Ada"})");
        Box box{file};
        EXPECT_EQ(box.count("odd"), 0) << value;
        EXPECT_TRUE(box.flag("odd", true)) << value;
        box.setCountIfAbsent("stars", 0);
        box.setFlag("new", true);
        box.save();
        EXPECT_EQ(Box{file}.count("stars"), 40) << value;
        EXPECT_THAT(contentOf(file), testing::HasSubstr("Ada"));
    }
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
    std::filesystem::create_symlink("/dev/full", draftOf(file));
    Box box{file};
    box.setCount("stars", 50);
    box.save();
    EXPECT_EQ(box.count("stars"), 50);
    EXPECT_EQ(Box{file}.count("stars"), 40);

    box.save();
    EXPECT_EQ(Box{file}.count("stars"), 50);
}

}  // namespace
}  // namespace plinkadoo
