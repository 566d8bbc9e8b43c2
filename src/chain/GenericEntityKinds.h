#pragma once

#include "chain/ProductiveEntityControl.h"
#include "chain/ProductiveEntityModel.h"

namespace game {

// The abstract bases of the factory and the transport: they add nothing to the producing entity.
class GenericFactory : public ProductiveEntityControl {
public:
    using ProductiveEntityControl::ProductiveEntityControl;
};

class GenericTransportControl : public ProductiveEntityControl {
public:
    using ProductiveEntityControl::ProductiveEntityControl;
};

class GenericFactoryModel : public ProductiveEntityModel {
public:
    using ProductiveEntityModel::ProductiveEntityModel;
};

class GenericTransportModel : public ProductiveEntityModel {
public:
    using ProductiveEntityModel::ProductiveEntityModel;
};

}  // namespace game
