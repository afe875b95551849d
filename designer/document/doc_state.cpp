/*
 * Defines the single state object shared by the document's sections and page routines.
 */
#include "designer/document/doc_state.h"

namespace designer {

doc_state doc;

}
