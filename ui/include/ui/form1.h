// Form1: the program's one window. Two buttons make a new problem, two copy
// one of its equations to the clipboard; the labels show the problem and its
// answers inside yellow panels.
#pragma once

#include "drill/drill.h"

#include <QWidget>

class QLabel;
class QPushButton;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One handler per control event, named after the control and the event.
    void Form1Load();
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();

    void ShowProblem(const drill::ProblemTexts& problem);

    // (Re)draws the two pictures at the device pixel ratio of the screen the
    // window is on, so they stay sharp on a scaled screen.
    void DrawPictures();

    // The window has one size. These take it back when the window manager or
    // the compositor makes the window maximised, full screen or another size.
    void LeaveLargeState();
    void KeepOwnSize();
    // Called queued, by name: see LeaveLargeState.
    Q_INVOKABLE void ReopenInNormalState();

    drill::RandomSource source_;
    QLabel* label2_ = nullptr;  // equation ①
    QLabel* label3_ = nullptr;  // equation ②
    QLabel* label4_ = nullptr;  // answer for χ
    QLabel* label5_ = nullptr;  // answer for ｙ
    QLabel* image1_ = nullptr;  // credit strip
    QLabel* image2_ = nullptr;  // title banner
    bool shownBefore_ = false;
    // Whether the window has asked to leave a maximised or full-screen
    // state, or for its own size, since it last had them.
    bool askedForNormalState_ = false;
    bool askedForOwnSize_ = false;
};
