#include "practice/progress_store.h"
