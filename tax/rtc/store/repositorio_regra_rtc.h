#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "tax/rtc/core/regra_rtc.h"

namespace tax {

// The rules on the generic registration repository: the 26 values read, written and bound
// (absent ones as NULL), the row found by classification and start date, and, before a row is
// written, a second rule of the same classification and start refused.
class TRepositorioRTCRegraRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroRTCRegra> {
public:
    explicit TRepositorioRTCRegraRegistro(platform::db::Connection& Conexao);

    framework::TCamposCadastro CamposDe(const TRegistroRTCRegra& Dados) const override;
    void RegistroDe(TRegistroRTCRegra& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroRTCRegra& A, const TRegistroRTCRegra& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    QString OrdemListagem() const override;
    QString FiltroAdicional() const override;
    void PrepararConsultaChave(platform::db::Query& Consulta, const QString& SQL,
                               const TRegistroRTCRegra& Registro) override;
    TRegistroRTCRegra Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroRTCRegra& Dados) override;
    void AjustarParametrosChave(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                                const TRegistroRTCRegra& Original) override;
    void VerificarDescricaoUnica(platform::db::Query& Consulta,
                                 framework::TAcaoCadastroSimples Acao,
                                 const TRegistroRTCRegra& Original,
                                 const TRegistroRTCRegra& Dados) override;
    bool Selecionar(platform::db::MemoryTable& Destino, const TRegistroRTCRegra& Dados) override;
};

}  // namespace tax
