// SPDX-License-Identifier: MIT
#include "ui/window/ufrmMain.h"

#include "calc/FormState.h"
#include "calc/RecalculationCycle.h"
#include "display/BalloonAnimation.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/ResultSpeech.h"
#include "ui/accessibility/UnitsInWords.h"
#include "ui/desktop/DesktopSettings.h"
#include "ui/desktop/ServerDecorations.h"
#include "ui/look/DesktopScheme.h"
#include "ui/window/CaptionFit.h"
#include "ui/window/FocusMarkAtStart.h"
#include "ui/window/LinkLabel.h"
#include "ui/window/TitleBar.h"
#include "ui/window/WindowPlacement.h"
#include "ui_ufrmMain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLayout>
#include <QLocale>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>

using kelvaro::BalloonPart;
using kelvaro::EditBox;
using kelvaro::ErrorNote;
using kelvaro::HeightList;
using kelvaro::MaleButton;

namespace {

// Passing a group's unchecked radio buttons takes a focus step each; the
// form's pairs need one. The bound only ends the walk should focus go round.
constexpr int MostRadioSteps = 4;

// Hands a page of the maker's site to the desktop's browser and goes on; the outcome is not ours to report.
void openPage(const QString& path)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(KELVARO_WEB_ADDRESS) + path, QUrl::StrictMode));
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::frmMain>()), tmCalculate(this), tmAnimation(this),
      FState(std::make_unique<kelvaro::TfrmMainState>())
{
    ui->setupUi(this);
    // The form's ground, links and notes in the desktop's colour scheme.
    DesktopScheme::follow(this);
    announcer = new Announcer(centralWidget());
    // Before the recalculation's own connections below: a page switch holds its news first.
    for (QLineEdit* edit : {ui->edteAge, ui->edteWeight, ui->edtmAge, ui->edtmWeight, ui->edtmHeight})
        announcer->followEntry(edit);
    for (QRadioButton* button : {ui->rbeMale, ui->rbeFemale, ui->rbmMale, ui->rbmFemale})
        announcer->followChoice(button);
    for (QComboBox* list : {ui->cbHeightFeet, ui->cbHeightInches}) {
        kelvaro::SayUnitsInWords(list);
        announcer->followList(list);
    }
    announcer->followPages(ui->pcSystem);
    kelvaro::SayUnitsInWords(ui->lblErrorEnglish);
    kelvaro::FitCaptions(centralWidget());
    kelvaro::MarkFocusFromTheStart(this);

    // Fixed size: the layout is in pixels. Minimise and close stay, maximise goes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A Wayland compositor that offers to frame the window (KWin) does; one that leaves it to us (mutter,
    // weston) gets our bar.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        !kelvaro::CompositorDecoratesWindows())
        kelvaro::AddTitleBar(this);
    adjustSize();
    kelvaro::PlaceOnScreen(this);

    tmCalculate.setObjectName(QStringLiteral("tmCalculate"));
    tmAnimation.setObjectName(QStringLiteral("tmAnimation"));
    connect(&tmCalculate, &QTimer::timeout, this, &TfrmMain::tmCalculateTimer);
    connect(&tmAnimation, &QTimer::timeout, this, &TfrmMain::tmAnimationTimer);
    connect(ui->pcSystem, &QTabWidget::currentChanged, this, &TfrmMain::pcSystemChange);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmMain::btnCloseClick);
    connect(ui->Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(ui->Visitthewebsite1, &QAction::triggered, this, &TfrmMain::Visitthewebsite1Click);
    for (LinkLabel* link : {ui->lblLink1, ui->lblLink2, ui->lblLink3}) {
        link->installEventFilter(this);
        connect(link, &LinkLabel::activated, this, [this, link] { lblLink1Click(link); });
    }
    // Keyboard users start on the form, not on a link that would open a browser.
    ui->pcSystem->setFocus();

    FormCreate();
    // Held still while the desktop asks for less motion; its answer may come later.
    const DesktopSettings& settings = DesktopSettings::instance();
    const auto holdStill = [this, &settings] {
        FState->FHoldStill = settings.motionPreference() == DesktopSettings::MotionPreference::ReducedMotion;
    };
    holdStill();
    connect(&settings, &DesktopSettings::changed, this, holdStill);
    tmCalculate.start(kelvaro::tmCalculateInterval);
    tmAnimation.start(kelvaro::tmAnimationInterval);
}

TfrmMain::~TfrmMain() = default;

const kelvaro::TfrmMainState& TfrmMain::state() const
{
    return *FState;
}

void TfrmMain::FormCreate()
{
    *FState = {};
    // Qt widgets always paint through a backing store: double buffering needs no switch.
}

void TfrmMain::tmCalculateTimer()
{
    kelvaro::tmCalculateTimer(*FState, *this);
    updateSpokenResult();
}

void TfrmMain::tmAnimationTimer()
{
    kelvaro::tmAnimationTimer(*FState, *this);
}

void TfrmMain::pcSystemChange(int /*index*/)
{
    tmCalculateTimer();
}

// What a screen reader hears of the result is worded in accessibility/ResultSpeech.cpp.
void TfrmMain::updateSpokenResult()
{
    const QLabel* note = TabIndex() == kelvaro::EnglishTabIndex ? ui->lblErrorEnglish : ui->lblErrorMetric;
    const kelvaro::ResultSpeech speech =
        kelvaro::SpeakResult(*FState, ui->lblText->text(), note->isHidden() ? QString() : note->text());
    // Recalculated every second: tell assistive technology only about a change.
    if (speech.chartDescription != ui->imgTable->accessibleDescription())
        ui->imgTable->setAccessibleDescription(speech.chartDescription);
    announcer->setMessage(speech.news);
}

bool TfrmMain::isLink(QObject* object) const
{
    return object == ui->lblLink1 || object == ui->lblLink2 || object == ui->lblLink3;
}

void TfrmMain::lblLink1Click(QObject* sender)
{
    QString path;
    if (sender == ui->lblLink1)
        path = QStringLiteral("/articles.php");
    else if (sender == ui->lblLink2)
        path = QStringLiteral("/calculators.php");
    openPage(path);
}

void TfrmMain::lblLink1MouseEnter(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        widget->setCursor(Qt::PointingHandCursor);
}

void TfrmMain::lblLink1MouseLeave(QObject* sender)
{
    if (auto* widget = qobject_cast<QWidget*>(sender))
        widget->setCursor(Qt::ArrowCursor);
}

void TfrmMain::btnCloseClick()
{
    close();
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::Visitthewebsite1Click()
{
    openPage({});
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (isLink(watched) && event->type() == QEvent::Enter)
        lblLink1MouseEnter(watched);
    else if (isLink(watched) && event->type() == QEvent::Leave)
        lblLink1MouseLeave(watched);
    return QMainWindow::eventFilter(watched, event);
}

// Tab treats a pair of radio buttons as one stop, on the checked one, as
// desktop users know it from other toolkits.
bool TfrmMain::focusNextPrevChild(bool next)
{
    const QWidget* from = focusWidget();
    if (!QMainWindow::focusNextPrevChild(next))
        return false;
    for (int step = 0; step < MostRadioSteps; ++step) {
        auto* radio = qobject_cast<QRadioButton*>(focusWidget());
        if (!radio || radio->isChecked() || !radio->autoExclusive())
            break;
        QRadioButton* checked = nullptr;
        for (auto* sibling : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->isChecked() && sibling->autoExclusive())
                checked = sibling;
        if (!checked)
            break;
        if (from && from->parentWidget() == radio->parentWidget() &&
            qobject_cast<const QRadioButton*>(from)) {
            QMainWindow::focusNextPrevChild(next); // leaving the group: skip its unchecked buttons
        } else {
            checked->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

// CycleView

// A switch over every box, so the compiler names one left out.
std::string TfrmMain::Text(EditBox box) const
{
    const auto text = [](const QLineEdit* edit) { return edit->text().toStdString(); };
    switch (box) {
    case EditBox::edteAge:
        return text(ui->edteAge);
    case EditBox::edteWeight:
        return text(ui->edteWeight);
    case EditBox::edtmAge:
        return text(ui->edtmAge);
    case EditBox::edtmWeight:
        return text(ui->edtmWeight);
    case EditBox::edtmHeight:
        break;
    }
    return text(ui->edtmHeight);
}

int TfrmMain::ItemIndex(HeightList list) const
{
    return (list == HeightList::cbHeightFeet ? ui->cbHeightFeet : ui->cbHeightInches)->currentIndex();
}

bool TfrmMain::Checked(MaleButton button) const
{
    return (button == MaleButton::rbeMale ? ui->rbeMale : ui->rbmMale)->isChecked();
}

int TfrmMain::TabIndex() const
{
    return ui->pcSystem->currentIndex();
}

int TfrmMain::imgTableLeft() const
{
    return ui->imgTable->x();
}

int TfrmMain::imgTableTop() const
{
    return ui->imgTable->y();
}

std::string TfrmMain::DecimalSeparator() const
{
    return QLocale::system().decimalPoint().toStdString();
}

void TfrmMain::SetlblTextCaption(std::string_view caption)
{
    const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    // Once a second the same sentence comes again: no relayout, no repaint.
    if (text != ui->lblText->text())
        ui->lblText->setText(text);
}

void TfrmMain::SetVisible(ErrorNote note, bool visible)
{
    (note == ErrorNote::lblErrorEnglish ? ui->lblErrorEnglish : ui->lblErrorMetric)->setVisible(visible);
}

// BalloonView

QWidget* TfrmMain::part(BalloonPart which) const
{
    switch (which) {
    case BalloonPart::imgBaloonLeft:
        return ui->imgBaloonLeft;
    case BalloonPart::imgBaloonRight:
        return ui->imgBaloonRight;
    case BalloonPart::lblText:
        break;
    }
    return ui->lblText;
}

int TfrmMain::Left(BalloonPart which) const
{
    return part(which)->x();
}

int TfrmMain::Top(BalloonPart which) const
{
    return part(which)->y();
}

void TfrmMain::SetLeft(BalloonPart which, int left)
{
    part(which)->move(left, part(which)->y());
}

void TfrmMain::SetTop(BalloonPart which, int top)
{
    part(which)->move(part(which)->x(), top);
}

void TfrmMain::SetVisible(BalloonPart which, bool visible)
{
    part(which)->setVisible(visible);
}

int TfrmMain::imgBaloonLeftWidth() const
{
    return ui->imgBaloonLeft->width();
}

int TfrmMain::ClientWidth() const
{
    return width();
}
