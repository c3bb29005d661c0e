/*
 * Checks, partly at compile time, that a list of numbered fields turns into the offsets and layout
 * that a keyed file takes, and that follow_one_another accepts only lists whose fields are
 * numbered without a gap and lie end to end from byte 0 within the record.
 */
#include "store/keyed_record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/keyed_fixture.h"

namespace orv::test {
namespace {

using testing::ElementsAreArray;

TEST(NumberedFields, GiveTheOffsetsThatTheKeyedFileCallsTake) {
  static constexpr auto kNotes = numbered_fields<64>({{1, {0, 8}}, {2, {8, 52}}});
  EXPECT_THAT(kNotes.offsets, ElementsAreArray(kNoteOffsets));

  constexpr RecordLayout layout = kNotes.layout();
  EXPECT_EQ(layout.field_count, kNoteLayout.field_count);
  EXPECT_EQ(layout.length, kNoteLayout.length);
  EXPECT_EQ(layout.field(2).offset, 8u);
  EXPECT_EQ(layout.field(2).width, 52u);
}

TEST(NumberedFields, FollowOneAnotherByNumberAndPlace) {
  constexpr NumberedField kTwo[] = {{1, {0, 8}}, {2, {8, 52}}};
  // The second field ends at 8 + 52 = 60, so 64 leaves four spare bytes, 60 is an exact fit and 59
  // is a byte short.
  EXPECT_TRUE(follow_one_another(kTwo, 64));
  EXPECT_TRUE(follow_one_another(kTwo, 60));
  EXPECT_FALSE(follow_one_another(kTwo, 59));

  constexpr NumberedField kMisnumbered[] = {{1, {0, 8}}, {3, {8, 52}}};
  constexpr NumberedField kWithAGap[] = {{1, {0, 8}}, {2, {9, 51}}};
  constexpr NumberedField kOverlapping[] = {{1, {0, 8}}, {2, {7, 53}}};
  constexpr NumberedField kNotFromTheStart[] = {{1, {1, 8}}};
  EXPECT_FALSE(follow_one_another(kMisnumbered, 64));
  EXPECT_FALSE(follow_one_another(kWithAGap, 64));
  EXPECT_FALSE(follow_one_another(kOverlapping, 64));
  EXPECT_FALSE(follow_one_another(kNotFromTheStart, 64));
}

}  // namespace
}  // namespace orv::test
