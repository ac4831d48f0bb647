/*
 * Picks the reversing status and leaves progress alone, so motion turns round midway.
 */
#include "deployable_mechanism.h"

namespace kyr2 {

MechStatus ToggledStatus(MechStatus status) {
    return (status == Closed || status == Closing) ? Opening : Closing;
}

}  // namespace kyr2
