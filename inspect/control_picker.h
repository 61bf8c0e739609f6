// Pick mode: the next click in one of the program's windows chooses the control under the mouse
// instead of acting on it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class ControlPicker : public QObject {
    Q_OBJECT
  public:
    // `picked` is told the form and the control (empty: the form itself) clicked on.
    explicit ControlPicker(std::function<void(const QString& form, const QString& control)> picked,
                           QObject* parent = nullptr);

    // Waits for the click from now on, until one comes or `stop`.
    void start();
    void stop();
    bool picking() const { return picking_; }

  signals:
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(const QString&, const QString&)> picked_;
    bool picking_ = false;
    bool swallowRelease_ = false;  // the pick's press was taken: its release is too
};
