/*
 * One walk step. It asks the host for the next topic and returns true at once if the start topic
 * is selected again. Otherwise it runs events until the topic shows, the walk is stopped or the
 * wait runs out.
 */
#include "plan/tools/WaitForTopic.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace cindral {

bool WalkToNextTopic(TopicWalkHost& host, const QString& startKey, const std::function<bool()>& stopped,
                     int waitMilliseconds) {
    // The flag is cleared before NextTopic, so a flag left set by an earlier step cannot end this
    // wait at once.
    host.ClearTopicShown();
    host.NextTopic();
    if (host.SelectedKey() == startKey) return true;
    QElapsedTimer waited;
    waited.start();
    while (!host.TopicShown() && !(stopped && stopped()) && waited.elapsed() < waitMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!host.TopicShown()) QThread::msleep(5);
    }
    // Returning false covers a shown topic, a stop and a timeout alike, so the caller must check
    // for a stop itself.
    return false;
}

}  // namespace cindral
