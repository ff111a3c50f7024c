// Two copies of the program on one folder: the copy that ends last keeps what the other changed.
// This copy runs in the test's process; the other runs as a child process, starts after this one
// and ends before it, each changing one value through its command line.
#include <QProcess>
#include <QProcessEnvironment>

#include "ChildProgram.h"
#include "PanelFixture.h"
#include "platform/profile/Profile.h"
#include "viewer/Vyxu.h"
#include "viewer/VyxuCmdLine.h"

namespace {

using viewer_test::PanelTest;

struct Copies {
  const char* mine;    // this copy's switch
  const char* theirs;  // the other copy's switch
};

void PrintTo(const Copies& c, std::ostream* os) { *os << c.mine << " here, " << c.theirs << " there"; }

class TwoCopiesTest : public PanelTest, public testing::WithParamInterface<Copies> {};

TEST_P(TwoCopiesTest, TheCopyThatEndsLastKeepsTheOthersChange) {
  startWithChannels(6);

  QProcess other;
  const QProcessEnvironment env = viewer_test::ChildProgramEnvironment(
      folder_.path(), QString::fromStdString(folder_.file("other.png")), 500);
  ASSERT_NO_FATAL_FAILURE(viewer_test::RunChildProgram(other, env, {GetParam().theirs}));
  ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();

  ProgramArguments = {GetParam().mine};
  Form1->Timer4Timer();
  ASSERT_EQ(bye(), 0);

  // /c5 starts on channel 5, which the shut-down stores; /r switches Reverse on.
  platform::DropProfileCache();
  EXPECT_EQ(platform::GetProfileString(folder_.file("channels.ini"), "Common", "CurrentChannel",
                                       ""),
            "5");
  EXPECT_EQ(platform::GetProfileString(folder_.file("settings.ini"), "Common", "Reverse", ""),
            "1");
}

std::string caseName(const testing::TestParamInfo<Copies>& info) {
  return info.param.mine[1] == 'c' ? "ThisCopyChangedTheChannel" : "ThisCopyChangedReverse";
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoCopiesTest,
                         testing::Values(Copies{"/c5", "/r"}, Copies{"/r", "/c5"}), caseName);

}  // namespace
