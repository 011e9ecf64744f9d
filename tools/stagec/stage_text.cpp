/*
 * Turns the text of a stage set into stage data and a list of errors. The parser walks the lines
 * once and gathers each stage in a pending record; the next header or the end of the text closes
 * that record, and the checks that need the whole stage run then. Errors are collected instead of
 * ending the parse, so one run can report faults in several stages. A stage with errors can still
 * land in the result, so callers must test ok() before using the stages.
 */
#include "stage_text.h"

#include <QFile>
#include <QStringList>
#include <optional>

#include "stages/caption_codec.h"

namespace piko {
namespace {

// The cats by the initials of their colours: blacK, Yellow, White, Cyan.
constexpr char kCatLetters[] = "KYWC";

// Case matters: 'k' is no cat. -1 lets MapRow go on to the ordinary map characters.
int CatOfLetter(QChar c) {
    for (int i = 0; i < kCatCount; ++i)
        if (c == QLatin1Char(kCatLetters[i])) return i;
    return -1;
}

// The inverse of CatOfLetter, without a range check: `cat` must be a valid cat index, never the -1
// from above.
QChar CatLetter(int cat) {
    return QLatin1Char(kCatLetters[cat]);
}

// The null character that Cursor::Peek returns at the end of the text also gives nullopt, so
// callers need no separate end test.
std::optional<int16_t> FacingOf(QChar c) {
    switch (c.unicode()) {
        case '^':
            return Up;
        case '>':
            return Right;
        case 'v':
            return Down;
        case '<':
            return Left;
    }
    return std::nullopt;
}

// A ';' counts only as the first visible character; later in a line it is ordinary text. Lines
// skipped here do not count as map rows either.
bool IsCommentOrBlank(const QString& line) {
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(u';');
}

// Reads the text after a line's prefix from left to right. It skips no blanks itself, so callers
// strip spaces and tabs first.
struct Cursor {
    QString text;
    int pos = 0;
    bool AtEnd() const { return pos >= text.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : text[pos]; }
    // Takes one to three digits; the cap keeps toInt far from overflow. `pos` stays behind the
    // digits even on failure, so a caller has to give up the line.
    std::optional<int> Number() {
        int start = pos;
        while (!AtEnd() && text[pos].isDigit()) ++pos;
        if (pos == start || pos - start > 3) return std::nullopt;
        return text.mid(start, pos - start).toInt();
    }
    // "r,c" with both in 0 to 11, as a cell index.
    std::optional<int16_t> Cell() {
        const auto r = Number();
        if (!r || Peek() != u',') return std::nullopt;
        ++pos;
        const auto c = Number();
        // Upper bounds are enough: Number takes no minus sign. "3,4" becomes 3 * 12 + 4 = 40.
        if (!c || *r >= kRows || *c >= kColumns) return std::nullopt;
        return static_cast<int16_t>(*r * kColumns + *c);
    }
};

class StageParser {
  public:
    explicit StageParser(StageTextResult& result) : result_(result) {}

    void Parse(const QStringList& lines);

  private:
    // One stage while its lines are still coming in. Cells and facings stay optional so that
    // Finish can tell "not given" from cell 0.
    struct Pending {
        ParsedStage parsed;
        int mapRows = 0;
        std::array<std::optional<int16_t>, kCatCount> mapCell;  // from the map letters
        std::array<std::optional<int16_t>, kCatCount> atCell;   // from "@r,c" in the cats line
        std::array<std::optional<int16_t>, kCatCount> facing;
        // 0 means no "cats:" line yet, which is free because lines count from 1.
        int catsLine = 0;
        int wanderers = 0;
    };

    void Error(int line, const QString& message) { result_.errors.push_back({line, message}); }
    void Begin(int line, const QString& caption);
    void MapRow(int line, const QString& row);
    void CatsLine(int line, const QString& rest);
    void WandererLine(int line, int16_t kind, const QString& rest);
    void Finish();

    StageTextResult& result_;
    // Empty before the first header and again after each Finish.
    std::optional<Pending> stage_;
};

// The order of the tests matters. A header is recognised even inside a map, which ends a short map
// there. Until the map is full, any other line is taken as a row, so with one row missing the
// "cats:" line is read as the twelfth.
void StageParser::Parse(const QStringList& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString text = lines[i];
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
        if (IsCommentOrBlank(text)) continue;
        if (text.startsWith(QStringLiteral("stage:"))) {
            Finish();
            Begin(line, text.mid(6).trimmed());
        } else if (!stage_) {
            Error(line, QStringLiteral("text before the first \"stage:\" line"));
        } else if (stage_->mapRows < kRows) {
            MapRow(line, text);
        } else if (text.startsWith(QStringLiteral("cats:"))) {
            CatsLine(line, text.mid(5));
        } else if (text.startsWith(QStringLiteral("blue:"))) {
            WandererLine(line, BlueWanderer, text.mid(5));
        } else if (text.startsWith(QStringLiteral("red:"))) {
            WandererLine(line, RedWanderer, text.mid(4));
        } else {
            Error(line, QStringLiteral("expected \"cats:\", \"blue:\", \"red:\" or \"stage:\""));
        }
    }
    // No header follows the last stage, so it is closed here.
    Finish();
    if (result_.stages.empty() && result_.errors.empty())
        Error(0, QStringLiteral("the stage set holds no stage"));
}

void StageParser::Begin(int line, const QString& caption) {
    stage_.emplace();
    stage_->parsed.line = line;
    stage_->parsed.stage.caption = caption;
    // Marks every slot empty; WandererLine then fills them from the front.
    for (auto& w : stage_->parsed.stage.wanderers) w = {kEmptyWandererCell, 0, 0};
    if (caption.isEmpty()) Error(line, QStringLiteral("the stage has no caption"));
    // A round trip through the record's encoding shows whether the caption survives: a character
    // that is lost or cut off makes the two texts differ. Trailing spaces are ignored on both
    // sides.
    QString decoded = DecodeCaption(EncodeCaption(caption));
    while (!decoded.isEmpty() && decoded.back() == u' ') decoded.chop(1);
    QString wanted = caption;
    while (!wanted.isEmpty() && wanted.back() == u' ') wanted.chop(1);
    if (decoded != wanted)
        Error(line, QStringLiteral("caption \"%1\" does not fit in %2 bytes of code page 932")
                        .arg(caption)
                        .arg(kCaptionBytes));
}

void StageParser::MapRow(int line, const QString& row) {
    Pending& p = *stage_;
    // Counted before the width check, so a faulty row still takes its place and the rows after it
    // keep their numbers.
    const int r = p.mapRows++;
    if (row.size() != kColumns) {
        Error(line, QStringLiteral("map row %1 has %2 cells, not 12").arg(r).arg(row.size()));
        return;
    }
    for (int c = 0; c < kColumns; ++c) {
        const int16_t cell = static_cast<int16_t>(r * kColumns + c);
        const int cat = CatOfLetter(row[c]);
        if (cat >= 0) {
            if (p.mapCell[cat])
                Error(line, QStringLiteral("cat %1 stands twice on the map").arg(CatLetter(cat)));
            p.mapCell[cat] = cell;
            // The letter hides what lies beneath, so the cell becomes plain floor. A cat that
            // starts on another kind of cell has to be placed with '@'.
            p.parsed.stage.codes[cell] = Floor;
            continue;
        }
        const auto code = CodeOfMapChar(row[c].toLatin1());
        if (!code) {
            Error(line,
                  QStringLiteral("unknown map character '%1' in column %2").arg(row[c]).arg(c));
            continue;
        }
        p.parsed.stage.codes[cell] = *code;
    }
}

// Reads entries of a letter, an optional '@' cell and a facing. "K^ Y@3,4>" is stripped to
// "K^Y@3,4>": K faces up and takes its cell from the map, Y stands on cell 40 facing right. The
// first malformed entry ends the line, since nothing marks where the next one begins.
void StageParser::CatsLine(int line, const QString& rest) {
    Pending& p = *stage_;
    if (p.catsLine) Error(line, QStringLiteral("a second \"cats:\" line"));
    p.catsLine = line;
    Cursor in{QString(rest).remove(u' ').remove(u'\t')};
    while (!in.AtEnd()) {
        const int cat = CatOfLetter(in.Peek());
        if (cat < 0) {
            Error(line, QStringLiteral("expected a cat K, Y, W or C, found '%1'").arg(in.Peek()));
            return;
        }
        ++in.pos;
        if (in.Peek() == u'@') {
            ++in.pos;
            const auto cell = in.Cell();
            if (!cell) {
                Error(line, QStringLiteral("cat %1: expected row,column from 0 to 11 after '@'")
                                .arg(CatLetter(cat)));
                return;
            }
            p.atCell[cat] = cell;
        }
        const auto facing = FacingOf(in.Peek());
        if (!facing) {
            Error(line, QStringLiteral("cat %1: expected a facing ^ > v <").arg(CatLetter(cat)));
            return;
        }
        ++in.pos;
        if (p.facing[cat]) Error(line, QStringLiteral("cat %1 is given twice").arg(CatLetter(cat)));
        p.facing[cat] = facing;
    }
}

// One line may hold several wanderers, as in "0,5> 2,3<", and all such lines of a stage share the
// same slots.
void StageParser::WandererLine(int line, int16_t kind, const QString& rest) {
    Pending& p = *stage_;
    Cursor in{QString(rest).remove(u' ').remove(u'\t')};
    if (in.AtEnd()) Error(line, QStringLiteral("expected row,column and a facing"));
    while (!in.AtEnd()) {
        const auto cell = in.Cell();
        const auto facing = cell ? FacingOf(in.Peek()) : std::nullopt;
        if (!cell || !facing) {
            Error(line, QStringLiteral("expected row,column from 0 to 11 and a facing ^ > v <"));
            return;
        }
        ++in.pos;
        // Must come before the write below, which would otherwise run past the slot array.
        if (p.wanderers == kWandererSlots) {
            Error(line, QStringLiteral("more than four wanderers"));
            return;
        }
        p.parsed.stage.wanderers[p.wanderers++] = {*cell, *facing, kind};
    }
}

void StageParser::Finish() {
    // The first header also calls Finish, when there is nothing to close.
    if (!stage_) return;
    Pending& p = *stage_;
    StageData& s = p.parsed.stage;
    const int line = p.parsed.line;
    // A stage with a short map is dropped, so the checks below do not add errors about cells that
    // were never given.
    if (p.mapRows < kRows) {
        Error(line, QStringLiteral("the map has %1 rows, not 12").arg(p.mapRows));
        stage_.reset();
        return;
    }
    for (int c = 0; c < kCatCount; ++c) {
        const QChar name = CatLetter(c);
        // Points at the "cats:" line if there was one, otherwise at the header.
        const int at = p.catsLine ? p.catsLine : line;
        if (p.mapCell[c] && p.atCell[c])
            Error(at,
                  QStringLiteral("cat %1 stands on the map and has a cell after '@'").arg(name));
        // When both are given, the map wins and the checks go on with that cell.
        const auto cell = p.mapCell[c] ? p.mapCell[c] : p.atCell[c];
        if (!cell) {
            Error(at, QStringLiteral("cat %1 is missing: neither on the map nor placed with '@'")
                          .arg(name));
            continue;
        }
        if (!p.facing[c]) {
            Error(at, QStringLiteral("cat %1 has no facing in the \"cats:\" line").arg(name));
            continue;
        }
        const int16_t code = s.codes[*cell];
        // Only a cat placed with '@' can fail here, because a map letter leaves floor under
        // itself.
        if (code == Wall || code == Box || code == BoxOnFilledHole)
            Error(at, QStringLiteral("cat %1 stands on a wall or a box").arg(name));
        // Looking only at earlier cats reports each pair once. A cat without a cell still has its
        // default entry and is left out.
        for (int o = 0; o < c; ++o)
            if (s.cats[o].cell == *cell && (p.mapCell[o] || p.atCell[o]))
                Error(at,
                      QStringLiteral("cats %1 and %2 share a cell").arg(CatLetter(o)).arg(name));
        s.cats[c] = {*cell, *p.facing[c]};
    }
    for (int c = 0; c < kCatCount; ++c) {
        int goals = 0;
        // Counted over the finished map: none and two are both errors.
        for (int16_t code : s.codes) goals += code == GoalOf(c) ? 1 : 0;
        if (goals != 1)
            Error(line, QStringLiteral("the map has %1 goals '%2', not one").arg(goals).arg(c + 1));
    }
    for (int j = 0; j < p.wanderers; ++j) {
        const Wanderer& w = s.wanderers[j];
        if (!IsEnterableForWanderer(s.codes[w.cell]))
            Error(line, QStringLiteral("wanderer %1 stands on a cell it cannot enter").arg(j + 1));
        for (const Cat& cat : s.cats)
            if (cat.cell == w.cell)
                Error(line, QStringLiteral("wanderer %1 starts on a cat").arg(j + 1));
    }
    result_.stages.push_back(std::move(p.parsed));
    // Comes last because `p` and `s` refer into `stage_`.
    stage_.reset();
}

}  // namespace

StageTextResult ParseStageText(const QString& text) {
    StageTextResult result;
    StageParser parser(result);
    // Splitting at '\n' leaves the '\r' of Windows line ends, which Parse removes with the
    // trailing blanks.
    parser.Parse(text.split(u'\n'));
    return result;
}

StageTextResult ParseStageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        StageTextResult result;
        result.errors.push_back({0, QStringLiteral("cannot read the file")});
        return result;
    }
    return ParseStageText(QString::fromUtf8(file.readAll()));
}

QString FormatError(const QString& fileName, const StageTextError& error) {
    return QStringLiteral("%1:%2: %3").arg(fileName).arg(error.line).arg(error.message);
}

}  // namespace piko
