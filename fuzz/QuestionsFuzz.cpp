// The five question tables of a chapter, as the text fields hold them. Lookups give a row or
// null; the only error is the content error of an answer without a section to go to.
#include "FuzzInput.h"

#include <stdexcept>

#include "events/QuestionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    if (size < 1) return 0;
    const int chapter = data[0] % (QuestionTable::CHAPTER_MAX + 1);
    const std::vector<std::string> texts = fuzz::parts(fuzz::bytes(data + 1, size - 1), 5);
    const std::string_view prefixes[] = {QuestionTable::Q_ANS_TABLE_NAME, QuestionTable::Q_KANOP_TABLE_NAME,
                                         QuestionTable::Q_GALP_TABLE_NAME, QuestionTable::LIMQ_ANS_TABLE_NAME,
                                         QuestionTable::LIMQ_P_TABLE_NAME};
    QuestionTable table([&](const std::string& field) -> std::string {
        for (size_t i = 0; i < 5; ++i)
            if (field == std::string(prefixes[i]) + std::to_string(chapter)) return texts[i];
        return "";
    });
    try {
        for (int q = -1; q < 40; ++q) {
            const auto* answers = table.getAnsArray(chapter, q);
            const int shown = QuestionTable::answerCount(answers);
            fuzz::require(shown >= 0 && shown <= QuestionTable::ANSWER_MAX);
            table.getKanoPArray(chapter, q);
            table.getGalPArray(chapter, q);
            QuestionTable::answerCount(table.getLimQAnsArray(chapter, q));
            table.getLimQPointArray(chapter, q);
        }
        const int timed = table.getLimQNum(chapter);
        fuzz::require(timed >= 0);
    } catch (const std::runtime_error&) {
    }
    for (const std::string& cell : texts) QuestionTable::readInt(cell);
    return 0;
}
