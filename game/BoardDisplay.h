#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the board window's controls show, kept by the game so that every rule can be played
// and checked without a screen; the window draws its widgets from it. Scores, racks and the bag
// live in the game's own fields, and the rack tiles' pictures are drawn from the player's tiles
// and rack places (`JetonsJoueur`, `JetonsPoses`). The one game value read back from here is
// the computer's letters that the score sheet takes from `LblLettresUC`.

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kDarkRed{128, 0, 0};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kComputerBlue{0, 0, 192};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kOrange{255, 128, 0};

struct LabelView {
    std::string Caption;
    bool Visible = true;
    bool Bold = false;
    // Nothing: the desktop's own text colour.
    std::optional<Rgb> ForeColor;
    std::optional<Rgb> BackColor;
    bool operator==(const LabelView&) const = default;
};

struct ButtonView {
    std::string Caption;
    std::string ToolTip;
    bool Visible = true;
    bool Enabled = true;
    bool operator==(const ButtonView&) const = default;
};

// The colour a tile is shown in: on the rack, laid this turn and not yet validated, new in
// the last move laid for the computer or a duplicate turn, a joker.
enum class TileColour { Noir, Bleu, Orange, Rouge };

// A tile picture of the rack: its letter tag and the face it shows, where it stands (pixels of
// the window's client area: its square's or rack place's, or under the mouse while it is
// dragged, which only the drop reads) and whether it shows and takes the mouse.
struct TileView {
    std::string Tag;
    char FaceLetter = '?'; // "A".."Z", "?" the blank tile
    bool JokerFace = false;
    TileColour Colour = TileColour::Noir;
    int Left = 0;
    int Top = 0;
    bool Visible = false;
    bool Enabled = false;
    bool operator==(const TileView&) const = default;
};

// The hint's mark over the board, on the first square of the move it found (row and column
// 0..14): the cross-hair's vertical line `LinVx`, down to the square, and horizontal line
// `LinVy`, across to it, and the marker `ImgXY` on it, whose picture tells a vertical move from
// a horizontal one.
struct HintMarkView {
    int Row = 0;
    int Column = 0;
    bool LinVx = false;
    bool LinVy = false;
    bool ImgXY = false;
    bool Vertical = false;
    bool operator==(const HintMarkView&) const = default;
};

struct BoardDisplay {
    std::string Caption;
    // Input to the window: "disabled" blocks it without greying anything.
    bool Enabled = true;
    bool BusyPointer = false;

    LabelView LblPtsJoueur, LblPtsOrdi, LblNomJ, LblNomO, LblTirage, LblCrono, LblTimer, LblDuree,
        LblIndic, LblLetReste, LblLettresUC, LblDef, LblPts, LblPtsBis, LblResult, LblNumLigne;
    ButtonView CmdValider, CmdSauterTr, CmdChange, CmdRanger, CmdSolution, CmdAna, CmdGame,
        CmdArret, CmdOuvre, CmdEndRnd, CmdEnregPart, CmdVerifInternet;
    // The pictures on the validation and solution buttons.
    bool PicBut12 = false;
    bool PicBut22 = false;
    // The seconds LblCrono shows: the dialogs that close when the move's time is up watch this,
    // never the label's text.
    std::int64_t CronoSeconds = 0;
    std::array<TileView, 7> PicGamer;
    // The tile the player holds with the mouse, drawn over the others; -1 when none is held.
    int HeldTile = -1;
    HintMarkView HintMark;
    // The history, lines joined by CR LF.
    std::string TxtHisto;
    // The tools frame's choices: the preset bag (0 the full bag, -1 none selected) and the
    // jokers of the first draw (1 at random, 2 one, 3 two).
    int OptPioche = 0;
    int OptJok = 1;
    // The side panel's page shown: 1 the history, 2 the definition look-up, 3 the web
    // look-ups, 4 the word lists, 5 the game's pages.
    int PicPlus = 1;

    // Every control at its design value.
    static BoardDisplay Design();
};
