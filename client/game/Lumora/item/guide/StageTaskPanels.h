// The stage road's story task widgets: the task row and its two pop-ups.
#pragma once

#include "CTaskAwardPanel.h"
#include "CTaskInfoPanel.h"
#include "TaskItem.h"
