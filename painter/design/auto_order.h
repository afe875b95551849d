// The processing order numbered from the layout: row by row or column by column.
#pragma once

// " Auto (r,c) ": by page, prompt row, prompt column.
void auto_order_rc();
// " aUto (c,r) ": by page, prompt column, prompt row.
void auto_order_cr();
