#include "stage_search.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "sim_player.h"

namespace piko {
namespace {

// The sampled timings. Every pause of the game is a multiple of 250 ms and the
// timer's grid starts where the board becomes ready (the 1000 ms banner lets two
// ticks pass, and missed ticks coalesce into one that restarts the grid). So a
// drop's outcome depends only on which 250 ms slice of the tick grid it falls
// in, and a wait's on the slices of its start and end. With samples on a 50 ms
// lattice that includes both ends of each range, every real timing has a sampled
// one that falls in the same slices (round each drop time down to the lattice:
// the slices keep, and waits stay within ranges whose ends lie on the lattice).
// Each card's wait is taken anywhere in the person's whole range, pace and jitter
// together, independently of the other cards: more than one steady person does.
// On top of that any one card after the first may come after a long think.
constexpr int kSampleStepMs = 50;
constexpr int kWaitMinMs = person::kPaceMinMs - person::kJitterMs;
constexpr int kWaitMaxMs = person::kPaceMaxMs + person::kJitterMs;

std::vector<int> Samples(int from, int to) {
    std::vector<int> samples;
    for (int ms = from; ms <= to; ms += kSampleStepMs) samples.push_back(ms);
    return samples;
}

const std::vector<int>& FirstReadings() {
    static const std::vector<int> samples =
        Samples(person::kFirstReadingMinMs, person::kFirstReadingMaxMs);
    return samples;
}

const std::vector<int>& CardWaits() {
    static const std::vector<int> samples = Samples(kWaitMinMs, kWaitMaxMs);
    return samples;
}

const std::vector<int>& ThinkWaits() {
    static const std::vector<int> samples = Samples(kWaitMinMs, person::kThinkMaxMs);
    return samples;
}

bool HasWanderers(const Game& g) {
    for (int j = 0; j < kWandererSlots; ++j)
        if (g.board.wanderers[j].present()) return true;
    return false;
}

// Without wanderers the timing changes nothing: all timings are one.
WandererClock Canonical(const PlayerGame& g, bool wanderers) {
    WandererClock clock = g.Clock();
    if (!wanderers) {
        clock.values[3 * kWandererSlots] = 0;
        clock.values[3 * kWandererSlots + 1] = SimHost::kTickMs;
    }
    return clock;
}

void SortUnique(std::vector<WandererClock>& clocks) {
    std::sort(clocks.begin(), clocks.end());
    clocks.erase(std::unique(clocks.begin(), clocks.end()), clocks.end());
}

// The timings at which the player drops the next card: each timing after the
// last move, followed by each sampled wait. Nothing when a wanderer can catch a
// cat while the player waits.
std::optional<std::vector<WandererClock>> DropClocks(const PlayerGame& base,
                                                     const std::vector<WandererClock>& after,
                                                     const std::vector<int>& waits) {
    const bool wanderers = HasWanderers(base.game);
    std::vector<WandererClock> drops;
    drops.reserve(after.size() * waits.size());
    for (const WandererClock& clock : after) {
        PlayerGame g(base);
        g.SetClock(clock);
        const int64_t start = g.host.now();
        for (int wait : waits) {
            if (!g.Wait(start + wait - g.host.now())) return std::nullopt;
            drops.push_back(Canonical(g, wanderers));
            if (!wanderers) break;
        }
    }
    SortUnique(drops);
    return drops;
}

// What no timing should change: a wanderer behind a box blocks its push, so a
// move whose outcome still depends on the timing is no move for a plan.
bool SameBoard(const Game& a, const Game& b) {
    if (a.board.cats != b.board.cats || a.CurrentStage != b.CurrentStage ||
        a.TurnCount != b.TurnCount)
        return false;
    for (int i = 0; i < kCellCount; ++i)
        if (a.board.cells[i].code != b.board.cells[i].code) return false;
    for (int k = 0; k < kHandSlots; ++k)
        if (a.panel.slots[k].kind != b.panel.slots[k].kind) return false;
    return true;
}

struct Tried {
    PlayerGame::Drop outcome = PlayerGame::Drop::Lost;
    bool timingMatters = false;               // the move's outcome differs between timings
    std::shared_ptr<const PlayerGame> board;  // the game after the move, at one timing
    std::vector<WandererClock> after;         // the timing after the move, for each drop
};

// Plays `entry` at every drop timing; Played only when no cat dies at any.
Tried TryMove(const PlayerGame& base, const std::vector<WandererClock>& drops, int16_t entry) {
    const bool wanderers = HasWanderers(base.game);
    Tried tried;
    for (const WandererClock& clock : drops) {
        auto g = std::make_shared<PlayerGame>(base);
        g->SetClock(clock);
        const PlayerGame::Drop outcome = g->DropCard(entry);
        if (outcome == PlayerGame::Drop::NotDealt || outcome == PlayerGame::Drop::Lost) {
            tried.outcome = outcome;
            return tried;
        }
        if (tried.board && (outcome != tried.outcome || !SameBoard(g->game, tried.board->game))) {
            tried.outcome = PlayerGame::Drop::Lost;
            tried.timingMatters = true;
            return tried;
        }
        tried.outcome = outcome;
        if (outcome == PlayerGame::Drop::Played) tried.after.push_back(Canonical(*g, wanderers));
        if (!tried.board) tried.board = std::move(g);
    }
    return tried;
}

struct Node {
    std::shared_ptr<const PlayerGame> board;
    // The timings the previous move may have ended on: for a player who has not
    // yet stopped to think, and for one who has.
    std::vector<WandererClock> after;
    std::vector<WandererClock> afterThink;
};

// Every timing at which the next card can be dropped, with the part of them
// reached without the long think.
struct Drops {
    std::vector<WandererClock> all;
    std::vector<WandererClock> fresh;
};

std::optional<Drops> NextDrops(const Node& node, bool firstCard) {
    Drops d;
    if (firstCard) {
        auto fresh = DropClocks(*node.board, node.after, FirstReadings());
        if (!fresh) return std::nullopt;
        d.fresh = *fresh;
        d.all = std::move(*fresh);
        return d;
    }
    auto fresh = DropClocks(*node.board, node.after, CardWaits());
    auto think = DropClocks(*node.board, node.after, ThinkWaits());
    auto thought = DropClocks(*node.board, node.afterThink, CardWaits());
    if (!fresh || !think || !thought) return std::nullopt;
    d.fresh = std::move(*fresh);
    d.all = std::move(*think);
    d.all.insert(d.all.end(), thought->begin(), thought->end());
    SortUnique(d.all);
    return d;
}

// The node after a move tried at every drop of `drops`.
Node After(Tried&& tried, const Drops& drops) {
    Node n{std::move(tried.board), {}, {}};
    for (const WandererClock& c : drops.fresh) {
        const auto at = std::lower_bound(drops.all.begin(), drops.all.end(), c);
        n.after.push_back(tried.after[static_cast<size_t>(at - drops.all.begin())]);
    }
    // The think-used set covers every drop: a long think includes every normal wait.
    n.afterThink = std::move(tried.after);
    SortUnique(n.after);
    SortUnique(n.afterThink);
    return n;
}

// The stage freshly loaded on each of the four phases.
std::optional<Node> Root(const QString& stageFile, int16_t stage) {
    Node root;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        auto g = std::make_shared<PlayerGame>(stageFile, stage, phase);
        if (!g->ready()) return std::nullopt;
        root.after.push_back(Canonical(*g, HasWanderers(g->game)));
        if (!root.board) root.board = std::move(g);
    }
    SortUnique(root.after);
    return root;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

// The cell codes mixed into `h`, eight cells a word.
uint64_t MixCodes(uint64_t h, const Board& b) {
    for (int i = 0; i < kCellCount; i += 8) {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = v * 16 + static_cast<uint64_t>(b.cells[i + k].code & 15);
        h = Mix(h, v);
    }
    return h;
}

// Everything the rest of the attempt depends on. The deal position is the
// same for every state of one turn, so it is left out.
uint64_t NodeHash(const Node& n) {
    const Game& g = n.board->game;
    uint64_t h = 1469598103934665603ULL;
    for (int c = 0; c < kCatCount; ++c)
        h = Mix(h, static_cast<uint64_t>(g.board.cats[c].cell) * 4 + g.board.cats[c].direction);
    h = MixCodes(h, g.board);
    uint64_t p = 0;
    for (const CommandSlot& slot : g.panel.slots)
        p = p * 16 + static_cast<uint64_t>(slot.kind & 15);
    h = Mix(h, p);
    for (const WandererClock& clock : n.after)
        for (int16_t v : clock.values) h = Mix(h, static_cast<uint16_t>(v));
    h = Mix(h, 0xffff0000ULL);
    for (const WandererClock& clock : n.afterThink)
        for (int16_t v : clock.values) h = Mix(h, static_cast<uint16_t>(v));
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
    if (CodeWithBoxGone(code) >= 0) return 1;  // a box to push away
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

// How many cards the cats still need; the tables depend only on the cell codes.
int Score(const Game& g) {
    thread_local std::unordered_map<uint64_t, GoalCards> cache;
    const Board& b = g.board;
    const uint64_t key = MixCodes(7, b);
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
    Node node;
};

constexpr int kMovesPerState = kCatCount * kHandSlots;

int16_t EntryOf(const Game& g, int move) {
    const auto cat = static_cast<int16_t>(move / kHandSlots);
    const auto slot = static_cast<int16_t>(move % kHandSlots);
    return MoveLogEntry{cat, slot, g.panel.slots[slot].kind}.value();
}

std::vector<int16_t> MovesOf(const Game& g) {
    return std::vector<int16_t>(g.MoveLog.begin(), g.MoveLog.begin() + g.MoveLogLength);
}

}  // namespace

QString SolutionPath(const QString& folder, int stage) {
    return QDir(folder).filePath(QStringLiteral("stage%1.log").arg(stage, 2, 10, QLatin1Char('0')));
}

SearchResult SearchStage(const QString& stageFile, int16_t stage, const SearchLimits& limits) {
    SearchResult result;
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::optional<Node> root = Root(stageFile, stage);
    if (!root) return result;  // no such stage
    std::vector<Node> layer{*root};

    const int threads = std::max(1, limits.threads);
    std::atomic<bool> outOfTime = false;
    for (int turn = 1; turn <= limits.maxTurns && !layer.empty(); ++turn) {
        result.turnsSearched = turn;
        std::vector<std::vector<Child>> found(threads);
        std::vector<std::vector<int16_t>> solutions(threads);
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back([&, t] {
                for (size_t i = t; i < layer.size() && !outOfTime; i += threads) {
                    if (spent() > limits.maxSeconds) outOfTime = true;
                    const Node& node = layer[i];
                    const auto drops = NextDrops(node, turn == 1);
                    if (!drops) continue;
                    for (int move = 0; move < kMovesPerState; ++move) {
                        const int16_t entry = EntryOf(node.board->game, move);
                        Tried tried = TryMove(*node.board, drops->all, entry);
                        if (tried.outcome == PlayerGame::Drop::Cleared) {
                            if (solutions[t].empty()) solutions[t] = MovesOf(tried.board->game);
                            continue;
                        }
                        if (tried.outcome != PlayerGame::Drop::Played) continue;
                        const int score = Score(tried.board->game);
                        Child child{static_cast<int>(i), entry, score, 0,
                                    After(std::move(tried), *drops)};
                        child.hash = NodeHash(child.node);
                        found[t].push_back(std::move(child));
                    }
                }
            });
        }
        for (auto& th : pool) th.join();
        result.statesExpanded += static_cast<long long>(layer.size());
        // The lowest thread's first clear, so that the result does not depend on timing.
        for (auto& s : solutions) {
            if (!s.empty()) {
                result.solved = true;
                result.moves = s;
                return result;
            }
        }
        if (outOfTime) {
            result.timedOut = true;
            return result;
        }
        std::vector<Child> all;
        for (auto& f : found)
            for (auto& c : f) all.push_back(std::move(c));
        // Sorted on everything, so that the result does not depend on the threads.
        std::sort(all.begin(), all.end(), [](const Child& a, const Child& b) {
            if (a.score != b.score) return a.score < b.score;
            if (a.hash != b.hash) return a.hash < b.hash;
            if (a.parent != b.parent) return a.parent < b.parent;
            return a.entry < b.entry;
        });
        std::vector<Node> next;
        std::unordered_set<uint64_t> seen;
        for (Child& c : all) {
            if (!seen.insert(c.hash).second) continue;
            if (static_cast<int>(next.size()) == limits.beamWidth) {
                result.beamCut = true;
                break;
            }
            next.push_back(std::move(c.node));
        }
        layer = std::move(next);
        if (spent() > limits.maxSeconds) {
            result.timedOut = true;
            break;
        }
    }
    return result;
}

PlanProof ProvePlan(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves) {
    PlanProof proof;
    std::optional<Node> node = Root(stageFile, stage);
    if (!node) {
        proof.failure = QStringLiteral("the stage does not load, or a cat is caught at once");
        return proof;
    }
    for (size_t i = 0; i < moves.size(); ++i) {
        const QString at = QStringLiteral("move %1: ").arg(i + 1);
        const auto drops = NextDrops(*node, i == 0);
        if (!drops) {
            proof.failure = at + QStringLiteral("a cat can be caught while the player reads");
            return proof;
        }
        proof.mostTimings = std::max(proof.mostTimings, drops->all.size());
        Tried tried = TryMove(*node->board, drops->all, moves[i]);
        switch (tried.outcome) {
            case PlayerGame::Drop::NotDealt:
                proof.failure = at + QStringLiteral("the card is not dealt");
                return proof;
            case PlayerGame::Drop::Lost:
                proof.failure =
                    at + (tried.timingMatters ? QStringLiteral("its outcome depends on the timing")
                                              : QStringLiteral("a cat can die"));
                return proof;
            case PlayerGame::Drop::Cleared:
                proof.holds = i + 1 == moves.size();
                if (!proof.holds)
                    proof.failure = at + QStringLiteral("clears before the last move");
                return proof;
            case PlayerGame::Drop::Played:
                node = After(std::move(tried), *drops);
                break;
        }
    }
    proof.failure = QStringLiteral("not cleared by the last move");
    return proof;
}

PaceRange EvenPaces(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves) {
    const std::vector<int> gaps = Samples(kEvenPaceMinMs, kEvenPaceMaxMs);
    std::vector<char> clears;
    for (int gap : gaps) {
        bool all = true;
        for (int16_t phase = 0; phase < person::kPhases && all; ++phase)
            for (int reading : FirstReadings()) {
                const std::vector<int> waits = PersonWaits(reading, gap, 0, 0, moves.size());
                all = all && PlayPlan(stageFile, stage, phase, waits, moves).cleared;
            }
        clears.push_back(all);
    }

    PaceRange range;
    const auto first = std::find(clears.begin(), clears.end(), 1);
    if (first == clears.end()) return range;
    const auto last = std::find(clears.rbegin(), clears.rend(), 1).base() - 1;
    range.fastestMs = gaps[first - clears.begin()];
    range.slowestMs = gaps[last - clears.begin()];
    range.everyPaceBetween = std::find(first, last, 0) == last;
    return range;
}

namespace {

bool IsTurnOnTheSpot(int16_t entry) {
    const int16_t kind = MoveLogEntry::Decode(entry).kind;
    return kind == TurnLeft || kind == TurnRight || kind == TurnAround;
}

bool SameCatsAndCells(const Board& a, const Board& b) {
    if (a.cats != b.cats) return false;
    for (int i = 0; i < kCellCount; ++i)
        if (a.cells[i].code != b.cells[i].code) return false;
    return true;
}

// The steady player's wait before card i.
int SteadyWait(size_t i) {
    return i == 0 ? kSteadyReadingMs : kSteadyPaceMs;
}

// Plays the rest of `moves` from card `from` on at the steady pace; true when
// it clears with the last card and not before.
bool PlayRest(PlayerGame g, const std::vector<int16_t>& moves, size_t from) {
    for (size_t i = from; i < moves.size(); ++i) {
        if (!g.Wait(SteadyWait(i))) return false;
        const PlayerGame::Drop drop = g.DropCard(moves[i]);
        if (drop == PlayerGame::Drop::Cleared) return i + 1 == moves.size();
        if (drop != PlayerGame::Drop::Played) return false;
    }
    return false;
}

}  // namespace

PlanRules CheckRules(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves) {
    PlanRules rules;
    rules.cards = static_cast<int>(moves.size());
    if (moves.empty()) {
        rules.failure = QStringLiteral("no plan");
        return rules;
    }
    // stops[i]: the phases from which a stop before card i loses a cat.
    std::vector<int> stops(moves.size(), 0);
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        PlayerGame g(stageFile, stage, phase);
        if (!g.ready()) {
            rules.failure = QStringLiteral("the stage does not load, or a cat is caught at once");
            return rules;
        }
        rules.wanderers = HasWanderers(g.game);
        for (size_t i = 0; i < moves.size(); ++i) {
            if (rules.wanderers && !PlayerGame(g).Wait(kStopMs)) ++stops[i];
            const QString at = QStringLiteral("phase %1, card %2: ").arg(phase).arg(i + 1);
            if (!g.Wait(SteadyWait(i))) {
                rules.failure = at + QStringLiteral("a cat is caught while the player waits");
                return rules;
            }
            const Board before = g.game.board;
            const PlayerGame::Drop drop = g.DropCard(moves[i]);
            if (drop == PlayerGame::Drop::Cleared && i + 1 < moves.size()) {
                rules.failure = at + QStringLiteral("clears before the last card");
                return rules;
            }
            if (drop == PlayerGame::Drop::NotDealt || drop == PlayerGame::Drop::Lost) {
                rules.failure =
                    at + (drop == PlayerGame::Drop::Lost ? QStringLiteral("a cat dies")
                                                         : QStringLiteral("the card is not dealt"));
                return rules;
            }
            if (drop == PlayerGame::Drop::Played && i + 1 == moves.size()) {
                rules.failure = at + QStringLiteral("not cleared by the last card");
                return rules;
            }
            // A plan that holds does the same from every phase: count on one.
            if (phase == 0 &&
                (IsTurnOnTheSpot(moves[i]) ||
                 (drop == PlayerGame::Drop::Played && SameCatsAndCells(before, g.game.board))))
                ++rules.idleCards;
        }
    }
    rules.played = true;
    const auto all = std::find(stops.begin(), stops.end(), person::kPhases);
    if (all != stops.end()) rules.stopLosesAt = static_cast<int>(all - stops.begin()) + 1;
    return rules;
}

int LongestThink(const QString& stageFile, int16_t stage, const std::vector<int16_t>& moves) {
    int longest = kStopMs;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        PlayerGame g(stageFile, stage, phase);
        if (!g.ready() || !PlayRest(g, moves, 0)) return -1;
        if (!HasWanderers(g.game)) return kStopMs;
        for (size_t i = 0; i + 1 < moves.size(); ++i) {
            if (!g.Wait(SteadyWait(i)) || g.DropCard(moves[i]) != PlayerGame::Drop::Played)
                return -1;
            // The think before card i + 1, as long as it is survived so far.
            for (int extra = kSampleStepMs; extra <= longest; extra += kSampleStepMs) {
                PlayerGame t(g);
                const bool cleared = t.Wait(kSteadyPaceMs + extra) && [&] {
                    const PlayerGame::Drop drop = t.DropCard(moves[i + 1]);
                    if (drop == PlayerGame::Drop::Cleared) return i + 2 == moves.size();
                    return drop == PlayerGame::Drop::Played && PlayRest(t, moves, i + 2);
                }();
                if (!cleared) {
                    longest = extra - kSampleStepMs;
                    break;
                }
            }
        }
    }
    return longest;
}

int FirstLossWhenIdle(const QString& stageFile, int16_t stage, int limitMs) {
    int first = 0;
    for (int16_t phase = 0; phase < person::kPhases; ++phase) {
        PlayerGame g(stageFile, stage, phase);
        if (!g.ready()) return 0;
        if (!HasWanderers(g.game)) return 0;
        const int until = first > 0 ? first : limitMs;
        for (int waited = kSampleStepMs; waited <= until; waited += kSampleStepMs) {
            if (!g.Wait(kSampleStepMs)) {
                first = waited;
                break;
            }
        }
    }
    return first;
}

}  // namespace piko
