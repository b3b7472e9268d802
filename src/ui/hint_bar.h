// The one-line hint bar at the bottom of the data windows: a command's hint while the mouse
// is over it, the empty text over the window's background.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace brevano {

class HintBar final : public QObject {
    Q_OBJECT
public:
    // panInfo shows initialText until the mouse first passes over a command or the background.
    // A window that opens under a resting mouse keeps it until the mouse really moves.
    HintBar(QLabel* panInfo, const QString& initialText);

    // Also the command's tooltip and accessible description, and the accessible name of a button
    // without a caption; the command keeps its mouse moves to itself.
    void AddCommand(QWidget* command, const QString& hint);
    // The window itself among them, so that its showing is seen.
    void AddBackground(QWidget* background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* panInfo_;
    // Where the mouse rested when the window was shown, until it first moves away.
    std::optional<QPointF> restingAt_;
};

}  // namespace brevano
