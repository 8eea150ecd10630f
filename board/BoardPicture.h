#pragma once

#include <QImage>

class ClsPlateau;
class TileFaces;
struct ClsWord;

// The board as the player sees it: one picture that keeps what is painted on it until it is
// painted over. It starts as the empty board; tiles are painted into it from the board model
// and from a move about to be laid. Its owner shows it and repaints the widget after a change.
class BoardPicture {
public:
    explicit BoardPicture(const TileFaces& faces);

    // The board picture as painted so far.
    const QImage& Plateau1() const { return plateau1_; }
    // The empty board, with its premium squares.
    const QImage& Plateau2() const { return plateau2_; }

    // Paints the empty board over the picture.
    void Clear();
    // Paints every occupied square of `board`, row by row: an ordinary tile with its face, a
    // joker dark red. An empty square keeps whatever the picture shows there.
    void DrawGrille(const ClsPlateau& board);
    // Paints the new tiles of `move`, which is not yet laid on `board`: the squares of its
    // word that are still empty there, orange, or dark red for a joker. A place that cannot
    // be read paints nothing; a word running past the edge stops there.
    void SubDessineMot(const ClsWord& move, const ClsPlateau& board);

private:
    const TileFaces& faces_;
    QImage plateau2_;
    QImage plateau1_;
};
