// The trace: what the run time reports while the program runs, one line per event with the
// reads, writes and calls of its handler nested under it, shown in a tree view.
#pragma once

#include <forms/observer.h>

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class Tracer : public QObject, public forms::Observer {
    Q_OBJECT
  public:
    // Observes the run time from now on, until it is destroyed.
    explicit Tracer(QTreeWidget* view);
    ~Tracer() override;

    void setPaused(bool paused) { paused_ = paused; }
    void clear();
    // The whole trace as plain text, two blanks of indent per level, texts in full.
    QString plainText();

    void eventStarted(const forms::EventInfo& event) override;
    void eventEnded() override;
    void propertyRead(const char* control, const char* member, const forms::String& value) override;
    void writeStarted(const char* control, const char* member, const forms::String& before,
                      const forms::String& written) override;
    void writeEnded(const forms::String& after) override;
    void dispatched(const char* control, const forms::String& member, std::int32_t id,
                    forms::DispatchOperation operation, std::span<const forms::String> arguments,
                    const forms::String& result) override;
    void methodCalled(const char* control, const char* method,
                      std::span<const forms::String> arguments) override;
    void lifecycle(forms::LifecycleStep step, const char* form) override;
    void errorRaised(const forms::String& message) override;

  signals:
    // A step that may have changed what the program's windows hold has ended.
    void changed();
    // A form was loaded, shown or closed, or the program ended.
    void formsChanged();

  private:
    enum class Kind { Event, Write };
    struct Open {
        Kind kind;
        QTreeWidgetItem* item;  // nullptr: not shown (paused, or inside a step not shown)
        QString head;           // a write's text before its values
        QString before;
    };

    // Adds `line` under the innermost open step, or shows it at the top; nullptr when it is not
    // shown.
    QTreeWidgetItem* add(const QString& line);
    // Shows a line of the top level with all its steps, expanded, with the next batch.
    void show(QTreeWidgetItem* top);
    // Adds the lines waiting to be shown to the view, and scrolls to the last.
    void flush();
    bool hidden() const;

    QTreeWidget* view_;
    std::vector<Open> open_;
    bool paused_ = false;
    QList<QTreeWidgetItem*> waiting_;      // shown with the next batch
    QTreeWidgetItem* expanded_ = nullptr;  // the newest event, shown open
    QTimer flushTimer_;
};
