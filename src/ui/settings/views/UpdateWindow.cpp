#include "ui/settings/views/UpdateWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarnwick::ui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

UpdateWindow::UpdateWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      title_(new QLabel(this)),
      message_(new QLabel(this)),
      notes_(new QPlainTextEdit(this)),
      download_(new QPushButton(this)),
      close_(new QPushButton(QStringLiteral("Close"), this)) {
  setWindowTitle(QStringLiteral("Software Update"));
  setMinimumWidth(420);
  // Texts from the feed are shown as they are, never as markup.
  title_->setTextFormat(Qt::PlainText);
  message_->setTextFormat(Qt::PlainText);
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  title_->setFont(titleFont);
  message_->setWordWrap(true);
  notes_->setReadOnly(true);
  notes_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  notes_->setMinimumHeight(120);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close_);
  buttons->addWidget(download_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(message_);
  layout->addWidget(notes_);
  layout->addLayout(buttons);

  openPage = [](const std::string& url) { QDesktopServices::openUrl(QUrl(qt(url))); };
  connect(download_, &QPushButton::clicked, this, [this] {
    if (page_ && openPage) openPage(*page_);
  });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // Laid out, never shown, until a check has something to say.
  setContent(checkingWindowContent());
}

void UpdateWindow::show(const UpdateWindowContent& content) {
  setContent(content);
  QWidget::show();
  raise();
}

void UpdateWindow::setContent(const UpdateWindowContent& content) {
  title_->setText(qt(content.title));
  message_->setText(qt(content.message));
  message_->setVisible(!content.message.empty());
  notes_->setPlainText(qt(content.notes));
  notes_->setVisible(!content.notes.empty());
  page_ = content.downloadPage;
  download_->setText(qt(content.buttonTitle));
  download_->setVisible(content.downloadPage.has_value());
  download_->setDefault(content.downloadPage.has_value());
  adjustSize();
}

void UpdateWindow::bringForward() {
  QWidget::show();
  raise();
  activateWindow();
}

}  // namespace tarnwick::ui
