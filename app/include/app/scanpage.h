// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning page: where the scan starts, its naming options, and the
// catalogue list with its editor, commands and folder drop.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/lineorder.h"
#include "catalogue/listhistory.h"
#include "catalogue/tracknaming.h"
#include "view/colourslot.h"
#include "view/uiservices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace sorvanto {

class CatalogueDelegate;
class CatalogueModel;
class ElidedButton;
class FolderDrop;
class ListCommands;
class ListEditor;
class ListFinder;
class ListUndo;

class ScanPage : public QWidget {
    Q_OBJECT
public:
    // What the catalogue list on the page works with: the lines, the naming a
    // re-read shares with the scan, the desktop's services, and the list
    // colours, read at every paint.
    struct Catalogue {
        CatalogueModel* model;
        TrackNaming* naming;
        UiServices services;
        std::function<QColor(ColourSlot)> colourOf;
    };

    explicit ScanPage(Catalogue catalogue, QWidget* parent = nullptr);

    // The folder the rescan command scans, as the file system's bytes; the
    // path button shows it as the list shows names.
    const std::string& scanPath() const { return scanPath_; }
    void setScanPath(std::string path);

    // The naming options as the controls hold them now.
    NamingOptions namingOptions() const;
    // Each setter applies the controls' own rules at once, as a click would:
    // the source enables the artist and title boxes, at least one of the two
    // stays checked, and the cut limit is enabled with the cut.
    void setNameSource(NameSource source);
    void setTagArtist(bool on);
    void setTagTitle(bool on);
    void setCutNumber(bool on);
    void setCutLimit(int position);
    void setCodepage(Codepage codepage);
    // At least one format stays chosen: an empty set is taken as MP3 only.
    void setFormats(AudioFormats formats);
    // Colours the artist and title boxes by the source; done once at start.
    void colourTagChecks();

    // The order of the walk's entries and of the sort's lines.
    void setLineOrder(LineOrder order);
    LineOrder lineOrder() const { return lineOrder_; }
    // How many changes of the list can be undone.
    void setUndoLimit(int steps);
    int undoLimit() const { return undoLimit_; }

    // A scan runs exactly while the list is hidden.
    bool scanRunning() const;
    void beginScan();
    // Empties the list for the scan's lines, once the folder is known to
    // open; the lines it held can be had back by undo once the scan ends.
    void startNewList();
    // Shows the list again, as wide as its longest line.
    void endScan();
    // Shows the list again as it was: the scan did not start.
    void cancelScan();
    // Whether a folder dropped on the list starts a scan (not once the window closes).
    void setDropsAccepted(bool accepted);

    // The find bar over the list.
    bool findBarOpen() const;
    // Whether the keyboard focus is in the find bar's text field.
    bool findFieldFocused() const;
    void closeFindBar();
    void findNext();
    void findPrevious();

    bool editorOpen() const;
    // Opens the editor on the list's focus line, as a double-click does.
    void editFocusLine();
    void commitEdit();
    void cancelEdit();

Q_SIGNALS:
    void openRequested();
    void rescanRequested();
    // A folder dropped on the list (its bytes), to become the scan path and be scanned.
    void folderDropped(const QByteArray& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildOptions();
    QWidget* buildFindBar();
    void buildList(const Catalogue& catalogue);
    // The re-read button floats over the list's upper right corner.
    void placeRereadButton();
    void enableTagChecks();
    void artistToggled();
    void titleToggled();
    void cutNumberToggled();
    void buildFormatsMenu();
    void formatToggled();
    AudioFormats chosenFormats() const;
    void showFormats();
    void emphasise(QToolButton* hovered);
    // The scan button at a point of the options box, if any.
    QToolButton* buttonAt(const QPoint& boxPosition) const;

    QGroupBox* namingBox_;
    ElidedButton* pathButton_;
    QToolButton* openButton_;
    QComboBox* nameSourceCombo_;
    QCheckBox* artistCheck_;
    QCheckBox* titleCheck_;
    QCheckBox* cutNumberCheck_;
    QSpinBox* cutLimitSpin_;
    QComboBox* codepageCombo_;
    QToolButton* formatsButton_;
    QMenu* formatsMenu_;
    QListView* catalogueView_;
    QLabel* waitLabel_;
    QLineEdit* lineEditor_;
    QWidget* findBar_;
    QLineEdit* findField_;
    QCheckBox* findInPathsCheck_;
    QLabel* findCountLabel_;
    QToolButton* findPreviousButton_;
    QToolButton* findNextButton_;
    QToolButton* findCloseButton_;
    QPushButton* rereadButton_;
    QMenu* listMenu_;
    CatalogueModel* model_;
    CatalogueDelegate* delegate_;
    ListEditor* editor_;
    ListCommands* commands_;
    ListUndo* undo_;
    ListFinder* finder_;
    FolderDrop* drop_;
    std::string scanPath_;
    LineOrder lineOrder_ = LineOrder::Natural;
    int undoLimit_ = static_cast<int>(ListHistory::kDefaultStepLimit);
    // The list a running scan replaces, and where the user stood in it.
    struct ReplacedList {
        std::vector<std::string> lines;
        ListSpot spot;
    };
    std::optional<ReplacedList> replaced_;
};

}  // namespace sorvanto
