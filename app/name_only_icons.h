// SPDX-License-Identifier: MIT
#pragma once

#include <QFileIconProvider>
#include <QIcon>

namespace crackcheck {

// Icons and type texts for a file dialog's list that come from the entry's
// kind and name alone. Qt's own provider asks the MIME database, which opens
// a file without a known suffix and reads its first bytes; on /proc/kmsg, a
// device or a stale network mount that read never returns and the dialog
// freezes. Here nothing is opened: a stat tells folder from file, and the
// suffix names the type ("txt 文件", in Qt's words for the dialog).
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  // Takes the icons from the application's style; create it in the GUI thread.
  NameOnlyIconProvider();

  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  QIcon drive_, folder_, folderLink_, file_, fileLink_;
};

}  // namespace crackcheck
