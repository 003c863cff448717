/*
 * Imports a user's card pictures as one picture set of a deck. ImportCards checks the request,
 * then builds the whole set in a hidden temporary folder beside the set's place. It moves the new
 * set in by a rename; an existing set is first set aside, and removed only once the new one is in
 * place. WriteSet has ReadScaled bring each picture to the card height and writes it as a JPEG,
 * then writes a back, taking the demo deck's back when none is given, and a transparent GIF
 * outline. PictureFilesIn, RecogniseFolder and LikeliestDeck look at a folder's picture files to
 * say which deck it holds.
 */
#include "viewer/cards/CardImport.h"

#include "common/pictures/GifFile.h"
#include "viewer/cards/CardFolder.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>

namespace {

const QStringList kPictureSuffixes = {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("webp"), QStringLiteral("gif"),  QStringLiteral("bmp")};

// The picture at the card height, its proportions kept; the reader decodes a JPEG at a reduced size
// straight away instead of decoding it whole and scaling it down.
QImage ReadScaled(const QString& path, int height, QString& failure) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // reader.size() is the file's stored size, before any turn; a 90-degree turn swaps it to the
    // size as shown.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    if (size.isEmpty()) {
        failure = QCoreApplication::translate("CardImport", "%1: geen plaatje (%2)")
                      .arg(QDir::toNativeSeparators(path), reader.errorString());
        return {};
    }
    // Width follows the shown proportions. A 3000 × 4000 file turned 90 degrees shows as 4000 ×
    // 3000, so height 400 gives width round(533.3) = 533. Taking at least 1 keeps a very wide, low
    // picture from getting width 0.
    const int width = std::max(1, int(std::lround(double(size.width()) * height / size.height())));
    // The reader scales before it turns the picture, so the scaled size is given the file's way round.
    const QSize scaled = size == reader.size() ? QSize(width, height) : QSize(height, width);
    reader.setScaledSize(scaled);
    reader.setQuality(100); // smooth scaling where the plugin scales itself
    QImage image = reader.read();
    if (image.isNull()) {
        failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
        return {};
    }
    // Applies when the reader does not deliver the card height itself; the picture is then scaled
    // to it here.
    if (image.height() != height)
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A JPEG has no transparency: what is see-through in the source shows the page's white.
    if (image.hasAlphaChannel()) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        return opaque;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QString WriteJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(CardImport::kJpegQuality);
    if (!writer.write(image))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), writer.errorString());
    return {};
}

// The transparent back, as the demo deck draws it: the card's outline in the set's colour, and the
// page showing through.
QImage TransparentBack(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    constexpr int line = 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), line, colour);
    painter.fillRect(0, size.height() - line, size.width(), line, colour);
    painter.fillRect(0, 0, line, size.height(), colour);
    painter.fillRect(size.width() - line, 0, line, size.height(), colour);
    return image;
}

// Both names are canonical, so links resolve, and both must exist. Appending '/' keeps "/a/bc"
// from counting as inside "/a/b".
bool InsideFolder(const QString& path, const QString& folder) {
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonical.isEmpty())
        return false;
    return canonical == canonicalFolder || canonical.startsWith(canonicalFolder + u'/');
}

// Everything written into `building`; an empty string, or why not.
QString WriteSet(const TImportRequest& request, const QString& building, TImportResult& result) {
    // ImportCards has already found this set before calling, so set is not null here.
    const TPictureSet* set = SetNamed(*request.Deck, request.Set);
    QString failure;
    for (int number = 1; number <= request.Deck->CardCount(); ++number) {
        const QString source = request.Files.value(number);
        // A card without a source file is skipped, so a set may be written with only some of its
        // cards.
        if (source.isEmpty())
            continue;
        const QImage card = ReadScaled(source, request.Height, failure);
        if (card.isNull())
            return failure;
        if (QString error = WriteJpeg(card, building + u'/' + CardPictureFile(number)); !error.isEmpty())
            return error;
    }
    QString backSource = request.Files.value(0);
    // Without a given back, the same set's back from the demo deck is scaled in, and DemoBack
    // tells the caller so.
    if (backSource.isEmpty()) {
        result.DemoBack = true;
        backSource = request.DemoDeck + u'/' + set->Folder + u'/' + BackPictureFile();
    }
    const QImage back = ReadScaled(backSource, request.Height, failure);
    if (back.isNull())
        return failure;
    if (QString error = WriteJpeg(back, building + u'/' + BackPictureFile()); !error.isEmpty())
        return error;
    // The outline takes the size of the scaled back, so its width follows the back's proportions.
    return WriteTransparentGif(building + u'/' + TransparentBackFile(),
                               TransparentBack(back.size(), QColor::fromRgb(set->DemoColour)));
}

} // namespace

QStringList PictureFilesIn(const QString& folder) {
    // Case does not count: "01.JPG" is a picture too.
    QStringList pictures;
    // Sorted by name; only readable files are listed.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name))
        if (kPictureSuffixes.contains(file.suffix().toLower()))
            pictures.append(file.fileName());
    return pictures;
}

TCardFiles RecogniseFolder(const TDeck& deck, const QString& folder) {
    return RecogniseCardFiles(deck, PictureFilesIn(folder));
}

const TDeck& LikeliestDeck(const QString& folder) {
    const QStringList pictures = PictureFilesIn(folder);
    // "len" is kept when no deck recognises any file. Because the comparison is strict, a tie
    // keeps the deck that came first.
    const TDeck* likeliest = &DeckIn(u"len");
    qsizetype most = 0;
    for (const TDeck& deck : Decks()) {
        const TCardFiles files = RecogniseCardFiles(deck, pictures);
        // The back names no deck; numbers fit every deck that counts by them, and the first such wins.
        const qsizetype named = files.Files.size() - (files.Files.contains(0) ? 1 : 0);
        if (named > most) {
            most = named;
            likeliest = &deck;
        }
    }
    return *likeliest;
}

const TPictureSet* SetNamed(const TDeck& deck, const QString& name) {
    for (const TPictureSet& set : deck.Sets)
        if (set.Folder == deck.Folder + u'/' + name)
            return &set;
    return nullptr;
}

TImportResult ImportCards(const TImportRequest& request) {
    TImportResult result;
    // A missing deck reports the same failure as a set the deck lacks.
    const TPictureSet* set = request.Deck ? SetNamed(*request.Deck, request.Set) : nullptr;
    if (!set) {
        result.Failure =
            QCoreApplication::translate("CardImport", "Het spel heeft geen set %1.").arg(request.Set);
        return result;
    }
    if (request.Height < CardImport::kMinimumHeight || request.Height > CardImport::kMaximumHeight) {
        result.Failure =
            QCoreApplication::translate("CardImport", "De kaarthoogte moet van %1 tot %2 pixels zijn.")
                .arg(CardImport::kMinimumHeight)
                .arg(CardImport::kMaximumHeight);
        return result;
    }
    const QString deckFolder = QDir(request.CardFolder).absoluteFilePath(request.Deck->Folder);
    result.SetFolder = QDir(request.CardFolder).absoluteFilePath(set->Folder);
    // Refused when the card folder is the demo deck or lies inside it, before anything is made on
    // disk.
    if (!request.DemoDeck.isEmpty() && (SameFolder(request.CardFolder, request.DemoDeck) ||
                                        InsideFolder(request.CardFolder, request.DemoDeck))) {
        result.Failure = QCoreApplication::translate(
            "CardImport", "In het demospel dat bij het programma hoort wordt niets geschreven; "
                          "kies eerst een eigen kaartenmap.");
        return result;
    }
    // exists() follows links and reports false for a link whose target is gone. isSymLink still
    // counts that link, so it is not silently written over.
    const bool exists = QFileInfo::exists(result.SetFolder) || QFileInfo(result.SetFolder).isSymLink();
    if (exists && !request.Replace) {
        // Nothing is touched, so the caller can ask the user and call again with Replace set.
        result.Outcome = TImportResult::TOutcome::SetExists;
        return result;
    }
    if (!QDir().mkpath(deckFolder)) {
        result.Failure = QCoreApplication::translate("CardImport", "%1: de map kan niet gemaakt worden.")
                             .arg(QDir::toNativeSeparators(deckFolder));
        return result;
    }
    // Beside its place, on the same disk, so that the set comes into place by a rename.
    QTemporaryDir building(deckFolder + QStringLiteral("/.") + request.Set + QStringLiteral("-nieuw-XXXXXX"));
    if (!building.isValid()) {
        result.Failure =
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(deckFolder), building.errorString());
        return result;
    }
    if (QString failure = WriteSet(request, building.path(), result); !failure.isEmpty()) {
        result.Failure = failure;
        return result;
    }
    // A temporary folder is made for its owner alone; the set is as open as any other folder the user makes.
    QFile::setPermissions(building.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
    QString old;
    if (exists) {
        QTemporaryDir aside(deckFolder + QStringLiteral("/.") + request.Set + QStringLiteral("-oud-XXXXXX"));
        // The temporary folder only reserves a unique name. It is removed, so that the rename can
        // put the old set under that name.
        if (!aside.isValid() || !QDir().rmdir(aside.path()) ||
            !QDir().rename(result.SetFolder, aside.path())) {
            result.Failure =
                QCoreApplication::translate("CardImport", "%1: de bestaande set kan niet opzij gezet worden.")
                    .arg(QDir::toNativeSeparators(result.SetFolder));
            return result;
        }
        // Keeps aside's destructor, which runs at the end of this block, from deleting the old set
        // before the new one is in place.
        aside.setAutoRemove(false);
        old = aside.path();
    }
    if (!QDir().rename(building.path(), result.SetFolder)) {
        if (!old.isEmpty())
            QDir().rename(old, result.SetFolder);
        result.Failure = QCoreApplication::translate(
                             "CardImport", "%1: de nieuwe set kan niet op zijn plaats gezet worden.")
                             .arg(QDir::toNativeSeparators(result.SetFolder));
        return result;
    }
    // The built folder now is the set; turning off auto-removal stops the destructor from acting
    // on its old path.
    building.setAutoRemove(false);
    if (!old.isEmpty())
        QDir(old).removeRecursively();
    result.Outcome = TImportResult::TOutcome::Written;
    return result;
}
