#pragma once

#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "tax/rtc/core/aliquota_anp_rtc.h"

namespace tax {

// TB_RTC_MONO_REGRA on the connection given: the rule re-read with lock (still monophasic), the
// rates re-read and compared with those loaded, written and read back, in one transaction.
class TRepositorioAliquotaANPFireDAC : public IRepositorioAliquotaANP {
public:
    explicit TRepositorioAliquotaANPFireDAC(platform::db::Connection& Conexao);

    TAliquotaRTC Carregar(const QString& Classe, const QDate& Inicio, int CodigoANP) override;
    int Gravar(const QString& Classe, const QDate& Inicio, const TAliquotaRTC& Original,
               const TAliquotaRTC& Dados, QString& Mensagem) override;

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    TAliquotaRTC Ler(const QString& Classe, const QDate& Inicio, int CodigoANP);

    platform::db::Connection& FConexao;
};

}  // namespace tax
