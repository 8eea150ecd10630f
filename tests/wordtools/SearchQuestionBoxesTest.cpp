/*
 * Tests the two messages SearchQuestionBoxes shows through the message seam: a yes/no question on
 * whether to keep a very large set of results, and a notice that the results are too many to sort.
 * Each test checks the text, code and title recorded for a single message.
 */
#include "wordtools/SearchQuestionBoxes.h"

#include "common/MessageBox.h"
#include "support/Seams.h"

namespace {

class SearchQuestionBoxesTest : public SeamsTest {
protected:
    SearchQuestionBoxes boxes;
};

TEST_F(SearchQuestionBoxesTest, AsksWhetherToKeepAllTheResults) {
    const std::string question = "Attention ! \r\nLe nombre de solutions est supérieur à 6000."
                                 "\r\nLe système risque d'être fortement ralenti.\r\n\r\n"
                                 "Continuer la recherche ?      ";
    // Each answer is queued before the call; Yes must give true and No false.
    for (const auto& [answer, kept] : {std::pair{kAnswerYes, true}, std::pair{kAnswerNo, false}}) {
        messages.shown.clear();
        messages.answers = {answer};
        // 7320 appears nowhere in the question, whose text names a fixed 6000.
        EXPECT_EQ(boxes.KeepAll(7320), kept);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, question);
        EXPECT_EQ(messages.shown[0].code, 260);
        EXPECT_EQ(messages.shown[0].title, "Tavelune");
    }
}

TEST_F(SearchQuestionBoxesTest, TellsThatTheResultsAreTooManyToSort) {
    // Unlike the question, this notice writes the count into its text.
    boxes.TooManyToSort(10450);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Résultat de la recherche: 10450 mots\r\n\r\n"
                                      "Le nombre de possibilités est trop important.\r\n"
                                      "Veuillez affiner votre recherche.");
    EXPECT_EQ(messages.shown[0].code, 0);
    EXPECT_EQ(messages.shown[0].title, "Tavelune");
}

} // namespace
