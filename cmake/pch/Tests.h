// The test sources' heavy headers on top of the common ones.
#pragma once
#include "Common.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
