// A clickable picture: a command drawn from our artwork, with the hand cursor.
#pragma once

#include <QAbstractButton>

#include "report/artwork.h"

namespace brevano {

class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    // artwork is a resource path such as ":/art/icon_info.svg"; description becomes the
    // tooltip and the accessible name.
    PictureButton(const QString& artwork, const QString& description, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork artwork_;
};

// A picture that does nothing when clicked, scaled to fit its box without distortion and centred.
class Picture final : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& artwork, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork artwork_;
};

}  // namespace brevano
