// SPDX-License-Identifier: MIT
// The main window. How the pieces meet:
//  - the form (ufrmMain.ui) holds every control, its place and its look, and
//    names the classes that give widgets behaviour of their own (the wrapped
//    and red labels, pictures, links, lists, edit boxes, status line);
//  - SetUpApplication() has set up the application once before: Tahoma 8,
//    the form's style and what assistive technology is told;
//  - tmCalculate and a tab switch run the recalculation cycle of calc/,
//    which reads the entries through this window's CycleView and leaves the
//    result in FState;
//  - tmAnimation runs the balloon tick of display/, which places the
//    balloon and the sentence through this window's BalloonView;
//  - the links and the menu open the maker's pages in the default browser;
//  - after each recalculation the announcer tells a screen reader the result
//    or the red note, as accessibility/ResultSpeech words it, once the
//    entries have rested a second.
#pragma once

#include "calc/EntryView.h"
#include "display/BalloonView.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class Announcer;

namespace kelvaro {
struct TfrmMainState;
}

namespace Ui {
class frmMain;
}

class TfrmMain : public QMainWindow, private kelvaro::CycleView, private kelvaro::BalloonView
{
    Q_OBJECT

  public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    const kelvaro::TfrmMainState& state() const;

  public slots:
    void tmCalculateTimer();
    void tmAnimationTimer();
    void pcSystemChange(int index);
    void lblLink1Click(QObject* sender);
    void lblLink1MouseEnter(QObject* sender);
    void lblLink1MouseLeave(QObject* sender);
    void btnCloseClick();
    void Exit1Click();
    void Visitthewebsite1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FormCreate();
    bool isLink(QObject* object) const;
    void updateSpokenResult();

    // CycleView
    std::string Text(kelvaro::EditBox box) const override;
    int ItemIndex(kelvaro::HeightList list) const override;
    bool Checked(kelvaro::MaleButton button) const override;
    int TabIndex() const override;
    int imgTableLeft() const override;
    int imgTableTop() const override;
    std::string DecimalSeparator() const override;
    void SetlblTextCaption(std::string_view caption) override;
    void SetVisible(kelvaro::ErrorNote note, bool visible) override;

    // BalloonView
    QWidget* part(kelvaro::BalloonPart part) const;
    int Left(kelvaro::BalloonPart part) const override;
    int Top(kelvaro::BalloonPart part) const override;
    void SetLeft(kelvaro::BalloonPart part, int left) override;
    void SetTop(kelvaro::BalloonPart part, int top) override;
    void SetVisible(kelvaro::BalloonPart part, bool visible) override;
    int imgBaloonLeftWidth() const override;
    int ClientWidth() const override;

    std::unique_ptr<Ui::frmMain> ui;
    QTimer tmCalculate;
    QTimer tmAnimation;
    Announcer* announcer = nullptr;
    // Held apart so that this header, included by every window file, does
    // not bring the extended arithmetic's headers with it.
    std::unique_ptr<kelvaro::TfrmMainState> FState;
};
