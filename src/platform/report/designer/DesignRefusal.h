#pragma once

#include <QString>

// An edit the design cannot take, with the words the owner is shown (the
// loader's where the loader would refuse the same).
struct DesignRefusal {
    QString message;
};
