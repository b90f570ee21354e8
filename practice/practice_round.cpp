#include "practice/practice_round.h"
