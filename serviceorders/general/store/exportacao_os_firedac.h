#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <functional>

namespace serviceorders {

// The commit of a general order's export was sent and its answer was lost.
class EExportacaoOSGeralIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_exportacao_os {
inline const QString kSelecioneOrdem = QStringLiteral("Selecione uma ordem de serviço.");
inline const QString kNaoEncontrada = QStringLiteral("A ordem de serviço não foi encontrada.");
inline const QString kNaoAberta =
    QStringLiteral("A ordem de serviço precisa estar aberta para exportar.");
inline const QString kSemProdutos =
    QStringLiteral("A ordem de serviço não contém produtos para exportar.");
inline const QString kSituacaoNaoAtualizada =
    QStringLiteral("A situação da ordem de serviço não pôde ser atualizada.");
inline const QString kIndeterminada = QStringLiteral(
    "Não foi possível confirmar a exportação. Confira a ordem e a Nota de Saída antes de repetir. "
    "%1");
}  // namespace mensagens_exportacao_os

// Where one kind of order keeps what the export reads and writes.
struct TLeiauteExportacaoOS {
    QString Tabela;
    QString Chave;
    QString Situacao;
    QString TabelaProdutos;
    QString Procedimento;
    QString Fechamento;  // the closing's extra assignment ("" for none)
};

// One export in one transaction on a transactional connection of its own: the order row locked
// and open, at least one product line, the kind's procedure building the outgoing note, the
// order closed while still open. A lost commit answer hands the message to Indeterminada, which
// raises the kind's exception.
void ExportarOrdemServico(const TLeiauteExportacaoOS& Leiaute, const QString& Definicao, int Numero,
                          const std::function<void(const QString&)>& Indeterminada);

// A general order into an open outgoing note of origin "OSGERAL"; closed ("F") with the
// server's date.
void ExportarOSGeral(const QString& Definicao, int Numero);

}  // namespace serviceorders
