// Paged grids of the UI kit: a ZUTable is one page of cells in rows and columns, a ZUTableBox
// holds table pages side by side and scrolls between them.
//
// A table makes its cells when it is made: plain nodes, tagged row * columns + column (0, 1, 2 ...
// along the top row first), into which the screen puts its content. The box tags its tables 0,
// 1, 2 ... as they are added, like list items.
#pragma once

#include "host/kit/node.h"

#include <functional>
#include <memory>
#include <vector>

class ZUTable : public ZUNode {
public:
    static std::shared_ptr<ZUTable> tableWithRowsAndColumns(int rows, int columns);
    ZUTable() : ZUNode(NodeKind::Table) {}
    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    int getNumberOfRows() const { return m_rows; }
    int getNumberOfColumns() const { return m_columns; }
    // Sizes the grid anew: its cells are made again (empty, sizes 0), tagged as above.
    void setNumberOfRows(int rows) { resize(rows, m_columns); }
    void setNumberOfColumns(int columns) { resize(m_rows, columns); }
    // Cell sizes, in points; the cells are laid out again by reflashData.
    void setNodeWidthForColumn(int column, double width);
    void setNodeHeightForRow(int row, double height);
    double getWidthOfColumn(int column) const;
    double getHeightOfRow(int row) const;
    // Places every cell by the column widths and row heights (the top row at the top).
    void reflashData();
    // The cell, or null outside the grid.
    NodePtr cellForRowAndColumn(int row, int column) const;

private:
    void resize(int rows, int columns);
    int m_rows = 0, m_columns = 0;
    std::vector<double> m_widths, m_heights;
    std::vector<NodePtr> m_cells;
};

// The host's grid sizing functions: the width of a column and the height of a row of a grid
// (columns and rows from 0); nothing without a grid.
void setNodeWidthForColumn(const std::shared_ptr<ZUTable>& grid, double width, int column);
void setNodeHeightForRow(const std::shared_ptr<ZUTable>& grid, double height, int row);

class ZUTableBox : public ZUNode {
public:
    static std::shared_ptr<ZUTableBox> boxWithWidthHeight(double w, double h);
    ZUTableBox() : ZUNode(NodeKind::TableBox) {}
    // Appends a table page, tagged by its index.
    void addTable(const std::shared_ptr<ZUTable>& table);
    void removeAllTables();
    int getPageCount() const { return static_cast<int>(m_tables.size()); }
    std::shared_ptr<ZUTable> getTable(int index) const;
    // The same, not shared: for a walk over many cells.
    ZUTable* tableAt(int index) const;
    // A page's size: the box's own.
    ZUSize getPageSize() const { return getContentSize(); }
    double getWidth() const { return getContentSize().width; }
    // The page shown (0 before any page is added).
    int getPageIndex() const { return m_index; }
    void setPageIndex(int index);
    void setScrollHorizontal(bool on) { m_horizontal = on; }
    bool getScrollHorizontal() const { return m_horizontal; }
    // Scrolls the pages to an offset, in points (x: how far the pages are moved left); the page
    // index follows the page whose left edge stands nearest.
    void setOffset(ZUPoint offset);
    ZUPoint getOffset() const { return m_offset; }
    // Handlers run after the player swiped to the page before or after.
    void luaSetSelectorOnScrollToPrevious(std::function<void()> h) { m_onPrevious = std::move(h); }
    void luaSetSelectorOnScrollToNext(std::function<void()> h) { m_onNext = std::move(h); }
    // A sideways swipe: moves one page back (-1) or on (+1), then runs that direction's handler;
    // false when there is no page there or sideways scrolling is off.
    bool scroll(int direction);

private:
    std::function<void()> m_onPrevious, m_onNext;
    std::vector<std::shared_ptr<ZUTable>> m_tables;
    int m_index = 0;
    bool m_horizontal = true;
    ZUPoint m_offset{};
};
