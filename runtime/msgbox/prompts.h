// The key-label words the boxes and the choice bar show. They come from the
// environment (or a generated program's own definitions); declared here until
// the environment's header carries them.
#pragma once

extern "C" char ok_prompt[];
extern "C" char yes_prompt[];
extern "C" char no_prompt[];
extern "C" char cancel_prompt[];
extern "C" char help_prompt[];
extern "C" char accept_prompt[];
extern "C" char exit_prompt[];
