/*
 * Builds grids of cells and lines them up as pages in a box. A table makes its cells at once but
 * gives them place and size in reflashData, so column widths and row heights are set first. The
 * box places each added table one box width further right and keeps the shown page's index, which
 * setOffset, scroll and setPageIndex change; only a swipe through scroll runs the handlers.
 */
#include "host/kit/table_box.h"

#include "host/kit/node_pool.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

std::shared_ptr<ZUTable> ZUTable::tableWithRowsAndColumns(int rows, int columns) {
    auto t = makeNode<ZUTable>();
    t->resize(rows, columns);
    return t;
}

void ZUTable::resize(int rows, int columns) {
    const NodePtr self = holdWhileChildrenGo();
    removeChildren(std::exchange(m_cells, {}));
    // Negative counts become 0, which gives a table without cells. Widths and heights start again
    // at 0, so sizes set before a resize are lost.
    m_rows = std::max(rows, 0);
    m_columns = std::max(columns, 0);
    m_widths.assign(static_cast<size_t>(m_columns), 0.0);
    m_heights.assign(static_cast<size_t>(m_rows), 0.0);
    m_cells.reserve(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns));
    for (int i = 0; i < m_rows * m_columns; ++i) {
        NodePtr cell = ZUNode::node();
        m_cells.push_back(cell);
        // Tag and vector index are the same number: with 4 columns, cell 6 is row 1, column 2.
        addChild(std::move(cell), 0, i);
    }
}

void setNodeWidthForColumn(const std::shared_ptr<ZUTable>& grid, double width, int column) {
    if (grid) grid->setNodeWidthForColumn(column, width);
}

void setNodeHeightForRow(const std::shared_ptr<ZUTable>& grid, double height, int row) {
    if (grid) grid->setNodeHeightForRow(row, height);
}

// Stores the width only, and ignores a column outside the grid; the cells change at the next
// reflashData.
void ZUTable::setNodeWidthForColumn(int column, double width) {
    if (column >= 0 && column < m_columns) m_widths[static_cast<size_t>(column)] = width;
}

void ZUTable::setNodeHeightForRow(int row, double height) {
    if (row >= 0 && row < m_rows) m_heights[static_cast<size_t>(row)] = height;
}

double ZUTable::getWidthOfColumn(int column) const {
    return column >= 0 && column < m_columns ? m_widths[static_cast<size_t>(column)] : 0.0;
}

double ZUTable::getHeightOfRow(int row) const {
    return row >= 0 && row < m_rows ? m_heights[static_cast<size_t>(row)] : 0.0;
}

// Positions count upwards from the bottom left, so the rows are placed from the total height down.
// With row heights 30 and 20 the total is 50: row 0 stands at y 20 and row 1 at y 0.
void ZUTable::reflashData() {
    double width = 0, height = 0;
    for (double w : m_widths) width += w;
    for (double h : m_heights) height += h;
    double top = height;
    for (int r = 0; r < m_rows; ++r) {
        top -= m_heights[static_cast<size_t>(r)];
        double left = 0;
        for (int c = 0; c < m_columns; ++c) {
            NodePtr cell = m_cells[static_cast<size_t>(r * m_columns + c)];
            cell->setPosition(left, top);
            cell->setContentSize({m_widths[static_cast<size_t>(c)], m_heights[static_cast<size_t>(r)]});
            left += m_widths[static_cast<size_t>(c)];
        }
    }
    setContentSize({width, height});
}

NodePtr ZUTable::cellForRowAndColumn(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return nullptr;
    return m_cells[static_cast<size_t>(row * m_columns + column)];
}

std::shared_ptr<ZUTableBox> ZUTableBox::boxWithWidthHeight(double w, double h) {
    auto b = makeNode<ZUTableBox>();
    b->setContentSize({w, h});
    return b;
}

void ZUTableBox::addTable(const std::shared_ptr<ZUTable>& table) {
    if (!table) return;
    // Read before the table joins the list, so it is the new page's own index. In a box 192 wide
    // the third table has index 2 and stands at x 384.
    const int index = getPageCount();
    table->setPosition(index * getContentSize().width, 0);
    addChild(table, 0, index);
    m_tables.push_back(table);
}

void ZUTableBox::removeAllTables() {
    std::vector<NodePtr> tables(std::make_move_iterator(m_tables.begin()), std::make_move_iterator(m_tables.end()));
    // The list and the index are reset before the children go, so code run by their removal finds
    // an empty box.
    m_tables.clear();
    m_index = 0;
    removeChildren(std::move(tables));
}

ZUTable* ZUTableBox::tableAt(int index) const {
    return index >= 0 && index < getPageCount() ? m_tables[static_cast<size_t>(index)].get() : nullptr;
}

std::shared_ptr<ZUTable> ZUTableBox::getTable(int index) const {
    return index >= 0 && index < getPageCount() ? m_tables[static_cast<size_t>(index)] : nullptr;
}

void ZUTableBox::setOffset(ZUPoint offset) {
    m_offset = offset;
    const double width = getContentSize().width;
    // The index goes to the nearest page: at width 192 an offset of 300 gives 1.56, so page 2.
    // Without the finite check a NaN would reach the cast to int, which is undefined. The upper
    // bound is one too high here; setPageIndex brings it down to the last page.
    if (width > 0 && std::isfinite(offset.x))
        setPageIndex(static_cast<int>(std::clamp(std::round(offset.x / width), 0.0, static_cast<double>(getPageCount()))));
}

bool ZUTableBox::scroll(int direction) {
    if (!m_horizontal || (direction != -1 && direction != 1)) return false;
    const int to = m_index + direction;
    if (to < 0 || to >= getPageCount()) return false;
    auto keep = shared_from_this();  // a handler may take the box away
    // Index and offset are set before the handler runs, so it reads the new page. The handler is
    // copied first, so it may replace itself while it runs.
    m_index = to;
    m_offset = {to * getContentSize().width, m_offset.y};
    auto handler = direction < 0 ? m_onPrevious : m_onNext;
    if (handler) handler();
    return true;
}

void ZUTableBox::setPageIndex(int index) {
    // Without pages the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (getPageCount() == 0) return;
    m_index = std::clamp(index, 0, getPageCount() - 1);
}

std::shared_ptr<ZUTable> ZUTypeCast::castNodeToTable(const NodePtr& n) {
    return n && n->kind() == NodeKind::Table ? std::static_pointer_cast<ZUTable>(n) : nullptr;
}

std::shared_ptr<ZUTableBox> ZUTypeCast::castNodeToTableBox(const NodePtr& n) {
    return n && n->kind() == NodeKind::TableBox ? std::static_pointer_cast<ZUTableBox>(n) : nullptr;
}
