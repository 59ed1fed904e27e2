/*
 * Calls a window's operation by name through Qt's meta-object system, with no argument, one int,
 * one bool, or a Boolean or text answer. Each entry point builds the exact signature and looks it
 * up, and runs the operation only if it is found. The caller gets false or nothing when the window
 * has no such operation.
 */
#include "platform/forms/CallByName.h"

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

namespace cindral {

namespace {

// The operation of that signature, or an invalid method.
QMetaMethod FindOperation(const QObject* target, const char* operation, const char* parameters) {
    if (target == nullptr) return {};
    // The signature is built from the name and parameter types, for example "EditFunctions" and
    // "int" give "EditFunctions(int)". It is then normalized, so only an operation declared with
    // exactly those parameters matches.
    const QByteArray signature =
        QMetaObject::normalizedSignature((QByteArray(operation) + '(' + parameters + ')').constData());
    const int index = target->metaObject()->indexOfMethod(signature.constData());
    return index < 0 ? QMetaMethod() : target->metaObject()->method(index);
}

}  // namespace

bool CallByName(QObject* target, const char* operation) {
    const QMetaMethod method = FindOperation(target, operation, "");
    // A direct connection runs the operation at once in the caller's thread, so its effects are in
    // place when the call returns.
    return method.isValid() && method.invoke(target, Qt::DirectConnection);
}

bool CallByName(QObject* target, const char* operation, int argument) {
    const QMetaMethod method = FindOperation(target, operation, "int");
    return method.isValid() && method.invoke(target, Qt::DirectConnection, Q_ARG(int, argument));
}

bool CallByName(QObject* target, const char* operation, bool argument) {
    const QMetaMethod method = FindOperation(target, operation, "bool");
    return method.isValid() && method.invoke(target, Qt::DirectConnection, Q_ARG(bool, argument));
}

std::optional<bool> AskByName(QObject* target, const char* operation) {
    const QMetaMethod method = FindOperation(target, operation, "");
    // The return type is checked before the call, so an operation with another answer type gives
    // nothing instead of being run.
    if (!method.isValid() || method.returnType() != QMetaType::Bool) return std::nullopt;
    bool answer = false;
    if (!method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(bool, answer))) return std::nullopt;
    return answer;
}

std::optional<QString> AskTextByName(QObject* target, const char* operation) {
    const QMetaMethod method = FindOperation(target, operation, "");
    // As with the Boolean answer, only an operation declared to return QString is called.
    if (!method.isValid() || method.returnType() != QMetaType::QString) return std::nullopt;
    QString answer;
    if (!method.invoke(target, Qt::DirectConnection, Q_RETURN_ARG(QString, answer))) return std::nullopt;
    return answer;
}

}  // namespace cindral
