#pragma once
// The answers and points of the questions and timed questions: five tables a chapter (0 to 6),
// written as text fields on the main clip drawn in the editor (library symbol "Main"). A field is
// named by its table's prefix and the chapter number ("q_ans_table3"). Rows are lines ("\r"),
// cells are separated by ","; in answer tables "@" breaks an answer's line. Each table of a
// chapter is read on its first lookup and kept; rows handed out are the kept rows themselves.
//
// Reading an answer table also checks every row the story asks against its section's successor
// row: an answer without a section to go to is a content error, reported naming the chapter and
// the question, never a question that strands the player.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class Clip;
class Main;

class QuestionTable {
public:
    static constexpr std::string_view Q_ANS_TABLE_NAME = "q_ans_table";
    static constexpr std::string_view Q_KANOP_TABLE_NAME = "q_kanoP_table";
    static constexpr std::string_view Q_GALP_TABLE_NAME = "q_galP_table";
    static constexpr std::string_view LIMQ_ANS_TABLE_NAME = "limQ_ans_table";
    static constexpr std::string_view LIMQ_P_TABLE_NAME = "limQ_point_table";
    static constexpr int CHAPTER_MAX = 6;  // chapters 0..6 have tables
    // The popups show at most this many answers of a row.
    static constexpr int ANSWER_MAX = 4;
    // The library clip whose text fields hold the tables.
    static constexpr std::string_view MAIN_CLIP_SYMBOL = "Main";

    using TextRow = std::vector<std::string>;
    // A point cell read as an integer; empty for a cell that starts with no number.
    using PointRow = std::vector<std::optional<int>>;
    // The text of a table's field by name; "" when there is no such field.
    using TextSource = std::function<std::string(const std::string& fieldName)>;

    // The tables of the main clip; nothing is read until the first lookup.
    explicit QuestionTable(Main& main);
    // Tables from other texts (tests and tools).
    explicit QuestionTable(TextSource source);
    ~QuestionTable();

    // A row, or null for no row (an empty line, a number past the table, a chapter without tables).
    const TextRow* getAnsArray(int chapterNo, int qNo);
    const PointRow* getKanoPArray(int chapterNo, int qNo);
    const PointRow* getGalPArray(int chapterNo, int qNo);
    const TextRow* getLimQAnsArray(int chapterNo, int qNo);
    const PointRow* getLimQPointArray(int chapterNo, int qNo);
    // Timed questions of the chapter: the rows from 0 up to the first missing one.
    int getLimQNum(int chapterNo);

    // Reads every answer table, so that a content error shows now rather than in play.
    void verify();

    // A cell as a decimal integer: blanks and a sign may lead, reading stops at the first
    // non-digit; empty when no digit comes first. Values beyond int are held at its bounds.
    static std::optional<int> readInt(std::string_view cell);
    // The answers a popup shows of a row: its non-empty cells among the first four.
    static int answerCount(const TextRow* row);

    Main* main = nullptr;

private:
    template <class Row>
    using Table = std::vector<std::optional<Row>>;
    template <class Row>
    using Cache = std::array<std::unique_ptr<Table<Row>>, CHAPTER_MAX + 1>;

    template <class Row>
    const Row* lookup(Cache<Row>& cache, std::string_view prefix, int chapterNo, int qNo, bool timed);
    std::vector<std::string> lines(std::string_view prefix, int chapterNo);
    void checkSuccessors(const Table<TextRow>& table, int chapterNo, bool timed) const;
    std::string readField(const std::string& fieldName);

    TextSource source_;
    std::shared_ptr<Clip> mainClip_;  // the editor's main clip, built on the first lookup
    Cache<TextRow> qAnsArray, limQAnsArray;
    Cache<PointRow> qKanoPArray, qGalPArray, limQPointArray;
};

}  // namespace tavro
