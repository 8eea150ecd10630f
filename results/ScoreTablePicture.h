#pragma once

#include <QPixmap>
#include <QRect>
#include <vector>

// The panel drawn behind the score sheet's values: a light card with a line between the rows,
// faint lines between the columns, and the last column, the finals, on a dark tint. `columns`
// (at least one) are the columns' spans and `rowSplit` the height of the line between the
// rows, in the panel's own logical pixels; drawn for a screen of pixel ratio `ratio`.
QPixmap ScoreTablePicture(QSize size, const std::vector<QRect>& columns, int rowSplit, qreal ratio);
