// Every action class and the action manager, for code that builds animations.
#pragma once

#include "CCAction.h"
#include "CCActionAppearance.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionData.h"
#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCActionMove.h"
#include "CCActionTransform.h"
#include "CCSpeed.h"
