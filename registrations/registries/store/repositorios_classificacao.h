/*
 * Declares repositories for records that need more common fields than code and description, which
 * is why they derive straight from the framework's base and write both mapping directions
 * themselves. Each one supplies the mapping out, the mapping in and the comparison, and leaves the
 * database work to the base.
 */
#pragma once

#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "registrations/registries/core/natureza_lancamento.h"
#include "registrations/registries/core/secao.h"

namespace registrations {

// Posting natures: code, description, kind and classification through the framework.
class TRepositorioNatLancamentoTipado
    : public framework::TRepositorioGravacaoFireDAC<TDadosNatLancamento> {
public:
    // Takes only a connection; the table configuration is chosen inside the constructor, so a
    // caller cannot pair the repository with another table.
    explicit TRepositorioNatLancamentoTipado(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TDadosNatLancamento& Dados) const override;
    void RegistroDe(TDadosNatLancamento& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    // Must look at every field that CamposDe sends, otherwise an edit to the omitted one would
    // pass as no change.
    bool Iguais(const TDadosNatLancamento& A, const TDadosNatLancamento& B) const override;
};

// Movement types: code, description and kind.
class TRepositorioTipoMovimentoTipado
    : public framework::TRepositorioGravacaoFireDAC<TDadosTipoMovimento> {
public:
    explicit TRepositorioTipoMovimentoTipado(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TDadosTipoMovimento& Dados) const override;
    void RegistroDe(TDadosTipoMovimento& Dados,
                    const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TDadosTipoMovimento& A, const TDadosTipoMovimento& B) const override;
};

// Sections: keyed by section and department, the message a plain text column.
class TRepositorioSecaoRegistro : public framework::TRepositorioGravacaoFireDAC<TRegistroSecao> {
public:
    explicit TRepositorioSecaoRegistro(platform::db::Connection& Conexao);
    framework::TCamposCadastro CamposDe(const TRegistroSecao& Dados) const override;
    // Fills an existing record in place, the reverse of CamposDe; a field added to one has to be
    // added to the other.
    void RegistroDe(TRegistroSecao& Dados, const framework::TCamposCadastro& Campos) const override;
    bool Iguais(const TRegistroSecao& A, const TRegistroSecao& B) const override;
};

}  // namespace registrations
