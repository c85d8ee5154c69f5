#pragma once

#include "platform/base/erro.h"
#include "platform/db/memory_table.h"

#include <QString>

namespace platform::db {
class WriteTransaction;
}

namespace finance {

// A link whose commit went out and never came back.
class EVinculoRedeIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgVinculoRedeIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar o vínculo. Reabra a consulta e confira a rede antes de "
    "reenviar.");
inline const QString kMsgRedeNaoPendente =
    QString::fromUtf8("A rede não está mais pendente. Atualize a lista para conferir o vínculo.");
inline const QString kMsgSelecioneCadastroRede =
    QString::fromUtf8("Selecione o cadastro financeiro que receberá esta rede.");

// The link of a pending point-of-sale network (means, network) to a card: the pending pair
// re-read with lock (DbError kMsgRedeNaoPendente when it is gone), then
// PR_PDV_CARTAO_REDE_VINCULAR, in one transaction of its own; a lost commit raises
// EVinculoRedeIndeterminado.
class TVinculoRedeFireDAC {
public:
    explicit TVinculoRedeFireDAC(const QString& Definicao = {});
    virtual ~TVinculoRedeFireDAC() = default;
    void Vincular(const QString& Meio, const QString& Rede, int Cartao);

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString FDefinicao;
};

// EArgumentException kMsgSelecioneCadastroRede for a card below 1, or the link.
void VincularRedePendente(TVinculoRedeFireDAC& Vinculo, const QString& Meio, const QString& Rede,
                          int Cartao);

// The pending networks (MEIO, REDE, CNPJ, MOTIVO) by means and network.
void CarregarRedesPendentes(platform::db::MemoryTable& Destino, const QString& Definicao = {});
// The cards a network can be linked to (CRT_IDCARTAO, DESCRICAO) by description.
void CarregarCartoesRede(platform::db::MemoryTable& Destino, const QString& Definicao = {});

}  // namespace finance
