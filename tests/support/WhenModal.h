#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the modal dialog once its loop runs: for windows the code under
// test shows with exec(), which the scripted Dialogs do not stand in for.
inline void WhenModal(std::function<void(QWidget*)> act, int triesLeft = 50)
{
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else if (triesLeft > 0)
            WhenModal(std::move(act), triesLeft - 1);
        else
            ADD_FAILURE() << "no modal dialog came";
    });
}
