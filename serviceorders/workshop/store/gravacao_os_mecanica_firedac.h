#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "serviceorders/general/store/inclusao_os_geral_firedac.h"
#include "serviceorders/workshop/core/gravacao_os_mecanica.h"

#include <memory>

namespace platform::db {
class Query;
}

namespace serviceorders {

namespace mensagens_os_mecanica {
// The customer's refusals are the general orders' (ConferirClienteOSGeral).
inline const QString& kClienteNaoEncontrado = mensagens_gravacao_os_geral::kClienteNaoEncontrado;
inline const QString& kClienteRestrito = mensagens_gravacao_os_geral::kClienteRestrito;
inline const QString kSemSaldo = QStringLiteral("Produto %1 não possui saldo em estoque.");
inline const QString kSemCodigo = QStringLiteral("A inclusão da ordem não retornou seu código.");
inline const QString kVeiculoNaoVinculado = QStringLiteral("O veículo não foi vinculado à ordem.");
inline const QString kItemNaoGravado = QStringLiteral("Um dos itens da ordem não foi gravado.");
inline const QString kNaoEncontrada = QStringLiteral("A ordem de serviço não foi encontrada.");
inline const QString kMudou =
    QStringLiteral("A ordem mudou desde que foi aberta. Confira a versão atual antes de editar.");
inline const QString kNaoAberta = QStringLiteral("A ordem não está aberta para edição.");
inline const QString kVeiculoNaoAtualizado =
    QStringLiteral("O vínculo do veículo não foi atualizado.");
inline const QString kItemDuplicado =
    QStringLiteral("Há um item duplicado na mesma seção da ordem.");
inline const QString kItemRemovidoAlterado =
    QStringLiteral("Um item removido já havia sido alterado.");
inline const QString kItemNaoAtualizado = QStringLiteral("Um item da ordem não foi atualizado.");
inline const QString kInclusaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a inclusão da ordem. Confira a lista antes de repetir. %1");
inline const QString kEdicaoIndeterminada = QStringLiteral(
    "Não foi possível confirmar a edição da ordem. Confira a lista antes de repetir. %1");
inline const QString kExclusaoNaoEncontrada =
    QStringLiteral("A ordem selecionada não foi encontrada.");
inline const QString kFechadaNaoExclui =
    QStringLiteral("Uma ordem de serviço fechada não pode ser excluída.");
}  // namespace mensagens_os_mecanica

// The workshop order writer: each call on a transactional connection of its own (read
// committed, no wait). The include checks the customer and the stock, numbers the order by the
// highest plus one inside its insert (a second include at once fails on the key and rolls back
// whole) and writes head, vehicle and lines; the edit re-reads the order under its row lock,
// refuses any change made since it was loaded, and writes head, vehicle and each section's
// lines by product, deleting those left out. A lost commit answer raises
// EInclusaoOSMecanicaIndeterminada.
class TRepositorioInclusaoOSMecanicaFireDAC : public IRepositorioInclusaoOSMecanica,
                                              public IRepositorioEdicaoOSMecanica {
public:
    explicit TRepositorioInclusaoOSMecanicaFireDAC(
        const QString& Definicao = framework::kDefinicaoConexao);
    int Incluir(const TRascunhoOSMecanica& Dados, bool SupervisorConfirmado) override;
    void Editar(const TRascunhoOSMecanica& Original, const TRascunhoOSMecanica& Dados,
                bool SupervisorConfirmado) override;

private:
    QString FDefinicao;
};

// The stored order on the query's connection and transaction (the head "with lock" when
// asked); each section in product order.
TRascunhoOSMecanica LerOSMecanica(platform::db::Query& Consulta, int Numero, bool Travar);
// The same on a connection of its own.
TRascunhoOSMecanica CarregarOSMecanica(const QString& Definicao, int Numero);
// Deletes the order's head row (the database takes its vehicle and lines with it and refuses a
// closed order).
void ExcluirOSMecanica(const QString& Definicao, int Numero);

}  // namespace serviceorders
