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

// The NCM tree on the connection of the definition: the chosen code (a chapter of 2 characters
// or a full code of 12), empty when cancelled.
QString BuscarNCM(const QString& definicao, QWidget* owner = nullptr);

// The service classification, groups navy and service types blue: the chosen
// ID_TIPO_SERVICO, null when cancelled.
QVariant BuscarTipoServico(const QString& definicao, QWidget* owner = nullptr);

}  // namespace tools::nfeimport
