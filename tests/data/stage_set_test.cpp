// The built set is what stages.txt says, is long enough, ends cleanly and
// keeps every caption whole.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <set>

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

// What shapes a map: the cells a cat or a wanderer can stand on, and the walls
// inside the outer frame that touch one. The frame and solid rock are shared by
// nearly every map and say nothing about its shape.
struct MapShape {
    std::set<int> open;
    std::set<int> walls;
};

MapShape ShapeOf(const StageData& s) {
    MapShape shape;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (s.codes[cell] != Wall) shape.open.insert(cell);
    for (int r = 1; r < kRows - 1; ++r)
        for (int c = 1; c < kColumns - 1; ++c) {
            const int cell = r * kColumns + c;
            if (s.codes[cell] != Wall) continue;
            for (int next : {cell - kColumns, cell + kColumns, cell - 1, cell + 1})
                if (s.codes[next] != Wall) {
                    shape.walls.insert(cell);
                    break;
                }
        }
    return shape;
}

// More than half of what the two hold between them is held by both.
bool MostlyShared(const std::set<int>& a, const std::set<int>& b) {
    std::vector<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    const size_t either = a.size() + b.size() - both.size();
    return 2 * both.size() > either;
}

bool HasWanderers(const StageData& s) {
    return std::any_of(s.wanderers.begin(), s.wanderers.end(),
                       [](const Wanderer& w) { return w.present(); });
}

// A wanderer stage is a board of its own, not another stage's board with a few
// cells changed: no other stage shares most of its floor and most of its walls.
TEST(StageSet, EveryWandererStageHasAMapOfItsOwn) {
    std::vector<StageData> stages;
    for (int n : BuiltStageNumbers())
        stages.push_back(DecodeRecord(ReadStageRecord(BuiltStageSet(), n).bytes).stage);
    for (size_t a = 0; a < stages.size(); ++a) {
        for (size_t b = a + 1; b < stages.size(); ++b) {
            if (!HasWanderers(stages[a]) && !HasWanderers(stages[b])) continue;
            const MapShape sa = ShapeOf(stages[a]);
            const MapShape sb = ShapeOf(stages[b]);
            EXPECT_FALSE(MostlyShared(sa.open, sb.open) && MostlyShared(sa.walls, sb.walls))
                << "stages " << a + 1 << " and " << b + 1 << " share one map";
        }
    }
}

}  // namespace
}  // namespace piko
