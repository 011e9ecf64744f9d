// The built set is what stages.txt says, is long enough, ends cleanly and
// keeps every caption whole.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "stage_set_files.h"
#include "stage_text.h"
#include "stages/caption_codec.h"
#include "stages/stage_record.h"

namespace piko {
namespace {

TEST(StageSet, HasAtLeastThirtyStagesAndEndsWithAnEmptyRecord) {
    const std::vector<int> stages = BuiltStageNumbers();
    ASSERT_GE(stages.size(), 30u);
    const int after = static_cast<int>(stages.size()) + 1;
    const StageReadResult next = ReadStageRecord(BuiltStageSet(), after);
    ASSERT_EQ(next.status, ReadStatus::Ok);
    EXPECT_TRUE(IsEmptyRecord(next.bytes));
    // Nothing lies behind the last stage: the compiler never leaves stale records.
    EXPECT_EQ(QFileInfo(BuiltStageSet()).size(), static_cast<qint64>(stages.size()) * kRecordSize);
}

TEST(StageSet, MatchesItsSourceAndEveryCaptionFitsSixteenBytes) {
    ASSERT_TRUE(CaptionCodePageAvailable());
    const StageTextResult source = ParseStageFile(StageSource());
    ASSERT_TRUE(source.ok()) << FormatError(StageSource(), source.errors.front()).toStdString();
    const std::vector<int> stages = BuiltStageNumbers();
    ASSERT_EQ(stages.size(), source.stages.size());
    for (int n : stages) {
        SCOPED_TRACE(testing::Message() << "stage " << n);
        const StageData& want = source.stages[n - 1].stage;
        const DecodedRecord got = DecodeRecord(ReadStageRecord(BuiltStageSet(), n).bytes);
        ASSERT_EQ(got.status, RecordStatus::Ok);
        EXPECT_EQ(got.stage.codes, want.codes);
        EXPECT_EQ(got.stage.cats, want.cats);
        for (int j = 0; j < kWandererSlots; ++j) {
            EXPECT_EQ(got.stage.wanderers[j].present(), want.wanderers[j].present());
            if (want.wanderers[j].present()) {
                EXPECT_EQ(got.stage.wanderers[j], want.wanderers[j]);
            }
        }
        // The caption comes back whole, padded with spaces to 16 bytes.
        const QString caption = got.stage.caption;
        EXPECT_TRUE(caption.startsWith(want.caption)) << caption.toStdString();
        EXPECT_TRUE(caption.mid(want.caption.size()).trimmed().isEmpty());
        EXPECT_EQ(EncodeCaption(caption), EncodeCaption(want.caption));
    }
}

TEST(StageSet, EveryStageHasFourCatsOnDistinctCellsAndOneGoalEach) {
    for (int n : BuiltStageNumbers()) {
        SCOPED_TRACE(testing::Message() << "stage " << n);
        const StageData s = DecodeRecord(ReadStageRecord(BuiltStageSet(), n).bytes).stage;
        for (int c = 0; c < kCatCount; ++c) {
            EXPECT_EQ(std::count(s.codes.begin(), s.codes.end(), GoalOf(static_cast<int16_t>(c))),
                      1);
            for (int o = 0; o < c; ++o) EXPECT_NE(s.cats[o].cell, s.cats[c].cell);
        }
    }
}

}  // namespace
}  // namespace piko
