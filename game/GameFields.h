#pragma once

#include "engine/ClsWord.h"
#include "game/PlayerTile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ClsPlateau;

// A place of the rack bar: the letter of the tile standing there (lower case, "?" a joker;
// empty when free) and that tile's index, -1 when free.
struct RackPlace {
    std::string Letter;
    std::int16_t Tile = -1;
    bool operator==(const RackPlace&) const = default;
};

// The game's data: scores, racks, bag, boards, turn, counters and clocks. The game writes it;
// the others read it through `Game::Fields()`.
struct GameFields {
    static constexpr int kRackSize = 7;

    ClsWord CoupJoueur;
    std::int32_t QuiJoue = 0;
    std::uint8_t PartieModifiee = 0;
    std::int16_t CoupEnCours = 0;
    std::int16_t CompteEquilibrage = 0;
    std::shared_ptr<ClsPlateau> PlateauJeu;
    std::shared_ptr<ClsPlateau> PlateauDupli;
    std::int16_t NbPasses = 0;
    std::uint8_t CompteSansSolution = 0;
    std::int32_t NbSolutionsAide = 0;
    std::int16_t CompteClignotement = 0;
    int NbTirages = 0;
    std::uint8_t DemiTour = 1;
    bool OrdiAChange = false;
    // Whether the player's last turn was a pass.
    bool JoueurAPasse = false;
    bool PartieArretee = false;
    std::uint8_t HorlogeAffichee = 0;
    std::uint8_t HorlogeEnMarche = 0;
    int HorlogeSecondes = 0;
    int HorlogeMinutes = 0;
    int HorlogeHeures = 0;
    std::uint8_t TempsBas = 0;
    std::uint8_t TempsDepasse = 0;
    std::int16_t NumeroPartie = 0;
    std::string NomPartie;
    bool PartieRestauree = false;
    std::array<RackPlace, kRackSize> JetonsPoses;
    // The player's tiles, by index: the record the rack's pictures are drawn from.
    std::array<PlayerTile, kRackSize> JetonsJoueur;
    std::string JetonsOrdi;
    // The bag: upper-case letters and "?" for the jokers.
    std::string Pioche;
    std::int16_t ScoreJoueur = 0;
    std::int16_t ScoreOrdi = 0;
    // When the move clock started (program ticks, milliseconds).
    std::int64_t ChronoDepart = 0;
    // The tile being dragged: which one, the rack place it was grabbed from (-1: from the
    // board), and where the mouse takes its top-left corner (window pixels), outside the
    // window as well: the picture stays inside.
    struct Grab {
        int tile = -1;
        int place = -1;
        int left = 0;
        int top = 0;
    };
    Grab PositionSouris;
};
