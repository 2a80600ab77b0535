// Stored settings, files and JSON.
#include "PixelTest.h"

#include "engine/core/Services.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"

#include <sys/stat.h>

namespace test {
namespace {

// The inode number, or 0 if the file cannot be examined. It stays the same when a file is
// rewritten in place and differs when another file takes over its name, which is how the tests
// tell the two apart.
ino_t fileNumber(const std::filesystem::path& path)
{
    // The struct keyword is required, since stat is also the name of the function called below.
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class StorageTest : public Test
{
protected:
    // Declared first because the members below are built from its path, and members are
    // initialised in the order of declaration.
    TemporaryFolder folder;
    Files files{folder.path / "assets", folder.path};
    std::filesystem::path stored = folder.path / "settings.json";
    std::vector<std::string> logged;

    // The members are already built when this body runs, so nothing that the fixture's own Files
    // reports is counted in logged.
    StorageTest()
    {
        setLogListener([this](Topic, std::string_view text) { logged.emplace_back(text); });
    }
    ~StorageTest() override { setLogListener({}); }
};

TEST_F(StorageTest, SettingsKeepTheirTypesAcrossALaunch)
{
    {
        // This object is gone before the next one is made, so the values checked below can only
        // have come through the file.
        Settings settings(files);
        settings.setBool("sound", true);
        settings.setInt("turn", -7);
        settings.setString("name", "crème \"brûlée\"\n");
        settings.setInt("name2", 3);
        // The second value for the same name must win, both in memory and in the file.
        settings.setInt("name2", 4);
        settings.save();
    }
    const Settings settings(files);
    EXPECT_TRUE(settings.getBool("sound"));
    EXPECT_EQ(settings.getInt("turn"), -7);
    EXPECT_EQ(settings.getString("name"), "crème \"brûlée\"\n");
    EXPECT_EQ(settings.getInt("name2"), 4);
    // Absent, or of another type.
    EXPECT_FALSE(settings.getBool("absent"));
    // Types are not converted into each other: the stored true does not read as 1, nor the stored
    // -7 as true.
    EXPECT_EQ(settings.getInt("sound"), 0);
    EXPECT_FALSE(settings.getBool("turn"));
    EXPECT_EQ(settings.getString("turn"), "");
}

TEST_F(StorageTest, ADamagedSettingsFileReadsAsEmptyAndIsReplacedAtTheNextChange)
{
    // A document cut short, a list where an object belongs, bytes that are not text, and content
    // after the end. The length of 4 is given because a plain literal would end at its zero byte;
    // it takes that byte and the opening brace, but not the closing one.
    for (const std::string_view damaged : {std::string_view("{\"sound\": true"), std::string_view("[true]"),
                                           std::string_view("\xff\xfe\x00{}", 4),
                                           std::string_view("{\"a\": 1} trailing"), std::string_view("")}) {
        ASSERT_TRUE(writeFile(stored, damaged));
        logged.clear();
        Settings settings(files);
        EXPECT_FALSE(settings.getBool("sound"));
        // Reading a damaged file reports it exactly once.
        EXPECT_EQ(logged.size(), 1U) << damaged;
        settings.setInt("turn", 2);
        settings.save();
        // A fresh object reads from the disk, which shows that the damaged content was really
        // replaced.
        EXPECT_EQ(Settings(files).getInt("turn"), 2);
    }
    // Values of types that settings do not have are left out, the rest kept.
    ASSERT_TRUE(writeFile(stored, R"({"a": 1.5, "b": [1], "c": null, "d": 3, "e": 1e999999})"));
    EXPECT_EQ(Settings(files).getInt("d"), 0) << "a number out of range damages the file";
    // Unlike the exponent above, 99999999999 is an ordinary double, though too large for a 32-bit
    // int. It must not cost the file its other values, so d still reads as 3.
    ASSERT_TRUE(writeFile(stored, R"({"a": 1.5, "b": [1], "c": null, "d": 3, "e": 99999999999})"));
    EXPECT_EQ(Settings(files).getInt("d"), 3);
    // The 1.5 is not cut down to 1; it counts as absent.
    EXPECT_EQ(Settings(files).getInt("a"), 0);
}

TEST_F(StorageTest, SettingsAreWrittenBesideTheirFileAndOnlyWhenChanged)
{
    Settings settings(files);
    settings.setBool("sound", true);
    settings.save();
    const ino_t first = fileNumber(stored);
    ASSERT_NE(first, 0U);

    settings.setBool("sound", true);
    settings.save();
    EXPECT_EQ(fileNumber(stored), first) << "nothing changed";

    settings.setBool("sound", false);
    settings.save();
    // The old file keeps its inode until the new one has been written and moved over it, so the
    // two numbers cannot be equal. A write in place would have kept the number.
    EXPECT_NE(fileNumber(stored), first) << "written in place";
    // The temporary name must be gone once the save is over.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "settings.json.part"));
}

using EngineStorageTest = PixelTest;

TEST_F(EngineStorageTest, TheEngineSavesSettingsAtTheEndOfTheFrameThatChangedThem)
{
    engine();
    settings().setString("dish", "pie");
    // Setting a value does not write it yet. If there is no file, the read gives empty text, the
    // parse a value that does not exist, and the lookup simply carries that on.
    EXPECT_FALSE(Json::parse(readFile(data.path / "settings.json"))["dish"].exists());
    step();
    EXPECT_EQ(Json::parse(readFile(data.path / "settings.json"))["dish"].string(), "pie");
}

TEST_F(StorageTest, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysWhy)
{
    const auto path = folder.path / "kept.txt";
    ASSERT_TRUE(writeFile(path, "old"));
    // A folder under the temporary name keeps the new content from being written there, so the
    // attempt fails before the old file is touched.
    std::filesystem::create_directory(folder.path / "kept.txt.part");
    logged.clear();
    EXPECT_FALSE(writeFile(path, "new"));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(logged.size(), 1U);
    // Folders missing on the way to the file are not created.
    EXPECT_FALSE(writeFile(folder.path / "no" / "such" / "folder.txt", "new"));
    std::filesystem::remove(folder.path / "kept.txt.part");

    EXPECT_EQ(readFile(folder.path / "absent.txt"), "");
    EXPECT_EQ(readFile(folder.path), "") << "a folder";
    // The length is explicit because the text starts with a zero byte: that byte, six letters and
    // the line break make 8.
    ASSERT_TRUE(writeFile(path, std::string_view("\0binary\n", 8)));
    EXPECT_EQ(readFile(path), std::string_view("\0binary\n", 8));
    ASSERT_TRUE(writeFile(path, ""));
    EXPECT_EQ(readFile(path), "");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeKeepsNothingAndWritesNowhereElse)
{
    // Built in the test's body, with the listener already in place, so its one complaint is
    // counted.
    const Files nowhere(folder.path, "");
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_FALSE(writeFile(nowhere.writablePath("settings.json"), "{}"));
    // A bare name would resolve against the working directory, where a lost folder must not send
    // the file.
    EXPECT_FALSE(std::filesystem::exists("settings.json"));
}

// Every path reads as nothing where the value is absent or of another type, and nothing throws.
TEST(Json, APathNeedsOneCheckAtItsEnd)
{
    const Json document = Json::parse(R"({"games": [{"icon": "pie.png", "size": 3.5}, 7], "n": null})");
    EXPECT_EQ(document["games"][0]["icon"].string(), "pie.png");
    EXPECT_EQ(document["games"][0]["size"].number(), 3.5F);
    EXPECT_EQ(document["games"].size(), 2U);
    EXPECT_EQ(document["games"].elements().size(), 2U);
    EXPECT_EQ(document["games"][1].number(), 7);
    EXPECT_TRUE(document["games"].isArray());
    // In turn: an index past the end, a member of a number, a member of null, an element of a
    // string, and a path whose first step is already absent.
    for (const Json& nothing : {document["games"][2], document["games"][1]["icon"], document["n"]["x"],
                                document["games"][0]["icon"][0], document["absent"]["deeper"][3]}) {
        EXPECT_FALSE(nothing.string());
        EXPECT_FALSE(nothing.number());
        EXPECT_EQ(nothing.size(), 0U);
    }
    EXPECT_FALSE(document["games"][0]["icon"].number());
    EXPECT_FALSE(document["games"][0]["size"].string());
    // A null in the document exists, unlike a member that is not there, although neither has a
    // string or a number.
    EXPECT_TRUE(document["n"].exists());
}

TEST(Json, AnythingButJsonGivesAValueThatDoesNotExist)
{
    // A parser that recursed without a limit could exhaust the stack on 100000 nested lists. These
    // must be refused, while the 60 levels below still parse.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string_view text :
         {std::string_view(""), std::string_view("{"), std::string_view("[1,]"), std::string_view("nul"),
          std::string_view("\"\xff\""), std::string_view(deep), std::string_view("[1e400]")})
        EXPECT_FALSE(Json::parse(text).exists()) << text.substr(0, 20);
    EXPECT_TRUE(Json::parse(std::string(60, '[') + std::string(60, ']')).exists());
}

// Numbers that a float cannot hold read as nothing, so that no caller converts an infinity.
TEST(Json, NumbersReadAsFloatsWhereTheyFit)
{
    struct Case
    {
        std::string_view text;
        std::optional<float> number;
    };
    // Values too small for a float become 0, and 18446744073709551615 is rounded to the nearest
    // float. 1e300 and -1e39 fit a double but exceed a float's largest value, about 3.4e38, so the
    // document exists while its number reads as nothing.
    const Case cases[] = {
        {"[0.00000000000000000000000000000000000000000000000001e-2147483639]", 0.0F},
        {"[1e-60]", 0.0F},
        {"[-2.5e3]", -2500.0F},
        {"[18446744073709551615]", 18446744073709551615.0F},
        {"[1e300]", std::nullopt},
        {"[-1e39]", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        const Json document = Json::parse(text);
        ASSERT_TRUE(document.exists()) << text;
        EXPECT_EQ(document[0].number(), number) << text;
    }
}

} // namespace
} // namespace test
