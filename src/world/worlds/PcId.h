#pragma once

// The chain id together with the world and chain classes that name its enumerations.
#include "core/values/PcIdCore.h"
#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"
