#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/registry/RegistryFiles.h"
#include "platform/registry/RegistryFormat.h"
#include "support/BoundedChild.h"

using namespace platform;

namespace {

RegistryBytes bytes(std::string_view text) { return RegistryBytes(text.begin(), text.end()); }

TEST(RegistryPath, OnlyWellFormedPathsNameKeys) {
  struct Case {
    const char* path;
    size_t names;  // 0: not a key path
  };
  const Case cases[] = {
      {"Software\\Dorvak", 2}, {"Software\\Dorvak\\TheVyx", 3}, {"a", 1},
      {"", 0}, {"Software\\", 0}, {"\\Software", 0}, {"a\\\\b", 0},
      {"Software\\..", 0}, {".", 0}, {"a/b", 0}, {"..\\x", 0},
  };
  for (const Case& c : cases) {
    auto names = SplitRegistryPath(c.path);
    EXPECT_EQ(names ? names->size() : 0u, c.names) << '"' << c.path << '"';
  }
  EXPECT_TRUE(SplitRegistryPath(std::string(255, 'k')).has_value());
  EXPECT_FALSE(SplitRegistryPath(std::string(256, 'k')).has_value());
  EXPECT_FALSE(SplitRegistryPath(std::string("a\0b", 3)).has_value());
}

TEST(RegistryFormat, AnyNameAndAnyBytesSurviveAWriteAndARead) {
  RegistryValues values;
  values.set("Audio Format A", bytes(std::string("\x01\x00\xff\n=%", 6)));
  values.set("", bytes("unnamed"));
  values.set(std::string("=%\r\n\x7f\xe9 name", 10), {});
  RegistryValues back = RegistryValues::parse(values.serialize());
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(*back.find("audio format a"), bytes(std::string("\x01\x00\xff\n=%", 6)));
  EXPECT_EQ(*back.find(""), bytes("unnamed"));
  ASSERT_NE(back.find(std::string("=%\r\n\x7f\xe9 NAME", 10)), nullptr);
  EXPECT_TRUE(back.find(std::string("=%\r\n\x7f\xe9 name", 10))->empty());
}

TEST(RegistryFormat, ReadingSkipsWhatDoesNotParseAndKeepsTheRest) {
  std::string text =
      "vyx-registry 1\r\n"
      "good=0a0B\r\n"
      "no equals sign\n"
      "odd=abc\n"
      "nothex=zz\n"
      "bad%escape=00\n"
      "cut%4=00\n"
      "has space=00\n"
      "%41%3D=ff\n"
      "good=0c\n"  // a later line of the same name wins
      "last=01";   // no final line end
  RegistryValues values = RegistryValues::parse(text);
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(*values.find("good"), (RegistryBytes{0x0c}));
  EXPECT_EQ(*values.find("A="), (RegistryBytes{0xff}));
  EXPECT_EQ(*values.find("last"), (RegistryBytes{0x01}));
  EXPECT_EQ(RegistryValues::parse("good=00\n").size(), 0u) << "no header, no values";
  EXPECT_EQ(RegistryValues::parse("").size(), 0u);
}

// The real backend in a temporary configuration folder.
class FileRegistry : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyx-reg-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (old_)
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder_);
  }
  std::string keyFolder(const std::string& rel) const { return folder_ + "/vyx/" + rel; }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  std::string folder_;
  std::optional<std::string> old_;
};

TEST_F(FileRegistry, KeysAreFoldersFoundRegardlessOfCase) {
  EXPECT_EQ(RegistryFolder(), folder_ + "/vyx");
  RegistryBackend& reg = FileRegistryBackend();
  EXPECT_EQ(reg.openKey("Software\\Dorvak"), nullptr);
  auto key = reg.createKey("Software\\Dorvak\\TheVyx");
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->writeValue("Audio Format A", RegistryBytes{1, 2, 3}));
  ASSERT_TRUE(std::filesystem::is_regular_file(keyFolder("Software/Dorvak/TheVyx/.values")));

  auto again = reg.createKey("SOFTWARE\\dorvak\\thevyx");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->readValue("audio format a"), (RegistryBytes{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists(keyFolder("SOFTWARE"))) << "no second spelling created";
  EXPECT_EQ(reg.openKey("Software\\.values"), nullptr);
  EXPECT_EQ(reg.createKey("Software\\.VALUES"), nullptr) << "the values file is no key";
}

TEST_F(FileRegistry, WritesReplaceTheFileWholeAndLeaveNoTemporaryFiles) {
  auto key = FileRegistryBackend().createKey("Software\\Dorvak");
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->writeValue("a", RegistryBytes{1}));
  ASSERT_TRUE(key->writeValue("b", RegistryBytes{2}));
  EXPECT_EQ(read(keyFolder("Software/Dorvak/.values")), "vyx-registry 1\na=01\nb=02\n");
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(keyFolder("Software/Dorvak"))) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

TEST_F(FileRegistry, AValuesFileThatCannotBeReadIsNotOverwritten) {
  auto key = FileRegistryBackend().createKey("Software\\Dorvak");
  ASSERT_NE(key, nullptr);
  // A folder where the values file should be: unreadable as a file.
  std::filesystem::create_directory(keyFolder("Software/Dorvak/.values"));
  EXPECT_FALSE(key->writeValue("a", RegistryBytes{1}));
  EXPECT_EQ(key->readValue("a"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(keyFolder("Software/Dorvak/.values")));
}

// Only a regular file is read as a key's values: a FIFO (which an open for reading would wait on
// for ever), a folder or a device in its place is skipped, the key reads as empty and is not
// written, and each skip is said on standard error with the file's name.
TEST_F(FileRegistry, OnlyARegularValuesFileIsReadAndASkippedOneIsSaidSo) {
  struct Case {
    const char* what;
    const char* key;  // below Software
    void (*place)(const std::string& path);
  };
  const Case cases[] = {
      {"a FIFO", "Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", "Folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a link to a device", "Device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
  };
  for (const Case& c : cases) {
    const std::string key = std::string("Software\\") + c.key;
    ASSERT_NE(FileRegistryBackend().createKey(key), nullptr) << c.what;
    const std::string values = keyFolder(std::string("Software/") + c.key + "/.values");
    c.place(values);
    // In another thread, so that a read that waits fails the test instead of hanging it.
    auto read = std::async(std::launch::async, [&] {
      testing::internal::CaptureStderr();
      auto opened = FileRegistryBackend().openKey(key);
      const bool empty = opened && !opened->readValue("a") && opened->valueNames().empty();
      const bool written = opened && opened->writeValue("a", RegistryBytes{1});
      return std::make_tuple(empty, written, testing::internal::GetCapturedStderr());
    });
    if (read.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      // Lets the waiting open go, so that the failure is reported rather than hung on.
      const int fd = ::open(values.c_str(), O_WRONLY);
      if (fd >= 0) ::close(fd);
      ADD_FAILURE() << c.what << ": the read waited";
      read.wait();
      continue;
    }
    const auto [empty, written, said] = read.get();
    EXPECT_TRUE(empty) << c.what;
    EXPECT_FALSE(written) << c.what;
    EXPECT_NE(said.find("vyx: registry values in " + values + " skipped: not a regular file"),
              std::string::npos)
        << c.what << ": " << said;
  }
}

// A values file of 100,000 values whose names differ only in their last digits: opening the key
// and reading one value costs one pass over the file, not a search of every value before each
// value it reads (which took minutes here).
TEST_F(FileRegistry, AKeyOfManyValuesReadsInBoundedTimeAndMemory) {
  constexpr int kValues = 100000;
  const std::string prefix = "value_of_a_long_name_" + std::string(80, 'v') + "_";
  auto name = [&](int i) {
    std::string digits = std::to_string(i);
    return prefix + std::string(6 - digits.size(), '0') + digits;
  };
  std::string text = std::string(RegistryValues::kHeader) + "\n";
  for (int i = 0; i < kValues; ++i) text += name(i) + "=01\n";
  ASSERT_NE(FileRegistryBackend().createKey("Software\\Many"), nullptr);
  std::ofstream(keyFolder("Software/Many/.values"), std::ios::binary) << text;

  const auto outcome = testing_support::RunBounded({30, 1024}, [&] {
    auto key = FileRegistryBackend().openKey("SOFTWARE\\many");
    std::string upper = name(kValues - 1);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key && key->readValue(upper) == RegistryBytes{1} &&
           key->valueNames().size() == size_t(kValues);
  });
  EXPECT_TRUE(outcome.passed) << outcome.what;
}

TEST_F(FileRegistry, ARelativeConfigHomeIsIgnored) {
  setenv("XDG_CONFIG_HOME", "relative/dir", 1);
  std::optional<std::string> home;
  if (const char* h = std::getenv("HOME")) home = h;
  setenv("HOME", folder_.c_str(), 1);
  EXPECT_EQ(RegistryFolder(), folder_ + "/.config/vyx");
  if (home)
    setenv("HOME", home->c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
