/*
 * Turns the text of a chapter's table into rows of cells and keeps the result per chapter. The
 * five getters share lookup: on the first call for a chapter it fetches the text through source_,
 * cuts it into lines, parses each line by the row type and stores the table; later calls only
 * index it. Answer tables pass checkSuccessors before they are stored, so a table that throws is
 * not kept and is read and checked again at the next lookup.
 */
#include "events/QuestionTable.h"

#include <climits>
#include <stdexcept>
#include <type_traits>

#include "assets/AssetLibrary.h"
#include "engine/SectionPro.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "text/TextField.h"

namespace tavro {

namespace {

// Which section asks each question of the story, by chapter and question number.
struct Asked {
    int chapterNo, qNo, sectionNo;
};

constexpr Asked kQuestions[] = {
    {0, 0, 0},                                                                           //
    {1, 0, 3},   {1, 1, 6},   {1, 2, 8},   {1, 3, 10},                                   //
    {2, 0, 103}, {2, 1, 129},                                                            //
    {3, 0, 200}, {3, 1, 219}, {3, 2, 224},                                               //
    {4, 0, 300}, {4, 1, 307}, {4, 2, 310},                                               //
    {5, 0, 401}, {5, 1, 405}, {5, 2, 409}, {5, 3, 441},                                  //
    {6, 0, 502}, {6, 1, 506}, {6, 2, 511}, {6, 3, 517}, {6, 4, 521}, {6, 5, 526}, {6, 6, 532},
};

constexpr Asked kTimedQuestions[] = {
    {1, 0, 14},  {1, 1, 15},  {1, 2, 17},                             //
    {2, 0, 120}, {2, 1, 122}, {2, 2, 124},                            //
    {3, 0, 231}, {3, 1, 212}, {3, 2, 214},                            //
    {4, 0, 338}, {4, 1, 325}, {4, 2, 327},                            //
    {5, 0, 428}, {5, 1, 430}, {5, 2, 432}, {5, 3, 434}, {5, 4, 436},
};

// Empty pieces are kept, so positions hold: "a,,b" gives three cells, and an empty text gives one
// empty cell.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A text field ends its lines with "\r"; tables saved with "\n" or "\r\n" read the same.
std::string normaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Of a "\r\n" pair only the "\n" goes on to become "\r"; two line ends would add an empty
        // row and shift the question numbers after it.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

// The "@" is replaced after the text was cut into lines, so the "\r" it becomes cannot start a new
// row.
QuestionTable::TextRow answerCells(std::string line) {
    for (char& c : line)
        if (c == '@') c = '\r';
    return split(line, ',');
}

// A cell without a number stays in the row as an empty value, so later points keep their index.
QuestionTable::PointRow pointCells(const std::string& line) {
    QuestionTable::PointRow row;
    for (const std::string& cell : split(line, ',')) row.push_back(QuestionTable::readInt(cell));
    return row;
}

template <class Row>
Row parseLine(const std::string& line);
template <>
QuestionTable::TextRow parseLine(const std::string& line) {
    return answerCells(line);
}
template <>
QuestionTable::PointRow parseLine(const std::string& line) {
    return pointCells(line);
}

}  // namespace

QuestionTable::QuestionTable(Main& m) : main(&m) {
    // The lambda holds this, which stays valid because the class can be neither copied nor moved:
    // the caches hold unique_ptr and the destructor is declared.
    source_ = [this](const std::string& name) { return readField(name); };
}

QuestionTable::QuestionTable(TextSource source) : source_(std::move(source)) {}

QuestionTable::~QuestionTable() = default;

std::string QuestionTable::readField(const std::string& fieldName) {
    if (!mainClip_) mainClip_ = main->runtime().assets().createClip(MAIN_CLIP_SYMBOL);
    const auto* field = mainClip_->child<TextField>(fieldName);
    // A missing field reads as "", which becomes one empty line and so a stored table with no row
    // to hand out.
    return field ? field->text() : std::string();
}

// "  -12px" gives -12, while "", "x5" and "- 5" give no value.
std::optional<int> QuestionTable::readInt(std::string_view cell) {
    size_t i = 0;
    while (i < cell.size() && (cell[i] == ' ' || cell[i] == '\t' || cell[i] == '\r' || cell[i] == '\n')) ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) negative = cell[i++] == '-';
    if (i >= cell.size() || cell[i] < '0' || cell[i] > '9') return std::nullopt;
    long long value = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        value = value * 10 + (cell[i] - '0');
        // The limit lies one above INT_MAX so that negation can reach -2147483648; a positive
        // value held there is cut to 2147483647 below.
        if (value > INT_MAX + 1LL) value = INT_MAX + 1LL;  // held, so long digit runs cannot overflow
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return int(value);
}

int QuestionTable::answerCount(const TextRow* row) {
    if (!row) return 0;
    int n = 0;
    for (size_t i = 0; i < row->size() && i < size_t(ANSWER_MAX); ++i)
        if (!(*row)[i].empty()) ++n;
    return n;
}

std::vector<std::string> QuestionTable::lines(std::string_view prefix, int chapterNo) {
    const std::string text = normaliseLineEnds(source_(std::string(prefix) + std::to_string(chapterNo)));
    return split(text, '\r');
}

template <class Row>
const Row* QuestionTable::lookup(Cache<Row>& cache, std::string_view prefix, int chapterNo, int qNo, bool timed) {
    if (chapterNo < 0 || chapterNo > CHAPTER_MAX) return nullptr;
    auto& table = cache[size_t(chapterNo)];
    if (!table) {
        auto parsed = std::make_unique<Table<Row>>();
        const std::vector<std::string> rows = lines(prefix, chapterNo);
        parsed->resize(rows.size());
        // An empty line leaves its place unset instead of being dropped, since the line's index is
        // the question number: in "A,B\r\rC,D" question 1 has no row and question 2 has C and D.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].empty()) (*parsed)[i] = parseLine<Row>(rows[i]);
        if constexpr (std::is_same_v<Row, TextRow>) checkSuccessors(*parsed, chapterNo, timed);
        table = std::move(parsed);
    }
    if (qNo < 0 || size_t(qNo) >= table->size() || !(*table)[size_t(qNo)]) return nullptr;
    // Points into the stored table, which is not changed or replaced afterwards, so the row stays
    // valid as long as this object.
    return &*(*table)[size_t(qNo)];
}

// Answer k takes branch k: the asking section needs a successor at every answered index.
void QuestionTable::checkSuccessors(const Table<TextRow>& table, int chapterNo, bool timed) const {
    auto check = [&](const Asked& q) {
        // A listed question with no row in the table is passed over, not reported.
        if (q.chapterNo != chapterNo || size_t(q.qNo) >= table.size() || !table[size_t(q.qNo)]) return;
        const int answers = answerCount(&*table[size_t(q.qNo)]);
        const SectionPro::Row* next = SectionPro::getNextSecNoArray(q.sectionNo);
        for (int k = 0; k < answers; ++k) {
            // A missing successor row, a row too short and a NO_SECTION entry all fail alike. If
            // question 0 of chapter 2 has three answers, section 103 needs successors at 0, 1 and
            // 2.
            if (next && size_t(k) < next->size() && (*next)[size_t(k)] != SectionPro::NO_SECTION) continue;
            throw std::runtime_error(std::string(timed ? "timed question" : "question") + " table: chapter " +
                                     std::to_string(chapterNo) + ", " + (timed ? "timed question " : "question ") +
                                     std::to_string(q.qNo) + " has " + std::to_string(answers) +
                                     " answers, but section " + std::to_string(q.sectionNo) +
                                     " has no successor for answer " + std::to_string(k));
        }
    };
    if (timed)
        for (const Asked& q : kTimedQuestions) check(q);
    else
        for (const Asked& q : kQuestions) check(q);
}

const QuestionTable::TextRow* QuestionTable::getAnsArray(int chapterNo, int qNo) {
    return lookup(qAnsArray, Q_ANS_TABLE_NAME, chapterNo, qNo, false);
}

const QuestionTable::PointRow* QuestionTable::getKanoPArray(int chapterNo, int qNo) {
    return lookup(qKanoPArray, Q_KANOP_TABLE_NAME, chapterNo, qNo, false);
}

const QuestionTable::PointRow* QuestionTable::getGalPArray(int chapterNo, int qNo) {
    return lookup(qGalPArray, Q_GALP_TABLE_NAME, chapterNo, qNo, false);
}

const QuestionTable::TextRow* QuestionTable::getLimQAnsArray(int chapterNo, int qNo) {
    return lookup(limQAnsArray, LIMQ_ANS_TABLE_NAME, chapterNo, qNo, true);
}

const QuestionTable::PointRow* QuestionTable::getLimQPointArray(int chapterNo, int qNo) {
    return lookup(limQPointArray, LIMQ_P_TABLE_NAME, chapterNo, qNo, true);
}

// The first lookup may load and check the table, and so throw. Lines A, B, empty, C give 2.
int QuestionTable::getLimQNum(int chapterNo) {
    int n = 0;
    while (getLimQAnsArray(chapterNo, n)) ++n;
    return n;
}

void QuestionTable::verify() {
    for (int c = 0; c <= CHAPTER_MAX; ++c) {
        // One lookup loads and checks the chapter's whole table, so question 0 is enough; the
        // first error throws and ends the pass.
        getAnsArray(c, 0);
        getLimQAnsArray(c, 0);
    }
}

}  // namespace tavro
