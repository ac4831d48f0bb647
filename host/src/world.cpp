#include <kyr2host/simulation.h>
