// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a folder by the file system's own names.
#include "view/folderchooser.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <cstdlib>

#include "catalogue/directorylister.h"
#include "catalogue/fileaccess.h"
#include "view/linetext.h"

namespace sorvanto {

namespace {

// Lets the user pick a folder in a tree or by typing a path, and carries it as the file system's
// bytes, because the text shown may not convert back to them. Tree items hold their full path
// under kPathRole and get their sub-folders when first expanded. openOn() opens the tree down to
// the start folder; after that treeMoved() and pathTyped() each pass the result to setFolder(),
// which enables OK for a non-empty path. choose() runs the dialog and returns that path.
constexpr int kPathRole = Qt::UserRole + 1;    // the folder's bytes, a QByteArray
constexpr int kListedRole = Qt::UserRole + 2;  // whether its sub-folders are listed

// Opening is the test, so a folder that cannot be opened counts as none.
bool isFolder(const std::string& path) {
    // Through the catalogue's opener: paths longer than the system's limit count too.
    const int fd = openDirectory(path);
    closeFile(fd);
    return fd >= 0;
}

// The root already ends in a slash; without the special case its children would begin with two.
std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// "/home/music" gives "/home", and "/home" gives "/". A path without a slash also gives "/", so
// climbing repeatedly always ends at the root.
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) : std::string("/");
}

QByteArray bytesOf(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A null item gives an empty string, which callers read as no folder.
std::string pathOf(const QStandardItem* item) {
    return item ? item->data(kPathRole).toByteArray().toStdString() : std::string();
}

// The name in folder that the text component stands for.
std::string matchingEntry(const std::string& folder, const QString& component) {
    // The passes run from strictest to loosest over the whole listing, so an entry with exactly
    // these bytes wins over an earlier one that merely looks the same. If the folder cannot be
    // listed or nothing matches, the UTF-8 text itself is returned, and whether it exists is left
    // to the caller.
    const std::string utf8 = component.toStdString();
    PosixDirectoryLister lister;
    Listing listing;
    if (!lister.list(folder, listing)) return utf8;
    for (const DirEntry& e : listing.entries)
        if (e.name == utf8) return utf8;
    for (const DirEntry& e : listing.entries)
        if (displayText(e.name) == component) return e.name;
    for (const DirEntry& e : listing.entries)
        if (QFile::decodeName(QByteArray::fromStdString(e.name)) == component) return e.name;
    return utf8;
}

}  // namespace

// Resolves typed text against base, or from the root if it starts with a slash. With base
// "/music", the text "../films/./new" goes from "/music" to the root, then "/films", then
// "/films/new". ".." simply drops the last name, without following symbolic links.
std::string folderBytesOf(const QString& text, const std::string& base) {
    // While being built, path has no trailing slash and the root is the empty string, so a slash
    // and a name can be appended in every case.
    std::string path = text.startsWith(QLatin1Char('/')) ? std::string() : base;
    while (!path.empty() && path.back() == '/') path.pop_back();
    for (const QString& component : text.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == QLatin1String(".")) continue;
        if (component == QLatin1String("..")) {
            const std::size_t slash = path.rfind('/');
            // At the root there is no slash to find, and ".." stays there.
            path.resize(slash == std::string::npos ? 0 : slash);
            continue;
        }
        const std::string folder = path.empty() ? "/" : path;
        path += '/' + matchingEntry(folder, component);
    }
    return path.empty() ? "/" : path;
}

FolderChooser::FolderChooser(const QString& title, const std::string& start, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("folderChooser"));
    setWindowTitle(title);
    model_ = new QStandardItemModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("folderTree"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    pathEdit_ = new QLineEdit(this);
    pathEdit_->setObjectName(QStringLiteral("folderPathEdit"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->setObjectName(QStringLiteral("folderButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addWidget(pathEdit_);
    layout->addWidget(buttons_);
    resize(520, 420);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must be connected before openOn() so that expanding an item finds or loads its children.
    connect(tree_, &QTreeView::expanded, this,
            [this](const QModelIndex& index) { fillChildren(model_->itemFromIndex(index)); });
    // textEdited reports typing only, so the setText() calls that follow the tree do not come back
    // through pathTyped().
    connect(pathEdit_, &QLineEdit::textEdited, this, &FolderChooser::pathTyped);

    auto* root = new QStandardItem(QStringLiteral("/"));
    root->setData(QByteArray("/"), kPathRole);
    model_->appendRow(root);
    openOn(start);
    // Connected after openOn(), which sets the path field and folder itself, so treeMoved()
    // handles later moves only.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChooser::treeMoved);
    pathEdit_->setFocus();
}

// Fills an item once. The flag is set before listing, so a folder that fails to list is not tried
// again; having lost its placeholder, it shows no children.
void FolderChooser::fillChildren(QStandardItem* item) const {
    if (!item || item->data(kListedRole).toBool()) return;
    item->setData(true, kListedRole);
    item->removeRows(0, item->rowCount());
    const std::string folder = pathOf(item);
    PosixDirectoryLister lister;
    Listing listing;
    if (!lister.list(folder, listing)) return;
    for (const DirEntry& e : listing.entries) {
        if (!e.isDirectory) continue;
        // With start_ "/home/.cfg/x", the hidden "/home/.cfg" is shown. The added slash in the
        // prefix test keeps "/home/.c" from matching as well.
        const std::string path = joined(folder, e.name);
        // Hidden folders stay out of the way, but not the one the dialog opens in.
        const bool onTheWay = start_ == path || start_.starts_with(path + "/");
        if (e.name.starts_with('.') && !onTheWay) continue;
        auto* child = new QStandardItem(displayText(e.name));
        child->setData(bytesOf(path), kPathRole);
        // Listed once the user opens it; until then it may hold folders.
        child->appendRow(new QStandardItem);
        item->appendRow(child);
    }
}

// Compares full paths as bytes, since two different names may display alike. Returns null if the
// child is not in the tree.
QStandardItem* FolderChooser::childNamed(QStandardItem* item, const std::string& name) const {
    const std::string path = joined(pathOf(item), name);
    for (int row = 0; row < item->rowCount(); ++row) {
        if (pathOf(item->child(row)) == path) return item->child(row);
    }
    return nullptr;
}

// Falls back until it has a folder that opens: an empty or relative start becomes the home folder,
// and a missing one becomes its nearest parent that can be opened.
void FolderChooser::openOn(const std::string& start) {
    std::string target = start.empty() ? homeFolder() : start;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    if (!target.starts_with('/')) target = homeFolder();
    while (target != "/" && !isFolder(target)) target = parentOf(target);
    // Set before the first fillChildren(), which needs it to decide which hidden folders to show.
    start_ = target;
    QStandardItem* item = model_->item(0);
    // Skips the leading slash. For "/a/b" the loop takes "a" from 1 to 2 and "b" from 3 to 4; for
    // "/" it does not run.
    std::size_t from = 1;
    while (from < target.size()) {
        std::size_t end = target.find('/', from);
        if (end == std::string::npos) end = target.size();
        fillChildren(item);
        QStandardItem* child = childNamed(item, target.substr(from, end - from));
        // A name the tree lacks ends the walk at the deepest folder found, which then becomes the
        // choice.
        if (!child) break;
        tree_->expand(item->index());
        item = child;
        from = end + 1;
    }
    // Open, as a file manager opens a folder: its sub-folders are the choices.
    fillChildren(item);
    tree_->expand(item->index());
    tree_->setCurrentIndex(item->index());
    tree_->scrollTo(item->index(), QAbstractItemView::PositionAtTop);
    pathEdit_->setText(displayText(pathOf(item)));
    setFolder(pathOf(item));
}

void FolderChooser::treeMoved(const QModelIndex& current) {
    const std::string path = pathOf(model_->itemFromIndex(current));
    // No current item leaves the folder as it was.
    if (path.empty()) return;
    pathEdit_->setText(displayText(path));
    setFolder(path);
}

void FolderChooser::pathTyped(const QString& text) {
    // Relative text starts from the tree's current folder, which typing does not move. Empty text
    // therefore means that folder itself.
    const std::string base = pathOf(model_->itemFromIndex(tree_->currentIndex()));
    const std::string path = folderBytesOf(text.trimmed(), base.empty() ? "/" : base);
    // A path that does not open clears the folder, and OK is disabled until the text names one
    // again.
    setFolder(isFolder(path) ? path : std::string());
}

void FolderChooser::setFolder(const std::string& folder) {
    folder_ = folder;
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!folder_.empty());
}

std::string FolderChooser::choose(QWidget* parent, const QString& title, const std::string& start) {
    FolderChooser dialog(title, start, parent);
    // An empty result means cancelled; OK is disabled while the folder is empty, so the two do not
    // mix.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.folder();
}

}  // namespace sorvanto
