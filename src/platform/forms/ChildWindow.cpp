/*
 * Provides the base of the child windows, which holds their name and form tag, together with
 * helpers for the focus and for control tags. The window's name becomes its object name. Control
 * tags are kept in a dynamic "Tag" property on each control.
 */
#include "platform/forms/ChildWindow.h"

#include <QAbstractButton>
#include <QVariant>

namespace cindral {

namespace {
constexpr const char* kTagProperty = "Tag";
}

ChildWindow::ChildWindow(QString name, QString formTag, QWidget* parent)
    : QWidget(parent), name_(std::move(name)), formTag_(std::move(formTag)) {
    // Using the name as the object name lets code look the window up by it.
    setObjectName(name_);
}

ChildWindow::~ChildWindow() = default;

void FocusNextButton(ChildWindow* window) {
    if (window == nullptr) return;
    // A hidden or disabled button can't take the focus, so in that case the focus stays where it
    // is.
    if (QAbstractButton* next = window->NextButton(); next != nullptr && next->isVisible() && next->isEnabled()) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

void SetControlTag(QWidget* control, const QString& tag) {
    if (control != nullptr) control->setProperty(kTagProperty, tag);
}

QString ControlTag(const QWidget* control) {
    // A control without the property gives an empty text, the same as a null control.
    return control == nullptr ? QString() : control->property(kTagProperty).toString();
}

}  // namespace cindral
