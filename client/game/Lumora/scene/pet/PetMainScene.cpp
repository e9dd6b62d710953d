#include "PetMainScene.h"
