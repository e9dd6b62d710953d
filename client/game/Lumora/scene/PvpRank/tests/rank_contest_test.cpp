#include "rank_screen.h"
