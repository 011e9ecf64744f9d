#include "stage_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace piko {
namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

// Everything the rest of the attempt depends on. The deal position is the
// same for every state of one turn, so it is left out.
uint64_t StateHash(const SolverState& s) {
    const Game& g = s.game;
    uint64_t h = 1469598103934665603ULL;
    for (int c = 0; c < kCatCount; ++c)
        h = Mix(h, static_cast<uint64_t>(g.board.cats[c].cell) * 4 + g.board.cats[c].direction);
    for (int j = 0; j < kWandererSlots; ++j) {
        const Wanderer& w = g.board.wanderers[j];
        h = Mix(h, static_cast<uint64_t>(w.cell) * 4 + static_cast<uint64_t>(w.direction & 3));
    }
    for (int i = 0; i < kCellCount; i += 8) {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k)
            v = v * 16 + static_cast<uint64_t>(g.board.cells[i + k].code & 15);
        h = Mix(h, v);
    }
    uint64_t p = 0;
    for (const CommandSlot& slot : g.panel.slots)
        p = p * 16 + static_cast<uint64_t>(slot.kind & 15);
    h = Mix(h, p);
    h = Mix(h,
            static_cast<uint64_t>(g.AnimPhase) * 1000 + static_cast<uint64_t>(s.host.UntilTick()));
    return h;
}

// For each goal, the cards a cat still needs from each cell and facing: a turn
// is one card, and so is a straight run of up to four cells or up to the
// obstacle that stops it. Boxes and holes on the way cost extra (they can be
// pushed or filled); traps and walls block. A guide for the beam, not a bound.
using GoalCards = std::array<std::array<int16_t, kCellCount * 4>, kCatCount>;

constexpr int16_t kFar = 99;

int16_t ExtraCost(int16_t code) {
    if (code == Wall || code == Trap) return -1;
    if (code == Box || code == BoxOnFilledHole) return 1;
    if (code == Hole) return 2;
    return 0;
}

GoalCards CardsFor(const Board& b) {
    GoalCards all;
    for (int c = 0; c < kCatCount; ++c) {
        std::array<int16_t, kCellCount* 4>& d = all[c];
        d.fill(kFar);
        for (int16_t i = 0; i < kCellCount; ++i)
            if (b.cells[i].code == GoalOf(static_cast<int16_t>(c)))
                for (int f = 0; f < 4; ++f) d[i * 4 + f] = 0;
        for (bool changed = true; changed;) {
            changed = false;
            for (int16_t cell = 0; cell < kCellCount; ++cell) {
                if (ExtraCost(b.cells[cell].code) < 0) continue;
                for (int16_t f = 0; f < 4; ++f) {
                    int best = d[cell * 4 + f];
                    for (int16_t t = 1; t < 4; ++t)
                        best = std::min(best, 1 + d[cell * 4 + (f + t) % 4]);
                    int16_t at = cell;
                    int extra = 0;
                    for (int step = 1; step <= 11; ++step) {
                        if (IsEdgeToward(at, f)) break;
                        const int16_t next = static_cast<int16_t>(at + DirectionDelta(f));
                        const int16_t e = ExtraCost(b.cells[next].code);
                        if (e < 0) break;
                        at = next;
                        extra += e;
                        const bool stopsHere = step <= 4 || IsEdgeToward(at, f) ||
                                               ExtraCost(b.cells[at + DirectionDelta(f)].code) < 0;
                        if (stopsHere) best = std::min(best, 1 + extra + d[at * 4 + f]);
                    }
                    const int16_t back = static_cast<int16_t>((f + 2) % 4);
                    if (!IsEdgeToward(cell, back)) {
                        const int16_t prev = static_cast<int16_t>(cell + DirectionDelta(back));
                        const int16_t e = ExtraCost(b.cells[prev].code);
                        if (e >= 0) best = std::min(best, 1 + e + d[prev * 4 + f]);
                    }
                    if (best < d[cell * 4 + f]) {
                        d[cell * 4 + f] = static_cast<int16_t>(best);
                        changed = true;
                    }
                }
            }
        }
    }
    return all;
}

uint64_t CodesHash(const Board& b) {
    uint64_t h = 7;
    for (int i = 0; i < kCellCount; i += 8) {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = v * 16 + static_cast<uint64_t>(b.cells[i + k].code & 15);
        h = Mix(h, v);
    }
    return h;
}

// How many cards the cats still need; the tables depend only on the cell codes.
int Score(const SolverState& s) {
    thread_local std::unordered_map<uint64_t, GoalCards> cache;
    const Board& b = s.game.board;
    const uint64_t key = CodesHash(b);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 20000) cache.clear();
        it = cache.emplace(key, CardsFor(b)).first;
    }
    int total = 0;
    for (int c = 0; c < kCatCount; ++c)
        total += it->second[c][b.cats[c].cell * 4 + b.cats[c].direction];
    return total;
}

struct Child {
    int parent;
    int16_t entry;
    int score;
    uint64_t hash;
};

constexpr int kMovesPerState = kCatCount * kHandSlots;

int16_t EntryOf(const SolverState& s, int move) {
    const int cat = move / kHandSlots;
    const int slot = move % kHandSlots;
    return static_cast<int16_t>(cat * 4096 + slot * 16 + s.game.panel.slots[slot].kind);
}

}  // namespace

SearchResult SearchStage(const QString& stageFile, int16_t stage, const SearchLimits& limits) {
    SearchResult result;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<SolverState>> layer;
    layer.push_back(std::make_unique<SolverState>(stageFile, stage));
    if (!layer[0]->game.Playing) return result;  // no such stage

    const int threads = std::max(1, limits.threads);
    for (int turn = 1; turn <= limits.maxTurns && !layer.empty(); ++turn) {
        result.turnsSearched = turn;
        std::vector<std::vector<Child>> found(threads);
        std::vector<std::vector<int16_t>> solutions(threads);
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                for (size_t i = t; i < layer.size(); i += threads) {
                    for (int move = 0; move < kMovesPerState; ++move) {
                        SolverState child(*layer[i]);
                        const int16_t entry = EntryOf(child, move);
                        try {
                            PlayEntry(child, entry);
                        } catch (const StageCleared&) {
                            const Game& g = child.game;
                            if (solutions[t].empty())
                                solutions[t].assign(g.MoveLog.begin(),
                                                    g.MoveLog.begin() + g.TurnCount);
                            continue;
                        } catch (const CatDied&) {
                            continue;
                        }
                        found[t].push_back(
                            {static_cast<int>(i), entry, Score(child), StateHash(child)});
                    }
                }
            });
        }
        for (auto& th : pool) th.join();
        result.statesExpanded += static_cast<long long>(layer.size());
        for (auto& s : solutions) {
            if (!s.empty()) {
                result.solved = true;
                result.moves = s;
                return result;
            }
        }
        std::vector<Child> all;
        for (auto& f : found) all.insert(all.end(), f.begin(), f.end());
        // Sorted on everything, so that the result does not depend on the threads.
        std::sort(all.begin(), all.end(), [](const Child& a, const Child& b) {
            if (a.score != b.score) return a.score < b.score;
            if (a.hash != b.hash) return a.hash < b.hash;
            if (a.parent != b.parent) return a.parent < b.parent;
            return a.entry < b.entry;
        });
        std::vector<Child> kept;
        std::unordered_set<uint64_t> seen;
        for (const Child& c : all) {
            if (!seen.insert(c.hash).second) continue;
            if (static_cast<int>(kept.size()) == limits.beamWidth) {
                result.beamCut = true;
                break;
            }
            kept.push_back(c);
        }
        std::vector<std::unique_ptr<SolverState>> next(kept.size());
        pool.clear();
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                for (size_t i = t; i < kept.size(); i += threads) {
                    next[i] = std::make_unique<SolverState>(*layer[kept[i].parent]);
                    PlayEntry(*next[i], kept[i].entry);
                }
            });
        }
        for (auto& th : pool) th.join();
        layer = std::move(next);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() > limits.maxSeconds) break;
    }
    return result;
}

bool ReplayClears(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves) {
    SolverState state(stageFile, stage);
    if (!state.game.Playing) return false;
    for (size_t i = 0; i < moves.size(); ++i) {
        try {
            if (!PlayEntry(state, moves[i])) return false;
        } catch (const StageCleared&) {
            return i + 1 == moves.size();
        } catch (const CatDied&) {
            return false;
        }
    }
    return false;
}

}  // namespace piko
