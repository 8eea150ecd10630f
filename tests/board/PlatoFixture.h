#pragma once

#include "board/BoardWindows.h"
#include "board/TileFaces.h"
#include "common/DefaultOptions.h"
#include "common/Random.h"
#include "common/VirtualTime.h"
#include "engine/ClsPlateau.h"
#include "startup/StartupFixture.h"
#include "support/FixtureDictionary.h"
#include "support/RecordedSounds.h"
#include "support/Tiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

// Whether `tile` shows the face of `view` drawn at its own size, the value corner left out: the
// window draws the values of the dictionary loaded when it was first made.
inline bool ShowsFace(QLabel* tile, const TileFaces& faces, const TileView& view) {
    const QImage blank = TileArtwork::BlankTile(tile->size());
    const QRect corner = TileArtwork::ValueCorner(tile->size());
    const auto withoutValue = [&](QImage face) {
        QPainter(&face).drawImage(corner.topLeft(), blank, corner);
        return face;
    };
    return withoutValue(tile->grab().toImage().convertToFormat(QImage::Format_RGB32)) ==
           withoutValue(faces.At(tile->size())->Shown(view));
}

// Selects `name` in `list` as the player clicks it; false when it is not listed exactly once.
inline bool SelectListed(QListWidget* list, const std::string& name) {
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    if (found.size() != 1) return false;
    list->setCurrentItem(found.front());
    return true;
}

// The board window on virtual time over a small dictionary, with the first-run options (player
// Camille) but the messages and the balanced draw off; the window and the dialogs it opens are
// unloaded afterwards.
class PlatoTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ProgramState& s = State();
        LoadFixtureDictionary(resources, {"AA", "AAS", "BAS", "BAT", "BATS", "EAU", "EAUX", "ES",
                                          "ET", "ETA", "ETAT", "LA", "LES", "MA", "SA", "TA"});
        s.Distribution =
            "09A02B02C03D15E02F02G02H08I01J01K05L03M06N06O02P01Q06R06S06T06U02V01W01X01Y01Z02?";
        SetDefaultOptions(State());
        s.NomJoueurSaisi = s.NomJoueur;
        s.AffichMessage = "Non";
        s.Equilibrage = false;
        Randomize(3);
        SetSoundPlayer(&sounds);
    }
    void TearDown() override {
        frm.NouvellePartieDemandee = true;
        frm.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetSoundPlayer(nullptr);
        StartupTest::TearDown();
    }

    // Loads the window and runs its set-up chain to the end.
    void Open() {
        frm.Load();
        time.Advance(200);
    }

    VirtualTime time;
    RecordedSounds sounds;
    FrmPlato& frm = Board().FrmPlato;
};
