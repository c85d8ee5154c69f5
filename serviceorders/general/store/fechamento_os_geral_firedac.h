#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/fechamento_os_geral.h"

#include <memory>

namespace serviceorders {

namespace mensagens_fechamento_firedac {
inline const QString kNaoAberta = QStringLiteral("A ordem precisa estar aberta para fechamento.");
inline const QString kPendencias = QStringLiteral(
    "A ordem possui movimentos pendentes de um fechamento anterior. Confira antes de fechar.");
inline const QString kExportada = QStringLiteral(
    "A ordem já foi exportada para a nota de saída %1. Cancele ou exclua a nota antes de fechar "
    "a ordem.");
inline const QString kDuplicataVinculada = QStringLiteral("A ordem já contém duplicata vinculada.");
inline const QString kVencimentosAgrupados =
    QStringLiteral("Títulos agrupados devem ter o mesmo vencimento.");
inline const QString kTituloNaoPositivo =
    QStringLiteral("O valor do título da ordem precisa ser positivo.");
inline const QString kCartaoVinculado = QStringLiteral("A ordem já contém cartão vinculado.");
inline const QString kClienteInativoCheque =
    QStringLiteral("O cliente precisa estar ativo para receber cheque.");
inline const QString kChequeVinculado = QStringLiteral("A ordem já contém cheque vinculado.");
inline const QString kChequeCadastrado =
    QStringLiteral("Cheque já cadastrado: banco %1, agência %2, conta %3, número %4.");
inline const QString kTipoMovimento2 =
    QStringLiteral("O tipo de movimento 2 precisa estar configurado como saída de estoque.");
inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto %1 não encontrado.");
inline const QString kSemSaldo =
    QStringLiteral("O produto %1 - %2 não possui saldo suficiente em estoque.");
inline const QString kIndeterminado = QStringLiteral(
    "Não foi possível confirmar o fechamento da OS %1. Confira a situação antes de repetir. %2");
}  // namespace mensagens_fechamento_firedac

// The closing of an open general order in one transaction on its own transactional connection:
// the order row locked, the conditions checked, no leftovers of an earlier closing nor an open
// outgoing note made from it; then receivables, card receivables and received cheques (on
// credit) or one cash credit (on the spot), the stock exits of its own goods, and the situation
// "F" dated by the server. A lost commit answer raises EFechamentoOSGeralIndeterminado.
class TFechamentoOSGeralFireDAC : public IFechamentoOSGeral {
public:
    explicit TFechamentoOSGeralFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    void Fechar(const TParametrosFechamentoOSGeral& Parametros) override;

private:
    QString FDefinicao;
};

}  // namespace serviceorders
