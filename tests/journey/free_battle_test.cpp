#include "journey_fixture.h"
