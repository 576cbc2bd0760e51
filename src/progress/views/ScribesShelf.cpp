#include "progress/views/ScribesShelf.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "battle/views/BattleFonts.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/WindowParts.h"
#include "progress/ScribeBook.h"
#include "raid/views/PixelControls.h"
#include "support/Text.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::progress {

using battle::serifFont;
using battle::systemFont;
using mainwindow::border;
using mainwindow::gold;
using mainwindow::muted;
using mainwindow::qstr;
using mainwindow::SymbolView;
using mainwindow::textLabel;

namespace {

QColor grey(double white) { return QColor::fromRgbF(float(white), float(white), float(white)); }

// A plain text button: its text in one colour, no frame.
class PlainTextButton final : public QAbstractButton {
 public:
  explicit PlainTextButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFont(systemFont(11, QFont::Normal));
  }
  QSize sizeHint() const override {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    return {text.width() + 2, text.height() + 6};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(isDown() ? grey(0.6) : grey(0.78));
    p.drawText(rect(), Qt::AlignCenter, text());
  }
};

// A book's link: the gold arrow up and to the right, padded by 4.
class BookLink final : public QAbstractButton {
 public:
  explicit BookLink(QWidget* parent) : QAbstractButton(parent) {
    setObjectName("bookLink");
    setCursor(Qt::PointingHandCursor);
    setFixedSize(20, 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    ui::drawSymbol(p, "arrow.up.right", QRectF(rect()).adjusted(4, 4, -4, -4), isDown() ? gold(0.6) : gold());
  }
};

// A hairline across the list.
class Divider final : public QWidget {
 public:
  explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), border()); }
};

}  // namespace

ScribesShelfCard::ScribesShelfCard(std::function<void()> toggleShelf, QWidget* parent)
    : QWidget(parent), toggle_(std::move(toggleShelf)) {
  setObjectName("ScribesShelfCard");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 6, 0, 6);
  row->setSpacing(8);
  auto* symbolColumn = new QVBoxLayout;
  symbolColumn->setContentsMargins(0, 2, 0, 0);
  symbolColumn->addWidget(new SymbolView("book.closed", muted(), {14, 14}, 14, this));
  symbolColumn->addStretch(1);
  row->addLayout(symbolColumn);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(3);
  fact_ = new QLabel(this);
  fact_->setObjectName("shelfFact");
  fact_->setTextFormat(Qt::RichText);  // the title in semibold; every part escaped
  fact_->setFont(systemFont(11, QFont::Normal));
  fact_->setWordWrap(true);
  QPalette factColor = fact_->palette();
  factColor.setColor(QPalette::WindowText, grey(0.85));
  fact_->setPalette(factColor);
  texts->addWidget(fact_);
  count_ = textLabel("", systemFont(11, QFont::Normal), grey(0.70), this);
  count_->setObjectName("lifetimeWriting");
  texts->addWidget(count_);
  row->addLayout(texts, 1);

  button_ = new PlainTextButton(this);
  button_->setObjectName("toggleShelf");
  connect(button_, &QAbstractButton::clicked, this, [this] {
    if (toggle_) toggle_();
  });
  row->addWidget(button_, 0, Qt::AlignTop);
}

void ScribesShelfCard::set(std::int64_t presses, bool showingShelf) {
  if (shown_ && *shown_ == std::pair{presses, showingShelf}) return;
  shown_ = {presses, showingShelf};
  const ScribesCardText t = scribesCardText(presses, showingShelf, currentLocaleId());
  fact_->setText(qstr(t.lead).toHtmlEscaped() + "<span style=\"font-weight:600\">" + qstr(t.title).toHtmlEscaped() +
                 "</span>" + qstr(t.tail).toHtmlEscaped());
  fact_->setAccessibleName(qstr(t.lead + t.title + t.tail));
  count_->setText(qstr(t.countLine));
  setToolTip(ui::plainToolTip(t.help));
  button_->setText(qstr(t.button));
  button_->setToolTip(ui::plainToolTip(t.buttonHelp));
  button_->setAccessibleName(qstr(t.buttonAccessibilityLabel));
  button_->updateGeometry();
}

ScribesBookList::OpenLink ScribesBookList::desktopBrowser() {
  return [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)); };
}

ScribesBookList::ScribesBookList(QWidget* parent, OpenLink open) : QWidget(parent), open_(std::move(open)) {
  setObjectName("ScribesBookList");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  header_ = textLabel("", systemFont(11, QFont::Normal), grey(0.76), this);
  header_->setObjectName("shelfHeader");
  header_->setContentsMargins(0, 8, 0, 8);
  column->addWidget(header_);

  const std::string locale = currentLocaleId();
  for (const ScribeBook& book : ScribeBook::shelf()) {
    auto* entry = new QWidget(this);
    entry->setObjectName("shelfBook");
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 9, 0, 9);
    row->setSpacing(10);
    auto* symbolColumn = new QVBoxLayout;
    symbolColumn->setContentsMargins(0, 2, 0, 0);
    auto* symbol = new SymbolView(std::string(book.symbol()), muted(), {20, 16}, 16, entry);
    symbol->setObjectName("bookSymbol");
    symbol->setProperty("symbolName", qstr(book.symbol()));
    symbolColumn->addWidget(symbol);
    symbolColumn->addStretch(1);
    row->addLayout(symbolColumn);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = textLabel(book.title, serifFont(13, QFont::DemiBold), Qt::white, entry);
    title->setObjectName("bookTitle");
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* length = textLabel(book.lengthLine(locale), systemFont(10, QFont::Normal), grey(0.72), entry);
    length->setObjectName("bookLength");
    length->setWordWrap(true);
    texts->addWidget(length);
    row->addLayout(texts, 1);
    row->addSpacing(4);
    auto* link = new BookLink(entry);
    link->setToolTip(ui::plainToolTip(book.linkLabel()));
    link->setAccessibleName(qstr(book.linkLabel()));
    const std::string url = book.readURL();
    connect(link, &QAbstractButton::clicked, this, [this, url] { openBook(url); });
    row->addWidget(link, 0, Qt::AlignTop);
    column->addWidget(entry);
    column->addWidget(new Divider(this));
  }

  auto* footnote = textLabel(kScribesShelfFootnote, systemFont(10, QFont::Normal), grey(0.72), this);
  footnote->setObjectName("shelfFootnote");
  footnote->setWordWrap(true);
  footnote->setContentsMargins(0, 10, 0, 0);
  column->addWidget(footnote);
}

void ScribesBookList::set(std::int64_t presses) {
  header_->setText(qstr(scribesShelfHeader(presses, currentLocaleId())));
}

void ScribesBookList::openBook(const std::string& url) const {
  // The address comes from the table, but it is checked against it once
  // more: nothing else ever reaches the browser.
  if (open_ && ScribeBook::isShelfLink(url)) open_(url);
}

}  // namespace tarnwick::progress
