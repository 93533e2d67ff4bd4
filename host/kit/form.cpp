/*
 * Keeps the grid's texts in one flat vector, sized once when the form is made. setText and getText
 * share the same bounds test and index formula, and displayText reads through getText.
 */
#include "host/kit/form.h"

std::shared_ptr<ZUForm> ZUForm::formWithRowAndCol(int rows, int columns, double cellWidth, double cellHeight) {
    if (rows <= 0 || columns <= 0) return nullptr;
    auto f = makeNode<ZUForm>();
    f->m_rows = rows;
    f->m_columns = columns;
    f->m_cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), std::string());
    f->setContentSize({cellWidth * columns, cellHeight * rows});
    return f;
}

void ZUForm::setText(const std::string& text, int row, int column) {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return;
    // Row by row: with 3 columns, row 1, column 2 is cell 1 * 3 + 2 = 5.
    m_cells[static_cast<size_t>(row * m_columns + column)] = text;
}

const std::string& ZUForm::getText(int row, int column) const {
    // Static because a reference to it outlives the call.
    static const std::string none;
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return none;
    return m_cells[static_cast<size_t>(row * m_columns + column)];
}

std::string ZUForm::displayText() const {
    std::string out;
    for (int r = 0; r < m_rows; ++r) {
        if (r) out += " / ";
        for (int c = 0; c < m_columns; ++c) {
            if (c) out += " | ";
            out += getText(r, c);
        }
    }
    return out;
}
