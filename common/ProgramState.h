#pragma once

#include "common/GameType.h"
#include "common/TextLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClsDico;

// The default of the setting that names the player for whom the dictionary load reports
// its failures.
inline constexpr const char* kDefaultNomDiagnostic = "ZuqF";
// The default of the setting that holds the access word of the tools mode.
inline constexpr const char* kDefaultMotAcces = "QXAJ";

// The one record of variables that every window and class of the program shares. It is
// created before the first window and never reset: a variable keeps its value until some
// procedure writes it again. Texts are UTF-8; resource lines stay in their own bytes.
struct ProgramState {
    // Start-up constants.
    std::string SautLigne;
    std::string TitreJeu;
    std::string NumVersion;
    std::string AdresseSite;

    // Options.
    std::string NomJoueur;
    std::string NomJoueurSaisi;
    std::string AffichMessage;
    std::int16_t Difficulte = 0;
    std::int32_t Chronometrage = 0;
    // Whether the moves are timed, as the settings store it ("yes" or "no"): read and written
    // through Timed() and SetTimed().
    std::string ChronoPartie;
    std::int32_t PremierTour = 0;
    GameType TypePartie = GameType::Classique;
    bool SonsOK = false;
    bool DureePartie = false;
    bool Equilibrage = false;
    std::uint8_t LettresReste = 0;

    bool Timed() const { return ChronoPartie == "yes"; }
    void SetTimed(bool timed) { ChronoPartie = timed ? "yes" : "no"; }

    // Word data, filled during start-up and then only read.
    std::shared_ptr<ClsDico> Dictionnaire;
    std::vector<int> ValeurLettre;
    std::string Distribution;
    std::int32_t MaxMots = 0;
    std::int32_t NbMots = 0;
    std::string DernierMot;
    TextLines LignesDef;
    TextLines ListeMots;
    TextLines LignesM23;

    // Game state shared beyond the board window.
    bool PartieTerminee = false;
    std::uint8_t PartieFinie = 0;
    std::uint8_t PartieOuverte = 0;
    std::int16_t NouveauScore = 0;
    std::int16_t EtatMeilleurs = 0;

    // Dialog answers and requests.
    std::string Message;
    std::int16_t Reponse = 0;
    std::string LettreJoker;
    std::uint8_t OuvrirPartie = 0;
    std::string MotDef;
    std::string NatureDef;
    std::string TexteDef;

    // Window flags.
    std::uint8_t ListMotsOuvert = 0;
    std::uint8_t EcranTropPetit = 0;
    std::uint8_t EcranReduit = 0;

    // Saved-game names as read from the index and sorted, as many as there are.
    std::vector<std::string> NomsParties;
    std::vector<std::string> NomsTries;

    // Tools mode and sound.
    std::string Sesame;
    std::int16_t ChoixJokers = 0;
    std::int16_t ChoixPioche = 0;

    // The player name that makes the dictionary load report its failures; read from the
    // settings at start-up (see HiddenSettings).
    std::string NomDiagnostic = kDefaultNomDiagnostic;
    // The access word of the tools mode, read from the settings at start-up (see HiddenSettings):
    // the player name in upper case that opens it. An empty word opens nothing.
    std::string MotAcces = kDefaultMotAcces;

    // Whether the dictionary load reports its failures: only for the diagnosing player.
    bool ReportsLoadFailures() const { return NomJoueur == NomDiagnostic; }

    // Whether `text` is the access word; every comparison with it goes through here.
    bool IsAccessWord(const std::string& text) const {
        return !MotAcces.empty() && text == MotAcces;
    }

    // The three optional messages of play show only for exactly "Oui".
    bool OptionalMessagesShown() const { return AffichMessage == "Oui"; }
};

// The program's one record.
ProgramState& State();
