/*
 * Builds a fixed dialog from two descriptions, one of the frame and one of the link row, and wires
 * the link and the button to their handlers, so that a derived window supplies mainly values.
 */
#include "app/link_window.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QPushButton>

#include "ui/escape_key.h"
#include "ui/picture_button.h"
#include "ui/text_link.h"
#include "ui/window_look.h"

namespace brevano {

LinkWindow::LinkWindow(Host& host, QWidget* parent, const Frame& frame, const LinkRow& row, QString target)
    : QDialog(parent), host_(host), target_(std::move(target)), centre_(frame.centre) {
    setObjectName(frame.name);
    SetUpFixedWindow(this, frame.caption, frame.clientSize);
    ApplyWindowGradient(this, frame.top);

    // Comes before the icon, link and button, which are placed inside it. As a child of the dialog
    // it is deleted with it.
    panContainer_ = new QWidget(this);
    panContainer_->setObjectName(QStringLiteral("panContainer"));
    panContainer_->setFixedSize(frame.containerSize);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panContainer_, 0, 0, Qt::AlignCenter);

    auto* icon = Place(new PictureButton(row.artwork, row.text, panContainer_), row.iconName, row.icon);
    lnkWeb_ = Place(new TextLink(row.text, panContainer_), QStringLiteral("lnkWeb"), row.link);
    lnkWeb_->ShareEvents(icon);
    connect(lnkWeb_, &TextLink::MouseDown, this, &LinkWindow::lnkWebMouseDown);
    connect(lnkWeb_, &TextLink::MouseUp, this, &LinkWindow::lnkWebMouseUp);
    connect(lnkWeb_, &TextLink::clicked, this, &LinkWindow::lnkWebClick);

    QPushButton* chiudi =
        AddCommandButton(panContainer_, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), row.chiudi);
    chiudi->setFont(QFont(QStringLiteral("Verdana"), 12));
    connect(chiudi, &QPushButton::clicked, this, &LinkWindow::btnChiudiClick);
    IgnoreEscape(this);  // these windows close only through "Chiudi"
}

void LinkWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when the window is
    // restored; centring it then would undo a move by the user.
    if (!event->spontaneous()) CenterWindow(this, centre_ == Centre::OnOpener ? parentWidget() : nullptr);
}

void LinkWindow::lnkWebMouseDown() { lnkWeb_->SetColour(kHeldLinkColour); }

void LinkWindow::lnkWebMouseUp() { lnkWeb_->SetColour(kLinkColour); }

void LinkWindow::lnkWebClick() {
    // Back to the normal colour first, so the link does not keep its held colour while the target
    // opens.
    lnkWeb_->SetColour(kLinkColour);
    host_.Open(target_);
}

void LinkWindow::btnChiudiClick() { accept(); }

}  // namespace brevano
