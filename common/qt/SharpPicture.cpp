/*
 * Provides icons and label pictures that a PictureMaker draws for the pixel ratio of the device
 * they are painted on. SharpIconEngine asks the maker once per ratio and keeps up to eight
 * results, keyed by pixel size, mode and ratio. SharpLabel is a child object of its label: it
 * watches the label's paint events and redraws when the label's ratio differs from the one it last
 * drew. ShowSharp finds a label's existing SharpLabel by object name, so a second call replaces
 * the maker instead of adding a second filter.
 */
#include "common/qt/SharpPicture.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <utility>

namespace {

// Draws the icon's picture for each ratio asked, and keeps what it drew for the sizes and
// modes of the last few paints.
class SharpIconEngine : public QIconEngine {
public:
    explicit SharpIconEngine(PictureMaker make) : make_(std::move(make)) {}

    QIconEngine* clone() const override { return new SharpIconEngine(make_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rect is in logical pixels; multiplying by the device's ratio asks for device pixels,
        // so a 16×16 rect at ratio 2 asks for a 32×32 picture.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A pixmap asked without a ratio is drawn for ratio 1.
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State,
                         qreal ratio) override {
        // The key holds the mode but not the state, so both states share one kept picture.
        const Key key{pixels.width(), pixels.height(), mode, ratio};
        if (const auto kept = kept_.find(key); kept != kept_.end()) return kept->second;
        QPixmap picture = make_(ratio);
        // Only a picture whose size differs from the asked pixels is scaled, and it is given the
        // asked ratio again; a null picture is kept as it is.
        if (picture.size() != pixels && !picture.isNull()) {
            picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
        }
        // Any mode other than Normal gets the style's generated variant of the drawn picture, made
        // with the application palette.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        // Once eight pictures are kept, the whole cache is emptied before the next one is stored;
        // no single entry is evicted.
        if (kept_.size() >= kKept) kept_.clear();
        kept_.emplace(key, picture);
        return picture;
    }

private:
    static constexpr std::size_t kKept = 8;
    using Key = std::tuple<int, int, QIcon::Mode, qreal>;

    PictureMaker make_;
    std::map<Key, QPixmap> kept_;
};

// Draws the label's picture again when it is painted at another ratio than its picture's.
class SharpLabel : public QObject {
public:
    static constexpr const char* kName = "SharpLabel";

    SharpLabel(QLabel* label, PictureMaker make) : QObject(label) {
        setObjectName(QString::fromLatin1(kName));
        label->installEventFilter(this);
        Show(label, std::move(make));
    }

    void Show(QLabel* label, PictureMaker make) {
        make_ = std::move(make);
        Redraw(label);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        // A paint at a new ratio, such as after the window moves from a ratio 1 to a ratio 2
        // screen, redraws first; returning false still lets the label paint.
        if (event->type() == QEvent::Paint && label->devicePixelRatioF() != ratio_) Redraw(label);
        return false;
    }

private:
    void Redraw(QLabel* label) {
        ratio_ = label->devicePixelRatioF();
        label->setPixmap(make_(ratio_));
    }

    PictureMaker make_;
    qreal ratio_ = 0;
};

} // namespace

QPixmap DrawnPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw) {
    // A size of 20×10 at ratio 1.5 gives 30×15 pixels; the scale factors come from the rounded
    // pixels, so drawing in logical units fills the picture exactly.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QPixmap picture(pixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.scale(pixels.width() / qreal(size.width()), pixels.height() / qreal(size.height()));
        draw(painter);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QIcon SharpIcon(PictureMaker make) {
    return QIcon(new SharpIconEngine(std::move(make)));
}

void ShowSharp(QLabel* label, PictureMaker make) {
    // Only direct children are searched, so a SharpLabel belonging to a label inside this one is
    // not taken for this label's.
    QObject* shown = label->findChild<QObject*>(QString::fromLatin1(SharpLabel::kName),
                                                Qt::FindDirectChildrenOnly);
    if (shown)
        static_cast<SharpLabel*>(shown)->Show(label, std::move(make));
    else
        new SharpLabel(label, std::move(make));
}
