// What the guide, information and splash windows share: a fixed window filled with a vertical
// gradient to white, a centred container, a link that opens one target with its icon beside
// it, and "Chiudi", the only way to close the window.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>

#include "ui/host.h"

namespace brevano {

class TextLink;

class LinkWindow : public QDialog {
    Q_OBJECT
protected:
    enum class Centre { OnScreen, OnOpener };

    struct Frame {
        QString name;
        QString caption;
        QSize clientSize;
        QColor top;  // the gradient's colour at the top
        QSize containerSize;
        Centre centre;
    };

    // Geometries are inside the container.
    struct LinkRow {
        QString iconName;
        QString artwork;  // resource path
        QRect icon;
        QString text;
        QRect link;
        QRect chiudi;
    };

    // target is handed to TMisc.Open as it is.
    LinkWindow(Host& host, QWidget* parent, const Frame& frame, const LinkRow& row, QString target);

    void showEvent(QShowEvent* event) override;

    QWidget* panContainer_;

private:
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void btnChiudiClick();

    Host& host_;
    TextLink* lnkWeb_;
    QString target_;
    Centre centre_;
};

}  // namespace brevano
