#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"
#include "support/BoundedChild.h"
#include "support/TempProgramFolder.h"

namespace {

using platform::DropProfileCache;
using platform::GetProfileString;
using platform::WriteProfileString;
using testing_support::TempProgramFolder;
using namespace std::string_literals;

// A test name from a case's description.
std::string caseName(std::string text) {
  for (char& ch : text)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return text;
}

const std::string kLong300(300, 'x');
const std::string kLong259(259, 'x');
const std::string kLong80(80, 'x');
const std::string kLong80Upper(80, 'X');

struct ReadCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file at all
  const char* section;
  std::string key;
  std::string defaultValue;
  std::string expected;
};

const ReadCase kReadCases[] = {
    {"plain", "[S]\r\nk=v\r\n", "S", "k", "d", "v"},
    {"value of 300 bytes cut to 259", "[S]\nk=" + kLong300 + "\n", "S", "k", "d", kLong259},
    {"default of 300 bytes cut to 259", "", "S", "k", kLong300, kLong259},
    {"double quotes stripped", "[S]\nk=\"a b\"\n", "S", "k", "d", "a b"},
    {"single quotes stripped", "[S]\nk='a b'\n", "S", "k", "d", "a b"},
    {"only one pair of quotes", "[S]\nk=\"\"a\"\"\n", "S", "k", "d", "\"a\""},
    {"unmatched quotes kept", "[S]\nk=\"a'\n", "S", "k", "d", "\"a'"},
    {"a lone quote kept", "[S]\nk=\"\n", "S", "k", "d", "\""},
    {"blanks inside quotes kept", "[S]\nk=  \"  a  \"  \n", "S", "k", "d", "  a  "},
    {"trimmed", "  [ S ]  \n \t k \t=  \t v w \t \n", "S", "k", "d", "v w"},
    {"stray CR trimmed", "[S]\r\nk=v\r\r\n", "S", "k", "d", "v"},
    {"section case-insensitive", "[CoMmOn]\nk=v\n", "common", "k", "d", "v"},
    {"key case-insensitive", "[S]\nSkinName=v\n", "S", "SKINNAME", "d", "v"},
    {"missing file", std::nullopt, "S", "k", "default", "default"},
    {"missing section", "[T]\nk=v\n", "S", "k", "default", "default"},
    {"missing key", "[S]\nj=v\n", "S", "k", "default", "default"},
    {"empty value is not the default", "[S]\nk=\n", "S", "k", "d", ""},
    {"'=' inside the value", "[S]\nk=a=b\n", "S", "k", "d", "a=b"},
    {"comment is no key", "[S]\n;k=v\n", "S", "k", "d", "d"},
    {"key before any section unreachable", "k=v\n[S]\n", "S", "k", "d", "d"},
    {"key of another section", "[S]\n[T]\nk=v\n", "S", "k", "d", "d"},
    {"first of duplicate keys", "[S]\nk=1\nK=2\n", "S", "k", "d", "1"},
    {"first of duplicate sections", "[S]\nk=1\n[s]\nk=2\nj=3\n", "S", "k", "d", "1"},
    {"LF file", "[A]\nx=1\n[S]\nk=v\n", "S", "k", "d", "v"},
    {"CRLF file", "[A]\r\nx=1\r\n[S]\r\nk=v\r\n", "S", "k", "d", "v"},
    {"last line without line end", "[S]\r\nk=v", "S", "k", "d", "v"},
    {"Windows-1251 bytes kept", "[S]\r\nk=\xCA\xE0\xED\xE0\xEB 1\r\n", "S", "k", "d",
     "\xCA\xE0\xED\xE0\xEB 1"},
    {"UTF-8 byte-order mark before the first section", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "d",
     "v"},
    {"lone CR ends a line", "[S]\rj=1\rk=v\r", "S", "k", "d", "v"},
    {"default loses its trailing blanks", std::nullopt, "", "name1", "default  \t", "default"},
    {"default keeps its leading blanks", "", "S", "k", "  d  ", "  d"},
    // [Канал] Имя, read as [КАНАЛ] ИМЯ; Ё and ї outside the run of the alphabet.
    {"Cyrillic section and key in the other case",
     "[\xCA\xE0\xED\xE0\xEB]\r\n\xC8\xEC\xFF=v\r\n", "\xCA\xC0\xCD\xC0\xCB", "\xC8\xCC\xDF",
     "d", "v"},
    {"Cyrillic letters beyond the alphabet's run", "[\xA8]\r\n\xBF=v\r\n", "\xB8", "\xAF", "d", "v"},
    {"names alike in their first 80 bytes", "[S]\n" + kLong80 + "a=1\n" + kLong80 + "b=2\n", "S",
     kLong80Upper + "B", "d", "2"},
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, ReturnsTheValueAsTheRulesSay) {
  const ReadCase& c = GetParam();
  TempProgramFolder folder;
  if (c.file) folder.write("p.ini", *c.file);
  EXPECT_EQ(GetProfileString(folder.file("p.ini"), c.section, c.key, c.defaultValue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return caseName(info.param.name); });

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file yet
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

const WriteCase kWriteCases[] = {
    {"new file", nullptr, "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"key rewritten in place, the rest kept byte for byte",
     "; top \xE0\xE1\r\n[S]\r\n junk line\r\nKey = old ; x\r\n;k=c\r\n\r\n[T]\r\nk=1\r\n",
     "s", "KEY", "new",
     "; top \xE0\xE1\r\n[S]\r\n junk line\r\nKey=new\r\n;k=c\r\n\r\n[T]\r\nk=1\r\n"},
    {"new key at the end of its section, before blank lines",
     "[S]\r\na=1\r\n\r\n\r\n[T]\r\nb=2\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n\r\n\r\n[T]\r\nb=2\r\n"},
    {"new key after a section's comment",
     "[S]\na=1\n; note\n[T]\n", "S", "k", "v", "[S]\na=1\n; note\nk=v\n[T]\n"},
    {"new key in an empty section", "[S]\n\n[T]\n", "S", "k", "v", "[S]\nk=v\n\n[T]\n"},
    {"new key after the last comment among blank lines",
     "[S]\n\n;c\r\n\n;d\n\n\n[T]\n", "S", "k", "v", "[S]\n\n;c\r\n\n;d\nk=v\n\n\n[T]\n"},
    {"new key before a later section of the same name", "[S]\na=1\n;c\n\n[s]\nb=2\n\n[S]\n",
     "S", "k", "v", "[S]\na=1\n;c\nk=v\n\n[s]\nb=2\n\n[S]\n"},
    {"hidden duplicate key left, the first rewritten", "[S]\na=1\na=2\n", "S", "a", "3",
     "[S]\na=3\na=2\n"},
    {"new key in the last section without line end", "[S]\r\na=1", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n"},
    {"new section at the end", "[S]\r\na=1\r\n", "T", "k", "v", "[S]\r\na=1\r\n[T]\r\nk=v\r\n"},
    {"new section after a last line without line end", "x", "T", "k", "v", "x\r\n[T]\r\nk=v\r\n"},
    {"LF file gets LF lines", "[S]\na=1\n", "T", "k", "v", "[S]\na=1\n[T]\nk=v\n"},
    {"mixed line ends kept per line", "[S]\r\na=1\nb=2\r\n", "S", "a", "3", "[S]\r\na=3\nb=2\r\n"},
    {"Windows-1251 value written as is", "[S]\r\n", "S", "k", "\xCF\xF0\xE8\xE2\xE5\xF2",
     "[S]\r\nk=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"},
    {"line break cuts the value", "", "S", "k", "a\r\n[X]\nb", "[S]\r\nk=a\r\n"},
    {"names are trimmed", "", " S ", " k ", " v ", "[S]\r\nk= v \r\n"},
    {"byte-order mark kept, its section found", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
     "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"CR-only file gets CR lines", "[S]\ra=1\r[T]\rb=2", "S", "k", "v",
     "[S]\ra=1\rk=v\r[T]\rb=2"},
    // A lone CR before the blank line's LF would read as one CRLF, and the blank line would go.
    {"a CR line added before a blank LF line keeps it", "[a]\rk=1\n\n[b]\r", "a", "new", "1",
     "[a]\rk=1\nnew=1\r\n\n[b]\r"},
    // [Канал] Имя, written as [КАНАЛ] ИМЯ.
    {"Cyrillic key rewritten in place in its own spelling",
     "[\xCA\xE0\xED\xE0\xEB]\r\n\xC8\xEC\xFF=1\r\n", "\xCA\xC0\xCD\xC0\xCB", "\xC8\xCC\xDF", "2",
     "[\xCA\xE0\xED\xE0\xEB]\r\n\xC8\xEC\xFF=2\r\n"},
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatTheRulesSay) {
  const WriteCase& c = GetParam();
  TempProgramFolder folder;
  if (c.before) folder.write("p.ini", c.before);
  EXPECT_TRUE(WriteProfileString(folder.file("p.ini"), c.section, c.key, c.value));
  EXPECT_EQ(folder.read("p.ini"), c.after);
  // The cache and a fresh parse of the file agree.
  std::string cached = GetProfileString(folder.file("p.ini"), c.section, c.key, "?");
  DropProfileCache();
  EXPECT_EQ(GetProfileString(folder.file("p.ini"), c.section, c.key, "?"), cached);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(ProfileWrite, KeysOfANewFileAreFoundAndGoToOneSection) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  EXPECT_TRUE(WriteProfileString(file, "S", "a", "1"));
  EXPECT_TRUE(WriteProfileString(file, "S", "b", "2"));
  EXPECT_TRUE(WriteProfileString(file, "S", "a", "3"));
  EXPECT_EQ(GetProfileString(file, "S", "a", "d"), "3");
  EXPECT_EQ(folder.read("p.ini"), "[S]\r\na=3\r\nb=2\r\n");
}

// Writes one after another on one document: added keys follow each other, a key added or
// rewritten earlier is rewritten in place, new sections go to the end in order; removing keys
// and sections takes the added ones with them.
TEST(ProfileWrite, ChangesOneAfterAnotherLandWhereEachAloneWould) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  folder.write("p.ini", "[S]\r\na=1\r\n\r\n[s]\r\nx=0\r\n[T]\r\nb=2");
  {
    platform::ProfileWriteBatch batch;
    for (auto [section, key, value] : {std::tuple{"S", "k", "1"}, {"U", "u", "1"}, {"S", "j", "2"},
                                       {"T", "c", "3"}, {"s", "K", "4"}, {"S", "A", "5"},
                                       {"u", "v", "6"}, {"V", "w", "7"}, {"t", "b", "8"}})
      EXPECT_TRUE(WriteProfileString(file, section, key, value));
  }
  EXPECT_EQ(folder.read("p.ini"),
            "[S]\r\na=5\r\nk=4\r\nj=2\r\n\r\n[s]\r\nx=0\r\n[T]\r\nb=8\r\nc=3\r\n"
            "[U]\r\nu=1\r\nv=6\r\n[V]\r\nw=7\r\n");
  {
    platform::ProfileWriteBatch batch;
    EXPECT_TRUE(WriteProfileString(file, "S", "n", "9"));
    EXPECT_TRUE(WriteProfileString(file, "V", "z", "9"));
    EXPECT_TRUE(platform::DeleteProfileKey(file, "S", "n"));
    EXPECT_TRUE(platform::DeleteProfileKey(file, "S", "a"));
    EXPECT_TRUE(platform::DeleteProfileSection(file, "U"));
    EXPECT_TRUE(platform::DeleteProfileSection(file, "S"));
    EXPECT_EQ(GetProfileString(file, "S", "x", "?"), "0") << "the hidden section shows";
  }
  EXPECT_EQ(folder.read("p.ini"), "[s]\r\nx=0\r\n[T]\r\nb=8\r\nc=3\r\n[V]\r\nw=7\r\nz=9\r\n");
}

// A value longer than a read returns stays as the user wrote it when a writer gives back what
// the read returned (the program did not change it); any other value replaces it.
TEST(ProfileWrite, ALongerValueWrittenBackAsReadStaysWhole) {
  const std::string whole = "/home/u/" + std::string(280, 'p') + "/teletext";
  const std::string read = whole.substr(0, platform::kProfileValueMax);
  struct Case {
    const char* name;
    std::string stored;  // as the file holds it after "k="
    std::function<bool(const std::string& file)> write;
    std::optional<std::string> written;  // nullopt: the line stays as it was
  };
  const Case cases[] = {
      {"written back", whole, [&](auto& f) { return WriteProfileString(f, "S", "k", read); },
       std::nullopt},
      {"written back where it still reads so", whole,
       [&](auto& f) {
         return platform::WriteProfileStringIfUnchanged(f, "S", "K", read, read, "");
       },
       std::nullopt},
      {"written back in a batch, quoted", "\"" + whole + "\"",
       [&](auto& f) {
         platform::ProfileWriteBatch batch;
         return WriteProfileString(f, "s", "k", read) && batch.flush();
       },
       std::nullopt},
      {"changed", whole, [&](auto& f) { return WriteProfileString(f, "S", "k", read + "x"); },
       read + "x"},
      {"cut shorter", whole,
       [&](auto& f) { return WriteProfileString(f, "S", "k", read.substr(1)); }, read.substr(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder folder;
    const std::string before = "[S]\r\nk=" + c.stored + "\r\nj=1\r\n";
    folder.write("p.ini", before);
    const std::string file = folder.file("p.ini");
    EXPECT_EQ(GetProfileString(file, "S", "k", ""), read);
    EXPECT_EQ(platform::GetWholeProfileString(file, "S", "k", ""), whole);
    EXPECT_TRUE(c.write(file));
    EXPECT_EQ(folder.read("p.ini"),
              c.written ? "[S]\r\nk=" + *c.written + "\r\nj=1\r\n" : before);
  }
}

TEST(ProfileWrite, NamesThatWouldNotReadBackAreRefusedAndTheFileIsUntouched) {
  TempProgramFolder folder;
  const std::string before = "[S]\r\na=1\r\n";
  folder.write("p.ini", before);
  const std::pair<const char*, const char*> bad[] = {
      {"S", ""}, {"S", "a=b"}, {"S", ";a"}, {"S", "[T]"}, {"S", "a\nb"}, {"S]x", "a"},
      {"S\n[T]", "a"}};
  for (const auto& [section, key] : bad) {
    EXPECT_FALSE(WriteProfileString(folder.file("p.ini"), section, key, "v")) << section << key;
    EXPECT_EQ(folder.read("p.ini"), before);
  }
}

TEST(IniDocument, UnchangedDocumentSerializesToItsOwnBytes) {
  const std::string inputs[] = {"",         "\n",       "\r\n",  "a", "[S]\r\nk=v", "[S]\nk=v\r\n\n\r\n",
                                "x\ry\rz", "[\n]\n=\n;\n[S\nk=1\n", "\x00\xFF\r\n"s,
                                "\xEF\xBB\xBF", "\xEF\xBB\xBF[S]\rk=1\r\r\n\n", "\r",
                                "\r\r\n\n\r"};
  for (const std::string& bytes : inputs)
    EXPECT_EQ(platform::IniDocument::parse(bytes).serialize(), bytes);
}

TEST(ProfileWrite, FolderThatIsAFileFailsAndCreatesNothing) {
  TempProgramFolder folder;
  folder.write("plain", "not a folder");
  EXPECT_FALSE(WriteProfileString(folder.file("plain/p.ini"), "S", "k", "v"));
  EXPECT_EQ(folder.read("plain"), "not a folder");
  EXPECT_EQ(GetProfileString(folder.file("plain/p.ini"), "S", "k", "d"), "d");
}

TEST(ProfileWrite, FolderInThePlaceOfTheFileIsNeverReplaced) {
  TempProgramFolder folder;
  std::filesystem::create_directory(folder.file("p.ini"));
  EXPECT_EQ(GetProfileString(folder.file("p.ini"), "S", "k", "d"), "d");
  EXPECT_FALSE(WriteProfileString(folder.file("p.ini"), "S", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("p.ini")));
}

// A full disk: the file-size limit makes the new file's write fail half way.
TEST(ProfileWrite, FailedWriteReturnsFalseAndLeavesTheOldFileIntact) {
  TempProgramFolder folder;
  const std::string before = "[S]\r\nk=old\r\n";
  folder.write("p.ini", before);
  GetProfileString(folder.file("p.ini"), "S", "k", "d");  // cached before the failure

  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = WriteProfileString(folder.file("p.ini"), "S", "k", std::string(200, 'n'));
  bool flushed = true;
  {
    platform::ProfileWriteBatch batch;
    WriteProfileString(folder.file("p.ini"), "S", "j", std::string(200, 'n'));
    flushed = batch.flush();
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_FALSE(flushed);
  EXPECT_EQ(folder.read("p.ini"), before);
  EXPECT_EQ(GetProfileString(folder.file("p.ini"), "S", "k", "d"), "old");
  EXPECT_EQ(GetProfileString(folder.file("p.ini"), "S", "j", "d"), "d");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "p.ini") << "left-over temporary file";
}

TEST(ProfileCache, DropSeesAFileEditedBehindItsBack) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  std::filesystem::remove(file);
  EXPECT_TRUE(WriteProfileString(file, "S", "k", "ours"));
  {
    // Edited by hand, without the cache knowing.
    FILE* f = fopen(file.c_str(), "wb");
    fputs("[S]\nk=theirs\n", f);
    fclose(f);
  }
  DropProfileCache();
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "theirs");
  EXPECT_TRUE(WriteProfileString(file, "S", "j", "2"));
  EXPECT_EQ(folder.read("p.ini"), "[S]\nk=theirs\nj=2\n");
}

ino_t inodeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(ProfileWriteBatch, WritesEachChangedFileOnceWhenTheOutermostBatchEnds) {
  TempProgramFolder folder;
  folder.write("a.ini", "[S]\r\n");
  folder.write("b.ini", "[S]\r\n");
  const ino_t a0 = inodeOf(folder.file("a.ini"));
  const ino_t b0 = inodeOf(folder.file("b.ini"));
  {
    platform::ProfileWriteBatch outer;
    {
      platform::ProfileWriteBatch inner;
      for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(WriteProfileString(folder.file("a.ini"), "S", "k" + std::to_string(i), "v"));
    }
    // Not yet written, yet reads see the changes.
    EXPECT_EQ(inodeOf(folder.file("a.ini")), a0);
    EXPECT_EQ(folder.read("a.ini"), "[S]\r\n");
    EXPECT_EQ(GetProfileString(folder.file("a.ini"), "S", "k49", "d"), "v");
  }
  EXPECT_NE(inodeOf(folder.file("a.ini")), a0);
  EXPECT_EQ(inodeOf(folder.file("b.ini")), b0) << "an unchanged file is not rewritten";
  std::string a = folder.read("a.ini");
  EXPECT_NE(a.find("k0=v\r\n"), std::string::npos);
  EXPECT_NE(a.find("k49=v\r\n"), std::string::npos);
}

TEST(ProfileWrite, ReplacementKeepsTheFilesModeAndASymbolicLink) {
  TempProgramFolder folder;
  folder.write("real.ini", "[S]\nk=1\n");
  chmod(folder.file("real.ini").c_str(), 0640);
  std::filesystem::create_symlink(folder.file("real.ini"), folder.file("link.ini"));
  EXPECT_TRUE(WriteProfileString(folder.file("link.ini"), "S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.ini")));
  EXPECT_EQ(folder.read("real.ini"), "[S]\nk=2\n");
  struct stat st {};
  ASSERT_EQ(stat(folder.file("real.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace

namespace {

struct DeleteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;  // nullptr: erase the whole section
  const char* after;
  const char* nowRead;  // what [section] key reads afterwards ("?" = the default)
};

const DeleteCase kDeleteCases[] = {
    {"key removed, comments and other keys kept", "[S]\r\n;c\r\na=1\r\nb=2\r\n", "s", "A",
     "[S]\r\n;c\r\nb=2\r\n", "?"},
    {"first duplicate key goes, the second shows", "[S]\na=1\na=2\n", "S", "a", "[S]\na=2\n",
     "2"},
    {"missing key changes nothing", "[S]\na=1\n", "S", "x", "[S]\na=1\n", "?"},
    {"missing section changes nothing", "[S]\na=1\n", "T", "a", "[S]\na=1\n", "?"},
    {"section erased with its lines up to the next one", "x=0\n[S]\na=1\n\n[T]\nb=2\n", "s",
     nullptr, "x=0\n[T]\nb=2\n", "?"},
    {"first duplicate section goes, the second shows", "[S]\na=1\n[S]\na=2\n", "S", nullptr,
     "[S]\na=2\n", "2"},
    {"the next section of its name shows, past another section",
     "[S]\n;1\n[T]\n[s]\na=1\n\n[S]\na=2\n", "S", nullptr, "[T]\n[s]\na=1\n\n[S]\na=2\n", "1"},
    {"a duplicate key after a comment shows", "[S]\na=1\n;c\n\na=2\nb=3\n", "S", "a",
     "[S]\n;c\n\na=2\nb=3\n", "2"},
    {"last section erased", "[S]\na=1\n[T]\nb=2", "T", nullptr, "[S]\na=1\n", "?"},
    // The lines around a removed one meet: a lone CR before a blank line's LF keeps both lines.
    {"key between a CR line and a blank LF line", "[a]\rk=1\n\n[b]\r", "a", "k",
     "[a]\r\n\n[b]\r", "?"},
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class ProfileDelete : public testing::TestWithParam<DeleteCase> {};

TEST_P(ProfileDelete, RemovesOnlyWhatItNames) {
  const DeleteCase& c = GetParam();
  TempProgramFolder folder;
  folder.write("p.ini", c.before);
  const std::string file = folder.file("p.ini");
  EXPECT_TRUE(c.key ? platform::DeleteProfileKey(file, c.section, c.key)
                    : platform::DeleteProfileSection(file, c.section));
  EXPECT_EQ(folder.read("p.ini"), c.after);
  const char* key = c.key ? c.key : "a";
  EXPECT_EQ(GetProfileString(file, c.section, key, "?"), c.nowRead);
  DropProfileCache();
  EXPECT_EQ(GetProfileString(file, c.section, key, "?"), c.nowRead);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileDelete, testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(ProfileDelete, InABatchTheFileIsWrittenOnceInOrder) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  folder.write("p.ini", "[S]\na=1\n[T]\nb=2\n");
  {
    platform::ProfileWriteBatch batch;
    EXPECT_TRUE(platform::DeleteProfileSection(file, "S"));
    EXPECT_TRUE(WriteProfileString(file, "S", "c", "3"));
    EXPECT_TRUE(platform::DeleteProfileKey(file, "T", "b"));
    EXPECT_EQ(GetProfileString(file, "S", "a", "?"), "?");
    EXPECT_EQ(folder.read("p.ini"), "[S]\na=1\n[T]\nb=2\n");
  }
  EXPECT_EQ(folder.read("p.ini"), "[T]\n[S]\nc=3\n");
}

TEST(ProfileSections, NamesInFileOrderEachOnce) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  EXPECT_TRUE(platform::GetProfileSectionNames(file).empty());
  folder.write("p.ini", "x=1\n[One]\n[ Two ]\na=1\n[one]\n[Three\n");
  EXPECT_EQ(platform::GetProfileSectionNames(file),
            (std::vector<std::string>{"One", "Two", "Three"}));
}

}  // namespace

namespace {

// A file of 100,000 keys whose names share their first 100 bytes (Cyrillic letters among them)
// and differ in their last digits, every key read in the other letter case: a parse and one
// look-up per key, not a compare of every name with every other (a hash over the first 64 bytes
// of each name took over an hour here).
TEST(ProfileCost, ManyNamesSharingALongBeginningReadInBoundedTimeAndMemory) {
  constexpr int kKeys = 100000;
  auto name = [](const std::string& prefix, int i) {
    std::string digits = std::to_string(i);
    return prefix + std::string(6 - digits.size(), '0') + digits;
  };
  const std::string lower = "\xEA\xE0\xED\xE0\xEB_" + std::string(94, 'x');  // канал_
  const std::string upper = "\xCA\xC0\xCD\xC0\xCB_" + std::string(94, 'X');  // КАНАЛ_
  std::string bytes = "[\xFF\xE7\xFB\xEA]\r\n";                             // [язык]
  for (int i = 0; i < kKeys; ++i) bytes += name(lower, i) + "=" + std::to_string(i) + "\r\n";
  TempProgramFolder folder;
  folder.write("many.ini", bytes);
  const std::string file = folder.file("many.ini");

  const auto outcome = testing_support::RunBounded({30, 1024}, [&] {
    platform::ProfileReadBatch batch;
    for (int i = 0; i < kKeys; ++i)
      if (GetProfileString(file, "\xDF\xC7\xDB\xCA", name(upper, i), "") != std::to_string(i))
        return false;
    return true;
  });
  EXPECT_TRUE(outcome.passed) << outcome.what;
}

// A file of distinct names, as large as the profile functions read, costs a small multiple of
// its size to read (some 5 to 9 times, with the bytes read and the document's own copy of them):
// every name used to cost some 200 bytes, 30 times a short header's own.
TEST(ProfileCost, DistinctNamesCostASmallMultipleOfTheFile) {
  struct Case {
    const char* name;
    std::string (*line)(size_t i);
    // The look-up of the last line's name, and what it reads.
    std::string (*section)(size_t i);
    std::string (*key)(size_t i);
    const char* value;
  };
  const Case cases[] = {
      {"sections", [](size_t i) { return "[" + std::to_string(i) + "]\n"; },
       [](size_t i) { return std::to_string(i); }, [](size_t) { return std::string("k"); }, "d"},
      {"keys", [](size_t i) { return std::to_string(i) + "=\n"; },
       [](size_t) { return std::string("S"); }, [](size_t i) { return std::to_string(i); }, ""},
      {"sections of one key", [](size_t i) { return "[s" + std::to_string(i) + "]\r\nk=v\r\n"; },
       [](size_t i) { return "S" + std::to_string(i); }, [](size_t) { return std::string("K"); },
       "v"},
  };
  if (!testing_support::PeakGrowth([] {})) GTEST_SKIP() << "the system does not tell the peak";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramFolder folder;
    std::string bytes = "[S]\n";
    size_t count = 0;
    for (std::string line = c.line(0); bytes.size() + line.size() <= platform::kProfileFileMax;
         line = c.line(++count))
      bytes += line;
    folder.write("many.ini", bytes);
    bytes = {};
    const std::string file = folder.file("many.ini");
    const std::string section = c.section(count - 1), key = c.key(count - 1);

    const auto outcome = testing_support::RunBounded({60, 2048}, [&] {
      bool found = false;
      const auto grew = testing_support::PeakGrowth(
          [&] { found = GetProfileString(file, section, key, "d") == c.value; });
      return found && grew && *grew <= 16 * platform::kProfileFileMax;
    });
    EXPECT_TRUE(outcome.passed) << outcome.what;
  }
}

// Names compare at the cost of the names: 20,000 lines that repeat a name after a line of
// 2 MiB cost as little as 20,000 new names, where each used to read the long line once more
// (hours at the largest file read).
TEST(ProfileCost, RepeatedNamesAfterALongLineCostTheirNamesOnly) {
  constexpr int kRepeats = 20000;
  const std::string mib2(2 << 20, 'v'), blanks2(2 << 20, ' ');
  struct Case {
    const char* name;
    std::string first;   // the line that holds the name first
    std::string repeat;  // a line with the same name
    const char* section;
    const char* key;
    const char* value;  // what [section] key reads
  };
  const Case cases[] = {
      {"a key with a long value", "[zz]\nk=" + mib2 + "1\n", "k=2\n", "zz", "k", nullptr},
      {"a key with long blanks before its '='", "[zz]\nk" + blanks2 + "=1\n", "k=2\n", "zz",
       "k", "1"},
      {"a key after long blanks", "[zz]\n" + blanks2 + "k=1\n", "k=2\n", "zz", "k", "1"},
      {"a header with a long tail", "[zz]" + mib2 + "\nk=1\n", "[zz]\nk=2\n", "zz", "k", "1"},
      {"a header with long blanks in its brackets", "[zz" + blanks2 + "]\nk=1\n",
       "[zz]\nk=2\n", "zz", "k", "1"},
      {"a header without ']' and long blanks", "[zz" + blanks2 + "\nk=1\n", "[ZZ]\nk=2\n", "zz",
       "k", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = c.first;
    for (int i = 0; i < kRepeats; ++i) bytes += c.repeat;
    const auto outcome = testing_support::RunBounded({10, 1024}, [&] {
      platform::IniDocument doc = platform::IniDocument::parse(bytes);
      std::optional<std::string_view> value = doc.find(c.section, c.key);
      const bool read = value && (c.value ? *value == c.value : value->size() == mib2.size() + 1);
      return read && doc.set(c.section, c.key, "3") && doc.find(c.section, c.key) == "3";
    });
    EXPECT_TRUE(outcome.passed) << outcome.what;
  }
}

// New keys go after the last non-blank line of their section. A save of 2,000 new keys into a
// section followed by 10 MB of blank lines reads those lines once, not once a key (that took
// minutes), and every key lands in order before them.
TEST(ProfileCost, KeysAddedBeforeALongRunOfBlankLinesFindTheirPlaceOnce) {
  constexpr int kKeys = 2000;
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  const std::string blanks(10'000'000, '\n');
  folder.write("p.ini", "[S]\r\na=1\r\n" + blanks + "[T]\r\nb=2\r\n");
  std::string keys;
  for (int i = 0; i < kKeys; ++i) keys += "k" + std::to_string(i) + "=v\r\n";

  const auto outcome = testing_support::RunBounded({30, 1024}, [&] {
    platform::ProfileWriteBatch batch;
    for (int i = 0; i < kKeys; ++i)
      if (!WriteProfileString(file, "S", "k" + std::to_string(i), "v")) return false;
    return batch.flush();
  });
  EXPECT_TRUE(outcome.passed) << outcome.what;
  EXPECT_TRUE(folder.read("p.ini") == "[S]\r\na=1\r\n" + keys + blanks + "[T]\r\nb=2\r\n");
}

}  // namespace

namespace {

// Lines that no look-up reaches cost their own bytes, not a line each: a file of a hundred
// thousand of them holds a handful of lines apart, and still writes back byte for byte.
TEST(IniDocument, LinesNoLookUpReachesAreHeldAsRunsOfText) {
  struct Case {
    const char* name;
    std::string repeated;  // a hundred thousand times, inside "[S]\r\nk=1\r\n" ... "[T]\r\nj=2\r\n"
  };
  const Case cases[] = {
      {"blank lines", "\r\n"},
      {"blank lines with blanks", " \t \n"},
      {"comments", "; a comment\r\n"},
      {"unknown lines", "no key here\r"},
      {"duplicate keys", "k=2\r\n"},
      {"empty duplicate sections", "[]\r\n"},
      {"duplicate sections", "[s]\r\nk=3\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = "[]\r\n[S]\r\nk=1\r\n";
    for (int i = 0; i < 100000; ++i) bytes += c.repeated;
    bytes += "[T]\r\nj=2\r\n";
    platform::IniDocument doc = platform::IniDocument::parse(bytes);
    EXPECT_LE(doc.heldLines(), 8u);
    EXPECT_EQ(doc.serialize(), bytes);
    EXPECT_EQ(doc.find("S", "k"), "1");
    EXPECT_EQ(doc.find("T", "j"), "2");
  }
}

struct ConditionalCase {
  const char* name;
  const char* onDisk;  // the file when the write is stored
  const char* after;
};

// This process read k=1 (or, for a missing key, its default "1") and writes k=9.
const ConditionalCase kConditionalCases[] = {
    {"still as read: written", "[S]\r\nk=1\r\n", "[S]\r\nk=9\r\n"},
    {"still as read, in another spelling: written", "[S]\r\nk= \"1\"\r\n", "[S]\r\nk=9\r\n"},
    {"changed since: kept", "[S]\r\nk=2\r\n", "[S]\r\nk=2\r\n"},
    {"key gone: written", "[S]\r\nj=2\r\n", "[S]\r\nj=2\r\nk=9\r\n"},
    {"file gone: written", nullptr, "[S]\r\nk=9\r\n"},
};

void PrintTo(const ConditionalCase& c, std::ostream* os) { *os << c.name; }

class ProfileConditionalWrite : public testing::TestWithParam<ConditionalCase> {};

// Alone, and in a batch during which another process changed the file on disk.
TEST_P(ProfileConditionalWrite, KeepsAChangeMadeSinceTheRead) {
  const ConditionalCase& c = GetParam();
  for (bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "in a batch" : "alone");
    TempProgramFolder folder;
    const std::string file = folder.file("p.ini");
    // As another process writes it (the folder's write helper would drop the cache).
    auto put = [&] {
      if (c.onDisk)
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.onDisk;
      else
        std::filesystem::remove(file);
    };
    if (batch) {
      folder.write("p.ini", "[S]\r\nk=1\r\n");
      platform::ProfileWriteBatch writes;
      EXPECT_TRUE(platform::WriteProfileStringIfUnchanged(file, "S", "k", "9", "1", "1"));
      put();
    } else {
      put();
      EXPECT_TRUE(platform::WriteProfileStringIfUnchanged(file, "S", "k", "9", "1", "1"));
    }
    EXPECT_EQ(folder.read("p.ini"), c.after);
    DropProfileCache();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileConditionalWrite, testing::ValuesIn(kConditionalCases),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
