// Drawing tiles from the bag for the computer, the player and the common rack of a duplicate
// game.
#include "common/ProgramState.h"
#include "game/Bag.h"
#include "game/Game.h"
#include "lexicon/Letters.h"

#include <cassert>

namespace {

// Redraws of the balanced and the duplicate draw stop here and take the last draw: a scripted
// or unlucky random source could otherwise keep them going for ever.
constexpr int kMaxRedraws = 10000;

// The joker positions of the tools frame's first-draw presets: with the player drawing first
// from the full bag, the two jokers stand there.
int PresetJokerPosition(int mode, int tile) {
    if (mode >= 2 && tile == 2) return 99;
    if (mode == 3 && tile == 4) return 98;
    return 0;
}

// The balanced first draw: consonants on tiles 0, 2, 4, 6 and vowels on 1, 3, 5; a joker fits
// neither.
bool FitsBalance(int tile, const std::string& letter) {
    return tile % 2 == 0 ? CountConsonants(letter, false) == 1 : CountVowels(letter, false) == 1;
}

} // namespace

void Game::SubTirageOrdi() {
    FillRack(Pioche, JetonsOrdi);
    SubLettresReste();
    display.LblLettresUC.Caption = JetonsOrdi;
}

void Game::SubTirageJoueur() {
    if (display.OptPioche == 3) {
        // "Carrelix au 1er tir.": the bag's first tiles in their order, once.
        display.OptPioche = -1;
        for (int i = 0; i < kRackSize && !Pioche.empty(); ++i) {
            if (!JetonsJoueur[i].Tag.empty()) continue;
            SetUpRackTile(i, Pioche[0], FreePlace());
            Pioche.erase(0, 1);
        }
    } else {
        ++CompteEquilibrage;
        const ProgramState& s = state_;
        const bool balanced =
            !s.IsAccessWord(s.Sesame) && s.Equilibrage && CompteEquilibrage < 2 && CoupEnCours < 2;
        for (int i = 0; i < kRackSize; ++i) {
            if (!JetonsJoueur[i].Tag.empty()) continue;
            int position = 0;
            std::string letter;
            for (int attempt = 0; !Pioche.empty(); ++attempt) {
                const int length = static_cast<int>(Pioche.size());
                position = RandomBagPosition(length);
                // A preset joker position counts only while a joker stands there.
                if (const int preset = PresetJokerPosition(display.OptJok, i);
                    preset != 0 && preset <= length && Pioche[preset - 1] == '?')
                    position = preset;
                letter.assign(1, Pioche[position - 1]);
                if (!balanced || attempt >= kMaxRedraws || FitsBalance(i, letter)) break;
            }
            if (letter.empty()) break;
            TakeTile(Pioche, position);
            SetUpRackTile(i, letter[0], FreePlace());
            if (Pioche.empty()) break;
        }
    }
    for (int i = 0; i < kRackSize; ++i)
        display.PicGamer[i].Visible = !JetonsJoueur[i].Tag.empty();
    SubLettresReste();
}

int Game::FreePlace() const {
    for (int p = 0; p < kRackSize; ++p)
        if (JetonsPoses[p].Letter.empty()) return p;
    return -1;
}

void Game::SetUpRackTile(int tile, char letter, int place) {
    // Every empty tile has a free place while the places and the tags agree.
    assert(place >= 0);
    JetonsJoueur[tile] = {std::string(1, AsciiLower(letter)), std::nullopt};
    if (place < 0) place = tile; // never lose the letter
    if (JetonsPoses[place].Letter.empty())
        JetonsPoses[place] = {JetonsJoueur[tile].Tag, static_cast<std::int16_t>(tile)};
    TileView& view = display.PicGamer[tile];
    view.FaceLetter = letter == '?' ? '?' : AsciiUpper(letter);
    view.JokerFace = false;
    view.Colour = TileColour::Noir;
    view.Visible = true;
    ShowTile(tile);
}

bool Game::SubTirageDuplicate() {
    JetonsPoses.fill({});
    JetonsJoueur.fill({});
    for (int i = 0; i < kRackSize; ++i) {
        ShowTile(i);
        display.PicGamer[i].Visible = false;
    }
    const std::string keptRack = JetonsOrdi;
    const std::string keptBag = Pioche;
    for (int attempt = 0;; ++attempt) {
        JetonsOrdi = keptRack;
        Pioche = keptBag;
        FillRack(Pioche, JetonsOrdi);
        const int m = CoupEnCours < 15 ? 2 : 1;
        if (CountVowels(Pioche, true) < m || CountConsonants(Pioche, true) < m) {
            // What is left cannot be relied on: take the rack as it comes.
            if (JetonsOrdi.empty()) return false;
            break;
        }
        if (attempt >= kMaxRedraws ||
            (CountVowels(JetonsOrdi, true) >= m && CountConsonants(JetonsOrdi, true) >= m))
            break;
    }
    for (std::size_t i = 0; i < JetonsOrdi.size(); ++i) {
        const int tile = static_cast<int>(i);
        SetUpRackTile(tile, JetonsOrdi[i], tile);
        display.PicGamer[i].Enabled = true;
    }
    SubLettresReste();
    display.LblPts.Caption.clear();
    display.LblPtsBis.Caption.clear();
    if (!JetonsOrdi.empty() && !PartieRestauree) display.CmdSauterTr.Enabled = true;
    return true;
}

void Game::SubLettresReste() {
    display.LblLetReste.Caption = LettersLeftText(Pioche, state_.SautLigne);
}
