/*
 * Feeds broken JSON to the loaders of layouts, skeletons and atlases and expects an error that
 * names both the file and the fault. Each test hands expectRefused its own faults and a function
 * that loads a file by name, and the faults common to any JSON are added there.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/ui.h"
#include "support/Fixtures.h"

namespace support {
namespace {

struct Fault {
    std::string text;
    std::string message;
};

class MalformedJsonTest : public EngineFixture {
protected:
    /// Tries the faults given, and those that any JSON file can have.
    void expectRefused(std::vector<Fault> faults, const std::function<void(const std::string&)>& load) {
        // The last text nests 200000 lists, enough to overflow the stack of a recursive parser
        // that sets no limit to depth.
        faults.insert(faults.end(), {{"", "line 1"},
                                     {"{\n\"a\": [1,", "line 2"},
                                     {"[]", "expected an object"},
                                     {R"({"surprise": 1})", "unknown member \"surprise\""},
                                     {std::string(200000, '[') + std::string(200000, ']'), "nested too deeply"}});
        for (int index = 0; const Fault& fault : faults) {
            const std::string file = fmt::format("file{}", index++);
            assets.write(file, fault.text);
            EXPECT_THAT([&] { load(file); }, testing::AllOf(throwsDataError(file), throwsDataError(fault.message)));
        }
        // No file of this name was written: a missing file must be reported by name as well.
        EXPECT_THAT([&] { load("absent"); }, throwsDataError("absent"));
    }
};

TEST_F(MalformedJsonTest, Layouts) {
    // Positions in the messages count from 0, so the fault in the second child is at children[1].
    expectRefused({{R"({"children": [{}, {"pos": [1]}]})", "children[1].pos: expected a list of 2"},
                   {R"({"children": [{"type": "slider"}]})", "\"slider\" is none of"},
                   {R"({"children": [{"type": "list"}]})", "\"size\" is missing"},
                   {R"({"children": [{"picture": "a.png"}]})", "unknown member \"picture\""},
                   {R"({"tag": 1.5})", "tag: expected an integer"},
                   {R"({"color": "#12345g"})", "expected a colour"},
                   {R"({"rotation": 1e300})", "expected a number from"}},
                  [](const std::string& file) { create<Layout>(file); });
}

TEST_F(MalformedJsonTest, Skeletons) {
    assets.write("empty.atlas", R"({"pages": []})");
    // The outer object stays open, so that each case can add its members and close it.
    const std::string root = R"({"bones": [{"name": "root"}], )";
    const auto animated = [&](const std::string& animation) {
        return root + R"("animations": {"a": )" + animation + "}}";
    };
    // A bone is not yet known while its own entry is read, so one that names itself as its parent
    // is refused.
    expectRefused(
        {{R"({"bones": [{"name": "a", "parent": "a"}]})", "unknown bone \"a\""},
         {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "is taken"},
         {root + R"("slots": [{"name": "s", "bone": "root", "attachment": "wing"}]})", "\"wing\" is in no skin"},
         {animated(R"({"slots": {"s": {}}})"), "unknown slot \"s\""},
         {animated(R"({"bones": {"root": {"move": [[0, 1]]}}})"), "move[0]: expected a list of 3"},
         {animated(R"({"bones": {"root": {"turn": [[1, 0], [0, 0]]}}})"), "out of order"},
         {animated(R"({"repeat": 0})"), "repeat: expected a number from 1"}},
        [](const std::string& file) { loadSkeleton(file, "empty.atlas"); });
}

TEST_F(MalformedJsonTest, Atlases) {
    // This skeleton is valid though it has no bones, and the page's picture exists, so the missing
    // origin is the only fault.
    assets.write("bare.json", R"({"bones": []})");
    writePicture("page.png", Size{4, 4});
    expectRefused(
        {{R"({"pages": [{"file": "page.png", "regions": {"a": {"rect": [0, 0, 4, 4]}}}]})", "\"origin\" is missing"}},
        [](const std::string& file) { loadSkeleton("bare.json", file); });
}

} // namespace
} // namespace support
