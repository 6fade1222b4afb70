/*
 * Checks where the game's data folder is placed and how an unusable folder is explained. The first
 * test sets the environment variables for each case through a scoped guard, then compares the
 * default folder with the paths that the save store and the publisher SDK build on it. The second
 * runs the folder check on real paths, where an empty answer means usable and other text gives the
 * reason.
 */
#include "platform/packages/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// Sets (or with nullopt unsets) an environment variable for the length of a scope.
class ScopedEnv {
 public:
  // The old value is copied before Apply changes the variable. The name is kept as a bare pointer,
  // so it must outlive the guard, as a string literal does.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  // If the variable was unset before, old_ is still nullopt and Apply unsets it again.
  ~ScopedEnv() { Apply(old_); }

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  // nullopt means the variable is unset and "" means it is set but empty; both fall through to
  // HOME.
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::filesystem::path expected;
  };
  const std::vector<Case> cases = {
      {"/data/xdg", "/home/p", "/data/xdg/clackworks"},
      {std::nullopt, "/home/p", "/home/p/.local/share/clackworks"},
      {"", "/home/p", "/home/p/.local/share/clackworks"},
      {"relative/dir", "/home/p", "/home/p/.local/share/clackworks"},  // relative values are ignored
      {std::nullopt, std::nullopt, "clackworks-data"},
  };
  // The guards are local to the loop body, so each case starts from the original environment.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(), c.expected);
    // Both writers share it.
    EXPECT_EQ(SaveStore().FilePath(), c.expected / "save.json");
    EXPECT_EQ(PublisherSdk().FilePath(), c.expected / "analytics.jsonl");
  }
}

TEST(DataFolder, AFolderTheGameCannotWriteInIsNamedWithTheReason) {
  testing_support::TempFolder temp;
  // The temporary stream closes at the end of the statement, so the file exists before the cases
  // run.
  std::ofstream(temp.Path() / "a-file") << "x";
  struct Case {
    std::filesystem::path folder;
    std::string problemStart;  // "" when the folder is usable
  };
  const Case cases[] = {
      {temp.Path(), ""},
      {temp.Path() / "new" / "deeper", ""},  // made
      {temp.Path() / "a-file", "it is not a folder"},
      {temp.Path() / "a-file" / "below", "cannot create it ("},
      {"/proc", "cannot write in it ("},  // even for root
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string problem = DataFolderProblem(c.folder);
    // Only the start is compared, since the text after the bracket comes from the system. An empty
    // problemStart matches anything here, so the next check is what makes a usable folder give no
    // text.
    EXPECT_EQ(problem.substr(0, c.problemStart.size()), c.problemStart);
    EXPECT_EQ(problem.empty(), c.problemStart.empty()) << problem;
  }
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "new" / "deeper"));
  EXPECT_EQ(temp.Names(), (std::vector<std::string>{"a-file", "new"}));  // no test file left behind
}

}  // namespace
}  // namespace platform
