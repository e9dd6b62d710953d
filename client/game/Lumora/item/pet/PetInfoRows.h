// The rows of the formation's information list that belong to the cultivation
// and roster screens: fates (PetGroupInfo), aptitudes (PetGeniusInfo),
// class-up progress (PetClassUp), level and experience (PetLvExpInfo), each in
// a header of its own, and the meridian row (PetChnlInfo). Each stands on its
// own studio scene and passes the clicks of its layer-1 sprites to its listener
// as itemAction(sprite, row). Main thread only.
#pragma once

#include "PetChnlInfo.h"
#include "PetClassUp.h"
#include "PetGeniusInfo.h"
#include "PetGroupInfo.h"
#include "PetLvExpInfo.h"
