/*
 * Describes the drawn table to assistive technology as one client area with a list for each pile.
 * The piles are no widgets, so small interfaces stand in for them, holding just the table and an
 * index and asking TableView for names and focus at each call. They are made when first asked for,
 * registered with QAccessible and kept by id until the table's interface is destroyed. Install has
 * to run before Qt first looks for the table's interface.
 */
#include "mainwindow/ui/TableAccessible.h"

#include "mainwindow/ui/TableView.h"

namespace {

// One pile of the table: a list of cards whose name says what lies there.
class PileAccessible : public QAccessibleInterface {
public:
    PileAccessible(TableAccessible* table, int index) : m_table(table), m_index(index) {}

    // A pile interface can outlast its pile. If eight were made and the table now has six piles,
    // numbers 6 and 7 are invalid until the count grows again.
    bool isValid() const override { return m_table->isValid() && m_index < m_table->childCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_table->rect(); }
    QAccessible::Role role() const override { return QAccessible::List; }

    // Answers only for the name. The pile in focus gives the focus name when there is one,
    // otherwise its ordinary name; an index past the end gives an empty text.
    QString text(QAccessible::Text t) const override
    {
        const TableView* view = m_table->view();
        if (t != QAccessible::Name || !view || m_index >= view->AccessiblePiles().size())
            return {};
        if (m_index == view->AccessibleFocus() && !view->AccessibleFocusName().isEmpty())
            return view->AccessibleFocusName();
        return view->AccessiblePiles().at(m_index);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        const TableView* view = m_table->view();
        // The pile counts as focused only while the table itself has the keyboard focus.
        s.focused = view && view->hasFocus() && view->AccessibleFocus() == m_index;
        return s;
    }

private:
    TableAccessible* m_table;
    int m_index;
};

// Returning null lets Qt go on looking elsewhere. The widget check comes before the cast, which is
// itself unchecked.
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TableView") && object && object->isWidgetType())
        return new TableAccessible(static_cast<TableView*>(object));
    return nullptr;
}

}  // namespace

void TableAccessible::Install()
{
    // A static local is initialised once, so repeated calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Client) {}

TableAccessible::~TableAccessible()
{
    // The piles have no QObject whose end would remove them, so they are deleted here by id. This
    // also keeps their pointer to the table from dangling.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

TableView* TableAccessible::view() const { return static_cast<TableView*>(widget()); }

int TableAccessible::childCount() const
{
    return view() ? int(view()->AccessiblePiles().size()) : 0;
}

QAccessibleInterface* TableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills the list in order, so that a position in m_children is the pile's index: a first
    // request for child 3 creates 0 to 3. Later requests return the same interfaces, which
    // indexOfChild relies on when it compares pointers.
    while (m_children.size() <= index) {
        auto* pile = new PileAccessible(const_cast<TableAccessible*>(this), int(m_children.size()));
        m_children.append(QAccessible::registerAccessibleInterface(pile));
    }
    return QAccessible::accessibleInterface(m_children.at(index));
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A known interface whose pile is no longer on the table is reported as -1, in step with
    // childCount().
    for (int i = 0; i < m_children.size(); ++i)
        if (QAccessible::accessibleInterface(m_children.at(i)) == child)
            return i < childCount() ? i : -1;
    return -1;
}

QAccessibleInterface* TableAccessible::focusChild() const
{
    const TableView* table = view();
    // A focus index outside the piles, such as -1, gives null through the range check in child().
    return table ? child(table->AccessibleFocus()) : nullptr;
}
