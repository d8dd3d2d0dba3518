#include "YonElement.h"
