// The top-level window of a form: an optional menu bar over the client area, which keeps the
// controls at their design places whatever the window's size.
#pragma once

#include <QWidget>

#include <functional>

class QMenuBar;

namespace forms::detail {

class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(const char* name, QSize clientSize);

    QWidget* client() const { return client_; }
    QMenuBar* menuBar();  // made on first use
    // Sizes the window so that its client area has the design size below the menu bar.
    void fitClientArea();

    // Called when the user closes the window from its frame.
    std::function<void()> onClose;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    int menuHeight() const;

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QSize clientSize_;
};

}  // namespace forms::detail
