#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cindral"));
    QApplication::setOrganizationName(QStringLiteral("Brevant"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cindral"));
    window.setCentralWidget(new QLabel(QStringLiteral("Cindral"), &window));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}
