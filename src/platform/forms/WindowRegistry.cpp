/*
 * Keeps the loaded child windows of one client area, makes them from factories registered by name,
 * and tracks which visible window is on top. loaded_ keeps the load order and zOrder_ the order of
 * activation, both as guarded pointers that Prune clears of destroyed windows. active_ is set only
 * by UpdateActive, from zOrder_, and Deactivated, Activated and ActiveWindowChanged are sent only
 * when it changes. Unload takes a window out of both lists before deleting it later.
 */
#include "platform/forms/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace cindral {

// Parented to the client area, the registry is deleted with it; the filter refits the windows on
// each resize.
WindowRegistry::WindowRegistry(QWidget* clientArea) : QObject(clientArea), clientArea_(clientArea) {
    clientArea_->installEventFilter(this);
}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::Register(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool WindowRegistry::IsRegistered(const QString& name) const {
    return factories_.count(name) != 0;
}

void WindowRegistry::Prune() {
    const auto gone = [](const QPointer<ChildWindow>& w) { return w.isNull(); };
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(), gone), loaded_.end());
    zOrder_.erase(std::remove_if(zOrder_.begin(), zOrder_.end(), gone), zOrder_.end());
}

ChildWindow* WindowRegistry::Find(const QString& name) const {
    for (const auto& w : loaded_) {
        if (ChildWindow* window = w.data(); window != nullptr && window->Name() == name) return window;
    }
    return nullptr;
}

std::vector<ChildWindow*> WindowRegistry::LoadedWindows() const {
    std::vector<ChildWindow*> out;
    for (const auto& w : loaded_) {
        if (!w.isNull()) out.push_back(w.data());
    }
    return out;
}

void WindowRegistry::FitToClientArea(ChildWindow* window) const {
    if (window->FillsClientArea()) window->setGeometry(clientArea_->rect());
}

ChildWindow* WindowRegistry::Load(const QString& name) {
    // An already loaded window is returned as it is, without being shown, even while auto-show is
    // on.
    if (ChildWindow* existing = Find(name)) return existing;
    const auto it = factories_.find(name);
    if (it == factories_.end() || !it->second) return nullptr;
    std::unique_ptr<ChildWindow> made = it->second();
    if (!made) return nullptr;
    ChildWindow* window = made.release();
    // Hidden before reparenting so it does not appear before it is fitted; with delete-on-close
    // off, close() hides the window instead of deleting it.
    window->hide();
    window->setParent(clientArea_);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    FitToClientArea(window);
    loaded_.emplace_back(window);
    Q_EMIT WindowLoaded(window);
    if (autoShowChildren_) Show(window);
    return window;
}

ChildWindow* WindowRegistry::Show(const QString& name) {
    const bool wasAuto = autoShowChildren_;
    // Auto-show is turned off so Load does not show and activate a new window before the Show call
    // below; the setting is restored first.
    autoShowChildren_ = false;
    ChildWindow* window = Load(name);
    autoShowChildren_ = wasAuto;
    if (window != nullptr) Show(window);
    return window;
}

void WindowRegistry::Show(ChildWindow* window) {
    // Only the instance loaded under its name is accepted; an unloaded window or one never loaded
    // is ignored.
    if (window == nullptr || Find(window->Name()) != window) return;
    FitToClientArea(window);
    window->show();
    Activate(window);
}

void WindowRegistry::Hide(ChildWindow* window) {
    if (window == nullptr) return;
    window->hide();
    UpdateActive();
}

void WindowRegistry::Activate(ChildWindow* window) {
    if (window == nullptr || window->isHidden()) return;
    Prune();
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), QPointer<ChildWindow>(window)), zOrder_.end());
    zOrder_.emplace_back(window);
    window->raise();
    UpdateActive();
}

ChildWindow* WindowRegistry::ActiveWindow() const {
    return active_.data();
}

void WindowRegistry::UpdateActive() {
    Prune();
    ChildWindow* top = nullptr;
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (ChildWindow* window = it->data(); window != nullptr && !window->isHidden()) {
            top = window;
            break;
        }
    }
    if (top == active_.data()) return;
    ChildWindow* previous = active_.data();
    active_ = top;
    if (previous != nullptr) previous->Deactivated();
    if (top != nullptr) top->Activated();
    Q_EMIT ActiveWindowChanged(top);
}

bool WindowRegistry::Unload(ChildWindow* window, UnloadCause cause) {
    if (window == nullptr || Find(window->Name()) != window) return false;
    // A refusal leaves the window loaded; Unloading runs only after consent, while the window is
    // still in both lists.
    if (!window->QueryUnload()) return false;
    window->Unloading(cause);
    const QString name = window->Name();
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), QPointer<ChildWindow>(window)), loaded_.end());
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), QPointer<ChildWindow>(window)), zOrder_.end());
    window->hide();
    UpdateActive();
    // Deleted once control is back in the event loop: the unload may come from the window's
    // own handler.
    window->deleteLater();
    Q_EMIT WindowUnloaded(name);
    return true;
}

bool WindowRegistry::Unload(const QString& name) {
    return Unload(Find(name));
}

int WindowRegistry::UnloadAll() {
    int stayed = 0;
    for (ChildWindow* window : LoadedWindows()) {
        // Skips snapshot entries that are no longer loaded under their name when the loop reaches
        // them.
        if (Find(window->Name()) == window && !Unload(window)) ++stayed;
    }
    return stayed;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clientArea_ && event->type() == QEvent::Resize) {
        for (ChildWindow* window : LoadedWindows()) FitToClientArea(window);
    }
    return QObject::eventFilter(watched, event);
}

void CommitPendingEdits(WindowRegistry& registry) {
    FocusNextButton(registry.ActiveWindow());
    // Pending events run so the focus change takes effect; the active window is read again
    // afterwards because those events may change it.
    QCoreApplication::processEvents();
    if (ChildWindow* active = registry.ActiveWindow()) active->CommitEdits();
}

}  // namespace cindral
