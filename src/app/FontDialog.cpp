// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontDialog.h"

#include "Colours.h"
#include "ui_FontDialog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QPixmap>

namespace {

// A colour item keeps its colour as item data; its text is only the name
// shown, in the player's language.
QColor ColourOf(const QComboBox& box, int index) { return box.itemData(index).value<QColor>(); }

QIcon Swatch(const QColor& colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    return QIcon(swatch);
}

void ApplyTileFont(QWidget& control, const QFont& font, const QColor& colour)
{
    control.setFont(font);
    // The text colour of a grid, a button and a label alike, in every state.
    QPalette palette = control.palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, colour);
    control.setPalette(palette);
}

}  // namespace

TFontDialog::TFontDialog(QWidget* parent) : TFormWindow(parent)
{
    ui_.FamilyList->addItems(QFontDatabase::families());
    // The form lists the basic colours by name, in the order of BasicColours.
    Q_ASSERT(ui_.ColourBox->count() == int(BasicColours.size()));
    for (int i = 0; i < ui_.ColourBox->count() && i < int(BasicColours.size()); ++i) {
        const QColor colour(BasicColours[std::size_t(i)]);
        ui_.ColourBox->setItemData(i, colour);
        ui_.ColourBox->setItemIcon(i, Swatch(colour));
    }

    connect(ui_.ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_.ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_.FamilyList, &QListWidget::currentRowChanged, this, &TFontDialog::ShowSample);
    connect(ui_.SizeBox, &QSpinBox::valueChanged, this, &TFontDialog::ShowSample);
    connect(ui_.BoldBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(ui_.ItalicBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(ui_.UnderlineBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(ui_.StrikeOutBox, &QCheckBox::toggled, this, &TFontDialog::ShowSample);
    connect(ui_.ColourBox, &QComboBox::currentIndexChanged, this, &TFontDialog::ShowSample);
}

void TFontDialog::SetTileFont(const QFont& font, const QColor& colour)
{
    pixelSized_ = font.pixelSize() > 0;
    const double points = pixelSized_ ? font.pixelSize() * 72.0 / 96.0 : font.pointSizeF();
    ui_.SizeBox->setValue(qRound(points));  // the box keeps it within 8 to 20

    QList<QListWidgetItem*> family = ui_.FamilyList->findItems(font.family(), Qt::MatchFixedString);
    if (family.isEmpty())
        family = ui_.FamilyList->findItems(QFontInfo(font).family(), Qt::MatchFixedString);
    if (!family.isEmpty()) {
        ui_.FamilyList->setCurrentItem(family.first());
        ui_.FamilyList->scrollToItem(family.first());
    }

    ui_.BoldBox->setChecked(font.bold());
    ui_.ItalicBox->setChecked(font.italic());
    ui_.UnderlineBox->setChecked(font.underline());
    ui_.StrikeOutBox->setChecked(font.strikeOut());

    int colourIndex = -1;
    for (int i = 0; i < ui_.ColourBox->count() && colourIndex < 0; ++i) {
        if (ColourOf(*ui_.ColourBox, i).rgb() == colour.rgb())
            colourIndex = i;
    }
    if (colourIndex < 0) {
        ui_.ColourBox->addItem(Swatch(colour), colour.name(), colour);
        colourIndex = ui_.ColourBox->count() - 1;
    }
    ui_.ColourBox->setCurrentIndex(colourIndex);
    ShowSample();
}

QFont TFontDialog::TileFont() const
{
    QFont font;
    if (const QListWidgetItem* family = ui_.FamilyList->currentItem())
        font.setFamilies({family->text()});
    const int points = ui_.SizeBox->value();
    if (pixelSized_)
        font.setPixelSize(qRound(points * 96.0 / 72.0));
    else
        font.setPointSize(points);
    font.setBold(ui_.BoldBox->isChecked());
    font.setItalic(ui_.ItalicBox->isChecked());
    font.setUnderline(ui_.UnderlineBox->isChecked());
    font.setStrikeOut(ui_.StrikeOutBox->isChecked());
    return font;
}

QColor TFontDialog::TileColour() const { return ColourOf(*ui_.ColourBox, ui_.ColourBox->currentIndex()); }

void TFontDialog::ShowSample() { ApplyTileFont(*ui_.Sample, TileFont(), TileColour()); }

QColor TextColour(const QWidget& control)
{
    control.ensurePolished();
    return control.palette().color(QPalette::Text);
}

std::optional<TTileFont> ShowFontDialog(const TTileFont& current, QWidget* parent)
{
    TFontDialog dialog(parent);
    dialog.SetTileFont(current.font, current.colour);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TTileFont{dialog.TileFont(), dialog.TileColour()};
}

bool ChooseTileFont(TPlayerQuestions& player, const QWidget& board, const QList<QWidget*>& targets)
{
    board.ensurePolished();
    const std::optional<TTileFont> chosen = player.AskTileFont({board.font(), TextColour(board)});
    if (!chosen)
        return false;
    for (QWidget* target : targets) {
        if (target)
            ApplyTileFont(*target, chosen->font, chosen->colour);
    }
    return true;
}
