#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace framework {

// The table definition of a registry as the repository uses it.
struct TConfiguracaoGravacaoFireDAC {
    QString Titulo;
    QString Tabela;
    QString Chave;
    QString Descricao;
    QString Gerador;  // named literally; empty: the highest key plus one under a reservation
    QString Observacao;
    QString ChavePai;
    QString CampoInicial;
    QString ValorInicial;
    QString ValorProtegido;
    QString CampoClassificacao;
    QString CampoValor;
    bool BloquearEdicaoProtegida = false;
    bool CodigoManual = false;
    bool CodigoNumericoManual = false;
    int LimiteObservacao = 0;  // > 0: plain text column of that size; 0: text blob
    bool DescricaoUnica = false;

    // Codes sent to the database as integers (generated, or typed and numeric).
    bool CodigoNumerico() const { return !CodigoManual || CodigoNumericoManual; }
};

// The record type whose own rules apply to a registry.
enum class TPerfilCadastro {
    pcComum,
    pcGarcom,
    pcOperador,
    pcTipoMovimento,
    pcNaturezaLancamento,
    pcUF,
    pcContaContabil,
    pcTabelaIPI,
    pcTabelaPisCofins,
    pcCarroModelo,
    pcCidade,
    pcCartaoFinanceira,
    pcClienteObjeto,
    pcBancoConta,
    pcVeiculo,
    pcParcelamento,
    pcCartao,
    pcFinalizadora,
    pcClasseFiscal,
    pcContrato,
    pcPDVTributacao,
    pcTipoTributacao,
    pcRTCRegra
};

struct TRegrasCadastro {
    TPerfilCadastro Perfil = TPerfilCadastro::pcComum;
    bool CodigoManual = false;
    bool CodigoNumericoManual = false;
    bool ExigeDepartamento = false;
    bool ObservacaoObrigatoria = false;
    int LimiteDescricao = 0;
    int LimiteObservacao = 0;
};

// The richer form in which most record types declare their table.
struct TDefinicaoCadastro {
    QString Titulo;
    QString Tabela;
    QString Chave;
    QString Descricao;
    QString Gerador;
    QString Observacao;
    QString ChavePai;
    QString CampoInicial;
    QString ValorInicial;
    QString ValorProtegido;
    QString CampoClassificacao;
    QString CampoValor;
    bool BloquearEdicaoProtegida = false;
    TRegrasCadastro Regras;
    bool DescricaoUnica = false;
};

TConfiguracaoGravacaoFireDAC ConfiguracaoDaDefinicaoCadastro(const TDefinicaoCadastro& Definicao);

// The neutral form of any record type.
struct TCamposCadastro {
    QString Codigo;
    QString Descricao;
    QString Observacao;
    QString Classificacao;
    int CodigoPai = 0;
    platform::base::Currency Valor;
};

// An optional column value: absent, or present with a value.
template <typename T>
struct TValorOpcionalCadastro {
    bool FPresente = false;
    T FValor{};

    TValorOpcionalCadastro() = default;
    TValorOpcionalCadastro(const T& v) : FPresente(true), FValor(v) {}  // NOLINT: implicit
    bool Igual(const TValorOpcionalCadastro& o) const {
        if (FPresente != o.FPresente)
            return false;
        return !FPresente || FValor == o.FValor;
    }
};

}  // namespace framework
