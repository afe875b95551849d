// ELASTIC mode: a box or a line stretched from an anchor to the cursor.
#pragma once

void elastic_box();
