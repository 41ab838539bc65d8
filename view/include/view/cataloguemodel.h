// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue list as an item model: byte-string lines in, text out.
#pragma once

#include <QAbstractListModel>
#include <span>
#include <string>

#include "catalogue/cataloguelist.h"

namespace sorvanto {

class CatalogueModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { LineRole = Qt::UserRole + 1 };  // the raw bytes, as a QByteArray

    explicit CatalogueModel(QObject* parent = nullptr);

    // The lines themselves. Writers that append in bulk (the scan) append
    // here and call publishAppended() now and then, so that views learn of
    // many rows at once instead of one by one.
    CatalogueList& list() { return list_; }
    const CatalogueList& list() const { return list_; }
    const std::string& line(int row) const { return list_.at(static_cast<std::size_t>(row)); }

    void publishAppended();
    void clear();
    void append(std::string line);
    void setLines(std::span<const std::string> lines);
    // Replaces the line at row; for a line already replaced in list() by a
    // writer, lineChanged(row) tells the views.
    void putLine(int row, std::string line);
    void lineChanged(int row) { linesChanged(row, row); }
    // The same for the rows first to last, told to the views at once.
    void linesChanged(int first, int last);
    void removeLines(std::span<const std::size_t> ascendingRows);
    void sortLines();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CatalogueList list_;
    int published_ = 0;  // rows the views know of
};

}  // namespace sorvanto
