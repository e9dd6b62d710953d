// The JCE codec: field heads, the reader and writer streams and the record
// readers and writers. Records include this one header.
#pragma once

#include "JceType.h"
#include "JceInputStream.h"
#include "JceOutputStream.h"
