/*
 * Builds the dialog that matches a folder of pictures to the cards of a chosen deck and writes
 * them as a set. The constructor lays out the deck and set choices, the card height, the card grid
 * and the problems label, then runs Recognise, which refills the set list and asks RecogniseFolder
 * which file names which card. ShowCards redraws the grid and the problems from ChosenFiles, which
 * joins the recognised files with those the user picked by hand in ChoosePictureFor; a hand pick
 * wins for its card. Changing the deck clears the hand picks before recognising again.
 * btToevoegenClick builds the import request, asks before replacing an existing set, and emits
 * SetWritten before closing.
 */
#include "viewer/window/CardImportDialog.h"

#include "decks/DeckRegistry.h"
#include "viewer/cards/CardImport.h"
#include "viewer/core/FormUser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box every card's picture fits in, found or missing; the list's icon size and grid height are
// taken from the same two numbers.
constexpr int kThumbHeight = 72;
constexpr int kThumbWidth = 48;

// Decodes the picture already scaled to fit the box with its aspect kept, and centres it on a
// transparent pixmap; a file whose size cannot be read gives an empty transparent box instead of
// failing.
QPixmap Thumbnail(const QString& path) {
    QPixmap thumb(kThumbWidth, kThumbHeight);
    thumb.fill(Qt::transparent);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isEmpty()) {
        reader.setScaledSize(size.scaled(kThumbWidth, kThumbHeight, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        QPainter painter(&thumb);
        // Centring example: a 600×1000 picture scales to 43×72, so it is drawn at (2, 0), leaving
        // the box's extra width split over both sides.
        painter.drawImage((kThumbWidth - image.width()) / 2, (kThumbHeight - image.height()) / 2, image);
    }
    return thumb;
}

// A card that no file names: a red cross where its picture would be.
QPixmap MissingMark() {
    QPixmap mark(kThumbWidth, kThumbHeight);
    mark.fill(QColor(0xFF, 0xEB, 0xEE));
    QPainter painter(&mark);
    painter.setPen(QPen(QColor(0xC6, 0x28, 0x28), 3));
    // The frame is inset so the 3-pixel pen is not cut off at the pixmap's border.
    painter.drawRect(mark.rect().adjusted(1, 1, -2, -2));
    // The diagonals join points 10 pixels in from the sides and 16 from top and bottom: (10,16) to
    // (38,56), and (38,16) to (10,56).
    painter.drawLine(10, 16, kThumbWidth - 10, kThumbHeight - 16);
    painter.drawLine(kThumbWidth - 10, 16, 10, kThumbHeight - 16);
    return mark;
}

} // namespace

TCardImportDialog::TCardImportDialog(const TCardImportSetup& setup, IFormUser& user, QWidget* parent)
    : QDialog(parent), m_setup(setup), m_user(user) {
    setObjectName(QStringLiteral("CardImportDialog"));
    setWindowTitle(QCoreApplication::translate("TCardImportDialog", "Eigen kaarten toevoegen"));
    resize(760, 600);

    cbDeck = new QComboBox(this);
    cbDeck->setObjectName(QStringLiteral("cbDeck"));
    // The likeliest deck is found by address, so it must be the very entry that Decks() returns
    // for it to be preselected.
    const TDeck& likeliest = LikeliestDeck(setup.Source);
    for (const TDeck& deck : Decks()) {
        // Each item carries the deck's folder as its data; Deck() maps that folder back to the
        // deck through DeckIn.
        cbDeck->addItem(QCoreApplication::translate("TDeck", deck.Caption), deck.Folder);
        if (&deck == &likeliest)
            cbDeck->setCurrentIndex(cbDeck->count() - 1);
    }
    cbSet = new QComboBox(this);
    cbSet->setObjectName(QStringLiteral("cbSet"));
    seHeight = new QSpinBox(this);
    seHeight->setObjectName(QStringLiteral("seHeight"));
    seHeight->setRange(CardImport::kMinimumHeight, CardImport::kMaximumHeight);
    seHeight->setSuffix(QCoreApplication::translate("TCardImportDialog", " pixels"));
    // Set after the range, so a starting height outside CardImport's bounds is clamped into it by
    // the spin box.
    seHeight->setValue(setup.Height);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("TCardImportDialog", "Map met plaatjes:"),
                 new QLabel(QDir::toNativeSeparators(setup.Source), this));
    form->addRow(QCoreApplication::translate("TCardImportDialog", "Spel:"), cbDeck);
    form->addRow(QCoreApplication::translate("TCardImportDialog", "Set:"), cbSet);
    form->addRow(QCoreApplication::translate("TCardImportDialog", "Kaarthoogte:"), seHeight);
    form->addRow(QCoreApplication::translate("TCardImportDialog", "Naar:"),
                 new QLabel(QDir::toNativeSeparators(setup.CardFolder), this));

    lvCards = new QListWidget(this);
    lvCards->setObjectName(QStringLiteral("lvCards"));
    lvCards->setViewMode(QListView::IconMode);
    lvCards->setIconSize(QSize(kThumbWidth, kThumbHeight));
    lvCards->setGridSize(QSize(110, kThumbHeight + 40));
    lvCards->setResizeMode(QListView::Adjust);
    lvCards->setMovement(QListView::Static);
    lvCards->setWordWrap(true);
    lvCards->setToolTip(QCoreApplication::translate(
        "TCardImportDialog", "Klik op een kaart om er zelf een plaatje voor te kiezen."));
    // Each item's user data holds its card number, 0 being the back, as ShowCards sets it.
    connect(lvCards, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChoosePictureFor(item->data(Qt::UserRole).toInt()); });

    lbProblems = new QLabel(this);
    lbProblems->setObjectName(QStringLiteral("lbProblems"));
    lbProblems->setWordWrap(true);
    // The problem text lists file names, which the user can select and copy.
    lbProblems->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* add = buttons->addButton(QCoreApplication::translate("TCardImportDialog", "Toevoegen"),
                                          QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("btToevoegen"));
    // Qt's own Cancel, in the language of Qt's catalogue as every other dialog of the viewer has it.
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btAnnuleren"));
    // Connected to btToevoegenClick and not to accept, so a refused or failed import leaves the
    // dialog open; only a written set calls accept.
    connect(add, &QPushButton::clicked, this, &TCardImportDialog::btToevoegenClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lvCards, 1);
    layout->addWidget(lbProblems);
    layout->addWidget(buttons);

    // Connected only after cbDeck was filled, so preselecting the likeliest deck does not run
    // Recognise before cbSet and lvCards exist. A new deck drops every hand pick, since those were
    // made for the old deck's cards.
    connect(cbDeck, &QComboBox::currentIndexChanged, this, [this] {
        m_byHand.clear();
        Recognise();
    });
    Recognise();
}

const TDeck& TCardImportDialog::Deck() const {
    return DeckIn(cbDeck->currentData().toString());
}

// Recognised files are made absolute against the source folder; hand picks are inserted after
// them, so QMap::insert replaces a recognised file for the same card. Example: card 5 recognised
// as "x.png" and picked by hand as "/p/y.png" ends up with "/p/y.png".
QMap<int, QString> TCardImportDialog::ChosenFiles() const {
    QMap<int, QString> files;
    const QDir source(m_setup.Source);
    for (auto file = m_recognised.Files.cbegin(); file != m_recognised.Files.cend(); ++file)
        files.insert(file.key(), source.absoluteFilePath(file.value()));
    for (auto file = m_byHand.cbegin(); file != m_byHand.cend(); ++file)
        files.insert(file.key(), file.value());
    return files;
}

// The file dialog opens in the source folder with the card's label as title; an empty path means
// the user cancelled and nothing changes.
void TCardImportDialog::ChoosePictureFor(int card) {
    const QString path = m_user.ChooseCardPicture(m_setup.Source, CardLabel(Deck(), card));
    if (path.isEmpty())
        return;
    // A file whose picture size cannot be read is refused with an error and not kept.
    if (QImageReader(path).size().isEmpty()) {
        m_user.ShowError(QCoreApplication::translate(
                             "TCardImportDialog", "Dit bestand is geen plaatje dat gelezen kan worden:\n") +
                         QDir::toNativeSeparators(path));
        return;
    }
    // Stored absolute; the redraw also drops the card's "more than one picture" note, as ShowCards
    // skips contested cards that have a hand pick.
    m_byHand.insert(card, QFileInfo(path).absoluteFilePath());
    ShowCards();
}

// Each set is listed by its folder relative to the deck's folder: the deck folder plus one
// separator is cut off, so "decks/a/small" under "decks/a" shows as "small". The set the generator
// writes is selected.
void TCardImportDialog::Recognise() {
    const TDeck& deck = Deck();
    const QString generated = deck.GeneratorSet().Folder;
    cbSet->clear();
    for (const TPictureSet& set : deck.Sets) {
        cbSet->addItem(set.Folder.mid(deck.Folder.size() + 1));
        if (set.Folder == generated)
            cbSet->setCurrentIndex(cbSet->count() - 1);
    }
    m_recognised = RecogniseFolder(deck, m_setup.Source);
    ShowCards();
}

void TCardImportDialog::ShowCards() {
    const TDeck& deck = Deck();
    const QMap<int, QString> files = ChosenFiles();
    lvCards->clear();
    const QPixmap missing = MissingMark();
    // Cards run from 0, the back, to CardCount inclusive, so the grid holds CardCount + 1 items.
    for (int number = 0; number <= deck.CardCount(); ++number) {
        const QString file = files.value(number);
        const QString label = number == 0 ? QCoreApplication::translate("TCardImportDialog", "Achterkant")
                                          : deck.CardName(number);
        auto* item = new QListWidgetItem(lvCards);
        item->setData(Qt::UserRole, number);
        if (file.isEmpty()) {
            item->setIcon(QIcon(missing));
            item->setText(label + QCoreApplication::translate("TCardImportDialog", "\n(ontbreekt)"));
            item->setForeground(QColor(0xC6, 0x28, 0x28));
            // A missing back gets its own tip, since the demo deck's back replaces it rather than
            // leaving the card empty.
            item->setToolTip(
                number == 0 ? QCoreApplication::translate(
                                  "TCardImportDialog",
                                  "Geen achterkant: die van het demospel komt ervoor in de plaats.")
                            : QCoreApplication::translate(
                                  "TCardImportDialog", "Geen plaatje gevonden; klik om er een te kiezen."));
        } else {
            item->setIcon(QIcon(Thumbnail(file)));
            item->setText(label);
            item->setToolTip(QDir::toNativeSeparators(file));
        }
    }
    QStringList problems;
    if (!m_recognised.Unrecognised.isEmpty())
        problems.append(QCoreApplication::translate("TCardImportDialog", "Niet herkend: ") +
                        m_recognised.Unrecognised.join(QStringLiteral(", ")));
    for (auto contested = m_recognised.Contested.cbegin(); contested != m_recognised.Contested.cend();
         ++contested)
        if (!m_byHand.contains(contested.key()))
            problems.append(
                QCoreApplication::translate("TCardImportDialog", "Meer dan één plaatje voor %1: %2")
                    .arg(CardLabel(deck, contested.key()), contested.value().join(QStringLiteral(", "))));
    // Only cards 1 to CardCount count as missing; the back does not. Example: 3 of 78 cards
    // without a file puts "3 van 78 kaarten ontbreken." first among the problems.
    int missingCards = 0;
    for (int number = 1; number <= deck.CardCount(); ++number)
        missingCards += files.contains(number) ? 0 : 1;
    if (missingCards > 0)
        problems.prepend(QCoreApplication::translate("TCardImportDialog", "%1 van %2 kaarten ontbreken.")
                             .arg(missingCards)
                             .arg(deck.CardCount()));
    lbProblems->setText(problems.join(u'\n'));
}

void TCardImportDialog::btToevoegenClick() {
    TImportRequest request;
    request.Deck = &Deck();
    request.Set = cbSet->currentText();
    request.CardFolder = m_setup.CardFolder;
    request.DemoDeck = m_setup.DemoDeck;
    request.Files = ChosenFiles();
    request.Height = seHeight->value();
    // Nothing is written when no card has a file or only the back has one.
    if (request.Files.isEmpty() || (request.Files.size() == 1 && request.Files.contains(0))) {
        m_user.ShowError(QCoreApplication::translate(
            "TCardImportDialog", "Geen enkel plaatje in deze map hoort bij een kaart van dit spel."));
        return;
    }
    // The first call does not replace; SetExists sends the same request again with Replace set,
    // but only after the user confirms. Declining keeps the dialog open with its choices.
    TImportResult result = ImportCards(request);
    if (result.Outcome == TImportResult::TOutcome::SetExists) {
        if (!m_user.Confirm(QCoreApplication::translate(
                                "TCardImportDialog",
                                "De set %1 bestaat al in de kaartenmap. Vervangen door deze plaatjes?")
                                .arg(QDir::toNativeSeparators(result.SetFolder))))
            return;
        request.Replace = true;
        result = ImportCards(request);
    }
    // Every outcome other than Written, including a failure of the second call, shows the failure
    // and keeps the dialog open.
    if (result.Outcome != TImportResult::TOutcome::Written) {
        m_user.ShowError(
            QCoreApplication::translate("TCardImportDialog", "De kaarten zijn niet toegevoegd:\n") +
            result.Failure);
        return;
    }
    if (result.DemoBack)
        m_user.ShowMessage(QCoreApplication::translate(
            "TCardImportDialog", "Er was geen achterkant bij de plaatjes; die van het demospel staat in "
                                 "de set."));
    // Emitted before accept, with the height that was written.
    Q_EMIT SetWritten(m_setup.CardFolder, request.Height);
    accept();
}
