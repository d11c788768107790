#pragma once
// Sideways: one feature reaching into another.
#include "upgrades/physicPanelController.h"
