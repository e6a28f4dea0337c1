#pragma once

#include <QAbstractButton>
#include <initializer_list>
#include <type_traits>
#include <utility>

// Binds the page's buttons to the named handlers their clicks run, from one
// table a page: a click from code runs its handler the way a user's does.
template <class Page>
void BindClicks(Page& page,
                std::initializer_list<std::pair<QAbstractButton*, void (std::type_identity_t<Page>::*)()>> table)
{
    for (const auto& [button, handler] : table)
        QObject::connect(button, &QAbstractButton::clicked, &page, handler);
}
