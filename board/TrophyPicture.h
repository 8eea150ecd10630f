#pragma once

#include <QIcon>

// The picture of the best-scores button: a gold cup, 28 pixels square on a transparent ground.
QIcon TrophyIcon();
