// Where saved progress goes without --prefs: the per-user folder the environment names, the
// account's home when HOME is unset or empty, and otherwise a file in the folder the game was
// started from, which the log and the menu then name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/Program.h"
#include "app/PrefsPlace.h"
#include "platform/PrefsStore.h"

namespace {

// One environment and the place it must lead to. Unset and empty are kept apart because they give
// different reasons in the result.
struct PlaceCase {
  const char* name;
  const char* xdg;  // "" stands for "" and nullptr for unset; "<tmp>" is replaced by the folder
  const char* home;
  const char* account;
  const char* path;  // expected, below the folder
  bool perUser;
  const char* why;  // a part of the reason, or "" for none
};
// GoogleTest finds this by its name and argument type and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// The account's home is used when HOME is unset or empty. When HOME is set but unusable, as in
// HomeIsAFile, the started-from folder is used even though an account home is given. A reason can
// also come with a per-user place: RelativeDataHome skips the bad value, says so, and still lands
// under HOME.
const PlaceCase kPlaces[] = {
    {"DataHome", "<tmp>/data", "<tmp>/home", "<tmp>/account", "/data/ArenaWorks/Arena/prefs.txt", true, ""},
    {"RelativeDataHome", "data", "<tmp>/home", nullptr, "/home/.local/share/ArenaWorks/Arena/prefs.txt", true,
     "XDG_DATA_HOME is not an absolute path"},
    {"NoHome", nullptr, nullptr, "<tmp>/account", "/account/.local/share/ArenaWorks/Arena/prefs.txt", true,
     "HOME is not set"},
    {"EmptyHome", "", "", "<tmp>/account", "/account/.local/share/ArenaWorks/Arena/prefs.txt", true, "HOME is empty"},
    {"HomeIsAFile", nullptr, "<tmp>/file", "<tmp>/account", "/cwd/arena-prefs.txt", false, "is not a directory"},
    {"RelativeHome", nullptr, "home", "<tmp>/account", "/cwd/arena-prefs.txt", false, "HOME is not an absolute path"},
    {"NoHomeAtAll", nullptr, nullptr, nullptr, "/cwd/arena-prefs.txt", false, "HOME is not set"},
};

class PrefsPlaceTest : public ::testing::TestWithParam<PlaceCase> {
 protected:
  // Six characters are cut, the mark and its slash, because the folder's path already ends in a
  // slash: "<tmp>/data" becomes the folder plus "data". A path must therefore follow the mark.
  // Values without it, such as "data", pass unchanged and stay relative.
  std::string Expand(const char* v) const {
    std::string s = v;
    if (s.rfind("<tmp>", 0) == 0) s = (dir_ / "").string() + s.substr(6);
    return s;
  }
  // GoogleTest builds a new fixture for each row, so folders made for one case can't help the
  // next.
  program::TempDir dir_;
};

}  // namespace

TEST_P(PrefsPlaceTest, ProgressGoesToThePerUserFolderOrSaysWhereElse) {
  const PlaceCase& c = GetParam();
  std::ofstream((dir_ / "file").string()) << "not a folder";
  std::filesystem::create_directory(dir_ / "cwd");
  const std::string xdg = c.xdg ? Expand(c.xdg) : "", home = c.home ? Expand(c.home) : "",
                    account = c.account ? Expand(c.account) : "";
  // Null has to be passed on as null: the expanded strings are empty for unset values too, and
  // would turn "not set" into "is empty".
  const PrefsPlace p = FindPrefsPlace(c.xdg ? xdg.c_str() : nullptr, c.home ? home.c_str() : nullptr,
                                      c.account ? account.c_str() : nullptr, (dir_ / "cwd").string());
  EXPECT_EQ(p.path, (dir_ / "").string() + std::string(c.path).substr(1));
  EXPECT_EQ(p.perUser, c.perUser);
  // Searching for an empty text would match any reason, so rows that expect none compare the whole
  // string instead.
  if (*c.why) {
    EXPECT_NE(p.why.find(c.why), std::string::npos) << p.why;
  } else {
    EXPECT_EQ(p.why, "");
  }
  if (p.perUser) {
    // The test itself creates only "file" and "cwd", so a per-user folder found here was made by
    // the call.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(p.path).parent_path()));
  }
}

// These become part of the test names, so a row's name must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, PrefsPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsPlaceProgram, AHomeThatIsAFileIsNamedInTheLogAndOnTheMenu) {
  program::TempDir dir;
  std::ofstream((dir / "file").string()) << "not a folder";
  std::filesystem::create_directory(dir / "cwd");
  std::ofstream((dir / "input.txt").string()) << "0.2 click FirstControllsFunction\n";
  // XDG_DATA_HOME is removed so that the setting of whoever runs the tests can't decide the place,
  // and the game starts inside "cwd" because that is where the fallback file belongs.
  auto run = [&](const std::string& home) {
    const std::string cmd = "cd " + (dir / "cwd").string() + " && env -u XDG_DATA_HOME HOME=" + home + " " +
                            ARENA_BINARY + " --headless --scene \"Start Scene\" --frames 60 --input " +
                            (dir / "input.txt").string() + " --dump-state " + (dir / "menu.json").string() + " 2>" +
                            (dir / "err.txt").string();
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return program::ReadAll(dir / "menu.json");
  };
  const std::string saved = (dir / "cwd/arena-prefs.txt").string();
  const std::string menu = run((dir / "file").string());
  EXPECT_NE(program::Field(menu, "texts", "SaveNotice").find("Progress is saved in " + saved), std::string::npos)
      << program::Field(menu, "texts", "SaveNotice");
  EXPECT_NE(program::ReadAll(dir / "err.txt").find("no per-user folder"), std::string::npos)
      << program::ReadAll(dir / "err.txt");
  EXPECT_TRUE(std::filesystem::exists(saved)) << "the choice of controls was saved there";

  // A home that can be used: no line on the menu.
  std::filesystem::create_directory(dir / "home");
  const std::string fine = run((dir / "home").string());
  // Field gives this text when the entry is absent, so the notice is missing altogether and not
  // merely empty.
  EXPECT_EQ(program::Field(fine, "texts", "SaveNotice"), "<no texts.SaveNotice>");
  EXPECT_TRUE(std::filesystem::exists(dir / "home/.local/share/ArenaWorks/Arena/prefs.txt"));
}

TEST(PrefsPlaceProgram, ASecondCopyOfTheGameSaysOnTheMenuThatItSavesNothing) {
  program::TempDir dir;
  const std::string prefs = (dir / "prefs.txt").string();
  // This store stays open in the test's own process until the test ends, so the file is still held
  // while the game runs.
  PrefsStore first;  // the copy that is running already
  first.Open(prefs);
  first.SetInt("firstInstallSave", 1);
  first.Flush();
  const program::RunResult r = program::Run("--headless --scene \"Start Scene\" --frames 2 --prefs " + prefs +
                                                " --dump-state " + (dir / "menu.json").string(),
                                            dir);
  // Not being able to save doesn't stop the game: it runs and exits normally, and gives the reason
  // on the menu and in the log.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(program::Field(program::ReadAll(dir / "menu.json"), "texts", "SaveNotice"),
            "\"Progress is not saved here: another running copy of the game is using it\"");
  EXPECT_NE(r.err.find("in use by another running copy"), std::string::npos) << r.err;
}
