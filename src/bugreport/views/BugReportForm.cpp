#include "bugreport/views/BugReportForm.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "art/layers/ModelFeed.h"
#include "art/layers/Palette.h"
#include "art/render/EffectImages.h"
#include "art/render/LayerRenderer.h"
#include "battle/views/BattleFonts.h"
#include "bugreport/MediaIntake.h"
#include "mainwindow/views/ScreenParts.h"
#include "mainwindow/views/SettingsControls.h"
#include "mainwindow/views/WindowParts.h"
#include "model/GameViewModel.h"
#include "platform/qt/MimeContentTypes.h"
#include "server/LeaderboardService.h"
#include "support/WorkerPool.h"
#include "ui/symbols/Symbols.h"

namespace tarnwick::bugreport {

namespace {

using battle::monoFont;
using battle::systemFont;
using mainwindow::border;
using mainwindow::gold;
using mainwindow::muted;
using mainwindow::qstr;
using mainwindow::textLabel;

const QColor kBackground = QColor::fromRgbF(0.05f, 0.06f, 0.075f);

QColor white(double opacity) { return QColor(255, 255, 255, int(opacity * 255)); }

QString rgba(const QColor& c) {
  return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

// What the game reads a chosen or dropped file with. It outlives every
// window: a load goes on after the form that started it is gone.
const BugReportIntake* testIntake = nullptr;

BugReportIntake gameIntake() {
  if (testIntake) return *testIntake;
  static WorkerPool* reader = new WorkerPool(1);
  static const platform::MimeContentTypes* types = new platform::MimeContentTypes;
  return BugReportIntake{.scheduler = &Scheduler::main(), .reader = reader, .types = types};
}

// The size of an attachment as desktop file managers write it.
std::string sizeText(std::size_t bytes) {
  return QLocale().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat).toStdString();
}

// A field label: the text in upper case, and a detail on the right.
QWidget* fieldLabel(std::string_view text, QLabel** detail, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(textLabel(qstr(text).toUpper().toStdString(), monoFont(10, QFont::Bold, 1), gold(), row));
  layout->addStretch(1);
  auto* right = textLabel("", systemFont(10, QFont::Normal), muted(), row);
  layout->addWidget(right);
  if (detail) *detail = right;
  return row;
}

QWidget* block(QWidget* label, QWidget* content, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  label->setParent(box);
  content->setParent(box);
  layout->addWidget(label);
  layout->addWidget(content);
  return box;
}

// `spinnerRoom`: space on the left for the spinner inside the button.
void styleProminent(QPushButton* button, bool spinnerRoom = false) {
  button->setStyleSheet(QString("QPushButton { color: %1; background: %2; border: none; border-radius: 6px;"
                                " padding: 6px 14px 6px %5px; font-weight: 600; }"
                                "QPushButton:hover { background: %3; }"
                                "QPushButton:disabled { color: rgba(255,255,255,0.35); background: %4; }")
                            .arg(rgba(mainwindow::qColor(layers::Palette::umber())), rgba(gold()),
                                 rgba(gold().lighter(110)), rgba(white(0.1)))
                            .arg(spinnerRoom ? 30 : 14));
  button->setCursor(Qt::PointingHandCursor);
}

void stylePlain(QPushButton* button) {
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setStyleSheet(QString("QPushButton { color: %1; border: none; background: transparent; padding: 4px; }"
                                "QPushButton:hover { color: white; }")
                            .arg(rgba(muted())));
}

}  // namespace

// ------------------------------------------------------------------ parts

// A category chip: symbol and text, amber while selected.
class BugReportForm::Chip final : public QAbstractButton {
 public:
  Chip(const bugreport::Chip& chip, QWidget* parent) : QAbstractButton(parent), chip_(chip) {
    setText(qstr(chip.text));
    setAccessibleName(text());
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(systemFont(12, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  BugReport::Category category() const { return chip_.category; }
  QSize sizeHint() const override { return {100, QFontMetrics(font()).height() + 16}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(on ? gold(0.6) : border(), 1));
    p.setBrush(on ? gold(0.14) : white(isEnabled() ? 0.04 : 0.02));
    p.drawRoundedRect(box, 8, 8);
    const QColor ink = on ? gold() : muted();
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(text());
    const double symbol = 13;
    const double total = symbol + 6 + textWidth;
    const double left = (width() - total) / 2;
    ui::drawSymbol(p, chip_.symbol, QRectF(left, (height() - symbol) / 2, symbol, symbol), ink);
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(left + symbol + 6, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  }

 private:
  bugreport::Chip chip_;
};

// The attachment's picture, or a faint box, with a play mark for a video.
class BugReportForm::Thumbnail final : public QWidget {
 public:
  explicit Thumbnail(QWidget* parent) : QWidget(parent) { setFixedSize(56, 40); }
  void set(const BugReportMedia* media) {
    image_ = media && media->preview ? render::LayerRenderer::toImage(*media->preview) : QImage();
    video_ = media && media->isVideo;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(box, 6, 6);
    p.save();
    p.setClipPath(clip);
    if (image_.isNull()) {
      p.fillRect(rect(), white(0.05));
    } else {
      // Filling the frame, cropping what overflows.
      const QSizeF scaled = QSizeF(image_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
      p.drawImage(QRectF(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
                  image_);
    }
    p.restore();
    p.setPen(QPen(border(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    if (video_) {
      const QRectF mark(width() / 2.0 - 8, height() / 2.0 - 8, 16, 16);
      ui::drawSymbol(p, "play.circle.fill", mark.translated(0, 1), QColor(0, 0, 0, 110));
      ui::drawSymbol(p, "play.circle.fill", mark, Qt::white);
    }
  }

 private:
  QImage image_;
  bool video_ = false;
};

// The empty attachment row: one dashed, clickable box.
class BugReportForm::ChooseButton final : public QAbstractButton {
 public:
  explicit ChooseButton(QWidget* parent) : QAbstractButton(parent) {
    setText(qstr(kChooseAttachment));
    setAccessibleName(text());
    setFont(systemFont(12, QFont::Normal));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return {300, QFontMetrics(font()).height() + 20}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen dashed(border(), 1);
    dashed.setDashPattern({4, 3});
    p.setPen(dashed);
    p.setBrush(underMouse() ? white(0.03) : Qt::transparent);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QColor ink = underMouse() ? Qt::white : muted();
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    const double left = (width() - (12 + 6 + textWidth)) / 2.0;
    ui::drawSymbol(p, kChooseSymbol, QRectF(left, (height() - 12) / 2.0, 12, 12), ink);
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(left + 18, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  }
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }
};

// A small turning arc, running only while shown.
class BugReportForm::Spinner final : public QWidget {
 public:
  Spinner(QColor tint, QWidget* parent) : QWidget(parent), tint_(tint) {
    setFixedSize(12, 12);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(900);
    turn_.setLoopCount(-1);
    QObject::connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  }

 protected:
  void showEvent(QShowEvent*) override { turn_.start(); }
  void hideEvent(QHideEvent*) override { turn_.stop(); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tint_, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.drawArc(box, int(-turn_.currentValue().toDouble() * 16), 270 * 16);
  }

 private:
  QColor tint_;
  QVariantAnimation turn_;
};

// Over the whole form while a drag it would take is over it.
class BugReportForm::Overlay final : public QWidget {
 public:
  explicit Overlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName("dropOverlay");
    hide();
  }
  void setTitle(std::string_view title) {
    title_ = qstr(title);
    update();
  }
  QString title() const { return title_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(8, 8, -8, -8);
    QColor fill = kBackground;
    fill.setAlphaF(0.88f);
    QPen dashed(gold(), 2);
    dashed.setDashPattern({3, 2});  // 6 and 4 points at a width of 2
    p.setPen(dashed);
    p.setBrush(fill);
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 12, 12);

    const QFont titleFont = systemFont(13, QFont::DemiBold);
    const QFont captionFont = systemFont(11, QFont::Normal);
    const double titleHeight = QFontMetrics(titleFont).height();
    const double captionHeight = QFontMetrics(captionFont).height();
    const double total = 24 + 8 + titleHeight + 8 + captionHeight;
    double y = box.center().y() - total / 2;
    ui::drawSymbol(p, kChooseSymbol, QRectF(box.center().x() - 12, y, 24, 24), gold());
    y += 24 + 8;
    p.setPen(gold());
    p.setFont(titleFont);
    p.drawText(QRectF(box.left(), y, box.width(), titleHeight), Qt::AlignCenter, title_);
    y += titleHeight + 8;
    p.setPen(muted());
    p.setFont(captionFont);
    p.drawText(QRectF(box.left(), y, box.width(), captionHeight), Qt::AlignCenter, qstr(kDropCaption));
  }

 private:
  QString title_;
};

// ------------------------------------------------------------------ form

BugReportForm::BugReportForm(GameViewModel& vm, std::function<void()> close, BugReportDraft& draft, QWidget* parent)
    : QWidget(parent), vm_(vm), close_(std::move(close)), draft_(draft) {
  setObjectName("BugReportForm");
  setFixedWidth(kWidth);
  setAcceptDrops(true);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(24, 8, 24, 22);
  stack->setSpacing(0);
  stack->addWidget(header());
  stack->addSpacing(18);
  fields_ = fields();
  thanks_ = thanks();
  stack->addWidget(fields_);
  stack->addWidget(thanks_);
  stack->addStretch(1);
  overlay_ = new Overlay(this);

  feed_ = std::make_unique<layers::ModelFeed>(false, &vm_.scheduler());
  feed_->set([this] { apply(); }, false);
}

BugReportForm::~BugReportForm() {
  feed_.reset();
  if (dialog_) dialog_->deleteLater();
}

QWidget* BugReportForm::header() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  auto* tile = new mainwindow::RoundedBox(gold(0.14), Qt::transparent, 10, 0, row);
  tile->setFixedSize(40, 40);
  auto* tileLayout = new QHBoxLayout(tile);
  tileLayout->setContentsMargins(0, 0, 0, 0);
  tileLayout->addWidget(new mainwindow::SymbolView(std::string(kHeaderSymbol), gold(), QSize(40, 40), 18, tile));
  layout->addWidget(tile);
  auto* words = new QWidget(row);
  auto* wordsLayout = new QVBoxLayout(words);
  wordsLayout->setContentsMargins(0, 0, 0, 0);
  wordsLayout->setSpacing(2);
  auto* title = textLabel(kHeaderTitle, systemFont(16, QFont::Bold), Qt::white, words);
  title->setObjectName("headerTitle");
  wordsLayout->addWidget(title);
  wordsLayout->addWidget(textLabel(kHeaderCaption, systemFont(11, QFont::Normal), muted(), words));
  layout->addWidget(words, 1);
  return row;
}

QWidget* BugReportForm::fields() {
  auto* box = new QWidget(this);
  box->setObjectName("fields");
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(16);

  // The four blocks the player edits, disabled together while sending.
  editable_ = new QWidget(box);
  auto* blocks = new QVBoxLayout(editable_);
  blocks->setContentsMargins(0, 0, 0, 0);
  blocks->setSpacing(16);

  auto* chipRow = new QWidget();
  auto* chipLayout = new QHBoxLayout(chipRow);
  chipLayout->setContentsMargins(0, 0, 0, 0);
  chipLayout->setSpacing(8);
  for (const bugreport::Chip& spec : chips()) {
    auto* chip = new Chip(spec, chipRow);
    chip->setObjectName(QString("chip-") + qstr(rawValue(spec.category)));
    connect(chip, &QAbstractButton::clicked, this, [this, category = spec.category] {
      draft_.report.modify([&](BugReport& r) { r.category = category; });
    });
    chips_.push_back(chip);
    chipLayout->addWidget(chip, 1);
  }
  blocks->addWidget(block(fieldLabel(kTypeLabel, nullptr, nullptr), chipRow, editable_));

  const QString fieldStyle = QString("background: %1; border: 1px solid %2; border-radius: 8px; color: white;")
                                 .arg(rgba(white(0.05)), rgba(border()));
  title_ = new QLineEdit();
  title_->setObjectName("title");
  title_->setPlaceholderText(qstr(kTitlePlaceholder));
  title_->setFont(systemFont(13, QFont::Normal));
  title_->setStyleSheet(QString("QLineEdit { %1 padding: 9px; }").arg(fieldStyle));
  // A file dropped on a field is an attachment, not text for it.
  title_->setAcceptDrops(false);
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& text) {
    draft_.report.modify([&](BugReport& r) { r.title = text.toStdString(); });
  });
  blocks->addWidget(block(fieldLabel(kTitleLabel, &titleCounter_, nullptr), title_, editable_));
  titleCounter_->setObjectName("titleCounter");

  auto* messageBox = new QWidget();
  messageBox->setFixedHeight(130);
  auto* messageLayout = new QVBoxLayout(messageBox);
  messageLayout->setContentsMargins(0, 0, 0, 0);
  message_ = new QPlainTextEdit(messageBox);
  message_->setObjectName("message");
  message_->setFont(systemFont(13, QFont::Normal));
  message_->setStyleSheet(QString("QPlainTextEdit { %1 padding: 2px; }").arg(fieldStyle));
  message_->document()->setDocumentMargin(4);
  message_->setAcceptDrops(false);
  message_->viewport()->setAcceptDrops(false);
  messageLayout->addWidget(message_);
  connect(message_, &QPlainTextEdit::textChanged, this, [this] {
    const std::string text = message_->toPlainText().toStdString();
    if (text == draft_.report.peek().message) return;
    draft_.report.modify([&](BugReport& r) { r.message = text; });
  });
  messagePlaceholder_ = textLabel(kMessagePlaceholder, systemFont(13, QFont::Normal),
                                  QColor::fromRgbF(muted().redF(), muted().greenF(), muted().blueF(), 0.7f),
                                  messageBox);
  messagePlaceholder_->setObjectName("messagePlaceholder");
  messagePlaceholder_->setWordWrap(true);
  messagePlaceholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
  messagePlaceholder_->setContentsMargins(10, 6, 10, 6);
  messagePlaceholder_->setGeometry(0, 1, kWidth - 48, 56);
  messagePlaceholder_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  blocks->addWidget(block(fieldLabel(kMessageLabel, &messageCounter_, nullptr), messageBox, editable_));
  messageCounter_->setObjectName("messageCounter");

  QLabel* attachmentDetail = nullptr;
  QWidget* attachmentLabel = fieldLabel(kAttachmentLabel, &attachmentDetail, nullptr);
  attachmentDetail->setText(qstr(kAttachmentDetail));
  blocks->addWidget(block(attachmentLabel, attachmentBlock(), editable_));
  stack->addWidget(editable_);

  // The notice.
  auto* notice = new mainwindow::RoundedBox(white(0.03), Qt::transparent, 8, 0, box);
  auto* noticeRow = new QHBoxLayout(notice);
  noticeRow->setContentsMargins(10, 10, 10, 10);
  noticeRow->setSpacing(6);
  noticeRow->addWidget(new mainwindow::SymbolView(std::string(kNoticeSymbol), muted(), QSize(13, 13), 11, notice), 0,
                       Qt::AlignTop);
  auto* noticeText = textLabel(kNotice, systemFont(10.5, QFont::Normal), muted(), notice);
  noticeText->setObjectName("notice");
  noticeText->setWordWrap(true);
  noticeRow->addWidget(noticeText, 1);
  stack->addWidget(notice);

  // The line of the last refusal.
  problemRow_ = new QWidget(box);
  problemRow_->setObjectName("problemRow");
  auto* problemLayout = new QHBoxLayout(problemRow_);
  problemLayout->setContentsMargins(0, 0, 0, 0);
  problemLayout->setSpacing(6);
  problemLayout->addWidget(
      new mainwindow::SymbolView(std::string(kProblemSymbol), gold(), QSize(13, 13), 11, problemRow_), 0,
      Qt::AlignTop);
  problem_ = textLabel("", systemFont(11, QFont::Normal), gold(), problemRow_);
  problem_->setObjectName("problem");
  problem_->setWordWrap(true);
  problemLayout->addWidget(problem_, 1);
  stack->addWidget(problemRow_);

  // Cancel and Send.
  auto* buttons = new QWidget(box);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 2, 0, 0);
  auto* cancel = new QPushButton(qstr(kCancel), buttons);
  cancel->setObjectName("cancel");
  stylePlain(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] {
    draft_.problem.set(std::nullopt);
    if (close_) close_();
  });
  buttonRow->addWidget(cancel);
  buttonRow->addStretch(1);
  send_ = new QPushButton(qstr(kSendReport), buttons);
  send_->setObjectName("send");
  send_->setFont(systemFont(13, QFont::DemiBold));
  send_->setMinimumHeight(32);
  styleProminent(send_);
  auto* sendLayout = new QHBoxLayout(send_);
  sendLayout->setContentsMargins(12, 0, 0, 0);
  spinner_ = new Spinner(mainwindow::qColor(layers::Palette::umber()), send_);
  sendLayout->addWidget(spinner_, 0, Qt::AlignVCenter);
  sendLayout->addStretch(1);
  connect(send_, &QPushButton::clicked, this, [this] { send(); });
  buttonRow->addWidget(send_);
  stack->addWidget(buttons);
  return box;
}

QWidget* BugReportForm::attachmentBlock() {
  auto* box = new QWidget();
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  loadingRow_ = new QWidget(box);
  loadingRow_->setObjectName("attaching");
  auto* loading = new QHBoxLayout(loadingRow_);
  loading->setContentsMargins(0, 10, 0, 10);
  loading->setSpacing(10);
  loading->addWidget(new Spinner(muted(), loadingRow_));
  loading->addWidget(textLabel(kAttaching, systemFont(12, QFont::Normal), muted(), loadingRow_));
  loading->addStretch(1);
  layout->addWidget(loadingRow_);

  attachedRow_ = new QWidget(box);
  attachedRow_->setObjectName("attachment");
  auto* attached = new QHBoxLayout(attachedRow_);
  attached->setContentsMargins(0, 0, 0, 0);
  attached->setSpacing(10);
  thumbnail_ = new Thumbnail(attachedRow_);
  attached->addWidget(thumbnail_);
  auto* words = new QWidget(attachedRow_);
  auto* wordsLayout = new QVBoxLayout(words);
  wordsLayout->setContentsMargins(0, 0, 0, 0);
  wordsLayout->setSpacing(2);
  attachmentName_ = textLabel("", systemFont(12, QFont::Normal), Qt::white, words);
  attachmentName_->setObjectName("attachmentName");
  attachmentName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  attachmentDetail_ = textLabel("", systemFont(10.5, QFont::Normal), muted(), words);
  attachmentDetail_->setObjectName("attachmentDetail");
  wordsLayout->addWidget(attachmentName_);
  wordsLayout->addWidget(attachmentDetail_);
  attached->addWidget(words, 1);
  auto* remove = new QPushButton(qstr(kRemove), attachedRow_);
  remove->setObjectName("remove");
  stylePlain(remove);
  connect(remove, &QPushButton::clicked, this,
          [this] { draft_.report.modify([](BugReport& r) { r.attachment.reset(); }); });
  attached->addWidget(remove);
  layout->addWidget(attachedRow_);

  choose_ = new ChooseButton(box);
  choose_->setObjectName("choose");
  connect(choose_, &QAbstractButton::clicked, this, [this] { chooseFile(); });
  layout->addWidget(choose_);
  return box;
}

QWidget* BugReportForm::thanks() {
  auto* box = new QWidget(this);
  box->setObjectName("thanks");
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 24, 0, 24);
  stack->setSpacing(14);
  stack->addWidget(new mainwindow::SymbolView(std::string(kThanksSymbol),
                                              mainwindow::qColor(layers::systemColor(layers::SystemColor::green)),
                                              QSize(44, 44), 40, box),
                   0, Qt::AlignHCenter);
  auto* line = textLabel(kThanks, systemFont(13, QFont::DemiBold), Qt::white, box);
  line->setObjectName("thanksText");
  stack->addWidget(line, 0, Qt::AlignHCenter);
  auto* buttons = new QWidget(box);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  auto* another = new QPushButton(qstr(kSendAnother), buttons);
  another->setObjectName("sendAnother");
  mainwindow::styleBorderedButton(another);
  connect(another, &QPushButton::clicked, this, [this] { draft_.didSend.set(false); });
  auto* close = new QPushButton(qstr(kClose), buttons);
  close->setObjectName("close");
  styleProminent(close);
  connect(close, &QPushButton::clicked, this, [this] {
    if (close_) close_();
  });
  row->addWidget(another);
  row->addWidget(close);
  stack->addWidget(buttons, 0, Qt::AlignHCenter);
  return box;
}

void BugReportForm::apply() {
  const BugReport& report = draft_.report.get();
  const bool sending = draft_.isSending.get();
  const bool sent = draft_.didSend.get();
  const bool loading = draft_.isLoadingMedia.get();
  const std::optional<std::string>& problem = draft_.problem.get();

  fields_->setVisible(!sent);
  thanks_->setVisible(sent);
  editable_->setEnabled(!sending);

  for (Chip* chip : chips_) {
    chip->setChecked(isChipSelected(report, chip->category()));
  }
  const QString title = QString::fromStdString(report.title);
  if (title_->text() != title) title_->setText(title);
  titleCounter_->setText(QString::fromStdString(titleCounter(report)));
  const QString message = QString::fromStdString(report.message);
  if (message_->toPlainText() != message) message_->setPlainText(message);
  messageCounter_->setText(QString::fromStdString(messageCounter(report)));
  messagePlaceholder_->setVisible(showsMessagePlaceholder(report));

  const AttachmentRow row =
      attachmentRow(loading, report.attachment, report.attachment ? sizeText(report.attachment->data.size()) : "");
  loadingRow_->setVisible(row.form == AttachmentRow::Form::loading);
  attachedRow_->setVisible(row.form == AttachmentRow::Form::attached);
  choose_->setVisible(row.form == AttachmentRow::Form::empty);
  if (row.form == AttachmentRow::Form::attached) {
    const QString name = QString::fromStdString(row.text);
    attachmentName_->setToolTip(name);
    attachmentName_->setText(QFontMetrics(attachmentName_->font()).elidedText(name, Qt::ElideMiddle, 250));
    attachmentName_->setAccessibleName(name);
    attachmentDetail_->setText(QString::fromStdString(row.detail));
    thumbnail_->set(&*report.attachment);
  } else {
    thumbnail_->set(nullptr);
  }

  problemRow_->setVisible(problem.has_value());
  problem_->setText(problem ? QString::fromStdString(*problem) : QString());

  send_->setText(qstr(sending ? kSending : kSendReport));
  send_->setEnabled(canSend(report, sending));
  spinner_->setVisible(sending);
  if (send_->property("spinnerRoom").toBool() != sending) {
    send_->setProperty("spinnerRoom", sending);
    styleProminent(send_, sending);
  }

  overlay_->setTitle(dropOverlayTitle(report.attachment.has_value()));
  overlay_->setVisible(showsDropOverlay(isDropTargeted_, draft_.canAcceptDrop()));
  if (overlay_->isVisible()) overlay_->raise();
}

void BugReportForm::send() {
  std::shared_ptr<LeaderboardService> service = vm_.leaderboard;
  draft_.send([service](BugReport report) -> Async<BugReportOutcome> {
    if (!service) return [](BugReportOutcome o) -> Async<BugReportOutcome> { co_return o; }(
        BugReportOutcome::of(BugReportOutcome::Kind::failed));
    return service->sendReport(std::move(report));
  });
}

QFileDialog* BugReportForm::chooseFile() {
  if (dialog_) {
    dialog_->raise();
    dialog_->activateWindow();
    return dialog_;
  }
  auto* dialog = new QFileDialog(window(), qstr(kFileDialogTitle));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setOption(QFileDialog::ShowDirsOnly, false);
  // Qt's own dialog: a desktop's native one ignores the stay-on-top hint and
  // can open behind the report window, which stays on top.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilter("Images and videos (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.tif *.tiff *.heic *.avif "
                        "*.mp4 *.m4v *.mov)");
  QPointer<BugReportForm> form(this);
  connect(dialog, &QFileDialog::fileSelected, dialog, [form](const QString& file) {
    if (form) form->fileChosen(file.toStdString());
  });
  dialog_ = dialog;
  // Not modal: the report stays editable while the dialog is up.
  dialog->setWindowModality(Qt::NonModal);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

void BugReportForm::fileChosen(const std::filesystem::path& file) {
  draft_.attach(BugReportMedia::load(file, gameIntake()));
}

std::vector<DroppedItem> BugReportForm::describe(const QMimeData& data) {
  std::vector<DroppedItem> items;
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) {
        items.push_back({DroppedItem::Kind::fileURL, url.toLocalFile().toStdString()});
      } else {
        items.push_back({DroppedItem::Kind::otherURL, {}});
      }
    }
  } else if (data.hasImage()) {
    items.push_back({DroppedItem::Kind::image, {}});
  } else if (!data.formats().isEmpty()) {
    items.push_back({DroppedItem::Kind::nothing, {}});
  }
  return items;
}

bool BugReportForm::handleDrop(const QMimeData& data) {
  const DropDecision decision = dropOn(draft_.canAcceptDrop(), describe(data));
  switch (decision.attach) {
    case DropDecision::Attach::file: draft_.attach(BugReportMedia::load(decision.file, gameIntake())); break;
    case DropDecision::Attach::image: {
      const QImage image = qvariant_cast<QImage>(data.imageData());
      if (!image.isNull()) draft_.attach(BugReportDraft::droppedImage(render::bitmapFromImage(image)));
      break;
    }
    case DropDecision::Attach::none: break;
  }
  return decision.accepted;
}

void BugReportForm::setIntakeForTesting(const BugReportIntake* intake) { testIntake = intake; }

QWidget* BugReportForm::dropOverlay() const { return overlay_; }

void BugReportForm::setDropTargeted(bool targeted) {
  isDropTargeted_ = targeted;
  overlay_->setVisible(showsDropOverlay(isDropTargeted_, draft_.canAcceptDrop()));
  if (overlay_->isVisible()) overlay_->raise();
}

void BugReportForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!dropOn(draft_.canAcceptDrop(), describe(*event->mimeData())).accepted) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  setDropTargeted(true);
}

void BugReportForm::dragMoveEvent(QDragMoveEvent* event) {
  if (!dropOn(draft_.canAcceptDrop(), describe(*event->mimeData())).accepted) {
    event->ignore();
    setDropTargeted(false);
    return;
  }
  event->acceptProposedAction();
}

void BugReportForm::dragLeaveEvent(QDragLeaveEvent*) { setDropTargeted(false); }

void BugReportForm::dropEvent(QDropEvent* event) {
  setDropTargeted(false);
  if (handleDrop(*event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void BugReportForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  overlay_->setGeometry(rect());
}

}  // namespace tarnwick::bugreport
