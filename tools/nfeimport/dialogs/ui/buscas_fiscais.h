#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

// The product screen's fiscal pickers, the tax folder's dialogs as the import calls them.
namespace tools::nfeimport {

using TProcBusca = std::function<void(const QVariant& valor)>;

// The CEST list on the connection of the definition; the callback receives the chosen CEST
// and runs only when the user confirmed.
void BuscarCest(const QString& definicao, const TProcBusca& callback, QWidget* owner = nullptr);

}  // namespace tools::nfeimport
