#pragma once

namespace designer {
// Names the page work file from the time of day, "HHNNSS.tmp", and creates it
// exclusively in the definition directory (the environment read): a designer
// started in the same second takes the next free second's name instead of
// sharing the file.
void name_work_file();
}
