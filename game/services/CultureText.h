#pragma once

#include <string>

namespace hm::game {

// Texts of numbers as the device's culture writes them in the general numeric format: the
// shortest text that reads back to the same value, with the culture's decimal separator. Analytics
// payloads and crash-report keys are sent this way.
class CultureText {
public:
    static std::string generalNumber(float value);
    static std::string generalNumber(double value);
    // ',' for the cultures that write a decimal comma, else '.'.
    static char decimalSeparator();
};

} // namespace hm::game
