// preview_sheet: every game's preview, as the build drew it for the game
// selection, on pages of twelve with each game's number and name, to look at
// the whole collection's dealt tables page by page.
//   preview_sheet PROGRAM_FOLDER PREVIEW_FOLDER OUTPUT_FOLDER
// PROGRAM_FOLDER holds GAMES.DAT; PREVIEW_FOLDER is the build's preview stage
// (its bitmaps/GAMEnnnn.png); the pages are written as OUTPUT_FOLDER/pageNN.png.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "catalogue/catalogue_startup.h"
#include "catalogue/selection_tree.h"
#include "shell/main_game.h"
#include "shell/silent_ui.h"

namespace {

using namespace velmora;

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr QSize kCell(260, 210);  // a preview (at most 250 x 180) and its caption
constexpr int kCaptionHeight = 22;
const QColor kPage(40, 40, 40);

struct Entry {
  int number;
  QString name;
};

QString PageName(int page) { return QStringLiteral("page%1.png").arg(page, 2, 10, QLatin1Char('0')); }

bool WritePage(const std::vector<Entry>& entries, std::size_t first, const QString& previews, const QString& file) {
  QImage page(kColumns * kCell.width(), kRows * kCell.height(), QImage::Format_RGB32);
  page.fill(kPage);
  QPainter p(&page);
  p.setPen(Qt::white);
  for (std::size_t i = first; i < entries.size() && i < first + kColumns * kRows; ++i) {
    const int at = static_cast<int>(i - first);
    const QPoint cell((at % kColumns) * kCell.width(), (at / kColumns) * kCell.height());
    const QString picture =
        previews + QStringLiteral("/bitmaps/") + QString::fromStdString(PreviewPictureName(entries[i].number)) +
        QStringLiteral(".png");
    const QImage preview(picture);
    if (preview.isNull())
      p.drawText(QRect(cell, kCell), Qt::AlignCenter, QStringLiteral("no preview"));
    else
      p.drawImage(cell + QPoint((kCell.width() - preview.width()) / 2, kCaptionHeight), preview);
    p.drawText(QRect(cell + QPoint(4, 2), QSize(kCell.width() - 8, kCaptionHeight)), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1  %2").arg(entries[i].number).arg(entries[i].name));
  }
  p.end();
  return page.save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) {
    qWarning("usage: preview_sheet PROGRAM_FOLDER PREVIEW_FOLDER OUTPUT_FOLDER");
    return 2;
  }
  QTemporaryDir data;
  SilentUi ui;
  TMainGame game(Folders(args[1].toStdString(), data.path().toStdString()), ui);
  game.data().prepare();
  if (LoadCatalogueFiles(game.catalogue(), game.data())) {
    qWarning("preview_sheet: cannot read the rule file in %s", qPrintable(args[1]));
    return 1;
  }
  std::vector<Entry> entries;
  for (const GameEntry* entry : game.catalogue().games())
    entries.push_back({entry->number, QString::fromStdString(entry->name)});
  QDir().mkpath(args[3]);
  int page = 1;
  for (std::size_t first = 0; first < entries.size(); first += kColumns * kRows, ++page)
    if (!WritePage(entries, first, args[2], args[3] + QLatin1Char('/') + PageName(page))) {
      qWarning("preview_sheet: cannot write %s", qPrintable(PageName(page)));
      return 1;
    }
  return 0;
}
