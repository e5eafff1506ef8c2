// The rooms of src/ stand on floors, and an include only ever reaches down: the engine knows nothing
// of the game, the generators nothing of the game or its content, the game's rooms nothing of the
// scenes or the program. A new arrow sideways or up fails here with the file and the line; a room
// that may rightly sit higher moves up a floor in the table below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each room of src/ (a folder, or platform's SDL backends) and its floor.
const std::map<std::string, int> kFloors = {
    {"platform", 0},                                    // the engine
    {"platform/sdl", 1}, {"gen", 1},     {"state", 1},  // backends, generators, statics
    {"play", 2},         {"shop", 2},    {"menus", 2},  // the game's rooms
    {"round", 3},        {"enemies", 4},                //
    {"content", 5},                                     // scenes, the game's art and sound
    {"app", 6},                                         // the program
};

// The room a path under src/ belongs to ("platform/sdl/X.h" -> "platform/sdl", "content/art/X.h" -> "content").
std::string RoomOf(const std::string& path) {
  if (path.rfind("platform/sdl/", 0) == 0) return "platform/sdl";
  return path.substr(0, path.find('/'));
}

TEST(IncludeFloors, EveryIncludeReachesItsOwnRoomOrAFloorBelow) {
  const fs::path src = fs::path(ARENA_SOURCE_DIR) / "src";
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  int files = 0, arrows = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = entry.path().lexically_relative(src).generic_string();
    const std::string room = RoomOf(file);
    ASSERT_TRUE(kFloors.count(room)) << file << ": the room " << room << " has no floor in the table";
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = RoomOf(m[1].str());
      if (target == room || !fs::exists(src / m[1].str())) continue;  // its own room, or not ours
      ++arrows;
      ASSERT_TRUE(kFloors.count(target)) << file << ":" << n << " includes " << m[1] << " from an unknown room";
      EXPECT_LT(kFloors.at(target), kFloors.at(room))
          << file << ":" << n << " (" << room << ", floor " << kFloors.at(room) << ") includes " << m[1] << " ("
          << target << ", floor " << kFloors.at(target) << ")";
    }
  }
  // The walk saw the tree: its files and the arrows between rooms.
  EXPECT_GT(files, 200);
  EXPECT_GT(arrows, 200);
}

}  // namespace
