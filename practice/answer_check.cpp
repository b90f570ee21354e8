#include "practice/answer_check.h"
