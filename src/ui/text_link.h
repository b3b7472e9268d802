// A text link: Tahoma 14 underlined, dark blue, with the hand cursor. The picture beside it can
// share its events, so that pressing, releasing or clicking either is the same to the window.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace brevano {

inline const QColor kLinkColour{0x00, 0x00, 0x8B};      // dark blue, at rest
inline const QColor kHeldLinkColour{0xFF, 0xA5, 0x00};  // orange, while the mouse button is held

class TextLink final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TextLink(const QString& text, QWidget* parent = nullptr);

    // From now on presses, releases and clicks on icon are those of the link.
    void ShareEvents(QAbstractButton* icon);

    QColor Colour() const;
    void SetColour(const QColor& colour);

signals:
    // Any mouse button, and a release wherever it happens: unlike pressed() and released(),
    // which only follow the left button over the link.
    void MouseDown();
    void MouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevano
