#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace hm::game {

// A product's gem and coin values; kept for tools, nothing in play creates or reads it.
struct ProductsListConfig {
    std::string ProductName;
    std::int32_t ProductValueOfHC = 0;
    std::int32_t ProductValueOfSC = 0;

    ProductsListConfig() = default;
    ProductsListConfig(std::string productName, std::int32_t productValueOfHC, std::int32_t productValueOfSC)
        : ProductName(std::move(productName)), ProductValueOfHC(productValueOfHC), ProductValueOfSC(productValueOfSC) {}
};

} // namespace hm::game
