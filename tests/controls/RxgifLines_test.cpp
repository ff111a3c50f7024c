// The comment lines of a GIF, kept in one buffer, behave as a string list does.
#include "controls/RxgifLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/Exceptions.h"

namespace {

std::vector<std::string> linesOf(const gui::TStrings& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
  return out;
}

}  // namespace

TEST(RxgifLines, EditsGiveWhatAStringListGives) {
  rxgif::TGIFLines lines;
  gui::TStringList expected;
  const std::function<void(gui::TStrings&)> edits[] = {
      [](gui::TStrings& l) { l.Add("first"); },
      [](gui::TStrings& l) { l.Add(""); },
      [](gui::TStrings& l) { l.Add(std::string("a\0b", 3)); },
      [](gui::TStrings& l) { l.Insert(0, "head"); },
      [](gui::TStrings& l) { l.Insert(2, "middle"); },
      [](gui::TStrings& l) { l.Put(1, "changed"); },
      [](gui::TStrings& l) { l.Delete(3); },
      [](gui::TStrings& l) { l.Delete(0); },
      [](gui::TStrings& l) { l.Insert(l.Count(), "tail"); },
  };
  for (size_t i = 0; i < std::size(edits); ++i) {
    edits[i](lines);
    edits[i](expected);
    EXPECT_EQ(linesOf(lines), linesOf(expected)) << "after edit " << i;
  }
  rxgif::TGIFLines copy;
  copy.Add("own");
  copy.AppendLines(lines);
  copy.AppendLines(copy);
  EXPECT_EQ(copy.Count(), 2 * (1 + lines.Count()));
  EXPECT_EQ(copy.Get(copy.Count() - 1), "tail");
  EXPECT_THROW(lines.Get(lines.Count()), gui::EStringListError);
  EXPECT_THROW(lines.Insert(-1, "x"), gui::EStringListError);
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
}
