#include "events/QuestionTable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/services/TempDir.h"
#include "support/MainFixture.h"

namespace tavro {
namespace {

using Row = QuestionTable::TextRow;
using Points = QuestionTable::PointRow;

struct Source {
    std::map<std::string, std::string> texts;
    std::map<std::string, int> reads;
    QuestionTable::TextSource fn() {
        return [this](const std::string& name) {
            ++reads[name];
            auto it = texts.find(name);
            return it == texts.end() ? std::string() : it->second;
        };
    }
};

TEST(QuestionTable, AnswerRowsSplitOnReturnsAndCommas) {
    struct Case {
        const char* text;
        int qNo;
        std::optional<Row> row;
    };
    const Case cases[] = {
        {"A@B,C", 0, Row{"A\rB", "C"}},           // "@" breaks the line inside an answer
        {"A,B,", 0, Row{"A", "B", ""}},           // a trailing comma leaves an empty cell
        {"X\r\rA,B", 1, std::nullopt},            // an empty line is no row...
        {"X\r\rA,B", 2, Row{"A", "B"}},           // ...and the rows after it keep their numbers
        {"X\nY,Z", 1, Row{"Y", "Z"}},             // line feeds end lines as a text field's returns do
        {"X\r\nY,Z", 1, Row{"Y", "Z"}},
        {" A ，B,C", 0, Row{" A ，B", "C"}},       // nothing trimmed; a full-width comma is text
        {"A,B", 1, std::nullopt},                 // past the table
        {"A,B", -1, std::nullopt},
        {"", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.qNo));
        Source src;
        src.texts["q_ans_table2"] = c.text;
        QuestionTable table(src.fn());
        const Row* row = table.getAnsArray(2, c.qNo);
        ASSERT_EQ(row != nullptr, c.row.has_value());
        if (row) {
            EXPECT_EQ(*row, *c.row);
        }
    }
}

TEST(QuestionTable, PointCellsReadAsLeadingIntegers) {
    Source src;
    src.texts["q_kanoP_table1"] = "5,-3, 2,7a,abc,,+4,-,99999999999";
    QuestionTable table(src.fn());
    const Points* row = table.getKanoPArray(1, 0);
    ASSERT_TRUE(row);
    const Points expected = {5, -3, 2, 7, std::nullopt, std::nullopt, 4, std::nullopt, 2147483647};
    EXPECT_EQ(*row, expected);
}

TEST(QuestionTable, TimedQuestionCountStopsAtTheFirstGap) {
    Source src;
    src.texts["limQ_ans_table1"] = "A,B\rC,D\rE,F";
    src.texts["limQ_ans_table2"] = "A,B\r\rE,F";
    QuestionTable table(src.fn());
    EXPECT_EQ(table.getLimQNum(1), 3);
    EXPECT_EQ(table.getLimQNum(2), 1);
    EXPECT_EQ(table.getLimQNum(6), 0);  // empty table
    EXPECT_EQ(table.getLimQNum(9), 0);  // no such chapter
}

TEST(QuestionTable, EachTableIsReadOnceAndOnlyWhenAskedFor) {
    Source src;
    src.texts["q_ans_table3"] = "A,B,C";
    src.texts["q_kanoP_table3"] = "1,2,3";
    QuestionTable table(src.fn());
    EXPECT_TRUE(src.reads.empty());  // nothing read at construction
    const Row* first = table.getAnsArray(3, 0);
    EXPECT_EQ(table.getAnsArray(3, 0), first);  // the kept row itself
    table.getAnsArray(3, 5);
    EXPECT_EQ(src.reads["q_ans_table3"], 1);
    EXPECT_EQ(src.reads.count("q_kanoP_table3"), 0u);  // the point tables wait for their own lookup
    table.getKanoPArray(3, 0);
    EXPECT_EQ(src.reads["q_kanoP_table3"], 1);
}

// Section 3 asks chapter 1's question 0 and has two successors; 14 asks timed question 0 and
// has successors for answers 0 and 1 only.
TEST(QuestionTable, AnAnswerWithoutASuccessorIsAnErrorNamingTheQuestion) {
    struct Case {
        const char* field;
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"q_ans_table1", "A,B,C", "chapter 1, question 0"},
        {"limQ_ans_table1", "A,B,C", "chapter 1, timed question 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Source src;
        src.texts[c.field] = c.text;
        QuestionTable table(src.fn());
        try {
            table.verify();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    Source fits;
    fits.texts["q_ans_table1"] = "A,B\rA,B,C";
    fits.texts["limQ_ans_table1"] = "A,B,";
    QuestionTable table(fits.fn());
    EXPECT_NO_THROW(table.verify());
}

// The tables shipped on the main clip: every field is there and every row fits its section.
TEST(QuestionTable, ShippedTablesAreOnTheMainClipAndFitTheStory) {
    test::TempDir dir;
    test::Game game(dir.path());
    ASSERT_TRUE(game.m().questionTable());
    QuestionTable& tables = *game.m().questionTable();
    EXPECT_NO_THROW(tables.verify());
    // The prologue's question and day 1's: three answers, except question 0 with two; three timed rows.
    EXPECT_EQ(QuestionTable::answerCount(tables.getAnsArray(0, 0)), 3);
    EXPECT_EQ(QuestionTable::answerCount(tables.getAnsArray(1, 0)), 2);
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(QuestionTable::answerCount(tables.getAnsArray(1, q)), 3) << q;
    EXPECT_EQ(tables.getLimQNum(1), 3);
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(QuestionTable::answerCount(tables.getLimQAnsArray(1, q)), 2) << q;
        ASSERT_TRUE(tables.getLimQPointArray(1, q));
        EXPECT_EQ(tables.getLimQPointArray(1, q)->size(), 2u);
    }
    AssetNeed need{std::string(QuestionTable::MAIN_CLIP_SYMBOL), {}, {}, 1};
    for (auto prefix : {QuestionTable::Q_ANS_TABLE_NAME, QuestionTable::Q_KANOP_TABLE_NAME,
                        QuestionTable::Q_GALP_TABLE_NAME, QuestionTable::LIMQ_ANS_TABLE_NAME,
                        QuestionTable::LIMQ_P_TABLE_NAME})
        for (int c = 0; c <= QuestionTable::CHAPTER_MAX; ++c) need.children.push_back(std::string(prefix) + std::to_string(c));
    EXPECT_EQ(game.m().runtime().assets().check({need}), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavro
