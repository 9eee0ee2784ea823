// SPDX-License-Identifier: MIT
#include "app/report_export.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include "runtime/report_text.h"

#include "app/application.h"

namespace crackcheck {

namespace {

// The report's user-defined character that ends "N/mm": code page 936 has it at
// AA B1; elsewhere it is shown as the superscript two that it stands for.
constexpr char16_t kUserCharAAB1 = u'\uE010';

// The name "裂缝验算" (crack check) that every proposed file name carries.
const QString kReportName = QStringLiteral("裂缝验算");

bool UsableInFileName(const QString& name) {
  if (name.isEmpty()) return false;
  bool onlyDotsAndBlanks = true;
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control || c.isNonCharacter()) return false;
    if (QStringView(u"/\\:*?\"<>|").contains(c)) return false;
    if (c != u'.' && !c.isSpace()) onlyDotsAndBlanks = false;
  }
  return !onlyDotsAndBlanks;
}

QString WithSuffix(const QString& base, ReportFormat format) {
  return base + (format == ReportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt"));
}

QString Unsaved(const QString& path, const QString& reason) {
  return QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(path), TranslatedReason(reason));
}

// Writes `bytes` through a QSaveFile, which leaves `path` as it was unless
// every byte reached the temporary file. The file is unbuffered and every write
// checked: a buffered QFileDevice drops the rest of its buffer after a short
// write (a disk filling up) without an error, and the save file would then
// replace `path` with a truncated copy.
QString WriteAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Unsaved(path, file.errorString());
  for (qint64 written = 0; written < bytes.size();) {
    // A short write is followed by another one, which fails with the reason.
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return Unsaved(path, file.errorString());
    written += count;
  }
  if (!file.commit()) return Unsaved(path, file.errorString());
  return QString();
}

QString PlainLine(const QString& line) {
  return QString::fromStdString(crackcheck::WithSuperscriptTwo(line.toStdString()));
}

// The sketch is drawn by this text object rather than as a document image: an
// image reaches the PDF as JPEG, whose artefacts blur the sketch's lines, unless
// the painter asks for lossless images, and only the object's drawing gets to
// set that on the painter that prints the document.
class SketchObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kType = QTextFormat::UserObject + 1;

  explicit SketchObject(const QImage& sketch) : sketch_(sketch) {}

  // The sketch keeps its size on a 96 dpi screen: 184 × 175 pixels are about
  // 49 × 46 mm on paper.
  QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat&) override {
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const qreal scaleX = device != nullptr ? device->logicalDpiX() / 96.0 : 1.0;
    const qreal scaleY = device != nullptr ? device->logicalDpiY() / 96.0 : 1.0;
    return QSizeF(sketch_.width() * scaleX, sketch_.height() * scaleY);
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat&) override {
    painter->save();
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter->drawImage(rect, sketch_);
    painter->restore();
  }

 private:
  QImage sketch_;
};

// The PDF is made in memory (a few ten kilobytes a page) and then written like
// the text files, so that it too is whole or not there.
QByteArray PdfBytes(const QStringList& lines, const QString& title, const QImage& sketch) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("crackcheck"));
    // No page margins: printing a document adds its own 2 cm frame and the
    // page number at the foot of each page.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));

    // A CJK font for the whole report, so that the Chinese, the Latin and the
    // Greek letters match; the others only stand in for a missing glyph.
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(10);

    QTextDocument document;
    document.setDefaultFont(font);
    SketchObject sketchObject(sketch);
    document.documentLayout()->registerHandler(SketchObject::kType, &sketchObject);

    QTextCursor cursor(&document);
    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(16);
    titleFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(8);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(title, titleFormat);

    QTextBlockFormat sketchBlock;
    sketchBlock.setBottomMargin(8);
    cursor.insertBlock(sketchBlock, QTextCharFormat());
    QTextCharFormat sketchFormat;
    sketchFormat.setObjectType(SketchObject::kType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), sketchFormat);

    // One paragraph per report line, blanks kept; a line too long for the page
    // wraps within the paragraph.
    const QTextBlockFormat lineBlock;
    for (const QString& line : lines) {
      cursor.insertBlock(lineBlock, QTextCharFormat());
      cursor.insertText(PlainLine(line));
    }
    document.print(&writer);
  }
  return bytes;
}

}  // namespace

QString ProposedReportFileName(const QString& memberId, ReportFormat format) {
  const QString named = memberId + u'-' + kReportName;
  // 255 bytes is the longest name ext4, XFS and btrfs take.
  if (UsableInFileName(memberId) && WithSuffix(named, format).toUtf8().size() <= 255) {
    return WithSuffix(named, format);
  }
  return WithSuffix(kReportName, format);
}

QByteArray ReportUtf8Bytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += PlainLine(line).toUtf8();
    bytes += '\n';
  }
  return bytes;
}

QString ReportGbkBytes(const QStringList& lines, QByteArray* bytes) {
  QStringEncoder encoder("GBK");
  if (!encoder.isValid()) return QStringLiteral("这个 Qt 没有 GBK（代码页 936）编码，无法保存 GBK 文本。");
  QByteArray out;
  for (qsizetype row = 0; row < lines.size(); ++row) {
    const QString& line = lines[row];
    // U+E010 is written as AA B1 here rather than left to the codec: the
    // user-defined area of code page 936 is not mapped by every converter.
    const QStringList pieces = line.split(kUserCharAAB1);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) out += "\xAA\xB1";
      out += encoder.encode(pieces[i]);
      if (encoder.hasError()) {
        // Name the first character the codec could not take.
        for (const uint code : pieces[i].toUcs4()) {
          QStringEncoder single("GBK");
          const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
          const QByteArray encoded = single.encode(character);  // encode() only converts when read
          Q_UNUSED(encoded);
          if (single.hasError()) {
            return QStringLiteral("第 %1 行的字符“%2”（U+%3）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。")
                .arg(row + 1)
                .arg(character)
                .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
          }
        }
        return QStringLiteral("第 %1 行不能用 GBK（代码页 936）编码，请改存为 UTF-8 文本或 PDF。").arg(row + 1);
      }
    }
    // Windows editors of GBK text expect CR LF.
    out += "\r\n";
  }
  *bytes = out;
  return QString();
}

QString WriteReport(ReportFormat format, const QStringList& lines, const QString& title, const QImage& sketch,
                    const QString& path) {
  switch (format) {
    case ReportFormat::Utf8Text:
      return WriteAtomically(path, ReportUtf8Bytes(lines));
    case ReportFormat::GbkText: {
      QByteArray bytes;
      const QString error = ReportGbkBytes(lines, &bytes);
      if (!error.isEmpty()) return error;
      return WriteAtomically(path, bytes);
    }
    case ReportFormat::Pdf:
      return WriteAtomically(path, PdfBytes(lines, title, sketch));
  }
  return QString();
}

}  // namespace crackcheck

#include "report_export.moc"
