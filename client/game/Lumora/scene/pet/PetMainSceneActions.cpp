// The formation's clicks, dialog values and request replies.
#include "PetMainScene.h"
