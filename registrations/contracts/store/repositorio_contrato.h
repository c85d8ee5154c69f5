#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/contracts/core/contrato.h"

namespace registrations {

// The contracts on the generic registration framework: the customer and the dates beside the
// registry's columns; the registration date is written on insert only; the list also carries
// the customer's name (CLIENTE_NOME).
class TRepositorioContratoRegistro
    : public framework::TRepositorioGravacaoFireDAC<TRegistroContrato> {
public:
    explicit TRepositorioContratoRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroContrato& Dados) const override;
    void RegistroDe(TRegistroContrato& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroContrato& A, const TRegistroContrato& B) const override;
    QString ColunasAdicionais(bool Listagem) const override;
    TRegistroContrato Ler(const framework::TLinhaCadastro& Linha) override;
    void AjustarComandos(QString& Colunas, QString& Parametros, QString& Atribuicoes) override;
    void AjustarParametros(platform::db::Query& Consulta, framework::TAcaoCadastroSimples Acao,
                           const TRegistroContrato& Dados) override;
};

}  // namespace registrations
