/*
 * Opens design 0 at Start, from the list Awake may have extended.
 */
#include "ui/TestDeneme.h"

void TestDeneme::Start() {
    OpenClose(0);
}
