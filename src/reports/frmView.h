#pragma once
// The list window: the species catalogue, or the tree class scenario the
// project uses, in a read-only list sorted by its first column.
#include <QDialog>
#include <cstdint>
#include <vector>

#include "import/ProjectTreeClasses.h"

class QTreeWidget;

namespace kv {

class TreeSpecies;

class frmView : public QDialog {
    Q_OBJECT
public:
    // What the window lists.
    static constexpr int16_t kSpecies = 1;
    static constexpr int16_t kTreeClasses = 3;

    explicit frmView(QWidget* parent = nullptr);

    // View 1: name, code, surrogate, density and whether the species counts
    // in the canopy calculations.
    void LoadSpecies(const TreeSpecies& catalogue);
    // View 3: the project's tree classes, captioned with the scenario of the
    // first row. False (and nothing listed) when there are none.
    bool LoadTreeClasses(const std::vector<TreeClassRow>& classes);

    int16_t View() const { return view_; }
    QTreeWidget* List() const { return lstView_; }

private:
    void SetColumns(const QStringList& headers, const std::vector<int>& widthsInTwips);
    void FitColumnsToContents();

    int16_t view_ = 0;
    QTreeWidget* lstView_ = nullptr;
};

}  // namespace kv
