#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace framework {
class TfrmBasicaManutencao;
}

namespace invoicing {

class TSessaoNFeFx;

// The DANFE of an NF-e received from a supplier: a configured NF-e session with its note
// list emptied and the XML loaded, then the format picked on a tab of the list that asks,
// then the DANFE printed with its preview on. A session that cannot be configured or an XML
// that does not load is refused before the tab opens.
void VisualizarDANFERecebida(framework::TfrmBasicaManutencao& Lista, const QByteArray& XML,
                             std::shared_ptr<TSessaoNFeFx> Sessao, const QString& Orientacao);
// The same on the program's configured session and DANFE orientation; the owner must be a
// list window.
void VisualizarDANFERecebida(QWidget* Dono, const QByteArray& XML);

}  // namespace invoicing
