/*
 * Tests the joker-letter prompt, a frameless modal box with a one-character field that answers the
 * letter chosen for a joker. Ask opens it over the board and returns its answer once the checks in
 * whileOpen finish. The answer is an upper-case letter, "Nul" when the player backs out, or "E"
 * when a timed game's clock runs low. A typed letter is taken only after 250 ms, during which
 * Backspace can withdraw it. The clock watch overrides a pending letter, and the answer also lands
 * in State().LettreJoker.
 */
#include "BoardDialogFixture.h"
#include "board/BoardWindows.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

class FrmJocTest : public BoardDialogTest {
protected:
    FrmJocTest() : BoardDialogTest(Board().FrmJoc) {}

    std::string Ask(bool timed, std::function<void()> act) {
        whileOpen = std::move(act);
        return prompt.Ask(&board, timed, [this] { return secondsLeft; });
    }
    QLineEdit* Box() { return prompt.Ui()->TxtJok; }
    // A key that types `text`, also a character QTest cannot spell as a key.
    void Key(Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, Box(), key, text, Qt::NoModifier);
    }

    FrmJoc& prompt = Board().FrmJoc;
};

TEST_F(FrmJocTest, AKeyAnswersItsLetterInUpperCaseAQuarterOfASecondLater) {
    for (const auto& [key, answer] : {std::pair{"e", "E"}, {"K", "K"}, {"z", "Z"}, {"a", "A"}}) {
        SCOPED_TRACE(key);
        const std::string got = Ask(false, [&] {
            QTest::keyClicks(Box(), QString::fromLatin1(key));
            EXPECT_EQ(Box()->text(), answer);
            // At 249 ms the letter is still pending; the answer comes at 250 ms.
            time.Advance(249);
            EXPECT_TRUE(prompt.Loaded()) << "a backspace may still take the letter back";
            time.Advance(1);
            EXPECT_FALSE(prompt.Loaded());
        });
        EXPECT_EQ(got, answer);
        // The same letter must also reach the shared game state.
        EXPECT_EQ(State().LettreJoker, answer);
        EXPECT_FALSE(time.AnyActive());
    }
}

TEST_F(FrmJocTest, AnythingButALetterIsRefusedAndThePromptWaitsForALetter) {
    const std::pair<Qt::Key, const char*> refused[] = {
        {Qt::Key_5, "5"},     {Qt::Key_Eacute, "é"},   {Qt::Key_ssharp, "ß"},
        {Qt::Key_Space, " "}, {Qt::Key_Question, "?"}, {Qt::Key_unknown, "Ω"},
    };
    for (const auto& [key, text] : refused) {
        SCOPED_TRACE(text);
        const std::string got = Ask(false, [&] {
            // The spy counts textChanged twice: once for the typed character and once for the
            // prompt clearing it.
            QSignalSpy changes(Box(), &QLineEdit::textChanged);
            Key(key, QString::fromUtf8(text));
            EXPECT_EQ(changes.size(), 2) << "typed, then emptied";
            EXPECT_EQ(Box()->text(), "");
            // Five seconds after a refusal the prompt is still open with no joker letter, so a
            // refused key never answers.
            time.Advance(5000);
            EXPECT_TRUE(prompt.Loaded());
            EXPECT_EQ(State().LettreJoker, "");
            QTest::keyClicks(Box(), QStringLiteral("t"));
            time.Advance(250);
        });
        EXPECT_EQ(got, "T");
    }
}

TEST_F(FrmJocTest, ABackspaceWithinTheQuarterOfASecondAnswersNul) {
    const std::string got = Ask(false, [&] {
        QTest::keyClicks(Box(), QStringLiteral("k"));
        // Backspace at 200 ms withdraws the letter before its delay ends. The prompt still closes
        // at the 250 ms mark, answering Nul.
        time.Advance(200);
        QTest::keyClick(Box(), Qt::Key_Backspace);
        EXPECT_EQ(Box()->text(), "");
        time.Advance(49);
        EXPECT_TRUE(prompt.Loaded());
        time.Advance(1);
        EXPECT_FALSE(prompt.Loaded());
    });
    EXPECT_EQ(got, "Nul");
}

TEST_F(FrmJocTest, AnotherLetterAfterABackspaceAnswersAQuarterOfASecondAfterIt) {
    const std::string got = Ask(false, [&] {
        QTest::keyClicks(Box(), QStringLiteral("k"));
        time.Advance(200);
        QTest::keyClick(Box(), Qt::Key_Backspace);
        // The new letter starts its own delay: typed at 200 ms, M is answered at 450 ms, not at
        // 400.
        QTest::keyClicks(Box(), QStringLiteral("m"));
        time.Advance(249);
        EXPECT_TRUE(prompt.Loaded());
        time.Advance(1);
    });
    EXPECT_EQ(got, "M");
}

TEST_F(FrmJocTest, PastedTextIsCheckedLikeTypedText) {
    // The field holds one character, so a paste keeps only its first. "ab" gives A and "Zèbre"
    // gives Z, while "9a" keeps a refused 9, which is cleared and leaves the prompt waiting.
    for (const auto& [pasted, answer] : {std::pair{"ab", "A"}, {"Zèbre", "Z"}, {"9a", "Nul"}}) {
        SCOPED_TRACE(pasted);
        const std::string got = Ask(false, [&] {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(pasted));
            QTest::keySequence(Box(), QKeySequence::Paste);
            time.Advance(250);
            if (prompt.Loaded()) { // nothing taken: Escape leaves the prompt
                EXPECT_EQ(Box()->text(), "");
                QTest::keyClick(prompt.Widget(), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(got, answer);
    }
}

TEST_F(FrmJocTest, InATimedGameThePromptAnswersEByItselfInTheMovesLastSeconds) {
    // Below zero as well: a late watch still answers.
    for (const std::int64_t seconds : {2, 1, 0, -1}) {
        SCOPED_TRACE(seconds);
        secondsLeft = seconds;
        const std::string got = Ask(true, [&] {
            // With two seconds or fewer left, the prompt answers E on its own between 799 and 801
            // ms after opening, with the field still empty.
            time.Advance(799);
            EXPECT_TRUE(prompt.Loaded());
            EXPECT_EQ(Box()->text(), "");
            time.Advance(2);
            EXPECT_FALSE(prompt.Loaded());
        });
        EXPECT_EQ(got, "E");
        EXPECT_FALSE(time.AnyActive());
    }
}

TEST_F(FrmJocTest, InATimedGameThePromptWaitsWhileTheClockHasTime) {
    secondsLeft = 9;
    const std::string got = Ask(true, [&] {
        // Readings of 8, 5 and 3 seconds keep it open; once the clock reads 2, it answers E within
        // 801 ms.
        for (const std::int64_t seconds : {8, 5, 3}) {
            secondsLeft = seconds;
            time.Advance(1000);
            EXPECT_TRUE(prompt.Loaded()) << seconds;
        }
        secondsLeft = 2;
        time.Advance(801);
        EXPECT_FALSE(prompt.Loaded());
    });
    EXPECT_EQ(got, "E");
}

TEST_F(FrmJocTest, TheClockOverridesALetterStillPending) {
    secondsLeft = 3;
    const std::string got = Ask(true, [&] {
        // W typed at 700 ms would be answered at 950 ms. Instead the clock at 2 seconds makes the
        // prompt answer E by 801 ms.
        time.Advance(700);
        QTest::keyClicks(Box(), QStringLiteral("w"));
        secondsLeft = 2;
        time.Advance(101);
        EXPECT_FALSE(prompt.Loaded());
    });
    EXPECT_EQ(got, "E");
}

TEST_F(FrmJocTest, InAnUntimedGameThePromptWaitsForAKeyWhateverTheClockReads) {
    for (const std::int64_t seconds : {2, 1, 0}) {
        SCOPED_TRACE(seconds);
        secondsLeft = seconds;
        const std::string got = Ask(false, [&] {
            // In an untimed game even a clock at zero is ignored for ten minutes.
            time.Advance(10 * 60 * 1000);
            EXPECT_TRUE(prompt.Loaded());
            QTest::keyClicks(Box(), QStringLiteral("w"));
            time.Advance(250);
        });
        EXPECT_EQ(got, "W");
    }
}

TEST_F(FrmJocTest, EscapeOrTheWindowSystemsCloseAnswersNulAtOnce) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [this] { QTest::keyClick(prompt.Widget(), Qt::Key_Escape); }},
        {"close", [this] { prompt.Widget()->close(); }},
    };
    for (const auto& [name, dismiss] : ways) {
        // With the field empty or with a letter pending, dismissal answers Nul at once and cancels
        // the letter's delay.
        for (const char* typed : {"", "k"}) {
            SCOPED_TRACE(std::string(name) + " after \"" + typed + "\"");
            const std::string got = Ask(false, [&] {
                QTest::keyClicks(Box(), QString::fromLatin1(typed));
                dismiss();
                EXPECT_FALSE(prompt.Loaded());
                EXPECT_FALSE(time.AnyActive()) << "no letter comes late";
            });
            EXPECT_EQ(got, "Nul");
        }
    }
}

TEST_F(FrmJocTest, AsksOverTheBoardAFifthDownAndAQuarterAndABitAcross) {
    // Each expected point fits the board's left plus about 2/9 of its width and its top plus a
    // fifth of its height, for example 100 + 1040·2/9 ≈ 331 and 50 + 763/5 ≈ 203.
    const std::pair<QRect, QPoint> places[] = {
        {QRect(100, 50, 1040, 763), QPoint(331, 203)},
        {QRect(0, 0, 800, 600), QPoint(178, 120)},
        {QRect(20, 30, 900, 700), QPoint(220, 170)},
    };
    for (const auto& [rect, place] : places) {
        board.setGeometry(rect);
        Ask(false, [&, place = place] {
            EXPECT_EQ(prompt.Widget()->pos(), place);
            QTest::keyClick(prompt.Widget(), Qt::Key_Escape);
        });
    }
}

TEST_F(FrmJocTest, AsksItsQuestionWithTheFocusInAOneLetterBox) {
    Ask(false, [&] {
        QWidget* window = prompt.Widget();
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->parentWidget(), &board);
        EXPECT_EQ(prompt.Ui()->Lbl->text(), "Quelle lettre voulez-vous\nattribuer au joker ?");
        EXPECT_EQ(window->focusWidget(), Box());
        // The one-character limit is what cuts a pasted text down to its first character.
        EXPECT_EQ(Box()->maxLength(), 1);
        EXPECT_FALSE(prompt.Ui()->ImgJoc->pixmap().isNull());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

} // namespace
