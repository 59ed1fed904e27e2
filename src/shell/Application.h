#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace cindral {

// The program's application object. An exception that escapes a slot or an event handler is
// caught where the event is delivered: the user is told in a message box titled "Cindral" and
// the program goes on with the plan and its windows as they are, so that the work can be saved.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // What tells the user of a caught exception; by default a message box titled "Cindral".
    using Reporter = std::function<void(const QString& message)>;
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    // The text shown for an exception with this description.
    static QString UncaughtMessage(const QString& what);

private:
    void Report(const QString& what);

    Reporter reporter_;
    bool reporting_ = false;
};

}  // namespace cindral
