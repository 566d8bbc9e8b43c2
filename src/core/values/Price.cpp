#include "core/values/Price.h"

#include "core/state/GameState.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

std::string Price::ToValueString() const {
    switch (currencyType) {
        case CurrencyType::Fiat:
            return "";
        case CurrencyType::BottleCaps:
            return Calculations::ToRoundedString(value.GetValue(), 0);
        case CurrencyType::Free:
            return Translator::Instance().T("Free");
        case CurrencyType::Cash:
        case CurrencyType::OwnProperty:
        case CurrencyType::Ad:
        case CurrencyType::SoldOut:
            return value.ToString();
    }
    return "";
}

std::string Price::ToString() const {
    switch (currencyType) {
        case CurrencyType::BottleCaps:
            return Translator::Instance().T("{0} bottle caps", {value.ToString()});
        case CurrencyType::Cash:
            return value.ToString() + " " + Translator::Instance().T("cash");
        case CurrencyType::Free:
            return Translator::Instance().T("Free");
        default:
            return "";
    }
}

bool Price::CheckIfAcquisitionIsPossible(int64_t bottleCaps, const GigaNumber* cash) const {
    switch (currencyType) {
        case CurrencyType::BottleCaps:
            return value.GetValue() <= static_cast<double>(bottleCaps);
        case CurrencyType::Cash:
            return cash != nullptr && *cash >= value;
        default:
            return true;
    }
}

bool Price::CheckIfAcquisitionIsPossible() const {
    GameState* root = GameState::InstanceIfExists();
    int64_t caps = 0;
    if (root && root->SuperCashCounter) caps = root->SuperCashCounter->Value();
    // Without a shown world there is no cash to pay with.
    const GigaNumber* cash = nullptr;
    GigaNumber worldCash;
    if (root && root->worldsHandler) {
        if (GenericWorld* world = root->worldsHandler->GetCurrentWorld();
            world && world->worldMetrics && world->worldMetrics->moneyCounter) {
            worldCash = world->worldMetrics->moneyCounter->Value();
            cash = &worldCash;
        }
    }
    return CheckIfAcquisitionIsPossible(caps, cash);
}

}  // namespace game
