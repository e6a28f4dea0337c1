#pragma once

#include <QString>

class ClientFields;
struct ProgramSettings;

// The pay and tax of a client's billing line: Hours times the client rate
// (I9Str), and the tax percentage (ApplyRate) of that pay, each as money
// text. A missing input gives the message to show instead.
class BillingPay {
public:
    struct Result {
        QString message; // not empty: nothing is written
        QString taxable;
        QString tax;
    };
    // Raises ConvertError when the rate or percentage is no number.
    static Result For(const ClientFields& client, const ProgramSettings& settings);
};
