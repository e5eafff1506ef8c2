// scripts/format.sh on a small git tree with the project's .clang-format: --check names the tracked
// files that differ and fails, formatting rewrites them (the guarded tables, untracked files and a
// tracked file deleted from the folder left as they are) after which the check passes and a second run changes nothing, and a missing,
// failing or other-version clang-format is an error, never a pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using program::ReadAll;
using program::TempDir;

struct Result {
  int status;
  std::string out, err;
};

class FormatScript : public ::testing::Test {
 protected:
  // Order matters: the samples must exist before `git add`, and gone.h may be removed only
  // afterwards, or git would never list it. Staging is enough to make a file tracked, so no commit
  // is made.
  void SetUp() override {
    if (std::system("command -v clang-format >/dev/null 2>&1 && command -v git >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "clang-format or git is not installed (scripts/setup.sh --lint)";
    const fs::path source = ARENA_SOURCE_DIR;
    fs::create_directories(dir_ / "scripts");
    fs::create_directories(dir_ / "src");
    fs::copy_file(source / "scripts/format.sh", dir_ / "scripts/format.sh");
    fs::copy_file(source / ".clang-format", dir_ / ".clang-format");
    Write("src/messy.cpp", kMessy);
    Write("src/tidy.h", kTidy);
    Write("src/table.h", kTable);
    // Same text as messy.cpp but left out of `git add`, so a run that reached beyond the tracked
    // files would visibly rewrite it.
    Write("src/untracked.cpp", kMessy);
    Write("src/gone.h", kMessy);
    ASSERT_EQ(
        Shell("git init -q . && git add .clang-format scripts src/messy.cpp src/tidy.h src/table.h src/gone.h").status,
        0);
    fs::remove(dir_ / "src/gone.h");  // deleted, not yet staged: still listed by git, nothing to format
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // following command reads it.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
  std::string Read(const std::string& name) const { return ReadAll(dir_ / name); }

  // Runs `command` in the tree with bash; its output and errors kept apart.
  Result Shell(const std::string& command) const {
    const std::string out = (dir_ / "out.txt").string(), err = (dir_ / "err.txt").string();
    // The command is wrapped in single quotes, so it must not contain one itself.
    const std::string cmd = "cd '" + (dir_ / "").string() + "' && bash -c '" + command + "' >" + out + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    // A process that did not exit normally gives -1, which matches none of the statuses the tests
    // expect. Both outputs are read at once because the next call overwrites the two files;
    // earlier results stay usable.
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadAll(out), ReadAll(err)};
  }

  // A stand-in for clang-format that answers --version with `version` and fails on everything else.
  void FakeClangFormat(const std::string& name, const std::string& version) const {
    Write(name, "#!/bin/sh\nif [ \"$1\" = --version ]; then echo \"" + version +
                    "\"; exit 0; fi\necho \"cannot format\" >&2\nexit 1\n");
    fs::permissions(dir_ / name, fs::perms::owner_all);
  }

  static constexpr const char* kMessy =
      "#include <vector>\n#include <sys/stat.h>\n#include \"src/tidy.h\"\n#include <unistd.h>\n"
      "int  Pick(int a){int x;\n  if (a) x = 1; else x = 2;\nreturn x;}\n";
  static constexpr const char* kMessyFormatted =
      "#include <sys/stat.h>\n#include <unistd.h>\n\n#include <vector>\n\n#include \"src/tidy.h\"\n"
      "int Pick(int a) {\n  int x;\n  if (a) x = 1;\n  else x = 2;\n  return x;\n}\n";
  static constexpr const char* kTidy = "#pragma once\n\ninline int Twice(int x) { return 2 * x; }\n";
  // The uneven spacing between the off and on marks must survive; only the last line may change.
  // That gives the "1 lines would go, 1 would come" expected of --check.
  static constexpr const char* kTable =
      "#pragma once\n\n// clang-format off\n#define ROWS(X)      \\\n  X(first,  1)      \\\n"
      "  X(second, 22)\n// clang-format on\nint  Spaced ;\n";
  static constexpr const char* kTableFormatted =
      "#pragma once\n\n// clang-format off\n#define ROWS(X)      \\\n  X(first,  1)      \\\n"
      "  X(second, 22)\n// clang-format on\nint Spaced;\n";

  TempDir dir_;
};

TEST_F(FormatScript, CheckNamesTheFilesThatDifferFormattingMendsThemAndChangesNothingTheSecondTime) {
  const Result before = Shell("scripts/format.sh --check");
  EXPECT_EQ(before.status, 1) << before.err;
  EXPECT_NE(before.out.find("src/messy.cpp: "), std::string::npos) << before.out;
  EXPECT_NE(before.out.find("src/table.h: 1 lines would go, 1 would come"), std::string::npos) << before.out;
  EXPECT_EQ(before.out.find("tidy.h"), std::string::npos) << before.out;
  EXPECT_EQ(before.out.find("untracked"), std::string::npos) << before.out;
  // Git lists four C++ files, but the deleted gone.h is not counted. Of the remaining three,
  // messy.cpp and table.h differ and tidy.h does not.
  EXPECT_NE(before.out.find("format: 2 of 3 tracked C++ files differ"), std::string::npos) << before.out;
  EXPECT_EQ(Read("src/messy.cpp"), kMessy) << "--check changed a file";

  const Result diff = Shell("scripts/format.sh --diff");
  EXPECT_EQ(diff.status, 1);
  EXPECT_NE(diff.out.find("+int Spaced;"), std::string::npos) << diff.out;

  const Result formatted = Shell("scripts/format.sh");
  ASSERT_EQ(formatted.status, 0) << formatted.err;
  EXPECT_EQ(Read("src/messy.cpp"), kMessyFormatted);
  EXPECT_EQ(Read("src/table.h"), kTableFormatted);
  EXPECT_EQ(Read("src/tidy.h"), kTidy);
  EXPECT_EQ(Read("src/untracked.cpp"), kMessy);

  const Result after = Shell("scripts/format.sh --check");
  EXPECT_EQ(after.status, 0) << after.out << after.err;
  EXPECT_NE(after.out.find("all 3 tracked C++ files follow .clang-format"), std::string::npos) << after.out;
  // A second run over formatted files must leave the same bytes, or --check and formatting could
  // never settle.
  ASSERT_EQ(Shell("scripts/format.sh").status, 0);
  EXPECT_EQ(Read("src/messy.cpp"), kMessyFormatted);
  EXPECT_EQ(Read("src/table.h"), kTableFormatted);
}

TEST_F(FormatScript, AMissingFailingOrOtherVersionClangFormatIsAnErrorNotAPass) {
  // Reports a 14 version, so it gets past the version check and fails only when asked to format;
  // the newer one is turned away by its version alone.
  FakeClangFormat("failing", "Debian clang-format version 14.0.6");
  FakeClangFormat("newer", "Debian clang-format version 19.1.7");
  const struct {
    const char* tool;
    const char* says;
  } cases[] = {
      {"./failing", "clang-format failed on src/"},
      {"./newer", "cannot check the style kept with clang-format 14"},
      {"./not-there", "is not installed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    const Result r = Shell(std::string("CLANG_FORMAT=") + c.tool + " scripts/format.sh --check");
    // Must be 2 and not 1, so that a caller can tell an unusable tool from files that differ.
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(Read("src/messy.cpp"), kMessy);
}

}  // namespace
