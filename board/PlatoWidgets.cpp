/*
 * Builds the board window's controls as children of a parent widget, each at fixed pixel geometry,
 * and shrinks a word-wrapped label's font until its text fits. Each builder returns the new
 * widget, which its Qt parent owns.
 */
#include "board/PlatoWidgets.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <limits>

QLabel* Label(QWidget* parent, int x, int y, int w, int h, int pointSize, bool bold,
              Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, w, h);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    QFont font = label->font();
    // A point size of 0 skips this line, so the label keeps the font it took from its parent.
    if (pointSize) font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    // A label that blinks keeps its place.
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

void FitWrappedText(QLabel* label, int largest, int smallest) {
    QFont font = label->font();
    const QRect box = label->contentsRect();
    // Tries sizes from the largest downward, one point at a time. If none fits, the loop still
    // ends with the font at `smallest`, the last size it set.
    for (int points = largest; points >= smallest; --points) {
        font.setPointSize(points);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2),
            Qt::TextWordWrap | label->alignment(), label->text());
        if (needed.height() <= box.height()) break;
    }
    // The font is set only when it differs, so an unchanged label gets no font change and no new
    // layout.
    if (font != label->font()) label->setFont(font);
}

QPushButton* Button(QWidget* parent, int x, int y, int w, int h) {
    auto* button = new QPushButton(parent);
    button->setGeometry(x, y, w, h);
    // Clicking these buttons never moves the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* PictureButton(QWidget* parent, int x, int y, const QIcon& icon) {
    auto* button = new QToolButton(parent);
    // The size is fixed, and the 26-pixel icon leaves a small margin inside it.
    button->setGeometry(x, y, 31, 34);
    button->setIcon(icon);
    button->setIconSize(QSize(26, 26));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
