#pragma once
// The card table as screen readers see it: one child per pile, named by
// what lies there ("Tableau pile 3: Queen of Hearts"), the pile with the
// keyboard's focus named by the focused card ("Queen of Hearts, tableau
// pile 3"), and the table's description the last note shown.
#include <QAccessibleWidget>
#include <QList>

class TableView;

class TableAccessible : public QAccessibleWidget {
public:
    // Makes Qt use this interface for every table view (once per run).
    static void Install();

    explicit TableAccessible(TableView* view);
    ~TableAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    TableView* view() const;

private:
    mutable QList<QAccessible::Id> m_children;
};
