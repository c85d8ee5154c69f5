#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/core/gravacao_os_geral.h"
#include "serviceorders/general/store/transacao_os_geral.h"

#include <functional>
#include <memory>

namespace serviceorders {

namespace mensagens_gravacao_os_geral {
inline const QString kClienteNaoEncontrado =
    QStringLiteral("O cliente selecionado não foi encontrado.");
inline const QString kClienteRestrito = QStringLiteral(
    "Este cliente está com restrição no cadastro. Confirme a autorização de um supervisor.");
inline const QString kNaoAberta =
    QStringLiteral("A ordem selecionada não está aberta para edição.");
inline const QString kAlterada =
    QStringLiteral("A ordem foi alterada. Atualize a lista e abra a ficha novamente.");
inline const QString kValorInvalido = QStringLiteral("Erro, valor total não é válido!");
inline const QString kDataFinalMenor = QStringLiteral("Data final menor que data inicial.");
inline const QString kSemDataInicial = QStringLiteral("Informe a data inicial do deslocamento.");
inline const QString kChaveInvalida = QStringLiteral("A parcela precisa de uma chave válida.");
inline const QString kAVistaAgrupada =
    QStringLiteral("Parcela marcada como à vista não pode ser agrupada.");
inline const QString kVinculadoAlterado =
    QStringLiteral("Um pagamento vinculado não pode ser alterado.");
inline const QString kVinculadoRemovido =
    QStringLiteral("Um pagamento vinculado não pode ser removido.");
inline const QString kRepetidos = QStringLiteral("Há detalhes repetidos na ordem.");
inline const QString kInclusaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a inclusão da OS %1. Confira a lista antes de repetir. %2");
inline const QString kEdicaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a edição da OS %1. Confira a lista antes de repetir. %2");
}  // namespace mensagens_gravacao_os_geral

// The general order writer. Each call opens its own transactional connection on the definition
// (read committed, no wait) and frees it before returning:
// - Incluir reserves TB_OSGERAL for protected writing (a second include at once fails with the
//   lock conflict), checks the customer, numbers the order by the highest plus one and writes
//   the head (situation "A") and every detail;
// - Editar locks the open head row, refuses when the stored order differs from Original or a
//   linked payment was changed or dropped, updates the head, deletes the details left out and
//   writes the others by their keys (linked payments as stored).
// Any failure rolls back and goes on unchanged; a lost commit answer raises
// EGravacaoOSGeralIndeterminada.
class TRepositorioInclusaoOSGeralFireDAC : public IRepositorioInclusaoOSGeral,
                                           public IRepositorioEdicaoOSGeral {
public:
    explicit TRepositorioInclusaoOSGeralFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    int Incluir(const TRascunhoOSGeral& Dados, bool SupervisorConfirmado) override;
    void Editar(const TRascunhoOSGeral& Original, const TRascunhoOSGeral& Dados,
                bool SupervisorConfirmado) override;

private:
    QString FDefinicao;
};

std::shared_ptr<TRepositorioInclusaoOSGeralFireDAC> CriarRepositorioOSGeral(
    const QString& Definicao = framework::kDefinicaoConexao);

// Inside the running transaction: the customer must exist, and be free ("L") unless a
// supervisor confirmed.
void ConferirClienteOSGeral(platform::db::Connection& Conexao, int Cliente,
                            bool SupervisorConfirmado);

}  // namespace serviceorders
