// A form: a grid of text cells, rows by columns, each cell of one size (the host draws the
// marked-up text of a cell: "*" and a digit colour what follows).
#pragma once

#include "host/kit/node.h"

#include <memory>
#include <string>
#include <vector>

class ZUForm : public ZUNode {
public:
    // A form of rows x columns cells, each cellWidth x cellHeight points; null for no cells.
    static std::shared_ptr<ZUForm> formWithRowAndCol(int rows, int columns, double cellWidth, double cellHeight);
    ZUForm() : ZUNode(NodeKind::Form) {}

    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    void setCellFontSize(double size) { m_fontSize = size; }
    double getCellFontSize() const { return m_fontSize; }
    // The text of a cell (rows and columns from 0); nothing for a cell outside the form.
    void setText(const std::string& text, int row, int column);
    // "" for a cell outside the form.
    const std::string& getText(int row, int column) const;
    // The rows, cells joined by " | ", rows by " / ".
    std::string displayText() const override;

private:
    int m_rows = 0, m_columns = 0;
    double m_fontSize = 0;
    std::vector<std::string> m_cells;
};
