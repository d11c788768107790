#include "trading/Slot.h"
