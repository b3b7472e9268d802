// A line of the launcher that reminds of something to do, in a warning colour, hidden until
// there is something; a click opens where it is done.
#pragma once

#include <QLabel>

namespace brevano {

class ReminderLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ReminderLabel(QWidget* parent);

    // Shows text, or hides the line when text is empty.
    void Remind(const QString& text);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace brevano
