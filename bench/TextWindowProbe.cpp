// A second yardstick for Cindral's start-up: the least a Qt program does to show a main window
// with text in it. The bare window (cindral_bare_window_probe) shows no text, so it never reads
// the font configuration nor loads a font; this one shows, written plainly, a small part of
// what Cindral's first window shows: a menu bar with two menus, the six section tabs and the
// start of the welcome text in the welcome page's faces (Arial 14 and 11 pt bold, 10 pt with a
// bold word). Prints what cindral_startup_probe prints, so that scripts/measure-startup.sh can
// time all three.
#include "StartupClock.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    const cindral::bench::StartupClock clock;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Cindral"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open..."));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About Cindral"));
    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    auto* tabs = new QTabBar(central);
    for (const char* caption : {"Welcome", "Company", "Income", "Expenses", "Interview", "Plan"}) {
        tabs->addTab(QString::fromLatin1(caption));
    }
    column->addWidget(tabs);
    auto* text = new QTextEdit(central);
    text->setReadOnly(true);
    text->setHtml(QStringLiteral(
        "<p style=\"font-family: Arial; font-size: 14pt\"><b>Welcome to Cindral</b></p>"
        "<p style=\"font-family: Arial; font-size: 10pt\">Cindral helps you think through your business and "
        "turns your answers into a <b>three-year</b> financial forecast and a written business plan.</p>"
        "<p style=\"font-family: Arial; font-size: 11pt\"><b>How Cindral works</b></p>"));
    column->addWidget(text);
    window.setCentralWidget(central);
    window.show();
    clock.Shown();
    return 0;
}
